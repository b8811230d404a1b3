#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/dates/DateHeure.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// Texts of a cycle and of a domain of cycles: "Semaine 12 (dates)", "semaines 3 - 5", and the
// dates of each run of consecutive cycles of a domain, written by
// TUtilitaireDatesDomainesCustom.
class TRequetesVisuDatesCycles : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuDatesCycles, TRequetesViVUR)
public:
    // Day codes of StrDatesDomaine: the first day of the first cycle's week or its first
    // working day; the last working day or the last day of the last cycle's week. Any other
    // code is a day position of that cycle.
    static constexpr int32_t CodePremierJourSemaine = INT32_MIN;
    static constexpr int32_t CodePremierJourOuvre = INT32_MIN + 1;
    static constexpr int32_t CodeDernierJourOuvre = INT32_MAX - 1;
    static constexpr int32_t CodeDernierJourSemaine = INT32_MAX;

    TRequetesVisuDatesCycles(TParametresAnnee &AAnnee, TParametresGrille &AGrille,
                             TRequetesDatesCycles &ADatesCycles)
        : FAnnee(AAnnee), FGrille(AGrille), FDatesCycles(ADatesCycles) {}

    // ATexteAvant, the number (with AAvecNumero), then the first and last dates of the cycle
    // within the year, ATexteEntre between them; a cycle past the calendar is its last one.
    QString StrDomaine(int32_t ACycle, bool AAvecNumero, bool ASemaineCalendaire,
                       const QString &ATexteAvant, const QString &ATexteEntre) const;
    QString StrLibelleCycleOuSemaine() const;
    // "semaine(s) %s" or "cycle(s) %s" with the first and last cycles; "?" when empty.
    QString StrCyclesDomaine(TypeDomaine ADomaine, bool ASemaineCalendaire) const;
    // With ASemaineCalendaire and weekly cycles, the calendar week number; raises
    // "Aucun jour ouvré dans la semaine" when no weekday is worked.
    QString StrNumeroCycle(int32_t ACycle, bool ASemaineCalendaire) const;
    // "?" for an empty domain.
    QString StrDatesDomaine(TypeDomaine ADomaine, TDateTime ABorneInf, TDateTime ABorneSup,
                            const QString &AFormat, int32_t ACodeDebut, int32_t ACodeFin) const;
    QString StrDatePremierCycleDomaine(TypeDomaine ADomaine, TDateTime APlancher,
                                       const QString &AFormat, int32_t ACodeJour) const;
    // Each run of consecutive cycles within the year's bounds, joined by ASeparateur;
    // "Année complète" for every cycle 1 to 62, "" for an empty domain.
    QString StrDatesDomaineDecompose(TypeDomaine ADomaine, const QString &AFormat,
                                     const QString &ASeparateur, int32_t ACodeDebut,
                                     int32_t ACodeFin) const;

private:
    TDateTime DateDebut(int32_t ACycle, int32_t ACode) const;
    TDateTime DateFin(int32_t ACycle, int32_t ACode) const;

    TParametresAnnee &FAnnee;
    TParametresGrille &FGrille;
    TRequetesDatesCycles &FDatesCycles;
};
