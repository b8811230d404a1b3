/*
 * Declares the link between a guardian and a meeting, with the table class that queries it from
 * both sides. The base class keeps the two tables, the indexes and the reference declarations; the
 * derived class builds its lookups on them. Methods named after Relations return link row numbers,
 * and those named after Rencontres or Responsables return the numbers stored in the links.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/agenda/Rencontre.h"
#include "school/familles/Responsable.h"

#include <cstdint>

// A guardian who attends a parent-teacher meeting.
struct TypeRelationRencontreResponsable {
    uint32_t Ident;
    uint32_t NumeroRencontre;
    uint32_t NumeroResponsable;
};
// Indexes and references in the .cpp refer to these fields by name as text, so renaming one means
// changing those strings too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationRencontreResponsable, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroRencontre), TAV_CHAMP(NumeroResponsable))

class TXiRelationRencontreResponsable_Base
    : public TXiClientServeur<TypeRelationRencontreResponsable> {
    TAV_CLASSE_XI(TXiRelationRencontreResponsable_Base, TXiClientServeur_)
public:
    TXiRelationRencontreResponsable_Base(TXiRencontre &ARencontres, TXiResponsable &AResponsables);

    void DeclarerReferencements() override;

protected:
    // Needed beyond the reference declaration: the session queries read each meeting's session,
    // teacher and pupil from it.
    TXiRencontre &FRencontres;
    TXiResponsable &FResponsables;
    TIndexComparaison<TypeRelationRencontreResponsable> *FIndexRencontreResponsable; // unique
    // Led by the guardian; every walk over a guardian's meetings starts from it.
    TIndexComparaison<TypeRelationRencontreResponsable> *FIndexResponsableRencontre;
};

class TXiRelationRencontreResponsable : public TXiRelationRencontreResponsable_Base {
    TAV_CLASSE_XI(TXiRelationRencontreResponsable, TXiRelationRencontreResponsable_Base)
public:
    using TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base;

    // The link's row number, or 0 when the guardian is not linked to the meeting.
    uint32_t NumeroRelation(uint32_t ARencontre, uint32_t AResponsable) const;
    bool EstResponsableDeRencontre(uint32_t ARencontre, uint32_t AResponsable) const;
    TCardinalDynArray RelationsDeRencontre(uint32_t ARencontre) const;
    TCardinalDynArray RelationsDeResponsable(uint32_t AResponsable) const;
    // Ascending.
    TCardinalDynArray ResponsablesDeRencontre(uint32_t ARencontre) const;
    // Reads only the links, so it also lists a meeting that no longer exists, in ascending order
    // and for all sessions.
    TCardinalDynArray RencontresDeResponsable(uint32_t AResponsable) const;

    // The guardian's meetings in link order. These two raise EExceptionArticleInexistant for a
    // link naming a meeting no longer there; the existence tests skip it.
    TCardinalDynArray RencontresDeResponsableDansSession(uint32_t AResponsable,
                                                         uint32_t ASession) const;
    TCardinalDynArray RencontresDeResponsablePourEleveDansSession(uint32_t AResponsable,
                                                                  uint32_t AEleve,
                                                                  uint32_t ASession) const;
    // True when at least one meeting matches, whichever pupil it concerns; use ExisteRencontre
    // when the pupil matters.
    bool ExisteRencontreProfesseurResponsableDansSession(uint32_t AProfesseur,
                                                         uint32_t AResponsable,
                                                         uint32_t ASession) const;
    // All four numbers must match in a single meeting: one with the right teacher and another with
    // the right pupil do not add up to true.
    bool ExisteRencontre(uint32_t ASession, uint32_t AResponsable, uint32_t AProfesseur,
                         uint32_t AEleve) const;

private:
    // The meetings of the guardian's readable links, in link order.
    template <class F> bool ParcourirRencontres(uint32_t AResponsable, F &&AVisiter) const;
};
