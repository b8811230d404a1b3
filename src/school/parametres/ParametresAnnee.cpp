/*
 * Holds the school year's dates within the limits the grid allows and shares the year's cycles
 * between two alternating frequencies, QZ1 and QZ2, while H holds both together. Filling a new
 * base settles the dates first, then derives from them the cycles, the frequency domains, the
 * marking dates and the label, so that order matters. The static methods work on domains passed in
 * by the caller and leave the block's own fields alone; the instance methods read the stored ones.
 * A subscription to the grid's first day of the week bounds the last date again whenever that day
 * changes.
 */
#include "school/parametres/ParametresAnnee.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/InformationApplication.h"
#include "data/publication/PublisherParametresBase.h"
#include "school/types/FichierVacances.h"
#include "school/types/UtilitaireDatesCycles.h"
#include "school/types/VacancesScolaires.h"

#include <cmath>

TAV_BLOC_DEFINITIONS(Annee)

namespace {

// Highest cycle that is given a frequency, and the cycle the last date may not go beyond when the
// grid counts in cycles.
constexpr uint32_t DernierCycle = 62;

size_t Indice(TypeFrequencePlace AFrequence) { return size_t(AFrequence); }

} // namespace

// Without a grid, a publisher or the wish to subscribe, FPublisherGrille stays null, and Destroy
// takes that as nothing to undo.
TParametresAnnee::TParametresAnnee(const TPtr<TParametresGrille> &AGrille, bool AAbonner)
    : FGrille(AGrille) {
    if (!AAbonner || !FGrille || !FGrille->Publisher()) return;
    FPublisherGrille = FGrille->Publisher();
    FPublisherGrille->GestionAbonnementParametreBase(
        true, TypeCallbackNotification::De<&TParametresAnnee::SurPremierJourSemaine>(this),
        FGrille.get(), QStringLiteral("PremierJourSemaine"), cNotifApresModification);
}

TParametresAnnee::~TParametresAnnee() = default;

// The subscription is withdrawn with the same callback, object, property and moment that made it.
// This has to come before FGrille is released, since the grid's pointer is part of that key.
void TParametresAnnee::Destroy() {
    if (FPublisherGrille) {
        FPublisherGrille->GestionAbonnementParametreBase(
            false, TypeCallbackNotification::De<&TParametresAnnee::SurPremierJourSemaine>(this),
            FGrille.get(), QStringLiteral("PremierJourSemaine"), cNotifApresModification);
        FPublisherGrille = nullptr;
    }
    FGrille = nullptr;
    _TParametresAnnee::Destroy();
}

TPtr<TParametresAnnee> TParametresAnnee::CreateCopie(const TPtr<TParametresGrille> &AGrille,
                                                     const TParametresAnnee &ASource) {
    // The copy does not subscribe, so a later change of the grid's first day of the week leaves
    // its dates as they were copied.
    TPtr<TParametresAnnee> r = Creer<TParametresAnnee>(AGrille, false);
    r->CopierChamps(ASource);
    return r;
}

// The first day of the week enters into the numbering of cycles, so moving it can push the last
// date past cycle 62.
void TParametresAnnee::SurPremierJourSemaine(TPublisher *, const TCheminEvenement &, const void *) {
    RecalculerParametres();
}

TypeJoursSemaine TParametresAnnee::JoursOuvresGrille() const {
    return FGrille->GetSetOfJoursOuvres();
}

void TParametresAnnee::RecalculerParametres() {
    // A date that is no number equals nothing: the bound below would be set for ever.
    if (!FGrille || !std::isfinite(FPremiereDate) || !std::isfinite(FDerniereDate)) return;
    // Whole days are compared, so a time of day in either date does not shift the bound.
    const double premiere = std::trunc(FPremiereDate);
    double x = std::trunc(FDerniereDate);
    // Both ends count, so 363 days after the first makes 364 days, or 52 full weeks: a first date
    // of 45000 allows a last date up to 45363.
    if (x > premiere + 363) x = premiere + 363;
    if (FGrille->GetGrillesTavEnCycle() == TMG_CycleAvecferies) {
        const int32_t jours = int32_t(FGrille->GetJoursOuvresParCycle());
        const uint32_t premierJour = FGrille->GetPremierJourSemaine();
        const TypeJoursSemaine ouvres = JoursOuvresGrille();
        // The 364-day bound is not enough when cycles are shorter than a week, as they then go by
        // faster; the last date falls back to the end of cycle 62.
        if (TUtilitaireDatesCycles::NumeroCycle(x, FPremiereDate, jours, premierJour, ouvres, false,
                                                {}) > int32_t(DernierCycle))
            x = TUtilitaireDatesCycles::DernierJourDuCycle(int32_t(DernierCycle), FPremiereDate,
                                                           jours, premierJour, ouvres, false, {});
    }
    // Only a changed day is written. A last date already within the bounds keeps its time of day,
    // and no setter runs for nothing.
    if (x != std::trunc(FDerniereDate)) SetDerniereDate(x);
}

