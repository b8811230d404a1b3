#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/base/RequetesXi.h"
#include "school/types/CorrespondanceDatesCycles.h"
#include "school/types/DemiJournee.h"
#include "school/types/IntervalDateTime.h"
#include "school/types/JoursSemaine.h"
#include "school/types/ListeIntervalDateTime.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class TParametresAnnee;
class TParametresGrille;
class TXiDateDeJourCycle;
class TXiJourDeCycle;
class TXiJourFerie;

enum TypeOptionCorrespondanceDatesCycles : uint8_t {
    // The dates tied to a cycle day are left out: every working day takes the next day.
    ocdcSansDatesDeJoursCycle,
};
using TypeOptionsCorrespondanceDatesCycles =
    TEnsembleDe<TypeOptionCorrespondanceDatesCycles, ocdcSansDatesDeJoursCycle,
                ocdcSansDatesDeJoursCycle>;

// The cycle calendar of the school year: which week (cycle) and day of the week a date
// is, and which date a day of a week falls on. A week is J working days (the grid's days
// per cycle); day 0 is its first working day. The table of the year is computed on the
// first question after construction or Invalider, and answers every question inside it
// by array reads: 386 days from DateDebutAnnee and weeks 1 to 62. Outside it the answers
// are counted working day by working day from the table's edges.
//
// Out of their domain the queries answer sentinels (-1, 0, the null date, false) rather
// than raising; only those that count working days outside the table raise "Aucun jour
// ouvré dans la semaine" when the grid works no weekday. With such a grid the table holds
// no dated day at all.
class TRequetesDatesCycles : public TRequetesXi {
    TAV_CLASSE(TRequetesDatesCycles, TRequetesXi)
public:
    TRequetesDatesCycles(TXiJourDeCycle &AJoursDeCycle, TXiDateDeJourCycle &ADatesDeJoursCycle,
                         TXiJourFerie &AJoursFeries, TParametresGrille &AGrille,
                         TParametresAnnee &AAnnee);

    // Whether the table was valid; it is rebuilt on the next question. The per-place week
    // memos of the places queries go with it.
    bool Invalider();
    void Actualiser();
    // The table from APremiereDate (moved back to the first day of the week when weeks are
    // aligned) for ADerniereDate's year, into ACorrespondance.
    void CalculerCorrespondance(TDateTime APremiereDate, TDateTime ADerniereDate,
                                TypeCorrespondanceDatesCycles &ACorrespondance,
                                TypeOptionsCorrespondanceDatesCycles AOptions = {});
    // 0 when the grid works no weekday.
    int32_t NombreSemaines();
    TDateTime DateDebutAnnee();
    // The last date of the week holding the year's last date; the null date when the grid
    // works no weekday.
    TDateTime DateFinAnnee();

    // Weeks of a date.
    // (-1, -1) outside the table's 386 days.
    TypeCycleEtIndice SemaineEtJourDeDate(TDateTime ADate);
    // AMode 0: a date before the year is taken as its first; a day off looks at the next
    // days. 1: after the year as its last; a day off looks back. Any other: the date alone.
    // ASemaine and AJour are those of the last lookup, -1 when none was made.
    bool SemaineDeDate(TDateTime ADate, uint8_t AMode, int32_t &ASemaine, int32_t &AJour);
    // 0 when none is found.
    int32_t JourDeCycleDeDate(TDateTime ADate);
    // Any date: outside the table the week is counted and the day is the number of working
    // days after the week's first date (-1 for a day off).
    bool SemaineEtJourEtendus(TDateTime ADate, TypeCycleEtIndice &AResultat);
    int32_t NumeroSemaineDeDate(TDateTime ADate);
    // The week of ADate in a year whose table would start on APremiereDate.
    int32_t NumeroSemaineDepuis(TDateTime ADate, TDateTime APremiereDate);
    // The week of the date brought into the year.
    int32_t SemaineDeDateDansAnnee(TDateTime ADate, bool &ADansAnnee);
    // The week holding the date, counted outside the year.
    int32_t SemaineDeLaDate(TDateTime ADate);
    int32_t SemaineDuJour();
    // Seven-day weeks from DateDebutAnnee, bounded by the year.
    int32_t SemaineCalendaireDeDate(TDateTime ADate, bool &ADansAnnee);

