// Koldrava: schedules the production of a small workshop by heuristic search.
#include "shell/Aplikace.h"
#include "dialogs/Dialogy.h"
#include "shell/Form1.h"

#include <QDir>
#include <exception>
#include <memory>

int main(int argc, char** argv) {
    KoldravaAplikace aplikace(argc, argv);
    std::unique_ptr<TForm1> hlavni;
    try {
        hlavni = std::make_unique<TForm1>(QDir::currentPath());
    } catch (const std::exception& chyba) {
        Dialogy::Zprava(QString::fromUtf8(chyba.what()), DruhZpravy::Oznameni);
        return 1;
    }
    hlavni->show();
    return aplikace.exec();
}
