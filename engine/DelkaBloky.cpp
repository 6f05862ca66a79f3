#include "engine/DelkaBloky.h"

#include <algorithm>
#include <limits>

namespace {
std::size_t u(std::int32_t i) { return std::size_t(i); }
// Below every path, and still far from overflowing when a time is added.
constexpr std::int64_t Nic = std::numeric_limits<std::int64_t>::min() / 4;
}  // namespace

CilDelky::CilDelky(const UlohaBloku& uloha) : uloha_(uloha) {
    ven_.assign(u(uloha.pocetOperaci()) + 1, 0);
    cesta_.reserve(u(uloha.pocetOperaci()));
    std::int32_t fronta = 0;
    for (std::int32_t s = 0; s < uloha.pocetStroju(); ++s) fronta = std::max(fronta, uloha.delkaFronty(s));
    for (SmerBloku* smer : {&vpred_, &vzad_})
        for (auto* v : {&smer->trvani, &smer->vstup, &smer->vystup, &smer->predtim, &smer->potom})
            v->resize(u(fronta));
    for (auto* v : {&naZacatek_, &naKonec_, &prvniDovnitr_, &posledniDovnitr_}) v->resize(u(fronta));
}

void CilDelky::prepocitej(GrafBloku& graf) {
    const std::int32_t* topo = graf.topo().data();
    const std::int32_t* nasl = uloha_.naslVyrobku.data();
    const std::int64_t* trvani = uloha_.trvani.data();
    std::int64_t* ven = ven_.data() + 1;
    for (std::int32_t i = graf.ocasyNeplatneDo(); i >= 0; --i) {
        const std::int32_t k = topo[i];
        ven[k] = std::max(ven[nasl[k]], ven[graf.naslStroje(k)]) + trvani[k];
    }
    graf.ocasyPrepocteny();
}

// From the first machine whose last operation ends last.
void CilDelky::kritickaCesta(const GrafBloku& graf) {
    const std::int64_t delka = graf.delka();
    for (std::int32_t s = 0; s < uloha_.pocetStroju(); ++s)
        if (const std::int32_t k = graf.posledni(s); k != -1 && graf.konec(k) == delka) {
            graf.cestaDo(k, cesta_);
            return;
        }
    cesta_.clear();
}

// A move's estimate is the longest path through the moved stretch in its new order, from
// the old heads before the stretch and the old tails after it: the longest run of the new
// order with what enters its first operation (along the machine for the stretch's first,
// from its product for any) and what leaves its last (along the machine for the stretch's
// last, to its product for any). Every move of a block takes the operation at one end of
// its stretch to the other end, and the stretches of one kind of move share an end, so the
// runs are kept as the stretch grows or shrinks at its other end, each estimate in constant
// time. A move towards the block's end is the same in the block seen backwards.

// The operation at r goes to the front of the stretch 0 ... r, for r = 1 ... rMax. The runs
// are the moved operation alone or with a start 0 ... j of the rest, and the runs within the
// rest 0 ... r-1 in its old order; those ending at r-1 may leave along the machine.
void CilDelky::naZacatekZleva(const SmerBloku& s, std::int32_t rMax, std::int64_t* odhad) {
    std::int64_t soucet = 0;     // the times of 0 ... r-1
    std::int64_t konec = Nic;    // the latest end of r-1 over the runs of the rest
    std::int64_t useky = Nic;    // the longest run of the rest leaving to a product
    std::int64_t zacatky = Nic;  // the longest start of the rest leaving to a product
    for (std::int32_t r = 1; r <= rMax; ++r) {
        const std::size_t j = u(r - 1), i = u(r);
        soucet += s.trvani[j];
        konec = std::max(konec, s.vstup[j]) + s.trvani[j];
        useky = std::max(useky, konec + s.vystup[j]);
        zacatky = std::max(zacatky, soucet + s.vystup[j]);
        const std::int64_t presunuty = std::max(s.predtim[0], s.vstup[i]) + s.trvani[i];
        odhad[i] = std::max(
            {presunuty + std::max({s.vystup[i], zacatky, soucet + s.potom[i]}), useky, konec + s.potom[i]});
    }
}

