/*
 * Creates a discipline from a complete row supplied by the caller, and describes that operation to
 * the generic proxy, which carries the row with a serialiser built on the discipline table.
 */
#include "services/matieres/ServiceDiscipline.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceDiscipline::DefinirProxies() {
    TXiClientServeur_ *disciplines = BaseViVur()->XiDiscipline;
    const auto info = InfoServiceInvocableAuto<IServiceDiscipline>();
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ADiscipline"),
                                         ::Creer<TSerialisateurParametreArticle>(disciplines));
    LierNumerosArticle(*info, {"CreerSurModele"}, "ANumeroCree", disciplines);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceDiscipline::CreerSurModele(TypeDiscipline &ADiscipline, uint32_t &ANumeroCree) {
    // Cleared first, so that a creation that throws leaves 0 rather than an older number.
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiDiscipline->Creer(ADiscipline);
}
