#include "data/SouborTabulky.h"

#include "base/Chyba.h"
#include "data/HlavickaTabulky.h"
#include "data/soubory/Disk.h"

#include <QDate>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {

constexpr const char* kodovaStranka = "windows-1250";
constexpr const char* znackaKodoveStranky = "LDID/200";  // Windows-1250 in the header's byte 29

// shapelib reports failed writes only through its hooks: these wrap the standard ones and
// note every failure, which the store checks after each change it writes.
struct SelhaniKnihovny {
    bool zapis = false;
    int cislo = 0;  // the errno of the first failure, where one is known

    void nastav(int cisloChyby) {
        if (!zapis)
            cislo = cisloChyby;
        zapis = true;
    }
};
SelhaniKnihovny selhani;

// While a change of a table kept across runs is written: its descriptor, synced when shapelib
// seeks to the header after writing the record, so that the record is on the disk before
// the header counts it.
int synchronizovatPredHlavickou = -1;

int synchronizujTabulku(int fd) {
    if (const int chyba = bodZapisu("synchronizace tabulky"))
        return chyba;
    return ::fsync(fd) == 0 ? 0 : errno;
}

const SAHooks& standardniHooks() {
    static const SAHooks hooks = [] {
        SAHooks h;
        SASetupDefaultHooks(&h);
        return h;
    }();
    return hooks;
}

SAOffset hlidanyZapis(void* data, SAOffset velikost, SAOffset pocet, SAFile soubor) {
    if (const int chyba = bodZapisu("zápis tabulky")) {
        selhani.nastav(chyba);
        return 0;
    }
    const SAOffset zapsano = standardniHooks().FWrite(data, velikost, pocet, soubor);
    if (zapsano != pocet)
        selhani.nastav(errno);
    return zapsano;
}

// A seek first writes out what stdio holds of the record before it; a failure of that write
// shows only here.
SAOffset hlidaneHledani(SAFile soubor, SAOffset pozice, int odkud) {
    const SAOffset vysledek = standardniHooks().FSeek(soubor, pozice, odkud);
    if (vysledek != 0)
        selhani.nastav(errno);
    else if (pozice == 0 && odkud == SEEK_SET && synchronizovatPredHlavickou >= 0)
        if (const int chyba = synchronizujTabulku(std::exchange(synchronizovatPredHlavickou, -1)))
            selhani.nastav(chyba);
    return vysledek;
}

int hlidaneVyprazdneni(SAFile soubor) {
    const int vysledek = standardniHooks().FFlush(soubor);
    if (vysledek != 0)
        selhani.nastav(errno);
    return vysledek;
}

int hlidaneZavreni(SAFile soubor) {
    const int vysledek = standardniHooks().FClose(soubor);
    if (vysledek != 0)
        selhani.nastav(errno);
    return vysledek;
}

// Our own messages name the file in Czech; the library's English ones are not shown.
void tichaChyba(const char*) {}

// shapelib creates "<name without its extension>.dbf" whatever extension it is given. A
// table file spelled otherwise (".DBF", copied from another system) is created through this
// hook, which opens the file's own name when shapelib asks for the ".dbf" one.
struct Presmerovani {
    QByteArray zadane;  // the name shapelib asks for
    QByteArray skutecne;
};
Presmerovani presmerovani;

SAFile presmerovaneOtevreni(const char* jmeno, const char* pristup) {
    const bool presmerovat = !presmerovani.zadane.isEmpty() && presmerovani.zadane == jmeno;
    return standardniHooks().FOpen(presmerovat ? presmerovani.skutecne.constData() : jmeno, pristup);
}

SAHooks* hlidaneHooks() {
    static SAHooks hooks = [] {
        SAHooks h = standardniHooks();
        h.FOpen = presmerovaneOtevreni;
        h.FWrite = hlidanyZapis;
        h.FSeek = hlidaneHledani;
        h.FFlush = hlidaneVyprazdneni;
        h.FClose = hlidaneZavreni;
        h.Error = tichaChyba;
        return h;
    }();
    return &hooks;
}

