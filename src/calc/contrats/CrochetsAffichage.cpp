/*
 * Forwards the solvers' display requests to hooks held in one process-wide structure, testing each
 * hook before its call so that an unset one costs nothing. The list refresh also depends on two
 * globals, the current list kind and its options.
 */
#include "calc/contrats/CrochetsAffichage.h"

uint8_t GenreListeCourante = 0;
std::array<bool, 11> OptionsParGenreListe{};

// Built on the first call, so it can be used during the start-up of other modules.
TypeCrochetsAffichage &CrochetsAffichage() {
    static TypeCrochetsAffichage crochets;
    return crochets;
}

bool ChangeModeExclusif(bool AExclusif, const QString &AOperation) {
    const auto &f = CrochetsAffichage().ChangeModeExclusif;
    return f ? f(AExclusif, AOperation) : true;
}

void TraiterMessagesEnAttente() {
    const TypeCrochetsAffichage &c = CrochetsAffichage();
    if (c.AvantMessages) c.AvantMessages();
    if (c.PompeMessages) c.PompeMessages();
    if (c.ApresMessages) c.ApresMessages();
}

void SuspendreCachesGraphiques(bool ASuspendre) {
    if (const auto &f = CrochetsAffichage().CachesGraphiques) f(ASuspendre);
}

void SuspendreTachesAutomatiques(int32_t ASuspension) {
    if (const auto &f = CrochetsAffichage().TachesAutomatiques) f(ASuspension);
}

bool RafraichirListeCourante() {
    // The bound is tested first: kind 11 or above answers false without reading past the 11
    // options.
    if (GenreListeCourante >= OptionsParGenreListe.size() ||
        !OptionsParGenreListe[GenreListeCourante])
        return false;
    const auto &f = CrochetsAffichage().RafraichirAffichageListe;
    if (!f) return false;
    // The hook's own answer is dropped; true means only that it was called.
    f(false);
    return true;
}

void AppliquerSelectionCoursEnAttente() {
    if (const auto &f = CrochetsAffichage().AppliquerSelectionCoursEnAttente) f();
}

void ActualiserApresExtractionCours() {
    if (const auto &f = CrochetsAffichage().ActualiserApresExtractionCours) f();
}
