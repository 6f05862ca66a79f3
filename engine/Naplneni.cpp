#include "engine/Naplneni.h"

#include "base/Chyba.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr std::int64_t NejvetsiCas = std::numeric_limits<std::int32_t>::max();

// "č. 12 „Soustružení“": how a message names an operation.
std::string cisloAJmeno(const RadekOperace& op) {
    return "č. " + std::to_string(op.IDO) + " „" + op.JMENO + "“";
}

[[noreturn]] void odmitni(const RadekOperace& op, const std::string& proc) {
    throw Chyba("Operace " + cisloAJmeno(op) + " " + proc + " Výpočet nelze provést.");
}

// What the checks and the filling look up, built once so that each goes through the input in
// linear time: the rows of each machine and product id, the first product row of each id (as
// locating a record in the table finds it) and each machine id's operations in record order.
struct Rejstrik {
    explicit Rejstrik(const VstupniTabulky& tabulky) {
        for (const RadekStroje& stroj : tabulky.stroje) ++stroju[stroj.IDM];
        for (const RadekVyrobku& vyrobek : tabulky.vyrobky) {
            ++vyrobku[vyrobek.IDV];
            prvniVyrobek.emplace(vyrobek.IDV, &vyrobek);
        }
        for (const RadekOperace& op : tabulky.operace) operaceStroje[op.IDM].push_back(&op);
    }
    static std::size_t pocet(const std::unordered_map<std::int32_t, std::size_t>& radku, std::int32_t id) {
        const auto it = radku.find(id);
        return it == radku.end() ? 0 : it->second;
    }
    const std::vector<const RadekOperace*>& operace(std::int32_t idm) const {
        static const std::vector<const RadekOperace*> zadne;
        const auto it = operaceStroje.find(idm);
        return it == operaceStroje.end() ? zadne : it->second;
    }
    // Processing time of an operation on a machine row; the product exists (checked first).
    std::int64_t trvani(const RadekOperace& op, const RadekStroje& stroj) const {
        return std::int64_t(prvniVyrobek.at(op.IDV)->POC_VYR) * op.CAS + stroj.SER_CAS;
    }

    std::unordered_map<std::int32_t, std::size_t> stroju, vyrobku;
    std::unordered_map<std::int32_t, const RadekVyrobku*> prvniVyrobek;
    std::unordered_map<std::int32_t, std::vector<const RadekOperace*>> operaceStroje;
};

// Ids identify: an operation's IDO names it in the control pairs and the tabu list, its IDM
// and IDV must each name exactly one row.
void zkontrolujVazby(const VstupniTabulky& tabulky, const Rejstrik& rejstrik) {
    std::map<std::int32_t, const RadekOperace*> operace;
    std::map<std::pair<std::int32_t, std::int32_t>, const RadekOperace*> poradi;
    for (const RadekOperace& op : tabulky.operace) {
        auto [stejna, jedina] = operace.emplace(op.IDO, &op);
        if (!jedina)
            odmitni(op, "má stejné číslo jako operace " + cisloAJmeno(*stejna->second) + ".");
        const std::size_t stroju = rejstrik.pocet(rejstrik.stroju, op.IDM);
        if (stroju != 1)
            odmitni(op, "patří ke stroji č. " + std::to_string(op.IDM) + ", který " +
                            (stroju == 0 ? "v tabulce strojů není." : "je v tabulce strojů vícekrát."));
        const std::size_t vyrobku = rejstrik.pocet(rejstrik.vyrobku, op.IDV);
        if (vyrobku != 1)
            odmitni(op, "patří k výrobku č. " + std::to_string(op.IDV) + ", který " +
                            (vyrobku == 0 ? "v tabulce výrobků není." : "je v tabulce výrobků vícekrát."));
        if (op.IDO_Z_IDV < 1)
            odmitni(op, "má pořadí " + std::to_string(op.IDO_Z_IDV) + ", operace výrobku se číslují od 1.");
        auto [drivejsi, nove] = poradi.emplace(std::make_pair(op.IDV, op.IDO_Z_IDV), &op);
        if (!nove)
            odmitni(op, "má pořadí " + std::to_string(op.IDO_Z_IDV) + " stejně jako operace " +
                            cisloAJmeno(*drivejsi->second) + " téhož výrobku.");
    }
    for (const RadekOperace& op : tabulky.operace) {
        if (op.IDO_Z_IDV > 1 && !poradi.count({op.IDV, op.IDO_Z_IDV - 1}))
            odmitni(op, "má pořadí " + std::to_string(op.IDO_Z_IDV) + ", ale výrobek č. " +
                            std::to_string(op.IDV) + " nemá operaci s pořadím " +
                            std::to_string(op.IDO_Z_IDV - 1) + ".");
    }
}