// One converter each way for every text, made once: making one looks the code page up anew.
// The encoder is made anew after a text it could not encode: neither resetting its state nor
// assigning a new one clears that for a code page of the system's library.
QByteArray zakoduj(const QString& text, bool* lze = nullptr) {
    thread_local std::optional<QStringEncoder> koder;
    if (!koder)
        koder.emplace(kodovaStranka, QStringConverter::Flag::Stateless);
    QByteArray bajty = (*koder)(text);
    const bool chyba = koder->hasError();
    if (chyba)
        koder.reset();
    if (lze)
        *lze = !chyba;
    return bajty;
}

QString dekoduj(const char* bajty, int delka) {
    thread_local QStringDecoder dekoder(kodovaStranka, QStringConverter::Flag::Stateless);
    return dekoder(QByteArrayView(bajty, delka));
}

// The part of a field's bytes without the blanks (and NULs) that pad it on the right.
int delkaBezVyplne(const char* bajty, int sirka) {
    while (sirka > 0 && (bajty[sirka - 1] == ' ' || bajty[sirka - 1] == '\0')) --sirka;
    return sirka;
}

void nastavDnesniDatum(DBFHandle dbf) {
    const QDate dnes = QDate::currentDate();
    DBFSetLastModifiedDate(dbf, dnes.year() - 1900, dnes.month(), dnes.day());
}

// A byte a text field of ours never holds: a control character, or one of the five byte
// values Windows-1250 leaves undefined.
bool jeMimoText(unsigned char bajt) {
    return bajt < 0x20 || bajt == 0x7F || bajt == 0x81 || bajt == 0x83 || bajt == 0x88 || bajt == 0x90 ||
           bajt == 0x98;
}

}  // namespace

void vytvorPrazdnou(const DefiniceTabulky& definice, const QString& cesta) {
    if (!cesta.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive))
        chyba(QStringLiteral("Soubor tabulky %1 musí mít příponu .dbf.").arg(vUvozovkach(cesta)));
    selhani = {};
    const QByteArray jmeno = QFile::encodeName(cesta);
    presmerovani = {jmeno.left(jmeno.size() - 4) + ".dbf", jmeno};
    errno = 0;
    DBFHandle dbf = DBFCreateLL(jmeno.constData(), znackaKodoveStranky, hlidaneHooks());
    const int chybaVytvoreni = errno ? errno : EIO;
    presmerovani = {};
    if (!dbf)
        throw ChybaSouboru(QStringLiteral("Soubor tabulky %1 nelze vytvořit.").arg(vUvozovkach(cesta)),
                           chybaVytvoreni);
    bool pridano = true;
    for (const DefinicePole& pole : definice.pole)
        pridano = pridano && DBFAddField(dbf, pole.jmeno.toLatin1().constData(),
                                         pole.cislo ? FTInteger : FTString, pole.sirka, 0) >= 0;
    nastavDnesniDatum(dbf);
    DBFClose(dbf);
    if (!pridano || selhani.zapis)
        throw ChybaSouboru(QStringLiteral("Soubor tabulky %1 se nepodařilo zapsat.").arg(vUvozovkach(cesta)),
                           selhani.cislo ? selhani.cislo : EIO);
}

bool lzeZakodovat(const QString& text) {
    bool lze = false;
    zakoduj(tvarProUlozeni(text), &lze);
    return lze;
}

QString tvarProUlozeni(const QString& text) { return text.normalized(QString::NormalizationForm_C); }

