#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/etablissement/Zone.h"

#include <QString>

#include <cstdint>

// "ZONE": the zones of the pupils' orientations, every field copied.
struct TypeNetZone {
    uint32_t Ident;
    TypeOrigineCreationZone OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetZone, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TNetZone : public TNetCopieVuz<TypeZone, TypeNetZone, TCopieOrigineLibelleVuz> {
    TAV_CLASSE(TNetZone, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The six predefined zones, found by origin only, else made.
class TGestionnaireArticlesInitiauxZone : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxZone, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo base, 16 in a timetable one, always in the others.
struct TInstanciateurZone {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
