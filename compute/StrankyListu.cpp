#include "compute/StrankyListu.h"

#include "base/Chyba.h"
#include "calendar/PracovniCas.h"
#include "calendar/TextOkamziku.h"
#include "data/soubory/CelyPdf.h"
#include "engine/Hodiny.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPagedPaintDevice>
#include <algorithm>
#include <array>
#include <cmath>

namespace compute {

namespace {

QFont pismo(double body, bool tucne = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(body);
    f.setBold(tucne);
    return f;
}

QString sekundy(std::int32_t s) { return QString::number(s) + QStringLiteral(" s"); }
QString casASekundy(std::int32_t s) {
    return QString::fromStdString(casHms(s)) + QStringLiteral("  (") + sekundy(s) + QLatin1Char(')');
}

QString jmenoNeboCislo(const QString& jmeno, const QString& co, std::int32_t cislo) {
    return jmeno.isEmpty() ? co + QString::number(cislo) : jmeno;
}

constexpr int pocetSloupcu = 7;
enum Sloupec { Poradi, Vyrobek, Operace, Kusy, Zacatek, Konec, Doba };
const std::array<QString, pocetSloupcu> zahlaviSloupcu = {
    QStringLiteral("Poř."),           QStringLiteral("Výrobek"), QStringLiteral("Operace"),
    QStringLiteral("Kusy"),           QStringLiteral("Začátek"), QStringLiteral("Konec"),
    QStringLiteral("Doba zpracování")};

// Start and end in the schedule's time, or on the calendar.
std::array<QString, pocetSloupcu> bunky(const PolozkaListu& p, const calendar::PracovniCas* kalendar) {
    return {QString::number(p.pozice),
            jmenoNeboCislo(p.vyrobek, QStringLiteral("Výrobek č."), p.IDV),
            jmenoNeboCislo(p.operace, QStringLiteral("Operace č."), p.IDO),
            QString::number(p.kusy),
            kalendar ? calendar::denDatumCas(kalendar->zacatek(p.zacatek)) : casASekundy(p.zacatek),
            kalendar ? calendar::denDatumCas(kalendar->konec(p.konec)) : casASekundy(p.konec),
            sekundy(p.trvani)};
}

// Paints page after page; every length is in device units, derived from millimetres.
class Stranky {
public:
    Stranky(QPagedPaintDevice& zarizeni, const PracovniListy& listy, const calendar::PracovniCas* kalendar)
        : zarizeni_(zarizeni),
          listy_(listy),
          kalendar_(kalendar),
          mm_(zarizeni.logicalDpiY() / 25.4),
          text_(pismo(10)),
          tucny_(pismo(10, true)),
          nadpis_(pismo(16, true)),
          maly_(pismo(8)) {
        if (!malir_.begin(&zarizeni_))
            throw Chyba("Pracovní listy nelze vytisknout: tiskárna nebo soubor se nepodařilo otevřít.");
        sirka_ = zarizeni_.width();
        vyskaRadku_ = std::ceil(metriky(text_).height() * 1.6);
        const double hlavicka = (kalendar_ ? 5 : 4) * vyskaRadku_ + metriky(nadpis_).height() + 4 * mm_;
        const double pata = 2 * vyskaRadku_;
        naStranu_ = std::max(4, static_cast<int>((zarizeni_.height() - hlavicka - pata) / vyskaRadku_) - 1);
        spoctiSloupce();
    }

    void kresli() {
        int celkem = 0;
        for (const ListStroje& list : listy_.listy) celkem += pocetStran(list);
        int strana = 0;
        for (const ListStroje& list : listy_.listy) {
            const int stran = pocetStran(list);
            for (int i = 0; i < stran; ++i) {
                if (strana > 0 && !zarizeni_.newPage())
                    throw Chyba("Tiskárna nepřijala další stránku pracovních listů.");
                ++strana;
                kresliStranu(list, i, stran, strana, celkem);
            }
        }
        if (!malir_.end())
            throw Chyba("Tisk pracovních listů se nepodařilo dokončit.");
    }

private:
    QFontMetricsF metriky(const QFont& f) const { return QFontMetricsF(f, &zarizeni_); }

    // Three rows' height stays free under the last operation for the machine's totals.
    int pocetStran(const ListStroje& list) const {
        return std::max(1, static_cast<int>((list.polozky.size() + 3 + naStranu_ - 1) / naStranu_));
    }

    // Numbers take the width of their widest text; the two names share the rest.
    void spoctiSloupce() {
        std::array<double, pocetSloupcu> nejsirsi{};
        for (int s = 0; s < pocetSloupcu; ++s)
            nejsirsi[s] = metriky(tucny_).horizontalAdvance(zahlaviSloupcu[s]);
        for (const ListStroje& list : listy_.listy)
            for (const PolozkaListu& p : list.polozky) {
                const auto texty = bunky(p, kalendar_);
                for (int s = 0; s < pocetSloupcu; ++s)
                    nejsirsi[s] = std::max(nejsirsi[s], metriky(text_).horizontalAdvance(texty[s]));
            }
        const double mezera = 3 * mm_;
        double pevne = 0;
        for (int s : {Poradi, Kusy, Zacatek, Konec, Doba}) {
            sirky_[s] = nejsirsi[s] + mezera;
            pevne += sirky_[s];
        }
        const double naJmena = std::max(30 * mm_, sirka_ - pevne);
        sirky_[Vyrobek] = sirky_[Operace] = naJmena / 2;
    }

