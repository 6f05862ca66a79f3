#pragma once
// One dBASE table held open: the records of the file in their record order, a cursor on
// the current record, an optional view filter, and write-through of every posted change.
//
//   file (.dbf, Windows-1250) <-> Tabulka (rows in memory, cursor, filter) <-> ModelTabulky (grids)
//
// Fields are addressed by position (1-based) for reading and writing, by name for locating.
// Every failure of the file throws Chyba with a Czech text naming the file.
#include "data/Definice.h"

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

namespace data {

// Creates an empty table file with the table's fields, marked Windows-1250. A failure of the
// file throws ChybaSouboru with its errno.
void vytvorPrazdnou(const DefiniceTabulky& definice, const QString& cesta);

// Whether a text can be stored in a table (every character exists in Windows-1250).
bool lzeZakodovat(const QString& text);

enum class Rezim {
    Sdilene,     // shared, read and write
    Exkluzivni,  // a second opening of the same file by another process fails at once
    JenCteni     // shared, nothing is ever written
};

class Tabulka : public QObject {
    Q_OBJECT
public:
    using Zalozka = std::optional<int>;  // a remembered record; empty = nothing remembered

    explicit Tabulka(const DefiniceTabulky& definice, QObject* parent = nullptr);
    ~Tabulka() override;

    const DefiniceTabulky& definice() const;
    // The width of field k (1-based) in the open file, which may be narrower or wider than
    // the definition's (an older input, a table made by another program); the definition's
    // while the table is closed.
    int sirkaPole(int k) const;

    // Opens the file at `cesta`; the first visible record becomes current. The filter text
    // and its on/off state belong to the table and stay across closing and opening.
    void otevri(const QString& cesta, Rezim rezim);
    void zavri();  // a record being edited and not posted is dropped
    bool jeOtevrena() const;
    QString cesta() const;

    // Removes every record (the table must be open for exclusive use).
    void vyprazdni();

    // View filter: "", "idv=N" or "idm=N". Setting the text while filtering is on, or
    // switching filtering on or off, makes the first visible record current.
    void nastavFiltr(const QString& text);
    QString filtr() const;
    void zapniFiltr(bool zapnuto);
    bool filtrZapnut() const;

    // Navigation over the visible records.
    void prvni();
    void posledni();
    void dalsi();
    bool jeKonec() const;      // a move with dalsi() went past the last visible record,
                               // or no record is visible
    bool zadnyZaznam() const;  // no record is visible
    int pocetZaznamu() const;  // number of visible records

    // Fields of the current record by position (1-based): 0 / "" when there is none.
    int cislo(int k) const;
    QString text(int k) const;

    // Makes current the first visible record whose named field equals the value (texts
    // compare whole and case-sensitively); false and no move when there is none.
    bool najdi(const QString& pole, int hodnota);
    bool najdi(const QString& pole, const QString& hodnota);

    // A bookmark follows its record through other changes; returning to a record that has
    // been deleted or is no longer visible does nothing.
    Zalozka zapamatuj() const;
    void vratSe(const Zalozka& zalozka);

    // Editing: pridej() appends a new empty record and makes it current, uprav() starts
    // changing the current one; nastav() sets fields by position; uloz() posts the record
    // to the file. A text longer than its field is cut to the field's width. A record being
    // edited stays visible until it is posted; moving to another record, changing the filter,
    // adding or deleting posts it first. A posted record that the filter does not show
    // leaves the view, and the following visible one becomes current.
    void pridej();
    void uprav();
    void nastav(int k, int hodnota);
    void nastav(int k, const QString& hodnota);
    void uloz();

    // Removes the current record; the following one (the previous one after the last)
    // becomes current.
    void smaz();

    // For grids: the visible row (0-based) of the current record, -1 when none, and
    // moving the cursor to a visible row. Rows show posted values; cislo() and text() show
    // the current record as it is being edited.
    int aktualniRadek() const;
    void jdiNaRadek(int radek);
    int cisloNaRadku(int radek, int k) const;
    QString textNaRadku(int radek, int k) const;

signals:
    void predZmenouObsahu();  // records, their data or the filter are about to change
    void obsahZmenen();       // records, their data or the filter changed
    void aktualniZmenen();    // the current record moved or its data changed

private:
    template <typename Zmena>
    void zmenObsah(Zmena&& zmena);
    void presun(int zaznam);
    void dokonciUpravu();
    void vyzadujZapis() const;

    struct Stav;
    Stav* d_;
};

}  // namespace data
