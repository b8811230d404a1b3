#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/types/CompagnonsDomaine.h"

#include <cstdint>

class TXiAlternance;
class TXiCalendrier;
class TXiPeriodeCalendrier;

// Which alternance stands for which calendar period in which calendar.
struct TypeRelationAlternancePeriodeCalendrierCalendrier {
    uint32_t Ident;
    TypeOrigineCreationRAPCC OrigineCreation;
    uint32_t NumeroAlternance;
    uint32_t NumeroPeriodeCalendrier;
    uint32_t NumeroCalendrier; // 0: the default calendar
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationAlternancePeriodeCalendrierCalendrier, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(NumeroAlternance),
                             TAV_CHAMP(NumeroPeriodeCalendrier), TAV_CHAMP(NumeroCalendrier))

// What becomes of the whole-year period in a calendar's periods: removed when others are
// there, always removed, kept.
enum class TypeModePeriodePredefinie : uint8_t { mppAutomatique, mppSans, mppAvec };

// An alternance number meaning that no single alternance stands for the period.
inline constexpr uint32_t AucuneAlternanceUnique = 0x7FFFFFFF;

class TXiRelationAlternancePeriodeCalendrierCalendrier_Base
    : public TXiClientServeur<TypeRelationAlternancePeriodeCalendrierCalendrier> {
    TAV_CLASSE_XI(TXiRelationAlternancePeriodeCalendrierCalendrier_Base, TXiClientServeur_)
public:
    TXiRelationAlternancePeriodeCalendrierCalendrier_Base(TXiAlternance &AAlternances,
                                                          TXiCalendrier &ACalendriers,
                                                          TXiPeriodeCalendrier &APeriodes);

    void DeclarerReferencements() override;
    // The empty link once, user links left out, every other origin any number.
    static TypeModeIndexation
    ModeIndexOrigine(const TypeRelationAlternancePeriodeCalendrierCalendrier &ARecord);

protected:
    using TRelation = TypeRelationAlternancePeriodeCalendrierCalendrier;
    TXiAlternance &FAlternances;
    TXiCalendrier &FCalendriers;
    TXiPeriodeCalendrier &FPeriodes;
    TIndexComparaison<TRelation> *FIndexAlternance;
    TIndexComparaison<TRelation> *FIndexCalendrier;
    TIndexComparaison<TRelation> *FIndexPeriode;
    TIndexComparaison<TRelation> *FIndexOrigine;
};

class TXiRelationAlternancePeriodeCalendrierCalendrier
    : public TXiRelationAlternancePeriodeCalendrierCalendrier_Base {
    TAV_CLASSE_XI(TXiRelationAlternancePeriodeCalendrierCalendrier,
                  TXiRelationAlternancePeriodeCalendrierCalendrier_Base)
public:
    TXiRelationAlternancePeriodeCalendrierCalendrier(TXiAlternance &AAlternances,
                                                     TXiCalendrier &ACalendriers,
                                                     TXiPeriodeCalendrier &APeriodes)
        : TXiRelationAlternancePeriodeCalendrierCalendrier_Base(AAlternances, ACalendriers,
                                                                APeriodes),
          FPredefinie(*this) {}

    // The predefined link may change but not go.
    bool EstSupprimable(uint32_t ANumero) const override;
    // The empty alternance and the whole-year period as they are at the call.
    void ValeursParDefautDe(TRelation &ARecord) const override;

    // Follows rollbacks, 0 after Vider.
    uint32_t NumeroRelationPredefinie() const { return FPredefinie; }
    void SetNumeroRelationPredefinie(uint32_t ANumero) { FPredefinie = ANumero; }

    uint32_t NumeroRelation(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode) const;
    uint32_t NumeroRelationAlternancePeriodeCalendrier(uint32_t AAlternance, uint32_t APeriode,
                                                       uint32_t ACalendrier) const {
        return NumeroRelation(AAlternance, ACalendrier, APeriode);
    }
    // The link of an origin held once; 0 for any other origin.
    uint32_t NumeroRelationDOrigine(TypeOrigineCreationRAPCC AOrigine) const;
    TCardinalDynArray RelationsDeAlternance(uint32_t AAlternance) const;
    TCardinalDynArray RelationsDuCalendrier(uint32_t ACalendrier) const;
    TCardinalDynArray RelationsDePeriode(uint32_t APeriode) const;
    TCardinalDynArray RelationsDePeriodeEtCalendrier(uint32_t APeriode, uint32_t ACalendrier) const;
    TCardinalDynArray RelationsDAlternanceDansCalendrier(uint32_t AAlternance,
                                                         uint32_t ACalendrier) const;
    int32_t NombreRelationsDAlternanceDansCalendrier(uint32_t AAlternance,
                                                     uint32_t ACalendrier) const;
    bool EstPeriodeDuCalendrier(uint32_t APeriode, uint32_t ACalendrier) const;
    bool UnePeriodeEstLieeAuCalendrier(uint32_t ACalendrier,
                                       const TCardinalDynArray &APeriodes) const;
    TypeEnsembleCardinal PeriodesDuCalendrier(uint32_t ACalendrier,
                                              TypeModePeriodePredefinie AMode) const;
    int32_t NombrePeriodesDuCalendrier(uint32_t ACalendrier,
                                       TypeModePeriodePredefinie AMode) const {
        return PeriodesDuCalendrier(ACalendrier, AMode).Count();
    }
    // The calendar's periods, the whole year left out, that meet ADomaine.
    int32_t NombrePeriodesDuCalendrierSurDomaine(uint32_t ACalendrier, TypeDomaine ADomaine) const;
    // Calendar 0 included.
    TypeEnsembleCardinal CalendriersDePeriode(uint32_t APeriode) const;
    TypeEnsembleCardinal CalendriersDePeriodes(const TCardinalDynArray &APeriodes) const;
    // The calendar's periods (the whole year kept) linked to no other calendar.
    TypeEnsembleCardinal PeriodesPropresAuCalendrier(uint32_t ACalendrier) const;
    // Raises EExceptionArticleInexistant when a linked period is missing.
    TypeDomaine DomaineAlternance(uint32_t AAlternance) const;
    // In link order, the alternances of the period's links in the calendar that have this
    // period as their only one there.
    TCardinalDynArray AlternancesDePeriodeDansCalendrier(uint32_t APeriode,
                                                         uint32_t ACalendrier) const;
    // The single alternance of the period in the calendar; the weekly alternance when the
    // period has the same ones as the whole year in the default calendar;
    // AucuneAlternanceUnique otherwise.
    uint32_t AlternanceDePeriode(uint32_t APeriode, uint32_t ACalendrier) const;
    // The first, by number, of the calendar's periods that holds the cycle; 0 when none.
    uint32_t PeriodeDuCalendrierContenantCycle(uint32_t ACalendrier, uint32_t ACycle) const;
    bool CalendrierAPeriodeCloturee(uint32_t ACalendrier) const;

private:
    TCelluleTransactionnelle FPredefinie;
};
