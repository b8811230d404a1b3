#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/professeurs/RelationProfNiveau.h"

#include <cstdint>

// "RELATIONPROFNIVEAU": a level a teacher teaches at. The order and the maximum of classes are
// stored unsigned and held signed (the same 32 bits); the count of classes and the hours are not
// stored.
struct TypeNetRelationProfNiveau {
    uint32_t Ident;
    uint32_t IdentProf;
    uint32_t IdentNiveau;
    uint32_t Ordre;
    uint32_t NombreMaxClasses;
    bool CreationManuelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfNiveau, TAV_CHAMP(Ident), TAV_CHAMP(IdentProf),
                             TAV_CHAMP(IdentNiveau), TAV_CHAMP(Ordre), TAV_CHAMP(NombreMaxClasses),
                             TAV_CHAMP(CreationManuelle))

struct TDescriptionNetRelationProfNiveau {
    static const TReferenceVuz<TypeRelationProfNiveau, TypeNetRelationProfNiveau> References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Ordre = ADe.Ordre;
        AVers.NombreMaxClasses = ADe.NombreMaxClasses;
        AVers.CreationManuelle = ADe.CreationManuelle;
    }
};

class TNetRelationProfNiveau
    : public TNetRelationVuz<TypeRelationProfNiveau, TypeNetRelationProfNiveau,
                             TDescriptionNetRelationProfNiveau> {
    TAV_CLASSE(TNetRelationProfNiveau, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurRelationProfNiveau {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
