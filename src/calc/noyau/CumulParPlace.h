#pragma once

#include "calc/conteneurs/Lazy.h"
#include "calc/noyau/CoursGenants.h"
#include "calc/noyau/ValeursCycleParPlace.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/GenreRessource.h"

#include <QList>

#include <cstdint>
#include <memory>
#include <vector>

class TTableauDomaine;

// The cliques of one working day, each a set of resource numbers.
using TypeCliquesJour = QList<TCardinalDynArray>;
// Per working day, computed on the first read.
using TCliquesParJour = std::vector<TLazy<TypeCliquesJour>>;

// The cumulative totals of a constraint per start place and cycle, counted per clique of
// the place's day, then folded into the inherited values (the largest total of the place's
// cliques). Instances are pooled on a process-wide stack: take one with Instancier, give it
// back with Liberer.
class TCumulParPlace : public TValeursCycleParPlace {
public:
    static std::unique_ptr<TCumulParPlace> Instancier(const TypeInfoGrilleCalcul &AInfosBase,
                                                      const TCliquesParJour *ACliquesParJour);
    // Reset and pushed back on the stack; AInstance becomes nil.
    static void Liberer(std::unique_ptr<TCumulParPlace> &AInstance);
    static int32_t NombreEnReserve();
    // Frees the stack, at the program's end.
    static void ViderReserve();

    explicit TCumulParPlace(int32_t ANbPlaces);

    // Adds AValeur at every place of day AJour whose day-relative entry of AGenants (nil:
    // none) lacks ACycle, in the cliques of the day that hold ARessourceCousine's number
    // (every clique for a class; the single clique 0 for a day without cliques), and
    // records ANumeroCours as counted there.
    void DecompterSurJourSaufGenants(uint32_t ACycle, uint32_t AJour,
                                     const TTableauDomaine *AGenants, int32_t AValeur,
                                     uint32_t ANumeroCours,
                                     TypeGenreRessourceEtNumero ARessourceCousine);
    void FinaliserIncrementValeurs();
    TGenants GetGenants(int32_t APlace, uint32_t ACycle) const {
        return FGenants.GetTGenants(APlace, int32_t(ACycle));
    }
    TypeDomaine CyclesConnus() const { return FCyclesConnus; }
    int32_t NombreCliques(int32_t APlace) const;
    // The total of one clique; 0 outside the table.
    int32_t TotalClique(int32_t APlace, int32_t AClique, uint32_t ACycle) const;

private:
    void Preparer(const TypeInfoGrilleCalcul &AInfosBase, const TCliquesParJour *ACliquesParJour);
    void Reinitialiser();
    const TypeCliquesJour *CliquesDuJour(uint32_t AJour) const;

    TypeInfoGrilleCalcul FInfoBase;
    TGenantsParPlace FGenants;
    const TCliquesParJour *FCliquesParJour = nullptr;
    // The totals of place p are FTotaux[FDebuts[p] .. FDebuts[p + 1] - 1], one per clique.
    std::vector<TypeIntegerParCycle> FTotaux;
    std::vector<int32_t> FDebuts;
    TypeDomaine FCyclesConnus;
};
