/*
 * Declares the stored form of a teacher's allowance, in which the relation template handles the
 * references and the description adds the copy of the amount.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/professeurs/RelationProfesseurIndemnite.h"

#include <cstdint>

// "RELATIONPROFESSEURINDEMNITE": an allowance of a teacher and its value.
struct TypeNetRelationProfesseurIndemnite {
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t IdentIndemnite;
    // Copied as it stands, unlike the two idents above it, which are translated.
    double Valeur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfesseurIndemnite, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProfesseur), TAV_CHAMP(IdentIndemnite),
                             TAV_CHAMP(Valeur))

struct TDescriptionNetRelationProfesseurIndemnite {
    static const TReferenceVuz<TypeRelationProfesseurIndemnite, TypeNetRelationProfesseurIndemnite>
        References[2];
    // Templated on both records so that one body can serve reading and writing: both sides have a
    // Valeur. An amount of 12.5 stays 12.5 either way. A new plain field needs its line here.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Valeur = ADe.Valeur;
    }
};

class TNetRelationProfesseurIndemnite
    : public TNetRelationVuz<TypeRelationProfesseurIndemnite, TypeNetRelationProfesseurIndemnite,
                             TDescriptionNetRelationProfesseurIndemnite> {
    TAV_CLASSE(TNetRelationProfesseurIndemnite, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 27.
struct TInstanciateurRelationProfesseurIndemnite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
