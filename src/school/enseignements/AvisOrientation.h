#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A standard orientation opinion. The record takes another name than its table's, since
// TypeAvisOrientation is the council's opinion on a wish (school/suivi).
struct TypeAvisOrientationStandard {
    uint32_t Ident;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAvisOrientationStandard, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TXiAvisOrientation_Base : public TXiClientServeur<TypeAvisOrientationStandard> {
    TAV_CLASSE_XI(TXiAvisOrientation_Base, TXiClientServeur_)
public:
    TXiAvisOrientation_Base();

protected:
    TIndexComparaison<TypeAvisOrientationStandard> *FIndexLibelle; // unique
};

class TXiAvisOrientation : public TXiAvisOrientation_Base {
    TAV_CLASSE_XI(TXiAvisOrientation, TXiAvisOrientation_Base)
};
