#include "shell/Form1.h"

#include "base/Chyba.h"
#include "calendar/okna/PracovniDobaForm.h"
#include "compute/okna/VypocetForm.h"
#include "data/Filtr.h"
#include "data/okna/EditorForm.h"
#include "data/okna/OperaceForm.h"
#include "dialogs/Ovladace.h"
#include "dialogs/UvodForm.h"
#include "saved/SpravaZaloh.h"
#include "saved/okna/ImportExportForm.h"
#include "saved/okna/ObnovitForm.h"
#include "saved/okna/ZalohaForm.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

TForm1::TForm1(const QString& pracovniAdresar, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Koldrava"));
    move(-4, -4);
    setFixedSize(800, 581);

    Stroje = pridejPrikaz(QStringLiteral("&Stroje"),
                          QStringLiteral("Zde můžete přidat nové stroje, změnit a smazat stávající"), 72);
    Vyrobky = pridejPrikaz(QStringLiteral("&Výrobky"),
                           QStringLiteral("Zde můžete přidat nové výrobky, změnit a smazat stávající"), 136);
    Operace = pridejPrikaz(QStringLiteral("&Operace"),
                           QStringLiteral("Zde můžete přidat nové operace, změnit a smazat stávající"), 200);
    vypocet = pridejPrikaz(QStringLiteral("Vý&počet"), QStringLiteral("Zde se začne provádět výpočet"), 264);
    zaloha = pridejPrikaz(QStringLiteral("&Záloha zadání"),
                          QStringLiteral("Zde můžete uložit své zadání pro pozdější použití"), 328);
    Obnoveni = pridejPrikaz(QStringLiteral("O&bnovení zadání"),
                            QStringLiteral("Zde můžete znovu obnovit své zadání z uložených hodnot"), 392);
    EndButton =
        pridejPrikaz(QStringLiteral("&Konec"),
                     QStringLiteral("Zde můžete skončit, nezapomeňte si uložit své zadání pro pozdější "
                                    "použití"),
                     456);
    ImportExport =
        pridejPrikaz(QStringLiteral("&Import a export"),
                     QStringLiteral("Zde můžete načíst zadání z tabulkového kalkulátoru (CSV) nebo ho do něj "
                                    "uložit"),
                     520);
    // In the free row above the seven, at their spacing.
    PracovniDoba = pridejPrikaz(
        QStringLiteral("Pracovní &doba"),
        QStringLiteral("Zde můžete zadat pracovní dobu dílny, podle níž mají rozvrhy data a časy"), 8);

    setTabOrder(EndButton, Stroje);
    setTabOrder(Stroje, Vyrobky);
    setTabOrder(Vyrobky, Operace);
    setTabOrder(Operace, zaloha);
    setTabOrder(zaloha, vypocet);
    setTabOrder(vypocet, Obnoveni);
    setTabOrder(Obnoveni, ImportExport);
    setTabOrder(ImportExport, PracovniDoba);
    EndButton->setFocus();

    connect(Stroje, &QPushButton::clicked, this, &TForm1::StrojeClick);
    connect(Vyrobky, &QPushButton::clicked, this, &TForm1::VyrobkyClick);
    connect(Operace, &QPushButton::clicked, this, &TForm1::OperaceClick);
    connect(vypocet, &QPushButton::clicked, this, &TForm1::vypocetClick);
    connect(zaloha, &QPushButton::clicked, this, &TForm1::zalohaClick);
    connect(Obnoveni, &QPushButton::clicked, this, &TForm1::ObnoveniClick);
    connect(EndButton, &QPushButton::clicked, this, &TForm1::EndButtonClick);
    connect(ImportExport, &QPushButton::clicked, this, &TForm1::ImportExportClick);
    connect(PracovniDoba, &QPushButton::clicked, this, &TForm1::PracovniDobaClick);

    FormCreate(pracovniAdresar);
}

QPushButton* TForm1::pridejPrikaz(const QString& popisek, const QString& vysvetleni, int y) {
    auto* tlacitko = new TlacitkoOkna(popisek, this);
    tlacitko->setGeometry(224, y, 113, 49);
    auto* label = new QLabel(vysvetleni, this);
    label->setGeometry(352, y, 280, 49);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return tlacitko;
}

// Start-up of the store. When the user gives up while another copy holds the input
// tables, the error is shown and the window opens all the same.
void TForm1::FormCreate(const QString& pracovniAdresar) {
    try {
        uloziste_.spust(pracovniAdresar,
                        [](const QString& otazka) { return Dialogy::Zprava(otazka, DruhZpravy::Otazka); });
    } catch (const Chyba& chyba) {
        if (!uloziste_.Table5.jeOtevrena())
            throw;
        chybaStartu_ = QString::fromStdString(chyba.what());
        Zprava(chybaStartu_, DruhZpravy::Oznameni);
        return;
    }
    // The folder is this program's now: changes of saved inputs that an earlier run left
    // half done are settled before the directory is shown. A failure is shown, and each
    // command settles its entry's change again before it works on it.
    try {
        saved::SpravaZaloh(uloziste_, QLatin1Char('\\')).dokonciZmeny();
    } catch (const Chyba& chyba) {
        Zprava(QString::fromStdString(chyba.what()), DruhZpravy::Oznameni);
    }
    nastavObnoveni();
}

