#pragma once
// A file that changes only from one whole state to another: the new content is written to
// a file of its own beside the target, in the same folder, synced, and renamed over the
// target only when it is whole. A failure or a kill at any moment leaves the previous file,
// and nothing is ever written through a symbolic link or into a table of the program.
//
//   CelySoubor novy(cil);                 // refuses a link, a folder, a table
//   write novy.docasnaCesta() by QFile, QImage::save or QPrinter
//   novy.potvrd();                        // sync, rename over cil, sync the folder
//   (not confirmed: the destructor removes the new file, cil stays as it was)
//
// Every failure throws Chyba with a Czech message that names the file and the reason.
#include <QByteArray>
#include <QString>

namespace data {

class CelySoubor {
public:
    // Creates the new, empty file beside `cil` (never through a link). Refuses a `cil` that
    // is a symbolic link, a folder, or one of the table files of the program.
    explicit CelySoubor(const QString& cil);
    ~CelySoubor();
    CelySoubor(const CelySoubor&) = delete;
    CelySoubor& operator=(const CelySoubor&) = delete;

    // Where the caller writes the new content (and closes the file before potvrd()).
    const QString& docasnaCesta() const;

    // Syncs the new file, renames it over the target and syncs the folder.
    void potvrd();

private:
    struct ProTabulku {};
    CelySoubor(const QString& cil, ProTabulku);
    void vytvor();
    friend void kopirujCelouTabulku(const QString& zdroj, const QString& cil);

    QString cil_;
    QString docasna_;
    bool potvrzeno_ = false;
};

// Replaces the content of `cil` by `obsah` as one whole file.
void zapisCelySoubor(const QString& cil, const QByteArray& obsah);

// Copies a table file to `cil` as one whole file, synced (a table's own name is allowed here).
void kopirujCelouTabulku(const QString& zdroj, const QString& cil);

// Whether a file name is one of the four table files ("mashiny.dbf", ...), in any letter case.
bool jeSouborTabulky(const QString& cesta);

}  // namespace data
