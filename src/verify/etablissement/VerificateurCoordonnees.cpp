/*
 * Checks that an address row is referenced exactly once and deletes it when nothing references it.
 * Tester counts the references and keeps the result in FNombreReferences; Corriger decides from
 * that stored count without counting again. The two must therefore run in this order, on the same
 * object and for the same row.
 */
#include "verify/etablissement/VerificateurCoordonnees.h"

#include "verify/contrats/ServiceCoordonnees.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/lieux/Coordonnees.h"

#include "data/tables/references/Referencement.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurCoordonnees, RS_TropReferencee,
              "Article est trop référencé !!! Il faut penser à mettre dans le "
              "ModifierCoordonnees des tables référencantes pour empêcher le "
              "multiréférencement")
TAV_RESSOURCE(VerificateurCoordonnees, RS_NonReferencee, "Article n'est pas référencé !!!")

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurCoordonnees, TAV_ZERO("NumeroVille"),
                                       TAV_ZERO("NumeroDepartement"), TAV_ZERO("NumeroPays"),
                                       TAV_ZERO("NumeroProvince"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurCoordonnees)

void TVerificateurCoordonnees::AjouterVerificateurs() {
    TVerificateurCoordonnees_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurUnSeulReferencementDeCoordonnees>());
}

void TVerificateurUnSeulReferencementDeCoordonnees::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    // Cleared before the existence test, so that a missing row does not keep the count of the row
    // tested before it.
    FNombreReferences = 0;
    if (!base.XiCoordonnees->Existe(ANumero)) return;
    FNombreReferences = base.XiCoordonnees->Referencements().NombreDeReferencements(ANumero);
    // A count of 1 raises nothing; 3 gives the "trop référencé" message and 0 the "pas référencé"
    // one.
    if (FNombreReferences > 1)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurCoordonnees_RS_TropReferencee), ANumero);
    else if (FNombreReferences == 0)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurCoordonnees_RS_NonReferencee), ANumero);
}

void TVerificateurUnSeulReferencementDeCoordonnees::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // A count of 2, for example, leaves here before a service is requested, with AErreur still
    // null.
    if (FNombreReferences != 0) {
        AOptions.SetArret(false);
        return;
    }
    const TPtr<IServiceCoordonneesVerifie> service =
        ServiceDeCorrection<IServiceCoordonneesVerifie>(
            *BaseViVur(), QStringLiteral("IServiceCoordonnees"), AErreur);
    // Without a service the row stays as it is, and a new test would only find the same count, so
    // the retest is switched off.
    if (!service) {
        AOptions.SetReverifier(false);
        return;
    }
    service->Supprimer(ANumero);
    // The row has just been deleted, so there is nothing left for further checks to read.
    AOptions.SetArret(true);
}
