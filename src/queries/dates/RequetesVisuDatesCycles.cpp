/*
 * Builds the display texts for cycles: a number, a labelled range, or the dates that a cycle or a
 * domain of cycles covers. The methods that take a domain first cut their own copy down to
 * DomainePlein, so that the first and last cycles they read are between 1 and 62. Dates come from
 * the calendar queries; the year's limits are applied here for one cycle and passed on as bounds
 * for a decomposed domain. Wording comes from translated resources. Nothing is kept between calls,
 * so their order does not matter.
 */
#include "queries/dates/RequetesVisuDatesCycles.h"

#include "core/dates/Calendrier.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "queries/base/TextesVisu.h"
#include "queries/dates/UtilitaireDatesDomainesCustom.h"

#include <algorithm>

TAV_RESSOURCE(RequetesVisu_DatesCycles, RS_Cycle, "Cycle")
TAV_RESSOURCE(RequetesVisu_DatesCycles, RS_Semaine, "Semaine")
TAV_RESSOURCE(RequetesVisu_DatesCycles, RS_SemaineS, "semaine %s")
TAV_RESSOURCE(RequetesVisu_DatesCycles, RS_SemainesS, "semaines %s")
TAV_RESSOURCE(RequetesVisu_DatesCycles, RS_CycleS, "cycle %s")
TAV_RESSOURCE(RequetesVisu_DatesCycles, RS_CyclesS, "cycles %s")
TAV_RESSOURCE(RequetesVisu_DatesCycles, RS_AnneeComplete, "Année complète")

using namespace Qt::StringLiterals;

QString TRequetesVisuDatesCycles::StrLibelleCycleOuSemaine() const {
    const TypeModeGrillesTav mode = FGrille.GetGrillesTavEnCycle();
    // Two grid modes count as cycles; any other mode, the weekly one included, reads as "Semaine".
    const bool enCycle = mode == TMG_CycleAvecferies || mode == TMG_CycleSansFeries;
    return ChargerChaineRessourceTraduite(enCycle ? RequetesVisu_DatesCycles_RS_Cycle
                                                  : RequetesVisu_DatesCycles_RS_Semaine);
}

QString TRequetesVisuDatesCycles::StrNumeroCycle(int32_t ACycle, bool ASemaineCalendaire) const {
    if (ASemaineCalendaire) {
        // Runs before the mode is looked at, so a calendar number asked for a week with no worked
        // day raises even when the grid is in cycles.
        FDatesCycles.VerifierJoursOuvres();
        // A negative cycle becomes 0 here, as the cast to unsigned would otherwise turn it into a
        // huge week number.
        if (!FDatesCycles.EstEnCycle())
            return TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t(std::max(ACycle, 0)),
                                                              FDatesCycles.DateDebutAnnee(), true);
    }
    return QString::number(ACycle);
}

QString TRequetesVisuDatesCycles::StrCyclesDomaine(TypeDomaine ADomaine,
                                                   bool ASemaineCalendaire) const {
    // Works on a by-value copy, so the caller's domain is untouched. Emptiness has to be tested
    // after this cut: a domain set only at position 0 or 63 becomes empty here and gives "?".
    ADomaine.Intersecter(DomainePlein);
    if (ADomaine.EstVide()) return QStringLiteral("?");
    const int32_t premier = ADomaine.PremierCycle(), dernier = ADomaine.DernierCycle();
    const bool semaines = !FDatesCycles.EstEnCycle();
    // Only the two ends are shown, gaps included: cycles 3, 4 and 5 give "semaines 3 - 5", and so
    // do 3 and 5 alone.
    if (premier == dernier)
        return Format(ChargerChaineRessourceTraduite(semaines ? RequetesVisu_DatesCycles_RS_SemaineS
                                                              : RequetesVisu_DatesCycles_RS_CycleS),
                      StrNumeroCycle(premier, ASemaineCalendaire));
    return Format(ChargerChaineRessourceTraduite(semaines ? RequetesVisu_DatesCycles_RS_SemainesS
                                                          : RequetesVisu_DatesCycles_RS_CyclesS),
                  StrNumeroCycle(premier, ASemaineCalendaire) + u" - "_s +
                      StrNumeroCycle(dernier, ASemaineCalendaire));
}