    // Dates of a week; weeks outside 1 to 62 are counted.
    TDateTime PremierJourSemaine(int32_t ASemaine);
    TDateTime DernierJourSemaine(int32_t ASemaine);
    TDateTime PremierJourDeSemaineDeDate(TDateTime ADate);
    TDateTime DernierJourDeSemaineDeDate(TDateTime ADate);
    // The null date for a skipped day; a week or day out of range gives the bound of the
    // year or of the week it passes.
    TDateTime DateDuJourDeSemaine(int32_t AJour, int32_t ASemaine);
    // A skipped day gives the week's last working date when it comes after the week's
    // first dated day, else the week's first one.
    TDateTime DateDuJourDeSemaineOuVoisin(int32_t AJour, int32_t ASemaine);
    TDateTime DateDuJourDeCycle(int32_t ASemaine, int32_t AJour);
    TDateTime PremierJourOuvreDeSemaine(int32_t ASemaine);
    TDateTime DernierJourOuvreDeSemaine(int32_t ASemaine);
    bool JourDeSemaineUtilise(int32_t ASemaine, int32_t AJour);
    TIntegerDynArray JoursUtilisesDeSemaine(int32_t ASemaine);

    // Grid modes and masked dates.
    bool EstEnCycle();
    bool EstCalqueSurSemaines();
    // Sorted, without repeats.
    QList<TDateTime> DatesMasquees();
    QList<TDateTime> DatesFeriesMasquees();
    // Ascending.
    TIntegerDynArray SemainesAJoursSautes();
    // For a table computed from ADebut to AFin, in its numbering: the weeks holding tied
    // dates, the weeks they end early, and, when there are some and neither end is the year's,
    // every week from ADebut's to AFin's. Their days are read from the dates, not taken as all
    // worked.
    TypeDomaine CyclesIrreguliers(TDateTime ADebut, TDateTime AFin);
    void VerifierJoursOuvres();

    // Working days. A day of a cycle is a working day of a week within the year; an open
    // day is one that is no public holiday.
    bool EstJourDeCycle(TDateTime ADate);
    bool EstJourOuvre(TDateTime ADate);
    bool EstDemiJourneeDeCycle(TDateTime ADate, TypeDemiJournee ADemiJournee);
    bool EstDemiJourneeOuvree(TDateTime ADate, TypeDemiJournee ADemiJournee);
    // Both dates included, within the table's bounds.
    int32_t NombreJoursDeCycleEntreDates(TDateTime ADate1, TDateTime ADate2);
    // Both dates included, in either order, also outside the year.
    int32_t NombreJoursOuvresEntreDates(TDateTime ADate1, TDateTime ADate2);
    TDateTime AvancerJoursDeCycle(TDateTime ADate, int32_t ANombre);
    TDateTime ReculerJoursDeCycle(TDateTime ADate, int32_t ANombre);
    // Clamped into the year.
    TDateTime AvancerJoursOuvres(TDateTime ADate, int32_t ANombre);
    TDateTime ReculerJoursOuvres(TDateTime ADate, int32_t ANombre);
    // The nearest open day within the bounds (the year's when AMinimum is 0), searched
    // towards the past or the future first; AMessage says why the date was not kept.
    TDateTime AjusterDateChoisie(TDateTime ADate, bool AVersLePasse, bool AAvecMessage,
                                 QString &AMessage, TDateTime AMinimum, TDateTime AMaximum);
    TDateTime AjusterDateChoisieSansMessage(TDateTime ADate, bool AVersLePasse, TDateTime AMinimum,
                                            TDateTime AMaximum);

    // Months, the current week and domains. AMois 1 is the month of DateDebutAnnee; with
    // ABorner the weeks are kept within 1 to 62.
    void SemainesDuMois(int32_t AMois, int32_t &APremiere, int32_t &ADerniere, bool ABorner);
    TDateTime DebutSemaineDuJour();
    TDateTime FinSemaineDuJour();
    void BornesDuDomaine(TypeDomaine ADomaine, TDateTime &APremiere, TDateTime &ADerniere);
    TypeIntervalDateTime IntervalleDuDomaine(TypeDomaine ADomaine);
    // One interval per run of consecutive weeks.
    TypeListeIntervalDatetime IntervallesDuDomaine(TypeDomaine ADomaine);
    // Empty unless both dates lie within the table's bounds.
    TypeDomaine DomaineEntreDates(TDateTime APremiere, TDateTime ADerniere);
    TypeDomaine DomaineDeIntervalle(const TypeIntervalDateTime &AIntervalle);
    TypeDomaine DomaineDesIntervalles(std::span<const TypeIntervalDateTime> AIntervalles);

