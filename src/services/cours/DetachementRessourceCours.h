#pragma once

#include "calc/contrats/ServiceSubstitut.h"

#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>
#include <span>

class TBaseViVur;
struct IServiceParametresConfiguration;

// The substitutes' hold on the updates of the making-room cancellations, for the guard's life.
class TMaintienAnnulationsFairePlace {
public:
    explicit TMaintienAnnulationsFairePlace(const TBaseViVur &ABase);
    TMaintienAnnulationsFairePlace(const TMaintienAnnulationsFairePlace &) = delete;
    TMaintienAnnulationsFairePlace &operator=(const TMaintienAnnulationsFairePlace &) = delete;
    ~TMaintienAnnulationsFairePlace();

private:
    TPtr<IServiceSubstitut> FSubstitution;
};

// What a resource's removal from the courses runs under: the configuration's locked weeks
// emptied and the substitutes' hold, both given back on every exit.
class TVerrousRetraitRessource {
public:
    explicit TVerrousRetraitRessource(const TBaseViVur &ABase);
    TVerrousRetraitRessource(const TVerrousRetraitRessource &) = delete;
    TVerrousRetraitRessource &operator=(const TVerrousRetraitRessource &) = delete;
    ~TVerrousRetraitRessource();

private:
    TPtr<IServiceParametresConfiguration> FConfiguration;
    TypeDomaine FVerrous;
    TMaintienAnnulationsFairePlace FMajAnnulations;
};

// Takes a resource out of every course before its deletion, inside the caller's
// transaction: the courses to delete with it go, history and substitute courses listed are
// taken out, a class or class part leaves the groups built on it, the normal, substitute and
// council courses lose it, and every relation still naming it is emptied. A relation that
// cannot be emptied raises the exception of a TResultatBaseModificationElementImpossible, so
// that the caller's deletion rolls back. ACoursRefuses receives, ascending and before that
// last step, the courses that refused to give the resource up, so that the caller's refusal
// can name them. Missing course numbers in the lists are skipped.
void DetacherRessourceDesCours(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                               std::span<const uint32_t> ACoursASupprimer,
                               std::span<const uint32_t> ASubstituts,
                               std::span<const uint32_t> AHistoriques,
                               const TypeOptionsModifRessource &AOptions,
                               const TypeOptionsModifRessourceSubstitut &AOptionsSubstitut,
                               TCardinalDynArray *ACoursRefuses = nullptr);
