#pragma once
// The file side of a table: one dBASE III file reached through shapelib, locked for shared
// or exclusive use for as long as it is open, checked against the table's fields when it
// is opened, and written record by record. The only place that converts between QString
// and the file's Windows-1250 bytes.
#include "data/Tabulka.h"

#include <QString>
#include <array>
#include <functional>
#include <shapefil.h>
#include <variant>
#include <vector>

namespace data {

// The value of one field: int for a number field, QString for a text field.
using Hodnota = std::variant<int, QString>;
using Hodnoty = std::vector<Hodnota>;

// The form in which a text is stored and compared: composed (NFC), so that a letter typed
// as a base letter and an accent still maps to its one Windows-1250 byte.
QString tvarProUlozeni(const QString& text);

struct ZaznamSouboru {
    int index;  // record number in the file, 0-based (deleted records count too)
    Hodnoty hodnoty;
};

struct Hlavicka;

class SouborTabulky {
public:
    // Locks and opens the file; throws Chyba when it is missing, damaged or not a table with
    // the expected fields, and ChybaSouboru with EWOULDBLOCK when another program holds it.
    // An append or an emptying cut short is finished here, or, read only, left uncounted.
    SouborTabulky(const DefiniceTabulky& definice, const QString& cesta, Rezim rezim);
    ~SouborTabulky();
    SouborTabulky(const SouborTabulky&) = delete;
    SouborTabulky& operator=(const SouborTabulky&) = delete;

    // The records that are not deleted, in file order.
    std::vector<ZaznamSouboru> nactiZaznamy() const;
    // The records the header counts, deleted ones included.
    int pocetZaznamu() const;

    // The width of field k (0-based) in this file.
    int sirka(int k) const;

    // A write that fails throws ChybaSouboru with its errno (EIO where none is known).
    int pripoj(const Hodnoty& hodnoty);  // returns the new record's index
    void prepis(int index, const Hodnoty& hodnoty);
    void smaz(int index);

    // Appends `pocet` records, the i-th as `zaznam(i)` gives it (texts in their stored form,
    // within their fields), and counts them in the header once, at the end: for a new file
    // that is put in its place only once it is whole, so a failure throws ChybaSouboru and
    // leaves the file as it is.
    void pripojVse(int pocet, const std::function<Hodnoty(int)>& zaznam);
    void vyprazdni();

private:
    void otevriKnihovnou();
    bool zapisHodnoty(int index, const Hodnoty& hodnoty);
    void zapis(const std::function<bool()>& zmena, int zaznam = -1);
    bool drziZaznamy(int pocet) const;
    enum class ZaPoctem { Pripojeni, Vyprazdneni, Cizi };
    ZaPoctem zaznamyZaPoctem(const Hlavicka& hlavicka, qint64 vSouboru) const;
    void dokonciZmenu(ZaPoctem zmena, qint64 pocet);
    int zapisPocet(qint64 pocet);
    void vratPoSelhani(int pocet, int zaznam, const QByteArray& stary);

    const DefiniceTabulky& definice_;
    DefiniceTabulky definiceSouboru_;  // the table's fields with this file's widths
    QString cesta_;
    Rezim rezim_;
    int zamek_ = -1;  // descriptor that holds the lock
    DBFHandle dbf_ = nullptr;
    std::array<unsigned char, 32> hlavicka_{};  // the header as read at opening
    qint64 delkaHlavicky_ = 0;
    qint64 delkaZaznamu_ = 0;
};

}  // namespace data
