/*
 * Declares the record that places a meta-subject in a school level, and the table class that
 * indexes, initialises and queries it.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"
#include "school/cours/MetaMatiere.h"

#include <cstdint>

// A meta-subject shown for a school level, with its place and visibility.
struct TypeRelationNiveauMetaMatiere {
    uint32_t Ident;
    uint32_t NumeroNiveau;      // required
    uint32_t NumeroMetaMatiere; // required
    // Need not be unique within a level; RelationsDuNiveau falls back on Ident when two rows share
    // it.
    uint32_t Ordre;
    bool EstAffiche;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationNiveauMetaMatiere, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroNiveau), TAV_CHAMP(NumeroMetaMatiere),
                             TAV_CHAMP(Ordre), TAV_CHAMP(EstAffiche))

class TXiRelationNiveauMetaMatiere_Base : public TXiClientServeur<TypeRelationNiveauMetaMatiere> {
    TAV_CLASSE_XI(TXiRelationNiveauMetaMatiere_Base, TXiClientServeur_)
public:
    TXiRelationNiveauMetaMatiere_Base(TXiMetaMatiere &AMetaMatieres, TXiNiveau &ANiveaux);

    void DeclarerReferencements() override;

protected:
    // Both linked tables are held by reference and must outlive this object.
    TXiMetaMatiere &FMetaMatieres;
    TXiNiveau &FNiveaux;
    TIndexComparaison<TypeRelationNiveauMetaMatiere> *FIndexMetaMatiereNiveau; // unique
    TIndexComparaison<TypeRelationNiveauMetaMatiere> *FIndexNiveauAffiches;    // shown first
    TIndexComparaison<TypeRelationNiveauMetaMatiere> *FIndexNiveauOrdre;
};

class TXiRelationNiveauMetaMatiere : public TXiRelationNiveauMetaMatiere_Base {
    TAV_CLASSE_XI(TXiRelationNiveauMetaMatiere, TXiRelationNiveauMetaMatiere_Base)
public:
    using TXiRelationNiveauMetaMatiere_Base::TXiRelationNiveauMetaMatiere_Base;

    // A new row starts as shown, with no level and rank 0; the level is required, so it has to be
    // filled in afterwards.
    void ValeursParDefautDe(TypeRelationNiveauMetaMatiere &ARecord) const override;

    // The argument order follows the index, meta-subject first; both are plain integers, so
    // swapping them would still compile.
    uint32_t NumeroDeCle(uint32_t AMetaMatiere, uint32_t ANiveau) const;
    // Compares the first field of the unique index, which gives the rows by level number.
    TCardinalDynArray RelationsDeMetaMatiere(uint32_t AMetaMatiere) const;
    // Hidden rows too, by Ordre then Ident.
    TCardinalDynArray RelationsDuNiveau(uint32_t ANiveau) const;
};
