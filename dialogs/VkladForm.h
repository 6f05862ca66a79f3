#pragma once
// Input dialog: a prompt, one line of text and "Budiž" / "Zrušit".
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TVkladForm : public QDialog {
    Q_OBJECT
public:
    explicit TVkladForm(QWidget* parent = nullptr);

    void nastav(const QString& vyzva, const QString& hodnota);

    QString Vyzva;
    QString Hodnota;
    bool Potvrzeno = false;

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* OKButton;
    QPushButton* Zrusit;

private:
    void OKButtonClick();
    void ZrusitClick();
};
