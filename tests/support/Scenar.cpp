#include "tests/support/Scenar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {
constexpr int krokMs = 10;
Scenar* aktivni = nullptr;

QString bezZnacek(QString text) { return text.remove(QLatin1Char('&')); }

QString textDialogu(QWidget* okno) {
    auto* label = okno->findChild<QLabel*>(QStringLiteral("Label1"));
    return label ? label->text() : QString();
}

bool jeDialogZprav(QWidget* okno) { return okno->inherits("TZpravaForm") || okno->inherits("TVkladForm"); }
}  // namespace

bool klikni(QWidget* okno, const QString& popisek) {
    for (QAbstractButton* tlacitko : okno->findChildren<QAbstractButton*>()) {
        if (tlacitko->isVisible() && tlacitko->isEnabled() &&
            bezZnacek(tlacitko->text()) == bezZnacek(popisek)) {
            tlacitko->click();
            return true;
        }
    }
    return false;
}

QString souborTiskovehoDialogu(QWidget* tisk) {
    QString nabidnuto;
    Scenar s;
    s.okno(QStringLiteral("Tisk"), [&nabidnuto](QWidget* okno) {
        auto* pole = okno->findChild<QLineEdit*>(QStringLiteral("filename"));
        nabidnuto = pole ? pole->text() : QStringLiteral("(žádné pole)");
        qobject_cast<QDialog*>(okno)->reject();
    });
    QTest::mouseClick(tisk, Qt::LeftButton);
    if (!s.pockej())
        return s.chyby();
    return nabidnuto;
}

Scenar::Scenar(int limitMs) : limit_(limitMs), predchozi_(aktivni) {
    aktivni = this;
    casovac_.setInterval(krokMs);
    connect(&casovac_, &QTimer::timeout, this, &Scenar::kontroluj);
    casovac_.start();
}

Scenar::~Scenar() {
    if (aktivni == this)
        aktivni = predchozi_;
}

Scenar& Scenar::zprava(const QString& text, const QString& tlacitko) {
    kroky_.push_back({QStringLiteral("Informace"), text, [this, tlacitko](QWidget* okno) {
                          if (!klikni(okno, tlacitko))
                              seznamChyb_ << QStringLiteral("zpráva bez tlačítka ") + tlacitko;
                      }});
    return *this;
}

Scenar& Scenar::vstup(const QString& vyzva, const QString& hodnota, const QString& tlacitko) {
    kroky_.push_back({QStringLiteral("Vkládání hodnot :"), vyzva, [this, hodnota, tlacitko](QWidget* okno) {
                          if (auto* edit = okno->findChild<QLineEdit*>(QStringLiteral("Edit1")))
                              edit->setText(hodnota);
                          if (!klikni(okno, tlacitko))
                              seznamChyb_ << QStringLiteral("vstup bez tlačítka ") + tlacitko;
                      }});
    return *this;
}

Scenar& Scenar::okno(const QString& titulek, std::function<void(QWidget*)> akce) {
    kroky_.push_back({titulek, QString(), std::move(akce)});
    return *this;
}

bool Scenar::pockej() {
    (void)QTest::qWaitFor([this] { return kroky_.empty(); }, limit_ + 100);
    return hotovo();
}

bool Scenar::hotovo() const { return kroky_.empty() && seznamChyb_.isEmpty(); }

QString Scenar::chyby() const {
    QStringList vse = seznamChyb_;
    for (const Krok& krok : kroky_)
        vse << QStringLiteral("nepřišlo okno \"%1\" %2").arg(krok.titulek, krok.text);
    return vse.join(QLatin1Char('\n'));
}

QStringList Scenar::texty() const { return seznamTextu_; }

bool Scenar::jeObsluhovane(QWidget* okno) const {
    for (const QPointer<QWidget>& obslouzene : obslouzena_)
        if (obslouzene == okno)
            return true;
    return false;
}

void Scenar::kontroluj() {
    if (aktivni != this)
        return;
    QWidget* okno = QApplication::activeModalWidget();
    if (okno && okno->isVisible() && !jeObsluhovane(okno)) {
        const bool zpravy = jeDialogZprav(okno);
        const QString text = zpravy ? textDialogu(okno) : QString();
        if (kroky_.empty()) {
            if (zpravy) {
                seznamChyb_ << QStringLiteral("nečekané okno \"%1\": %2").arg(okno->windowTitle(), text);
                zavriVse();
            }
            return;
        }
        const Krok krok = kroky_.front();
        const bool sedi = okno->windowTitle() == krok.titulek && (krok.text.isEmpty() || text == krok.text);
        if (sedi) {
            kroky_.pop_front();
            cekaniMs_ = 0;
            obslouzena_.emplace_back(okno);
            if (zpravy)
                seznamTextu_ << text;
            // The action runs after this poll has returned, so that a dialog it opens is
            // answered by the next steps.
            QTimer::singleShot(0, okno, [akce = krok.akce, okno] { akce(okno); });
            return;
        }
        // A message that does not match is a fault; any other window (the one under
        // test, say) is waited over until the expected one comes up above it.
        if (zpravy) {
            seznamChyb_ << QStringLiteral("místo \"%1\" přišlo \"%2\"").arg(krok.text, text);
            if (auto* dialog = qobject_cast<QDialog*>(okno))
                dialog->reject();
            return;
        }
    }
    if (kroky_.empty())
        return;
    cekaniMs_ += krokMs;
    if (cekaniMs_ >= limit_) {
        seznamChyb_ << QStringLiteral("vypršel čas při čekání na \"%1\" %2")
                           .arg(kroky_.front().titulek, kroky_.front().text);
        kroky_.clear();
        zavriVse();
    }
}

// Closes every modal window so that the test can go on to report its failure.
void Scenar::zavriVse() {
    while (QWidget* okno = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(okno))
            dialog->reject();
        else
            okno->close();
        if (QApplication::activeModalWidget() == okno)
            break;
    }
}
