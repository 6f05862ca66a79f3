#pragma once
// The rules the editors keep in the input tables, over the store's table operations and
// without windows: ids over the whole table, references from operations, and each product's
// order numbers 1..k in record order.
#include "data/Tabulka.h"

namespace data {

// The id (first field) of the table's last record, whatever the view filter shows; 0 for
// an empty table. A new record takes this id plus one. The filter is left as it was, with
// the first visible record current.
int posledniId(Tabulka& tabulka);

// Whether any record of the operations table, visible or not, holds `id` in the field at
// position `pole` (poleOperace::IDM or poleOperace::IDV). The table's view and current
// record are left as they were.
bool maOperace(Tabulka& operace, int pole, int id);

// Whether a record in the table's view is named `jmeno` (field JMENO), the current one
// included. The current record is left as it was.
bool maJmeno(Tabulka& tabulka, const QString& jmeno);

// The order number of the product's last operation, 0 when it has none. The view filter
// is left as it was, with the first visible record current.
int posledniPoradi(Tabulka& operace, int idv);

// Numbers the product's operations 1..k in record order and posts each; ids stay. The view
// filter is left as it was, with the first visible record current.
void precislujPoradi(Tabulka& operace, int idv);

}  // namespace data
