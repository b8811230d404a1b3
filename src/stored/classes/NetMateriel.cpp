#include "stored/classes/NetMateriel.h"

#include "data/net/NetBase.h"

void TNetMateriel::ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetMateriel &ANet,
                                      TypeMateriel &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.NombreDOccurrences = ANet.NombreDOccurrences;
    AArticle.Infos = ANet.Infos;
}

void TNetMateriel::ConvertirVersNet(TPtr<IErreur> &, const TypeMateriel &AArticle,
                                    TypeNetMateriel &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Nom = AArticle.Nom;
    ANet.NombreDOccurrences = AArticle.NombreDOccurrences;
    ANet.Infos = AArticle.Infos;
}

TNetXi *TInstanciateurMateriel::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetMateriel>(), TXiMateriel::ClassType(),
                               QStringLiteral("MATERIEL"), TypeVersion{27, 0, 0, 0}, ATaille,
                               AOption, false);
}
