#pragma once
// A temporary working folder for a test, with the four empty table templates in "zaloha".
#include <QString>
#include <QTemporaryDir>

class PracovniSlozka {
public:
    PracovniSlozka();
    QString cesta() const { return slozka_.path(); }
    QString soubor(const QString& jmeno) const { return slozka_.filePath(jmeno); }

private:
    QTemporaryDir slozka_;
};
