#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/stages/TypeDeStage.h"

#include <QString>

#include <cstdint>

// "TYPEDESTAGE": the kinds of internship, every field copied.
struct TypeNetTypeDeStage {
    uint32_t Ident;
    TypeOrigineCreationTypeDeStage OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetTypeDeStage, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TNetTypeDeStage
    : public TNetCopieVuz<TypeTypeDeStage, TypeNetTypeDeStage, TCopieOrigineLibelleVuz> {
    TAV_CLASSE(TNetTypeDeStage, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The three predefined kinds ("Domaine professionnel", "Ouvrier", "En entreprise"), found by
// origin only, else made; each one found or made is locked, as the table wants of its
// predefined kinds, in a base read as in a new one.
class TGestionnaireArticlesInitiauxTypeDeStage : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxTypeDeStage, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo or timetable base, 10 in a Dorvane one, always in the others.
struct TInstanciateurTypeDeStage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
