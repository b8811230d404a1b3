/*
 * Renames a room and counts construction calls, behind two proxies. DefinirProxies describes the
 * interface, binds the room number to the rooms' table, then publishes it; Renommer checks the
 * room before reading and rewriting it.
 */
#include "services/support/ServiceExempleEssai.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Salle.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceExempleEssai::Renommer(uint32_t ANumeroSalle, const QString &ANom) {
    VerifierArticleModifiable(BaseViVur()->XiSalle, ANumeroSalle);
    TypeSalle s;
    // Modifier takes a whole record, so the current one is read first; otherwise the other fields
    // would be replaced by those of a blank TypeSalle.
    BaseViVur()->XiSalle->LireExistant(ANumeroSalle, s);
    s.Nom = ANom;
    BaseViVur()->XiSalle->Modifier(ANumeroSalle, s);
}

void TServiceExempleEssai::Construire(uint32_t, const TCardinalDynArray &) { ++Constructions; }

void TServiceExempleEssai::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceExempleEssai>();
    info->GetMethodeDeNom(QStringLiteral("Renommer"))
        ->AffecterSerialisateurParametre(QStringLiteral("ANumeroSalle"),
                                         Creer<TSerialisateurNumeroArticle>(BaseViVur()->XiSalle));
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(Creer<TProxyServiceLocal>(IConstructionRelationsClasseMatiere::IID));
}
