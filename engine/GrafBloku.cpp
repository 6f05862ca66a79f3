#include "engine/GrafBloku.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

namespace {
std::size_t u(std::int32_t i) { return std::size_t(i); }
}  // namespace

GrafBloku::GrafBloku(const UlohaBloku& uloha) : uloha_(uloha) {
    const std::size_t n = u(uloha.pocetOperaci());
    pozice_.resize(n);
    predStroje_.resize(n);
    naslStroje_.resize(n);
    konec_.assign(n + 1, 0);
    topo_.resize(n);
    std::iota(topo_.begin(), topo_.end(), 0);
    mistoTopo_ = topo_;
    vstupu_.resize(n);
    fronta_.resize(n);
    navstiveno_.assign(n, 0);
    for (auto* v : {&zaX_, &zaY_, &mista_}) v->reserve(n);
    celkemTrvani_ = std::accumulate(uloha.trvani.begin(), uloha.trvani.end(), std::int64_t(0));
}

// Positions and machine neighbours of the places od ... po of a machine's order.
void GrafBloku::nastavSousedy(std::int32_t stroj, std::int32_t od, std::int32_t po) {
    const std::int32_t* fronta = poradi_.data() + uloha_.zacatekStroje[u(stroj)];
    const std::int32_t n = uloha_.delkaFronty(stroj);
    for (std::int32_t i = std::max(od, 0); i <= std::min(po, n - 1); ++i) {
        const std::int32_t k = fronta[i];
        pozice_[u(k)] = i;
        predStroje_[u(k)] = i > 0 ? fronta[i - 1] : -1;
        naslStroje_[u(k)] = i + 1 < n ? fronta[i + 1] : -1;
    }
}

bool GrafBloku::nastav(const PoradiBloku& poradi) {
    PoradiBloku puvodni = std::exchange(poradi_, poradi);
    const auto vsechnySousedy = [this] {
        for (std::int32_t s = 0; s < uloha_.pocetStroju(); ++s)
            nastavSousedy(s, 0, uloha_.delkaFronty(s) - 1);
    };
    vsechnySousedy();
    if (!serad()) {
        poradi_ = std::move(puvodni);
        if (!poradi_.empty())
            vsechnySousedy();
        return false;
    }
    prepocitejHlavy(0);
    spoctiHodnoty();
    ocasyNeplatneDo_ = uloha_.pocetOperaci() - 1;
    return true;
}

void GrafBloku::presun(std::int32_t stroj, std::int32_t odkud, std::int32_t kam) {
    std::int32_t* fronta = poradi_.data() + uloha_.zacatekStroje[u(stroj)];
    if (odkud < kam)
        std::rotate(fronta + odkud, fronta + odkud + 1, fronta + kam + 1);
    else
        std::rotate(fronta + kam, fronta + odkud, fronta + odkud + 1);
    nastavSousedy(stroj, std::min(odkud, kam) - 1, std::max(odkud, kam) + 1);
}

bool GrafBloku::posun(std::int32_t stroj, std::int32_t odkud, std::int32_t kam) {
    if (odkud == kam)
        return true;
    const std::int32_t k = naPozici(stroj, odkud);
    // Along a machine the topological order follows the machine's, so the stretch spans the
    // places from its first operation's to its last one's.
    const std::int32_t od = mistoTopo_[u(naPozici(stroj, std::min(odkud, kam)))];
    const std::int32_t po = mistoTopo_[u(naPozici(stroj, std::max(odkud, kam)))];
    presun(stroj, odkud, kam);
    // Of the new arcs only the one between the moved operation and the one it now passes last
    // goes against the old order.
    const bool uspech = odkud > kam ? doplnOblouk(k, naslStroje_[u(k)]) : doplnOblouk(predStroje_[u(k)], k);
    if (!uspech) {
        presun(stroj, kam, odkud);
        return false;
    }
    prepocitejHlavy(od);
    spoctiHodnoty();
    ocasyNeplatneDo_ = std::max(ocasyNeplatneDo_, po);
    return true;
}

// Kahn's algorithm over all operations; the order is rewritten only when every operation was
// taken.
bool GrafBloku::serad() {
    const std::int32_t n = uloha_.pocetOperaci();
    std::int32_t konec = 0;
    for (std::int32_t k = 0; k < n; ++k) {
        vstupu_[u(k)] = std::int32_t(uloha_.predVyrobku[u(k)] != -1) + std::int32_t(predStroje_[u(k)] != -1);
        if (vstupu_[u(k)] == 0)
            fronta_[u(konec++)] = k;
    }
    for (std::int32_t i = 0; i < konec; ++i) {
        const std::int32_t k = fronta_[u(i)];
        for (const std::int32_t d : {uloha_.naslVyrobku[u(k)], naslStroje_[u(k)]})
            if (d != -1 && --vstupu_[u(d)] == 0)
                fronta_[u(konec++)] = d;
    }
    if (konec < n)
        return false;
    topo_.assign(fronta_.begin(), fronta_.end());
    for (std::int32_t i = 0; i < n; ++i) mistoTopo_[u(topo_[u(i)])] = i;
    return true;
}

