#include "data/Filtr.h"

#include <exception>

namespace data {

namespace {

// Setting the view back posts a record left in editing, which can fail. Its failure is
// passed on, unless an exception is already leaving the guard's scope: that one tells the
// cause, and a second one would end the program.
template <typename Obnova>
void obnovPohled(int vyjimekPredtim, Obnova&& obnova) {
    if (std::uncaught_exceptions() == vyjimekPredtim) {
        obnova();
        return;
    }
    try {
        obnova();
    } catch (...) {}
}

}  // namespace

QString filtrVyrobku(int idv) { return QStringLiteral("idv=") + QString::number(idv); }

QString filtrStroje(int idm) { return QStringLiteral("idm=") + QString::number(idm); }

BezFiltru::BezFiltru(Tabulka& tabulka)
    : tabulka_(tabulka), zapnut_(tabulka.filtrZapnut()), vyjimek_(std::uncaught_exceptions()) {
    tabulka_.zapniFiltr(false);
}

BezFiltru::~BezFiltru() noexcept(false) {
    obnovPohled(vyjimek_, [this] { tabulka_.zapniFiltr(zapnut_); });
}

SFiltrem::SFiltrem(Tabulka& tabulka, const QString& text)
    : tabulka_(tabulka),
      puvodni_(tabulka.filtr()),
      zapnut_(tabulka.filtrZapnut()),
      vyjimek_(std::uncaught_exceptions()) {
    tabulka_.nastavFiltr(text);
    tabulka_.zapniFiltr(true);
}

SFiltrem::~SFiltrem() noexcept(false) {
    obnovPohled(vyjimek_, [this] {
        tabulka_.nastavFiltr(puvodni_);
        tabulka_.zapniFiltr(zapnut_);
    });
}

}  // namespace data
