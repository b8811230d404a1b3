/*
 * Declares the many-to-many link between specialities and establishments. The base class owns the
 * choice of indexes and references; the derived class turns them into lookups that return either
 * row numbers or the numbers on the opposite side of the link.
 */
#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/Etablissement.h"
#include "school/suivi/Specialite.h"

#include <cstdint>

// An establishment offering a speciality.
struct TypeRelationSpecialiteEtablissement {
    uint32_t Ident;
    uint32_t NumeroSpecialite;    // required
    uint32_t NumeroEtablissement; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationSpecialiteEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSpecialite), TAV_CHAMP(NumeroEtablissement))

class TXiRelationSpecialiteEtablissement_Base
    : public TXiClientServeur<TypeRelationSpecialiteEtablissement> {
    TAV_CLASSE_XI(TXiRelationSpecialiteEtablissement_Base, TXiClientServeur_)
public:
    // Establishments come first here, but the speciality comes first in the row and in
    // NumeroRelation.
    TXiRelationSpecialiteEtablissement_Base(TXiEtablissement &AEtablissements,
                                            TXiSpecialite &ASpecialites);
    void DeclarerReferencements() override;

protected:
    // Borrowed from the caller; they must outlive this table.
    TXiEtablissement &FEtablissements;
    TXiSpecialite &FSpecialites;
    // Unique: (speciality, establishment).
    TIndexComparaison<TypeRelationSpecialiteEtablissement> *FIndexSpecialiteEtablissement;
    // The same pair reversed, for searches that start from the establishment.
    TIndexComparaison<TypeRelationSpecialiteEtablissement> *FIndexEtablissementSpecialite;
};

class TXiRelationSpecialiteEtablissement : public TXiRelationSpecialiteEtablissement_Base {
    TAV_CLASSE_XI(TXiRelationSpecialiteEtablissement, TXiRelationSpecialiteEtablissement_Base)
public:
    using TXiRelationSpecialiteEtablissement_Base::TXiRelationSpecialiteEtablissement_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t ASpecialite, uint32_t AEtablissement) const;
    // Rows come in the order of their establishment, not of their own number.
    TCardinalDynArray RelationsDeLaSpecialite(uint32_t ASpecialite) const;
    TCardinalDynArray RelationsDeLEtablissement(uint32_t AEtablissement) const;
    // Expects a row number, such as NumeroRelation or the two methods above give.
    uint32_t GetNumeroEtablissement(uint32_t ARelation) const;
    // Ascending.
    TypeListeCardinal EtablissementsDeLaSpecialite(uint32_t ASpecialite) const;
    TypeListeCardinal SpecialitesDeLEtablissement(uint32_t AEtablissement) const;
};
