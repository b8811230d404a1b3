/*
 * Copies compatibility groups field by field between memory and storage, and creates their table.
 * A group refers to no other table, so neither conversion looks anything up, and the error, flag
 * and number parameters stay unnamed. The two conversions must mirror each other: a field handled
 * in only one of them would not survive a round trip.
 */
#include "stored/previsionnel/NetGroupeCompatibiliteEleve.h"

#include "data/net/NetBase.h"

void TNetGroupeCompatibiliteEleve::ConvertirDepuisNet(TPtr<IErreur> &,
                                                      const TypeNetGroupeCompatibiliteEleve &ANet,
                                                      TypeGroupeCompatibiliteEleve &AArticle,
                                                      uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.Compatibilite = ANet.Compatibilite;
}

void TNetGroupeCompatibiliteEleve::ConvertirVersNet(TPtr<IErreur> &,
                                                    const TypeGroupeCompatibiliteEleve &AArticle,
                                                    TypeNetGroupeCompatibiliteEleve &ANet, uint8_t,
                                                    uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    ANet.Compatibilite = AArticle.Compatibilite;
}

TNetXi *TInstanciateurGroupeCompatibiliteEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    // One minimum version serves every product, so it is passed directly, with no call to
    // VersionMinSelonProduit.
    return ABase.CreerNetTable(ClasseNetXi<TNetGroupeCompatibiliteEleve>(),
                               TXiGroupeCompatibiliteEleve::ClassType(),
                               QStringLiteral("GROUPECOMPATIBILITEELEVE"), TypeVersion{26, 0, 0, 0},
                               ATaille, AOption, false);
}
