#include "stored/viescolaire/NetPresenceEleveRepas.h"

#include "school/classes/Eleve.h"

#include "data/net/NetBase.h"

void TNetPresenceEleveRepas::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                const TypeNetPresenceEleveRepas &ANet,
                                                TypePresenceEleveRepas &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroEleve =
        TraduireIdentEnNumero(b ? b->XiEleve : nullptr, ANet.IdentEleve, true, this, AErreurs);
    AArticle.Date = ANet.Date;
    AArticle.GenrePresenceRepas = ANet.GenrePresenceRepas;
}

void TNetPresenceEleveRepas::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                              const TypePresenceEleveRepas &AArticle,
                                              TypeNetPresenceEleveRepas &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentEleve =
        TraduireNumeroEnIdent(b ? b->XiEleve : nullptr, AArticle.NumeroEleve, true, this, AErreurs);
    ANet.Date = AArticle.Date;
    ANet.GenrePresenceRepas = AArticle.GenrePresenceRepas;
}

TNetXi *TInstanciateurPresenceEleveRepas::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetPresenceEleveRepas>(), TXiPresenceEleveRepas::ClassType(),
        QStringLiteral("PRESENCEELEVEREPAS"), TypeVersion{2017, 0, 0, 0}, ATaille, AOption, false);
}
