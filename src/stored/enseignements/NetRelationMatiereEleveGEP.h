/*
 * Describes a link between two tables that also carries values of its own. References translates
 * the pupil and subject ids, and CopierValeurs moves the rank and the way of choosing.
 * TNetRelationVuz receives both through the description.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/enseignements/RelationMatiereEleveGEP.h"

#include <cstdint>

// "RELATIONMATIEREELEVEGEP": a national subject of a national pupil, at its rank.
struct TypeNetRelationMatiereEleveGEP {
    uint32_t Ident;
    uint32_t Rang;
    uint32_t IdentEleveGEP;
    uint32_t IdentMatiereGEP;
    TypeModaliteDElection ModaliteDElection;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationMatiereEleveGEP, TAV_CHAMP(Ident), TAV_CHAMP(Rang),
                             TAV_CHAMP(IdentEleveGEP), TAV_CHAMP(IdentMatiereGEP),
                             TAV_CHAMP(ModaliteDElection))

struct TDescriptionNetRelationMatiereEleveGEP {
    static const TReferenceVuz<TypeRelationMatiereEleveGEP, TypeNetRelationMatiereEleveGEP>
        References[2];
    // The rank is copied unchanged and not worked out again from the order of the rows, so gaps or
    // duplicates in the stored ranks reach the article as they are.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Rang = ADe.Rang;
        AVers.ModaliteDElection = ADe.ModaliteDElection;
    }
};

class TNetRelationMatiereEleveGEP
    : public TNetRelationVuz<TypeRelationMatiereEleveGEP, TypeNetRelationMatiereEleveGEP,
                             TDescriptionNetRelationMatiereEleveGEP> {
    TAV_CLASSE(TNetRelationMatiereEleveGEP, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, school-management bases from 20.
struct TInstanciateurRelationMatiereEleveGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
