/*
 * Works out the sizes of the timetable grid and converts between durations, dates, weekdays and
 * grid positions. Stored settings are the input; RecalculerParametres turns them into the derived
 * sizes that the conversions, the dimension record and the half-board defaults read. A new base
 * must therefore fill its settings, recalculate, and only then place the half-board. Durations are
 * fractions of a day, and day positions count from the configurable first weekday, so weekday
 * numbers pass through a conversion before they index the working-day flags.
 */
#include "school/parametres/ParametresGrille.h"

#include "core/dates/Calendrier.h"
#include "core/numerique/Mathematique.h"
#include "core/socle/Exceptions.h"

#include <cmath>

TAV_BLOC_DEFINITIONS(Grille)

namespace {

// The runtime's default tolerance of a float comparison.
bool MemeValeur(double A, double B) {
    // Relative to the smaller magnitude, but never below 1e-12: comparing values near 4 allows
    // about 4e-12.
    const double tolerance = std::max(std::min(std::abs(A), std::abs(B)) * 1e-12, 1e-12);
    return std::abs(A - B) <= tolerance;
}

// A day has 1440 minutes, so 1/24 gives 60. Rounding to nearest absorbs the small error of a
// fraction such as 59.9999999.
uint32_t EnMinutes(double ADuree) {
    return uint32_t(TMethodesMathematique::DoubleEnEntier(ADuree * 1440, rmNearest));
}

constexpr int32_t NombreJours = 7;

} // namespace

TPtr<TParametresGrille> TParametresGrille::CreateCopie(const TParametresGrille &ASource) {
    TPtr<TParametresGrille> r = Creer<TParametresGrille>();
    r->CopierChamps(ASource);
    return r;
}

void TParametresGrille::RecalculerParametres() {
    uint32_t jours = 0;
    TypeJoursSemaine ensemble;
    for (int32_t i = 0; i < NombreJours; ++i)
        if (FJoursOuvres[i]) {
            ++jours;
            ensemble.Inclure(TypeJourSemaine(i));
        }
    SetNombreJoursOuvresParSemaine(jours);
    SetSetOfJoursOuvres(ensemble);
    // In weekly mode the cycle is the week, so its length follows the working days, ahead of the
    // products below that use it.
    if (FGrillesTavEnCycle == TMG_CycleHebdomadaire) SetJoursOuvresParCycle(jours);
    // Stops before the division by FPlacesParSequence and before a zero would wrap in the unsigned
    // subtractions. The sizes below then keep their previous values.
    if (FSequencesParJour == 0 || FPlacesParSequence == 0 || jours == 0) return;
    const uint32_t placesParJour = FSequencesParJour * FPlacesParSequence;
    SetPlacesParJour(placesParJour);
    SetPlacesParJourMoins1(placesParJour - 1);
    // Set before FDureePlace is read again for the minutes at the end.
    SetDureePlace(FDureeSequence / FPlacesParSequence);
    SetJoursOuvresParCycleMoins1(FJoursOuvresParCycle - 1);
    const uint32_t placesParCycle = FJoursOuvresParCycle * placesParJour;
    SetPlacesParCycle(placesParCycle);
    SetPlacesParCycleMoins1(placesParCycle - 1);
    // Each set covers 32 places. With 5 days of 20 places, 100 / 32 gives last index 3 and so 4
    // sets; an exact multiple such as 64 gives 3 sets.
    const uint32_t bitsets = uint32_t(int32_t(placesParCycle) / 32);
    SetBitsetsParCycleMoins1(bitsets);
    SetBitsetsParCycle(bitsets + 1);
    SetDureeSequenceEnMinutes(EnMinutes(FDureeSequence));
    SetDureePlaceEnMinutes(EnMinutes(FDureePlace));
}

