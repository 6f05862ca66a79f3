#include "engine/KritickeBloky.h"

#include "engine/DelkaBloky.h"
#include "engine/ElitaBloku.h"
#include "engine/ProstojeBloky.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

constexpr std::int64_t Nekonecno = std::numeric_limits<std::int64_t>::max();
// How often a restart goes along a path between two elite schedules rather than from one,
// and how often, among walks of a run, from one of the walk's own towards one of the run's.
constexpr double SanceCesty = 0.5;
constexpr double SanceSpolecne = 0.25;
// Among walks of a run, a walk whose best is worse than the run's and whose restarts have
// not bettered its region this many times in a row moves to the run's elite.
constexpr std::int32_t MarnychRestartu = 12;
// The production-time moves an idle-time walk starts with, per operation, and how many
// times as many it makes in a later region.
constexpr std::int64_t PredbehNaOperaci = 1000;
constexpr std::int64_t PredbehDalsiOblasti = 2;
// An idle-time walk leaves its region after this many restarts in a row that found nothing
// better than the region's best stretch.
constexpr std::int32_t MarnychDoNoveOblasti = 2;

std::size_t u(std::int32_t i) { return std::size_t(i); }

}  // namespace

std::unique_ptr<CilBloku> cilBloku(const UlohaBloku& uloha, KriteriumVypoctu kriterium) {
    if (kriterium == KriteriumVypoctu::CasVyroby)
        return std::make_unique<CilDelky>(uloha);
    return std::make_unique<CilProstoju>(uloha);
}

ChuzeBloky::ChuzeBloky(const UlohaBloku& uloha, KriteriumVypoctu kriterium, std::uint32_t semeno,
                       ElitaBloku* spolecna)
    : uloha_(uloha),
      kriterium_(kriterium),
      nahoda_(semeno),
      graf_(uloha),
      cil_(cilBloku(uloha, kriterium)),
      elita_(uloha, VelikostElity),
      spolecna_(spolecna ? *spolecna : elita_),
      cesta_(uloha) {
    const std::int32_t n = uloha.pocetOperaci();
    const std::int32_t stroju = std::max(1, uloha.pocetStroju());
    // On the production time a walk on 15 machines does best with a base of 3 + n/m, one on
    // 20 machines with 5 + n/m (Taillard's 15 x 15 to 30 x 20); an idle-time walk, whose
    // moves weigh every machine's end, with 5 + n/m.
    zakladTabu_ = (kriterium == KriteriumVypoctu::CasVyroby ? stroju / 4 : 5) + uloha.pocetVyrobku / stroju;
    // Tenures of L to 1.5 L: on the production time a walk ends about 8 % nearer the best known
    // values than with L to 2 L (Taillard's 15 x 15 to 100 x 20, 10 s), and narrower ranges do
    // worse on 20 x 15, where L is small.
    rozptylTabu_ = zakladTabu_ / 2;
    // A walk on the production time still finds better schedules long after 10000 moves
    // without one (on 20 x 15 to 30 x 20), so it restarts a quarter as often as for idle time.
    mezNecinnosti = kriterium == KriteriumVypoctu::CasVyroby ? std::max<std::int32_t>(40000, 80 * n)
                                                             : std::max<std::int32_t>(10000, 20 * n);
    if (kriterium == KriteriumVypoctu::Prostoje) {
        predbeh_ = std::make_unique<ChuzeBloky>(uloha, KriteriumVypoctu::CasVyroby, std::uint32_t(nahoda_()));
        mezPredbehu_ = dolniMez(uloha, KriteriumVypoctu::CasVyroby);
        tahuPredbehu = PredbehNaOperaci * n;
    }
    const auto sloty = std::bit_ceil(std::max<std::size_t>(1024, 4 * u(n)));
    tabu_.assign(sloty, Zakaz{});
    posunTabu_ = 64 - std::uint32_t(std::countr_zero(sloty));
    usek_.reserve(u(n));
    nejlepsi_.reserve(u(n));
    startA_.reserve(u(n));
    startB_.reserve(u(n));
    naCeste_.reserve(u(n));
    dvojice_.reserve(u(n));
}

