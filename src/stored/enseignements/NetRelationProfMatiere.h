#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/enseignements/RelationProfMatiere.h"

#include <cstdint>

// "RELATIONPROFMATIERE": a subject a teacher teaches, main or not.
struct TypeNetRelationProfMatiere {
    uint32_t Ident;
    uint32_t IdentProf;
    uint32_t IdentMatiere;
    bool MatierePrincipale;
    bool CreationManuelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfMatiere, TAV_CHAMP(Ident), TAV_CHAMP(IdentProf),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(MatierePrincipale),
                             TAV_CHAMP(CreationManuelle))

struct TDescriptionNetRelationProfMatiere {
    static const TReferenceVuz<TypeRelationProfMatiere, TypeNetRelationProfMatiere> References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.MatierePrincipale = ADe.MatierePrincipale;
        AVers.CreationManuelle = ADe.CreationManuelle;
    }
};

class TNetRelationProfMatiere
    : public TNetRelationVuz<TypeRelationProfMatiere, TypeNetRelationProfMatiere,
                             TDescriptionNetRelationProfMatiere> {
    TAV_CLASSE(TNetRelationProfMatiere, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, from 0.0.0.0 in a Tav one, always in the others.
struct TInstanciateurRelationProfMatiere {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
