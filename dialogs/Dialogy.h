#pragma once
// The message and input dialogs every window of the program uses. The main window owns
// them; windows that only need to ask or inform include this header, not the main window.
#include <QString>
#include <QStringList>
#include <optional>

class QApplication;
class QPrinter;
class QWidget;

// The two kinds of message: one that informs, with one "Budiž" button, and one that asks,
// with "Budiž" and "Zrušit".
enum class DruhZpravy { Oznameni = 1, Otazka = 2 };

struct Dialogy {
    // True only when the user closed the dialog with "Budiž".
    static bool Zprava(const QString& text, DruhZpravy druh);

    // One line of text in and out: `hodnota` is the initial text and, after "Budiž", the
    // edited text; after "Zrušit" it is left as it came. True only for "Budiž".
    static bool Vlozit(const QString& vyzva, QString& hodnota);
};

// Whether the file-save dialog adds the chosen filter's extension ("*.csv" gives ".csv") to a
// name typed without one; a filter of all files adds none.
enum class PriponaFiltru { Nepridavat, Pridat };

// The file-save dialog: proposes `navrh` in `slozka` with the given name filters and, when
// the chosen file exists, asks "Soubor tohoto jména již existuje. Přepsat soubor ?". The
// chosen path, or nothing when the user gave up.
std::optional<QString> souborKUlozeni(QWidget* rodic, const QString& titulek, const QString& slozka,
                                      const QStringList& filtry, const QString& navrh,
                                      PriponaFiltru pripona = PriponaFiltru::Nepridavat);

// Says where a file was saved: "`co` do souboru `soubor`." (e.g. "Rozvrh byl uložen do souboru
// „/home/dilna/rozvrh.csv“."), the file's name quoted by the caller.
void ohlasUlozeni(const QString& co, const QString& soubor);

// Whether a file may be written at `cesta`: yes when there is none, else the overwrite
// question of souborKUlozeni decides.
bool smiSePrepsat(const QString& cesta);

// souborKUlozeni for a PDF document: PDF files, or all files; a name without an extension
// gets ".pdf" while the PDF filter is chosen.
std::optional<QString> pdfKUlozeni(QWidget* rodic, const QString& titulek, const QString& slozka,
                                   const QString& navrh);

// The file the print dialog offers for printing to a PDF file (`cesta`, in the program's
// working folder rather than the home folder); the printer stays the one chosen.
void nabidniSouborTisku(QPrinter& tiskarna, const QString& cesta);

// The print dialog "Tisk" on `tiskarna`, which keeps what the user set in it. True when the
// user chose to print.
bool tiskovyDialog(QPrinter& tiskarna, QWidget* rodic);

// The file-open dialog for an existing file in `slozka` with the given name filters; the
// chosen path, or nothing when the user gave up.
std::optional<QString> souborKNacteni(QWidget* rodic, const QString& titulek, const QString& slozka,
                                      const QStringList& filtry);

// Font and style shared by the program and its window tests, so that the fixed window
// geometry fits the captions the same way everywhere.
void nastavVzhled(QApplication& aplikace);
