/*
 * Declares the stored form of the infirmary intervention kinds: a record, a table class that pairs
 * it with the in-memory row type, the manager that makes the predefined rows, and the factory that
 * creates the table and declares that manager with it.
 */
#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/viescolaire/TypeInterventionInfirmerie.h"

#include <QString>

#include <cstdint>

// "TYPEINTERVENTIONINFIRMERIE": the kinds of infirmary intervention, every field copied.
struct TypeNetTypeInterventionInfirmerie {
    uint32_t Ident;
    // Marks a predefined row. The manager searches by this value and not by the label, so a
    // predefined kind that was renamed is still found and not made twice.
    TypeOrigineCreationTypeInterventionInfirmerie OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetTypeInterventionInfirmerie, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle))

class TNetTypeInterventionInfirmerie
    : public TNetCopieVuz<TypeTypeInterventionInfirmerie, TypeNetTypeInterventionInfirmerie,
                          TCopieOrigineLibelleVuz> {
    TAV_CLASSE(TNetTypeInterventionInfirmerie, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The three predefined kinds ("Brève", "Prolongée", "Temporaire"), found by origin only, else
// made.
class TGestionnaireArticlesInitiauxTypeInterventionInfirmerie
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxTypeInterventionInfirmerie,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 24 whatever the product.
struct TInstanciateurTypeInterventionInfirmerie {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
