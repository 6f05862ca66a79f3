#include "compute/VysledekVypoctu.h"

#include "engine/TextyVypoctu.h"

namespace compute {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

JmenaVypoctu::JmenaVypoctu(const VstupniTabulky& vstup) {
    stroje_.reserve(qsizetype(vstup.stroje.size()));
    for (const RadekStroje& s : vstup.stroje) stroje_.append({text(s.JMENO), s.SER_CAS});
    vyrobky_.reserve(qsizetype(vstup.vyrobky.size()));
    for (const RadekVyrobku& v : vstup.vyrobky) {
        if (!mistoVyrobku_.contains(v.IDV))
            mistoVyrobku_.insert(v.IDV, vyrobky_.size());
        vyrobky_.append({v.IDV, text(v.JMENO), v.POC_VYR});
    }
    operace_.reserve(qsizetype(vstup.operace.size()));
    for (const RadekOperace& o : vstup.operace)
        if (!operace_.contains(o.IDO))
            operace_.insert(o.IDO, text(o.JMENO));
}

const JmenaVypoctu::Stroj* JmenaVypoctu::stroj(std::size_t fronta) const {
    return fronta < std::size_t(stroje_.size()) ? &stroje_[qsizetype(fronta)] : nullptr;
}

const JmenaVypoctu::Vyrobek* JmenaVypoctu::vyrobek(std::int32_t idv) const {
    const auto misto = mistoVyrobku_.constFind(idv);
    return misto == mistoVyrobku_.constEnd() ? nullptr : &vyrobky_[*misto];
}

const QString* JmenaVypoctu::operace(std::int32_t ido) const {
    const auto jmeno = operace_.constFind(ido);
    return jmeno == operace_.constEnd() ? nullptr : &*jmeno;
}

QString VysledekVypoctu::nazevKriteria() const {
    return QString::fromUtf8(textyKriteria(parametry.Kriterium).nazev);
}

}  // namespace compute
