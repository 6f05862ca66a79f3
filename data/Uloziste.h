#pragma once
// The store of the program: the four tables the main window owns, the working folder and
// the rule that keeps the operations view on the current product.
#include "data/Tabulka.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace data {

// The path of the table file `soubor` (named in lower case) in `slozka`, whatever the case of
// the letters of the file's name there, as tables copied from another system may be named
// ("Vyrobky.dbf"): the lower-case name when that file exists, else the first other spelling
// in name order, else the lower-case name, so that a new file is made in lower case.
QString souborTabulky(const QString& slozka, const QString& soubor);

// A folder taken for this program for as long as the object lives: Sdilene lets other
// readers take it too, Exkluzivni only one owner. Throws ChybaSouboru with EWOULDBLOCK while
// another copy holds it.
class ZamekSlozky {
public:
    ZamekSlozky(const QString& slozka, Rezim rezim);
    ~ZamekSlozky();
    ZamekSlozky(ZamekSlozky&& jiny) noexcept;
    ZamekSlozky& operator=(ZamekSlozky&& jiny) noexcept;

private:
    int fd_ = -1;
};

class Uloziste : public QObject {
    Q_OBJECT
public:
    explicit Uloziste(QObject* parent = nullptr);
    ~Uloziste() override;

    Tabulka Table1;  // machines
    Tabulka Table2;  // products
    Tabulka Table3;  // operations
    Tabulka Table5;  // directory of saved inputs

    QString PracovniAdresar;      // the working folder (absolute)
    bool SledovatVyrobek = true;  // operations view follows the current product

    // Start-up: takes the working folder for this program for as long as the store lives,
    // copies missing table files from "zaloha", opens the directory table shared and the
    // three input tables for exclusive use, empties them and switches the operations
    // filter on. `opakovat(question)` is asked while another copy holds the folder or an
    // input table; when it answers false the start-up stops by throwing Chyba with that
    // error (a folder held by another copy leaves the directory open only for reading).
    // Any other failure of an input table stops it with the table's own error at once. A
    // directory table that cannot be opened throws Chyba.
    void spust(const QString& pracovniAdresar, const std::function<bool(const QString&)>& opakovat);

    // Closes and reopens the three input tables (exclusive, not emptied), around copying
    // their files.
    void zavriVstupni();
    void otevriVstupni();

    // Takes the folder for this program (ZamekSlozky) for as long as the store lives.
    void zamkniSlozku(const QString& slozka, Rezim rezim);

    // Full path of a table file in the working folder (see souborTabulky).
    QString cestaSouboru(const Tabulka& tabulka) const;

    // The operations view follows the products cursor while SledovatVyrobek is on.
    void DataSource2DataChange();

private:
    std::optional<ZamekSlozky> zamekSlozky_;
};

}  // namespace data
