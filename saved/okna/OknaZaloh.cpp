#include "saved/okna/OknaZaloh.h"

#include "dialogs/Dialogy.h"

#include <QHeaderView>

namespace saved {

data::MrizkaTabulky* pridejMrizkuAdresare(data::Tabulka& adresar, const QRect& misto, QWidget* okno) {
    const QString jmeno = QStringLiteral("JMENO");
    auto* mrizka = new data::MrizkaTabulky(adresar, {{jmeno, jmeno, misto.width()}}, okno);
    mrizka->setObjectName(QStringLiteral("DBGrid1"));
    mrizka->setGeometry(misto);
    mrizka->horizontalHeader()->setStretchLastSection(true);
    return mrizka;
}

void hlasVOknech(SpravaZaloh& sprava) {
    sprava.nastavHlaseni([](const QString& zprava) { Dialogy::Zprava(zprava, DruhZpravy::Oznameni); });
}

}  // namespace saved
