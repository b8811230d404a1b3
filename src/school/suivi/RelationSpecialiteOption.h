/*
 * Declares the link between specialities and options. The base class sets up the two tables and a
 * pair of mirrored indexes, and the derived class builds on them three kinds of answer: row
 * numbers, plain lists of the opposite side, and lists arranged in the option table's order. Row
 * numbers and option numbers share one integer type, so the caller must keep them apart.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/suivi/Option.h"
#include "school/suivi/Specialite.h"

#include <cstdint>
#include <span>

// An option open with a speciality.
struct TypeRelationSpecialiteOption {
    uint32_t Ident;
    uint32_t NumeroSpecialite; // required
    uint32_t NumeroOption;     // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationSpecialiteOption, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSpecialite), TAV_CHAMP(NumeroOption))

class TXiRelationSpecialiteOption_Base : public TXiClientServeur<TypeRelationSpecialiteOption> {
    TAV_CLASSE_XI(TXiRelationSpecialiteOption_Base, TXiClientServeur_)
public:
    TXiRelationSpecialiteOption_Base(TXiOption &AOptions, TXiSpecialite &ASpecialites);
    void DeclarerReferencements() override;

protected:
    // Serves the references and also lends its index to sort options. Like the specialities, it is
    // not owned and must outlive this table.
    TXiOption &FOptions;
    TXiSpecialite &FSpecialites;
    // Unique: (speciality, option).
    TIndexComparaison<TypeRelationSpecialiteOption> *FIndexSpecialiteOption;
    // The reverse key, for searches by option.
    TIndexComparaison<TypeRelationSpecialiteOption> *FIndexOptionSpecialite;
};

class TXiRelationSpecialiteOption : public TXiRelationSpecialiteOption_Base {
    TAV_CLASSE_XI(TXiRelationSpecialiteOption, TXiRelationSpecialiteOption_Base)
public:
    using TXiRelationSpecialiteOption_Base::TXiRelationSpecialiteOption_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t ASpecialite, uint32_t AOption) const;
    // Rows come by speciality here, and by option in the next method.
    TCardinalDynArray RelationsDeLOption(uint32_t AOption) const;
    TCardinalDynArray RelationsDeLaSpecialite(uint32_t ASpecialite) const;
    uint32_t GetNumeroOption(uint32_t ARelation) const;
    // Ascending.
    TypeListeCardinal OptionsDeLaSpecialite(uint32_t ASpecialite) const;
    TypeListeCardinal SpecialitesDeLOption(uint32_t AOption) const;
    // In the option table's order (Option1, Option2, Option3), each once.
    TypeListeCardinal OptionsTrieesDeLaSpecialite(uint32_t ASpecialite) const;
    // An option shared by several of the specialities appears once.
    TypeListeCardinal OptionsTrieesDesSpecialites(std::span<const uint32_t> ASpecialites) const;
    // The rows of those specialities that carry the option.
    TypeEnsembleCardinal RelationsDesSpecialitesAvecOption(std::span<const uint32_t> ASpecialites,
                                                           uint32_t AOption) const;
};
