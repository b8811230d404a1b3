/*
 * Declares the link table between orientations and establishments. Relations are rows of this
 * table, while the two methods returning a TypeListeCardinal give the numbers found at the other
 * end of the links. The base class owns the setup of references and indexes; the derived class
 * only reads.
 */
#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/Etablissement.h"
#include "school/suivi/Orientation.h"

#include <cstdint>

// An establishment offering an orientation.
struct TypeRelationOrientationEtablissement {
    uint32_t Ident;
    uint32_t NumeroOrientation;   // required
    uint32_t NumeroEtablissement; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationOrientationEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroOrientation), TAV_CHAMP(NumeroEtablissement))

class TXiRelationOrientationEtablissement_Base
    : public TXiClientServeur<TypeRelationOrientationEtablissement> {
    TAV_CLASSE_XI(TXiRelationOrientationEtablissement_Base, TXiClientServeur_)
public:
    // Both tables are held by reference, so they must exist first and live longer than this one.
    TXiRelationOrientationEtablissement_Base(TXiEtablissement &AEtablissements,
                                             TXiOrientation &AOrientations);
    void DeclarerReferencements() override;

protected:
    TXiEtablissement &FEtablissements;
    TXiOrientation &FOrientations;
    // Unique: (orientation, establishment).
    TIndexComparaison<TypeRelationOrientationEtablissement> *FIndexOrientationEtablissement;
    // The pair reversed, for searches that start from an establishment. Uniqueness is already
    // enforced by the index above.
    TIndexComparaison<TypeRelationOrientationEtablissement> *FIndexEtablissementOrientation;
};

class TXiRelationOrientationEtablissement : public TXiRelationOrientationEtablissement_Base {
    TAV_CLASSE_XI(TXiRelationOrientationEtablissement, TXiRelationOrientationEtablissement_Base)
public:
    using TXiRelationOrientationEtablissement_Base::TXiRelationOrientationEtablissement_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AOrientation, uint32_t AEtablissement) const;
    // Returns link rows; use EtablissementsDeLOrientation for the establishments themselves.
    TCardinalDynArray RelationsDeLOrientation(uint32_t AOrientation) const;
    TCardinalDynArray RelationsDeLEtablissement(uint32_t AEtablissement) const;
    // Takes a link row, such as one returned by RelationsDeLOrientation.
    uint32_t GetNumeroEtablissement(uint32_t ARelation) const;
    // Ascending.
    TypeListeCardinal EtablissementsDeLOrientation(uint32_t AOrientation) const;
    // Ascending too, each orientation once.
    TypeListeCardinal OrientationsDeLEtablissement(uint32_t AEtablissement) const;
};
