#include "data/Tabulka.h"

#include "base/Chyba.h"
#include "data/SouborTabulky.h"
#include "data/soubory/Disk.h"

#include <QRegularExpression>
#include <algorithm>
#include <memory>

namespace data {

namespace {

struct Zaznam {
    int klic;      // identity for bookmarks, never reused
    int vSouboru;  // record number in the file, -1 until a new record is posted
    Hodnoty hodnoty;
};

// The filter as a condition: field (0-based) equals value.
struct Podminka {
    int pole;
    int hodnota;
};

enum class Uprava { Zadna, Nova, Zmena };

int jakoCislo(const Hodnota& hodnota) {
    if (const int* cislo = std::get_if<int>(&hodnota))
        return *cislo;
    return std::get<QString>(hodnota).toInt();  // 0 when the text is not a number
}

QString jakoText(const Hodnota& hodnota) {
    if (const int* cislo = std::get_if<int>(&hodnota))
        return QString::number(*cislo);
    return std::get<QString>(hodnota);
}

}  // namespace

struct Tabulka::Stav {
    explicit Stav(const DefiniceTabulky& definiceTabulky) : definice(definiceTabulky) {}

    const DefiniceTabulky& definice;
    std::unique_ptr<SouborTabulky> soubor;
    QString cesta;
    Rezim rezim = Rezim::Sdilene;
    std::vector<Zaznam> zaznamy;  // record order
    std::vector<int> viditelne;   // indexes into zaznamy, ascending
    int aktualni = -1;            // index into zaznamy
    bool zaKoncem = false;
    QString filtr;
    std::optional<Podminka> podminka;
    bool filtrZapnut = false;
    Uprava uprava = Uprava::Zadna;
    Hodnoty rozpracovane;  // the current record's values while it is edited, until posted
    int aktualniPredPridanim = -1;
    int dalsiKlic = 1;

    QString nazev() const { return vUvozovkach(cesta.isEmpty() ? definice.soubor : cesta); }

    bool vidi(int zaznam) const {
        if (uprava != Uprava::Zadna && zaznam == aktualni)
            return true;
        if (!filtrZapnut || !podminka)
            return true;
        return jakoCislo(zaznamy[zaznam].hodnoty[podminka->pole]) == podminka->hodnota;
    }

    void prepocti() {
        viditelne.clear();
        for (int i = 0; i < static_cast<int>(zaznamy.size()); ++i)
            if (vidi(i))
                viditelne.push_back(i);
    }

    // The one record whose visibility may have changed enters or leaves the visible list
    // in its place, so that appending a record costs no pass over the table.
    void obnovViditelnost(int zaznam) {
        const auto misto = std::lower_bound(viditelne.begin(), viditelne.end(), zaznam);
        const bool jeTam = misto != viditelne.end() && *misto == zaznam;
        if (vidi(zaznam) && !jeTam)
            viditelne.insert(misto, zaznam);
        else if (!vidi(zaznam) && jeTam)
            viditelne.erase(misto);
    }

    void naPrvni() {
        aktualni = viditelne.empty() ? -1 : viditelne.front();
        zaKoncem = false;
    }

    // The visible row of a visible record.
    int radek(int zaznam) const {
        const auto misto = std::lower_bound(viditelne.begin(), viditelne.end(), zaznam);
        return misto != viditelne.end() && *misto == zaznam ? static_cast<int>(misto - viditelne.begin())
                                                            : -1;
    }

    // Field k of the current record, as it is being edited.
    const Hodnota* naAktualnim(int k) const {
        if (aktualni < 0 || k < 1 || k > static_cast<int>(definice.pole.size()))
            return nullptr;
        return uprava != Uprava::Zadna ? &rozpracovane[k - 1] : &zaznamy[aktualni].hodnoty[k - 1];
    }

    // Field k of a visible row, as it is posted.
    const Hodnota* naRadku(int r, int k) const {
        if (r < 0 || r >= static_cast<int>(viditelne.size()) || k < 1 ||
            k > static_cast<int>(definice.pole.size()))
            return nullptr;
        return &zaznamy[viditelne[r]].hodnoty[k - 1];
    }

    int indexPole(const QString& jmeno) const {
        for (int k = 0; k < static_cast<int>(definice.pole.size()); ++k)
            if (definice.pole[k].jmeno.compare(jmeno, Qt::CaseInsensitive) == 0)
                return k;
        return -1;
    }

