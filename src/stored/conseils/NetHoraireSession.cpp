#include "stored/conseils/NetHoraireSession.h"

#include "stored/socle/ChoixForme.h"

#include "school/conseils/SessionConseil.h"

#include "data/net/NetBase.h"

void TNetHoraireSession::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetHoraireSession &ANet,
                                            TypeHoraireSession &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroSession = TraduireIdentEnNumero(b ? b->XiSessionConseil : nullptr,
                                                   ANet.IdentSession, true, this, AErreurs);
    AArticle.PlaceDansJour = ANet.PlaceDansJour;
    AArticle.PositionPlage = ANet.PositionPlage;
    AArticle.Horaire = ANet.Horaire;
    AArticle.AffichageHeure[0] = ANet.AffichageHeure[0];
    AArticle.AffichageHeure[1] = ANet.AffichageHeure[1];
}

void TNetHoraireSession::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypeHoraireSession &AArticle,
                                          TypeNetHoraireSession &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentSession = TraduireNumeroEnIdent(b ? b->XiSessionConseil : nullptr,
                                              AArticle.NumeroSession, true, this, AErreurs);
    ANet.PlaceDansJour = AArticle.PlaceDansJour;
    ANet.PositionPlage = AArticle.PositionPlage;
    ANet.Horaire = AArticle.Horaire;
    ANet.AffichageHeure = AArticle.AffichageHeure;
}

TNetXi *TInstanciateurHoraireSession::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetHoraireSession>(), TXiHoraireSession::ClassType(),
        QStringLiteral("HORAIRESESSION"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
