/*
 * Creates sites and travel times between them, and forwards the site limits to the parameter block
 * of the school base. Both services describe their operations to a generic proxy, which makes them
 * callable by the business clients. Parameters that hold a row number are first tied to the table
 * the number belongs to.
 */
#include "services/salles/ServiceSite.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresSite.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

// The read-write view of the site parameters is obtained once here and kept for the life of the
// service; both parameter operations below depend on it.
TServiceSite::TServiceSite(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase)
    : TServiceDizudo(AListeProxies, ABase),
      FParametres(Interroger<IParametresSiteRW>(BaseViVur()->ParametresSite)) {}

void TServiceSite::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceSite>();
    // Parameters are found by their name as text: renaming ANumeroCree or Creer in the interface
    // must be followed here, as the compiler cannot notice a mismatch.
    info->GetMethodeDeNom(QStringLiteral("Creer"))
        ->AffecterSerialisateurParametre(QStringLiteral("ANumeroCree"),
                                         ::Creer<TSerialisateurNumeroArticle>(BaseViVur()->XiSite));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceSite::Creer(const QString &ANom, int32_t ACouleur, uint32_t &ANumeroCree) {
    // Cleared before the table can refuse the row, so a failed creation leaves 0.
    ANumeroCree = 0;
    TXiSite &sites = *BaseViVur()->XiSite;
    TypeSite s = sites.Defaut();
    s.Nom = ANom;
    s.Couleur = ACouleur;
    ANumeroCree = sites.Creer(s);
}

void TServiceSite::ModifierGenreActivation(TypeGenreRessourceSite AGenreRessource,
                                           TypeGenreActivation AGenreActivation) {
    FParametres->SetGenreActivation(AGenreRessource, AGenreActivation);
}

void TServiceSite::ModifierMaxChangements(TypeGenreRessourceSite AGenre, int32_t AMaxChangement) {
    FParametres->SetMaxChangements(AGenre, AMaxChangement);
}

void TServiceTrajetSite::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceTrajetSite>();
    TBaseViVur &b = *BaseViVur();
    // Ties one parameter of Creer to its table. Both ends of the journey are rows of the site
    // table, while the result is a row of the travel time table.
    const auto lier = [&](const char *AParametre, TXiClientServeur_ *ATable) {
        info->GetMethodeDeNom(QStringLiteral("Creer"))
            ->AffecterSerialisateurParametre(QString::fromLatin1(AParametre),
                                             ::Creer<TSerialisateurNumeroArticle>(ATable));
    };
    lier("ANumeroSiteA", b.XiSite);
    lier("ANumeroSiteB", b.XiSite);
    lier("ANumeroCree", b.XiTrajetSite);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceTrajetSite::Creer(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB,
                               const TypeDuree &ADureeTrajet, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TXiTrajetSite &trajets = *BaseViVur()->XiTrajetSite;
    TypeTrajetSite t = trajets.Defaut();
    // The pair is stored in the order given, without sorting, so A to B and B to A are two
    // distinct rows.
    t.NumeroSiteA = ANumeroSiteA;
    t.NumeroSiteB = ANumeroSiteB;
    t.DureeTrajet = ADureeTrajet;
    ANumeroCree = trajets.Creer(t);
}
