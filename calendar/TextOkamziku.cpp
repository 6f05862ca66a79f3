#include "calendar/TextOkamziku.h"

#include "calendar/Kalendar.h"
#include "calendar/TextKalendare.h"

namespace calendar {

QString denDatumCas(const QDateTime& okamzik) {
    const QTime cas = okamzik.time();
    QString text = QStringLiteral("%1 %2 %3:%4")
                       .arg(zkratkaDne(okamzik.date().dayOfWeek() - 1), textData(okamzik.date()))
                       .arg(cas.hour())
                       .arg(cas.minute(), 2, 10, QLatin1Char('0'));
    if (cas.second() != 0)
        text += QStringLiteral(":%1").arg(cas.second(), 2, 10, QLatin1Char('0'));
    return text;
}

QString datumCasCsv(const QDateTime& okamzik) {
    return okamzik.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
           okamzik.time().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace calendar
