/*
 * Declares the stored link between two class parts and the description from which the generic
 * relation table converts it. The description splits the record in two: the references to
 * translate are listed in an array, the plain values are copied by a template.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/classes/RelationPartiesDeClasse.h"

#include <cstdint>

// "RELATIONPARTIESDECLASSE": two class parts linked, the link compulsory or not.
struct TypeNetRelationPartiesDeClasse {
    uint32_t Ident;
    uint32_t IdentPartie1;
    uint32_t IdentPartie2;
    bool Obligatoire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationPartiesDeClasse, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentPartie1), TAV_CHAMP(IdentPartie2),
                             TAV_CHAMP(Obligatoire))

struct TDescriptionNetRelationPartiesDeClasse {
    static const TReferenceVuz<TypeRelationPartiesDeClasse, TypeNetRelationPartiesDeClasse>
        References[2];
    // The template takes its source and target types from the call, so one body can copy from
    // stored to working record or the reverse. It depends on both records giving the field the
    // same name. The identifiers of the parts are left out because they need translating, not
    // copying.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Obligatoire = ADe.Obligatoire;
    }
};

class TNetRelationPartiesDeClasse
    : public TNetRelationVuz<TypeRelationPartiesDeClasse, TypeNetRelationPartiesDeClasse,
                             TDescriptionNetRelationPartiesDeClasse> {
    TAV_CLASSE(TNetRelationPartiesDeClasse, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurRelationPartiesDeClasse {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
