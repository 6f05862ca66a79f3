#include "calendar/okna/PracovniDobaForm.h"

#include "base/Chyba.h"
#include "calendar/SouborKalendare.h"
#include "calendar/TextKalendare.h"
#include "dialogs/Dialogy.h"
#include "dialogs/Ovladace.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <optional>
#include <utility>

namespace {

const std::array<QString, 7> nazvyDnu{QStringLiteral("Pondělí :"), QStringLiteral("Úterý :"),
                                      QStringLiteral("Středa :"),  QStringLiteral("Čtvrtek :"),
                                      QStringLiteral("Pátek :"),   QStringLiteral("Sobota :"),
                                      QStringLiteral("Neděle :")};
// "Pracovní doba v pondělí: ..." in the messages.
const std::array<QString, 7> veDni{QStringLiteral("v pondělí"), QStringLiteral("v úterý"),
                                   QStringLiteral("ve středu"), QStringLiteral("ve čtvrtek"),
                                   QStringLiteral("v pátek"),   QStringLiteral("v sobotu"),
                                   QStringLiteral("v neděli")};

QLabel* novyLabel(const QString& text, QWidget* rodic, int x, int y) {
    auto* label = new QLabel(text, rodic);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// A control whose text is wrong, and what is wrong with it.
struct Zavada {
    QWidget* ovladac;
    QString text;
};

QString duvod(const Chyba& chyba) { return QString::fromStdString(chyba.what()); }

// The calendar the controls of `okno` give, or the first of them that is wrong.
std::optional<Zavada> precti(const TPracovniDobaForm& okno, calendar::Kalendar& kalendar) {
    const QTime cas = okno.Zacatek->time();
    kalendar.zacatek = calendar::okamzik(okno.Zacatek->date(), QTime(cas.hour(), cas.minute()));
    for (std::size_t d = 0; d < okno.Dny.size(); ++d) {
        try {
            kalendar.tyden[d] = calendar::ctiHodiny(okno.Dny[d]->text());
        } catch (const Chyba& chyba) {
            return Zavada{okno.Dny[d], QStringLiteral("Pracovní doba %1: %2").arg(veDni[d], duvod(chyba))};
        }
    }
    static const QRegularExpression oddelovace(QStringLiteral("[\\s,;]+"));
    for (const QString& datum : okno.Volno->toPlainText().split(oddelovace, Qt::SkipEmptyParts)) {
        try {
            kalendar.volno.push_back(calendar::ctiDatum(datum));
        } catch (const Chyba& chyba) {
            return Zavada{okno.Volno, QStringLiteral("Dny volna: %1").arg(duvod(chyba))};
        }
    }
    calendar::seradDnyVolna(kalendar.volno);
    try {
        calendar::zkontroluj(kalendar);
    } catch (const Chyba& chyba) {
        return Zavada{okno.Dny.front(), duvod(chyba)};
    }
    return std::nullopt;
}

}  // namespace

bool TPracovniDobaForm::uprav(const QString& slozka, QWidget* parent) {
    TPracovniDobaForm okno(slozka, parent);
    return okno.exec() == QDialog::Accepted;
}

TPracovniDobaForm::TPracovniDobaForm(const QString& slozkaPrace, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), slozka_(slozkaPrace) {
    setWindowTitle(QStringLiteral("Pracovní doba"));
    setFixedSize(360, 420);

    Label1 = novyLabel(QStringLiteral("Začátek plánu :"), this, 16, 19);
    Zacatek = new QDateTimeEdit(this);
    Zacatek->setObjectName(QStringLiteral("Zacatek"));
    Zacatek->setGeometry(106, 16, 150, 21);
    Zacatek->setDisplayFormat(QStringLiteral("d.M.yyyy H:mm"));
    Zacatek->setCalendarPopup(true);
    Zacatek->setTimeSpec(Qt::UTC);  // the workshop's plain clock: no shift between summer and winter time

    GroupBox1 = new QGroupBox(QStringLiteral("Pracovní doba (např. 6:00-14:00 14:30-22:00) :"), this);
    GroupBox1->setGeometry(16, 52, 328, 212);
    for (std::size_t d = 0; d < Dny.size(); ++d) {
        const int y = 24 + int(d) * 26;
        novyLabel(nazvyDnu[d], GroupBox1, 12, y + 3);
        Dny[d] = new QLineEdit(GroupBox1);
        Dny[d]->setObjectName(QStringLiteral("Den%1").arg(d + 1));
        Dny[d]->setGeometry(90, y, 226, 21);
    }

    Label2 = novyLabel(QStringLiteral("Dny volna (např. 24.12.2027 31.12.2027) :"), this, 16, 276);
    Volno = new QPlainTextEdit(this);
    Volno->setObjectName(QStringLiteral("Volno"));
    Volno->setGeometry(16, 294, 328, 66);
    Volno->setTabChangesFocus(true);

    Ulozit = noveTlacitko(QStringLiteral("Ulozit"), QStringLiteral("&Uložit"), {64, 372, 100, 33}, this);
    Zpet = noveTlacitko(QStringLiteral("Zpet"), QStringLiteral("&Zpět"), {196, 372, 100, 33}, this);

    setTabOrder(Zacatek, Dny.front());
    for (std::size_t d = 0; d + 1 < Dny.size(); ++d) setTabOrder(Dny[d], Dny[d + 1]);
    setTabOrder(Dny.back(), Volno);
    setTabOrder(Volno, Ulozit);
    setTabOrder(Ulozit, Zpet);

    connect(Ulozit, &QPushButton::clicked, this, &TPracovniDobaForm::UlozitClick);
    connect(Zpet, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate();
}

// Without a file the window starts from today 6:00 and no hours; a file that cannot be read
// leaves the controls so, and its message comes once the window is up.
void TPracovniDobaForm::FormCreate() {
    Zacatek->setDateTime(calendar::okamzik(QDate::currentDate(), QTime(6, 0)));
    try {
        if (const std::optional<calendar::Kalendar> kalendar = calendar::kalendarSlozky(slozka_))
            nastav(*kalendar);
    } catch (const Chyba& chyba) {
        chybaSouboru_ =
            duvod(chyba) + QStringLiteral("\nSoubor zůstane, jak je, dokud pracovní dobu neuložíte.");
    }
    Zacatek->setFocus();
}

void TPracovniDobaForm::nastav(const calendar::Kalendar& kalendar) {
    Zacatek->setDateTime(kalendar.zacatek);
    for (std::size_t d = 0; d < Dny.size(); ++d) Dny[d]->setText(calendar::textHodin(kalendar.tyden[d]));
    QStringList dny;
    for (const QDate& datum : kalendar.volno) dny << calendar::textData(datum);
    Volno->setPlainText(dny.join(QLatin1Char(' ')));
}

void TPracovniDobaForm::showEvent(QShowEvent* udalost) {
    QDialog::showEvent(udalost);
    if (!chybaSouboru_.isEmpty())
        QTimer::singleShot(0, this, [this, text = std::exchange(chybaSouboru_, QString())] {
            Dialogy::Zprava(text, DruhZpravy::Oznameni);
        });
}

// Every control is read before anything is stored; the first fault is said and gets the focus.
void TPracovniDobaForm::UlozitClick() {
    calendar::Kalendar kalendar;
    if (const std::optional<Zavada> zavada = precti(*this, kalendar)) {
        Dialogy::Zprava(zavada->text, DruhZpravy::Oznameni);
        zavada->ovladac->setFocus();
        return;
    }
    calendar::ulozKalendar(kalendar, calendar::souborKalendare(slozka_));
    accept();
}