// Pearce and Kelly's update of a topological order for a new arc x -> y with y placed before
// x: only the operations that y reaches and that lie before x, and those that reach x and lie
// after y, change places. The ones that reach x come first, each group in its old order, in
// the places the two groups held; y reaching x is a cycle, and then nothing changes.
bool GrafBloku::doplnOblouk(std::int32_t x, std::int32_t y) {
    const std::int32_t pred = mistoTopo_[u(y)], po = mistoTopo_[u(x)];
    ++razitko_;
    const auto navstiv = [&](std::int32_t k, std::vector<std::int32_t>& skupina) {
        navstiveno_[u(k)] = razitko_;
        skupina.push_back(k);
    };
    zaX_.clear();
    zaY_.clear();
    navstiv(y, zaY_);
    for (std::size_t i = 0; i < zaY_.size(); ++i) {
        const std::int32_t k = zaY_[i];
        for (const std::int32_t d : {uloha_.naslVyrobku[u(k)], naslStroje_[u(k)]}) {
            if (d == x)
                return false;
            if (d != -1 && navstiveno_[u(d)] != razitko_ && mistoTopo_[u(d)] < po)
                navstiv(d, zaY_);
        }
    }
    navstiv(x, zaX_);
    for (std::size_t i = 0; i < zaX_.size(); ++i) {
        const std::int32_t k = zaX_[i];
        for (const std::int32_t d : {uloha_.predVyrobku[u(k)], predStroje_[u(k)]})
            if (d != -1 && navstiveno_[u(d)] != razitko_ && mistoTopo_[u(d)] > pred)
                navstiv(d, zaX_);
    }
    const auto podleMista = [&](std::int32_t a, std::int32_t b) {
        return mistoTopo_[u(a)] < mistoTopo_[u(b)];
    };
    std::sort(zaX_.begin(), zaX_.end(), podleMista);
    std::sort(zaY_.begin(), zaY_.end(), podleMista);
    mista_.clear();
    std::merge(zaX_.begin(), zaX_.end(), zaY_.begin(), zaY_.end(), std::back_inserter(mista_), podleMista);
    for (std::int32_t& k : mista_) k = mistoTopo_[u(k)];
    std::size_t i = 0;
    for (const std::vector<std::int32_t>* skupina : {&zaX_, &zaY_})
        for (const std::int32_t k : *skupina) {
            topo_[u(mista_[i])] = k;
            mistoTopo_[u(k)] = mista_[i++];
        }
    return true;
}

void GrafBloku::prepocitejHlavy(std::int32_t od) {
    const std::int32_t n = uloha_.pocetOperaci();
    const std::int32_t* pred = uloha_.predVyrobku.data();
    const std::int32_t* predStroje = predStroje_.data();
    const std::int64_t* trvani = uloha_.trvani.data();
    std::int64_t* konec = konec_.data() + 1;
    for (std::int32_t i = od; i < n; ++i) {
        const std::int32_t k = topo_[u(i)];
        konec[k] = std::max(konec[pred[k]], konec[predStroje[k]]) + trvani[k];
    }
}

void GrafBloku::cestaDo(std::int32_t op, std::vector<std::int32_t>& cesta) const {
    cesta.clear();
    for (std::int32_t k = op; k != -1;) {
        cesta.push_back(k);
        const std::int32_t p = predStroje_[u(k)];
        if (p != -1 && konec(p) == hlava(k)) {
            k = p;
            continue;
        }
        const std::int32_t v = uloha_.predVyrobku[u(k)];
        k = v != -1 && konec(v) == hlava(k) ? v : -1;
    }
    std::reverse(cesta.begin(), cesta.end());
}

// A machine's idle time is its end less its load; the loads add up to every operation's time.
void GrafBloku::spoctiHodnoty() {
    std::int64_t delka = 0, konce = 0;
    for (std::int32_t s = 0; s < uloha_.pocetStroju(); ++s) {
        const std::int64_t k = konec(posledni(s));
        delka = std::max(delka, k);
        konce += k;
    }
    delka_ = delka;
    prostoje_ = konce - celkemTrvani_;
}

std::int64_t hodnotaPoradi(const UlohaBloku& uloha, const PoradiBloku& poradi, KriteriumVypoctu kriterium) {
    GrafBloku graf(uloha);
    return graf.nastav(poradi) ? graf.hodnota(kriterium) : -1;
}
