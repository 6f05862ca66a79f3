#include "ZadaniZTabulek.h"

namespace compute {

namespace {

// Field positions in the tables' binding order.
constexpr int strojIDM = 1, strojJMENO = 2, strojSER_CAS = 3;
constexpr int vyrobekIDV = 1, vyrobekJMENO = 2, vyrobekPOC_VYR = 3;
constexpr int operaceIDO = 1, operaceIDM = 2, operaceIDV = 3, operaceCAS = 4, operaceJMENO = 5,
              operaceIDO_Z_IDV = 6;

std::string text(const data::Tabulka& t, int radek, int pole) {
    return t.textNaRadku(radek, pole).toStdString();
}

// The first visible row whose field `pole` holds `hodnota`, or -1.
int radekSHodnotou(const data::Tabulka& t, int pole, std::int32_t hodnota) {
    for (int r = 0; r < t.pocetZaznamu(); ++r)
        if (t.cisloNaRadku(r, pole) == hodnota)
            return r;
    return -1;
}

// Shows every operation while it lives, then puts the view filter back as it was.
class BezFiltru {
public:
    explicit BezFiltru(data::Tabulka& t) : t_(t), zapnut_(t.filtrZapnut()) { t_.zapniFiltr(false); }
    ~BezFiltru() { t_.zapniFiltr(zapnut_); }
    BezFiltru(const BezFiltru&) = delete;
    BezFiltru& operator=(const BezFiltru&) = delete;

private:
    data::Tabulka& t_;
    bool zapnut_;
};

}  // namespace

VstupniTabulky nactiVstup(data::Uloziste& uloziste) {
    VstupniTabulky vstup;
    const data::Tabulka& stroje = uloziste.Table1;
    for (int r = 0; r < stroje.pocetZaznamu(); ++r)
        vstup.stroje.push_back({stroje.cisloNaRadku(r, strojIDM), text(stroje, r, strojJMENO),
                                stroje.cisloNaRadku(r, strojSER_CAS)});
    const data::Tabulka& vyrobky = uloziste.Table2;
    for (int r = 0; r < vyrobky.pocetZaznamu(); ++r)
        vstup.vyrobky.push_back({vyrobky.cisloNaRadku(r, vyrobekIDV), text(vyrobky, r, vyrobekJMENO),
                                 vyrobky.cisloNaRadku(r, vyrobekPOC_VYR)});
    data::Tabulka& operace = uloziste.Table3;
    BezFiltru bezFiltru(operace);
    for (int r = 0; r < operace.pocetZaznamu(); ++r)
        vstup.operace.push_back({operace.cisloNaRadku(r, operaceIDO), operace.cisloNaRadku(r, operaceIDM),
                                 operace.cisloNaRadku(r, operaceIDV), operace.cisloNaRadku(r, operaceCAS),
                                 text(operace, r, operaceJMENO), operace.cisloNaRadku(r, operaceIDO_Z_IDV)});
    if (!vstup.stroje.empty())
        operace.nastavFiltr(QStringLiteral("idm=") + QString::number(vstup.stroje.back().IDM));
    return vstup;
}

StrojSestavy JmenaZTabulek::stroj(std::size_t poradi) {
    const data::Tabulka& stroje = uloziste_.Table1;
    const int r = static_cast<int>(poradi);
    return {stroje.textNaRadku(r, strojJMENO), stroje.cisloNaRadku(r, strojSER_CAS)};
}

QString JmenaZTabulek::vyrobek(std::int32_t idv) {
    const data::Tabulka& vyrobky = uloziste_.Table2;
    const int r = radekSHodnotou(vyrobky, vyrobekIDV, idv);
    return r < 0 ? QString() : vyrobky.textNaRadku(r, vyrobekJMENO);
}

QString JmenaZTabulek::operace(std::int32_t ido) {
    data::Tabulka& operace = uloziste_.Table3;
    BezFiltru bezFiltru(operace);
    const int r = radekSHodnotou(operace, operaceIDO, ido);
    return r < 0 ? QString() : operace.textNaRadku(r, operaceJMENO);
}

}  // namespace compute
