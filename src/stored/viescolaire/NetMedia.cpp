#include "stored/viescolaire/NetMedia.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviTelephone, "Téléphone")
TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviCourrier, "Courrier")
TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviFax, "Fax")
TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviMail, "E-mail")
TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviEntretien, "Entretien")
TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviSMS, "SMS")
TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviLettreManuscrite, "Lettre manuscrite")
TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviCodeTelephone, "Tél")
TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviCodeCourrier, "Cou")
TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviCodeFax, "Fax")
TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviCodeMail, "Mail")
TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviCodeEntretien, "Entr")
TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviCodeSMS, "SMS")
TAV_RESSOURCE(NetMedia, RS_NotActionDeSuiviCodeLettreManuscrite, "Let.")

void TNetMedia::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetMedia &ANet, TypeMedia &AArticle,
                                   uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Code = ANet.Code;
    AArticle.Libelle = ANet.Libelle;
    AArticle.Envoi = ANet.Envoi;
}

void TNetMedia::ConvertirVersNet(TPtr<IErreur> &, const TypeMedia &AArticle, TypeNetMedia &ANet,
                                 uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Code = AArticle.Code;
    ANet.Libelle = AArticle.Libelle;
    ANet.Envoi = AArticle.Envoi;
}

void TGestionnaireArticlesInitiauxMedia::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiMedia) return;
    TXiMedia &medias = *b->XiMedia;
    const struct {
        TypeOrigineCreationMedia Origine;
        const TChaineRessource &Libelle, &Code;
    } lignes[] = {
        {OCM_Pre_Telephone, NetMedia_RS_NotActionDeSuiviTelephone,
         NetMedia_RS_NotActionDeSuiviCodeTelephone},
        {OCM_Pre_Lettre, NetMedia_RS_NotActionDeSuiviCourrier,
         NetMedia_RS_NotActionDeSuiviCodeCourrier},
        {OCM_Pre_Fax, NetMedia_RS_NotActionDeSuiviFax, NetMedia_RS_NotActionDeSuiviCodeFax},
        {OCM_Pre_Mail, NetMedia_RS_NotActionDeSuiviMail, NetMedia_RS_NotActionDeSuiviCodeMail},
        {OCM_Pre_Entretien, NetMedia_RS_NotActionDeSuiviEntretien,
         NetMedia_RS_NotActionDeSuiviCodeEntretien},
        {OCM_Pre_SMS, NetMedia_RS_NotActionDeSuiviSMS, NetMedia_RS_NotActionDeSuiviCodeSMS},
        {OCM_Pre_LettreManuscrite, NetMedia_RS_NotActionDeSuiviLettreManuscrite,
         NetMedia_RS_NotActionDeSuiviCodeLettreManuscrite},
    };
    for (const auto &l : lignes)
        for (const bool envoi : {true, false}) {
            TypeMedia m{};
            m.OrigineCreation = l.Origine;
            m.Libelle = ChargerChaineRessourceTraduite(l.Libelle);
            m.Code = ChargerChaineRessourceTraduite(l.Code);
            m.Envoi = envoi;
            ArticleFixe(
                AVerificationSeule,
                [&] { return medias.NumeroDeOrigineCreation(l.Origine, envoi); },
                [&] {
                    return PremierTel(medias, [&](const TypeMedia &A) {
                        return A.Libelle == m.Libelle && A.Envoi == envoi;
                    });
                },
                [&](uint32_t ANumero) {
                    // The medium of that label becomes the default one (its order kept).
                    TypeMedia devenu = m;
                    devenu.Ident = medias.GetArticleExistant(ANumero)->Ident;
                    devenu.Ordre = medias.GetArticleExistant(ANumero)->Ordre;
                    medias.Modifier(ANumero, devenu);
                },
                [&] { return medias.Creer(m); });
        }
}

TNetXi *TInstanciateurMedia::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetMedia>(), TXiMedia::ClassType(), QStringLiteral("MEDIA"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiMedia::ClassType(),
        Creer<TGestionnaireArticlesInitiauxMedia>(ABase.BaseXi(), QStringLiteral("MEDIA")));
    return net;
}
