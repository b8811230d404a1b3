/*
 * Declares the stored form of a link between a teacher and an establishment, leaving the
 * conversion to the shared relation template and supplying only the description of its two
 * references.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/professeurs/RelationProfesseurEtablissementVS.h"

#include <cstdint>

// "RELATIONPROFESSEURETABLISSEMENTVS": an establishment whose school life a teacher follows.
struct TypeNetRelationProfesseurEtablissementVS {
    // Identifies the link itself; the two idents after it point into other tables.
    uint32_t Ident;
    uint32_t IdentProfesseur;
    uint32_t IdentEtablissement;
};
// Names the record's fields in declaration order; keep the list in step with the struct.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationProfesseurEtablissementVS, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProfesseur), TAV_CHAMP(IdentEtablissement))

struct TDescriptionNetRelationProfesseurEtablissementVS : TSansValeursVuz {
    // The link carries no value beyond its two ends, hence the TSansValeursVuz base.
    static const TReferenceVuz<TypeRelationProfesseurEtablissementVS,
                               TypeNetRelationProfesseurEtablissementVS>
        References[2];
};

class TNetRelationProfesseurEtablissementVS
    : public TNetRelationVuz<TypeRelationProfesseurEtablissementVS,
                             TypeNetRelationProfesseurEtablissementVS,
                             TDescriptionNetRelationProfesseurEtablissementVS> {
    TAV_CLASSE(TNetRelationProfesseurEtablissementVS, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 22.
struct TInstanciateurRelationProfesseurEtablissementVS {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