bool ChuzeBloky::zacni(const PoradiBloku& poradi) {
    if (!graf_.nastav(poradi))
        return false;
    pocetTahu_ = 0;
    nejlepsiHodnota_ = -1;
    if (predbeh_)
        start_ = poradi;
    zacniOblast(tahuPredbehu);
    return true;
}

// A region of its own: an empty elite, every tenure run out and, for idle time, first
// `predbehu` moves of the production-time walk from the walk's first order; its randomness
// goes on from where the last one left it, so it leads elsewhere.
void ChuzeBloky::zacniOblast(std::int64_t predbehu) {
    elita_.vyprazdni();
    zbyvaPredbehu_ = predbeh_ ? predbehu : 0;
    if (zbyvaPredbehu_ > 0)
        predbeh_->zacni(start_);
    nejlepsiOblasti_ = -1;
    marnychRestartu_ = 0;
    zapomenTabu();
    zacniUsek();
}

// One move of the production-time walk, whose schedules are offered as the idle-time walk's;
// at the end of the stretch the walk goes on from the best of them (that of the stretch: in
// a later region the walk's best may lie elsewhere).
void ChuzeBloky::krokPredbehu() {
    const bool pohyb = predbeh_->krok();
    porovnejSNejlepsim();
    if (--zbyvaPredbehu_ == 0 || !pohyb || predbeh_->nejlepsiHodnota() <= mezPredbehu_) {
        zbyvaPredbehu_ = 0;
        graf_.nastav(usek_);
        zacniUsek();
    }
}

const std::vector<TahBloku>& ChuzeBloky::sousede() {
    cil_->prepocitej(graf_);
    cil_->sousede(graf_, tahy_);
    cil_->zpresni(graf_, tahy_);
    return tahy_;
}

bool ChuzeBloky::proved(const TahBloku& tah) { return graf_.posun(tah.stroj, tah.odkud, tah.kam); }

std::size_t ChuzeBloky::slotTabu(std::int32_t pred, std::int32_t po) const {
    const auto par = std::uint64_t(pred) * std::uint64_t(uloha_.pocetOperaci()) + std::uint64_t(po);
    return std::size_t((par * 0x9E3779B97F4A7C15ull) >> posunTabu_);
}

std::int64_t ChuzeBloky::tabuDo(std::int32_t pred, std::int32_t po) const {
    const Zakaz& z = tabu_[slotTabu(pred, po)];
    return z.par == std::int64_t(pred) * uloha_.pocetOperaci() + po ? z.doTahu : 0;
}

// A move puts the moved operation before (or after) every operation it passes.
bool ChuzeBloky::jeTabu(const TahBloku& tah) const {
    const std::int32_t k = graf_.naPozici(tah.stroj, tah.odkud);
    if (tah.odkud > tah.kam) {
        for (std::int32_t i = tah.kam; i < tah.odkud; ++i)
            if (tabuDo(k, graf_.naPozici(tah.stroj, i)) > hodinyTabu_)
                return true;
    } else {
        for (std::int32_t i = tah.odkud + 1; i <= tah.kam; ++i)
            if (tabuDo(graf_.naPozici(tah.stroj, i), k) > hodinyTabu_)
                return true;
    }
    return false;
}

// Called after the move is made: the passed operations may not come back to their side.
void ChuzeBloky::zakaz(const TahBloku& tah) {
    const std::int32_t k = graf_.naPozici(tah.stroj, tah.kam);
    const std::int64_t konec =
        hodinyTabu_ + zakladTabu_ + std::uniform_int_distribution<std::int32_t>(0, rozptylTabu_)(nahoda_);
    const auto zapis = [&](std::int32_t pred, std::int32_t po) {
        tabu_[slotTabu(pred, po)] = {std::int64_t(pred) * uloha_.pocetOperaci() + po, konec};
    };
    if (tah.odkud > tah.kam) {
        for (std::int32_t i = tah.kam + 1; i <= tah.odkud; ++i) zapis(graf_.naPozici(tah.stroj, i), k);
    } else {
        for (std::int32_t i = tah.odkud; i < tah.kam; ++i) zapis(k, graf_.naPozici(tah.stroj, i));
    }
}

// Every tenure runs out at once: the clock jumps past the longest.
void ChuzeBloky::zapomenTabu() { hodinyTabu_ += std::int64_t(zakladTabu_) + rozptylTabu_ + 1; }

