#include "stored/viescolaire/NetLieuDossier.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetLieuDossier, RS_Etablissement, "L'établissement")
TAV_RESSOURCE(NetLieuDossier, RS_CoursRecreation, "Cours de récréation")
TAV_RESSOURCE(NetLieuDossier, RS_SalleClasse, "Salle de classe")
TAV_RESSOURCE(NetLieuDossier, RS_Gymnase, "Gymnase")
TAV_RESSOURCE(NetLieuDossier, RS_SalleRetenue, "Salle de retenue")
TAV_RESSOURCE(NetLieuDossier, RS_Maison, "Maison")
TAV_RESSOURCE(NetLieuDossier, RS_AuCollege, "Au collège")
TAV_RESSOURCE(NetLieuDossier, RS_AuLycee, "Au lycée")
TAV_RESSOURCE(NetLieuDossier, RS_EnEntreprise, "En entreprise")

void TNetLieuDossier::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetLieuDossier &ANet,
                                         TypeLieuDossier &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = TypeOrigineCreationLieuDossier(ANet.OrigineCreation & 0xFF);
    AArticle.GenreLieu = TypeGenreLieuDossier(ANet.GenreLieu & 0xFF);
    AArticle.Nom = ANet.Nom;
}

void TNetLieuDossier::ConvertirVersNet(TPtr<IErreur> &, const TypeLieuDossier &AArticle,
                                       TypeNetLieuDossier &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = uint32_t(AArticle.OrigineCreation);
    ANet.GenreLieu = uint32_t(AArticle.GenreLieu);
    ANet.Nom = AArticle.Nom;
}

void TGestionnaireArticlesInitiauxLieuDossier::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiLieuDossier || ANombreArticlesAvant != 0) return;
    TXiLieuDossier &lieux = *b->XiLieuDossier;
    const struct {
        TypeOrigineCreationLieuDossier origine;
        TypeGenreLieuDossier genre;
        const TChaineRessource &nom;
    } places[] = {
        {OCLD_Expl_DirIzirorar_Etablissement, LD_DirIzirorar, NetLieuDossier_RS_Etablissement},
        {OCLD_Expl_DirIzirorar_CoursRecreation, LD_DirIzirorar, NetLieuDossier_RS_CoursRecreation},
        {OCLD_Expl_DirIzirorar_SalleClasse, LD_DirIzirorar, NetLieuDossier_RS_SalleClasse},
        {OCLD_Expl_DirIzirorar_Gymnase, LD_DirIzirorar, NetLieuDossier_RS_Gymnase},
        {OCLD_Expl_DirIzirorar_SalleRetenue, LD_DirIzirorar, NetLieuDossier_RS_SalleRetenue},
        {OCLD_Expl_DirIzirorar_Maison, LD_DirIzirorar, NetLieuDossier_RS_Maison},
        {OCLD_Expl_Stage_College, LD_Stage, NetLieuDossier_RS_AuCollege},
        {OCLD_Expl_Stage_Lycee, LD_Stage, NetLieuDossier_RS_AuLycee},
        {OCLD_Expl_Stage_Entreprise, LD_Stage, NetLieuDossier_RS_EnEntreprise},
    };
    for (const auto &p : places) {
        if (PremierDOrigine(lieux, p.origine)) continue;
        const TypeLieuDossier modele{0, p.origine, p.genre, ChargerChaineRessourceTraduite(p.nom)};
        Essayer([&] {
            // The row operations of the place service's ModifierSurModele and
            // CreerSurModele.
            const uint32_t n = PremierTel(lieux, [&](const TypeLieuDossier &A) {
                return A.GenreLieu == modele.GenreLieu && A.Nom == modele.Nom;
            });
            if (!n) return lieux.Creer(modele);
            TypeLieuDossier lieu = modele;
            lieu.Ident = lieux.GetArticleExistant(n)->Ident;
            lieux.Modifier(n, lieu);
            return n;
        });
    }
}

TNetXi *TInstanciateurLieuDossier::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetLieuDossier>(), TXiLieuDossier::ClassType(), QStringLiteral("LIEUDOSSIER"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {16, 0, 0, 0}}}),
        ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiLieuDossier::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxLieuDossier>(
                                             ABase.BaseXi(), QStringLiteral("LIEUDOSSIER")));
    return net;
}
