#include "stored/enseignements/NetAvisOrientation.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremiereLigne.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetTableVuz_AvisOrientation, RS_TresFavorable, "Très favorable")
TAV_RESSOURCE(NetTableVuz_AvisOrientation, RS_Favorable, "Favorable")
TAV_RESSOURCE(NetTableVuz_AvisOrientation, RS_DoitFaireSesPreuves, "Doit faire ses preuves")
TAV_RESSOURCE(NetTableVuz_AvisOrientation, RS_Reserve, "Réservé")
TAV_RESSOURCE(NetTableVuz_AvisOrientation, RS_TresReserve, "Très réservé")
TAV_RESSOURCE(NetTableVuz_AvisOrientation, RS_Defavorable, "Défavorable")

TGestionnaireArticlesInitiauxAvisOrientation::TGestionnaireArticlesInitiauxAvisOrientation(
    TBaseXi *ABase)
    : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("AVISORIENTATION")) {}

void TGestionnaireArticlesInitiauxAvisOrientation::ApresCreationArticlesInitiaux(uint32_t) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiAvisOrientation) return;
    TXiAvisOrientation &avis = *b->XiAvisOrientation;
    for (const TChaineRessource *r :
         {&NetTableVuz_AvisOrientation_RS_TresFavorable, &NetTableVuz_AvisOrientation_RS_Favorable,
          &NetTableVuz_AvisOrientation_RS_DoitFaireSesPreuves,
          &NetTableVuz_AvisOrientation_RS_Reserve, &NetTableVuz_AvisOrientation_RS_TresReserve,
          &NetTableVuz_AvisOrientation_RS_Defavorable}) {
        const QString libelle = ChargerChaineRessourceTraduite(*r);
        ArticleFixe(
            false,
            [&] {
                return PremiereLigneQui(avis, [&](const TypeAvisOrientationStandard &A) {
                    return A.Libelle == libelle;
                });
            },
            {}, {},
            [&] {
                // The row operation of the opinion service's creation (IServiceAvisOrientation.
                // Creer).
                TypeAvisOrientationStandard a = avis.Defaut();
                a.Libelle = libelle;
                return avis.Creer(a);
            });
    }
}

TNetXi *TInstanciateurAvisOrientation::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetAvisOrientation>(), TXiAvisOrientation::ClassType(),
                            QStringLiteral("AVISORIENTATION"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {16, 0, 0, 0}},
                                                                     {PKV_DORVANE, {12, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiAvisOrientation::ClassType(),
        Creer<TGestionnaireArticlesInitiauxAvisOrientation>(ABase.BaseXi()));
    return net;
}