// Both bounds belong to the year: with 45000 to 45300, 44990 becomes 45000, 45400 becomes 45300
// and 45300 is returned unchanged. Today, standing in for 0, is bounded as well.
TDateTime TParametresAnnee::BornerDate(TDateTime ADate) {
    if (ADate == 0.0) ADate = std::trunc(Maintenant());
    if (ADate < FPremiereDate) return FPremiereDate;
    if (ADate > FDerniereDate) return FDerniereDate;
    return ADate;
}

bool TParametresAnnee::EstDansAnnee(TDateTime ADate) {
    return FPremiereDate <= ADate && ADate <= FDerniereDate;
}

bool TParametresAnnee::EstAvantDebutAnnee(TDateTime ADate, bool AStrict) {
    if (ADate == 0.0) return false;
    if (ADate < FPremiereDate) return true;
    return !AStrict && ADate == FPremiereDate;
}

int32_t TParametresAnnee::AnneeDebut() { return TMethodesCalendrier::Annee(FPremiereDate); }

int32_t TParametresAnnee::AnneeFin() { return TMethodesCalendrier::Annee(FDerniereDate); }

// Inside the year the answer is its first calendar year. For an earlier date, the month of the
// last date separates two school years: with a year from September 2017 to July 2018, March 2016
// gives 2015 and October 2016 gives 2016.
int32_t TParametresAnnee::AnneeScolaireDeDate(TDateTime ADate) {
    const double jour = std::trunc(ADate);
    if (std::trunc(FPremiereDate) <= jour && jour <= std::trunc(FDerniereDate)) return AnneeDebut();
    const int32_t annee = TMethodesCalendrier::Annee(ADate);
    if (AnneeFin() > AnneeDebut() &&
        TMethodesCalendrier::Mois(ADate) <= TMethodesCalendrier::Mois(FDerniereDate) &&
        jour <= std::trunc(FDerniereDate))
        return annee - 1;
    return annee;
}

QString TParametresAnnee::LibelleAnnee(const QString &APrefixe) {
    QString r = QString::number(AnneeDebut());
    if (AnneeFin() != AnneeDebut()) r += u'-' + QString::number(AnneeFin());
    return APrefixe.isEmpty() ? r : APrefixe + u' ' + r;
}

TypeDomaine TParametresAnnee::GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode AGenre) {
    return FDomaineFrequence[Indice(FrequenceDeTypeSemaine(AGenre))];
}

void TParametresAnnee::GetDomainesFrequences(TypeDomainesFrequences &ADomaines) {
    std::copy(std::begin(FDomaineFrequence), std::end(FDomaineFrequence), ADomaines.begin());
}

TypeFrequencePlace TParametresAnnee::FrequenceDeCycle(uint32_t ACycle) {
    TypeDomainesFrequences domaines;
    GetDomainesFrequences(domaines);
    return FrequenceDeCycleDansDomaines(ACycle, domaines);
}

// The offsets are whole weeks (12, 26 and 20), so these ends fall on the same day of the week as
// the first date. The last period of each division closes with the year, so both dates must be
// final before this runs.
void TParametresAnnee::DatesFinPeriodesParDefaut() {
    FDateFinPeriodeNotation[PremierTrimestre] = FPremiereDate + 84;
    FDateFinPeriodeNotation[SecondTrimestre] = FPremiereDate + 182;
    FDateFinPeriodeNotation[TroisiemeTrimestre] = FDerniereDate;
    FDateFinPeriodeNotation[PremierSemestre] = FPremiereDate + 140;
    FDateFinPeriodeNotation[SecondSemestre] = FDerniereDate;
    FDateFinPeriodeNotation[PeriodeContinue] = FDerniereDate;
}

