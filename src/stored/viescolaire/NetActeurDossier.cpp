/*
 * Stores the actors of a pupil's file and supplies the three that a new table starts with. Reading
 * checks the origin, which is a free number in the record and an enumeration in the row; writing
 * copies it straight back. The instantiator makes the table first, then registers the manager of
 * the starting rows for it. That manager does its work after the creation step, when it is told
 * how many rows there were before.
 */
#include "stored/viescolaire/NetActeurDossier.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/PremiereLigne.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

// The first three texts are both the names given to new rows and the names searched for in
// existing ones, so changing one also changes which rows are recognised.
TAV_RESSOURCE(NetTableVuz_ActeurDossier, RS_ActeurDossierEleve, "L'élève")
TAV_RESSOURCE(NetTableVuz_ActeurDossier, RS_ActeurDossierProfesseur, "Un professeur")
TAV_RESSOURCE(NetTableVuz_ActeurDossier, RS_ActeurDossierAutreEleve, "Un autre élève")
TAV_RESSOURCE(NetTableVuz_ActeurDossier, RS_OrigineInconnue, "Origine %s inconnue")

void TNetActeurDossier::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                           const TypeNetActeurDossier &ANet,
                                           TypeActeurDossier &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    // The number is tested before the cast. It is unsigned, so an upper limit is enough, as long
    // as this stays the last value of the enumeration.
    if (ANet.OrigineCreation <= OCAD_Expl_UnAutreEleve)
        AArticle.OrigineCreation = TypeOrigineCreationActeurDossier(ANet.OrigineCreation);
    else {
        // The row is kept, with the identifier and name already copied; the message quotes the
        // stored number, which the row itself no longer holds.
        AArticle.OrigineCreation = OCAD_Utilisateur;
        AjouterErreurFille(NouvelleErreur(Format(ChargerChaineRessourceTraduite(
                                                     NetTableVuz_ActeurDossier_RS_OrigineInconnue),
                                                 QString::number(ANet.OrigineCreation))),
                           AErreurs);
    }
}

void TNetActeurDossier::ConvertirVersNet(TPtr<IErreur> &, const TypeActeurDossier &AArticle,
                                         TypeNetActeurDossier &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Nom = AArticle.Nom;
}

TGestionnaireArticlesInitiauxActeurDossier::TGestionnaireArticlesInitiauxActeurDossier(
    TBaseXi *ABase)
    : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("ACTEURDOSSIER")) {}

// A table that already had rows is left alone, so a starting actor that was since deleted or
// renamed isn't brought back. Without a base or an actor table there is nothing to fill.
void TGestionnaireArticlesInitiauxActeurDossier::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    TBaseViVur *b = BaseViVur();
    if (ANombreArticlesAvant != 0 || !b || !b->XiActeurDossier) return;
    TXiActeurDossier &acteurs = *b->XiActeurDossier;
    const struct {
        TypeOrigineCreationActeurDossier origine;
        const TChaineRessource &nom;
    } fixes[] = {{OCAD_Expl_LEleve, NetTableVuz_ActeurDossier_RS_ActeurDossierEleve},
                 {OCAD_Expl_UnProfesseur, NetTableVuz_ActeurDossier_RS_ActeurDossierProfesseur},
                 {OCAD_Expl_UnAutreEleve, NetTableVuz_ActeurDossier_RS_ActeurDossierAutreEleve}};
    for (const auto &f : fixes) {
        // Loaded once for each row, so that the search by name and the creation use the same
        // translated text.
        const QString nom = ChargerChaineRessourceTraduite(f.nom);
        ArticleFixe(
            false,
            [&] {
                return PremiereLigneQui(acteurs, [&](const TypeActeurDossier &A) {
                    return A.OrigineCreation == f.origine;
                });
            },
            [&] {
                return PremiereLigneQui(acteurs,
                                        [&](const TypeActeurDossier &A) { return A.Nom == nom; });
            },
            [&](uint32_t ANumero) {
                // The row operation of the actor service's change (IServiceActeurDossier.
                // Modifier).
                TypeActeurDossier a = *acteurs.GetArticleExistant(ANumero);
                // Works on a copy of the whole row and changes the origin alone, so the other
                // fields keep their values.
                a.OrigineCreation = f.origine;
                acteurs.Modifier(ANumero, a);
            },
            [&] {
                // The row operation of the actor service's creation from a model
                // (IServiceActeurDossier.CreerSurModele).
                TypeActeurDossier a = acteurs.Defaut();
                // Starts from the table's default row, which supplies every field not set here.
                a.OrigineCreation = f.origine;
                a.Nom = nom;
                return acteurs.Creer(a);
            });
    }
}

TNetXi *TInstanciateurActeurDossier::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetActeurDossier>(), TXiActeurDossier::ClassType(),
                            QStringLiteral("ACTEURDOSSIER"),
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {16, 0, 0, 0}}}),
                            ATaille, AOption, false);
    // Has to follow the creation of the table, since the manager is declared for that very object.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiActeurDossier::ClassType(),
        Creer<TGestionnaireArticlesInitiauxActeurDossier>(ABase.BaseXi()));
    return net;
}
