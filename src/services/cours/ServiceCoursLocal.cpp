/*
 * Publishes the low-level course writes through two proxies, one for each interface of the
 * service, after tying their article numbers to the right tables.
 */
#include "services/cours/ServiceCoursLocal.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceCoursLocal::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    // Takes the service description as a parameter because two interfaces are bound here, each
    // with its own.
    const auto lier = [&](const TPtr<TInfoServiceInvocableAuto> &AInfo,
                          std::initializer_list<const char *> AMethodes, const char *AParametre,
                          TXiClientServeur_ *ATable) {
        // Methods and parameters are looked up by name at run time, so a rename in an interface
        // must be repeated in the lists below. A new serializer is made for each method.
        for (const char *m : AMethodes)
            AInfo->GetMethodeDeNom(QString::fromLatin1(m))
                ->AffecterSerialisateurParametre(QString::fromLatin1(AParametre),
                                                 ::Creer<TSerialisateurNumeroArticle>(ATable));
    };
    const auto local = InfoServiceInvocableAuto<IServiceCoursLocal>();
    lier(local, {"DoModifierCoursLocal", "DoSupprimerCoursLocal"}, "ANumeroCours", base.XiCours);
    AjouterProxy(
        ::Creer<TProxyGeneriqueServiceInvocable>(local, TypesClientsServicesMetier, false));
    const auto bas = InfoServiceInvocableAuto<IServiceCoursBasNiveau>();
    lier(bas, {"DoCreerCours"}, "Result", base.XiCours);
    lier(bas, {"DoModifierCours", "DoSupprimerCours"}, "ANumeroCours", base.XiCours);
    lier(bas, {"HistoriserStd", "HistoriserStdPlace"}, "ACours", base.XiCours);
    lier(bas, {"DoCreerRelationCoursRessource"}, "Result", base.XiRelationCoursRessource);
    lier(bas, {"DoModifierRelationCoursRessource"}, "ANumeroRelation",
         base.XiRelationCoursRessource);
    // The .Elements suffix binds the numbers inside the array rather than the array itself.
    lier(bas, {"DoSupprimerRelationCoursRessource"}, "ANumerosRelation.Elements",
         base.XiRelationCoursRessource);
    lier(bas, {"DoSupprimerRelationsCoursRessources"}, "AListeRelations.Elements",
         base.XiRelationCoursRessource);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(bas, TypesClientsServicesMetier, false));
}
