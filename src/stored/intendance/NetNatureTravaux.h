#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/intendance/NatureTravaux.h"

#include <QString>

#include <cstdint>

// "NATURETRAVAUX": the kinds of maintenance works, every field copied.
struct TypeNetNatureTravaux {
    uint32_t Ident;
    TypeOrigineCreationNatureTravaux OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNatureTravaux, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TNetNatureTravaux
    : public TNetCopieVuz<TypeNatureTravaux, TypeNetNatureTravaux, TCopieOrigineLibelleVuz> {
    TAV_CLASSE(TNetNatureTravaux, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Only in a table that was empty: the four natures of works, each made unless a nature of its
// label is there.
class TGestionnaireArticlesInitiauxNatureTravaux : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxNatureTravaux, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
};

// Stored from 27 whatever the product.
struct TInstanciateurNatureTravaux {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
