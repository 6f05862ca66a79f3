#pragma once
// Message dialog: a centred, wrapped text and either one centred "Budiž" (a notice) or
// "Budiž" and "Zrušit" (a question). A text that does not fit the fixed label grows the dialog.
#include "dialogs/Dialogy.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TZpravaForm : public QDialog {
    Q_OBJECT
public:
    explicit TZpravaForm(QWidget* parent = nullptr);

    void nastav(const QString& text, DruhZpravy druh);

    QString TextZpravy;
    bool Potvrzeno = false;

    QLabel* Label1;
    QPushButton* OKButton;
    QPushButton* Zrusit;
    QPushButton* Budiz;

private:
    void prizpusobVelikost();
    void BudizClick();
    void ZrusitClick();
};
