/*
 * Checks the constraints that tie two subjects within a class: the presence of a mirrored row, a
 * MaxHeures kept to the kinds that count hours, and a succession kind that agrees with the
 * incompatibility. The tests read the table directly, while the corrections of the last two go
 * through a service, by way of the shared ModifierPuisSupprimer. That function tries a change
 * first and falls back on deletion, using the options to read the attempt count and to ask for a
 * new test or a stop.
 */
#include "verify/cours/VerificateurContrainteMatiereClasse.h"

#include "verify/contrats/ServiceContrainteMatiereClasseVerifiee.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/cours/ContrainteMatiereClasse.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

// The texts that precede a number end with a space, and RS_Exclusives starts with one because it
// follows the number.
TAV_RESSOURCE(VerificateurContrainteMatiereClasse, RS_Symetrique,
              "Contrainte symétrique incorrect pour le ContrainteMatiereClasse numéro ")
TAV_RESSOURCE(VerificateurContrainteMatiereClasse, RS_MaxHeures,
              "ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire numéro ")
TAV_RESSOURCE(VerificateurContrainteMatiereClasse, RS_CorrectionMaxHeures,
              "Correction MaxHeure pour la ContrainteMatiereClasse numéro ")
TAV_RESSOURCE(VerificateurContrainteMatiereClasse, RS_Exclusives,
              " : gsiAucune et SuccessionImposee devraient être exclusives")
TAV_RESSOURCE(VerificateurContrainteMatiereClasse, RS_CorrectionSuccession,
              "Correction GenreSuccessionImposee pour la ContrainteMatiereClasse numéro ")
TAV_RESSOURCE(VerificateurContrainteMatiereClasse, RS_Suppression,
              "Suppression ContrainteMatiereClasse numéro ")
TAV_RESSOURCE(VerificateurContrainteMatiereClasse, RS_ContrainteMatiereClasse,
              "ContrainteMatiereClasse ")

