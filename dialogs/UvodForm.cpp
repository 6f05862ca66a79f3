#include "dialogs/UvodForm.h"

#include "dialogs/Ovladace.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {
// The intro picture: a small schedule of coloured bars on three machines, drawn here so
// that the window carries it without an image file.
QPixmap obrazekUvodu() {
    QPixmap obrazek(200, 248);
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient pozadi(0, 0, 0, 248);
    pozadi.setColorAt(0, QColor(28, 58, 98));
    pozadi.setColorAt(1, QColor(70, 120, 170));
    p.fillRect(obrazek.rect(), pozadi);

    struct Pruh {
        int radek, od, delka;
        QColor barva;
    };
    const Pruh pruhy[] = {
        {0, 10, 60, QColor(240, 170, 60)},  {0, 80, 40, QColor(120, 200, 120)},
        {0, 130, 55, QColor(230, 100, 90)}, {1, 20, 50, QColor(120, 200, 120)},
        {1, 85, 70, QColor(240, 170, 60)},  {2, 40, 45, QColor(230, 100, 90)},
        {2, 95, 30, QColor(160, 140, 220)}, {2, 135, 50, QColor(120, 200, 120)},
    };
    for (const Pruh& pruh : pruhy) {
        p.setPen(Qt::NoPen);
        p.setBrush(pruh.barva);
        p.drawRoundedRect(QRectF(pruh.od, 120 + pruh.radek * 32, pruh.delka, 22), 4, 4);
    }
    p.setPen(QPen(QColor(230, 235, 245), 1.5));
    p.drawLine(8, 220, 192, 220);
    for (int x = 8; x <= 192; x += 23) p.drawLine(x, 216, x, 224);

    QFont nadpis(QStringLiteral("Liberation Sans"));
    nadpis.setPixelSize(26);
    nadpis.setBold(true);
    p.setFont(nadpis);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 30, 200, 40), Qt::AlignCenter, QStringLiteral("Koldrava"));
    QFont podtitul(QStringLiteral("Liberation Sans"));
    podtitul.setPixelSize(12);
    p.setFont(podtitul);
    p.drawText(QRect(0, 70, 200, 24), Qt::AlignCenter, QStringLiteral("rozvrhování výroby"));
    return obrazek;
}

QLabel* zalamovanyText(const QString& text, const QRect& misto, QWidget* rodic) {
    auto* label = new QLabel(text, rodic);
    label->setGeometry(misto);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
}  // namespace

TUvodForm::TUvodForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Úvodní okno"));
    setFixedSize(392, 283);

    Image1 = new QLabel(this);
    Image1->setGeometry(16, 16, 201, 249);
    Image1->setPixmap(obrazekUvodu());

    Label1 = zalamovanyText(QStringLiteral("Koldravu napsal vývojový tým Koldrava. Program pomáhá malé dílně "
                                           "rozvrhnout výrobu pomocí heuristických algoritmů."),
                            QRect(240, 16, 137, 97), this);
    Label2 = zalamovanyText(QStringLiteral("Děkujeme všem, kdo program zkoušeli a pomohli jej vylepšit."),
                            QRect(240, 128, 137, 89), this);

    Konec = noveTlacitko(QStringLiteral("Konec"), QStringLiteral("O.K."), {232, 224, 145, 41}, this);
    Konec->setFocus();
    connect(Konec, &QPushButton::clicked, this, &QDialog::accept);
}
