#include "stored/personnels/NetNatureSupport.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/systeme/InformationApplication.h"

void TGestionnaireArticlesInitiauxNatureSupport::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiNatureSupport) return;
    TPtr<IInformationApplication> information;
    if (!b->TryGetExtension(information) || information->PaysDistribution() != FRANCE) return;
    TXiNatureSupport &natures = *b->XiNatureSupport;
    for (const TypeOrigineCreationNatureSupport o :
         {OCNS_Pre_CH, OCNS_Pre_PEPS, OCNS_Pre_BMP, OCNS_Pre_SNB}) {
        const QString libelle = LibelleOrigineCreationNatureSupport(o);
        Essayer([&]() -> uint32_t {
            if (const uint32_t n = natures.NumeroDeOrigineCreation(o)) return n;
            uint32_t n = natures.NumeroDeLibelle(libelle);
            if (!n && !AVerificationSeule)
                // The row operation of the support service's creation of a label
                // (IServiceNatureSupport.Creer).
                n = natures.Creer(TypeNatureSupport{0, OCNS_Utilisateur, libelle});
            if (n) {
                TypeNatureSupport s = *natures.GetArticleExistant(n);
                s.OrigineCreation = o;
                natures.Modifier(n, s);
            }
            return n;
        });
    }
}

TNetXi *TInstanciateurNatureSupport::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetNatureSupport>(), TXiNatureSupport::ClassType(),
                            QStringLiteral("NATURESUPPORT"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_DORVANE, {12, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiNatureSupport::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxNatureSupport>(
                                             ABase.BaseXi(), QStringLiteral("NATURESUPPORT")));
    return net;
}
