/*
 * Declares the establishment and language relation as a record of two numbers, with a base that
 * holds the indexes and linked tables and a derived class that holds the queries.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/LV1.h"
#include "school/etablissement/Etablissement.h"

#include <cstdint>

// An establishment teaches a first language.
struct TypeRelationEtablissementLV1 {
    uint32_t Ident;
    uint32_t NumeroEtablissement; // never 0
    uint32_t NumeroLV1;           // never 0
};
// Indexes and references cite these fields by name in strings, so renaming one means changing the
// strings as well.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEtablissementLV1, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEtablissement), TAV_CHAMP(NumeroLV1))

class TXiRelationEtablissementLV1_Base : public TXiClientServeur<TypeRelationEtablissementLV1> {
    TAV_CLASSE_XI(TXiRelationEtablissementLV1_Base, TXiClientServeur_)
public:
    // Both tables are kept by reference and must outlive this one.
    TXiRelationEtablissementLV1_Base(TXiEtablissement &AEtablissements, TXiLV1 &ALV1);
    void DeclarerReferencements() override;

protected:
    TXiEtablissement &FEtablissements;
    TXiLV1 &FLV1;
    using TIndex = TIndexComparaison<TypeRelationEtablissementLV1>;
    // Establishment first, so its rows are adjacent and sorted by language.
    TIndex *FIndexEtablissementLV1; // unique
    // The same pair reversed, for searches from a language.
    TIndex *FIndexLV1Etablissement;
};

class TXiRelationEtablissementLV1 : public TXiRelationEtablissementLV1_Base {
    TAV_CLASSE_XI(TXiRelationEtablissementLV1, TXiRelationEtablissementLV1_Base)
public:
    using TXiRelationEtablissementLV1_Base::TXiRelationEtablissementLV1_Base;

    // The establishment's rows, by language number.
    TCardinalDynArray NumerosDEtablissement(uint32_t AEtablissement) const;
    // The language's rows, by establishment number.
    TCardinalDynArray NumerosDeLV1(uint32_t ALV1) const;
    // Gives language numbers, whereas NumerosDEtablissement gives the numbers of the relation
    // rows.
    TypeEnsembleCardinal LV1DEtablissement(uint32_t AEtablissement) const;
};
