#include "stored/classes/NetGroupe.h"

#include "stored/socle/ActionRecuperationIdPartenaire.h"
#include "stored/socle/ChoixForme.h"

#include "school/classes/Niveau.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/GroupeGEP.h"

#include "core/graphisme/Couleurs.h"

#include "data/net/NetBase.h"

namespace {

// The fields of every layout but the colour; the three references optional.
template <class TNet>
void LireCommun(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeGroupe &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.NomTav = ANet.NomTav;
    AArticle.NomDorvane = ANet.NomDorvane;
    AArticle.CreeDansTav = ANet.CreeDansTav;
    AArticle.Effectif = ANet.Effectif;
    AArticle.CreeParRepartition = ANet.CreeParRepartition;
    AArticle.NumeroNiveau = TraduireIdentEnNumero(b ? b->XiNiveau : nullptr, ANet.IdentNiveau,
                                                  false, &ATable, AErreurs);
    AArticle.NumeroContrat = TraduireIdentEnNumero(b ? b->XiContrat : nullptr, ANet.IdentContrat,
                                                   false, &ATable, AErreurs);
    AArticle.GenreNotation = ANet.GenreNotation;
    AArticle.NumeroGroupeGEP = TraduireIdentEnNumero(b ? b->XiGroupeGEP : nullptr,
                                                     ANet.IdentGroupeGEP, false, &ATable, AErreurs);
    AArticle.NomGroupeGEP = ANet.NomGroupeGEP;
    AArticle.MAJAutoDepuisTav = ANet.MAJAutoDepuisTav;
}

} // namespace

void TNetGroupe::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetGroupe &ANet,
                                    TypeGroupe &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.Couleur = ANet.Couleur;
}

void TNetGroupe::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeGroupe &AArticle,
                                  TypeNetGroupe &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.NomTav = AArticle.NomTav;
    ANet.NomDorvane = AArticle.NomDorvane;
    ANet.CreeDansTav = AArticle.CreeDansTav;
    ANet.Effectif = AArticle.Effectif;
    ANet.Couleur = AArticle.Couleur;
    ANet.CreeParRepartition = AArticle.CreeParRepartition;
    ANet.IdentNiveau = TraduireNumeroEnIdent(b ? b->XiNiveau : nullptr, AArticle.NumeroNiveau,
                                             false, this, AErreurs);
    ANet.IdentContrat = TraduireNumeroEnIdent(b ? b->XiContrat : nullptr, AArticle.NumeroContrat,
                                              false, this, AErreurs);
    ANet.GenreNotation = AArticle.GenreNotation;
    ANet.IdentGroupeGEP = TraduireNumeroEnIdent(b ? b->XiGroupeGEP : nullptr,
                                                AArticle.NumeroGroupeGEP, false, this, AErreurs);
    ANet.NomGroupeGEP = AArticle.NomGroupeGEP;
    ANet.MAJAutoDepuisTav = AArticle.MAJAutoDepuisTav;
}

void TNetGroupeAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                           const TypeNetGroupeAvant27 &ANet, TypeGroupe &AArticle,
                                           uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.Couleur = ANet.Couleur;
    TransmettreIdPartenaire(*this, ANet.IDPartenaire, RP_Groupe);
}

void TNetGroupeAvant26::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                           const TypeNetGroupeAvant26 &ANet, TypeGroupe &AArticle,
                                           uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.Couleur = CouleurRGB(255, 255, 153);
    TransmettreIdPartenaire(*this, ANet.IDPartenaire, RP_Groupe);
}

void TGestionnaireArticlesInitiauxGroupe::CreerArticlesReferences(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiGroupe) return;
    TXiGroupe &groupes = *b->XiGroupe;
    const auto premier = [&](const std::function<bool(const TypeGroupe &)> &AChoisir) -> uint32_t {
        for (const uint32_t g : groupes.TousLesNumeros())
            if (AChoisir(*groupes.GetArticleExistant(g))) return g;
        return 0;
    };
    const uint32_t n = ArticleFixe(
        AVerificationSeule,
        [&] { return premier([](const TypeGroupe &G) { return G.OrigineCreation == OCGr_Vide; }); },
        [&]() -> uint32_t {
            const uint32_t g = premier([](const TypeGroupe &G) { return G.NomTav.isEmpty(); });
            return g ? g : premier([](const TypeGroupe &G) { return G.NomDorvane.isEmpty(); });
        },
        [&](uint32_t ANumero) {
            TypeGroupe g = *groupes.GetArticleExistant(ANumero);
            g.OrigineCreation = OCGr_Vide;
            g.NomTav = QString();
            g.NomDorvane = QString();
            groupes.Modifier(ANumero, g);
        },
        [&] {
            // The row operation of the group service's creation with an empty name, neither
            // made in the timetable nor updated from it (IServiceGroupe.Creer).
            TypeGroupe g;
            groupes.ValeursParDefautDe(g);
            g.OrigineCreation = OCGr_Vide;
            g.NomTav = QString();
            g.NomDorvane = QString();
            g.CreeDansTav = false;
            g.MAJAutoDepuisTav = false;
            return groupes.Creer(g);
        });
    groupes.SetNumeroGroupeVide(n);
}

TNetXi *TInstanciateurGroupe::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ChoisirForme(ABase.VersionBase(),
                                         {{{26}, ClasseNetXi<TNetGroupeAvant26>()},
                                          {{27}, ClasseNetXi<TNetGroupeAvant27>()}},
                                         ClasseNetXi<TNetGroupe>()),
                            TXiGroupe::ClassType(), QStringLiteral("GROUPE"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}),
                            ATaille, AOption, false);
    if (net) AttacherActionIdPartenaire(ABase, net);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiGroupe::ClassType(),
        Creer<TGestionnaireArticlesInitiauxGroupe>(ABase.BaseXi(), QStringLiteral("GROUPE")));
    return net;
}
