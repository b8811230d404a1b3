/*
 * Declares the table that links competence bulletins to level–pillar relations, a many-to-many
 * association with one row per pair. The base class holds the indexes and the references to both
 * linked tables, and the derived class adds the searches in both directions.
 */
#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/Bulletin.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"

#include <cstdint>

// One level–referential pair shown on one competence report-card layout.
struct TypeAffectationBulletinCompetence {
    uint32_t Ident;
    uint32_t NumeroBulletinCompetence;               // required
    uint32_t NumeroRelationPalierPilierDeCompetence; // required
};
// The implementation names these fields as text when it creates indexes and references, so a
// renamed field must be changed there too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeAffectationBulletinCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroBulletinCompetence),
                             TAV_CHAMP(NumeroRelationPalierPilierDeCompetence))

class TXiAffectationBulletinCompetence_Base
    : public TXiClientServeur<TypeAffectationBulletinCompetence> {
    TAV_CLASSE_XI(TXiAffectationBulletinCompetence_Base, TXiClientServeur_)
public:
    TXiAffectationBulletinCompetence_Base(TXiBulletin &ABulletins,
                                          TXiRelationPalierPilierDeCompetence &ARelations);

    void DeclarerReferencements() override;

protected:
    // Held by reference, not owned: both tables must outlive this one.
    TXiBulletin &FBulletins;
    TXiRelationPalierPilierDeCompetence &FRelations;
    // Serves the exact pair and all links of one bulletin.
    TIndexComparaison<TypeAffectationBulletinCompetence> *FIndexBulletinRelation; // unique
    // Same pair reversed, for all links of one relation.
    TIndexComparaison<TypeAffectationBulletinCompetence> *FIndexRelationBulletin; // unique
};

class TXiAffectationBulletinCompetence : public TXiAffectationBulletinCompetence_Base {
    TAV_CLASSE_XI(TXiAffectationBulletinCompetence, TXiAffectationBulletinCompetence_Base)
public:
    using TXiAffectationBulletinCompetence_Base::TXiAffectationBulletinCompetence_Base;

    // The link's own row number, or 0 when the pair isn't linked.
    uint32_t AffectationDeBulletinEtRelation(uint32_t ABulletin, uint32_t ARelation) const;
    TCardinalDynArray AffectationsDeBulletin(uint32_t ABulletin) const;
    TCardinalDynArray AffectationsDeRelation(uint32_t ARelation) const;
    // Ascending.
    TypeListeCardinal RelationsDeBulletin(uint32_t ABulletin) const;
    TypeListeCardinal BulletinsDeRelation(uint32_t ARelation) const;
};
