#pragma once
// Intro window shown once after start-up: a picture, what the program is, thanks.
#include <QDialog>

class QLabel;
class QPushButton;

class TUvodForm : public QDialog {
    Q_OBJECT
public:
    explicit TUvodForm(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Konec;
};
