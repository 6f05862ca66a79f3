#pragma once
// The serif headings above the editors' grids.
#include <QFont>
#include <QLabel>

namespace data {

// A heading at x, y in a serif of the given pixel size, as wide as its text.
inline QLabel* pridejNadpis(const QString& text, int x, int y, int pixely, bool tucne, QWidget* okno) {
    QFont pismo;
    pismo.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    pismo.setPixelSize(pixely);
    pismo.setBold(tucne);
    auto* nadpis = new QLabel(text, okno);
    nadpis->setFont(pismo);
    nadpis->move(x, y);
    nadpis->adjustSize();
    return nadpis;
}

}  // namespace data
