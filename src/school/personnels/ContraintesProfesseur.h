#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/parametres/ParametresGrille.h"

#include <cstdint>

// The limits the placement of a teacher's courses respects: those of a class, and the free
// days. The shortening lengths count places of the week grid.
struct TypeContraintesProfesseur {
    uint32_t Ident;
    bool TravailEnDemiJournee;
    uint32_t MaxHeuresParJour;
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    uint32_t MaxMatinsTravailles;
    uint32_t MaxApresMidisTravailles;
    uint32_t JoursLibresGarantis;
    uint32_t DemiJoursLibresGarantis;
    uint32_t JoursEcourtesAuPlusTotGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTot;
    uint32_t JoursEcourtesAuPlusTardGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTard;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeContraintesProfesseur, TAV_CHAMP(Ident),
                             TAV_CHAMP(TravailEnDemiJournee), TAV_CHAMP(MaxHeuresParJour),
                             TAV_CHAMP(MaxHeuresMatin), TAV_CHAMP(MaxHeuresApresMidi),
                             TAV_CHAMP(MaxMatinsTravailles), TAV_CHAMP(MaxApresMidisTravailles),
                             TAV_CHAMP(JoursLibresGarantis), TAV_CHAMP(DemiJoursLibresGarantis),
                             TAV_CHAMP(JoursEcourtesAuPlusTotGarantis),
                             TAV_CHAMP(NombreHeuresEcourteesAuPlusTot),
                             TAV_CHAMP(JoursEcourtesAuPlusTardGarantis),
                             TAV_CHAMP(NombreHeuresEcourteesAuPlusTard))

class TXiContraintesProfesseur_Base : public TXiClientServeur<TypeContraintesProfesseur> {
    TAV_CLASSE_XI(TXiContraintesProfesseur_Base, TXiClientServeur_)
public:
    explicit TXiContraintesProfesseur_Base(const TPtr<TParametresGrille> &AGrille);

protected:
    TPtr<TParametresGrille> FGrille;
};

class TXiContraintesProfesseur : public TXiContraintesProfesseur_Base {
    TAV_CLASSE_XI(TXiContraintesProfesseur, TXiContraintesProfesseur_Base)
public:
    using TXiContraintesProfesseur_Base::TXiContraintesProfesseur_Base;

    // As a class's: eight mornings and afternoons, one sequence of the grid as it is now.
    void ValeursParDefautDe(TypeContraintesProfesseur &ARecord) const override;
};
