#include "KritickeBloky.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace {

constexpr std::int64_t Nekonecno = std::numeric_limits<std::int64_t>::max();

std::size_t u(std::int32_t i) { return std::size_t(i); }

}  // namespace

std::optional<UlohaBloku> ulohaBloku(const Rozvrh& zadani, const KontrolniSeznam& kontrolni) {
    UlohaBloku uloha;
    std::map<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>> vyrobky;  // IDV -> (Poradi, k)
    std::vector<std::int32_t> ido, poradi;
    uloha.zacatekStroje.push_back(0);
    for (std::size_t s = 0; s < zadani.size(); ++s) {
        for (const TZaznamOperace& z : zadani[s]) {
            const auto k = uloha.pocetOperaci();
            uloha.trvani.push_back(z.Trvani);
            uloha.stroj.push_back(std::int32_t(s));
            vyrobky[z.IDV].emplace_back(z.Poradi, k);
            ido.push_back(z.IDO);
            poradi.push_back(z.Poradi);
        }
        uloha.zacatekStroje.push_back(uloha.pocetOperaci());
    }
    uloha.predVyrobku.assign(uloha.trvani.size(), -1);
    uloha.naslVyrobku.assign(uloha.trvani.size(), -1);
    for (auto& [idv, operace] : vyrobky) {
        std::sort(operace.begin(), operace.end());
        for (std::size_t i = 0; i < operace.size(); ++i) {
            if (operace[i].first != std::int32_t(i) + 1)
                return std::nullopt;  // a gap or a repeat
            if (i > 0) {
                uloha.predVyrobku[u(operace[i].second)] = operace[i - 1].second;
                uloha.naslVyrobku[u(operace[i - 1].second)] = operace[i].second;
            }
        }
    }
    uloha.pocetVyrobku = std::int32_t(vyrobky.size());

    // A pair names two operations of its machine; the first must come earlier in the product.
    for (std::size_t s = 0; s < kontrolni.size() && s < zadani.size(); ++s) {
        const auto najdi = [&](std::int32_t id) {
            for (std::int32_t k = uloha.zacatekStroje[s]; k < uloha.zacatekStroje[s + 1]; ++k)
                if (ido[u(k)] == id)
                    return k;
            return std::int32_t(-1);
        };
        for (const TKontrolniPar& par : kontrolni[s]) {
            const std::int32_t prvni = najdi(par.Prvni), druhy = najdi(par.Druhy);
            if (prvni < 0 || druhy < 0)
                continue;  // a pair of operations not met holds
            if (poradi[u(prvni)] >= poradi[u(druhy)])
                return std::nullopt;
        }
    }
    return uloha;
}

PoradiBloku poradiZadani(const UlohaBloku& uloha) {
    PoradiBloku poradi(u(uloha.pocetOperaci()));
    for (std::int32_t k = 0; k < uloha.pocetOperaci(); ++k) poradi[u(k)] = k;
    return poradi;
}

PoradiBloku poradiPravidlem(const UlohaBloku& uloha) {
    const std::size_t n = u(uloha.pocetOperaci());
    std::vector<std::int32_t> dalsi;  // per product: its next operation to place, -1 when done
    std::vector<std::int64_t> zbyva, pripravenVyrobek;
    for (std::int32_t k = 0; k < uloha.pocetOperaci(); ++k) {
        if (uloha.predVyrobku[u(k)] != -1)
            continue;
        std::int64_t prace = 0;
        for (std::int32_t j = k; j != -1; j = uloha.naslVyrobku[u(j)]) prace += uloha.trvani[u(j)];
        dalsi.push_back(k);
        zbyva.push_back(prace);
        pripravenVyrobek.push_back(0);
    }
    std::vector<std::int64_t> pripravenStroj(u(uloha.pocetStroju()), 0);
    std::vector<std::int32_t> naplneno(u(uloha.pocetStroju()), 0);
    PoradiBloku poradi(n);
    for (std::size_t umisteno = 0; umisteno < n; ++umisteno) {
        std::size_t vybrany = dalsi.size();
        std::int64_t nejdrive = Nekonecno;
        for (std::size_t v = 0; v < dalsi.size(); ++v) {
            if (dalsi[v] == -1)
                continue;
            const std::int64_t zacatek =
                std::max(pripravenVyrobek[v], pripravenStroj[u(uloha.stroj[u(dalsi[v])])]);
            if (zacatek < nejdrive || (zacatek == nejdrive && zbyva[v] > zbyva[vybrany])) {
                nejdrive = zacatek;
                vybrany = v;
            }
        }
        const std::int32_t k = dalsi[vybrany];
        const auto s = u(uloha.stroj[u(k)]);
        poradi[u(uloha.zacatekStroje[s] + naplneno[s]++)] = k;
        pripravenStroj[s] = pripravenVyrobek[vybrany] = nejdrive + uloha.trvani[u(k)];
        zbyva[vybrany] -= uloha.trvani[u(k)];
        dalsi[vybrany] = uloha.naslVyrobku[u(k)];
    }
    return poradi;
}