// For each machine id, how many other machines may wait for it, directly or through others.
// A machine waits only for the operation before its own in a product's order, so while it
// idles, one of the machines it waits for works: its idle time is at most their busy time,
// and the idle times of all machines add up to at most each machine's busy time times this
// count. Machines that share no product never wait for each other.
std::map<std::int32_t, std::int64_t> cekajiciStroje(const VstupniTabulky& tabulky) {
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> strojOperace;  // (IDV, order) -> IDM
    for (const RadekOperace& op : tabulky.operace)
        strojOperace.emplace(std::make_pair(op.IDV, op.IDO_Z_IDV), op.IDM);
    std::map<std::int32_t, std::set<std::int32_t>> cekaNa;  // IDM -> machines it waits for directly
    for (const RadekOperace& op : tabulky.operace) {
        auto pred = strojOperace.find({op.IDV, op.IDO_Z_IDV - 1});
        if (pred != strojOperace.end() && pred->second != op.IDM)
            cekaNa[op.IDM].insert(pred->second);
    }
    std::map<std::int32_t, std::int64_t> cekajicich;
    for (const auto& [stroj, prime] : cekaNa) {
        std::set<std::int32_t> dosazene{stroj};
        std::vector<std::int32_t> dalsi(prime.begin(), prime.end());
        while (!dalsi.empty()) {
            const std::int32_t k = dalsi.back();
            dalsi.pop_back();
            if (!dosazene.insert(k).second)
                continue;
            ++cekajicich[k];
            if (auto it = cekaNa.find(k); it != cekaNa.end())
                dalsi.insert(dalsi.end(), it->second.begin(), it->second.end());
        }
    }
    return cekajicich;
}

// Goes through the records as the schedule is built. During a run no machine ends later than
// the sum of all times, so that sum must fit in 32 bits; with the idle time as the objective,
// so must the bound on the sum of all idle times (see cekajiciStroje).
void zkontrolujCasy(const VstupniTabulky& tabulky, const Rejstrik& rejstrik, bool soucetProstoju) {
    const std::map<std::int32_t, std::int64_t> cekajicich =
        soucetProstoju ? cekajiciStroje(tabulky) : std::map<std::int32_t, std::int64_t>{};
    std::int64_t soucet = 0;
    std::int64_t prostoje = 0;
    for (const RadekStroje& stroj : tabulky.stroje) {
        const auto pocet = cekajicich.find(stroj.IDM);
        const std::int64_t nasobek = pocet == cekajicich.end() ? 0 : pocet->second;
        for (const RadekOperace* op : rejstrik.operace(stroj.IDM)) {
            const std::int64_t doba = rejstrik.trvani(*op, stroj);
            if (doba < 0)
                odmitni(*op, "má zápornou dobu trvání.");
            if (doba > NejvetsiCas)
                odmitni(*op,
                        "trvá příliš dlouho: počet kusů × čas + seřizovací čas přesahuje rozsah "
                        "32bitového čísla.");
            soucet += doba;
            prostoje += doba * nasobek;  // at most 2^31 x the number of machines
            if (soucet > NejvetsiCas || prostoje > NejvetsiCas)
                odmitni(*op, "už se do výpočtu nevejde: součty časů by přesáhly rozsah 32bitového čísla.");
        }
    }
}

void zkontrolujZadani(const VstupniTabulky& tabulky, const Rejstrik& rejstrik) {
    zkontrolujVazby(tabulky, rejstrik);
    zkontrolujCasy(tabulky, rejstrik, false);
}

}  // namespace

void kontrolaZadani(const VstupniTabulky& tabulky) { zkontrolujZadani(tabulky, Rejstrik(tabulky)); }

void kontrolaKriteria(const VstupniTabulky& tabulky, KriteriumVypoctu kriterium) {
    zkontrolujCasy(tabulky, Rejstrik(tabulky), kriterium == KriteriumVypoctu::Prostoje);
}

Rozvrh Naplneni_Zaklad(const VstupniTabulky& tabulky) {
    const Rejstrik rejstrik(tabulky);
    zkontrolujZadani(tabulky, rejstrik);
    Rozvrh zadani;
    zadani.reserve(tabulky.stroje.size());
    for (const RadekStroje& stroj : tabulky.stroje) {
        FrontaStroje& fronta = zadani.emplace_back();
        for (const RadekOperace* op : rejstrik.operace(stroj.IDM)) {
            TZaznamOperace zaznam;
            zaznam.IDO = op->IDO;
            zaznam.IDV = op->IDV;
            zaznam.Trvani = static_cast<std::int32_t>(rejstrik.trvani(*op, stroj));
            zaznam.Poradi = op->IDO_Z_IDV;
            fronta.push_back(zaznam);
        }
    }
    return zadani;
}

int Poc_vet_op(const VstupniTabulky& tabulky, std::int32_t idm) {
    return static_cast<int>(std::count_if(tabulky.operace.begin(), tabulky.operace.end(),
                                          [idm](const RadekOperace& op) { return op.IDM == idm; }));
}