    // "" is no condition; "pole=N" compares a number field with a decimal N.
    std::optional<Podminka> rozeberFiltr(const QString& text) const {
        if (text.isEmpty())
            return std::nullopt;
        static const QRegularExpression tvar(QStringLiteral("^([A-Za-z_]+)=(-?[0-9]+)$"));
        const QRegularExpressionMatch shoda = tvar.match(text);
        if (shoda.hasMatch()) {
            const int pole = indexPole(shoda.captured(1));
            bool cislo = false;
            const int hodnota = shoda.captured(2).toInt(&cislo);
            if (pole >= 0 && definice.pole[pole].cislo && cislo)
                return Podminka{pole, hodnota};
        }
        chyba(QStringLiteral("Neplatný filtr tabulky %1: „%2“.").arg(nazev(), text));
    }

    // The first visible record whose field equals the value, or -1.
    int najdi(const QString& jmenoPole, const Hodnota& hledana) const {
        const int pole = indexPole(jmenoPole);
        if (pole < 0)
            chyba(QStringLiteral("Tabulka %1 nemá pole %2.").arg(nazev(), jmenoPole));
        if (definice.pole[pole].cislo != std::holds_alternative<int>(hledana))
            chyba(QStringLiteral("Pole %1 tabulky %2 je jiného druhu než hledaná hodnota.")
                      .arg(jmenoPole, nazev()));
        for (int zaznam : viditelne)
            if (zaznamy[zaznam].hodnoty[pole] == hledana)
                return zaznam;
        return -1;
    }

    Hodnota& upravovanePole(int k, bool cislo) {
        if (uprava == Uprava::Zadna)
            chyba(QStringLiteral("Záznam tabulky %1 se neupravuje.").arg(nazev()));
        if (k < 1 || k > static_cast<int>(definice.pole.size()) || definice.pole[k - 1].cislo != cislo)
            chyba(QStringLiteral("Tabulka %1 nemá %2 pole č. %3.")
                      .arg(nazev(), cislo ? QStringLiteral("číselné") : QStringLiteral("textové"))
                      .arg(k));
        return rozpracovane[k - 1];
    }

    Hodnoty prazdneHodnoty() const {
        Hodnoty hodnoty;
        for (const DefinicePole& pole : definice.pole)
            hodnoty.push_back(pole.cislo ? Hodnota(0) : Hodnota(QString()));
        return hodnoty;
    }

    // Drops the edit; a record being added goes again.
    void zrusUpravu() {
        if (uprava == Uprava::Nova) {
            zaznamy.pop_back();
            aktualni = aktualniPredPridanim;
        }
        uprava = Uprava::Zadna;
        prepocti();
    }