void TParametresAnnee::InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres) {
    FParametresSelonPays = AParametres;
    TParametresGrille &grille = *FGrille;
    bool ok = false;
    TPtr<IFichierVacances> fichier;
    if (DictionnaireExtensions() &&
        TAccesseurDictionnaireExtensions::TryGet(*DictionnaireExtensions(), fichier)) {
        TPtr<IInformationApplication> information;
        TryGetExtension(information);
        DatesAnneeScolaireParDefaut(information, fichier, FPremiereDate, FDerniereDate, ok);
    }
    // Without dates from the holiday file, both held dates move by the same number of days, which
    // keeps the length of the year. In a week starting on Monday, a Wednesday plus 6 is a Tuesday
    // whose week began on Monday, giving a shift of 5; a Monday gives 0.
    if (!ok) {
        // The first first day of the week on or after the first date.
        const double decalage = grille.DebutDeSemaine(FPremiereDate + 6) - FPremiereDate;
        FPremiereDate += decalage;
        FDerniereDate += decalage;
    }
    const int32_t jours = int32_t(grille.GetJoursOuvresParCycle());
    const uint32_t premierJour = grille.GetPremierJourSemaine();
    const TypeJoursSemaine ouvres = JoursOuvresGrille();
    const TypeModeGrillesTav mode = grille.GetGrillesTavEnCycle();
    // RecalculerParametres applies the cycle bound to TMG_CycleAvecferies alone, so this mode gets
    // its own here, with the flag that the other calls pass as false.
    if (mode == TMG_CycleSansFeries) {
        const TDateTime dernier = TUtilitaireDatesCycles::DernierJourDuCycle(
            int32_t(DernierCycle), FPremiereDate, jours, premierJour, ouvres, true, {});
        if (FDerniereDate > dernier) FDerniereDate = dernier;
    }
    // The dates were written straight to their fields, so the bounds have to be applied by hand
    // before anything is derived from them.
    RecalculerParametres();
    FNombreSemaines = uint32_t(AParametres.NombreSemainesParDefaut);

    const bool hebdomadaire = mode == TMG_CycleHebdomadaire;
    // Weekly cycles are counted from the start of the week holding the first date, so a year that
    // opens midweek still has that whole week as cycle 1.
    const TDateTime debut = hebdomadaire ? grille.DebutDeSemaine(FPremiereDate) : FPremiereDate;
    const int32_t n = TUtilitaireDatesCycles::NumeroCycle(FDerniereDate, debut, jours, premierJour,
                                                          ouvres, false, {});
    TypeDomaine cycles;
    // The clamp keeps a negative number from becoming huge once unsigned, and keeps the interval
    // below 64.
    cycles.AjouterIntervalle(1, uint32_t(std::clamp(n, 0, 63)));
    // A first week with no open day left is not a cycle of the year. If the year starts on a
    // Saturday and only Monday to Friday are open, cycle 1 is removed and the alternation starts
    // with cycle 2.
    if (hebdomadaire) {
        bool ouvre = false;
        for (TDateTime d = FPremiereDate; d < debut + 7 && !ouvre; d += 1)
            ouvre = grille.EstJourOuvre(d);
        if (!ouvre) cycles.EnleverCycle(1);
    }
    // The alternation takes the cycles to leave out, so the year's cycles are turned into their
    // complement within 1 to 62.
    TypeDomaine exclus;
    exclus.AjouterIntervalle(1, DernierCycle);
    exclus.EnleverDomaine(cycles);
    TypeDomainesFrequences domaines;
    InitialiserDomainesFrequences(domaines, exclus);
    std::copy(domaines.begin(), domaines.end(), FDomaineFrequence);

    FCouleurFrequence[Indice(TypeFrequencePlace::H)] = 0x00000000;
    FCouleurFrequence[Indice(TypeFrequencePlace::QZ1)] = 0x0038BEEA;
    FCouleurFrequence[Indice(TypeFrequencePlace::QZ2)] = 0x00FFC999;
    FFrequencesActives = true;
    DatesFinPeriodesParDefaut();
    FDateNotationDebut = FPremiereDate;
    FDateNotationFin = FDerniereDate;
    FAnneeScolaire = TMethodesCalendrier::StrAnneeScolaire(FPremiereDate);
}

TypeFrequencePlace
TParametresAnnee::FrequenceDeCycleDansDomaines(uint32_t ACycle,
                                               const TypeDomainesFrequences &ADomaines) {
    // H is also the answer for a cycle in neither frequency, or numbered 64 or more; callers read
    // it as no frequency found.
    if (ACycle < 64) {
        if (ADomaines[Indice(TypeFrequencePlace::QZ1)].Contient(ACycle))
            return TypeFrequencePlace::QZ1;
        if (ADomaines[Indice(TypeFrequencePlace::QZ2)].Contient(ACycle))
            return TypeFrequencePlace::QZ2;
    }
    return TypeFrequencePlace::H;
}

// H gives QZ1, so a cycle without a frequency, or a series with nothing before it, starts with
// QZ1.
TypeFrequencePlace TParametresAnnee::AutreFrequence(TypeFrequencePlace AFrequence) {
    return AFrequence == TypeFrequencePlace::QZ1 ? TypeFrequencePlace::QZ2
                                                 : TypeFrequencePlace::QZ1;
}

