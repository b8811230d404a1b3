/*
 * Keeps a search depth for each kind of run, raised by Incrementer and put back to a table default
 * by RevenirDefaut. Initialiser selects the kind that Valeur and Incrementer then act on, so it
 * comes before them. Finaliser drops that selection but leaves levels and dates in place, which
 * lets a later run of the same kind carry on.
 */
#include "calc/resolution/NiveauDeResolutionOptimisation.h"

#include "core/dates/DateHeure.h"
#include "core/socle/TracerModule.h"

#include <QString>

namespace {

// Indexed by the numeric value of the enum, so the entries must follow its order:
// roOptimisationPermanence is 14 and starts at 1.
constexpr TypeNbParResolution cNiveauxParDefaut{0, 2, 2, 2, 2, 2, 2, 3, 2, 2, 0, 3, 4, 1, 1, 3};
constexpr TDateTime cDureeConservation = 7.0;

} // namespace

uint32_t NiveauParDefaut(TypeResolutionOptimisation AGenre) { return cNiveauxParDefaut[AGenre]; }

uint32_t TNiveauDeResolutionOptimisation::Initialiser(TypeResolutionOptimisation AGenre,
                                                      bool ADecrementer) {
    FUsageEnCours = AGenre;
    // Continuing refreshes the date, so the 7 days count from the latest start or raise.
    if (EstContinuable(AGenre))
        FDates[AGenre] = Maintenant();
    else
        RevenirDefaut(AGenre);
    const uint32_t r = Niveau(AGenre);
    // With a default of 2 and a stored 4, the answer is 2 and 3 is stored.
    if (ADecrementer && FValeurs[AGenre] > 0) --FValeurs[AGenre];
    return r;
}

uint32_t TNiveauDeResolutionOptimisation::Niveau(TypeResolutionOptimisation AGenre) const {
    const uint32_t d = NiveauParDefaut(AGenre);
    // Compared before subtracting because unsigned values would wrap below zero.
    return FValeurs[AGenre] > d ? FValeurs[AGenre] - d : 0;
}

void TNiveauDeResolutionOptimisation::Incrementer() {
    ++FValeurs[FUsageEnCours];
    FDates[FUsageEnCours] = Maintenant();
}

bool TNiveauDeResolutionOptimisation::EstContinuable(TypeResolutionOptimisation AGenre) const {
    switch (AGenre) {
    case roOptimisationCoursDesProfs:
    case roOptimisationCoursDesClasses:
    case roResolutionCours:
    case roOptimisationPermanence: break;
    default: return false;
    }
    if (FValeurs[AGenre] <= NiveauParDefaut(AGenre)) return false;
    const TDateTime ecart = Maintenant() - FDates[AGenre];
    return ecart >= 0 && ecart < cDureeConservation;
}

void TNiveauDeResolutionOptimisation::RevenirDefaut(TypeResolutionOptimisation AGenre) {
    FValeurs[AGenre] = NiveauParDefaut(AGenre);
    FDates[AGenre] = 0;
}

void TNiveauDeResolutionOptimisation::RevenirDefauts() {
    for (int32_t g = 0; g < cNbGenresResolutionOptimisation; ++g)
        RevenirDefaut(TypeResolutionOptimisation(g));
}

TNiveauDeResolutionOptimisation &NiveauDeResolutionOptimisation() {
    static TNiveauDeResolutionOptimisation niveaux = [] {
        TracerModule(QStringLiteral("Initialisation du module WinOptim."));
        return TNiveauDeResolutionOptimisation();
    }();
    return niveaux;
}
