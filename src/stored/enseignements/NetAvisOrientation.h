#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/enseignements/AvisOrientation.h"

#include <QString>

#include <cstdint>

// "AVISORIENTATION": the standard orientation opinions, every field copied.
struct TypeNetAvisOrientation {
    uint32_t Ident;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAvisOrientation, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TNetAvisOrientation
    : public TNetCopieVuz<TypeAvisOrientationStandard, TypeNetAvisOrientation, TCopieLibelleVuz> {
    TAV_CLASSE(TNetAvisOrientation, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The six standard opinions, from "Très favorable" to "Défavorable", each found by its label
// only and made when missing, whatever the table held before.
class TGestionnaireArticlesInitiauxAvisOrientation : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxAvisOrientation, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxAvisOrientation(TBaseXi *ABase);
    void CreerArticlesInitiaux(bool) override {}
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
};

// Stored from 20 in the first product, from 16 in the second, from 12 in the third, always
// in the others.
struct TInstanciateurAvisOrientation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