void TForm1::showEvent(QShowEvent* udalost) {
    QWidget::showEvent(udalost);
    if (!uvodZobrazen_) {
        uvodZobrazen_ = true;
        QTimer::singleShot(0, this, &TForm1::FormActivate);
    }
}

void TForm1::FormActivate() {
    TUvodForm uvod(this);
    uvod.exec();
}

// After the user gave up at start-up the input tables stay closed, or a file operation
// could not open them again; the commands that need them say so, with the reason the
// start-up gave (another running copy, or a damaged table), instead of working on nothing.
bool TForm1::vstupniTabulkyOtevreny() {
    if (uloziste_.Table1.jeOtevrena() && uloziste_.Table2.jeOtevrena() && uloziste_.Table3.jeOtevrena())
        return true;
    const QString proc = chybaStartu_.isEmpty() ? QStringLiteral(
                                                      "Se zadáním nelze pracovat, tabulky zadání nejsou "
                                                      "otevřené.")
                                                : QStringLiteral(
                                                      "Se zadáním nelze pracovat, tabulky zadání se při "
                                                      "spuštění nepodařilo otevřít: ") +
                                                      chybaStartu_;
    Zprava(proc + QStringLiteral(" Odstraňte příčinu a spusťte program znovu."), DruhZpravy::Oznameni);
    return false;
}

// Whether the operations table holds a record at all, whatever its view shows.
bool TForm1::existujiOperace() {
    const data::BezFiltru bezFiltru(uloziste_.Table3);
    return !uloziste_.Table3.zadnyZaznam();
}

void TForm1::nastavObnoveni() {
    Obnoveni->setEnabled(uloziste_.Table5.jeOtevrena() && !uloziste_.Table5.zadnyZaznam());
}

// An editor of the store's tables, opened modally once the input tables are open.
template <typename Editor>
void TForm1::otevriEditor() {
    if (!vstupniTabulkyOtevreny())
        return;
    Editor okno(uloziste_, this);
    okno.exec();
}

void TForm1::StrojeClick() { otevriEditor<TStrojeForm>(); }

void TForm1::VyrobkyClick() { otevriEditor<TVyrobkyForm>(); }

void TForm1::OperaceClick() {
    if (!vstupniTabulkyOtevreny())
        return;
    const bool zadneStroje = uloziste_.Table1.zadnyZaznam();
    const bool zadneVyrobky = uloziste_.Table2.zadnyZaznam();
    if (zadneStroje)
        Zprava(QStringLiteral("Neexistují žádné stroje, nejdříve nějaké přidejte !!"), DruhZpravy::Oznameni);
    if (zadneVyrobky)
        Zprava(QStringLiteral("Neexistují žádné výrobky, nejdříve nějaké přidejte !!"), DruhZpravy::Oznameni);
    if (zadneStroje || zadneVyrobky)
        return;
    TOperaceForm okno(uloziste_, this);
    okno.exec();
}

void TForm1::vypocetClick() {
    if (!vstupniTabulkyOtevreny())
        return;
    if (!existujiOperace()) {
        Zprava(QStringLiteral("Neexistují žádné operace, není co počítat !!"), DruhZpravy::Oznameni);
        return;
    }
    uloziste_.SledovatVyrobek = false;
    TVypocetForm okno(uloziste_, this);
    okno.exec();
    uloziste_.SledovatVyrobek = true;
}

void TForm1::zalohaClick() {
    if (!vstupniTabulkyOtevreny())
        return;
    if (!existujiOperace())
        Zprava(QStringLiteral("Neexistují žádné operace, není co zálohovat !!"), DruhZpravy::Oznameni);
    else
        TZalohaForm(uloziste_, this).exec();
    nastavObnoveni();
}

void TForm1::ObnoveniClick() {
    if (!vstupniTabulkyOtevreny())
        return;
    TObnovitForm(uloziste_, this).exec();
    nastavObnoveni();
}

void TForm1::EndButtonClick() {
    if (Zprava(QStringLiteral("Chcete opravdu skončit ?"), DruhZpravy::Otazka))
        close();
}

void TForm1::ImportExportClick() {
    if (!vstupniTabulkyOtevreny())
        return;
    TImportExportForm(uloziste_, this).exec();
}

// The calendar is a setting of the working folder, not part of the input: it is edited even
// while the input tables are closed.
void TForm1::PracovniDobaClick() { TPracovniDobaForm::uprav(uloziste_.PracovniAdresar, this); }
