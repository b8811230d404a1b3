/*
 * Converts homework book detachments between record and article, and registers the DETACHEMENTCDT
 * table from version 24. The subject is the only field translated, from identifier to number on
 * reading and back on writing; the others are copied as they are. The two conversions mirror each
 * other, so a field added to one must be added to the other or its value is lost on the way.
 */
#include "stored/cahierdetextes/NetDetachementCDT.h"

#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

void TNetDetachementCDT::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetDetachementCDT &ANet,
                                            TypeDetachementCDT &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.Place = ANet.Place;
    AArticle.Duree = ANet.Duree;
    AArticle.Periode = ANet.Periode;
    AArticle.DomaineDetachement = ANet.DomaineDetachement;
    // The subject is required, hence the true argument. Without a base the translation gets a null
    // table.
    AArticle.NumeroMatiere =
        TraduireIdentEnNumero(b ? b->XiMatiere : nullptr, ANet.IdentMatiere, true, this, AErreurs);
    AArticle.DomaineAppel = ANet.DomaineAppel;
    AArticle.DomaineAppelSaisieProprietaire = ANet.DomaineAppelSaisieProprietaire;
}

void TNetDetachementCDT::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypeDetachementCDT &AArticle,
                                          TypeNetDetachementCDT &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.Place = AArticle.Place;
    ANet.Duree = AArticle.Duree;
    ANet.Periode = AArticle.Periode;
    ANet.DomaineDetachement = AArticle.DomaineDetachement;
    ANet.IdentMatiere = TraduireNumeroEnIdent(b ? b->XiMatiere : nullptr, AArticle.NumeroMatiere,
                                              true, this, AErreurs);
    ANet.DomaineAppel = AArticle.DomaineAppel;
    ANet.DomaineAppelSaisieProprietaire = AArticle.DomaineAppelSaisieProprietaire;
}

TNetXi *TInstanciateurDetachementCDT::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetDetachementCDT>(), TXiDetachementCDT::ClassType(),
                               QStringLiteral("DETACHEMENTCDT"), TypeVersion{24, 0, 0, 0}, ATaille,
                               AOption, false);
}
