/*
 * Creates the weight row of a (class, subject) pair from a row given whole, and exposes that
 * creation through the generic proxy.
 */
#include "services/matieres/ServiceRelationClasseMatiere.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationClasseMatiere::DefinirProxies() {
    TXiClientServeur_ *relations = BaseViVur()->XiRelationClasseMatiere;
    const auto info = InfoServiceInvocableAuto<IServiceRelationClasseMatiere>();
    // The names given here as text must match those declared in the interface macro, so a renaming
    // has to be made in both places.
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ARelationClasseMatiere"),
                                         ::Creer<TSerialisateurParametreArticle>(relations));
    LierNumerosArticle(*info, {"CreerSurModele"}, "ANumeroCree", relations);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationClasseMatiere::CreerSurModele(
    TypeRelationClasseMatiere &ARelationClasseMatiere, uint32_t &ANumeroCree) {
    // Cleared so that a refused pair leaves 0 in the output.
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiRelationClasseMatiere->Creer(ARelationClasseMatiere);
}