// The stretch's best is what a restart offers to the elite; a schedule better than the
// elite's best is offered at once, so that the run hears of it.
void ChuzeBloky::porovnejSNejlepsim() {
    const std::int64_t v = hodnota();
    if (usekHodnota_ == -1 || v < usekHodnota_) {
        usekHodnota_ = v;
        usek_ = poradi();
        posledniZlepseni_ = pocetTahu_;
    }
    if (nejlepsiHodnota_ == -1 || v < nejlepsiHodnota_) {
        nejlepsiHodnota_ = v;
        nejlepsi_ = poradi();
        if (spolecna_.nejlepsiHodnota() == -1 || v < spolecna_.nejlepsiHodnota())
            spolecna_.nabidni(nejlepsi_, v);
    }
}

void ChuzeBloky::zacniUsek() {
    usekHodnota_ = -1;
    porovnejSNejlepsim();
}

// From the first elite schedule towards the second by exchanges of neighbours that the
// second orders the other way, each drawn at random among those that make no cycle; the walk
// goes on from the best schedule met in the middle stretch of the way.
void ChuzeBloky::cestaMeziElitou() {
    graf_.nastav(startA_);
    cesta_.nastavCil(startB_);
    const std::int64_t kroku =
        std::min<std::int64_t>(vzdalenostPoradi(uloha_, startA_, startB_) / 2, uloha_.pocetOperaci());
    std::int64_t nejlepsiNaCeste = -1;
    for (std::int64_t krok = 1; krok <= kroku && cesta_.krok(graf_, nahoda_); ++krok) {
        if (krok >= kroku / 2 && (nejlepsiNaCeste == -1 || hodnota() < nejlepsiNaCeste)) {
            nejlepsiNaCeste = hodnota();
            naCeste_ = graf_.poradi();
        }
    }
    if (nejlepsiNaCeste != -1)
        graf_.nastav(naCeste_);
}

// A few random exchanges of critical neighbours.
void ChuzeBloky::odbocka() {
    graf_.nastav(startA_);
    const int tahu = std::uniform_int_distribution<int>(2, 6)(nahoda_);
    for (int t = 0; t < tahu; ++t) {
        cil_->kritickeDvojice(graf_, dvojice_);
        if (dvojice_.empty())
            break;
        const std::int32_t k =
            dvojice_[std::uniform_int_distribution<std::size_t>(0, dvojice_.size() - 1)(nahoda_)];
        graf_.posun(uloha_.stroj[u(k)], graf_.pozice(k), graf_.pozice(k) + 1);
    }
}

// Where a restart goes on from (startA_, and startB_ when it goes along a path). Among walks
// of a run, now and then from one of the walk's own schedules towards one of the run's, which
// may come from another walk's region; otherwise within the walk's own elite, so that the
// walks keep apart and do not all crowd round the run's few best.
bool ChuzeBloky::vyberStart() {
    if (maSpolecnou() && std::uniform_real_distribution<double>(0, 1)(nahoda_) < SanceSpolecne) {
        elita_.vyberJeden(nahoda_, startA_);
        spolecna_.vyberJeden(nahoda_, startB_);
        return vzdalenostPoradi(uloha_, startA_, startB_) > 0;
    }
    return elita_.vyber(nahoda_, SanceCesty, startA_, startB_);
}

// Counts the restarts in a row whose stretch did not better the walk's region.
void ChuzeBloky::pocitejMarneRestarty() {
    if (nejlepsiOblasti_ == -1 || usekHodnota_ < nejlepsiOblasti_) {
        nejlepsiOblasti_ = usekHodnota_;
        marnychRestartu_ = 0;
    } else {
        ++marnychRestartu_;
    }
}

// A walk that lags behind the run and no longer betters its own region leaves it: its elite
// becomes a copy of the run's, and it goes on from one of those schedules. Its own path from
// there differs from those of the walks that found them, so the run's best region is
// searched by more walks, and a region that led nowhere is given up.
bool ChuzeBloky::zaostava() const {
    return maSpolecnou() && marnychRestartu_ >= MarnychRestartu &&
           nejlepsiHodnota_ > spolecna_.nejlepsiHodnota();
}

