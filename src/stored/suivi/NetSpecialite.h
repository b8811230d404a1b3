#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/suivi/Specialite.h"

#include <QString>

#include <cstdint>

// "SPECIALITE": the specialities of an orientation, the orientation required, the sector of
// activity optional.
struct TypeNetSpecialite {
    uint32_t Ident;
    QString Libelle;
    uint32_t IdentOrientation;
    uint32_t IdentSecteurDActivite;
    QString CodeSpecialite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSpecialite, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(IdentOrientation), TAV_CHAMP(IdentSecteurDActivite),
                             TAV_CHAMP(CodeSpecialite))

struct TDescriptionNetSpecialite {
    static const TReferenceVuz<TypeSpecialite, TypeNetSpecialite> References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Libelle = ADe.Libelle;
        AVers.CodeSpecialite = ADe.CodeSpecialite;
    }
};

class TNetSpecialite
    : public TNetRelationVuz<TypeSpecialite, TypeNetSpecialite, TDescriptionNetSpecialite> {
    TAV_CLASSE(TNetSpecialite, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or timetable base, always in the others.
struct TInstanciateurSpecialite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
