#pragma once
// File permissions in tests that bind even a test run by root.
#include <QFile>
#include <QString>

// Sets the permissions of a file or folder and gives the old ones back at the end.
class Opravneni {
public:
    Opravneni(const QString& cesta, QFile::Permissions opravneni);
    ~Opravneni();
    Opravneni(const Opravneni&) = delete;
    Opravneni& operator=(const Opravneni&) = delete;

private:
    QString cesta_;
    QFile::Permissions puvodni_;
};

// While it lives, this thread is held to file permissions like an ordinary user, even when
// the tests run as root (it lays down the capabilities that override them).
class BezPrivilegii {
public:
    BezPrivilegii();
    ~BezPrivilegii();
    BezPrivilegii(const BezPrivilegii&) = delete;
    BezPrivilegii& operator=(const BezPrivilegii&) = delete;

private:
    unsigned puvodni_ = 0;
    bool zmeneno_ = false;
};