SouborTabulky::SouborTabulky(const DefiniceTabulky& definice, const QString& cesta, Rezim rezim)
    : definice_(definice), definiceSouboru_(definice), cesta_(cesta), rezim_(rezim) {
    const QString soubor = vUvozovkach(cesta);
    const bool jenCteni = rezim == Rezim::JenCteni;
    zamek_ = ::open(QFile::encodeName(cesta).constData(), (jenCteni ? O_RDONLY : O_RDWR) | O_CLOEXEC);
    if (zamek_ < 0) {
        if (errno == ENOENT)
            chyba(QStringLiteral("Soubor tabulky %1 neexistuje.").arg(soubor));
        chyba(QStringLiteral("Soubor tabulky %1 nelze otevřít: %2.").arg(soubor, duvodChyby(errno)));
    }
    try {
        const int druh = rezim == Rezim::Exkluzivni ? LOCK_EX : LOCK_SH;
        if (::flock(zamek_, druh | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                throw ChybaSouboru(QStringLiteral("Tabulku %1 právě používá jiný program.").arg(soubor),
                                   EWOULDBLOCK);
            chyba(QStringLiteral("Tabulku %1 nelze zamknout: %2.").arg(soubor, duvodChyby(errno)));
        }
        otevriKnihovnou();
    } catch (...) {
        if (dbf_)
            DBFClose(dbf_);
        ::close(zamek_);
        throw;
    }
}

SouborTabulky::~SouborTabulky() {
    if (dbf_)
        DBFClose(dbf_);
    ::close(zamek_);
}

// Checks the file's header against its length, opens it through shapelib and checks its
// fields against the table.
void SouborTabulky::otevriKnihovnou() {
    const QString soubor = vUvozovkach(cesta_);
    struct stat udaje {};
    if (::fstat(zamek_, &udaje) != 0 || !S_ISREG(udaje.st_mode))
        chyba(QStringLiteral("Soubor %1 není tabulka dBASE.").arg(soubor));
    std::array<unsigned char, 32> bajty{};
    const ssize_t precteno = ::pread(zamek_, bajty.data(), bajty.size(), 0);
    // Records past the count that a change cut short left are whole all the same: see
    // zaznamyZaPoctem(). Read only, the table is taken as the count says; written, the change
    // is completed first.
    std::optional<ZaPoctem> zaPoctem;
    const Hlavicka hlavicka =
        zkontrolujHlavicku(QByteArrayView(bajty.data(), std::max<ssize_t>(precteno, 0)), udaje.st_size,
                           soubor, [&](const Hlavicka& h, qint64 vSouboru) {
                               zaPoctem = zaznamyZaPoctem(h, vSouboru);
                               return *zaPoctem != ZaPoctem::Cizi;
                           });
    hlavicka_ = bajty;
    delkaHlavicky_ = hlavicka.delkaHlavicky;
    delkaZaznamu_ = hlavicka.delkaZaznamu;
    if (zaPoctem && rezim_ != Rezim::JenCteni) {
        dokonciZmenu(*zaPoctem, hlavicka.pocetZaznamu);
        return otevriKnihovnou();
    }

    const bool jenCteni = rezim_ == Rezim::JenCteni;
    dbf_ = DBFOpenLL(QFile::encodeName(cesta_).constData(), jenCteni ? "rb" : "rb+", hlidaneHooks());
    QByteArray celaHlavicka(hlavicka.delkaHlavicky, '\0');
    if (!dbf_ || ::pread(zamek_, celaHlavicka.data(), celaHlavicka.size(), 0) != celaHlavicka.size())
        chyba(QStringLiteral("Soubor tabulky %1 má poškozenou hlavičku.").arg(soubor));
    definiceSouboru_ = zkontrolujPole(celaHlavicka, definice_, soubor);
    if (!jenCteni)
        nastavDnesniDatum(dbf_);
}

std::vector<ZaznamSouboru> SouborTabulky::nactiZaznamy() const {
    const QString soubor = vUvozovkach(cesta_);
    std::vector<ZaznamSouboru> zaznamy;
    const int pocet = DBFGetRecordCount(dbf_);
    for (int i = 0; i < pocet; ++i) {
        const char* zaznam = DBFReadTuple(dbf_, i);
        if (!zaznam)
            chyba(QStringLiteral("Záznam %1 tabulky %2 nelze přečíst.").arg(i + 1).arg(soubor));
        if (zaznam[0] == '*')  // deleted
            continue;
        if (zaznam[0] != ' ')
            chyba(QStringLiteral("Tabulka %1: záznam %2 je poškozený (neznámý příznak smazání).")
                      .arg(soubor)
                      .arg(i + 1));
        Hodnoty hodnoty;
        const char* pole = zaznam + 1;
        for (const DefinicePole& definice : definiceSouboru_.pole) {
            const int delka = delkaBezVyplne(pole, definice.sirka);
            if (definice.cislo) {
                const QByteArray text = QByteArray(pole, delka).trimmed();
                bool cislo = true;
                const int hodnota = text.isEmpty() ? 0 : text.toInt(&cislo);
                if (!cislo)
                    chyba(QStringLiteral("Tabulka %1: v záznamu %2 není v poli %3 celé číslo (%4).")
                              .arg(soubor)
                              .arg(i + 1)
                              .arg(definice.jmeno, dekoduj(text.constData(), int(text.size()))));
                hodnoty.emplace_back(hodnota);
            } else {
                const auto konec = pole + delka;
                const auto mimo = std::find_if(
                    pole, konec, [](char bajt) { return jeMimoText(static_cast<unsigned char>(bajt)); });
                if (mimo != konec)
                    chyba(QStringLiteral("Tabulka %1: v záznamu %2 obsahuje pole %3 znak, který "
                                         "není textem ve znakové sadě Windows-1250 (bajt %4).")
                              .arg(soubor)
                              .arg(i + 1)
                              .arg(definice.jmeno, hexadecimalne(static_cast<unsigned char>(*mimo))));
                hodnoty.emplace_back(dekoduj(pole, delka));
            }
            pole += definice.sirka;
        }
        zaznamy.push_back({i, std::move(hodnoty)});
    }
    return zaznamy;
}

int SouborTabulky::sirka(int k) const { return definiceSouboru_.pole[k].sirka; }

int SouborTabulky::pocetZaznamu() const { return DBFGetRecordCount(dbf_); }

void SouborTabulky::pripojVse(int pocet, const std::function<Hodnoty(int)>& zaznam) {
    if (!dbf_)
        chyba(QStringLiteral("Tabulka %1 není otevřena.").arg(vUvozovkach(cesta_)));
    selhani = {};
    const int prvni = DBFGetRecordCount(dbf_);
    bool zapsano = true;
    for (int i = 0; i < pocet && zapsano && !selhani.zapis; ++i) zapsano = zapisHodnoty(prvni + i, zaznam(i));
    DBFUpdateHeader(dbf_);
    if (zapsano && !selhani.zapis && drziZaznamy(DBFGetRecordCount(dbf_)))
        return;
    throw ChybaSouboru(QStringLiteral("Do tabulky %1 se nepodařilo zapsat.").arg(vUvozovkach(cesta_)),
                       selhani.cislo ? selhani.cislo : EIO);
}

int SouborTabulky::pripoj(const Hodnoty& hodnoty) {
    const int index = DBFGetRecordCount(dbf_);
    zapis([&] { return zapisHodnoty(index, hodnoty); });
    return index;
}

void SouborTabulky::prepis(int index, const Hodnoty& hodnoty) {
    zapis([&] { return zapisHodnoty(index, hodnoty); }, index);
}

bool SouborTabulky::zapisHodnoty(int index, const Hodnoty& hodnoty) {
    bool zapsano = true;
    for (int k = 0; k < static_cast<int>(hodnoty.size()); ++k) {
        if (const int* cislo = std::get_if<int>(&hodnoty[k]))
            zapsano = DBFWriteIntegerAttribute(dbf_, index, k, *cislo) && zapsano;
        else
            zapsano =
                DBFWriteStringAttribute(dbf_, index, k, zakoduj(std::get<QString>(hodnoty[k])).constData()) &&
                zapsano;
    }
    return zapsano;
}

void SouborTabulky::smaz(int index) {
    zapis([&] { return DBFMarkRecordDeleted(dbf_, index, 1) != 0; }, index);
}

// An append writes the record and then the header's count, so a program ended in between
// leaves exactly one whole record past the count, not marked deleted. An emptying marks
// every record deleted before it sets the count to 0 and cuts the file, so one ended before
// the cut leaves only records marked deleted past the count. Anything else past the count
// is not ours.
SouborTabulky::ZaPoctem SouborTabulky::zaznamyZaPoctem(const Hlavicka& hlavicka, qint64 vSouboru) const {
    const qint64 pocet = hlavicka.pocetZaznamu;
    bool vseSmazano = true;
    char priznak = 0;
    for (qint64 i = pocet; i < vSouboru; ++i) {
        if (::pread(zamek_, &priznak, 1, hlavicka.delkaHlavicky + i * hlavicka.delkaZaznamu) != 1)
            return ZaPoctem::Cizi;
        vseSmazano = vseSmazano && priznak == '*';
    }
    if (vseSmazano)
        return ZaPoctem::Vyprazdneni;
    return vSouboru == pocet + 1 && priznak == ' ' ? ZaPoctem::Pripojeni : ZaPoctem::Cizi;
}

// The append is finished by counting its record; the emptying by cutting the file.
void SouborTabulky::dokonciZmenu(ZaPoctem zmena, qint64 pocet) {
    int selhalo = bodZapisu("dokončení změny tabulky");
    if (!selhalo && zmena == ZaPoctem::Pripojeni)
        selhalo = zapisPocet(pocet + 1);
    else if (!selhalo && ::ftruncate(zamek_, delkaHlavicky_ + pocet * delkaZaznamu_) != 0)
        selhalo = errno;
    if (!selhalo && ::fsync(zamek_) != 0)
        selhalo = errno;
    if (selhalo)
        chyba(QStringLiteral("Tabulku %1 se nepodařilo opravit: %2.")
                  .arg(vUvozovkach(cesta_), duvodChyby(selhalo)));
}

// Writes the header's record count, four bytes in one write.
int SouborTabulky::zapisPocet(qint64 pocet) {
    unsigned char bajty[4];
    for (int i = 0; i < 4; ++i) bajty[i] = static_cast<unsigned char>(static_cast<quint64>(pocet) >> (8 * i));
    return ::pwrite(zamek_, bajty, 4, 4) == 4 ? 0 : errno;
}

// Makes one change and writes the pending record and the header's record count. A write
// that fails (a full disk) can leave shapelib's header garbage and the count past the
// records, which would lose the whole table at the next opening; the file is then put back
// to the records it held before the change, the changed record `zaznam` (of an edit or a
// delete) with its old bytes, and the failure reported.
void SouborTabulky::zapis(const std::function<bool()>& zmena, int zaznam) {
    if (!dbf_)
        chyba(QStringLiteral("Tabulka %1 není otevřena.").arg(vUvozovkach(cesta_)));
    const int pocet = DBFGetRecordCount(dbf_);
    QByteArray stary;
    if (zaznam >= 0 && zaznam < pocet) {
        stary.resize(delkaZaznamu_);
        if (::pread(zamek_, stary.data(), stary.size(), delkaHlavicky_ + zaznam * delkaZaznamu_) !=
            stary.size())
            chyba(QStringLiteral("Záznam %1 tabulky %2 nelze přečíst.")
                      .arg(zaznam + 1)
                      .arg(vUvozovkach(cesta_)));
    }
    selhani = {};
    const bool zmeneno = zmena();
    // A table opened shared is the directory, kept across runs: each change is synced, the
    // record before the header's count, so that even a power cut leaves at most an append
    // that the next opening completes. The input tables, emptied at every start, are not.
    const bool synchronizovat = rezim_ == Rezim::Sdilene;
    synchronizovatPredHlavickou = synchronizovat ? zamek_ : -1;
    DBFUpdateHeader(dbf_);
    synchronizovatPredHlavickou = -1;
    if (synchronizovat)
        if (const int chyba = synchronizujTabulku(zamek_))
            selhani.nastav(chyba);
    if (zmeneno && !selhani.zapis && drziZaznamy(DBFGetRecordCount(dbf_)))
        return;
    const int cisloChyby = selhani.cislo ? selhani.cislo : EIO;
    vratPoSelhani(pocet, zaznam, stary);
    throw ChybaSouboru(QStringLiteral("Do tabulky %1 se nepodařilo zapsat.").arg(vUvozovkach(cesta_)),
                       cisloChyby);
}

// Whether the file is long enough for the header and `pocet` records.
bool SouborTabulky::drziZaznamy(int pocet) const {
    struct stat udaje {};
    return ::fstat(zamek_, &udaje) == 0 && udaje.st_size >= delkaHlavicky_ + qint64(pocet) * delkaZaznamu_;
}

// Cuts the file back to `pocet` records and writes the header as it was read, with that
// count, and record `zaznam` as `stary` holds it; shortening a file and rewriting bytes in
// it need no new space on the disk.
void SouborTabulky::vratPoSelhani(int pocet, int zaznam, const QByteArray& stary) {
    DBFClose(dbf_);
    dbf_ = nullptr;
    std::array<unsigned char, 32> hlavicka = hlavicka_;
    for (int i = 0; i < 4; ++i)
        hlavicka[4 + i] = static_cast<unsigned char>(static_cast<unsigned>(pocet) >> (8 * i));
    const bool vraceno =
        ::ftruncate(zamek_, delkaHlavicky_ + qint64(pocet) * delkaZaznamu_) == 0 &&
        ::pwrite(zamek_, hlavicka.data(), hlavicka.size(), 0) == qint64(hlavicka.size()) &&
        (stary.isEmpty() || ::pwrite(zamek_, stary.constData(), stary.size(),
                                     delkaHlavicky_ + zaznam * delkaZaznamu_) == stary.size());
    if (vraceno)
        otevriKnihovnou();
}

// shapelib cannot pack a table: it is emptied in place, in steps of which each leaves a
// table that opens. The deletion flags are set in one write (whatever part of it reaches
// the file, every byte is old or new), the count is set to 0 and synced, and the file is cut
// back to its header with the end-of-file mark. Fields, widths and the lock stay.
void SouborTabulky::vyprazdni() {
    if (!dbf_)
        chyba(QStringLiteral("Tabulka %1 není otevřena.").arg(vUvozovkach(cesta_)));
    selhani = {};
    const qint64 pocet = DBFGetRecordCount(dbf_);
    DBFClose(dbf_);
    dbf_ = nullptr;
    int selhalo = selhani.zapis ? EIO : 0;
    QByteArray zaznamy(pocet * delkaZaznamu_, '\0');
    const auto krok = [&](const std::function<bool()>& zmena) {
        if (!selhalo)
            selhalo = bodZapisu("vyprázdnění tabulky");
        if (!selhalo && !zmena())
            selhalo = errno;
    };
    krok([&] { return ::pread(zamek_, zaznamy.data(), zaznamy.size(), delkaHlavicky_) == zaznamy.size(); });
    for (qint64 i = 0; i < pocet; ++i) zaznamy[i * delkaZaznamu_] = '*';
    krok([&] {
        return ::pwrite(zamek_, zaznamy.constData(), zaznamy.size(), delkaHlavicky_) == zaznamy.size();
    });
    krok([&] { return zapisPocet(0) == 0 && ::fsync(zamek_) == 0; });
    const char konec = 0x1A;
    krok([&] {
        return ::ftruncate(zamek_, delkaHlavicky_) == 0 && ::pwrite(zamek_, &konec, 1, delkaHlavicky_) == 1 &&
               ::fsync(zamek_) == 0;
    });
    if (selhalo)
        chyba(QStringLiteral("Tabulku %1 se nepodařilo vyprázdnit: %2.")
                  .arg(vUvozovkach(cesta_), duvodChyby(selhalo)));
    otevriKnihovnou();
}

}  // namespace data
