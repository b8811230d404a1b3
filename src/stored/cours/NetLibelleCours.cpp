#include "stored/cours/NetLibelleCours.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetLibelleCours, RS_CoursGeneral, "Cours général")
TAV_RESSOURCE(NetLibelleCours, RS_CoursTDiriges, "Travaux dirigés")
TAV_RESSOURCE(NetLibelleCours, RS_CoursTPratiques, "Travaux pratiques")

void TNetLibelleCours::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetLibelleCours &ANet,
                                          TypeLibelleCours &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Libelle = ANet.Libelle;
}

void TNetLibelleCours::ConvertirVersNet(TPtr<IErreur> &, const TypeLibelleCours &AArticle,
                                        TypeNetLibelleCours &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Libelle = AArticle.Libelle;
}

void TGestionnaireArticlesInitiauxLibelleCours::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiLibelleCours) return;
    TXiLibelleCours &libelles = *b->XiLibelleCours;
    const struct {
        TypeOrigineCreationLibelleCours Origine;
        const TChaineRessource &Libelle;
    } lignes[] = {{OCLC_Pre_General, NetLibelleCours_RS_CoursGeneral},
                  {OCLC_Pre_TD, NetLibelleCours_RS_CoursTDiriges},
                  {OCLC_Pre_TP, NetLibelleCours_RS_CoursTPratiques}};
    for (const auto &l : lignes) {
        const QString libelle = ChargerChaineRessourceTraduite(l.Libelle);
        ArticleFixe(
            AVerificationSeule, [&] { return PremierDOrigine(libelles, l.Origine); },
            [&] {
                return PremierTel(libelles,
                                  [&](const TypeLibelleCours &A) { return A.Libelle == libelle; });
            },
            [&](uint32_t ANumero) {
                TypeLibelleCours c = *libelles.GetArticleExistant(ANumero);
                c.OrigineCreation = l.Origine;
                libelles.Modifier(ANumero, c);
            },
            [&] {
                // The row operation of the course-label service's creation
                // (IServiceLibelleCours.Creer), then the origin.
                return libelles.Creer(TypeLibelleCours{0, l.Origine, libelle});
            });
    }
}

TNetXi *TInstanciateurLibelleCours::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetLibelleCours>(), TXiLibelleCours::ClassType(),
                            QStringLiteral("LIBELLECOURS"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_DORVANE, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiLibelleCours::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxLibelleCours>(
                                             ABase.BaseXi(), QStringLiteral("LIBELLECOURS")));
    return net;
}
