#include "data/ModelTabulky.h"

#include "base/Chyba.h"

#include <algorithm>

namespace data {

ModelTabulky::ModelTabulky(Tabulka& tabulka, const QStringList& pole, QObject* parent)
    : QAbstractTableModel(parent), tabulka_(&tabulka) {
    const std::vector<DefinicePole>& definice = tabulka.definice().pole;
    for (const QString& jmeno : pole) {
        const auto nalezene = std::find_if(definice.begin(), definice.end(), [&](const auto& p) {
            return p.jmeno.compare(jmeno, Qt::CaseInsensitive) == 0;
        });
        if (nalezene == definice.end())
            throw Chyba(QStringLiteral("Tabulka „%1“ nemá pole %2.")
                            .arg(tabulka.definice().soubor, jmeno)
                            .toStdString());
        pole_.push_back(static_cast<int>(nalezene - definice.begin()) + 1);
        cisla_.push_back(nalezene->cislo);
        nadpisy_ << nalezene->jmeno;
    }
    connect(&tabulka, &Tabulka::predZmenouObsahu, this, &ModelTabulky::beginResetModel);
    connect(&tabulka, &Tabulka::obsahZmenen, this, &ModelTabulky::endResetModel);
}

int ModelTabulky::rowCount(const QModelIndex& rodic) const {
    return rodic.isValid() || !tabulka_ ? 0 : tabulka_->pocetZaznamu();
}

int ModelTabulky::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(pole_.size());
}

QVariant ModelTabulky::data(const QModelIndex& index, int role) const {
    if (!tabulka_ || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::TextAlignmentRole && zarovnani_)
        return QVariant::fromValue(zarovnani_);
    if (role != Qt::DisplayRole)
        return {};
    const int k = pole_[index.column()];
    if (cisla_[index.column()])
        return tabulka_->cisloNaRadku(index.row(), k);
    return tabulka_->textNaRadku(index.row(), k);
}

QVariant ModelTabulky::headerData(int sekce, Qt::Orientation smer, int role) const {
    if (smer == Qt::Horizontal && role == Qt::DisplayRole && sekce >= 0 && sekce < nadpisy_.size())
        return nadpisy_[sekce];
    return QAbstractTableModel::headerData(sekce, smer, role);
}

bool ModelTabulky::setHeaderData(int sekce, Qt::Orientation smer, const QVariant& hodnota, int role) {
    if (smer != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || sekce < 0 ||
        sekce >= nadpisy_.size())
        return false;
    nadpisy_[sekce] = hodnota.toString();
    emit headerDataChanged(smer, sekce, sekce);
    return true;
}

Qt::ItemFlags ModelTabulky::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ModelTabulky::nastavZarovnani(Qt::Alignment zarovnani) {
    zarovnani_ = zarovnani;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::TextAlignmentRole});
}

}  // namespace data
