#include "stored/familles/NetEngagement.h"

#include "stored/socle/ChoixForme.h"

#include "school/base/BaseViVur.h"

#include "data/net/NetBase.h"

void TGestionnaireArticlesInitiauxEngagement::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiEngagement || AVerificationSeule) return;
    TXiEngagement &engagements = *b->XiEngagement;
    for (int o = tOCEDelegueClasse; o <= tOCEMembreAssociationSportive; ++o) {
        const auto origine = TypeOrigineCreationEngagement(o);
        if (engagements.NumeroDOrigine(origine)) continue;
        Essayer([&] {
            // The row operation of the commitment service's creation (IServiceEngagement.Creer).
            return engagements.Creer(TypeEngagement{0, origine,
                                                    CodeOrigineCreationEngagement(origine),
                                                    LibelleOrigineCreationEngagement(origine)});
        });
    }
}

TNetXi *TInstanciateurEngagement::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetEngagement>(), TXiEngagement::ClassType(),
                                      QStringLiteral("ENGAGEMENT"), TypeVersion{25, 0, 0}, ATaille,
                                      AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiEngagement::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxEngagement>(
                                             ABase.BaseXi(), QStringLiteral("ENGAGEMENT")));
    return net;
}
