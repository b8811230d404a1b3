#pragma once

#include "stored/eleves/NetProvenance.h"
#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"

#include "school/eleves/StatutEleve.h"

#include <QString>

#include <cstdint>

// "STATUTELEVE": the pupils' statuses, every field copied.
struct TypeNetStatutEleve {
    uint32_t Ident;
    QString LibelleLong;
    QString LibelleCourt;
    QString CodeSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetStatutEleve, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(CodeSconet))

class TNetStatutEleve : public TNetLibellesSconet<TypeStatutEleve, TypeNetStatutEleve> {
    TAV_CLASSE(TNetStatutEleve, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// In the Italian distribution only: the six statuses of the nomenclature, in its order, each
// made once (found by its long label), whatever the flag. Elsewhere the table has no initial
// rows.
class TGestionnaireArticlesInitiauxStatutEleve : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxStatutEleve, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxStatutEleve(TBaseXi *ABase);
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo base, 10 in a Dorvane one, always in the others.
struct TInstanciateurStatutEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
