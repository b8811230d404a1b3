#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/cours/ListeDomaine.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>
#include <span>

struct TypeCours;
class TXiAlternance;
class TXiCalendrier;
class TXiCours;
class TXiPeriodeCalendrier;
class TXiRelationAlternancePeriodeCalendrierCalendrier;

// Which alternance fits a course, which alternances the editor may change, the numerator of
// a weekly pattern and the calendar periods a course spans. Missing rows give the neutral
// answer (the empty alternance, 0, false, nothing); nothing here raises.
class TRequetesAlternance : public TRequetesViVUR {
    TAV_CLASSE(TRequetesAlternance, TRequetesViVUR)
public:
    TRequetesAlternance(TXiAlternance &AAlternances, TXiCalendrier &ACalendriers, TXiCours &ACours,
                        TXiPeriodeCalendrier &APeriodes,
                        TXiRelationAlternancePeriodeCalendrierCalendrier &ARelations)
        : FAlternances(AAlternances), FCalendriers(ACalendriers), FCours(ACours),
          FPeriodes(APeriodes), FRelations(ARelations) {}

    // The alternance of the course's calendar whose domain is the course's own potential
    // domain (or ADomaine) and whose frequencies fit the course's weeks best; the empty
    // alternance when none fits, and at once for a course of one fortnight on part of the
    // year.
    uint32_t NumeroAlternanceDuCours(const TypeCours &ACours) const;
    uint32_t NumeroAlternanceDuCoursSurDomaine(const TypeCours &ACours, TypeDomaine ADomaine) const;
    // False for a predefined alternance, and for a trimester or semester one once a calendar
    // of that model exists; true for a missing one.
    bool EstAlternanceEditable(uint32_t AAlternance) const;
    // The numerator of the first alternance, in code order, of that domain, of frequency {H}
    // alone and linked to the calendar; 0 when none.
    uint32_t NumerateurAlternanceHebdomadaire(TypeDomaine ADomaine, uint32_t ACalendrier) const;
    // Some link of the alternance names a closed period.
    bool EstAlternanceSurPeriodeCloturee(uint32_t AAlternance) const;
    // ADomaines replaced by the domains of the periods of the course's calendar that meet its
    // potential domain, in period order. With AFiltre they must meet ADomaine too, and the
    // whole year is left out when the table holds other periods.
    void DomainesDesPeriodesDuCours(TypeListeDomaine &ADomaines, uint32_t ACours, bool AFiltre,
                                    TypeDomaine ADomaine) const;
    // The closed periods of the calendars of ACours[0] to ACours[ADernier] that meet each
    // course's potential domain; APeriodes is replaced.
    void PeriodesClotureesDesCours(TypeEnsembleCardinal &APeriodes,
                                   std::span<const uint32_t> ACours, int32_t ADernier) const;
    // The alternance standing alone for the period in the calendar; with several, the weekly
    // alternance when they outnumber (or outrank) those of the whole year in the default
    // calendar, else 0. The empty alternance when there is none, or when the whole year has
    // none.
    uint32_t AlternanceDeLaPeriode(uint32_t APeriode, uint32_t ACalendrier) const;

private:
    uint32_t AlternanceVide() const;
    bool EstLieeAuCalendrier(uint32_t AAlternance, uint32_t ACalendrier) const;
    TypeEnsembleCardinal AlternancesDePeriode(uint32_t APeriode, uint32_t ACalendrier) const;

    TXiAlternance &FAlternances;
    TXiCalendrier &FCalendriers;
    TXiCours &FCours;
    TXiPeriodeCalendrier &FPeriodes;
    TXiRelationAlternancePeriodeCalendrierCalendrier &FRelations;
};
