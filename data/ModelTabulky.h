#pragma once
// The data source of a grid: a read-only model of a table's visible records in record
// order, one column per named field. It resets on every change of the table, so every grid
// that shows the table shows the change at once. Column titles are the field names until
// setHeaderData() gives others. A grid keeps its selection on the table's current record
// through Tabulka::aktualniRadek() and Tabulka::jdiNaRadek().
#include "data/Tabulka.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>
#include <vector>

namespace data {

class ModelTabulky : public QAbstractTableModel {
    Q_OBJECT
public:
    // Throws Chyba when the table has no field of one of the names.
    ModelTabulky(Tabulka& tabulka, const QStringList& pole, QObject* parent = nullptr);

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int sekce, Qt::Orientation smer, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int sekce, Qt::Orientation smer, const QVariant& hodnota,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Alignment of the cells' text (by default the view's own).
    void nastavZarovnani(Qt::Alignment zarovnani);

private:
    QPointer<Tabulka> tabulka_;
    std::vector<int> pole_;  // field position (1-based) of each column
    std::vector<bool> cisla_;
    QStringList nadpisy_;
    Qt::Alignment zarovnani_;
};

}  // namespace data
