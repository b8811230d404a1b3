#include "stored/communication/NetSuiviRoviroz.h"

#include "school/viescolaire/LettreEnvoyee.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"

namespace {

// Every field but the letter, in either direction.
template <class A, class B> void CopierSuiviRoviroz(const A &ADe, B &AVers) {
    AVers.Ident = ADe.Ident;
    AVers.NotificationID = ADe.NotificationID;
    AVers.ReqID = ADe.ReqID;
    AVers.DepositID = ADe.DepositID;
    AVers.DepositTrackID = ADe.DepositTrackID;
    AVers.Status = ADe.Status;
    AVers.NotificationStatus = ADe.NotificationStatus;
    AVers.NotifcationType = ADe.NotifcationType;
    AVers.MediaType = ADe.MediaType;
    AVers.DateReception = ADe.DateReception;
    AVers.FoldCount = ADe.FoldCount;
    AVers.DocumentsCount = ADe.DocumentsCount;
    AVers.PagesCount = ADe.PagesCount;
    AVers.BilledPages = ADe.BilledPages;
    AVers.EnveloppeType = ADe.EnveloppeType;
    AVers.PostageClass = ADe.PostageClass;
    AVers.EstEnCouleur = ADe.EstEnCouleur;
    AVers.PrintDuplex = ADe.PrintDuplex;
}

} // namespace

TXiClientServeur_ *TNetSuiviRoviroz::Lettres() const {
    return BaseXi() ? BaseXi()->TableDeClasseOuDerivee(TXiLettreEnvoyeeCP::ClassType()) : nullptr;
}

void TNetSuiviRoviroz::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSuiviRoviroz &ANet,
                                          TypeSuiviRoviroz &AArticle, uint8_t) {
    CopierSuiviRoviroz(ANet, AArticle);
    AArticle.NumeroLettreEnvoyee =
        TraduireIdentEnNumero(Lettres(), ANet.IdentLettreEnvoyee, true, this, AErreurs);
}

void TNetSuiviRoviroz::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSuiviRoviroz &AArticle,
                                        TypeNetSuiviRoviroz &ANet, uint8_t, uint32_t) {
    CopierSuiviRoviroz(AArticle, ANet);
    ANet.IdentLettreEnvoyee =
        TraduireNumeroEnIdent(Lettres(), AArticle.NumeroLettreEnvoyee, true, this, AErreurs);
}

TNetXi *TInstanciateurSuiviRoviroz::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetSuiviRovirozVuz>(), TXiSuiviRoviroz::ClassType(),
                               QStringLiteral("SUIVIROVIROZ"), TypeVersion{25, 0, 0, 0}, ATaille,
                               AOption, false);
}
