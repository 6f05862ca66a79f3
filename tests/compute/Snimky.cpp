// Screenshots of the computation dialog before and after a run, of the progress window with
// its chart, of the work lists and Gantt chart windows of the result, and of the print and
// file-save dialogs as the program shows them (in Czech), for checking by eye that the
// windows look finished:
//   xvfb-run -a -s "-screen 0 1024x768x24" koldrava_compute_snimky <folder>
#include "PrubehForm.h"
#include "SkupinaVoleb.h"
#include "TestoveZadani.h"
#include "VypocetForm.h"
#include "shell/Aplikace.h"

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
// closes it.
void snimekOkna(QPushButton& tlacitko, const QString& cesta) {
    QTimer::singleShot(500, [cesta] {
        if (QWidget* okno = QApplication::activeModalWidget()) {
            uloz(*okno, cesta);
            okno->close();
        }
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
    snimekOkna(*dialog.tisk, cil.filePath(QStringLiteral("tisk.png")));
    snimekOkna(*dialog.Ulozit, cil.filePath(QStringLiteral("ulozit_jako.png")));
    return 0;
}
