#include "stored/enseignements/NetItemLivretScolaire.h"

#include "school/enseignements/EnseignementLivretScolaire.h"

#include "data/net/NetBase.h"

void TNetItemLivretScolaire::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                const TypeNetItemLivretScolaire &ANet,
                                                TypeItemLivretScolaire &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroEnseignementLivretScolaire =
        TraduireIdentEnNumero(b ? b->XiEnseignementLivretScolaire : nullptr,
                              ANet.IdentEnseignementLivretScolaire, true, this, AErreurs);
    AArticle.RangAffichage = ANet.RangAffichage;
    AArticle.Libelle = ANet.Libelle;
    AArticle.CodeCompetence = ANet.CodeCompetence;
}

void TNetItemLivretScolaire::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                              const TypeItemLivretScolaire &AArticle,
                                              TypeNetItemLivretScolaire &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentEnseignementLivretScolaire =
        TraduireNumeroEnIdent(b ? b->XiEnseignementLivretScolaire : nullptr,
                              AArticle.NumeroEnseignementLivretScolaire, true, this, AErreurs);
    ANet.RangAffichage = AArticle.RangAffichage;
    ANet.Libelle = AArticle.Libelle;
    ANet.CodeCompetence = AArticle.CodeCompetence;
}

TNetXi *TInstanciateurItemLivretScolaire::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetItemLivretScolaire>(), TXiItemLivretScolaire::ClassType(),
        QStringLiteral("ITEMLIVRETSCOLAIRE"), TypeVersion{23, 0, 0, 0}, ATaille, AOption, false);
}
