#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A teaching modality read from the national GEP files.
struct TypeModaliteGEP {
    uint32_t Ident;
    QString Code; // national code; unique
    bool CoEns;   // a co-teaching modality
    bool Traite;  // already processed by the import
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeModaliteGEP, TAV_CHAMP(Ident), TAV_CHAMP(Code), TAV_CHAMP(CoEns),
                             TAV_CHAMP(Traite))

class TXiModaliteGEP_Base : public TXiClientServeur<TypeModaliteGEP> {
    TAV_CLASSE_XI(TXiModaliteGEP_Base, TXiClientServeur_)
public:
    TXiModaliteGEP_Base();

protected:
    TIndexComparaison<TypeModaliteGEP> *FIndexCode;
};

class TXiModaliteGEP : public TXiModaliteGEP_Base {
    TAV_CLASSE_XI(TXiModaliteGEP, TXiModaliteGEP_Base)
public:
    // 0 when none.
    uint32_t NumeroDeCode(const QString &ACode) const;
};