namespace {

const QString KServiceContrainte = QStringLiteral("IServiceContrainteMatiereClasseVerifiee");

// The kinds for which MaxHeures has a meaning. A new kind that uses this field must be added here,
// otherwise its rows are reported and their MaxHeures set to 0.
bool CompteDesHeures(TypeIncompatibiliteMatiereClasse AGenre) {
    return AGenre == MaxHDemiJournee || AGenre == MaxHJournee || AGenre == EcartDj;
}

QString AvecNumeroContrainte(const TChaineRessource &AChaine, uint32_t ANumero) {
    return TexteVerificateur(AChaine) + QString::number(ANumero);
}

// The correction shared by the two own corrections: at the first, AModifier and a new test;
// at any later one, or when AModifier is not offered, the row goes with its mirrored row and
// the attempts end. A refusal raises to the framework, which reports it and ends the loop.
template <class F>
void ModifierPuisSupprimer(const TBaseViVur &ABase, uint32_t ANumero,
                           TOptionsVerificationArticle &AOptions, bool AModifier,
                           const TChaineRessource &ATexteModification, F AModification,
                           TPtr<IErreur> &AErreur) {
    AErreur = nullptr;
    const TPtr<IServiceContrainteMatiereClasseVerifiee> service =
        ServiceDeCorrection<IServiceContrainteMatiereClasseVerifiee>(ABase, KServiceContrainte,
                                                                     AErreur);
    // Without the service no attempt can succeed, so the loop is stopped here; AErreur keeps
    // whatever ServiceDeCorrection left in it.
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // The count already includes the current attempt, hence 1 for the first. A row with a wrong
    // MaxHeures of 3 is set to 0 at count 1 and tested again; if it still fails, count 2 skips
    // this branch and deletes it.
    if (AModifier && AOptions.NombreCorrections == 1) {
        AModification(*service);
        // Written after the change, so a refusal that raises never leaves a message announcing a
        // correction that was not made.
        AErreur = NouvelleErreur(AvecNumeroContrainte(ATexteModification, ANumero));
        AOptions.SetReverifier(true);
        return;
    }
    // Set before the deletion so that the stop is already recorded if Supprimer raises.
    AOptions.SetArret(true);
    service->Supprimer(ANumero, true);
    AErreur = NouvelleErreur(
        AvecNumeroContrainte(VerificateurContrainteMatiereClasse_RS_Suppression, ANumero));
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurContrainteMatiereClasse,
                                       TAV_SUPPR("NumeroClasse"), TAV_SUPPR("NumeroMatiere1"),
                                       TAV_SUPPR("NumeroMatiere2"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurContrainteMatiereClasse)
void TVerificateurContrainteMatiereClasse::AjouterVerificateurs() {
    TVerificateurContrainteMatiereClasse_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurSymetriqueDeContrainteMatiereClasse>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurContrainteMatiereClasseMaxHeuresNull>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurContrainteMatiereClasseAucuneSuccessionImposee>());
}

void TVerificateurSymetriqueDeContrainteMatiereClasse::Tester(TPtr<IErreur> &AErreur,
                                                              uint32_t ANumero,
                                                              TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiContrainteMatiereClasse &table = *BaseViVur()->XiContrainteMatiereClasse;
    const TypeContrainteMatiereClasse *c = table.Get(ANumero);
    // Two equal subjects would make the row its own mirror, and the two kinds named here are not
    // required to have one.
    if (!c || c->NumeroMatiere1 == c->NumeroMatiere2 || c->Incompatibilite == SuccessionInterdite ||
        c->Incompatibilite == OrdreHebdo)
        return;
    uint32_t numero = 0;
    // The mirror has the same class and kind with the subjects swapped: for class 4 and subjects
    // 10 and 12, the search is for 4, 12 and 10. The number is used only when the search succeeds.
    const TypeContrainteMatiereClasse *symetrique =
        table.ExisteContrainte(c->NumeroClasse, c->NumeroMatiere2, c->NumeroMatiere1,
                               c->Incompatibilite, numero)
            ? table.Get(numero)
            : nullptr;
    // This relies on the order of the enumeration. For kinds placed before SuccessionInterdite the
    // mirror only has to exist; for those after it, both rows must also have the same MaxHeures,
    // so 3 against 2 is reported. Moving a kind in the enumeration changes which rule applies to
    // it.
    const bool correcte = symetrique && (c->Incompatibilite < SuccessionInterdite ||
                                         symetrique->MaxHeures == c->MaxHeures);
    if (!correcte)
        GenerationErreurStandard(
            AErreur,
            AvecNumeroContrainte(VerificateurContrainteMatiereClasse_RS_Symetrique, ANumero),
            ANumero);
}

void TVerificateurContrainteMatiereClasseMaxHeuresNull::Tester(TPtr<IErreur> &AErreur,
                                                               uint32_t ANumero,
                                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeContrainteMatiereClasse *c = BaseViVur()->XiContrainteMatiereClasse->Get(ANumero);
    // Zero is accepted for every kind, which is why the correction can write it without looking at
    // the kind.
    if (c && c->MaxHeures != 0 && !CompteDesHeures(c->Incompatibilite))
        GenerationErreurStandard(
            AErreur,
            AvecNumeroContrainte(VerificateurContrainteMatiereClasse_RS_MaxHeures, ANumero),
            ANumero);
}

void TVerificateurContrainteMatiereClasseMaxHeuresNull::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    // The change is offered unconditionally, since a zero satisfies the test whatever the row's
    // kind; deletion remains for a later attempt.
    ModifierPuisSupprimer(
        *BaseViVur(), ANumero, AOptions, true,
        VerificateurContrainteMatiereClasse_RS_CorrectionMaxHeures,
        [ANumero](IServiceContrainteMatiereClasseVerifiee &AService) {
            AService.ModifierMaxHeures(ANumero, 0);
        },
        AErreur);
}

void TVerificateurContrainteMatiereClasseAucuneSuccessionImposee::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeContrainteMatiereClasse *c = BaseViVur()->XiContrainteMatiereClasse->Get(ANumero);
    // Equality of the two conditions is the fault: both true means an imposed succession without
    // its kind, both false means a succession kind on a constraint that imposes none. Exactly one
    // of them must hold.
    if (c && (c->GenreSuccessionImposee == gsiAucune) == (c->Incompatibilite == SuccessionImposee))
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateurContrainteMatiereClasse_RS_ContrainteMatiereClasse) +
                QString::number(ANumero) +
                TexteVerificateur(VerificateurContrainteMatiereClasse_RS_Exclusives),
            ANumero);
}

void TVerificateurContrainteMatiereClasseAucuneSuccessionImposee::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    // The row's kind decides the repair. Outside SuccessionImposee, gsiAucune is the one valid
    // value and can be written. Under SuccessionImposee the faulty value is already gsiAucune and
    // nothing in the row tells which kind was meant, so the change is not offered and the first
    // attempt deletes the row.
    const TypeContrainteMatiereClasse *c = BaseViVur()->XiContrainteMatiereClasse->Get(ANumero);
    ModifierPuisSupprimer(
        *BaseViVur(), ANumero, AOptions, c && c->Incompatibilite != SuccessionImposee,
        VerificateurContrainteMatiereClasse_RS_CorrectionSuccession,
        [ANumero](IServiceContrainteMatiereClasseVerifiee &AService) {
            AService.ModifierGenreSuccessionImposee(ANumero, gsiAucune);
        },
        AErreur);
}
