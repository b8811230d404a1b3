#include "stored/viescolaire/NetPassageInfirmerie.h"

#include "stored/socle/ChoixForme.h"

#include "school/viescolaire/IssueInterventionInfirmerie.h"
#include "school/viescolaire/TypeInterventionInfirmerie.h"

#include "data/net/NetBase.h"

void TNetPassageInfirmerie::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                               const TypeNetPassageInfirmerie &ANet,
                                               TypePassageInfirmerie &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroEleve =
        TraduireIdentEnNumero(b ? b->XiEleve : nullptr, ANet.IdentEleve, true, this, AErreurs);
    AArticle.HeureDepart = ANet.HeureDepart;
    AArticle.HeureRetour = ANet.HeureRetour;
    AArticle.NumeroAccompagnateur = TraduireIdentEnNumero(
        b ? b->XiEleve : nullptr, ANet.IdentAccompagnateur, false, this, AErreurs);
    AArticle.Commentaire = ANet.Commentaire;
    AArticle.HorsCours = ANet.HorsCours;
    AArticle.NumeroTypeIntervention =
        TraduireIdentEnNumero(b ? b->XiTypeInterventionInfirmerie : nullptr,
                              ANet.IdentTypeInterventionInfirmerie, false, this, AErreurs);
    AArticle.NumeroIssueIntervention =
        TraduireIdentEnNumero(b ? b->XiIssueInterventionInfirmerie : nullptr,
                              ANet.IdentIssueInterventionInfirmerie, false, this, AErreurs);
    AArticle.CommentaireConfidentiel = ANet.CommentaireConfidentiel;
    AArticle.PublicationWeb = ANet.PublicationWeb;
    AArticle.Confidentiel = ANet.Confidentiel;
}

void TNetPassageInfirmerie::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                             const TypePassageInfirmerie &AArticle,
                                             TypeNetPassageInfirmerie &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentEleve =
        TraduireNumeroEnIdent(b ? b->XiEleve : nullptr, AArticle.NumeroEleve, true, this, AErreurs);
    ANet.HeureDepart = AArticle.HeureDepart;
    ANet.HeureRetour = AArticle.HeureRetour;
    ANet.IdentAccompagnateur = TraduireNumeroEnIdent(
        b ? b->XiEleve : nullptr, AArticle.NumeroAccompagnateur, false, this, AErreurs);
    ANet.Commentaire = AArticle.Commentaire;
    ANet.HorsCours = AArticle.HorsCours;
    ANet.IdentSymptomeMedical = 0;
    ANet.IdentActeMedical = 0;
    ANet.CommentaireConfidentiel = AArticle.CommentaireConfidentiel;
    ANet.PublicationWeb = AArticle.PublicationWeb;
    ANet.IdentTypeInterventionInfirmerie =
        TraduireNumeroEnIdent(b ? b->XiTypeInterventionInfirmerie : nullptr,
                              AArticle.NumeroTypeIntervention, false, this, AErreurs);
    ANet.IdentIssueInterventionInfirmerie =
        TraduireNumeroEnIdent(b ? b->XiIssueInterventionInfirmerie : nullptr,
                              AArticle.NumeroIssueIntervention, false, this, AErreurs);
    ANet.Confidentiel = AArticle.Confidentiel;
}

TNetXi *TInstanciateurPassageInfirmerie::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                    uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetPassageInfirmerie>(), TXiPassageInfirmerie::ClassType(),
        QStringLiteral("PASSAGEINFIRMERIE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
