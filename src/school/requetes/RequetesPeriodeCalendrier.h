#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/dates/Times.h"
#include "school/cours/ListeDomaine.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>
#include <cstdint>
#include <span>

class TParametresAnnee;
class TRequetesDatesCycles;
class TXiCalendrier;
class TXiPeriodeCalendrier;
class TXiRelationAlternancePeriodeCalendrierCalendrier;

// Which period of a calendar covers a week or meets a weeks domain, and the labels shown for
// active periods and alternances. An absent period reads as an empty one, an absent
// calendar as an empty label.
class TRequetesPeriodeCalendrier : public TRequetesViVUR {
    TAV_CLASSE(TRequetesPeriodeCalendrier, TRequetesViVUR)
public:
    // The year block is only kept.
    TRequetesPeriodeCalendrier(TXiPeriodeCalendrier &APeriodes, TXiCalendrier &ACalendriers,
                               TXiRelationAlternancePeriodeCalendrierCalendrier &ALiens,
                               TParametresAnnee &AAnnee, TRequetesDatesCycles &ADatesCycles)
        : FPeriodes(APeriodes), FCalendriers(ACalendriers), FLiens(ALiens), FAnnee(AAnnee),
          FDatesCycles(ADatesCycles) {}

    // "Période active : A" for one period, "Périodes actives : A, B" otherwise.
    QString LibellePeriodesActives(std::span<const uint32_t> APeriodes) const;
    // "Année Complète" when the whole-year period is among them; else the labels of the
    // calendars linked to them, by number, joined by ", ".
    QString LibelleCalendriersDesPeriodes(std::span<const uint32_t> APeriodes) const;
    // The alternance's period labels, by calendar: " + " inside one calendar, ", " between
    // calendars; the whole-year period left out.
    QString LibelleAlternance(uint32_t AAlternance) const;
    // From 1, among the calendar's periods in domain order; 0 when the period is not met.
    int32_t RangPeriodeDansCalendrier(uint32_t ACalendrier, uint32_t APeriode) const;
    // The calendar's periods are those it is linked to, the whole-year period dropped when
    // it has others; ascending.
    // The first holding the week; 0 for none and for a week outside 1 to 63.
    uint32_t PeriodeDuCalendrierContenantSemaine(uint32_t ACalendrier, int32_t ASemaine) const;
    TypeListeCardinal PeriodesDuCalendrierSurDomaine(uint32_t ACalendrier,
                                                     const TypeDomaine &ADomaine) const;
    // Never the whole-year period; empty when every period of the calendar meets the domain.
    TypeListeCardinal PeriodesPartiellesDuCalendrierSurDomaine(uint32_t ACalendrier,
                                                               const TypeDomaine &ADomaine) const;
    // The calendars having, for each domain, a period of exactly that domain.
    TypeEnsembleCardinal CalendriersAvecDomaines(const TypeListeDomaine &ADomaines) const;
    // Whether a closed period does not lie strictly between the two dates. A period whose
    // domain is empty has no dates and is skipped.
    bool ExistePeriodeClotureeHorsDates(TDateTime ADebut, TDateTime AFin) const;
    TypeListeDomaine DomainesDesPeriodesDuCalendrier(uint32_t ACalendrier) const;

private:
    TypeEnsembleCardinal PeriodesDuCalendrier(uint32_t ACalendrier) const;

    TXiPeriodeCalendrier &FPeriodes;
    TXiCalendrier &FCalendriers;
    TXiRelationAlternancePeriodeCalendrierCalendrier &FLiens;
    TParametresAnnee &FAnnee;
    TRequetesDatesCycles &FDatesCycles;
};
