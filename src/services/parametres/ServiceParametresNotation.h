/*
 * Declares the service for the marking settings. One macro list describes the operations,
 * TAV_INTERFACE_DECRITE generates the interface from it, and the class overrides them one for one.
 * The class has no field: it inherits its base's constructors, and its methods reach the settings
 * through the base on each call. Marks are expressed as TypeNote and depend on the notation
 * precision, so the operations are not independent: ModifierInvPrecisionNotation also alters
 * values set earlier through the mark setters.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/types/GenreNotation.h"
#include "school/types/Note.h"
#include "school/types/TypesNotation.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The marking settings. Marks are rounded to the base's notation precision before they are
// stored; a new precision rounds every stored mark again, and the general average shown or
// not is carried over to every report-card template, each in one transaction.
#define TAV_METHODES_IServiceParametresNotation(METHODE)                                           \
    METHODE(void, ModifierGenreHyperNoteParDefaut, (ENTREE, TypeGenreHyperNote, AValeur))          \
    METHODE(void, ModifierEcartHyperNoteHaut, (ENTREE, TypeNote, AEcart))                          \
    METHODE(void, ModifierEcartHyperNoteBas, (ENTREE, TypeNote, AEcart))                           \
    METHODE(void, ModifierAfficherMoyenneGenerale, (ENTREE, bool, AAfficher))                      \
    METHODE(void, ModifierResultatAfficherRegroupement, (ENTREE, bool, AValeur))                   \
    METHODE(void, ModifierNotationParDefaut, (ENTREE, TypeGenreNotation, AValeur))                 \
    METHODE(void, ModifierBaremeServiceNotation, (ENTREE, TypeNote, ABareme))                      \
    METHODE(void, ModifierInvPrecisionNotation, (ENTREE, int32_t, AInvPrecisionNotation))          \
    METHODE(void, ModifierTailleMaxAppreciation,                                                   \
            (ENTREE, TypeGenreAppreciation, AGenreAppreciation), (ENTREE, uint32_t, ATailleMax))   \
    METHODE(void, ModifierAfficherMoyenneAnnuelleDesServices, (ENTREE, bool, AValeur))             \
    METHODE(void, ModifierAfficherMoyenneGeneraleSuiviPluriannuel, (ENTREE, bool, AValeur))        \
    METHODE(void, ModifierAfficherAbbreviationNiveauDAcquisition, (ENTREE, bool, AValeur))         \
    METHODE(void, ModifierVerrouValidationsAnneesPrecedentes, (ENTREE, bool, AValeur))             \
    METHODE(void, ModifierVerrouValidationsAnneesEnCours, (ENTREE, bool, AValeur))                 \
    METHODE(void, ModifierVerrouApresNbJours, (ENTREE, int32_t, AValeur))                          \
    METHODE(void, ModifierGestionLPCSimplifie, (ENTREE, bool, AValeur))                            \
    METHODE(void, ModifierNoteSeuil, (ENTREE, TypeNote, ANote))                                    \
    METHODE(void, ModifierCalculerMoyAnnuelleSurPeriodesCloturees, (ENTREE, bool, AValeur))        \
    METHODE(void, ModifierEchellePositionnementNiveauxMaitrise, (ENTREE, bool, AValeur))           \
    METHODE(void, ModifierNeComptabiliserQueLesEvalsAnVuzDsValidationAutoCompetence,               \
            (ENTREE, bool, AValeur))                                                               \
    METHODE(void, ModifierNePasValiderNiveauxIntermediairesDsValidationAutoCompetence,             \
            (ENTREE, bool, AValeur))                                                               \
    METHODE(void, ModifierNbMaxElementsTravailles, (ENTREE, int32_t, AValeur))
// The list and the class have to change together. An entry without its override would leave the
// class abstract, and an override without its entry would not compile, since there would be
// nothing to override.
TAV_INTERFACE_DECRITE(IServiceParametresNotation, IInterface,
                      "{9BB47BCC-C42B-4BE0-A691-3802D9705B43}",
                      TAV_METHODES_IServiceParametresNotation)

class TServiceParametresNotation : public TServiceDizudo, public IServiceParametresNotation {
    // Names the class, its base and the interface it implements; another interface added to the
    // inheritance would have to be considered here too.
    TAV_INTERFACES(TServiceParametresNotation, TServiceDizudo, IServiceParametresNotation)
    TAV_CLASSE(TServiceParametresNotation, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierGenreHyperNoteParDefaut(TypeGenreHyperNote AValeur) override;
    // The stored gap may differ from AEcart, since it is rounded first; a caller that needs the
    // exact value in force should read it back.
    void ModifierEcartHyperNoteHaut(TypeNote AEcart) override;
    void ModifierEcartHyperNoteBas(TypeNote AEcart) override;
    // Costs more than the other switches: it rewrites all the report-card templates, so its
    // duration grows with their number.
    void ModifierAfficherMoyenneGenerale(bool AAfficher) override;
    void ModifierResultatAfficherRegroupement(bool AValeur) override;
    void ModifierNotationParDefaut(TypeGenreNotation AValeur) override;
    // Rounded to the precision in force at the time of the call. Setting the precision first and
    // the scale afterwards avoids a rounding to the old precision.
    void ModifierBaremeServiceNotation(TypeNote ABareme) override;
    // Besides the precision, changes the two gaps, the scale, the threshold mark and two
    // thresholds kept in ParametresBrevet. Values read before the call may therefore be out of
    // date after it.
    void ModifierInvPrecisionNotation(int32_t AInvPrecisionNotation) override;
    // The maximum size is kept per kind of appreciation, so one call affects the given kind and
    // leaves the others to their own calls.
    void ModifierTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation,
                                       uint32_t ATailleMax) override;
    void ModifierAfficherMoyenneAnnuelleDesServices(bool AValeur) override;
    void ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool AValeur) override;
    void ModifierAfficherAbbreviationNiveauDAcquisition(bool AValeur) override;
    // This lock and the next are separate settings: changing the one for previous years does not
    // touch the one for current years.
    void ModifierVerrouValidationsAnneesPrecedentes(bool AValeur) override;
    void ModifierVerrouValidationsAnneesEnCours(bool AValeur) override;
    void ModifierVerrouApresNbJours(int32_t AValeur) override;
    void ModifierGestionLPCSimplifie(bool AValeur) override;
    // Follows the same rounding rule as the gaps and the scale, and is rounded again when the
    // precision changes.
    void ModifierNoteSeuil(TypeNote ANote) override;
    void ModifierCalculerMoyAnnuelleSurPeriodesCloturees(bool AValeur) override;
    void ModifierEchellePositionnementNiveauxMaitrise(bool AValeur) override;
    void ModifierNeComptabiliserQueLesEvalsAnVuzDsValidationAutoCompetence(bool AValeur) override;
    void ModifierNePasValiderNiveauxIntermediairesDsValidationAutoCompetence(bool AValeur) override;
    void ModifierNbMaxElementsTravailles(int32_t AValeur) override;

protected:
    // Publishes the interface described above through a generic proxy.
    void DefinirProxies() override;
};
