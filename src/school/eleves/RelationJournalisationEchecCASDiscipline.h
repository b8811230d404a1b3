#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/JournalisationEchecCAS.h"

#include <cstdint>

// A teaching discipline attached to a journalled single sign-on failure, once per failure.
struct TypeRelationJournalisationEchecCASDiscipline {
    uint32_t Ident;
    uint32_t NumeroJournalisationEchecCAS; // never 0
    uint32_t NumeroDiscipline;             // never 0
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationJournalisationEchecCASDiscipline, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroJournalisationEchecCAS), TAV_CHAMP(NumeroDiscipline))

// The disciplines table sits above the pupils' folder: it is taken as the table it is.
class TXiRelationJournalisationEchecCASDiscipline_Base
    : public TXiClientServeur<TypeRelationJournalisationEchecCASDiscipline> {
    TAV_CLASSE_XI(TXiRelationJournalisationEchecCASDiscipline_Base, TXiClientServeur_)
public:
    TXiRelationJournalisationEchecCASDiscipline_Base(TXiClientServeur_ &ADisciplines,
                                                     TXiJournalisationEchecCAS &AJournal);
    void DeclarerReferencements() override;

protected:
    TXiClientServeur_ &FDisciplines;
    TXiJournalisationEchecCAS &FJournal;
    using TIndex = TIndexComparaison<TypeRelationJournalisationEchecCASDiscipline>;
    TIndex *FIndexEchec; // unique: (failure, discipline)
    TIndex *FIndexDiscipline;
};

class TXiRelationJournalisationEchecCASDiscipline
    : public TXiRelationJournalisationEchecCASDiscipline_Base {
    TAV_CLASSE_XI(TXiRelationJournalisationEchecCASDiscipline,
                  TXiRelationJournalisationEchecCASDiscipline_Base)
public:
    using TXiRelationJournalisationEchecCASDiscipline_Base::
        TXiRelationJournalisationEchecCASDiscipline_Base;

    // By discipline number.
    TCardinalDynArray DisciplinesDeEchec(uint32_t AEchec) const;
};
