#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/ProfesseurHistorique.h"

#include <QString>

#include <cstdint>

// "PROFESSEURHISTORIQUE": the teachers kept for history; the civility is optional.
struct TypeNetProfesseurHistorique {
    uint32_t Ident;
    QString Nom;
    QString Prenom;
    uint32_t IdentCivilite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProfesseurHistorique, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenom), TAV_CHAMP(IdentCivilite))

struct TDescriptionNetProfesseurHistorique {
    static const TReferenceVuz<TypeProfesseurHistorique, TypeNetProfesseurHistorique> References[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Nom = ADe.Nom;
        AVers.Prenom = ADe.Prenom;
    }
};

class TNetProfesseurHistorique
    : public TNetRelationVuz<TypeProfesseurHistorique, TypeNetProfesseurHistorique,
                             TDescriptionNetProfesseurHistorique> {
    TAV_CLASSE(TNetProfesseurHistorique, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo base, from 16 in a timetable base, from 12 in a Dorvane base,
// always in the others; enciphered from 27.
struct TInstanciateurProfesseurHistorique {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