void rozvrhZPoradi(const UlohaBloku& uloha, const Rozvrh& zadani, const PoradiBloku& poradi, Rozvrh& cil) {
    cil.resize(zadani.size());
    for (std::size_t s = 0; s < zadani.size(); ++s) {
        const std::int32_t zacatek = uloha.zacatekStroje[s];
        cil[s].resize(zadani[s].size());
        for (std::size_t i = 0; i < zadani[s].size(); ++i)
            cil[s][i] = zadani[s][u(poradi[u(zacatek) + i] - zacatek)];
    }
}

std::int64_t delkaPoradi(const UlohaBloku& uloha, const PoradiBloku& poradi) {
    ChuzeBloky chuze(uloha, 0);
    return chuze.zacni(poradi) ? chuze.delka() : -1;
}

ChuzeBloky::ChuzeBloky(const UlohaBloku& uloha, std::uint32_t semeno) : uloha_(uloha), nahoda_(semeno) {
    const std::size_t n = u(uloha.pocetOperaci());
    const std::int32_t stroju = std::max(1, uloha.pocetStroju());
    zakladTabu_ = 5 + uloha.pocetVyrobku / stroju;
    mezNecinnosti = std::max<std::int32_t>(10000, 20 * uloha.pocetOperaci());
    pozice_.resize(n);
    hlava_.resize(n);
    ocas_.resize(n);
    topo_.resize(n);
    vstupu_.resize(n);
    cesta_.reserve(n);
    odhadHlav_.resize(n);
    std::int64_t velikost = 0;
    for (std::int32_t s = 0; s < uloha.pocetStroju(); ++s) {
        zacatekTabu_.push_back(velikost);
        const std::int64_t delka = uloha.zacatekStroje[u(s) + 1] - uloha.zacatekStroje[u(s)];
        velikost += delka * delka;
        tahy_.reserve(tahy_.capacity() + 4 * std::size_t(delka));
    }
    tabu_.assign(std::size_t(velikost), 0);
}

void ChuzeBloky::nastavPozice() {
    for (std::int32_t s = 0; s < uloha_.pocetStroju(); ++s)
        for (std::int32_t i = uloha_.zacatekStroje[u(s)]; i < uloha_.zacatekStroje[u(s) + 1]; ++i)
            pozice_[u(poradi_[u(i)])] = i - uloha_.zacatekStroje[u(s)];
}

bool ChuzeBloky::zacni(const PoradiBloku& poradi) {
    const PoradiBloku puvodni = std::exchange(poradi_, poradi);
    nastavPozice();
    if (!prepocitej()) {
        if (!puvodni.empty())
            zacni(puvodni);
        else
            poradi_ = puvodni;
        return false;
    }
    std::fill(tabu_.begin(), tabu_.end(), 0);
    pocetTahu_ = posledniZlepseni_ = 0;
    nejkratsi_ = -1;
    elita_.clear();
    porovnejSNejlepsim();
    return true;
}

