#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

class TXiCours;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TRequetesGroupe;

// Whether resources and courses belong to variable-size (Gaev) partitions and groups.
//
// The Gaev state of a course: 0 every class part and group examined is a Gaev one, 1 none
// is, 3 some are and some are not, 2 the course has none (or was not examined).
class TRequetesGAEV : public TRequetesViVUR {
    TAV_CLASSE(TRequetesGAEV, TRequetesViVUR)
public:
    static constexpr uint8_t EtatGaevTous = 0;
    static constexpr uint8_t EtatGaevAucun = 1;
    static constexpr uint8_t EtatGaevSansPartie = 2;
    static constexpr uint8_t EtatGaevMixte = 3;

    TRequetesGAEV(TXiCours &ACours, TXiPartieDeClasse &APartiesDeClasse,
                  TXiRelationCoursRessource &ARelationsCoursRessource, TRequetesGroupe &AGroupes);

    // Only groups and class parts can be Gaev.
    bool EstRessourceGaev(TypeGenreRessource AGenre, uint32_t ANumero) const;
    bool UneRessourceEstGaev(TypeGenreRessource AGenre, const TCardinalDynArray &ANumeros) const;
    // A father course is examined itself with mode 1, through its children with mode 2, not
    // at all with any other mode; a simple or child course is examined itself. APartitions
    // gets the partitions of its Gaev class parts.
    uint8_t EtatGaevDuCours(uint32_t ACours, int32_t AMode,
                            TypeEnsembleCardinal &APartitions) const;
    // False for a course without class part and group.
    bool EstCoursEntierementGaev(uint32_t ACours, bool AParCoursPere) const;

    static uint8_t CombinerEtatsGaev(uint8_t AEtat1, uint8_t AEtat2);

private:
    uint8_t EtatGaevPropre(uint32_t ACours, TypeEnsembleCardinal &APartitions) const;

    TXiCours &FCours;
    TXiPartieDeClasse &FPartiesDeClasse;
    TXiRelationCoursRessource &FRelationsCoursRessource;
    TRequetesGroupe &FGroupes;
};
