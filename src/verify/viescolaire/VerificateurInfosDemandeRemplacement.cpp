/*
 * Checks replacement requests in two stages: the correctors built from the reference list deal
 * with lost cancellations, teachers and letters, then an article test compares the week asked for
 * with the weeks of the cancellation. That test only reports; the correction comes from its base
 * class.
 */
#include "verify/viescolaire/VerificateurInfosDemandeRemplacement.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/viescolaire/InfosDemandeRemplacement.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurInfosDemandeRemplacement, RS_HorsDomaine,
              "Semaine de demande de remplacement hors domaine d'annulation du cours !")

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurInfosDemandeRemplacement,
                                       TAV_SUPPR("NumeroAnnulation"), TAV_SUPPR("NumeroProfesseur"),
                                       TAV_ZERO("NumeroLettreEnvoyee"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurInfosDemandeRemplacement)

void TVerificateurInfosDemandeRemplacement::AjouterVerificateurs() {
    // The base call declares the reference correctors ahead of the week test.
    TVerificateurInfosDemandeRemplacement_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurSemaineInfosDemandeRemplacement>());
}

void TVerificateurSemaineInfosDemandeRemplacement::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                          TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeInfosDemandeRemplacement *d = base.XiInfosDemandeRemplacement->Get(ANumero);
    if (!d) return;
    // A cancellation that cannot be found fails like a week outside its domain. If the
    // cancellation covers weeks 10 to 12, a request for week 11 passes and one for week 13 is
    // reported.
    const TypeAnnulationCours *a = base.XiAnnulationCours->Get(d->NumeroAnnulation);
    if (!a || !a->DomaineAnnulation.Contient(d->SemaineRemplacement))
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurInfosDemandeRemplacement_RS_HorsDomaine),
            ANumero);
}