void TParametresGrille::CalculerDemiPensionParDefaut(bool ARecommencer) {
    if (FJourneeContinue) {
        // A continuous day has no break: both bounds lie one past the last place, giving an empty
        // range.
        FDebutDemiPension = FPlacesParJour;
        FFinDemiPension = FPlacesParJour;
    } else {
        // The constant is four hours as a fraction of a day; q is that time counted in places.
        const double q = 0.16666666666666669 / FDureePlace;
        const double entier = std::trunc(q);
        // Rounds up to a whole place unless q is already whole within the tolerance. Half-hour
        // places give 8; places of 45 minutes give 5.33, hence 6.
        FDebutDemiPension = uint32_t(entier) + (MemeValeur(q, entier) ? 0 : 1);
        if (FDebutDemiPension >= FPlacesParJour) {
            if (ARecommencer) {
                FJourneeContinue = true;
                // With the flag now set, this call takes the continuous branch and fills the
                // services too, so the caller returns at once. Passing false limits the retry to
                // one.
                CalculerDemiPensionParDefaut(false);
                return;
            }
            FDebutDemiPension = FPlacesParJour - FPlacesParSequence;
        }
        FFinDemiPension = FDebutDemiPension + FPlacesParSequence;
    }
    FActivationDemiPension = false;
    FActivationRepartitionDemiPension = false;
    // The four services start alike: one place long at the start of the half-board, empty and
    // inactive.
    for (int32_t s = 0; s < 4; ++s) {
        FDebutServiceDemiPension[s] = FDebutDemiPension;
        FFinServiceDemiPension[s] = FDebutDemiPension + 1;
        FEffectifServiceDemiPension[s] = 0;
        FServiceDemiPensionActif[s] = false;
    }
}

void TParametresGrille::InitialiserNouvelleBase(
    const TypeParametresGrilleNouvelleBase &AParametres) {
    FSequencesParJour = AParametres.SequencesParJour;
    FPlacesParSequence = AParametres.PlacesParSequence;
    FDureeSequence = AParametres.DureeSequence;
    FPremierJourSemaine = AParametres.PremierJourSemaine;
    std::copy(AParametres.JoursOuvres.begin(), AParametres.JoursOuvres.end(), FJoursOuvres);
    FGrillesTavEnCycle = AParametres.GrillesTavEnCycle;
    FJoursOuvresParCycle = AParametres.NbJoursOuvresParcycle;
    // Must follow the settings and precede the half-board defaults, which read FDureePlace and
    // FPlacesParJour.
    RecalculerParametres();
    FJourneeContinue = false;
    CalculerDemiPensionParDefaut(true);
    // Taken from the half-board just computed; on a continuous day it equals FPlacesParJour.
    FPlaceDemiJourneeAbsence = FFinDemiPension;
    FPlaceFermetureEtablissement = FPlacesParJour;
    FAvecHeuresPleinesApresMidi = false;
    FGrilleImposeeparTav = false;
}

void TParametresGrille::GetDimensions(TypeInfoGrilleCalcul &ADimensions) {
    ADimensions = {FSequencesParJour,    FPlacesParSequence,    FPlacesParJour,
                   FPlacesParJourMoins1, FJoursOuvresParCycle,  FJoursOuvresParCycleMoins1,
                   FPlacesParCycle,      FPlacesParCycleMoins1, FBitsetsParCycleMoins1,
                   FBitsetsParCycle};
}

double TParametresGrille::DureeDePlaces(double ANombre) { return ANombre * FDureePlace; }

int32_t TParametresGrille::PlacesDeDuree(double ADuree) {
    // A grid whose place length was never computed has zero here, and the division must not be
    // reached.
    if (FDureePlace == 0.0) return EntierPlusInfini;
    return TMethodesMathematique::DoubleEnEntier(ADuree / FDureePlace, rmDown);
}

int32_t TParametresGrille::SequencesDeDuree(double ADuree) {
    if (FDureeSequence == 0.0) return EntierPlusInfini;
    return TMethodesMathematique::DoubleEnEntier(ADuree / FDureeSequence, rmDown);
}

int32_t TParametresGrille::IndiceJourDeJourDelphi(int32_t AJour) {
    const int32_t premier = int32_t(FPremierJourSemaine);
    // With Monday first (2), Monday gives 0 and Sunday (1) gives 1 - 2 + 7 = 6.
    return AJour < premier ? AJour - premier + 7 : AJour - premier;
}

int32_t TParametresGrille::JourDelphiDeIndiceJour(int32_t AIndice) {
    const int32_t jour = AIndice + int32_t(FPremierJourSemaine);
    // The inverse: with Monday first, position 6 gives 8, brought back to 1, Sunday.
    return jour > 7 ? jour - 7 : jour;
}

int32_t TParametresGrille::IndiceJourDeDate(TDateTime ADate) {
    return IndiceJourDeJourDelphi(TMethodesCalendrier::JourDeLaSemaine(ADate));
}

