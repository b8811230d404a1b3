#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/ModaliteDElection.h"
#include "school/eleves/MEFGEP.h"
#include "school/enseignements/MatiereGEP.h"
#include "school/types/InfoTypeDuree.h"

#include <cstdint>

// The imported subjects an imported MEF contains, once per modality, with their weekly
// service.
struct TypeRelationMatiereMEFGEP {
    uint32_t Ident;
    uint32_t NumeroMatiereGEP; // required
    uint32_t NumeroMEFGEP;     // required
    TypeDuree DureeService;
    TypeModaliteDElection ModaliteDElection;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationMatiereMEFGEP, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroMatiereGEP), TAV_CHAMP(NumeroMEFGEP),
                             TAV_CHAMP(DureeService), TAV_CHAMP(ModaliteDElection))

class TXiRelationMatiereMEFGEP_Base : public TXiClientServeur<TypeRelationMatiereMEFGEP> {
    TAV_CLASSE_XI(TXiRelationMatiereMEFGEP_Base, TXiClientServeur_)
public:
    TXiRelationMatiereMEFGEP_Base(TXiMatiereGEP &AMatieres, TXiMEFGEP &AMEFs);

    void DeclarerReferencements() override;

protected:
    TXiMatiereGEP &FMatieres;
    TXiMEFGEP &FMEFs;
    TIndexComparaison<TypeRelationMatiereMEFGEP> *FIndexMatiereMEFModalite;
    TIndexComparaison<TypeRelationMatiereMEFGEP> *FIndexMEF;
};

class TXiRelationMatiereMEFGEP : public TXiRelationMatiereMEFGEP_Base {
    TAV_CLASSE_XI(TXiRelationMatiereMEFGEP, TXiRelationMatiereMEFGEP_Base)
public:
    using TXiRelationMatiereMEFGEP_Base::TXiRelationMatiereMEFGEP_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AMatiere, uint32_t AMEF,
                            TypeModaliteDElection AModalite) const;
    // By MEF, then modality.
    TCardinalDynArray RelationsDeLaMatiere(uint32_t AMatiere) const;
    TCardinalDynArray RelationsDuMEF(uint32_t AMEF) const;
    // By modality.
    TCardinalDynArray RelationsDeLaMatiereDansLeMEF(uint32_t AMatiere, uint32_t AMEF) const;
    TypeEnsembleCardinal MEFsDeLaMatiere(uint32_t AMatiere) const;
    // The smallest modality of the subject in the MEF, from Obligatoire on when
    // ADepuisObligatoire holds (Sans skipped); SansModalite when none.
    TypeModaliteDElection ModaliteDansLeMEF(uint32_t AMatiere, uint32_t AMEF,
                                            bool ADepuisObligatoire) const;
};
