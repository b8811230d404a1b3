/*
 * Converts the dates of cycle days between storage and memory. The link to the cycle day is a
 * stored ident on one side and a row number on the other, so both conversions translate it through
 * the cycle-day table; the other fields are copied as they are.
 */
#include "stored/calendrier/NetDateDeJourCycle.h"

#include "school/cours/JourDeCycle.h"

#include "data/net/NetBase.h"

void TNetDateDeJourCycle::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                             const TypeNetDateDeJourCycle &ANet,
                                             TypeDateDeJourCycle &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    // The base is tested before its table is reached, so a missing base passes a null table on
    // instead of being dereferenced. The true marks the reference as required.
    AArticle.NumeroJourDeCycle = TraduireIdentEnNumero(b ? b->XiJourDeCycle : nullptr,
                                                       ANet.IdentJourDeCycle, true, this, AErreurs);
    AArticle.Date = ANet.Date;
    AArticle.Exceptionnel = ANet.Exceptionnel;
}

void TNetDateDeJourCycle::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                           const TypeDateDeJourCycle &AArticle,
                                           TypeNetDateDeJourCycle &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    // The reverse translation, from row number to ident, with the same null test and the same
    // requirement.
    ANet.IdentJourDeCycle = TraduireNumeroEnIdent(b ? b->XiJourDeCycle : nullptr,
                                                  AArticle.NumeroJourDeCycle, true, this, AErreurs);
    ANet.Date = AArticle.Date;
    ANet.Exceptionnel = AArticle.Exceptionnel;
}

TNetXi *TInstanciateurDateDeJourCycle::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    // There is a single layout, so the class is given directly without a choice by version.
    return ABase.CreerNetTable(ClasseNetXi<TNetDateDeJourCycle>(), TXiDateDeJourCycle::ClassType(),
                               QStringLiteral("DATEDEJOURCYCLE"), TypeVersion{}, ATaille, AOption,
                               false);
}
