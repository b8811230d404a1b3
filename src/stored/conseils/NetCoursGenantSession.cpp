#include "stored/conseils/NetCoursGenantSession.h"

#include "stored/socle/ChoixForme.h"

#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"

#include "data/net/NetBase.h"

void TNetCoursGenantSession::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                const TypeNetCoursGenantSession &ANet,
                                                TypeCoursGenantSession &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroSession = TraduireIdentEnNumero(b ? b->XiSessionConseil : nullptr,
                                                   ANet.IdentSession, true, this, AErreurs);
    AArticle.NumeroCours =
        TraduireIdentEnNumero(b ? b->XiCours : nullptr, ANet.IdentCours, true, this, AErreurs);
    AArticle.Priorite = ANet.Priorite;
}

void TNetCoursGenantSession::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                              const TypeCoursGenantSession &AArticle,
                                              TypeNetCoursGenantSession &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentSession = TraduireNumeroEnIdent(b ? b->XiSessionConseil : nullptr,
                                              AArticle.NumeroSession, true, this, AErreurs);
    ANet.IdentCours =
        TraduireNumeroEnIdent(b ? b->XiCours : nullptr, AArticle.NumeroCours, true, this, AErreurs);
    ANet.Priorite = AArticle.Priorite;
}

TNetXi *TInstanciateurCoursGenantSession::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetCoursGenantSession>(), TXiCoursGenantSession::ClassType(),
        QStringLiteral("COURSGENANTSESSION"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
