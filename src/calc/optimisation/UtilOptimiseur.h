#pragma once

#include "calc/optimisation/DeltaEval.h"
#include "calc/optimisation/StatistiquesRessource.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/ListeCardinal.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <memory>
#include <span>

class TBaseViVur;
class TMoteurStatistiques;

// The optimisation of one teacher's or one class's timetable: which placed courses are worth
// moving for that genre, worst served first, and whether a move just made improves the
// resource without costing the other side more than it tolerates. The engine gets the
// calculator's weights and prepares its totals at creation; the reference snapshot stays the
// state at creation, the current one follows the accepted moves.
class TUtilOptimiseur {
public:
    // The base must hold a statistics engine.
    TUtilOptimiseur(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                    TypeDomaine ADomaine);
    TUtilOptimiseur(const TUtilOptimiseur &) = delete;
    TUtilOptimiseur &operator=(const TUtilOptimiseur &) = delete;
    ~TUtilOptimiseur();

    // The placed ordinary courses of the extraction on the domain that have a resource of the
    // optimised genre, by decreasing total score of those resources, equal totals by
    // decreasing number.
    TypeListeCardinal &CoursAOptimiser(TypeListeCardinal &ACours);
    // A genre other than teachers or classes raises ENonImplementePourDllConv.
    bool Amelioration(std::span<const uint32_t> ACoursDeplaces);

    const TAssociationRessourceStats &Courante() const { return *FCourante; }
    const TAssociationRessourceStats &Reference() const { return *FReference; }

private:
    TBaseViVur &FBase;
    TypeGenreRessource FGenre;
    uint32_t FNumero;
    TMoteurStatistiques *FMoteur;
    std::unique_ptr<TAssociationRessourceStats> FCourante;
    std::unique_ptr<TAssociationRessourceStats> FReference;
    std::unique_ptr<TDeltaEval> FDeltaEval;
    TypeDomaine FDomaine;
};