    void radekTextu(const QFont& f, const QString& text, double& y) {
        malir_.setFont(f);
        const QFontMetricsF m = metriky(f);
        malir_.drawText(QPointF(0, y + m.ascent()), m.elidedText(text, Qt::ElideRight, sirka_));
        y += std::max(vyskaRadku_, std::ceil(m.height() * 1.3));
    }

    void radekTabulky(const std::array<QString, pocetSloupcu>& texty, const QFont& f, double y) {
        malir_.setFont(f);
        const QFontMetricsF m = metriky(f);
        double x = 0;
        for (int s = 0; s < pocetSloupcu; ++s) {
            const double sirka = sirky_[s] - 2 * mm_;
            const bool cislo = s != Vyrobek && s != Operace;
            const QRectF bunka(x + mm_, y, sirka, vyskaRadku_);
            malir_.drawText(bunka, (cislo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                            m.elidedText(texty[s], Qt::ElideRight, sirka));
            x += sirky_[s];
        }
    }

    void cara(double y, const QColor& barva) {
        malir_.setPen(QPen(barva, std::max(1.0, 0.2 * mm_)));
        malir_.drawLine(QPointF(0, y), QPointF(sirka_, y));
        malir_.setPen(Qt::black);
    }

    void kresliStranu(const ListStroje& list, int cast, int casti, int strana, int celkem) {
        const VysledekVypoctu& z = listy_.vysledek;
        malir_.setPen(Qt::black);
        double y = 0;
        QString nadpis = QStringLiteral("Pracovní list : ") + list.stroj;
        if (cast > 0)
            nadpis += QStringLiteral("  (pokračování)");
        radekTextu(nadpis_, nadpis, y);
        radekTextu(text_, QStringLiteral("Seřizovací čas stroje : ") + sekundy(list.serizovaciCas), y);
        radekTextu(text_, QStringLiteral("Datum výpočtu : %1     Použitá metoda : %2").arg(z.datum, z.metoda),
                   y);
        radekTextu(text_, z.nazevKriteria() + QStringLiteral(" : ") + casASekundy(z.hodnota), y);
        if (kalendar_)
            radekTextu(text_,
                       QStringLiteral("Začátek plánu : %1     Konec poslední operace : %2")
                           .arg(calendar::denDatumCas(kalendar_->zacatekPlanu()),
                                calendar::denDatumCas(kalendar_->konec(list.celkovyCas))),
                       y);
        y += 2 * mm_;
        cara(y, Qt::black);
        radekTabulky(zahlaviSloupcu, tucny_, y);
        y += vyskaRadku_;
        cara(y, Qt::black);

        const std::size_t od = static_cast<std::size_t>(cast) * static_cast<std::size_t>(naStranu_);
        const std::size_t po = std::min(list.polozky.size(), od + static_cast<std::size_t>(naStranu_));
        for (std::size_t i = od; i < po; ++i) {
            radekTabulky(bunky(list.polozky[i], kalendar_), text_, y);
            y += vyskaRadku_;
            cara(y, QColor(0xBB, 0xBB, 0xBB));
        }
        if (cast + 1 == casti) {
            y += vyskaRadku_ / 2;
            radekTextu(tucny_, QStringLiteral("Celkový čas stroje : ") + casASekundy(list.celkovyCas), y);
            radekTextu(tucny_, QStringLiteral("Celkové prostoje stroje : ") + casASekundy(list.prostoje), y);
        }
        malir_.setFont(maly_);
        const QRectF pata(0, zarizeni_.height() - vyskaRadku_, sirka_, vyskaRadku_);
        malir_.drawText(pata, Qt::AlignLeft | Qt::AlignBottom,
                        QStringLiteral("Pracovní listy – ") + list.stroj);
        malir_.drawText(pata, Qt::AlignRight | Qt::AlignBottom,
                        QStringLiteral("Strana %1 z %2").arg(strana).arg(celkem));
    }

    QPagedPaintDevice& zarizeni_;
    const PracovniListy& listy_;
    const calendar::PracovniCas* kalendar_;
    QPainter malir_;
    double mm_;
    QFont text_, tucny_, nadpis_, maly_;
    double sirka_ = 0;
    double vyskaRadku_ = 0;
    int naStranu_ = 0;
    std::array<double, pocetSloupcu> sirky_{};
};

}  // namespace

void nakresliListy(QPagedPaintDevice& zarizeni, const PracovniListy& listy,
                   const calendar::PracovniCas* kalendar) {
    Stranky(zarizeni, listy, kalendar).kresli();
}

void ulozListyPdf(const PracovniListy& listy, const QString& cesta, const calendar::PracovniCas* kalendar) {
    data::zapisCelyPdf(cesta, QStringLiteral("Pracovní listy"), QPageLayout::Portrait, 15,
                       [&](QPagedPaintDevice& pdf) { nakresliListy(pdf, listy, kalendar); });
}

}  // namespace compute
