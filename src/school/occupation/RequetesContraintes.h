#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/ContraintesRessources.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPersonnel;
class TXiProfesseur;
class TXiRelationRessourceJourDemiPension;
class TXiSalle;

// One view of the workload constraints of any resource, and of the days it takes half
// board.
class TRequetesContraintes : public TRequetesViVUR {
    TAV_CLASSE(TRequetesContraintes, TRequetesViVUR)
public:
    TRequetesContraintes(TXiProfesseur &AProfesseurs,
                         TXiContraintesProfesseur &AContraintesProfesseurs, TXiClasse &AClasses,
                         TXiContraintesClasse &AContraintesClasses, TXiPartieDeClasse &AParties,
                         TXiGroupe &AGroupes, TXiSalle &ASalles, TXiPersonnel &APersonnels,
                         TXiRelationRessourceJourDemiPension &AJoursDemiPension)
        : FProfesseurs(AProfesseurs), FContraintesProfesseurs(AContraintesProfesseurs),
          FClasses(AClasses), FContraintesClasses(AContraintesClasses), FParties(AParties),
          FGroupes(AGroupes), FSalles(ASalles), FPersonnels(APersonnels),
          FJoursDemiPension(AJoursDemiPension) {}

    // Raise EExceptionArticleInexistant when the row or its constraint row is absent: every
    // teacher and class holds one through a required reference.
    TypeContraintesProfesseur ContraintesDuProfesseur(uint32_t AProfesseur) const;
    TypeContraintesClasse ContraintesDeLaClasse(uint32_t AClasse) const;
    // All zero for a resource that is gone or of another genre; a part answers its class's
    // constraints under its own number, genre Classe.
    TypeContraintesRessource ContraintesDeRessource(TypeGenreRessource AGenre,
                                                    uint32_t ANumero) const;

    bool TravailEnDemiJourneeDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const {
        return ContraintesDeRessource(AGenre, ANumero).TravailEnDemiJournee;
    }
#define TAV_ACCESSEUR_CONTRAINTE(CHAMP)                                                            \
    uint32_t CHAMP##DeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const {               \
        return ContraintesDeRessource(AGenre, ANumero).CHAMP;                                      \
    }
    TAV_ACCESSEUR_CONTRAINTE(MaxHeuresParJour)
    TAV_ACCESSEUR_CONTRAINTE(MaxHeuresMatin)
    TAV_ACCESSEUR_CONTRAINTE(MaxHeuresApresMidi)
    TAV_ACCESSEUR_CONTRAINTE(MaxMatinsTravailles)
    TAV_ACCESSEUR_CONTRAINTE(MaxApresMidisTravailles)
    TAV_ACCESSEUR_CONTRAINTE(JoursLibresGarantis)
    TAV_ACCESSEUR_CONTRAINTE(DemiJoursLibresGarantis)
    TAV_ACCESSEUR_CONTRAINTE(JoursEcourtesAuPlusTotGarantis)
    TAV_ACCESSEUR_CONTRAINTE(NombreHeuresEcourteesAuPlusTot)
    TAV_ACCESSEUR_CONTRAINTE(JoursEcourtesAuPlusTardGarantis)
    TAV_ACCESSEUR_CONTRAINTE(NombreHeuresEcourteesAuPlusTard)
#undef TAV_ACCESSEUR_CONTRAINTE

    // Ascending day indices, once each. A part reads its class's days; genres other than
    // teacher, class and staff have none.
    TIntegerDynArray JoursDemiPensionDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) const;
    bool EstJourDemiPension(int32_t AJour, TypeGenreRessource AGenre, uint32_t ANumero) const;

private:
    TXiProfesseur &FProfesseurs;
    TXiContraintesProfesseur &FContraintesProfesseurs;
    TXiClasse &FClasses;
    TXiContraintesClasse &FContraintesClasses;
    TXiPartieDeClasse &FParties;
    TXiGroupe &FGroupes;
    TXiSalle &FSalles;
    TXiPersonnel &FPersonnels;
    TXiRelationRessourceJourDemiPension &FJoursDemiPension;
};
