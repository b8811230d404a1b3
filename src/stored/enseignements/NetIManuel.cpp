#include "stored/enseignements/NetIManuel.h"

#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

void TNetIManuel::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetIManuel &ANet,
                                     TypeIManuel &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroProfesseur = TraduireIdentEnNumero(b ? b->XiProfesseur : nullptr,
                                                      ANet.IdentProfesseur, true, this, AErreurs);
    AArticle.Titre = ANet.Titre;
    AArticle.EAN = ANet.EAN;
    AArticle.UrlCouverture = ANet.UrlCouverture;
    AArticle.ExistePourEleves = ANet.ExistePourEleves;
    AArticle.DateDernierEnvoi = ANet.DateDernierEnvoi;
    AArticle.Statut = ANet.Statut;
}

void TNetIManuel::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeIManuel &AArticle,
                                   TypeNetIManuel &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Titre = AArticle.Titre;
    ANet.EAN = AArticle.EAN;
    ANet.UrlCouverture = AArticle.UrlCouverture;
    ANet.ExistePourEleves = AArticle.ExistePourEleves;
    ANet.IdentProfesseur = TraduireNumeroEnIdent(b ? b->XiProfesseur : nullptr,
                                                 AArticle.NumeroProfesseur, true, this, AErreurs);
    ANet.DateDernierEnvoi = AArticle.DateDernierEnvoi;
    ANet.Statut = AArticle.Statut;
}

TNetXi *TInstanciateurIManuel::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetIManuel>(), TXiIManuel::ClassType(),
                               QStringLiteral("IMANUEL"), TypeVersion{23, 0, 0, 0}, ATaille,
                               AOption, false);
}
