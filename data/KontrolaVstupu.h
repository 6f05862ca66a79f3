#pragma once
// The rules the editors apply to what a person types, free of windows and tables so that
// they can be checked on their own: the number rule, the preparation of a name, and the
// messages an editor shows for each verdict.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace data {

// Reads the whole text as a signed 32-bit whole number: leading blanks, then an optional
// '+' or '-' and decimal digits, or '$' and hexadecimal digits. Anything else (trailing
// blanks, the empty text, a value outside 32 bits) gives nothing.
std::optional<int> prectiCislo(const QString& text);

enum class Cislo {
    Platne,       // a number from the smallest allowed value up to the largest
    Neplatne,     // not a number, or below the smallest allowed value
    PrilisVysoke  // a number above the largest allowed value
};

struct PosudekCisla {
    Cislo druh;
    int hodnota;  // the number read (0 when the text is not a number)
};

PosudekCisla posudCislo(const QString& text, int nejmensi, int nejvetsi);

// The verdict on a number already read.
Cislo posudHodnotu(int cislo, int nejmensi, int nejvetsi);

// The largest number any editor accepts: setup time, piece count, time per piece.
inline constexpr int nejvyssiCislo = 9999;

enum class Jmeno {
    Platne,
    Prazdne,         // nothing that a text field would hold
    Nezakodovatelne  // a character Windows-1250 cannot hold
};

struct PosudekJmena {
    Jmeno druh;
    QString jmeno;  // the name as it will be stored and compared
};

// Prepares a typed name for a text field `sirka` characters wide: accented letters are
// composed, surrounding blanks dropped (a text field gives its text back without them) and
// the part beyond the width cut off, so that the checks and the uniqueness test see what
// the table will hold.
PosudekJmena posudJmeno(const QString& jmeno, int sirka);

// The verdict on a name as the table will hold it (prepared as posudJmeno prepares it).
Jmeno posudUlozeneJmeno(const QString& ulozene);

// Messages about a name, the same in every editor.
namespace zpravy {
inline const QString prazdneJmeno = QStringLiteral("Zadal jste prázdné jméno");
inline const QString prazdneJmenoPuvodni = QStringLiteral("Zadal jste prázdné jméno, bude ponecháno původní");
inline const QString nezakodovatelneJmeno =
    QStringLiteral("Zadal jste jméno se znaky, které nelze uložit (mimo středoevropskou znakovou sadu)");
inline const QString nezakodovatelneJmenoPuvodni = QStringLiteral(
    "Zadal jste jméno se znaky, které nelze uložit (mimo středoevropskou znakovou sadu), bude "
    "ponecháno původní");
}  // namespace zpravy

// What the editors say about a verdict. Each rule gives the message the editor shows, or the
// empty text when the input passed.

// An editor's messages about the number it asks for.
struct ZpravyCisla {
    QString neplatne;      // not a number, or below the smallest allowed value
    QString prilisVysoke;  // above the largest allowed value
};

// A name typed for a new record, or as a record's new name: a refused new name leaves the
// old one, and the messages say so.
enum class Pojmenovani { Novy, Prejmenovani };

QString zpravaJmena(Jmeno druh, Pojmenovani pojmenovani);
QString zpravaCisla(Cislo druh, const ZpravyCisla& zpravy);

// A name that no other record may have: its own fault, else `obsazene` when `jeObsazene`
// finds it taken. The lookup is made only for a name that passed.
QString zpravaJedinecnehoJmena(Jmeno druh, Pojmenovani pojmenovani, const std::function<bool()>& jeObsazene,
                               const QString& obsazene);

// The messages of a new record, in the order the editor shows them: the name's message (as
// one of the rules above gave it) and the number's, where a number that is only too high
// speaks only after a name that passed. The record is added when there is none.
QStringList zpravyNovehoZaznamu(const QString& zpravaJmena, Cislo cislo, const ZpravyCisla& zpravy);

}  // namespace data