// Kahn's algorithm: an operation is taken when both its predecessors are; its head follows
// from theirs at once. Tails follow in the reverse order.
bool ChuzeBloky::prepocitej() {
    const std::int32_t n = uloha_.pocetOperaci();
    const std::int32_t* zacatek = uloha_.zacatekStroje.data();
    std::int32_t konec = 0;
    for (std::int32_t k = 0; k < n; ++k) {
        vstupu_[u(k)] = (uloha_.predVyrobku[u(k)] != -1) + (pozice_[u(k)] > 0);
        if (vstupu_[u(k)] == 0)
            topo_[u(konec++)] = k;
    }
    delka_ = 0;
    for (std::int32_t i = 0; i < konec; ++i) {
        const std::int32_t k = topo_[u(i)];
        const std::int32_t s = uloha_.stroj[u(k)];
        const std::int32_t misto = zacatek[s] + pozice_[u(k)];
        std::int64_t h = 0;
        if (const std::int32_t p = uloha_.predVyrobku[u(k)]; p != -1)
            h = hlava_[u(p)] + uloha_.trvani[u(p)];
        if (pozice_[u(k)] > 0) {
            const std::int32_t p = poradi_[u(misto - 1)];
            h = std::max(h, hlava_[u(p)] + uloha_.trvani[u(p)]);
        }
        hlava_[u(k)] = h;
        delka_ = std::max(delka_, h + uloha_.trvani[u(k)]);
        if (const std::int32_t d = uloha_.naslVyrobku[u(k)]; d != -1 && --vstupu_[u(d)] == 0)
            topo_[u(konec++)] = d;
        if (misto + 1 < zacatek[s + 1]) {
            const std::int32_t d = poradi_[u(misto + 1)];
            if (--vstupu_[u(d)] == 0)
                topo_[u(konec++)] = d;
        }
    }
    if (konec < n) {
        delka_ = -1;
        return false;
    }
    for (std::int32_t i = n - 1; i >= 0; --i) {
        const std::int32_t k = topo_[u(i)];
        const std::int32_t s = uloha_.stroj[u(k)];
        const std::int32_t misto = zacatek[s] + pozice_[u(k)];
        std::int64_t t = 0;
        if (const std::int32_t d = uloha_.naslVyrobku[u(k)]; d != -1)
            t = ocas_[u(d)] + uloha_.trvani[u(d)];
        if (misto + 1 < zacatek[s + 1]) {
            const std::int32_t d = poradi_[u(misto + 1)];
            t = std::max(t, ocas_[u(d)] + uloha_.trvani[u(d)]);
        }
        ocas_[u(k)] = t;
    }
    return true;
}

// From an operation that ends last back to time 0, always through a predecessor without
// slack, the machine predecessor where both are, so that blocks come out long.
void ChuzeBloky::kritickaCesta() {
    cesta_.clear();
    std::int32_t k = -1;
    for (std::int32_t i = 0; i < uloha_.pocetOperaci() && k == -1; ++i)
        if (hlava_[u(i)] + uloha_.trvani[u(i)] == delka_)
            k = i;
    while (k != -1) {
        cesta_.push_back(k);
        const std::int32_t s = uloha_.stroj[u(k)];
        std::int32_t dalsi = -1;
        if (pozice_[u(k)] > 0) {
            const std::int32_t p = poradi_[u(uloha_.zacatekStroje[u(s)] + pozice_[u(k)] - 1)];
            if (hlava_[u(p)] + uloha_.trvani[u(p)] == hlava_[u(k)])
                dalsi = p;
        }
        if (dalsi == -1) {
            const std::int32_t p = uloha_.predVyrobku[u(k)];
            if (p != -1 && hlava_[u(p)] + uloha_.trvani[u(p)] == hlava_[u(k)])
                dalsi = p;
        }
        k = dalsi;
    }
    std::reverse(cesta_.begin(), cesta_.end());
}

std::int64_t ChuzeBloky::odhadni(std::int32_t stroj, std::int32_t odkud, std::int32_t kam) {
    const std::int32_t zacatek = uloha_.zacatekStroje[u(stroj)];
    const std::int32_t delkaFronty = uloha_.zacatekStroje[u(stroj) + 1] - zacatek;
    const std::int32_t od = std::min(odkud, kam), po = std::max(odkud, kam);
    // The operation at new position i of the stretch od..po.
    const auto nove = [&](std::int32_t i) {
        if (odkud < kam)
            return poradi_[u(zacatek + (i == po ? odkud : i + 1))];
        return poradi_[u(zacatek + (i == od ? odkud : i - 1))];
    };
    std::int64_t konec = 0;
    if (od > 0) {
        const std::int32_t p = poradi_[u(zacatek + od - 1)];
        konec = hlava_[u(p)] + uloha_.trvani[u(p)];
    }
    for (std::int32_t i = od; i <= po; ++i) {
        const std::int32_t k = nove(i);
        std::int64_t h = konec;
        if (const std::int32_t p = uloha_.predVyrobku[u(k)]; p != -1)
            h = std::max(h, hlava_[u(p)] + uloha_.trvani[u(p)]);
        odhadHlav_[u(i - od)] = h;
        konec = h + uloha_.trvani[u(k)];
    }
    std::int64_t zbytek = 0;
    if (po + 1 < delkaFronty) {
        const std::int32_t d = poradi_[u(zacatek + po + 1)];
        zbytek = ocas_[u(d)] + uloha_.trvani[u(d)];
    }
    std::int64_t odhad = 0;
    for (std::int32_t i = po; i >= od; --i) {
        const std::int32_t k = nove(i);
        std::int64_t t = zbytek;
        if (const std::int32_t d = uloha_.naslVyrobku[u(k)]; d != -1)
            t = std::max(t, ocas_[u(d)] + uloha_.trvani[u(d)]);
        odhad = std::max(odhad, odhadHlav_[u(i - od)] + uloha_.trvani[u(k)] + t);
        zbytek = t + uloha_.trvani[u(k)];
    }
    return odhad;
}

