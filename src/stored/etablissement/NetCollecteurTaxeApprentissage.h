#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/etablissement/CollecteurTaxeApprentissage.h"

#include <QString>

#include <cstdint>

// "COLLECTEURTAXEAPPRENTISSAGE": the apprenticeship-tax collectors, every field copied.
struct TypeNetCollecteurTaxeApprentissage {
    uint32_t Ident;
    QString Nom;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCollecteurTaxeApprentissage, TAV_CHAMP(Ident), TAV_CHAMP(Nom))

class TNetCollecteurTaxeApprentissage
    : public TNetCopieVuz<TypeCollecteurTaxeApprentissage, TypeNetCollecteurTaxeApprentissage,
                          TCopieNomVuz> {
    TAV_CLASSE(TNetCollecteurTaxeApprentissage, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored whatever the version and the product.
struct TInstanciateurCollecteurTaxeApprentissage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
