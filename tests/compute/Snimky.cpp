// Screenshots of the computation dialog before and after a run, of the progress window with
// its chart, of the work lists and Gantt chart windows of the result (also on a calendar over
// a weekend), and of the print dialog with its options and the file-save dialog as the program
// shows them (in Czech), for checking by eye that the windows look finished:
//   xvfb-run -a -s "-screen 0 1024x768x24" koldrava_compute_snimky <folder>
#include "calendar/SouborKalendare.h"
#include "calendar/TextKalendare.h"
#include "compute/okna/PrubehForm.h"
#include "compute/okna/SkupinaVoleb.h"
#include "compute/okna/VypocetForm.h"
#include "shell/Aplikace.h"
#include "tests/compute/TestoveZadani.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>

namespace {

void uloz(QWidget& okno, const QString& cesta) {
    if (!okno.grab().save(cesta))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(cesta));
}

// Presses `tlacitko` and shoots the modal window it opens once it has been painted, then
// closes it; `predem` may first press something in the window.
void snimekOkna(QPushButton& tlacitko, const QString& cesta, const QString& predem = {}) {
    QTimer::singleShot(500, [cesta, predem] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno)
            return;
        for (QPushButton* t : okno->findChildren<QPushButton*>())
            if (!predem.isEmpty() && t->text() == predem)
                t->click();
        QTimer::singleShot(300, [okno, cesta] {
            uloz(*okno, cesta);
            okno->close();
        });
    });
    tlacitko.click();
}

}  // namespace

int main(int argc, char** argv) {
    KoldravaAplikace aplikace(argc, argv);
    const QDir cil(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    TestoveZadani zadani;
    zadani.ctverec(10, 5);
    TVypocetForm dialog(zadani.uloziste);
    dialog.show();
    dialog.Metoda->polozka(3)->click();
    dialog.CheckBox1->click();
    dialog.Edit5->setText(QStringLiteral("2400"));
    QApplication::processEvents();
    uloz(dialog, cil.filePath(QStringLiteral("vypocet_pred.png")));

    // The progress window is shot as its run ends, with the chart of the whole run on it.
    QTimer::singleShot(200, [&] {
        auto* prubeh = qobject_cast<TPrubehForm*>(QApplication::activeModalWidget());
        if (!prubeh)
            return;
        QObject::connect(prubeh, &QDialog::finished,
                         [&, prubeh] { uloz(*prubeh, cil.filePath(QStringLiteral("prubeh.png"))); });
        prubeh->Stavove_tlacitko->click();
    });
    dialog.vypocet->click();
    QApplication::processEvents();
    uloz(dialog, cil.filePath(QStringLiteral("vypocet_po.png")));
    snimekOkna(*dialog.Listy, cil.filePath(QStringLiteral("pracovni_listy.png")));
    snimekOkna(*dialog.Gantt, cil.filePath(QStringLiteral("gantt.png")));
    snimekOkna(*dialog.tisk, cil.filePath(QStringLiteral("tisk.png")), QStringLiteral("&Nastavení >>"));
    snimekOkna(*dialog.Ulozit, cil.filePath(QStringLiteral("ulozit_jako.png")));
    // A few minutes of work on Friday afternoon, one on Saturday, none on Sunday and on the day
    // off: the five minutes of the run reach into Tuesday.
    calendar::ulozKalendar(calendar::ctiKalendar("začátek 8.1.2027 13:57\n"
                                                 "po-pá 6:00-14:00\n"
                                                 "so 6:00-6:01\n"
                                                 "volno 11.1.2027\n"),
                           calendar::souborKalendare(zadani.slozka.cesta()));
    snimekOkna(*dialog.Listy, cil.filePath(QStringLiteral("pracovni_listy_kalendar.png")));
    snimekOkna(*dialog.Gantt, cil.filePath(QStringLiteral("gantt_kalendar.png")));
    return 0;
}