    // The places queries' memos: per place of the weekly grid, the weeks found closed and
    // the weeks examined. Empty until they fill them; emptied by Invalider.
    TDomaineDynArray &SemainesFermeesParPlace() { return FSemainesFermeesParPlace; }
    TDomaineDynArray &SemainesExamineesParPlace() { return FSemainesExamineesParPlace; }

    // The date ANombre working days after ADate (ADate itself for 0 or less), a day at a
    // time: by EstJourOuvre within the year, by the grid's working weekdays outside it.
    // ADate when the grid works no weekday, since no day would ever count.
    TDateTime DateApresJoursOuvres(TDateTime ADate, int32_t ANombre);
    // ADate cut to the day when it is a working day within the bounds (the year's when
    // AMinimum is 0); else the nearest one within them, searched towards the past with
    // AVersLePasse, else towards the future, then the other way. With none there, the date
    // brought within them.
    TDateTime DateValideProche(TDateTime ADate, bool AVersLePasse, TDateTime AMinimum = 0,
                               TDateTime AMaximum = 0);

private:
    // The grid's working weekdays and the masked dates, read once per computation.
    struct TJoursOuvres {
        int32_t PremierJour = 1;
        TypeJoursSemaine Jours;
        int32_t ParSemaine = 0;
        QList<TDateTime> Masquees;
        bool EstOuvre(TDateTime ADate) const;
    };
    TJoursOuvres LireJoursOuvres(QList<TDateTime> AMasquees);
    void Calculer(TDateTime APremiereDate, TDateTime ADerniereDate,
                  TypeCorrespondanceDatesCycles &ACorrespondance,
                  TypeOptionsCorrespondanceDatesCycles AOptions, const TJoursOuvres &AJours);
    // The tied dates from ADebut to AFin with their day of the week; those whose cycle
    // day is missing or beyond the week are left out.
    std::vector<std::pair<TDateTime, int32_t>> DatesImposees(TDateTime ADebut, TDateTime AFin,
                                                             int32_t AJoursParCycle);
    int32_t JoursParCycle();
    // The J-th working day after (before) ADate.
    TDateTime AvancerSemaine(TDateTime ADate);
    TDateTime ReculerSemaine(TDateTime ADate);
    int32_t NumeroSemaineDans(const TypeCorrespondanceDatesCycles &ACorrespondance,
                              TDateTime ADate);
    // The table's week holding ADate, from DateDebutAnnee to the end of week 62; 0 outside.
    int32_t SemaineDesBornes(TDateTime ADate);
    // First and last date of the week holding ADate, a date outside the table.
    TypeBornesCycle BornesSemaineHorsTable(TDateTime ADate);
    TDateTime DeplacerJoursDeCycle(TDateTime ADate, int32_t ANombre, double APas);
    TDateTime DeplacerJoursOuvres(TDateTime ADate, int32_t ANombre, double APas);
    // Dated days of the week from day ADe to day AA.
    int32_t JoursDatesDeSemaine(int32_t ASemaine, int32_t ADe, int32_t AA);
    TDateTime DebutAnnee();
    TDateTime FinAnnee();

    TXiJourDeCycle &FJoursDeCycle;
    TXiDateDeJourCycle &FDatesDeJoursCycle;
    TXiJourFerie &FJoursFeries;
    TParametresGrille &FGrille;
    TParametresAnnee &FAnnee;
    bool FValide = false;
    TypeCorrespondanceDatesCycles FCorrespondance;
    // Of the table in force: the working weekdays and masked dates it was computed with,
    // and the weeks holding skipped days.
    TJoursOuvres FJours;
    TypeDomaine FSemainesAJoursSautes;
    TDomaineDynArray FSemainesFermeesParPlace;
    TDomaineDynArray FSemainesExamineesParPlace;
};