// An idle-time walk that no longer betters its region starts a new one, before it could lag
// long enough to take the run's elite: its result depends more on the region than on the
// time it spends there.
bool ChuzeBloky::oblastVycerpana() const {
    return predbeh_ && tahuPredbehu > 0 && marnychRestartu_ >= MarnychDoNoveOblasti;
}

void ChuzeBloky::restart() {
    elita_.nabidni(usek_, usekHodnota_);
    if (maSpolecnou())
        spolecna_.nabidni(usek_, usekHodnota_);
    pocitejMarneRestarty();
    if (oblastVycerpana()) {
        zacniOblast(PredbehDalsiOblasti * tahuPredbehu);
        return;
    }
    if (zaostava()) {
        nejlepsiOblasti_ = -1;
        marnychRestartu_ = 0;
        elita_.prevezmi(spolecna_);
        elita_.vyberJeden(nahoda_, startA_);
        odbocka();
    } else if (vyberStart()) {
        cestaMeziElitou();
    } else {
        odbocka();
    }
    zapomenTabu();
    zacniUsek();
}

// The best estimate among moves not tabu or better than the walk's best; of equal ones a
// random one. When every move is tabu, a random move. False when every move makes a cycle.
// The estimates are taken level by level from the lowest, and only the moves of a level are
// asked whether they are tabu: the question costs more than a pass over the estimates.
bool ChuzeBloky::vyberTah(TahBloku& vybranyTah) {
    for (;;) {
        std::size_t vybrany = tahy_.size();
        std::int64_t uroven = Nekonecno;
        for (const TahBloku& tah : tahy_) uroven = std::min(uroven, tah.odhad);
        const bool zbyvaTah = uroven != Nekonecno;
        while (uroven != Nekonecno && vybrany == tahy_.size()) {
            std::int64_t dalsi = Nekonecno;
            std::uint32_t shodnych = 0;
            for (std::size_t i = 0; i < tahy_.size(); ++i) {
                const TahBloku& tah = tahy_[i];
                if (tah.odhad == uroven) {
                    if ((uroven < nejlepsiHodnota_ || !jeTabu(tah)) &&
                        std::uniform_int_distribution<std::uint32_t>(0, shodnych++)(nahoda_) == 0)
                        vybrany = i;
                } else if (tah.odhad > uroven && tah.odhad < dalsi) {
                    dalsi = tah.odhad;
                }
            }
            uroven = dalsi;
        }
        if (!zbyvaTah)
            return false;
        if (vybrany == tahy_.size()) {
            do vybrany = std::uniform_int_distribution<std::size_t>(0, tahy_.size() - 1)(nahoda_);
            while (tahy_[vybrany].odhad == Nekonecno);
        }
        TahBloku& tah = tahy_[vybrany];
        const bool naVyjimku = tah.odhad < nejlepsiHodnota_ && jeTabu(tah);
        if (!proved(tah)) {
            tah.odhad = Nekonecno;  // it would make a cycle: take the next one
            continue;
        }
        // An estimate can promise more than the move gives; a tabu move is let through only
        // when it really beats the best, or the walk could step back and forth for ever.
        if (naVyjimku && hodnota() >= nejlepsiHodnota_) {
            tah.odhad = hodnota();
            graf_.posun(tah.stroj, tah.kam, tah.odkud);
            continue;
        }
        vybranyTah = tah;
        return true;
    }
}

bool ChuzeBloky::krok() {
    if (zbyvaPredbehu_ > 0) {
        ++pocetTahu_;
        krokPredbehu();
        return true;
    }
    sousede();
    if (tahy_.empty()) {
        spolecna_.nabidniOptimum(graf_.poradi(), hodnota());
        return false;
    }
    TahBloku tah;
    const bool pohyb = vyberTah(tah);
    ++pocetTahu_;
    ++hodinyTabu_;
    if (!pohyb) {
        // Every move makes a cycle (only with operations of zero time): start again elsewhere.
        restart();
        return true;
    }
    zakaz(tah);
    porovnejSNejlepsim();
    if (pocetTahu_ - posledniZlepseni_ > std::uint64_t(mezNecinnosti))
        restart();
    return true;
}
