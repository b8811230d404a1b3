#include "stored/synchro/NetO365.h"

#include "data/net/NetBase.h"

void TGestionNetTableO365::DeserialiserArticle(const TypeNetO365 &ANet, TypeO365 &AArticle) {
    AArticle.Ident = ANet.Ident;
    AArticle.Email = ANet.Email;
    AArticle.MotDePasse = ANet.MotDePasse;
    AArticle.ImmutableID = ANet.ImmutableID;
    AArticle.Etat = ANet.Etat;
    AArticle.Details = ANet.Details;
}

void TGestionNetTableO365::SerialiserArticle(const TypeO365 &AArticle, TypeNetO365 &ANet) {
    ANet.Ident = AArticle.Ident;
    ANet.Email = AArticle.Email;
    ANet.MotDePasse = AArticle.MotDePasse;
    ANet.ImmutableID = AArticle.ImmutableID;
    ANet.Etat = AArticle.Etat;
    ANet.Details = AArticle.Details;
}

TNetXi *TInstanciateurO365::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetO365>(), TXiO365::ClassType(),
                               QStringLiteral("O365"), TypeVersion{27, 0, 0, 0}, ATaille, AOption,
                               false);
}
