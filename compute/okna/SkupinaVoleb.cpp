#include "compute/okna/SkupinaVoleb.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {
constexpr int okrajVlevo = 8;
}  // namespace

SkupinaVoleb::SkupinaVoleb(const QString& titulek, const QStringList& polozky, QWidget* parent)
    : QGroupBox(titulek, parent), skupina_(new QButtonGroup(this)) {
    for (int i = 0; i < polozky.size(); ++i) {
        auto* tlacitko = new QRadioButton(polozky[i], this);
        skupina_->addButton(tlacitko, i);
        polozky_.push_back(tlacitko);
    }
    connect(skupina_, &QButtonGroup::idToggled, this, [this](int, bool zapnuto) {
        if (zapnuto)
            emit zmenena();
    });
}

int SkupinaVoleb::ItemIndex() const { return skupina_->checkedId(); }

void SkupinaVoleb::setItemIndex(int index) { polozky_.at(static_cast<std::size_t>(index))->setChecked(true); }

QRadioButton* SkupinaVoleb::polozka(int index) const { return polozky_.at(static_cast<std::size_t>(index)); }

// The items share the height inside the frame evenly, as a radio group spreads them.
void SkupinaVoleb::resizeEvent(QResizeEvent* udalost) {
    QGroupBox::resizeEvent(udalost);
    if (polozky_.empty())
        return;
    const QRect vnitrek = contentsRect();
    const int n = static_cast<int>(polozky_.size());
    const int vyska = vnitrek.height() / n;
    for (int i = 0; i < n; ++i)
        polozky_[std::size_t(i)]->setGeometry(okrajVlevo, vnitrek.top() + i * vyska, width() - 2 * okrajVlevo,
                                              vyska);
}
