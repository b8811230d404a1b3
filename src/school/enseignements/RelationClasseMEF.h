#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/MEF.h"

#include <cstdint>
#include <span>

// The training levels (MEF) a class belongs to.
struct TypeRelationClasseMEF {
    uint32_t Ident;
    uint32_t NumeroClasse; // required, never the empty class
    uint32_t NumeroMEF;    // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationClasseMEF, TAV_CHAMP(Ident), TAV_CHAMP(NumeroClasse),
                             TAV_CHAMP(NumeroMEF))

class TXiRelationClasseMEF_Base : public TXiClientServeur<TypeRelationClasseMEF> {
    TAV_CLASSE_XI(TXiRelationClasseMEF_Base, TXiClientServeur_)
public:
    TXiRelationClasseMEF_Base(TXiClasse &AClasses, TXiMEF &AMEFs);

    void DeclarerReferencements() override;
    // The empty class.
    void DeclarerValeursInterdites() override;

protected:
    TXiClasse &FClasses;
    TXiMEF &FMEFs;
    TIndexComparaison<TypeRelationClasseMEF> *FIndexClasseMEF;
    TIndexComparaison<TypeRelationClasseMEF> *FIndexMEFClasse;
};

class TXiRelationClasseMEF : public TXiRelationClasseMEF_Base {
    TAV_CLASSE_XI(TXiRelationClasseMEF, TXiRelationClasseMEF_Base)
public:
    using TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AClasse, uint32_t AMEF) const;
    // By MEF.
    TCardinalDynArray RelationsDeLaClasse(uint32_t AClasse) const;
    // By class.
    TCardinalDynArray RelationsDuMEF(uint32_t AMEF) const;
    TCardinalDynArray MEFsDeLaClasse(uint32_t AClasse) const;
    TCardinalDynArray ClassesDuMEF(uint32_t AMEF) const;
    // The rows of the class with those MEFs, in the order of AMEFs.
    TCardinalDynArray RelationsDeLaClassePourMEFs(uint32_t AClasse,
                                                  std::span<const uint32_t> AMEFs) const;
};
