#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/parametres/ParametresGrille.h"

#include <cstdint>

// The limits the placement of a class's courses respects. The shortening lengths count
// places of the week grid.
struct TypeContraintesClasse {
    uint32_t Ident;
    bool TravailEnDemiJournee;
    uint32_t MaxHeuresParJour;
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    uint32_t MaxMatinsTravailles;
    uint32_t MaxApresMidisTravailles;
    uint32_t JoursEcourtesAuPlusTotGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTot;
    uint32_t JoursEcourtesAuPlusTardGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTard;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeContraintesClasse, TAV_CHAMP(Ident),
                             TAV_CHAMP(TravailEnDemiJournee), TAV_CHAMP(MaxHeuresParJour),
                             TAV_CHAMP(MaxHeuresMatin), TAV_CHAMP(MaxHeuresApresMidi),
                             TAV_CHAMP(MaxMatinsTravailles), TAV_CHAMP(MaxApresMidisTravailles),
                             TAV_CHAMP(JoursEcourtesAuPlusTotGarantis),
                             TAV_CHAMP(NombreHeuresEcourteesAuPlusTot),
                             TAV_CHAMP(JoursEcourtesAuPlusTardGarantis),
                             TAV_CHAMP(NombreHeuresEcourteesAuPlusTard))

class TXiContraintesClasse_Base : public TXiClientServeur<TypeContraintesClasse> {
    TAV_CLASSE_XI(TXiContraintesClasse_Base, TXiClientServeur_)
public:
    explicit TXiContraintesClasse_Base(const TPtr<TParametresGrille> &AGrille);

protected:
    TPtr<TParametresGrille> FGrille;
};

class TXiContraintesClasse : public TXiContraintesClasse_Base {
    TAV_CLASSE_XI(TXiContraintesClasse, TXiContraintesClasse_Base)
public:
    using TXiContraintesClasse_Base::TXiContraintesClasse_Base;

    // Eight mornings and afternoons; both shortenings one sequence of the grid as it is now.
    void ValeursParDefautDe(TypeContraintesClasse &ARecord) const override;
};

// The default limits of a class or a teacher: eight mornings and afternoons, both
// shortenings one sequence of AGrille as it is at the call.
template <class T> void ContraintesParDefaut(T &ARecord, TParametresGrille &AGrille) {
    ARecord.MaxMatinsTravailles = 8;
    ARecord.MaxApresMidisTravailles = 8;
    ARecord.NombreHeuresEcourteesAuPlusTot = AGrille.GetPlacesParSequence();
    ARecord.NombreHeuresEcourteesAuPlusTard = AGrille.GetPlacesParSequence();
}
