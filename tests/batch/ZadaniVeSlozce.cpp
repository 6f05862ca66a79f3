#include "tests/batch/ZadaniVeSlozce.h"

#include "data/Tabulka.h"

#include <QDir>

namespace {

// Creates the table file and appends one record per row; `zapis` sets the fields.
template <typename Radek, typename Zapis>
void zapisTabulku(const data::DefiniceTabulky& definice, const QString& slozka,
                  const std::vector<Radek>& radky, Zapis zapis) {
    const QString cesta = QDir(slozka).filePath(definice.soubor);
    data::vytvorPrazdnou(definice, cesta);
    data::Tabulka tabulka(definice);
    tabulka.otevri(cesta, data::Rezim::Exkluzivni);
    for (const Radek& radek : radky) {
        tabulka.pridej();
        zapis(tabulka, radek);
        tabulka.uloz();
    }
}

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

void zapisZadani(const QString& slozka, const VstupniTabulky& zadani) {
    zapisTabulku(data::tabulkaStroju(), slozka, zadani.stroje, [](data::Tabulka& t, const RadekStroje& r) {
        t.nastav(1, r.IDM);
        t.nastav(2, text(r.JMENO));
        t.nastav(3, r.SER_CAS);
    });
    zapisTabulku(data::tabulkaVyrobku(), slozka, zadani.vyrobky, [](data::Tabulka& t, const RadekVyrobku& r) {
        t.nastav(1, r.IDV);
        t.nastav(2, text(r.JMENO));
        t.nastav(3, r.POC_VYR);
    });
    zapisTabulku(data::tabulkaOperaci(), slozka, zadani.operace, [](data::Tabulka& t, const RadekOperace& r) {
        t.nastav(1, r.IDO);
        t.nastav(2, r.IDM);
        t.nastav(3, r.IDV);
        t.nastav(4, r.CAS);
        t.nastav(5, text(r.JMENO));
        t.nastav(6, r.IDO_Z_IDV);
    });
}
