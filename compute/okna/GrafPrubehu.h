#pragma once
// The chart of the progress window: the lowest value so far (red), the lowest value of each
// stretch of 100 steps (navy) and the target value (olive) against the step count, in pages
// of 25 points (2500 steps). It is drawn into an off-screen image that the window paints,
// so it survives repaints; a point costs nothing but folding its value in, except every
// 100th step, which draws two segments, and a new page or a larger scale, which redraws the
// frame.
//
//   frame (20,20)-(520,230), value 0 at y 230, value -1 ("Nenalezeno") at y 22,
//   y(v) = 230 - v / Meritko, point i of a page from x 20 + 20(i-1) to 20 + 20i
#include <QColor>
#include <QFont>
#include <QImage>
#include <cstdint>
#include <vector>

struct TBodGrafu {
    std::int32_t HodnotaNejlepsi = -1;  // lowest value up to this point; -1 none feasible
    std::int32_t HodnotaSoucasna = -1;  // lowest value of this point's 100 steps
};

class GrafPrubehu {
public:
    static constexpr int GrafVlevo = 20;
    static constexpr int GrafNahore = 30;
    static constexpr int GrafSirka = 500;
    static constexpr int GrafVyska = 200;
    static constexpr int KrokBodu = 20;
    static constexpr int KrokuNaBod = 100;

    // `velikost` of the image, the font of its texts and the fill colour behind the plot.
    GrafPrubehu(QSize velikost, const QFont& pismo, QColor pozadi);

    std::int32_t HledanyCas = 0;  // the target line's value

    // A run has been prepared: no points, no previous page, the steps count from 0.
    void novyBeh();
    // The chart was switched on at step `pocetKroku`: the next point starts a page there.
    void zapnut(int pocetKroku);
    // The chart was switched off during a run: the points are dropped, the image stays.
    void vypnut();

    // One evaluated step: its value (-1 when it cannot be timed) and the step count after it.
    void Graf_ukaz(std::int32_t hodnota, int krok);

    const QImage& obraz() const { return obraz_; }
    // Whether the image changed since the last call.
    bool prevezmiZmenu();

    std::int32_t Meritko() const { return Meritko_; }
    int PocatekGrafu() const { return PocatekGrafu_; }

private:
    void Kresli_graf(std::int32_t v);
    int y(std::int32_t v) const;
    void text(class QPainter& p, int x, int y, const QString& s) const;
    void usecky(QPainter& p, int i, const TBodGrafu& predchozi, const TBodGrafu& bod) const;

    std::vector<TBodGrafu> BodyGrafu;
    std::int32_t Meritko_ = 0;
    std::int32_t PosledniNejlepsi = -1;
    std::int32_t PosledniSoucasna = -1;
    int PocatekGrafu_ = 0;

    QImage obraz_;
    QFont pismo_;
    QColor pozadi_;
    bool zmenen_ = false;
};
