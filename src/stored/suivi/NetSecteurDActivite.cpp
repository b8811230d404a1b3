#include "stored/suivi/NetSecteurDActivite.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetSecteurDActivite, RS_EnsAgricole, "Ens. agricole")
TAV_RESSOURCE(NetSecteurDActivite, RS_EnsGeneral, "Ens. général")
TAV_RESSOURCE(NetSecteurDActivite, RS_EnsTechHotelier, "Ens. techn. hôtelier")
TAV_RESSOURCE(NetSecteurDActivite, RS_EnsTechIndustriel, "Ens. techn. industriel")
TAV_RESSOURCE(NetSecteurDActivite, RS_EnsTechTertiaire, "Ens. techn. tertiaire")

void TNetSecteurDActivite::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetSecteurDActivite &ANet,
                                              TypeSecteurDActivite &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Libelle = ANet.Libelle;
}

void TNetSecteurDActivite::ConvertirVersNet(TPtr<IErreur> &, const TypeSecteurDActivite &AArticle,
                                            TypeNetSecteurDActivite &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Libelle = AArticle.Libelle;
}

void TGestionnaireArticlesInitiauxSecteurDActivite::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    TBaseViVur *b = BaseViVur();
    if (ANombreArticlesAvant != 0 || !b || !b->XiSecteurDActivite) return;
    TXiSecteurDActivite &secteurs = *b->XiSecteurDActivite;
    for (const TChaineRessource *libelle :
         {&NetSecteurDActivite_RS_EnsAgricole, &NetSecteurDActivite_RS_EnsGeneral,
          &NetSecteurDActivite_RS_EnsTechHotelier, &NetSecteurDActivite_RS_EnsTechIndustriel,
          &NetSecteurDActivite_RS_EnsTechTertiaire}) {
        // The row operation of the sector service's creation from a label.
        TypeSecteurDActivite s;
        secteurs.ValeursParDefautDe(s);
        s.Libelle = ChargerChaineRessourceTraduite(*libelle);
        if (secteurs.IndexLibelle().NumeroDeCle(&s)) continue;
        Essayer([&] { return secteurs.Creer(s); });
    }
}

TNetXi *TInstanciateurSecteurDActivite::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    const QString tag = QStringLiteral("SECTEURDACTIVITE");
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetSecteurDActivite>(), TXiSecteurDActivite::ClassType(), tag,
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiSecteurDActivite::ClassType(),
        Creer<TGestionnaireArticlesInitiauxSecteurDActivite>(ABase.BaseXi(), tag));
    return net;
}
