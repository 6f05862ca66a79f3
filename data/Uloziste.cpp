#include "Uloziste.h"

#include "Filtr.h"
#include "engine/Chyba.h"

#include <QDir>
#include <QFile>

namespace data {

namespace {

// A missing table file is copied from the empty template in "zaloha". Whether the copy
// succeeded shows when the table is opened. The copy is made writable, since installed
// templates may be read-only.
void doplnZeSablony(const QDir& adresar, const QString& soubor) {
    const QString cil = adresar.filePath(soubor);
    if (QFile::exists(cil))
        return;
    if (QFile::copy(adresar.filePath(QStringLiteral("zaloha/") + soubor), cil))
        QFile::setPermissions(cil, QFile::permissions(cil) | QFile::WriteOwner);
}

// Opens an input table for exclusive use, asking while it cannot be opened.
void otevriVyhradne(Tabulka& tabulka, const QString& cesta, const QString& otazka,
                    const std::function<bool(const QString&)>& opakovat) {
    for (;;) {
        try {
            tabulka.otevri(cesta, Rezim::Exkluzivni);
            return;
        } catch (const Chyba&) {
            if (!opakovat(otazka))
                throw;
        }
    }
}

}  // namespace

Uloziste::Uloziste(QObject* parent)
    : QObject(parent),
      Table1(tabulkaStroju()),
      Table2(tabulkaVyrobku()),
      Table3(tabulkaOperaci()),
      Table5(tabulkaAdresare()) {
    connect(&Table2, &Tabulka::aktualniZmenen, this, &Uloziste::DataSource2DataChange);
}

void Uloziste::spust(const QString& pracovniAdresar,
                     const std::function<bool(const QString&)>& opakovat) {
    PracovniAdresar = QDir(pracovniAdresar).absolutePath();
    SledovatVyrobek = true;
    const QDir adresar(PracovniAdresar);
    for (const Tabulka* tabulka : {&Table5, &Table1, &Table2, &Table3})
        doplnZeSablony(adresar, tabulka->definice().soubor);

    Table5.otevri(cestaSouboru(Table5), Rezim::Sdilene);

    // The spacing differs between the three questions.
    const std::pair<Tabulka*, QString> vstupni[] = {
        {&Table1, QStringLiteral("Program je pravděpodobně již puštěn! Opakovat ?")},
        {&Table2, QStringLiteral("Program je pravděpodobně již puštěn!  Opakovat ?")},
        {&Table3, QStringLiteral("Program je pravděpodobně již puštěn!! Opakovat ?")},
    };
    for (const auto& [tabulka, otazka] : vstupni) {
        otevriVyhradne(*tabulka, cestaSouboru(*tabulka), otazka, opakovat);
        tabulka->vyprazdni();
    }
    Table3.zapniFiltr(true);
}

void Uloziste::zavriVstupni() {
    Table1.zavri();
    Table2.zavri();
    Table3.zavri();
}

void Uloziste::otevriVstupni() {
    for (Tabulka* tabulka : {&Table1, &Table2, &Table3})
        tabulka->otevri(cestaSouboru(*tabulka), Rezim::Exkluzivni);
}

QString Uloziste::cestaSouboru(const Tabulka& tabulka) const {
    return QDir(PracovniAdresar).filePath(tabulka.definice().soubor);
}

void Uloziste::DataSource2DataChange() {
    if (SledovatVyrobek && !Table2.zadnyZaznam())
        Table3.nastavFiltr(filtrVyrobku(Table2.cislo(poleVyrobku::IDV)));
}

}  // namespace data
