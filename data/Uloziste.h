#pragma once
// The store of the program: the four tables the main window owns, the working folder and
// the rule that keeps the operations view on the current product.
#include "Tabulka.h"

#include <QObject>
#include <QString>
#include <functional>

namespace data {

class Uloziste : public QObject {
    Q_OBJECT
public:
    explicit Uloziste(QObject* parent = nullptr);

    Tabulka Table1;  // machines
    Tabulka Table2;  // products
    Tabulka Table3;  // operations
    Tabulka Table5;  // directory of saved inputs

    QString PracovniAdresar;     // the working folder (absolute)
    bool SledovatVyrobek = true; // operations view follows the current product

    // Start-up: copies missing table files from "zaloha", opens the directory table shared
    // and the three input tables for exclusive use, empties them and switches the
    // operations filter on. `opakovat(question)` is asked while an input table cannot be
    // opened; when it answers false the start-up stops by throwing Chyba with the
    // table's own error. A directory table that cannot be opened throws Chyba.
    void spust(const QString& pracovniAdresar, const std::function<bool(const QString&)>& opakovat);

    // Closes and reopens the three input tables (exclusive, not emptied), around copying
    // their files.
    void zavriVstupni();
    void otevriVstupni();

    // Full path of a table file in the working folder.
    QString cestaSouboru(const Tabulka& tabulka) const;

    // The operations view follows the products cursor while SledovatVyrobek is on.
    void DataSource2DataChange();
};

}  // namespace data
