/*
 * Adds up, for each place and cycle, what related courses use, separately for each clique of the
 * day, then raises the values by the largest clique total. Instancier takes an instance from the
 * reserve or makes one, and Preparer lays out its totals. DecompterSurJourSaufGenants then feeds
 * them, FinaliserIncrementValeurs follows once everything is counted, and Liberer empties the
 * instance and puts it back. The totals of all places share one flat array, cut up by FDebuts.
 */
#include "calc/noyau/CumulParPlace.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/noyau/ValeursIntermediaires.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace {

// The process-wide stack of free instances; single-threaded, like the whole calculation.
std::vector<std::unique_ptr<TCumulParPlace>> &PileCumuls() {
    static std::vector<std::unique_ptr<TCumulParPlace>> pile;
    return pile;
}

bool CliqueContient(const TCardinalDynArray &AClique, uint32_t ANumero) {
    return std::find(AClique.begin(), AClique.end(), ANumero) != AClique.end();
}

} // namespace

TCumulParPlace::TCumulParPlace(int32_t ANbPlaces)
    : TValeursCycleParPlace(ANbPlaces), FGenants(ANbPlaces) {}

std::unique_ptr<TCumulParPlace> TCumulParPlace::Instancier(const TypeInfoGrilleCalcul &AInfosBase,
                                                           const TCliquesParJour *ACliquesParJour) {
    InitialiserValeursIntermediaires();
    const int32_t n = int32_t(AInfosBase.PlacesParCycle);
    std::unique_ptr<TCumulParPlace> r;
    auto &pile = PileCumuls();
    if (!pile.empty()) {
        r = std::move(pile.back());
        pile.pop_back();
        // The value table does not resize: another grid takes a new instance.
        if (r->NombrePlaces() != n) r.reset();
    }
    if (!r) r = std::make_unique<TCumulParPlace>(n);
    // Needed for a reused instance too: Liberer has emptied its totals and dropped its cliques.
    r->Preparer(AInfosBase, ACliquesParJour);
    return r;
}

void TCumulParPlace::Liberer(std::unique_ptr<TCumulParPlace> &AInstance) {
    if (!AInstance) return;
    AInstance->Reinitialiser();
    // The move leaves AInstance null, so a second call does nothing.
    PileCumuls().push_back(std::move(AInstance));
}

int32_t TCumulParPlace::NombreEnReserve() { return int32_t(PileCumuls().size()); }

void TCumulParPlace::ViderReserve() { PileCumuls().clear(); }

const TypeCliquesJour *TCumulParPlace::CliquesDuJour(uint32_t AJour) const {
    if (!FCliquesParJour || AJour >= FCliquesParJour->size()) return nullptr;
    const TypeCliquesJour &c = (*FCliquesParJour)[AJour].Valeur();
    // A day with an empty list counts as one without cliques: every course then counts in
    // clique 0 instead of in none.
    return c.isEmpty() ? nullptr : &c;
}

void TCumulParPlace::Preparer(const TypeInfoGrilleCalcul &AInfosBase,
                              const TCliquesParJour *ACliquesParJour) {
    FCyclesConnus.Vider();
    FInfoBase = AInfosBase;
    // Only a pointer is kept: the lists must stay alive and keep their sizes while counting goes
    // on, because clique ranks index the totals laid out here.
    FCliquesParJour = ACliquesParJour;
    const int32_t n = NombrePlaces();
    const uint32_t P = FInfoBase.PlacesParJour;
    // One entry more than there are places, so that a place ends where the next one starts. With 2
    // places a day, 3 cliques on the first day and none on the second, the entries are 0, 3, 6, 7,
    // 8.
    FDebuts.assign(size_t(n) + 1, 0);
    int32_t total = 0;
    for (int32_t p = 0; p < n; ++p) {
        FDebuts[size_t(p)] = total;
        const TypeCliquesJour *c = P ? CliquesDuJour(uint32_t(p) / P) : nullptr;
        total += c ? int32_t(c->size()) : 1;
    }
    FDebuts[size_t(n)] = total;
    FTotaux.assign(size_t(total), TypeIntegerParCycle{});
}

