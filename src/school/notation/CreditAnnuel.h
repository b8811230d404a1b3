/*
 * Declares the yearly credit record and its table, which ties each record to a pupil and,
 * optionally, to a mention. Pupil and year together identify one record, and the base class holds
 * the indexes that the queries of the derived class use.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/notation/AssiduiteItalienne.h"

#include <cstdint>

// Declared only by name, since the table merely keeps references to them here.
class TXiEleve;
class TXiMention;

// The credits a pupil earns in one school year, with the year's mention and attendance.
struct TypeCreditAnnuel {
    uint32_t Ident;
    uint32_t NumeroEleve;
    int32_t Annee;
    int32_t NombreCredits;
    bool Verrouille;
    uint32_t NumeroMention; // 0 when none
    TypeAssiduiteAnnuelleItalienne Assiduite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCreditAnnuel, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(Annee), TAV_CHAMP(NombreCredits), TAV_CHAMP(Verrouille),
                             TAV_CHAMP(NumeroMention), TAV_CHAMP(Assiduite))

class TXiCreditAnnuel_Base : public TXiClientServeur<TypeCreditAnnuel> {
    TAV_CLASSE_XI(TXiCreditAnnuel_Base, TXiClientServeur_)
public:
    // Both tables are kept by reference and must outlive this one.
    TXiCreditAnnuel_Base(TXiEleve &AEleves, TXiMention &AMentions);

    void DeclarerReferencements() override;

protected:
    TXiEleve &FEleves;
    TXiMention &FMentions;
    TIndexComparaison<TypeCreditAnnuel> *FIndexEleveAnnee; // unique
    TIndexComparaison<TypeCreditAnnuel> *FIndexAnneeVerrouille;
    TIndexComparaison<TypeCreditAnnuel> *FIndexMention;
};

class TXiCreditAnnuel : public TXiCreditAnnuel_Base {
    TAV_CLASSE_XI(TXiCreditAnnuel, TXiCreditAnnuel_Base)
public:
    using TXiCreditAnnuel_Base::TXiCreditAnnuel_Base;

    // Returns 0 when the pupil has no record for that year; the unique index leaves at most one.
    uint32_t NumeroCreditAnnuel(uint32_t AEleve, int32_t AAnnee) const;
    // By year.
    TCardinalDynArray CreditsDeEleve(uint32_t AEleve) const;
    TCardinalDynArray CreditsDeMention(uint32_t AMention) const;
};