    void zavri() {
        soubor.reset();
        cesta.clear();
        zaznamy.clear();
        uprava = Uprava::Zadna;
        prepocti();
        naPrvni();
    }
};

// Every change of the records, their data or the view goes through here, so that grids
// are told before and after it, also when it fails.
template <typename Zmena>
void Tabulka::zmenObsah(Zmena&& zmena) {
    emit predZmenouObsahu();
    try {
        zmena();
    } catch (...) {
        emit obsahZmenen();
        emit aktualniZmenen();
        throw;
    }
    emit obsahZmenen();
    emit aktualniZmenen();
}

Tabulka::Tabulka(const DefiniceTabulky& definice, QObject* parent)
    : QObject(parent), d_(new Stav(definice)) {}

Tabulka::~Tabulka() { delete d_; }

const DefiniceTabulky& Tabulka::definice() const { return d_->definice; }

int Tabulka::sirkaPole(int k) const {
    return d_->soubor ? d_->soubor->sirka(k - 1) : d_->definice.pole[k - 1].sirka;
}

void Tabulka::otevri(const QString& cesta, Rezim rezim) {
    zavri();
    zmenObsah([&] {
        auto soubor = std::make_unique<SouborTabulky>(d_->definice, cesta, rezim);
        std::vector<Zaznam> zaznamy;
        for (ZaznamSouboru& zaznam : soubor->nactiZaznamy())
            zaznamy.push_back({d_->dalsiKlic++, zaznam.index, std::move(zaznam.hodnoty)});
        d_->soubor = std::move(soubor);
        d_->cesta = cesta;
        d_->rezim = rezim;
        d_->zaznamy = std::move(zaznamy);
        d_->prepocti();
        d_->naPrvni();
    });
}

void Tabulka::zavri() {
    if (d_->soubor)
        zmenObsah([&] { d_->zavri(); });
}

bool Tabulka::jeOtevrena() const { return d_->soubor != nullptr; }

QString Tabulka::cesta() const { return d_->cesta; }

void Tabulka::vyprazdni() {
    vyzadujZapis();
    if (d_->rezim != Rezim::Exkluzivni)
        chyba(QStringLiteral("Tabulku %1 lze vyprázdnit jen při výhradním použití.").arg(d_->nazev()));
    zmenObsah([&] {
        try {
            d_->soubor->vyprazdni();
        } catch (...) {
            d_->zavri();  // the file may be half rewritten: nothing more is read from it or written
            throw;
        }
        d_->zaznamy.clear();
        d_->uprava = Uprava::Zadna;
        d_->prepocti();
        d_->naPrvni();
    });
}

void Tabulka::nastavFiltr(const QString& text) {
    const std::optional<Podminka> podminka = d_->rozeberFiltr(text);
    dokonciUpravu();
    if (!d_->filtrZapnut) {
        d_->filtr = text;
        d_->podminka = podminka;
        return;
    }
    zmenObsah([&] {
        d_->filtr = text;
        d_->podminka = podminka;
        d_->prepocti();
        d_->naPrvni();
    });
}

QString Tabulka::filtr() const { return d_->filtr; }

void Tabulka::zapniFiltr(bool zapnuto) {
    if (zapnuto == d_->filtrZapnut)
        return;
    dokonciUpravu();
    zmenObsah([&] {
        d_->filtrZapnut = zapnuto;
        d_->prepocti();
        d_->naPrvni();
    });
}

bool Tabulka::filtrZapnut() const { return d_->filtrZapnut; }

void Tabulka::prvni() {
    dokonciUpravu();
    presun(d_->viditelne.empty() ? -1 : d_->viditelne.front());
}

void Tabulka::posledni() {
    dokonciUpravu();
    presun(d_->viditelne.empty() ? -1 : d_->viditelne.back());
}

void Tabulka::dalsi() {
    dokonciUpravu();
    const int radek = d_->radek(d_->aktualni);
    if (radek < 0)
        return;
    if (radek + 1 < static_cast<int>(d_->viditelne.size()))
        presun(d_->viditelne[radek + 1]);
    else
        d_->zaKoncem = true;
}

bool Tabulka::jeKonec() const { return d_->viditelne.empty() || d_->zaKoncem; }

bool Tabulka::zadnyZaznam() const { return d_->viditelne.empty(); }

int Tabulka::pocetZaznamu() const { return static_cast<int>(d_->viditelne.size()); }

int Tabulka::cislo(int k) const {
    const Hodnota* hodnota = d_->naAktualnim(k);
    return hodnota ? jakoCislo(*hodnota) : 0;
}

QString Tabulka::text(int k) const {
    const Hodnota* hodnota = d_->naAktualnim(k);
    return hodnota ? jakoText(*hodnota) : QString();
}

bool Tabulka::najdi(const QString& pole, int hodnota) {
    dokonciUpravu();
    const int zaznam = d_->najdi(pole, Hodnota(hodnota));
    if (zaznam >= 0)
        presun(zaznam);
    return zaznam >= 0;
}

bool Tabulka::najdi(const QString& pole, const QString& hodnota) {
    dokonciUpravu();
    const int zaznam = d_->najdi(pole, Hodnota(tvarProUlozeni(hodnota)));
    if (zaznam >= 0)
        presun(zaznam);
    return zaznam >= 0;
}

Tabulka::Zalozka Tabulka::zapamatuj() const {
    if (d_->aktualni < 0)
        return std::nullopt;
    return d_->zaznamy[d_->aktualni].klic;
}

void Tabulka::vratSe(const Zalozka& zalozka) {
    if (!zalozka)
        return;
    dokonciUpravu();
    for (int zaznam : d_->viditelne)
        if (d_->zaznamy[zaznam].klic == *zalozka) {
            presun(zaznam);
            return;
        }
}

void Tabulka::pridej() {
    vyzadujZapis();
    dokonciUpravu();
    zmenObsah([&] {
        d_->aktualniPredPridanim = d_->aktualni;
        d_->zaznamy.push_back({d_->dalsiKlic++, -1, d_->prazdneHodnoty()});
        d_->rozpracovane = d_->zaznamy.back().hodnoty;
        d_->uprava = Uprava::Nova;
        d_->aktualni = static_cast<int>(d_->zaznamy.size()) - 1;
        d_->zaKoncem = false;
        d_->obnovViditelnost(d_->aktualni);
    });
}

void Tabulka::uprav() {
    vyzadujZapis();
    if (d_->uprava != Uprava::Zadna)
        return;  // the current record is being edited already
    if (d_->aktualni < 0)
        chyba(QStringLiteral("V tabulce %1 není žádný záznam, který by šlo upravit.").arg(d_->nazev()));
    d_->rozpracovane = d_->zaznamy[d_->aktualni].hodnoty;
    d_->uprava = Uprava::Zmena;
}

void Tabulka::nastav(int k, int hodnota) {
    Hodnota& pole = d_->upravovanePole(k, true);
    if (QString::number(hodnota).size() > d_->soubor->sirka(k - 1))
        chyba(QStringLiteral("Číslo %1 se nevejde do pole %2 tabulky %3.")
                  .arg(hodnota)
                  .arg(d_->definice.pole[k - 1].jmeno, d_->nazev()));
    pole = hodnota;
}

void Tabulka::nastav(int k, const QString& hodnota) {
    Hodnota& pole = d_->upravovanePole(k, false);
    const QString text = tvarProUlozeni(hodnota);
    if (!lzeZakodovat(text))
        chyba(QStringLiteral("Text „%1“ obsahuje znaky, které nelze uložit do tabulky %2.")
                  .arg(text, d_->nazev()));
    pole = text.left(d_->soubor->sirka(k - 1));
}

void Tabulka::uloz() {
    if (d_->uprava == Uprava::Zadna)
        return;
    zmenObsah([&] {
        Zaznam& zaznam = d_->zaznamy[d_->aktualni];
        try {
            if (d_->uprava == Uprava::Nova)
                zaznam.vSouboru = d_->soubor->pripoj(d_->rozpracovane);
            else
                d_->soubor->prepis(zaznam.vSouboru, d_->rozpracovane);
        } catch (...) {
            d_->zrusUpravu();
            throw;
        }
        zaznam.hodnoty = std::move(d_->rozpracovane);
        d_->uprava = Uprava::Zadna;
        d_->obnovViditelnost(d_->aktualni);
        if (d_->radek(d_->aktualni) < 0) {  // the filter does not show the posted record
            const auto dalsi = std::upper_bound(d_->viditelne.begin(), d_->viditelne.end(), d_->aktualni);
            d_->aktualni = dalsi != d_->viditelne.end() ? *dalsi
                           : d_->viditelne.empty()      ? -1
                                                        : d_->viditelne.back();
        }
    });
}

void Tabulka::smaz() {
    vyzadujZapis();
    dokonciUpravu();
    if (d_->aktualni < 0)
        return;
    zmenObsah([&] {
        const int radek = d_->radek(d_->aktualni);
        d_->soubor->smaz(d_->zaznamy[d_->aktualni].vSouboru);
        d_->zaznamy.erase(d_->zaznamy.begin() + d_->aktualni);
        d_->prepocti();
        const int pocet = static_cast<int>(d_->viditelne.size());
        d_->aktualni = pocet == 0 ? -1 : d_->viditelne[std::min(radek, pocet - 1)];
        d_->zaKoncem = false;
    });
}

int Tabulka::aktualniRadek() const { return d_->radek(d_->aktualni); }

void Tabulka::jdiNaRadek(int radek) {
    dokonciUpravu();
    if (radek >= 0 && radek < static_cast<int>(d_->viditelne.size()))
        presun(d_->viditelne[radek]);
}

int Tabulka::cisloNaRadku(int radek, int k) const {
    const Hodnota* hodnota = d_->naRadku(radek, k);
    return hodnota ? jakoCislo(*hodnota) : 0;
}

QString Tabulka::textNaRadku(int radek, int k) const {
    const Hodnota* hodnota = d_->naRadku(radek, k);
    return hodnota ? jakoText(*hodnota) : QString();
}

void Tabulka::presun(int zaznam) {
    d_->zaKoncem = false;
    if (zaznam == d_->aktualni)
        return;
    d_->aktualni = zaznam;
    emit aktualniZmenen();
}

void Tabulka::dokonciUpravu() {
    if (d_->uprava != Uprava::Zadna)
        uloz();
}

void Tabulka::vyzadujZapis() const {
    if (!d_->soubor)
        chyba(QStringLiteral("Tabulka %1 není otevřena.").arg(d_->nazev()));
    if (d_->rezim == Rezim::JenCteni)
        chyba(QStringLiteral("Tabulka %1 je otevřena jen pro čtení.").arg(d_->nazev()));
}

}  // namespace data