void TCumulParPlace::Reinitialiser() {
    FGenants.Vider();
    FCyclesConnus.Vider();
    FCliquesParJour = nullptr;
    // Emptied, memory kept for the next instance.
    FTotaux.clear();
    FDebuts.clear();
    Vider();
}

int32_t TCumulParPlace::NombreCliques(int32_t APlace) const {
    // The second test also covers an emptied instance, whose FDebuts has no entry.
    if (APlace < 0 || size_t(APlace) + 1 >= FDebuts.size()) return 0;
    return FDebuts[size_t(APlace) + 1] - FDebuts[size_t(APlace)];
}

int32_t TCumulParPlace::TotalClique(int32_t APlace, int32_t AClique, uint32_t ACycle) const {
    if (!EstCycle(ACycle) || AClique < 0 || AClique >= NombreCliques(APlace)) return 0;
    return FTotaux[size_t(FDebuts[size_t(APlace)] + AClique)][ACycle - 1];
}

void TCumulParPlace::DecompterSurJourSaufGenants(uint32_t ACycle, uint32_t AJour,
                                                 const TTableauDomaine *AGenants, int32_t AValeur,
                                                 uint32_t ANumeroCours,
                                                 TypeGenreRessourceEtNumero ARessourceCousine) {
    const uint32_t P = FInfoBase.PlacesParJour;
    // The whole day must fit: with 10 places a day, day 2 needs at least 30 places.
    if (!EstCycle(ACycle) || P == 0 || uint64_t(AJour + 1) * P > uint64_t(NombrePlaces())) return;
    // The cliques counted, by their rank in the day's list.
    std::vector<int32_t> comptees;
    if (const TypeCliquesJour *cliques = CliquesDuJour(AJour)) {
        // A Classe resource counts in every clique of the day, another kind only in the cliques
        // that list its number.
        const bool toutes = ARessourceCousine.Genre == TypeGenreRessource::Classe;
        for (qsizetype i = 0; i < cliques->size(); ++i)
            if (toutes || CliqueContient((*cliques)[i], ARessourceCousine.Numero))
                comptees.push_back(int32_t(i));
    } else {
        comptees.push_back(0);
    }
    if (!comptees.empty()) {
        for (uint32_t j = 0; j < P; ++j) {
            // AGenants is indexed by the place within the day. A place it marks on this cycle is
            // left out; one beyond its count is still counted.
            if (AGenants && int32_t(j) < AGenants->Count() && AGenants->Present(int32_t(j), ACycle))
                continue;
            const int32_t place = int32_t(AJour * P + j);
            for (int32_t k : comptees) {
                int32_t &t = FTotaux[size_t(FDebuts[size_t(place)] + k)][ACycle - 1];
                // Unsigned addition wraps round on overflow, where signed addition would be
                // undefined.
                t = int32_t(uint32_t(t) + uint32_t(AValeur));
            }
            FGenants.AjouterGenant(ANumeroCours, place, ACycle, false);
        }
    }
    // The cycle is noted even when no clique or place was counted, so the final pass visits it all
    // the same.
    FCyclesConnus.AjouterCycle(ACycle);
}

void TCumulParPlace::FinaliserIncrementValeurs() {
    const int32_t n = int32_t(FDebuts.size()) - 1;
    for (int32_t p = 0; p < n; ++p) {
        const int32_t debut = FDebuts[size_t(p)], fin = FDebuts[size_t(p) + 1];
        if (debut == fin) continue;
        // Each turn clears the lowest bit: cycles 1 and 3 give binary 1010, then 1000. The bit's
        // position is the cycle, while the totals begin at cycle 1, hence the c - 1.
        for (uint64_t b = FCyclesConnus.Valeur & TypeDomaine::MasqueCycles; b; b &= b - 1) {
            const uint32_t c = uint32_t(std::countr_zero(b));
            // Starting at the lowest int lets negative totals win: -3 and -1 give -1, as 2 and 5
            // give 5. A sum would count a course once for each clique it belongs to.
            int32_t m = INT32_MIN;
            for (int32_t k = debut; k < fin; ++k) m = std::max(m, FTotaux[size_t(k)][c - 1]);
            IncrementerValeur(c, p, m);
        }
    }
}
