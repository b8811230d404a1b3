#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/personnels/PersonnelHistorique.h"

#include <QString>

#include <cstdint>

// "PERSONNELHISTORIQUE": the staff of earlier years, one layout, enciphered from 27; the
// civility and the function may be 0.
struct TypeNetPersonnelHistorique {
    uint32_t Ident;
    QString Nom;
    QString Prenom;
    uint32_t IdentCivilite;
    uint32_t IdentFonction;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPersonnelHistorique, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenom), TAV_CHAMP(IdentCivilite), TAV_CHAMP(IdentFonction))

struct TDescriptionNetPersonnelHistorique {
    static const TReferenceVuz<TypePersonnelHistorique, TypeNetPersonnelHistorique> References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Nom = ADe.Nom;
        AVers.Prenom = ADe.Prenom;
    }
};

class TNetPersonnelHistorique
    : public TNetRelationVuz<TypePersonnelHistorique, TypeNetPersonnelHistorique,
                             TDescriptionNetPersonnelHistorique> {
    TAV_CLASSE(TNetPersonnelHistorique, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 22.
struct TInstanciateurPersonnelHistorique {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
