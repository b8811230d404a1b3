#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/viescolaire/ActionEnvisagee.h"

#include <QString>

#include <cstdint>

// "ACTIONENVISAGEE": one layout, every field copied.
struct TypeNetActionEnvisagee {
    uint32_t Ident;
    TypeOrigineCreationActionEnvisagee OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetActionEnvisagee, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TNetActionEnvisagee
    : public TNetCopieVuz<TypeActionEnvisagee, TypeNetActionEnvisagee, TCopieOrigineLibelleVuz> {
    TAV_CLASSE(TNetActionEnvisagee, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The five actions after an incident (gendarmerie, police, fire brigade, ambulance,
// complaint), each found by origin, else by label (given the origin), else made.
class TGestionnaireArticlesInitiauxActionEnvisagee : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxActionEnvisagee, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxActionEnvisagee(TBaseXi *ABase);
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 25.
struct TInstanciateurActionEnvisagee {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