void ChuzeBloky::pridejTah(std::int32_t stroj, std::int32_t odkud, std::int32_t kam) {
    tahy_.push_back({stroj, odkud, kam, odhadni(stroj, odkud, kam)});
}

const std::vector<TahBloku>& ChuzeBloky::sousede() {
    tahy_.clear();
    kritickaCesta();
    const auto delkaCesty = std::int32_t(cesta_.size());
    for (std::int32_t i = 0; i < delkaCesty;) {
        const std::int32_t s = uloha_.stroj[u(cesta_[u(i)])];
        std::int32_t j = i;
        while (j + 1 < delkaCesty && uloha_.stroj[u(cesta_[u(j + 1)])] == s &&
               pozice_[u(cesta_[u(j + 1)])] == pozice_[u(cesta_[u(j)])] + 1)
            ++j;
        const std::int32_t a = pozice_[u(cesta_[u(i)])], b = pozice_[u(cesta_[u(j)])];
        const bool prvni = i == 0, posledni = j == delkaCesty - 1;
        if (b > a) {
            // To the block's start or end; at the start of the first block or the end of the
            // last one a move cannot shorten this path.
            if (!prvni)
                for (std::int32_t x = a + 1; x <= b; ++x) pridejTah(s, x, a);
            if (!posledni)
                for (std::int32_t x = a; x < b; ++x) pridejTah(s, x, b);
            // The first and the last operation inside the block (the moves next to them are
            // the swaps above).
            for (std::int32_t x = a + 2; x < b; ++x) pridejTah(s, a, x);
            for (std::int32_t x = a + 1; x < b - 1; ++x) pridejTah(s, b, x);
        }
        i = j + 1;
    }
    return tahy_;
}

void ChuzeBloky::posun(std::int32_t stroj, std::int32_t odkud, std::int32_t kam) {
    std::int32_t* fronta = poradi_.data() + uloha_.zacatekStroje[u(stroj)];
    if (odkud < kam)
        std::rotate(fronta + odkud, fronta + odkud + 1, fronta + kam + 1);
    else
        std::rotate(fronta + kam, fronta + odkud, fronta + odkud + 1);
    for (std::int32_t i = std::min(odkud, kam); i <= std::max(odkud, kam); ++i) pozice_[u(fronta[i])] = i;
}

bool ChuzeBloky::proved(const TahBloku& tah) {
    posun(tah.stroj, tah.odkud, tah.kam);
    if (prepocitej())
        return true;
    posun(tah.stroj, tah.kam, tah.odkud);
    prepocitej();
    return false;
}

std::int64_t& ChuzeBloky::tabuDo(std::int32_t pred, std::int32_t po) {
    const std::int32_t s = uloha_.stroj[u(pred)];
    const std::int32_t zacatek = uloha_.zacatekStroje[u(s)];
    const std::int64_t delka = uloha_.zacatekStroje[u(s) + 1] - zacatek;
    return tabu_[std::size_t(zacatekTabu_[u(s)] + (pred - zacatek) * delka + (po - zacatek))];
}

std::int64_t ChuzeBloky::tabuDo(std::int32_t pred, std::int32_t po) const {
    return const_cast<ChuzeBloky*>(this)->tabuDo(pred, po);
}

// A move puts the moved operation before (or after) every operation it passes.
bool ChuzeBloky::jeTabu(const TahBloku& tah) const {
    const std::int32_t* fronta = poradi_.data() + uloha_.zacatekStroje[u(tah.stroj)];
    const std::int32_t k = fronta[tah.odkud];
    const auto ted = std::int64_t(pocetTahu_);
    if (tah.odkud > tah.kam) {
        for (std::int32_t i = tah.kam; i < tah.odkud; ++i)
            if (tabuDo(k, fronta[i]) > ted)
                return true;
    } else {
        for (std::int32_t i = tah.odkud + 1; i <= tah.kam; ++i)
            if (tabuDo(fronta[i], k) > ted)
                return true;
    }
    return false;
}

