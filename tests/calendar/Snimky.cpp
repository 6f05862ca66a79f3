// Screenshots of the window "Pracovní doba" showing the workshop's calendar and of the main
// window with the button that opens it, for checking by eye that the windows look finished:
//   xvfb-run -a -s "-screen 0 1024x768x24" koldrava_calendar_snimky <folder>
// The folder gets the pictures "pracovni_doba.png" and "hlavni_okno.png".
#include "calendar/SouborKalendare.h"
#include "calendar/TextKalendare.h"
#include "calendar/okna/PracovniDobaForm.h"
#include "shell/Aplikace.h"
#include "shell/Form1.h"
#include "tests/support/PracovniSlozka.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void uloz(QWidget& okno, const QString& cesta) {
    if (!okno.grab().save(cesta))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(cesta));
}

}  // namespace

int main(int argc, char** argv) {
    KoldravaAplikace aplikace(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: koldrava_calendar_snimky <folder>\n");
        return 2;
    }
    const QDir cil(QString::fromLocal8Bit(argv[1]));
    const PracovniSlozka slozka;
    calendar::ulozKalendar(calendar::ctiKalendar("začátek 8.1.2027 10:00\n"
                                                 "po-pá 6:00-14:00 14:30-22:00\n"
                                                 "so 6:00-12:00\n"
                                                 "volno 11.1.2027 24.12.2027 31.12.2027\n"),
                           calendar::souborKalendare(slozka.cesta()));
    TForm1 hlavni(slozka.cesta());
    // The intro window first, then the main window under the window "Pracovní doba".
    QTimer::singleShot(500, [&] {
        if (QWidget* uvod = QApplication::activeModalWidget())
            uvod->close();
        QTimer::singleShot(300, [&] {
            uloz(hlavni, cil.filePath(QStringLiteral("hlavni_okno.png")));
            QTimer::singleShot(500, [&] {
                if (QWidget* okno = QApplication::activeModalWidget()) {
                    uloz(*okno, cil.filePath(QStringLiteral("pracovni_doba.png")));
                    okno->close();
                }
                hlavni.close();
            });
            hlavni.PracovniDoba->click();
        });
    });
    hlavni.show();
    return aplikace.exec();
}
