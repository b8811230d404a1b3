/*
 * Keeps the record of the violation a constraint would make, in three stages. PreparerViolation
 * resets it for one resource and domain and registers the constraint with the values.
 * PlagerViolation or PlagerViolationCycle then narrows it to a run of places or to the whole
 * cycle, and SurRequeteViolation copies the result out. The placing methods leave diagnostic,
 * resource and domain alone, so preparation has to come first; preparing again wipes the placing.
 */
#include "calc/noyau/Violable.h"

#include "calc/noyau/ContexteContraintes.h"
#include "calc/noyau/ValeursAInterdire.h"
#include "school/base/BaseViVur.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresGrille.h"

// The vector is moved in, but the objects it points to are never deleted here. ABase is held by
// reference and must outlive the constraint.
TViolable::TViolable(TBaseViVur &ABase, TypeDiagnostic ADiagnostic,
                     std::vector<TValeursIntermediaires *> AVIs)
    : ToutesValeursIntermediaires(std::move(AVIs)), FBase(ABase),
      FDiagnosticPourViolation(ADiagnostic) {}

void TViolable::PreparerViolation(IValeursAInterdire &AValeursPlaces, TypeDomaine ADomaine) {
    PreViolation = TypePreViolation();
    TypeIdentiteViolation &id = PreViolation.FIdentite;
    id.FDiagnostic = FDiagnosticPourViolation;
    id.FPremierJour = 0;
    id.FDernierJour = NombreJoursViole - 1;
    id.FPlage = pvInvalide;
    // Without an evaluation context the resource keeps the defaults of the fresh record, not those
    // of the previous call.
    if (const TContexteContraintes *c = AValeursPlaces.ContexteEvaluation()) {
        id.FGenreRessource = c->RessourceAEvaluer.Genre;
        id.FNumeroRessource = c->RessourceAEvaluer.Numero;
    }
    PreViolation.FDomaine = ADomaine;
    PreViolation.FDebutDP = 0;
    // The grid of the values, which are built on the base's: the constraints prepare once per
    // cousin, and the grid block of the base was the one cold read left here.
    PreViolation.FDureeDP = AValeursPlaces.InfoGrille().PlacesParCycle;
    // Copied from a ready record: built in place, the one-byte flag written just before the
    // whole record is moved stalled every call (the constraints prepare once per cousin).
    static const TypeDeltaSeuilViolation respecte = [] {
        TypeDeltaSeuilViolation d;
        d.FRespecte = true;
        return d;
    }();
    DeltaSeuilViolation = respecte;
    AValeursPlaces.SetContrainteViolable(this);
}

void TViolable::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                TypePlageViolation APlage, uint32_t AFinMatin,
                                uint32_t ADebutSoir) {
    TParametresGrille &grille = *FBase.ParametresGrille;
    const uint32_t P = grille.GetPlacesParJour(), placesParCycle = grille.GetPlacesParCycle();
    PreViolation.FDebutComplicite = ADebutComplicite;
    // Both ends are included: places 23 to 26 last 4. An end before the start would wrap round,
    // the type being unsigned.
    PreViolation.FDureeComplicite = AFinComplicite - ADebutComplicite + 1;
    // With 10 places per day, place 23 falls on day 2. A grid without places gives day 0 instead
    // of a division by zero.
    const uint32_t premier = P ? ADebutComplicite / P : 0;
    PreViolation.FIdentite.FPremierJour = TypeJourViole(premier);
    PreViolation.FIdentite.FDernierJour = TypeJourViole(P ? AFinComplicite / P : 0);
    PreViolation.FIdentite.FPlage = APlage;
    PreViolation.FDureeDP = 0;
    // Tested first, because this value would also pass the "above ADebutSoir" test below.
    // placesParCycle lies one past the last place, so no place of the cycle matches it.
    if (AFinMatin == 4294967295u) {
        PreViolation.FDebutDP = placesParCycle;
    } else if (AFinMatin > ADebutSoir) {
        const bool dp = grille.GetActivationDemiPension() &&
                        FBase.XiJourDeCycle->ConcerneParDemiPension(int32_t(premier));
        PreViolation.FDebutDP = dp ? grille.GetFinDemiPension() : placesParCycle;
    } else if (ADebutSoir != AFinMatin) {
        // AFinMatin counts from the start of the day, FDebutDP from that of the cycle: on day 2 of
        // 10 places, a gap from 4 to 6 starts at 24 and lasts 2.
        PreViolation.FDebutDP = premier * P + AFinMatin;
        PreViolation.FDureeDP = ADebutSoir - AFinMatin;
    } else {
        PreViolation.FDebutDP = placesParCycle;
    }
}

void TViolable::PlagerViolationCycle() {
    TParametresGrille &grille = *FBase.ParametresGrille;
    const uint32_t placesParCycle = grille.GetPlacesParCycle();
    const uint32_t jours = grille.GetJoursOuvresParCycle();
    PreViolation.FDebutComplicite = 0;
    PreViolation.FDureeComplicite = placesParCycle;
    PreViolation.FIdentite.FPremierJour = 0;
    // Five days give a last day of 4; the test keeps a grid without days from wrapping below zero.
    PreViolation.FIdentite.FDernierJour = TypeJourViole(jours ? jours - 1 : 0);
    PreViolation.FIdentite.FPlage = pvCycle;
    PreViolation.FDebutDP = placesParCycle;
    PreViolation.FDureeDP = 0;
}

void TViolable::SurRequeteViolation(TypePreViolation &APreViolation,
                                    TypeDeltaSeuilViolation &ADeltaSeuilViolation,
                                    int32_t &AIncrement) {
    APreViolation = PreViolation;
    ADeltaSeuilViolation = DeltaSeuilViolation;
    // The base constraint adds no increment; an override may set its own.
    AIncrement = 0;
}
