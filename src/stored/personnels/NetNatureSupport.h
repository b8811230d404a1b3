#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/personnels/NatureSupport.h"

#include <QString>

#include <cstdint>

// "NATURESUPPORT": the kinds of support measures, every field copied.
struct TypeNetNatureSupport {
    uint32_t Ident;
    TypeOrigineCreationNatureSupport OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetNatureSupport, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TNetNatureSupport
    : public TNetCopieVuz<TypeNatureSupport, TypeNetNatureSupport, TCopieOrigineLibelleVuz> {
    TAV_CLASSE(TNetNatureSupport, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// In the French distribution only: "CH", "PEPS", "BMP", "SNB", by origin, else a measure of the
// label takes the origin (even when only checking), else made.
class TGestionnaireArticlesInitiauxNatureSupport : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxNatureSupport, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo base, 12 in a Dorvane one, always in the others.
struct TInstanciateurNatureSupport {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
