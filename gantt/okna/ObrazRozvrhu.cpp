#include "gantt/okna/ObrazRozvrhu.h"

#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

ObrazRozvrhu::ObrazRozvrhu(const compute::VysledekVypoctu& obsah, QWidget* parent)
    : QAbstractScrollArea(parent), obsah_(obsah) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumSize(400, 200);
    rozmisti();
}

void ObrazRozvrhu::nastavKalendar(const calendar::PracovniCas* kalendar) {
    kalendar_ = kalendar;
    rozmisti();
}

QSize ObrazRozvrhu::velikostCelehoObrazu() const {
    const int sirka = viewport()->width();
    return QSize(sirka, std::max(viewport()->height(), gantt::vyskaProSirku(obsah_, sirka, kalendar_)));
}

bool ObrazRozvrhu::viewportEvent(QEvent* udalost) {
    if (udalost->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(udalost);
    auto* pomoc = static_cast<QHelpEvent*>(udalost);
    if (const gantt::PruhDiagramu* pruh = rozlozeni_.pruhNa(pomoc->pos())) {
        QToolTip::showText(pomoc->globalPos(), gantt::popisPruhu(obsah_, *pruh, kalendar_), viewport(),
                           pruh->obdelnik.toAlignedRect());
    } else {
        QToolTip::hideText();
        udalost->ignore();
    }
    return true;
}

void ObrazRozvrhu::paintEvent(QPaintEvent*) {
    QPainter malir(viewport());
    gantt::nakresli(malir, obsah_, rozlozeni_);
}

void ObrazRozvrhu::resizeEvent(QResizeEvent* udalost) {
    QAbstractScrollArea::resizeEvent(udalost);
    rozmisti();
}

void ObrazRozvrhu::scrollContentsBy(int, int) { rozmisti(); }

void ObrazRozvrhu::rozmisti() {
    QScrollBar* posuvnik = verticalScrollBar();
    // The scroll range is taken at the width the viewport has with the scroll bar shown,
    // so that showing or hiding the bar never changes the range it depends on.
    const int sirka = viewport()->width() - (posuvnik->isVisible() ? 0 : posuvnik->sizeHint().width());
    const gantt::RozlozeniDiagramu bezPosunu =
        gantt::rozlozeni(obsah_, QSizeF(sirka, viewport()->height()), 0, std::nullopt, kalendar_);
    posuvnik->setRange(0, static_cast<int>(std::ceil(bezPosunu.presah)));
    posuvnik->setPageStep(static_cast<int>(bezPosunu.oblastRadku.height()));
    if (!bezPosunu.radky.empty())
        posuvnik->setSingleStep(static_cast<int>(bezPosunu.radky.front().height()));
    rozlozeni_ =
        gantt::rozlozeni(obsah_, QSizeF(viewport()->size()), posuvnik->value(), std::nullopt, kalendar_);
    viewport()->update();
}
