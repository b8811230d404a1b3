/*
 * Declares the row that keeps a course alive during a council, along with its former place and
 * duration, and the table of such rows. The table depends on the councils and the courses, which
 * it holds by reference, and its derived class answers searches from either side.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/cours/Cours.h"

#include <cstdint>
#include <span>

// A timetable course kept while a council takes place, with the place and duration it had
// before. A course is kept at most once per council.
struct TypeRelationConseilCoursMaintenu {
    // RelationDe fills a key by position, so adding, removing or moving a field here means
    // changing that key as well.
    uint32_t Ident;
    uint32_t NumeroConseil;       // 0 allowed
    uint32_t NumeroCoursMaintenu; // required
    uint32_t AnciennePlace;
    uint32_t AncienneDuree;
    bool EstCoEnseignement; // kept through co-teaching
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationConseilCoursMaintenu, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroConseil), TAV_CHAMP(NumeroCoursMaintenu),
                             TAV_CHAMP(AnciennePlace), TAV_CHAMP(AncienneDuree),
                             TAV_CHAMP(EstCoEnseignement))

class TXiRelationConseilCoursMaintenu_Base
    : public TXiClientServeur<TypeRelationConseilCoursMaintenu> {
    TAV_CLASSE_XI(TXiRelationConseilCoursMaintenu_Base, TXiClientServeur_)
public:
    TXiRelationConseilCoursMaintenu_Base(TXiConseilDeClasse &AConseils, TXiCours &ACours);

    void DeclarerReferencements() override;

protected:
    TXiConseilDeClasse &FConseils;
    TXiCours &FCours;
    // Unique; also the one index proposed to the references.
    TIndexComparaison<TypeRelationConseilCoursMaintenu> *FIndexConseilCours;
    // Serves the searches that start from a course, including EstCoursMaintenu.
    TIndexComparaison<TypeRelationConseilCoursMaintenu> *FIndexCoursConseil;
};

class TXiRelationConseilCoursMaintenu : public TXiRelationConseilCoursMaintenu_Base {
    TAV_CLASSE_XI(TXiRelationConseilCoursMaintenu, TXiRelationConseilCoursMaintenu_Base)
public:
    using TXiRelationConseilCoursMaintenu_Base::TXiRelationConseilCoursMaintenu_Base;

    // 0 when the council does not keep the course.
    uint32_t RelationDe(uint32_t AConseil, uint32_t ACours) const;
    // Row numbers, ordered by course.
    TCardinalDynArray RelationsDuConseil(uint32_t AConseil) const;
    // Row numbers, ordered by council; rows without a council are included.
    TCardinalDynArray RelationsDuCoursMaintenu(uint32_t ACours) const;
    bool EstCoursMaintenu(uint32_t ACours) const;
    // Same order as RelationsDuCoursMaintenu, reduced to the rows whose flag equals
    // ACoEnseignement.
    TypeListeCardinal RelationsDuCoursMaintenuEnCoEnseignement(uint32_t ACours,
                                                               bool ACoEnseignement) const;
    // Course numbers, not row numbers; an empty span gives an empty set.
    TypeEnsembleCardinal CoursMaintenusDesConseils(std::span<const uint32_t> AConseils,
                                                   bool ACoEnseignement) const;
};
