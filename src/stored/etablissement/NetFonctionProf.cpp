#include "stored/etablissement/NetFonctionProf.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

void TNetFonctionProf::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetFonctionProf &ANet,
                                          TypeFonctionProf &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Libelle = ANet.Libelle;
}

void TNetFonctionProf::ConvertirVersNet(TPtr<IErreur> &, const TypeFonctionProf &AArticle,
                                        TypeNetFonctionProf &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Libelle = AArticle.Libelle;
}

void TGestionnaireArticlesInitiauxFonctionProf::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiFonctionProf) return;
    TXiFonctionProf &fonctions = *b->XiFonctionProf;
    for (const auto o : {OCFP_Pre_Enseignement, OCFP_Pre_Direction, OCFP_Pre_Surveillant,
                         OCFP_Pre_Education, OCFP_Pre_Documentation, OCFP_Pre_AssistEtr}) {
        const uint32_t n = ArticleFixe(
            AVerificationSeule, [&] { return PremierDOrigine(fonctions, o); }, {}, {},
            [&] {
                // The row operation of the teacher-function service's creation
                // (IServiceFonctionProf.Creer).
                return fonctions.Creer(
                    TypeFonctionProf{0, o, LibelleOrigineCreationFonctionProf(o)});
            });
        if (n) fonctions.AjouterFonctionProtegee(n);
    }
}

TNetXi *TInstanciateurFonctionProf::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetFonctionProf>(), TXiFonctionProf::ClassType(),
                            QStringLiteral("FONCTIONPROF"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_DORVANE, {12, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiFonctionProf::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxFonctionProf>(
                                             ABase.BaseXi(), QStringLiteral("FONCTIONPROF")));
    return net;
}
