#pragma once
// A read-only grid over one table: the visible records in record order, one row selected
// at a time, and the selection and the table's current record kept together both ways.
#include "data/Tabulka.h"

#include <QString>
#include <QTableView>
#include <vector>

namespace data {

class ModelTabulky;

struct SloupecMrizky {
    QString pole;     // field name
    QString titulek;  // column title
    int sirka;        // column width in pixels
};

// The machines grid of the machine editor and of the operation editor.
const std::vector<SloupecMrizky>& sloupceStroju();

class MrizkaTabulky : public QTableView {
    Q_OBJECT
public:
    MrizkaTabulky(Tabulka& tabulka, const std::vector<SloupecMrizky>& sloupce, QWidget* parent);

private:
    void ukazAktualni();
    void vyberRadek(const QModelIndex& radek);

    Tabulka& tabulka_;
    ModelTabulky* modelTabulky_;
    bool ukazuji_ = false;  // the grid follows the table: no move back to the table
};

}  // namespace data
