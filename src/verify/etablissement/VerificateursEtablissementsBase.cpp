#include "verify/etablissement/VerificateursEtablissementsBase.h"

#include "verify/contrats/ServiceEtablissementBaseVerifie.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/EtablissementBase.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateursEtablissementsBase, RS_SansPrincipal, "Aucun établissement principal")
TAV_RESSOURCE(VerificateursEtablissementsBase, RS_Promotion,
              "Promotion de l'établissement secondaire en établissement principal")
TAV_RESSOURCE(VerificateursEtablissementsBase, RS_PromotionImpossible,
              "Promotion impossible de l'établissement secondaire en établissement principal")

namespace {

const QString KServiceEtablissementBase = QStringLiteral("IServiceEtablissementBaseVerifie");

} // namespace

// The lost establishment of a row and its lost default header are only reported: the new
// empty establishment and the initial header they would take need services and a table
// state the tree does not have yet.
TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurEtablissementBase)
TAV_INITIALISER_VERIFICATEUR(TVerificateurEtablissementBase)
void TVerificateurEtablissementBase::AjouterVerificateurs() {
    TVerificateurEtablissementBase_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurPresenceEtablissementPrincipal>());
}

void TVerificateurPresenceEtablissementPrincipal::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &) {
    AErreur = nullptr;
    if (BaseViVur()->XiEtablissementBase->NumeroEtablissementBasePrincipal() == 0)
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateursEtablissementsBase_RS_SansPrincipal), ANumero);
}

void TVerificateurPresenceEtablissementPrincipal::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                           TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    if (BaseViVur()->XiEtablissementBase->NombreArticles() != 1) return;
    const TPtr<IServiceEtablissementBaseVerifie> service =
        ServiceDeCorrection<IServiceEtablissementBaseVerifie>(*BaseViVur(),
                                                              KServiceEtablissementBase, AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    try {
        service->ModifierRang(ANumero, Et_Principal);
        AErreur = NouvelleErreur(TexteVerificateur(VerificateursEtablissementsBase_RS_Promotion));
        AOptions.SetReverifier(true);
    } catch (const std::exception &) {
        AOptions.SetArret(true);
        AErreur = NouvelleErreur(
            TexteVerificateur(VerificateursEtablissementsBase_RS_PromotionImpossible));
    }
}

TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurEtablissement, TAV_ZERO("NumeroCoordonnees"),
                                  TAV_ZERO("NumeroGenreEtablissement"), TAV_ZERO("NumeroZone"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurFiliere, TAV_ZERO("NumeroGenreEtablissement"))
