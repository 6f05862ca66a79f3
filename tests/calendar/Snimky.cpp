// A screenshot of the window "Pracovní doba" showing the workshop's calendar, for checking
// by eye that the window looks finished:
//   xvfb-run -a -s "-screen 0 1024x768x24" koldrava_calendar_snimky <folder>
// The folder gets the calendar "kalendar.txt" and the picture "pracovni_doba.png".
#include "calendar/SouborKalendare.h"
#include "calendar/TextKalendare.h"
#include "calendar/okna/PracovniDobaForm.h"
#include "shell/Aplikace.h"

#include <QDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    KoldravaAplikace aplikace(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: koldrava_calendar_snimky <folder>\n");
        return 2;
    }
    const QString slozka = QString::fromLocal8Bit(argv[1]);
    calendar::ulozKalendar(calendar::ctiKalendar("začátek 8.1.2027 10:00\n"
                                                 "po-pá 6:00-14:00 14:30-22:00\n"
                                                 "so 6:00-12:00\n"
                                                 "volno 11.1.2027 24.12.2027 31.12.2027\n"),
                           calendar::souborKalendare(slozka));
    TPracovniDobaForm okno(slozka);
    okno.show();
    QTimer::singleShot(500, [&] {
        const QString cesta = QDir(slozka).filePath(QStringLiteral("pracovni_doba.png"));
        if (!okno.grab().save(cesta))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(cesta));
        okno.close();
    });
    return aplikace.exec();
}
