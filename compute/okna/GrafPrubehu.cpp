#include "compute/okna/GrafPrubehu.h"

#include <QPainter>

namespace {

const QColor cervena(255, 0, 0);
const QColor namornicka(0, 0, 128);
const QColor olivova(128, 128, 0);

constexpr int bodyNaStranu = GrafPrubehu::GrafSirka / GrafPrubehu::KrokBodu;  // 25
constexpr std::int32_t prvniRozsah = 4000;  // scale of a page that has no earlier values

QPen pero(const QColor& barva) {
    QPen p(barva);
    p.setWidth(1);
    return p;
}

}  // namespace

GrafPrubehu::GrafPrubehu(QSize velikost, const QFont& pismo, QColor pozadi)
    : obraz_(velikost, QImage::Format_ARGB32_Premultiplied), pismo_(pismo), pozadi_(pozadi) {
    obraz_.fill(Qt::transparent);
}

void GrafPrubehu::novyBeh() {
    BodyGrafu.clear();
    PosledniNejlepsi = -1;
    PosledniSoucasna = -1;
    PocatekGrafu_ = 0;
}

void GrafPrubehu::zapnut(int pocetKroku) {
    PosledniNejlepsi = -1;
    PosledniSoucasna = -1;
    PocatekGrafu_ = pocetKroku;
}

void GrafPrubehu::vypnut() { BodyGrafu.clear(); }

bool GrafPrubehu::prevezmiZmenu() {
    const bool zmena = zmenen_;
    zmenen_ = false;
    return zmena;
}

int GrafPrubehu::y(std::int32_t v) const {
    if (v == -1)
        return GrafNahore - 8;
    return GrafNahore + GrafVyska - v / Meritko_;
}

void GrafPrubehu::Graf_ukaz(std::int32_t hodnota, int krok) {
    if (BodyGrafu.empty()) {
        Kresli_graf(PosledniSoucasna != -1   ? PosledniSoucasna
                    : PosledniNejlepsi != -1 ? PosledniNejlepsi
                                             : prvniRozsah);
        BodyGrafu.push_back({PosledniNejlepsi != -1 ? PosledniNejlepsi : hodnota, hodnota});
    }
    const std::size_t n = BodyGrafu.size();
    const TBodGrafu predchozi = n == 1 ? TBodGrafu{PosledniNejlepsi, PosledniSoucasna} : BodyGrafu[n - 2];
    TBodGrafu& bod = BodyGrafu.back();
    auto vloz = [hodnota](std::int32_t& cil) {
        if (cil == -1 || (hodnota != -1 && hodnota < cil))
            cil = hodnota;
    };
    vloz(bod.HodnotaSoucasna);
    vloz(bod.HodnotaNejlepsi);
    if (krok % KrokuNaBod != 0)
        return;

    if (bod.HodnotaSoucasna / Meritko_ > GrafVyska)
        Kresli_graf(bod.HodnotaSoucasna);
    {
        QPainter p(&obraz_);
        usecky(p, static_cast<int>(n), predchozi, bod);
    }
    zmenen_ = true;
    const TBodGrafu hotovy = bod;
    BodyGrafu.push_back({hotovy.HodnotaNejlepsi, -1});
    if (static_cast<int>(BodyGrafu.size()) - 1 == bodyNaStranu) {
        PosledniNejlepsi = hotovy.HodnotaNejlepsi;
        PosledniSoucasna = hotovy.HodnotaSoucasna;
        PocatekGrafu_ = krok;
        BodyGrafu.clear();
    }
}

// The segments of point i (from 1) of the page, from the values of the point before it.
void GrafPrubehu::usecky(QPainter& p, int i, const TBodGrafu& predchozi, const TBodGrafu& bod) const {
    const int x0 = GrafVlevo + KrokBodu * (i - 1);
    const int x1 = GrafVlevo + KrokBodu * i;
    p.setPen(pero(cervena));
    p.drawLine(x0, y(predchozi.HodnotaNejlepsi), x1, y(bod.HodnotaNejlepsi));
    p.setPen(pero(namornicka));
    p.drawLine(x0, y(predchozi.HodnotaSoucasna), x1, y(bod.HodnotaSoucasna));
}

void GrafPrubehu::text(QPainter& p, int x, int y, const QString& s) const {
    p.drawText(QRect(x, y, obraz_.width(), obraz_.height()), Qt::AlignLeft | Qt::AlignTop, s);
}

// A whole page scaled for the value v: the top of the range is the next multiple of 1000
// above v. The image is cleared first, which also erases the labels of the page before.
void GrafPrubehu::Kresli_graf(std::int32_t v) {
    Meritko_ = static_cast<std::int32_t>((std::int64_t(v) / 1000 + 1) * 1000 / GrafVyska);
    obraz_.fill(pozadi_);
    QPainter p(&obraz_);
    p.setFont(pismo_);
    p.setPen(pero(Qt::black));
    p.setBrush(pozadi_);
    // The frame spans (20, 20) to (520, 230), its right and bottom edge excluded; a stroked
    // rectangle covers its size plus the pen.
    p.drawRect(
        QRect(QPoint(20, 20), QPoint(GrafVlevo + GrafSirka, GrafNahore + GrafVyska)).adjusted(0, 0, -2, -2));

    for (int k = 0; k <= 5; ++k)
        text(p, GrafVlevo + GrafSirka / 5 * k, k == 0 ? 230 : 233,
             QString::number(PocatekGrafu_ + (100 * k / KrokBodu) * KrokuNaBod));
    for (int k = 1; k <= 4; ++k)
        text(p, 530, GrafNahore + GrafVyska - 50 * k - 5, QString::number(std::int64_t(Meritko_) * 50 * k));
    text(p, 530, 5, QStringLiteral("Nenalezeno"));
    text(p, 570, 100, QStringLiteral("Č"));
    text(p, 570, 115, QStringLiteral("a"));
    text(p, 570, 130, QStringLiteral("s"));
    text(p, 220, 250, QStringLiteral("Počet kroků --->"));

    struct Legenda {
        QColor barva;
        const char16_t* popis;
    };
    const Legenda legenda[] = {
        {cervena, u"Nejlepší hodnota"}, {namornicka, u"Současná hodnota"}, {olivova, u"Hledaná hodnota"}};
    for (int k = 0; k < 3; ++k) {
        const int x = GrafVlevo + k * (GrafSirka / 3);
        p.setPen(pero(legenda[k].barva));
        p.drawLine(x, 275, x + 20, 275);
        p.setPen(pero(Qt::black));
        text(p, x + 25, 270, QString::fromUtf16(legenda[k].popis));
    }

    p.setPen(pero(olivova));
    const int yCile = GrafNahore + GrafVyska - HledanyCas / Meritko_;
    p.drawLine(GrafVlevo, yCile, GrafVlevo + GrafSirka, yCile);

    for (std::size_t i = 1; i < BodyGrafu.size(); ++i) {
        const TBodGrafu predchozi = i == 1 ? TBodGrafu{PosledniNejlepsi, PosledniSoucasna} : BodyGrafu[i - 2];
        usecky(p, static_cast<int>(i), predchozi, BodyGrafu[i - 1]);
    }
    zmenen_ = true;
}
