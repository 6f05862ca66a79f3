#pragma once
// The chart as a widget: draws the chart at the size of its viewport and shows a bar's
// details as its tooltip. Title, legend and axis stay in place; when the rows of many
// machines do not fit, its vertical scroll bar scrolls them. With a calendar the chart is drawn
// on it.
#include "gantt/Diagram.h"

#include <QAbstractScrollArea>

class ObrazRozvrhu : public QAbstractScrollArea {
public:
    explicit ObrazRozvrhu(const compute::VysledekVypoctu& obsah, QWidget* parent = nullptr);

    // Draws the chart on `kalendar` from now on (none: in the schedule's seconds).
    void nastavKalendar(const calendar::PracovniCas* kalendar);

    // The placement as seen now: the viewport's size and the rows' scroll offset.
    const gantt::RozlozeniDiagramu& rozlozeni() const { return rozlozeni_; }

    // The viewport's width, and high enough that every row is seen without scrolling.
    QSize velikostCelehoObrazu() const;

protected:
    bool viewportEvent(QEvent* udalost) override;
    void paintEvent(QPaintEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void rozmisti();

    const compute::VysledekVypoctu& obsah_;
    const calendar::PracovniCas* kalendar_ = nullptr;
    gantt::RozlozeniDiagramu rozlozeni_;
};