void TParametresAnnee::InitialiserDomainesFrequences(TypeDomainesFrequences &ADomaines,
                                                     TypeDomaine AExclus) {
    ADomaines = {};
    TypeFrequencePlace f = TypeFrequencePlace::QZ1;
    for (uint32_t c = 1; c <= DernierCycle; ++c) {
        // An excluded cycle does not use up a turn: with 3 excluded, 1 is QZ1, 2 is QZ2 and 4 is
        // QZ1.
        if (AExclus.Contient(c)) continue;
        ADomaines[Indice(TypeFrequencePlace::H)].AjouterCycle(c);
        ADomaines[Indice(f)].AjouterCycle(c);
        f = AutreFrequence(f);
    }
}

// The cycle leaves the other frequency as it joins this one, so it is never in both, and it joins
// H, which must cover them. Excluded cycles are left untouched, and nothing after them is
// alternated again either.
void TParametresAnnee::AffecterFrequenceCycle(TypeDomainesFrequences &ADomaines, uint32_t ACycle,
                                              TypeFrequencePlace AFrequence, bool ARealterner,
                                              TypeDomaine AExclus) {
    if (AExclus.Contient(ACycle)) return;
    ADomaines[Indice(AFrequence)].AjouterCycle(ACycle);
    ADomaines[Indice(AutreFrequence(AFrequence))].EnleverCycle(ACycle);
    ADomaines[Indice(TypeFrequencePlace::H)].AjouterCycle(ACycle);
    if (ARealterner) RealternerDomainesFrequences(ADomaines, ACycle, DernierCycle, AExclus);
}

void TParametresAnnee::RealternerDomainesFrequences(TypeDomainesFrequences &ADomaines,
                                                    uint32_t ACycle, uint32_t ADernier,
                                                    TypeDomaine AExclus) {
    TypeFrequencePlace f = TypeFrequencePlace::H;
    // The search goes back from ACycle itself to the nearest cycle with a frequency; the signed
    // 64-bit counter lets it end below 0.
    for (int64_t c = ACycle; c >= 0 && f == TypeFrequencePlace::H; --c)
        f = FrequenceDeCycleDansDomaines(uint32_t(c), ADomaines);
    for (uint32_t c = ACycle + 1; c <= ADernier; ++c) {
        if (AExclus.Contient(c)) continue;
        f = AutreFrequence(f);
        // Passing false stops the assignment from starting another alternation for each cycle.
        AffecterFrequenceCycle(ADomaines, c, f, false, AExclus);
    }
}

// Each added cycle takes the opposite of the nearest earlier cycle in H. As h refers to the domain
// being filled, cycles added in this loop count too: after 2 in QZ2, adding 3 and 4 gives QZ1 then
// QZ2. Later cycles already present keep their frequency.
void TParametresAnnee::CompleterDomainesFrequences(TypeDomainesFrequences &ADomaines,
                                                   TypeDomaine AAjoutes) {
    const TypeDomaine &h = ADomaines[Indice(TypeFrequencePlace::H)];
    for (uint32_t c = 0; c < 64; ++c) {
        if (!AAjoutes.Contient(c)) continue;
        TypeFrequencePlace f = TypeFrequencePlace::QZ1;
        for (int64_t p = int64_t(c) - 1; p >= 0; --p)
            if (h.Contient(uint32_t(p))) {
                f = AutreFrequence(FrequenceDeCycleDansDomaines(uint32_t(p), ADomaines));
                break;
            }
        ADomaines[Indice(f)].AjouterCycle(c);
        ADomaines[Indice(TypeFrequencePlace::H)].AjouterCycle(c);
    }
}

// H loses the cycles along with both frequencies; the remaining cycles are not alternated again.
void TParametresAnnee::EnleverDomaineDesFrequences(TypeDomainesFrequences &ADomaines,
                                                   TypeDomaine ACycles) {
    for (TypeDomaine &d : ADomaines) d.EnleverDomaine(ACycles);
}

// With ARealterner, the swap carries on to cycle 62: turning 4 from QZ2 to QZ1 makes 5 QZ2 and 6
// QZ1.
void TParametresAnnee::BasculerFrequenceCycle(TypeDomainesFrequences &ADomaines, uint32_t ACycle,
                                              bool ARealterner, TypeDomaine AExclus) {
    AffecterFrequenceCycle(ADomaines, ACycle,
                           AutreFrequence(FrequenceDeCycleDansDomaines(ACycle, ADomaines)),
                           ARealterner, AExclus);
}
