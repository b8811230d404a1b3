/*
 * Defines the record of a mention given to a pupil for a period and the table that holds and
 * searches such records. Three indexes in the base class support the searches of the derived
 * class: one by pupil, one by mention and one by period alone. The linked pupil, mention and
 * period tables are only referenced, not owned.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/notation/Mention.h"
#include "school/notation/PeriodeNotation.h"

#include <QString>
#include <cstdint>

// The mention awarded to a pupil for a grading period, once per pupil and period.
struct TypeRelationPeriodeNotationEleve {
    uint32_t Ident;
    uint32_t NumeroPeriodeNotation; // required
    uint32_t NumeroEleve;           // required
    uint32_t NumeroMention;         // required
    QString Commentaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationPeriodeNotationEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroPeriodeNotation), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroMention), TAV_CHAMP(Commentaire))

class TXiRelationPeriodeNotationEleve_Base
    : public TXiClientServeur<TypeRelationPeriodeNotationEleve> {
    TAV_CLASSE_XI(TXiRelationPeriodeNotationEleve_Base, TXiClientServeur_)
public:
    TXiRelationPeriodeNotationEleve_Base(TXiEleve &AEleves, TXiMention &AMentions,
                                         TXiPeriodeNotation &APeriodes);

    void DeclarerReferencements() override;

protected:
    // Bound at construction and not rebindable; the three tables must live at least as long as
    // this object.
    TXiEleve &FEleves;
    TXiMention &FMentions;
    TXiPeriodeNotation &FPeriodes;
    TIndexComparaison<TypeRelationPeriodeNotationEleve> *FIndexElevePeriode; // unique
    // Not unique, as several pupils can get the same mention in one period.
    TIndexComparaison<TypeRelationPeriodeNotationEleve> *FIndexMentionPeriode;
    TIndexComparaison<TypeRelationPeriodeNotationEleve> *FIndexPeriode;
};

class TXiRelationPeriodeNotationEleve : public TXiRelationPeriodeNotationEleve_Base {
    TAV_CLASSE_XI(TXiRelationPeriodeNotationEleve, TXiRelationPeriodeNotationEleve_Base)
public:
    using TXiRelationPeriodeNotationEleve_Base::TXiRelationPeriodeNotationEleve_Base;

    uint32_t NumeroRelationPeriodeEleve(uint32_t AEleve, uint32_t APeriode) const;
    // By period.
    TCardinalDynArray NumerosRelationsDeEleve(uint32_t AEleve) const;
    // Sorted by period, the second field of the mention index.
    TCardinalDynArray NumerosRelationsDeMention(uint32_t AMention) const;
    TCardinalDynArray NumerosRelationsDePeriodeNotation(uint32_t APeriode) const;
    // Reads through ChampOu, so a number without a row yields its fallback value.
    uint32_t MentionDeRelation(uint32_t ANumero) const;
    uint32_t MentionDeElevePourPeriode(uint32_t AEleve, uint32_t APeriode) const;
};
