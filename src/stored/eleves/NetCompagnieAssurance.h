#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/eleves/CompagnieAssurance.h"

#include <QString>

#include <cstdint>

// "COMPAGNIEASSURANCE": the insurance companies, every field copied.
struct TypeNetCompagnieAssurance {
    uint32_t Ident;
    QString Nom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCompagnieAssurance, TAV_CHAMP(Ident), TAV_CHAMP(Nom))

class TNetCompagnieAssurance
    : public TNetCopieVuz<TypeCompagnieAssurance, TypeNetCompagnieAssurance, TCopieNomVuz> {
    TAV_CLASSE(TNetCompagnieAssurance, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored whatever the version and the product.
struct TInstanciateurCompagnieAssurance {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
