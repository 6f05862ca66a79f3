#pragma once
// The view filter of a table: its texts, and guards that change the view for a while and
// set it back when they go out of scope, also when an exception leaves it.
#include "data/Tabulka.h"

#include <QString>

namespace data {

QString filtrVyrobku(int idv);  // "idv=N": the operations of one product
QString filtrStroje(int idm);   // "idm=N": the operations of one machine

// Every record is visible while the guard lives; then filtering is switched on again if it
// was on, which makes the first visible record current. The filter text stays as it is then.
class BezFiltru {
public:
    explicit BezFiltru(Tabulka& tabulka);
    ~BezFiltru() noexcept(false);
    BezFiltru(const BezFiltru&) = delete;
    BezFiltru& operator=(const BezFiltru&) = delete;

private:
    Tabulka& tabulka_;
    bool zapnut_;
    int vyjimek_;
};

// Only the records that `text` selects are visible while the guard lives; then the filter
// text and its on/off state are set back, which makes the first visible record current.
class SFiltrem {
public:
    SFiltrem(Tabulka& tabulka, const QString& text);
    ~SFiltrem() noexcept(false);
    SFiltrem(const SFiltrem&) = delete;
    SFiltrem& operator=(const SFiltrem&) = delete;

private:
    Tabulka& tabulka_;
    QString puvodni_;
    bool zapnut_;
    int vyjimek_;
};

}  // namespace data
