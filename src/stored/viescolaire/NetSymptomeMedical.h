#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/viescolaire/SymptomeMedical.h"

#include <QString>

#include <cstdint>

// "SYMPTOMEMEDICAL": the symptoms the infirmary records, every field copied.
struct TypeNetSymptomeMedical {
    uint32_t Ident;
    TypeOrigineCreationSymptomeMedical OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSymptomeMedical, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TNetSymptomeMedical
    : public TNetCopieVuz<TypeSymptomeMedical, TypeNetSymptomeMedical, TCopieOrigineLibelleVuz> {
    TAV_CLASSE(TNetSymptomeMedical, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The seven predefined symptoms, found by origin, else by label (which is given the origin),
// else made.
class TGestionnaireArticlesInitiauxSymptomeMedical : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxSymptomeMedical, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in Dizudo and timetable bases, always in the others.
struct TInstanciateurSymptomeMedical {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
