/*
 * Declares the link table between establishments and speciality-option pairs. A row points to the
 * pair through a single number, that of a row in the speciality-option table, rather than to a
 * speciality and an option separately. The base class sets up the references and indexes, and the
 * derived class offers the searches from either side.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/Etablissement.h"
#include "school/suivi/RelationSpecialiteOption.h"

#include <cstdint>

// An establishment offering an option with a speciality.
struct TypeRelationOptionEtablissement {
    uint32_t Ident;
    // Number of a speciality-option row, not of an option.
    uint32_t NumeroRelationSpecialiteOption; // required
    uint32_t NumeroEtablissement;            // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationOptionEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroRelationSpecialiteOption),
                             TAV_CHAMP(NumeroEtablissement))

class TXiRelationOptionEtablissement_Base
    : public TXiClientServeur<TypeRelationOptionEtablissement> {
    TAV_CLASSE_XI(TXiRelationOptionEtablissement_Base, TXiClientServeur_)
public:
    // Both tables are kept by reference and must outlive this one.
    TXiRelationOptionEtablissement_Base(TXiEtablissement &AEtablissements,
                                        TXiRelationSpecialiteOption &ASpecialitesOptions);
    void DeclarerReferencements() override;

protected:
    TXiEtablissement &FEtablissements;
    TXiRelationSpecialiteOption &FSpecialitesOptions;
    // Unique: (speciality-option row, establishment).
    TIndexComparaison<TypeRelationOptionEtablissement> *FIndexRelationEtablissement;
    // Same fields in reverse order. It need not be unique itself, since the other index already
    // refuses a repeated pair.
    TIndexComparaison<TypeRelationOptionEtablissement> *FIndexEtablissementRelation;
};

class TXiRelationOptionEtablissement : public TXiRelationOptionEtablissement_Base {
    TAV_CLASSE_XI(TXiRelationOptionEtablissement, TXiRelationOptionEtablissement_Base)
public:
    using TXiRelationOptionEtablissement_Base::TXiRelationOptionEtablissement_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t ARelationSpecialiteOption, uint32_t AEtablissement) const;
    // Returns rows of this table, not options.
    TCardinalDynArray RelationsDeLEtablissement(uint32_t AEtablissement) const;
    TCardinalDynArray RelationsDeLaRelationSpecialiteOption(uint32_t ARelation) const;
};
