#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>
#include <span>

// A combination of up to three options (codes or names) that can go with an orientation
// wish.
struct TypeOption {
    uint32_t Ident;
    QString Option1; // the three together unique
    QString Option2;
    QString Option3;

    // The fields holding at least one character.
    int32_t NombreOptions() const;
    // ACode is empty or equals one of the three fields, ASCII letters compared without case.
    bool ContientOption(const QString &ACode) const;
    // This candidate holds, position by position, the first n options of AAutre, n being the
    // smaller of the two counts; true when either is empty.
    bool EstCompatibleAvec(const TypeOption &AAutre) const;
    // The stricter test of a pupil's wish: each field of AChoisie, up to the larger of the two
    // counts, is empty or held by this candidate, so a candidate of two options never holds a
    // choice of three.
    bool CouvreOptionsDe(const TypeOption &AChoisie) const;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeOption, TAV_CHAMP(Ident), TAV_CHAMP(Option1), TAV_CHAMP(Option2),
                             TAV_CHAMP(Option3))

class TXiOption_Base : public TXiClientServeur<TypeOption> {
    TAV_CLASSE_XI(TXiOption_Base, TXiClientServeur_)
public:
    TXiOption_Base();

protected:
    TIndexComparaison<TypeOption> *FIndexOptions; // unique
    TIndexComparaison<TypeOption> *FIndexOption2;
    TIndexComparaison<TypeOption> *FIndexOption3;
};

class TXiOption : public TXiOption_Base {
    TAV_CLASSE_XI(TXiOption, TXiOption_Base)
public:
    using TXiOption_Base::TXiOption_Base;

    // The unique index (Option1, Option2, Option3), by which the orientation tables sort
    // options.
    const TIndexComparaison<TypeOption> &IndexOptions() const { return *FIndexOptions; }

    uint32_t NumeroDeOptions(const QString &AOption1, const QString &AOption2,
                             const QString &AOption3) const;
    // The non-empty options trimmed, joined by " - "; a field of blanks still counts, so the
    // text may end with the separator.
    QString GetLibelle(uint32_t ANumero) const;
    // Ascending: the existing candidates compatible with ANumero; empty when it is missing.
    TCardinalDynArray OptionsCompatibles(uint32_t ANumero,
                                         std::span<const uint32_t> ACandidats) const;
    // Ascending: the candidates compatible with every combination of AOptions in turn.
    TCardinalDynArray OptionsCompatiblesAvecToutes(std::span<const uint32_t> AOptions,
                                                   std::span<const uint32_t> ACandidats) const;
    // Ascending: the existing candidates that cover every existing combination of
    // AChoisies (CouvreOptionsDe).
    TCardinalDynArray OptionsCouvrantToutes(std::span<const uint32_t> AChoisies,
                                            std::span<const uint32_t> ACandidats) const;
};
