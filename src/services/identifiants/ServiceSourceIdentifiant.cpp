/*
 * Creates and deletes outside sources and registers the proxies through which both interfaces are
 * invoked. Creation looks the name up first and adds a row when none is found. Deletion removes
 * the dependent identifiers through their own service, then the source, under one transaction
 * guard.
 */
#include "services/identifiants/ServiceSourceIdentifiant.h"

#include "services/contrats/ServiceIdSourceIdentifiant.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/synchro/IdSourceIdentifiant.h"
#include "school/synchro/SourceIdentifiant.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

// Each interface gets its own description and proxy. Creer is linked on both, because a link
// belongs to the description it is made on, and linking comes before the description is handed to
// the proxy.
void TServiceSourceIdentifiant::DefinirProxies() {
    TXiClientServeur_ *sources = BaseViVur()->XiSourceIdentifiant;
    const auto commune = InfoServiceInvocableAuto<IServiceSourceIdentifiantCP>();
    LierNumerosArticle(*commune, {"Creer"}, "ANumeroCree", sources);
    AjouterProxy(
        ::Creer<TProxyGeneriqueServiceInvocable>(commune, TypesClientsServicesMetier, false));
    const auto info = InfoServiceInvocableAuto<IServiceSourceIdentifiant>();
    LierNumerosArticle(*info, {"Creer"}, "ANumeroCree", sources);
    LierNumerosArticle(*info, {"Supprimer"}, "ANumeroSourceIdentifiant", sources);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceSourceIdentifiant::Creer(const QString &ANom, const QString &AIdentifiantInterne,
                                      TypeGenreSourceIdentifiant AGenre, uint32_t &ANumeroCree) {
    TXiSourceIdentifiant &sources = *BaseViVur()->XiSourceIdentifiant;
    ANumeroCree = sources.NumeroDeNom(ANom);
    // Zero means that no source has this name. Otherwise the existing row is kept as it is, and
    // the passed reference and kind are not stored.
    if (ANumeroCree != 0) return;
    TypeSourceIdentifiant s{};
    s.Nom = ANom;
    s.IdentifiantInterne = AIdentifiantInterne;
    s.Genre = AGenre;
    ANumeroCree = sources.Creer(s);
}

void TServiceSourceIdentifiant::Supprimer(uint32_t ANumeroSourceIdentifiant) {
    TBaseViVur &base = *BaseViVur();
    // Runs before the guard opens, so a refusal here has no write to undo.
    VerifierArticleSupprimable(base.XiSourceIdentifiant, ANumeroSourceIdentifiant);
    TGardeTransaction transaction(base);
    // The numbers are collected before the loop, which then deletes the very rows they came from.
    const TCardinalDynArray ids =
        base.XiIdSourceIdentifiant->IdentifiantsDeSource(ANumeroSourceIdentifiant);
    if (!ids.isEmpty()) {
        const TPtr<IServiceIdSourceIdentifiant> service =
            DonnerService<IServiceIdSourceIdentifiant>(base);
        for (const uint32_t id : ids) service->Supprimer(id);
    }
    base.XiSourceIdentifiant->Supprimer({ANumeroSourceIdentifiant});
    // Reached when every deletion has returned; an exception on the way leaves the guard without
    // validation.
    transaction.Valider();
}
