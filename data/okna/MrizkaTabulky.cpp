#include "data/okna/MrizkaTabulky.h"

#include "data/ModelTabulky.h"

#include <QHeaderView>
#include <QStringList>

namespace data {

namespace {
constexpr int vyskaRadku = 18;
}

const std::vector<SloupecMrizky>& sloupceStroju() {
    static const std::vector<SloupecMrizky> sloupce{
        {QStringLiteral("IDM"), QStringLiteral("IDM"), 40},
        {QStringLiteral("JMENO"), QStringLiteral("Název"), 130},
        {QStringLiteral("SER_CAS"), QStringLiteral("Seřizovací čas"), 80}};
    return sloupce;
}

MrizkaTabulky::MrizkaTabulky(Tabulka& tabulkaMrizky, const std::vector<SloupecMrizky>& sloupce,
                             QWidget* parent)
    : QTableView(parent), tabulka_(tabulkaMrizky) {
    QStringList pole;
    for (const SloupecMrizky& sloupec : sloupce) pole << sloupec.pole;
    modelTabulky_ = new ModelTabulky(tabulka_, pole, this);
    modelTabulky_->nastavZarovnani(Qt::AlignCenter);
    for (int i = 0; i < static_cast<int>(sloupce.size()); ++i)
        modelTabulky_->setHeaderData(i, Qt::Horizontal, sloupce[i].titulek);
    setModel(modelTabulky_);
    for (int i = 0; i < static_cast<int>(sloupce.size()); ++i) setColumnWidth(i, sloupce[i].sirka);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(vyskaRadku);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &MrizkaTabulky::vyberRadek);
    // The model resets on every change of the table and forgets the selection with it; the
    // table tells of its current record after every such change.
    connect(&tabulka_, &Tabulka::aktualniZmenen, this, &MrizkaTabulky::ukazAktualni);
    ukazAktualni();
}

void MrizkaTabulky::ukazAktualni() {
    ukazuji_ = true;
    const int radek = tabulka_.aktualniRadek();
    if (radek < 0) {
        selectionModel()->clear();
    } else {
        const QModelIndex index = modelTabulky_->index(radek, 0);
        selectionModel()->setCurrentIndex(index,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    ukazuji_ = false;
}

void MrizkaTabulky::vyberRadek(const QModelIndex& radek) {
    if (!ukazuji_ && radek.isValid())
        tabulka_.jdiNaRadek(radek.row());
}

}  // namespace data
