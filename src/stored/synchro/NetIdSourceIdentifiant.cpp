#include "stored/synchro/NetIdSourceIdentifiant.h"

#include "stored/socle/ChoixForme.h"

#include "school/synchro/SourceIdentifiant.h"

#include "data/net/NetBase.h"

namespace {

template <class TNet>
void LireCommun(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeIdSourceIdentifiant &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.GenreRessource = ANet.GenreRessource;
    AArticle.NumeroRessource =
        ATable.TraduireIdentGenreEnNumero<TypeGenreRessourceSourceIdentifiant>(
            ANet.GenreRessource, ANet.IdentRessource, true, QStringLiteral("Ressource"), AErreurs);
    AArticle.NumeroSourceIdentifiant = TraduireIdentEnNumero(
        b ? b->XiSourceIdentifiant : nullptr, ANet.IdentSourceIdentifiant, true, &ATable, AErreurs);
    AArticle.Identifiant = ANet.Identifiant;
}

} // namespace

void TNetIdSourceIdentifiant::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetIdSourceIdentifiant &ANet,
                                                 TypeIdSourceIdentifiant &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.JamaisRapproche = ANet.JamaisRapproche;
}

void TNetIdSourceIdentifiant::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                               const TypeIdSourceIdentifiant &AArticle,
                                               TypeNetIdSourceIdentifiant &ANet, uint8_t,
                                               uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentRessource = TraduireNumeroGenreEnIdent<TypeGenreRessourceSourceIdentifiant>(
        AArticle.GenreRessource, AArticle.NumeroRessource, true, QStringLiteral("Ressource"),
        AErreurs);
    ANet.GenreRessource = AArticle.GenreRessource;
    ANet.IdentSourceIdentifiant =
        TraduireNumeroEnIdent(b ? b->XiSourceIdentifiant : nullptr,
                              AArticle.NumeroSourceIdentifiant, true, this, AErreurs);
    ANet.Identifiant = AArticle.Identifiant;
    ANet.JamaisRapproche = AArticle.JamaisRapproche;
}

void TNetIdSourceIdentifiantAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetIdSourceIdentifiantAvant2017 &ANet,
    TypeIdSourceIdentifiant &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.JamaisRapproche = false;
}

TNetXi *TInstanciateurIdSourceIdentifiant::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                      uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017}, ClasseNetXi<TNetIdSourceIdentifiantAvant2017>()}},
                     ClasseNetXi<TNetIdSourceIdentifiant>()),
        TXiIdSourceIdentifiant::ClassType(), QStringLiteral("IDSOURCEIDENTIFIANT"),
        TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
