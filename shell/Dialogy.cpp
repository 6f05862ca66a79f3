#include "Dialogy.h"

#include "VkladForm.h"
#include "ZpravaForm.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace {
// Dialogs stand above whichever window of the program is showing.
QWidget* vlastnikDialogu() {
    if (QWidget* modalni = QApplication::activeModalWidget())
        return modalni;
    return QApplication::activeWindow();
}
}  // namespace

bool Dialogy::Zprava(const QString& text, int druh) {
    TZpravaForm dialog(vlastnikDialogu());
    dialog.nastav(text, druh);
    dialog.exec();
    return dialog.Potvrzeno;
}

bool Dialogy::Vlozit(const QString& vyzva, QString& hodnota) {
    TVkladForm dialog(vlastnikDialogu());
    dialog.nastav(vyzva, hodnota);
    dialog.exec();
    if (dialog.Potvrzeno)
        hodnota = dialog.Hodnota;
    return dialog.Potvrzeno;
}

void nastavVzhled(QApplication& aplikace) {
    aplikace.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The windows' fixed sizes were drawn for a small 8-point sans serif; Liberation Sans
    // at 11 pixels has the same metrics on every screen resolution.
    QFont pismo(QStringLiteral("Liberation Sans"));
    pismo.setPixelSize(11);
    aplikace.setFont(pismo);
}
