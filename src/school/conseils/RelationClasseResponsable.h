/*
 * Declares the link between a class and a guardian who is its delegate, with the kind of delegate,
 * and the table that stores these links. The base class sets up the references to both tables and
 * the two indexes, while the derived class offers lookups in both directions.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/conseils/GenreDelegueClasseResponsable.h"
#include "school/familles/Responsable.h"

#include <cstdint>

// A guardian who is a delegate of a class; at most once per class.
struct TypeRelationClasseResponsable {
    // RelationDe and RelationDuResponsableDansLaClasse build their keys by position, so the order
    // of these fields must not change without changing them.
    uint32_t Ident;
    uint32_t NumeroClasse;
    uint32_t NumeroResponsable;
    // In neither index: a guardian cannot be both holder and substitute of the same class.
    TypeGenreDelegueClasseResponsable GenreDelegue;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationClasseResponsable, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroClasse), TAV_CHAMP(NumeroResponsable),
                             TAV_CHAMP(GenreDelegue))

class TXiRelationClasseResponsable_Base : public TXiClientServeur<TypeRelationClasseResponsable> {
    TAV_CLASSE_XI(TXiRelationClasseResponsable_Base, TXiClientServeur_)
public:
    TXiRelationClasseResponsable_Base(TXiClasse &AClasses, TXiResponsable &AResponsables);

    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiResponsable &FResponsables;
    TIndexComparaison<TypeRelationClasseResponsable> *FIndexClasseResponsable; // unique
    TIndexComparaison<TypeRelationClasseResponsable> *FIndexResponsableClasse; // unique
};

// Methods named after relations answer row numbers of this table; those named after guardians or
// classes answer numbers of the other tables. Both are plain uint32_t, so the compiler will not
// catch a mix-up.
class TXiRelationClasseResponsable : public TXiRelationClasseResponsable_Base {
    TAV_CLASSE_XI(TXiRelationClasseResponsable, TXiRelationClasseResponsable_Base)
public:
    using TXiRelationClasseResponsable_Base::TXiRelationClasseResponsable_Base;

    // 0 when none.
    uint32_t RelationDe(uint32_t AClasse, uint32_t AResponsable) const;
    // The same row, found from the guardian's side.
    uint32_t RelationDuResponsableDansLaClasse(uint32_t AResponsable, uint32_t AClasse) const;
    // In index order.
    TCardinalDynArray RelationsDeLaClasse(uint32_t AClasse) const;
    // Ordered by class number, as the index sorts on it after the guardian.
    TCardinalDynArray RelationsDuResponsable(uint32_t AResponsable) const;
    // Ascending.
    TCardinalDynArray ResponsablesDeLaClasse(uint32_t AClasse) const;
    // Ascending too, and without duplicates, since a guardian has at most one row per class.
    TCardinalDynArray ClassesDuResponsable(uint32_t AResponsable) const;
    // DCR_Titulaire when the guardian is no delegate of the class.
    TypeGenreDelegueClasseResponsable GenreDelegueDe(uint32_t AClasse, uint32_t AResponsable) const;
};
