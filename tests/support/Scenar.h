#pragma once
// Answers the modal windows of a GUI test the way a person would: it waits for the
// expected window, checks what it shows and clicks the named button. A window that was
// not expected, or one that does not come, is recorded as an error and closed, so a
// failing test never hangs. Only the newest living scenario acts.
//
//   Scenar s;
//   s.zprava("Chcete opravdu skončit ?", "Zrušit");
//   QTest::mouseClick(okno.EndButton, Qt::LeftButton);
//   OVER_SCENAR(s);
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

class Scenar : public QObject {
public:
    explicit Scenar(int limitMs = 5000);
    ~Scenar() override;

    // A message or question showing exactly `text`; clicks the button with that caption.
    Scenar& zprava(const QString& text, const QString& tlacitko = QStringLiteral("Budiž"));
    // The input dialog with prompt `vyzva`: sets the text of its edit, clicks the button.
    Scenar& vstup(const QString& vyzva, const QString& hodnota,
                  const QString& tlacitko = QStringLiteral("Budiž"));
    // Any modal window with caption `titulek`: runs `akce` on it (which may leave it open).
    Scenar& okno(const QString& titulek, std::function<void(QWidget*)> akce);

    // Lets events be handled until every step is met or the time limit runs out.
    bool pockej();

    bool hotovo() const;        // every step was met and nothing unexpected came up
    QString chyby() const;      // what went wrong, one line each
    QStringList texty() const;  // the texts of every message dialog handled, in order

private:
    struct Krok {
        QString titulek;
        QString text;  // expected message or prompt; empty for okno()
        std::function<void(QWidget*)> akce;
    };
    void kontroluj();
    void zavriVse();
    bool jeObsluhovane(QWidget* okno) const;

    std::deque<Krok> kroky_;
    QStringList seznamChyb_;
    QStringList seznamTextu_;
    std::vector<QPointer<QWidget>> obslouzena_;
    QTimer casovac_;
    int limit_;
    int cekaniMs_ = 0;
    Scenar* predchozi_;  // the scenario this one took over from; only the newest one acts
};

// Clicks the visible button of `okno` whose caption (without the '&' marks) is `popisek`.
// Returns false when there is none.
bool klikni(QWidget* okno, const QString& popisek);

// Clicks `tisk`, reads the file the print dialog "Tisk" offers for printing to a file and
// cancels the dialog; "(žádné pole)" when the dialog has no such field.
QString souborTiskovehoDialogu(QWidget* tisk);

#define OVER_SCENAR(s) EXPECT_TRUE((s).hotovo()) << (s).chyby().toStdString()