bool TParametresGrille::EstJourOuvre(TDateTime ADate) {
    return GetJoursOuvres(IndiceJourDeDate(ADate));
}

int32_t TParametresGrille::PremierJourVerifie() {
    int32_t premier =
        int32_t(FPremierJourSemaine > 7 ? FPremierJourSemaine - 7 : FPremierJourSemaine);
    if (premier < 1 || premier > 7) LeverErreurEtendue();
    return premier;
}

// Computed rather than walked back a day at a time: a first day that is no weekday (a
// block never initialised) then raises instead of looping.
TDateTime TParametresGrille::DebutDeSemaine(TDateTime ADate) {
    // Adding 7 keeps the remainder from going negative. With Monday first, a Sunday gives (1 - 2 +
    // 7) % 7 = 6 days back, and a Monday gives 0.
    const int32_t ecart =
        (TMethodesCalendrier::JourDeLaSemaine(ADate) - PremierJourVerifie() + 7) % 7;
    return ADate - ecart;
}

int32_t TParametresGrille::RangJourOuvre(int32_t AIndice) {
    int32_t r = 0;
    for (int32_t i = 0; i < std::min(AIndice, NombreJours); ++i) r += FJoursOuvres[i] ? 1 : 0;
    return r;
}

int32_t TParametresGrille::JourOuvreDeRang(int32_t ARang) {
    int32_t rang = 0;
    // The rank advances only on working days, since the flag is tested first. With positions 0, 1
    // and 3 working, rank 2 gives 3.
    for (int32_t i = 0; i < NombreJours; ++i)
        if (FJoursOuvres[i] && rang++ == ARang) return i;
    return int32_t(FNombreJoursOuvresParSemaine);
}

uint32_t TParametresGrille::NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin) {
    if (AFin < ADebut) return 0;
    // Whole weeks are counted by multiplication and only the remainder day by day. From a Monday
    // to the Wednesday of the next week, with five working days, one week gives 5 and the walk
    // adds 3, so 8.
    const int64_t semaines = (int64_t(std::trunc(AFin)) - int64_t(std::trunc(ADebut))) / 7;
    uint32_t r = uint32_t(semaines * FNombreJoursOuvresParSemaine);
    TDateTime d = ADebut + 7.0 * double(semaines);
    // The test comes last so that a span of a single day still counts that day.
    do {
        if (EstJourOuvre(d)) ++r;
        d += 1;
    } while (!(d > AFin));
    return r;
}

QString TParametresGrille::LibelleJour(int32_t AIndice, bool ANomLong) {
    return TMethodesCalendrier::JourSemaineToStr(uint32_t(JourDelphiDeIndiceJour(AIndice)),
                                                 ANomLong);
}

// AJours is indexed by day position, so the names depend on this grid's first weekday.
QString TParametresGrille::LibellesJours(const TypeJoursOuvres &AJours, const QString &ASeparateur,
                                         bool ANomLong) {
    QString r;
    bool premier = true;
    for (int32_t i = 0; i < NombreJours; ++i) {
        if (!AJours[size_t(i)]) continue;
        if (!premier) r += ASeparateur;
        r += LibelleJour(i, ANomLong);
        premier = false;
    }
    return r;
}

bool TParametresGrille::MemesJoursOuvres(const TypeJoursOuvres &A, const TypeJoursOuvres &B) {
    return A == B;
}

void TParametresGrille::GetDemiPension(TypeDemiPension &ADemiPension) {
    ADemiPension.FActivation = FActivationDemiPension;
    ADemiPension.FActivationRepartition = FActivationRepartitionDemiPension;
    ADemiPension.FDebutDemiPension = FDebutDemiPension;
    ADemiPension.FFinDemiPension = FFinDemiPension;
    for (size_t s = 0; s < ADemiPension.FServices.size(); ++s)
        ADemiPension.FServices[s] = {FDebutServiceDemiPension[s], FFinServiceDemiPension[s],
                                     FEffectifServiceDemiPension[s], FServiceDemiPensionActif[s]};
}

void TParametresGrille::GetTableauJoursOuvres(TypeJoursOuvres &AJours) {
    std::copy(std::begin(FJoursOuvres), std::end(FJoursOuvres), AJours.begin());
}
