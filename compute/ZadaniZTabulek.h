#pragma once
// Between the store and the computation: the rows of the three input tables for building
// the problem model, and the names the report looks up while the dialog is open.
#include "Sestava.h"

#include "data/Uloziste.h"
#include "engine/Naplneni.h"

#include <QHash>
#include <optional>

namespace compute {

// The machines, products and operations in record order; the operations whatever the view
// filter shows. Afterwards the operations view is restricted to the last machine's
// operations ("idm=" and its IDM), as building the model machine by machine leaves it.
VstupniTabulky nactiVstup(data::Uloziste& uloziste);

// Names for the report straight from the tables: the machine of a queue by record order
// (machine ids may have gaps), the product by IDV, the operation by IDO among all
// operations, the first record of an id where ids repeat. The products and the operations
// are read once, at their first lookup (the operations with the view filter lifted for that
// pass), so that a report costs one pass over each table and not one per line; the names
// are those the tables held then.
class JmenaZTabulek : public JmenaZadani {
public:
    explicit JmenaZTabulek(data::Uloziste& uloziste) : uloziste_(uloziste) {}
    StrojSestavy stroj(std::size_t poradi) override;
    QString vyrobek(std::int32_t idv) override;
    QString operace(std::int32_t ido) override;

private:
    data::Uloziste& uloziste_;
    std::optional<QHash<std::int32_t, QString>> vyrobky_;  // IDV -> JMENO
    std::optional<QHash<std::int32_t, QString>> operace_;  // IDO -> JMENO
};

}  // namespace compute