QString TRequetesVisuDatesCycles::StrDomaine(int32_t ACycle, bool AAvecNumero,
                                             bool ASemaineCalendaire, const QString &ATexteAvant,
                                             const QString &ATexteEntre) const {
    // Caps the cycle at the top only; a cycle below 1 goes to the calendar as it is.
    ACycle = std::min(ACycle, FDatesCycles.NombreSemaines());
    QString numero;
    if (AAvecNumero) {
        if (ASemaineCalendaire && FGrille.GetGrillesTavEnCycle() == TMG_CycleHebdomadaire)
            numero = QString::number(TMethodesCalendrier::NumeroSemaineCalendaire(
                FDatesCycles.PremierJourSemaine(ACycle)));
        else
            numero = QString::number(ACycle);
    }
    // The first and last weeks may stick out of the school year, so both ends are clamped to its
    // dates.
    const TDateTime premiere =
        std::max(FAnnee.GetPremiereDate(), FDatesCycles.PremierJourSemaine(ACycle));
    TDateTime derniere =
        std::min(FAnnee.GetDerniereDate(), FDatesCycles.DernierJourOuvreDeSemaine(ACycle));
    // The last worked day can fall before the clamped start: with Monday to Friday worked and a
    // year that starts on a Saturday, the first week would run from Saturday back to Friday. The
    // week's last day then replaces it, again clamped to the year.
    if (derniere < premiere)
        derniere = std::min(FAnnee.GetDerniereDate(), FDatesCycles.DernierJourSemaine(ACycle));
    const QString d1 = StrDateCourteVisu(premiere), d2 = StrDateCourteVisu(derniere);
    if (AAvecNumero) return ATexteAvant + numero + u" ("_s + d1 + ATexteEntre + d2 + u')';
    return ATexteAvant + d1 + ATexteEntre + d2;
}

TDateTime TRequetesVisuDatesCycles::DateDebut(int32_t ACycle, int32_t ACode) const {
    // The special codes sit at the extremes of int32_t, away from real day positions, and must be
    // tested before the code is used as a position. The two end codes are not recognised here, nor
    // the start codes in DateFin.
    if (ACode == CodePremierJourSemaine) return FDatesCycles.PremierJourSemaine(ACycle);
    if (ACode == CodePremierJourOuvre) return FDatesCycles.PremierJourOuvreDeSemaine(ACycle);
    return FDatesCycles.DateDuJourDeSemaine(ACode, ACycle);
}

TDateTime TRequetesVisuDatesCycles::DateFin(int32_t ACycle, int32_t ACode) const {
    if (ACode == CodeDernierJourOuvre) return FDatesCycles.DernierJourOuvreDeSemaine(ACycle);
    if (ACode == CodeDernierJourSemaine) return FDatesCycles.DernierJourSemaine(ACycle);
    return FDatesCycles.DateDuJourDeSemaine(ACode, ACycle);
}

QString TRequetesVisuDatesCycles::StrDatesDomaine(TypeDomaine ADomaine, TDateTime ABorneInf,
                                                  TDateTime ABorneSup, const QString &AFormat,
                                                  int32_t ACodeDebut, int32_t ACodeFin) const {
    ADomaine.Intersecter(DomainePlein);
    if (ADomaine.EstVide()) return QStringLiteral("?");
    // One span from the first cycle to the last, whatever gaps lie between;
    // StrDatesDomaineDecompose calls this once per run to keep gaps visible.
    return TUtilitaireDatesDomainesCustom::ToStrDate(DateDebut(ADomaine.PremierCycle(), ACodeDebut),
                                                     DateFin(ADomaine.DernierCycle(), ACodeFin),
                                                     ABorneInf, ABorneSup, AFormat);
}

QString TRequetesVisuDatesCycles::StrDatePremierCycleDomaine(TypeDomaine ADomaine,
                                                             TDateTime APlancher,
                                                             const QString &AFormat,
                                                             int32_t ACodeJour) const {
    ADomaine.Intersecter(DomainePlein);
    if (ADomaine.EstVide()) return QStringLiteral("?");
    // ACodeJour goes straight to the calendar as a day position; the special codes of DateDebut
    // and DateFin have no meaning here.
    return TUtilitaireDatesDomainesCustom::ToStrDatePremierCycle(
        FDatesCycles.DateDuJourDeSemaine(ACodeJour, ADomaine.PremierCycle()), APlancher, AFormat);
}

QString TRequetesVisuDatesCycles::StrDatesDomaineDecompose(TypeDomaine ADomaine,
                                                           const QString &AFormat,
                                                           const QString &ASeparateur,
                                                           int32_t ACodeDebut,
                                                           int32_t ACodeFin) const {
    // Positions 0 and 63 stand for no cycle: a domain set there is read as the year's.
    ADomaine.Intersecter(DomainePlein);
    if (ADomaine == DomainePlein)
        return ChargerChaineRessourceTraduite(RequetesVisu_DatesCycles_RS_AnneeComplete);
    QStringList textes;
    // Cycles 1, 2 and 5 give two texts, one for 1 to 2 and one for 5. An empty domain has no run,
    // so the result is "" and not the "?" of StrDatesDomaine.
    for (const TypeDomaine &suite : DecouperEnIntervalles(ADomaine))
        textes << StrDatesDomaine(suite, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate(),
                                  AFormat, ACodeDebut, ACodeFin);
    return textes.join(ASeparateur);
}