// Called after the move is made: the passed operations may not come back to their side.
void ChuzeBloky::zakaz(const TahBloku& tah) {
    const std::int32_t* fronta = poradi_.data() + uloha_.zacatekStroje[u(tah.stroj)];
    const std::int32_t k = fronta[tah.kam];
    const std::int64_t konec = std::int64_t(pocetTahu_) + zakladTabu_ +
                               std::uniform_int_distribution<std::int32_t>(0, zakladTabu_)(nahoda_);
    if (tah.odkud > tah.kam) {
        for (std::int32_t i = tah.kam + 1; i <= tah.odkud; ++i) tabuDo(fronta[i], k) = konec;
    } else {
        for (std::int32_t i = tah.odkud; i < tah.kam; ++i) tabuDo(k, fronta[i]) = konec;
    }
}

// The shortest schedules the walk meets are its elite, and a restart waits for the
// production time to stop falling.
void ChuzeBloky::porovnejSNejlepsim() {
    if (nejkratsi_ == -1 || delka_ < nejkratsi_) {
        nejkratsi_ = delka_;
        posledniZlepseni_ = pocetTahu_;
        constexpr std::size_t VelikostElity = 8;
        if (elita_.size() == VelikostElity)
            elita_.pop_back();
        elita_.insert(elita_.begin(), poradi_);
    }
}

// Back to the best schedule (or, every other time, another elite one) and a few random
// swaps of neighbours in critical blocks from there, with an empty tabu list.
void ChuzeBloky::restart() {
    const std::size_t vyber = std::uniform_int_distribution<std::size_t>(0, 1)(nahoda_) == 0
                                  ? 0
                                  : std::uniform_int_distribution<std::size_t>(0, elita_.size() - 1)(nahoda_);
    poradi_ = elita_[vyber];
    nastavPozice();
    prepocitej();
    std::fill(tabu_.begin(), tabu_.end(), 0);
    const int tahu = std::uniform_int_distribution<int>(2, 6)(nahoda_);
    for (int t = 0; t < tahu; ++t) {
        kritickaCesta();
        std::int32_t pocet = 0;
        std::int32_t vybrany = -1;
        for (std::size_t i = 0; i + 1 < cesta_.size(); ++i) {
            const std::int32_t a = cesta_[i], b = cesta_[i + 1];
            if (uloha_.stroj[u(a)] != uloha_.stroj[u(b)] || pozice_[u(b)] != pozice_[u(a)] + 1)
                continue;
            if (std::uniform_int_distribution<std::int32_t>(0, pocet++)(nahoda_) == 0)
                vybrany = a;
        }
        if (vybrany == -1)
            break;
        const std::int32_t p = pozice_[u(vybrany)];
        proved({uloha_.stroj[u(vybrany)], p, p + 1, 0});
    }
    posledniZlepseni_ = pocetTahu_;
}

bool ChuzeBloky::krok() {
    sousede();
    if (tahy_.empty())
        return false;
    for (;;) {
        // The best estimate among moves not tabu or better than the best; of equal ones a
        // random one. When every move is tabu, a random move.
        std::size_t vybrany = tahy_.size();
        std::int64_t nejlepsi = Nekonecno;
        std::uint32_t shodnych = 0;
        bool zbyvaTah = false;
        for (std::size_t i = 0; i < tahy_.size(); ++i) {
            const TahBloku& tah = tahy_[i];
            if (tah.odhad == Nekonecno)
                continue;
            zbyvaTah = true;
            if (tah.odhad > nejlepsi || (tah.odhad >= nejkratsi_ && jeTabu(tah)))
                continue;
            if (tah.odhad < nejlepsi) {
                nejlepsi = tah.odhad;
                shodnych = 0;
            }
            if (std::uniform_int_distribution<std::uint32_t>(0, shodnych++)(nahoda_) == 0)
                vybrany = i;
        }
        if (!zbyvaTah)
            break;
        if (vybrany == tahy_.size()) {
            do vybrany = std::uniform_int_distribution<std::size_t>(0, tahy_.size() - 1)(nahoda_);
            while (tahy_[vybrany].odhad == Nekonecno);
        }
        const TahBloku tah = tahy_[vybrany];
        if (proved(tah)) {
            zakaz(tah);
            ++pocetTahu_;
            porovnejSNejlepsim();
            if (pocetTahu_ - posledniZlepseni_ > std::uint64_t(mezNecinnosti))
                restart();
            return true;
        }
        // It would make a cycle: take the next one.
        tahy_[vybrany].odhad = Nekonecno;
    }
    // Every move makes a cycle (only with operations of zero time): start again elsewhere.
    ++pocetTahu_;
    restart();
    return true;
}
