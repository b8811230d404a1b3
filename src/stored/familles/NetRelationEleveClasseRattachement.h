/*
 * Declares the stored attachment of a pupil to a class, with its description and its table class.
 * The description splits the work: the references are translated between idents and numbers, and
 * the two dates are copied as they are.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/RelationEleveClasseRattachement.h"

#include <cstdint>

// "RELATIONELEVECLASSERATTACHEMENT": a class a pupil is attached to, between two dates.
struct TypeNetRelationEleveClasseRattachement {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentClasse;
    TDateTime DateEntree;
    TDateTime DateSortie;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEleveClasseRattachement, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentClasse), TAV_CHAMP(DateEntree),
                             TAV_CHAMP(DateSortie))

struct TDescriptionNetRelationEleveClasseRattachement {
    static const TReferenceVuz<TypeRelationEleveClasseRattachement,
                               TypeNetRelationEleveClasseRattachement>
        References[2];
    // Used in both directions, with the stored record as source or as target, which works because
    // the date fields have the same names in both. A new plain field needs a line here, or it is
    // lost on the way.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DateEntree = ADe.DateEntree;
        AVers.DateSortie = ADe.DateSortie;
    }
};

class TNetRelationEleveClasseRattachement
    : public TNetRelationVuz<TypeRelationEleveClasseRattachement,
                             TypeNetRelationEleveClasseRattachement,
                             TDescriptionNetRelationEleveClasseRattachement> {
    TAV_CLASSE(TNetRelationEleveClasseRattachement, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 27.
struct TInstanciateurRelationEleveClasseRattachement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
