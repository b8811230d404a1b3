/*
 * Tests stored violations one at a time for three things: the subject constraint they name, their
 * ties to courses and the weeks they cover. The three tests only report, and they share the
 * correction inherited from TVerificationViolation, which acts on the violations as a whole. A
 * single faulty record is therefore enough to trigger it, and the pass is told to stop there.
 */
#include "verify/cours/VerificateurViolation.h"

#include "verify/tables/ServiceVerification.h"

#include "calc/contrats/ServiceCours.h"

#include "stored/professeurs/NetViolation.h"

#include "school/base/BaseViVur.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/professeurs/RelationViolationCours.h"
#include "school/professeurs/Violation.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurViolation, RS_ContrainteReferencee, "Contrainte matière référencée")
TAV_RESSOURCE(VerificateurViolation, RS_ContrainteEnTrop,
              "Contrainte matière référencée (devrait être 0)")
TAV_RESSOURCE(VerificateurViolation, RS_SansRelations, "Violation sans relations")
TAV_RESSOURCE(VerificateurViolation, RS_DomaineViole, "DomaineViole")

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurViolation)
TAV_INITIALISER_VERIFICATEUR(TVerificateurViolation)
void TVerificateurViolation::AjouterVerificateurs() {
    TVerificateurViolation_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurIdentiteDeViolation>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurExisteRelationsDeViolation>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurDomaineVioleDeViolation>());
}

// The article number is ignored, because nothing is changed in the faulty record itself.
void TVerificationViolation::Corriger(TPtr<IErreur> &AErreur, uint32_t,
                                      TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Set before the service is requested, so the pass ends even when the service cannot be
    // obtained.
    AOptions.SetArret(true);
    AOptions.Continuer = false;
    // AErreur is handed to the lookup, the only step here that can fill it; when a service is
    // returned, the violations are switched off without any message.
    const TPtr<IServiceCours> service =
        ServiceDeCorrection<IServiceCours>(*BaseViVur(), QStringLiteral("IServiceCours"), AErreur);
    if (service) service->ActiverViolations({}, cDesactiverViolations);
}

void TVerificateurIdentiteDeViolation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                              TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeViolation *v = base.XiViolation->Get(ANumero);
    if (!v) return;
    const TypeIdentiteViolation &id = v->FIdentite;
    // Both the diagnostic and the kind of resource decide whether a constraint is expected. The
    // same diagnostic on a teacher expects none.
    const bool attendue = TNetViolation::DiagnosticAvecContrainteMatiere(id.FDiagnostic) &&
                          (id.FGenreRessource == TypeGenreRessource::Classe ||
                           id.FGenreRessource == TypeGenreRessource::PartieDivision);
    // The two faults exclude each other. For a class with such a diagnostic, constraint 12 must
    // exist in its table; for a teacher, naming 12 is an error even if it exists, since the number
    // must be 0.
    if (attendue && !base.XiContrainteMatiereClasse->Existe(id.FNumeroContrainteMatiere))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurViolation_RS_ContrainteReferencee), ANumero);
    else if (!attendue && id.FNumeroContrainteMatiere != 0)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurViolation_RS_ContrainteEnTrop), ANumero);
}

void TVerificateurExisteRelationsDeViolation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                     TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    // Existence is tested first, because a number with no violation behind it would also have no
    // relations and would be reported wrongly.
    if (base.XiViolation->Existe(ANumero) &&
        base.XiRelationViolationCours->RelationsDeViolation(ANumero).isEmpty())
        GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurViolation_RS_SansRelations),
                                 ANumero);
}

void TVerificateurDomaineVioleDeViolation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeViolation *v = BaseViVur()->XiViolation->Get(ANumero);
    // Two separate faults give the same message: no week at all, or at least one week outside
    // DomainePlein. The empty case needs its own test, since an empty domain is included in any
    // other and would pass the second one.
    if (v && (v->FDomaineViole.EstVide() || !(v->FDomaineViole <= DomainePlein)))
        GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurViolation_RS_DomaineViole),
                                 ANumero);
}
