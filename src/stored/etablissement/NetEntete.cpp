#include "stored/etablissement/NetEntete.h"

#include "data/net/NetBase.h"

#include "school/base/BaseViVur.h"

namespace {

// Both records have the same fields under the same names.
template <class TDe, class TVers> void CopierEntete(const TDe &ADe, TVers &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.OrigineCreation = ADe.OrigineCreation;
    AVers.Libelle = ADe.Libelle;
    AVers.AfficherLeLogo = ADe.AfficherLeLogo;
    AVers.TailleR = ADe.TailleR;
    AVers.TailleB = ADe.TailleB;
    AVers.AfficherLeTexte = ADe.AfficherLeTexte;
    AVers.Proportions = ADe.Proportions;
    AVers.AffichageADroite = ADe.AffichageADroite;
    AVers.AffichageCadre = ADe.AffichageCadre;
    AVers.Texte = ADe.Texte;
    AVers.AutorisationTexte = ADe.AutorisationTexte;
    AVers.Police = ADe.Police;
    AVers.Height = ADe.Height;
    AVers.Style = ADe.Style;
    AVers.Couleur = ADe.Couleur;
    AVers.AlignementTexte = ADe.AlignementTexte;
    AVers.Logo = ADe.Logo;
}

} // namespace

void TNetEnteteCP::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetEnteteCP &ANet,
                                      TypeEnteteCP &AArticle, uint8_t) {
    CopierEntete(ANet, AArticle);
}

void TNetEnteteCP::ConvertirVersNet(TPtr<IErreur> &, const TypeEnteteCP &AArticle,
                                    TypeNetEnteteCP &ANet, uint8_t, uint32_t) {
    CopierEntete(AArticle, ANet);
}

void TGestionnaireArticlesInitiauxEntete::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiEntete) return;
    TXiEntete &entetes = *b->XiEntete;
    const uint32_t n = ArticleFixe(
        AVerificationSeule,
        [&]() -> uint32_t {
            // At most one row has that origin: a walk of a few headers.
            for (const uint32_t numero : entetes)
                if (entetes.GetArticleExistant(numero)->OrigineCreation == OCE_Pre_Principal)
                    return numero;
            return 0;
        },
        {}, {},
        [&]() -> uint32_t {
            // The row operation of the header service's creation on a model.
            TypeEnteteCP entete;
            entetes.ValeursParDefautDe(entete);
            entete.OrigineCreation = OCE_Pre_Principal;
            entete.Libelle = TXiEntete::LibelleEnteteParDefaut();
            return entetes.Creer(entete);
        });
    entetes.SetNumeroEnteteParDefaut(n);
}

TNetXi *TInstanciateurEntete::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetEntete>(), TXiEntete::ClassType(),
                            QStringLiteral("ENTETE"), {20, 0, 0, 0}, ATaille, AOption, false);
    auto gestionnaire =
        Creer<TGestionnaireArticlesInitiauxEntete>(ABase.BaseXi(), QStringLiteral("ENTETE"));
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiEntete::ClassType(), gestionnaire);
    if (auto *entete = dynamic_cast<TNetEntete *>(net)) entete->SetGestionnaire(gestionnaire);
    return net;
}
