/*
 * Declares the stored form of a link that attaches a document to a work request. The table class
 * adds no conversion of its own: it hands the article type, the row type and the description to
 * TNetRelationVuz.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/intendance/RelationDemandeTravauxDocJointEtablissement.h"

#include <cstdint>

// "RELATIONDEMANDETRAVAUXDOCJOINTETABLISSEMENT": a document attached to a work request.
struct TypeNetRelationDemandeTravauxDocJointEtablissement {
    uint32_t Ident;
    // An identifier of the stored base, not the record number the article holds; the two are
    // matched through the request table.
    uint32_t IdentDemandeTravaux;
    uint32_t IdentDocJointEtablissement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationDemandeTravauxDocJointEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentDemandeTravaux), TAV_CHAMP(IdentDocJointEtablissement))

struct TDescriptionNetRelationDemandeTravauxDocJointEtablissement : TSansValeursVuz {
    // Static and shared by the whole table, since the references depend on the types and not on a
    // given row.
    static const TReferenceVuz<TypeRelationDemandeTravauxDocJointEtablissement,
                               TypeNetRelationDemandeTravauxDocJointEtablissement>
        References[2];
};

class TNetRelationDemandeTravauxDocJointEtablissement
    : public TNetRelationVuz<TypeRelationDemandeTravauxDocJointEtablissement,
                             TypeNetRelationDemandeTravauxDocJointEtablissement,
                             TDescriptionNetRelationDemandeTravauxDocJointEtablissement> {
    TAV_CLASSE(TNetRelationDemandeTravauxDocJointEtablissement, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 2017.
struct TInstanciateurRelationDemandeTravauxDocJointEtablissement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
