/*
 * Creates, renames and deletes sub-families, and binds their numbers to their tables for the proxy
 * layer. Deletion carries the weight: it first removes what refers to the sub-family, through the
 * services in charge of those rows, then the sub-family itself, within one transaction. The array
 * deletion repeats that whole sequence for each number.
 */
#include "services/familles/ServiceSousFamille.h"

#include "services/contrats/ServiceEntiteSync.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/SousFamille.h"
#include "school/synchro/ComposanteEntiteSync.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceSousFamille::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *sousFamilles = base.XiSousFamille;
    const auto info = InfoServiceInvocableAuto<IServiceSousFamille>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroFamille", base.XiFamille);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", sousFamilles);
    LierNumerosArticle(*info, {"ModifierNom", "Supprimer"}, "ANumeroSousFamille", sousFamilles);
    LierNumerosArticle(*info, {"SupprimerTableau"}, "ATableauSousFamilles.Elements", sousFamilles);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceSousFamille::Creer(const QString &ANom, uint32_t ANumeroFamille,
                                uint32_t &ANumeroCree) {
    // Zeroed first, so the caller does not read a stale number if the creation throws.
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiSousFamille->Creer(TypeSousFamille{0, ANom, ANumeroFamille});
}

void TServiceSousFamille::ModifierNom(uint32_t ANumeroSousFamille, const QString &ANom) {
    // Only the name is touched; the sub-family stays in its family.
    ModifierArticle(*BaseViVur()->XiSousFamille, ANumeroSousFamille,
                    [&](TypeSousFamille &S) { S.Nom = ANom; });
}

void TServiceSousFamille::Supprimer(uint32_t ANumeroSousFamille) {
    TBaseViVur &base = *BaseViVur();
    // Opened before the first check and validated as the last step, so an exception anywhere
    // between leaves the scope without reaching Valider.
    TGardeTransaction transaction(base);
    base.XiSousFamille->VerifierExistence(ANumeroSousFamille);
    // The memberships go first because their rows hold the sub-family's number. The cancelling
    // option is passed so that one failed row is not simply skipped.
    DonnerService<IServiceRelationFamille>(base)->SupprimerTableau(
        base.XiRelationFamille->RelationsDeSousFamille(ANumeroSousFamille), OOT_AnnulerSiErreur);
    // Components refer to business objects of several kinds, so the number is looked up together
    // with OM_SousFamille.
    const TCardinalDynArray composantes =
        base.XiComposanteEntiteSync->ComposantesDeObjetMetier(ANumeroSousFamille, OM_SousFamille);
    // The entity service is fetched only when there is something for it to remove.
    if (!composantes.isEmpty()) {
        const TPtr<IServiceEntiteSync> entites = DonnerService<IServiceEntiteSync>(base);
        for (const uint32_t c : composantes) entites->SupprimerComposante(c);
    }
    base.XiSousFamille->Supprimer({ANumeroSousFamille});
    transaction.Valider();
}

TPtr<IResultat>
TServiceSousFamille::SupprimerTableau(std::span<const uint32_t> ATableauSousFamilles,
                                      TypeOptionOperationTableau AOption) {
    // Each sub-family is deleted under a transaction guard of its own, opened in Supprimer.
    return ParcourirTableau([&](uint32_t ANumero) { Supprimer(ANumero); }, ATableauSousFamilles,
                            AOption, CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiSousFamille, false);
}