// The operation at n-1 goes to l, the front of the stretch l ... n-1, for l = n-2 down to
// lMin; the runs as above, the rest l ... n-2 now growing at its front.
void CilDelky::naZacatekZprava(const SmerBloku& s, std::int32_t n, std::int32_t lMin, std::int64_t* odhad) {
    const std::size_t r = u(n - 1);
    // The longest start l ... j of the rest with what leaves j, and the longest run within it.
    std::int64_t zacatek = s.trvani[r - 1] + std::max(s.vystup[r - 1], s.potom[r]);
    std::int64_t useky = s.vstup[r - 1] + zacatek;
    for (std::int32_t l = n - 2; l >= lMin; --l) {
        const std::size_t i = u(l);
        if (l < n - 2) {
            zacatek = s.trvani[i] + std::max(s.vystup[i], zacatek);
            useky = std::max(useky, s.vstup[i] + zacatek);
        }
        const std::int64_t presunuty = std::max(s.predtim[i], s.vstup[r]) + s.trvani[r];
        odhad[i] = std::max(presunuty + std::max(s.vystup[r], zacatek), useky);
    }
}

void CilDelky::nactiBlok(const GrafBloku& graf, std::int32_t stroj, std::int32_t a, std::int32_t b) {
    const std::int32_t n = b - a + 1;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t k = graf.naPozici(stroj, a + i);
        const std::size_t f = u(i), z = u(n - 1 - i);
        const std::int64_t vstup = graf.konec(uloha_.predVyrobku[u(k)]),
                           vystup = ven(uloha_.naslVyrobku[u(k)]);
        const std::int64_t predtim = graf.konec(graf.predStroje(k)), potom = ven(graf.naslStroje(k));
        vpred_.trvani[f] = vzad_.trvani[z] = uloha_.trvani[u(k)];
        vpred_.vstup[f] = vzad_.vystup[z] = vstup;
        vpred_.vystup[f] = vzad_.vstup[z] = vystup;
        vpred_.predtim[f] = vzad_.potom[z] = predtim;
        vpred_.potom[f] = vzad_.predtim[z] = potom;
    }
}

void CilDelky::sousede(const GrafBloku& graf, std::vector<TahBloku>& tahy) {
    tahy.clear();
    kritickaCesta(graf);
    blokyCesty(graf, cesta_, [&](std::int32_t s, std::int32_t a, std::int32_t b, bool prvni, bool posledni) {
        nactiBlok(graf, s, a, b);
        const std::int32_t n = b - a + 1;
        const std::int32_t rMax = std::min(n - 1, OknoBloku), lMin = std::max(1, n - 1 - OknoBloku);
        if (!prvni)
            naZacatekZleva(vpred_, rMax, naZacatek_.data());  // x to a, at x - a
        if (!posledni)
            naZacatekZleva(vzad_, rMax, naKonec_.data());           // x to b, at b - x
        naZacatekZprava(vzad_, n, lMin, prvniDovnitr_.data());      // a to x, at b - x
        naZacatekZprava(vpred_, n, lMin, posledniDovnitr_.data());  // b to x, at x - a
        // Inlined into each loop of the moves, where the branch on the kind of move then
        // always goes one way: as a call it took nearly a tenth of the walk's time.
        tahyBloku(
            s, a, b, prvni, posledni,
            [&](std::int32_t stroj, std::int32_t odkud, std::int32_t kam) __attribute__((always_inline)) {
                std::int64_t odhad = 0;
                if (kam == a)
                    odhad = naZacatek_[u(odkud - a)];
                else if (kam == b)
                    odhad = naKonec_[u(b - odkud)];
                else if (odkud == a)
                    odhad = prvniDovnitr_[u(b - kam)];
                else
                    odhad = posledniDovnitr_[u(kam - a)];
                tahy.push_back({stroj, odkud, kam, odhad});
            });
    });
}

void CilDelky::kritickeDvojice(const GrafBloku& graf, std::vector<std::int32_t>& prvni) {
    prvni.clear();
    kritickaCesta(graf);
    dvojiceCesty(graf, cesta_, prvni);
}
