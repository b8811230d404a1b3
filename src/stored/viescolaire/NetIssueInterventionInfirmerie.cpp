/*
 * Copies infirmary outcomes field by field between their stored and in-memory forms, and keeps the
 * predefined ones present with their current label. The factory creates the net table first, then
 * declares for it the manager of initial articles. That manager works on the in-memory table, not
 * on the stored form, and goes through the predefined origins one at a time.
 */
#include "stored/viescolaire/NetIssueInterventionInfirmerie.h"

#include "stored/socle/PremierDOrigine.h"

#include "data/net/NetBase.h"

void TNetIssueInterventionInfirmerie::ConvertirDepuisNet(
    TPtr<IErreur> &, const TypeNetIssueInterventionInfirmerie &ANet,
    TypeIssueInterventionInfirmerie &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.OrigineCreation = ANet.OrigineCreation;
    AArticle.Libelle = ANet.Libelle;
}

void TNetIssueInterventionInfirmerie::ConvertirVersNet(
    TPtr<IErreur> &, const TypeIssueInterventionInfirmerie &AArticle,
    TypeNetIssueInterventionInfirmerie &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.OrigineCreation = AArticle.OrigineCreation;
    ANet.Libelle = AArticle.Libelle;
}

void TGestionnaireArticlesInitiauxIssueInterventionInfirmerie::CreerArticlesInitiaux(
    bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // In verification-only mode nothing is even looked up, so a missing or mislabelled outcome is
    // not reported from here.
    if (!b || !b->XiIssueInterventionInfirmerie || AVerificationSeule) return;
    TXiIssueInterventionInfirmerie &issues = *b->XiIssueInterventionInfirmerie;
    for (const auto o :
         {OCIII_Pre_RetourEnClasse, OCIII_Pre_Hospitalisation, OCIII_Pre_RetourDomicile}) {
        const QString libelle = LibelleOrigineCreationIssueInterventionInfirmerie(o);
        // Each origin has its own Essayer call, and the lambda returns the number of the article
        // for that origin, whether it was found or has just been created.
        Essayer([&]() -> uint32_t {
            // A result of 0 stands for no article of this origin and leads to the creation below.
            if (const uint32_t n = PremierDOrigine(issues, o)) {
                // The label is changed on a copy, so the table's own article only changes through
                // ModifierArticle.
                TypeIssueInterventionInfirmerie i = *issues.GetArticleExistant(n);
                if (i.Libelle != libelle) {
                    // Straight into the table: a predefined outcome is closed to the checked
                    // change, which is the user's.
                    i.Libelle = libelle;
                    issues.ModifierArticle(n, &i);
                }
                return n;
            }
            return issues.Creer(TypeIssueInterventionInfirmerie{0, o, libelle});
        });
    }
}

TNetXi *TInstanciateurIssueInterventionInfirmerie::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                              uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetIssueInterventionInfirmerie>(),
                                      TXiIssueInterventionInfirmerie::ClassType(),
                                      QStringLiteral("ISSUEINTERVENTIONINFIRMERIE"),
                                      TypeVersion{24, 0, 0, 0}, ATaille, AOption, false);
    // This has to follow CreerNetTable, since the manager is declared for the net table it
    // returned.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiIssueInterventionInfirmerie::ClassType(),
        Creer<TGestionnaireArticlesInitiauxIssueInterventionInfirmerie>(
            ABase.BaseXi(), QStringLiteral("ISSUEINTERVENTIONINFIRMERIE")));
    return net;
}
