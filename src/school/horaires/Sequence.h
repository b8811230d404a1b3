#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A named span of the school day: a first place and a length in places. Used through the
// generic operations of the table layer only.
struct TypeSequence {
    uint32_t Ident;
    QString CodeSequence; // unique
    uint32_t PlaceDebut;
    uint32_t DureeSequence; // in places
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSequence, TAV_CHAMP(Ident), TAV_CHAMP(CodeSequence),
                             TAV_CHAMP(PlaceDebut), TAV_CHAMP(DureeSequence))

class TXiSequence_Base : public TXiClientServeur<TypeSequence> {
    TAV_CLASSE_XI(TXiSequence_Base, TXiClientServeur_)
public:
    TXiSequence_Base();

protected:
    TIndexComparaison<TypeSequence> *FIndexCode;
};

class TXiSequence : public TXiSequence_Base {
    TAV_CLASSE_XI(TXiSequence, TXiSequence_Base)
public:
    using TXiSequence_Base::TXiSequence_Base;
};
