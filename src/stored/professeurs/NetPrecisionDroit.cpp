#include "stored/professeurs/NetPrecisionDroit.h"

#include "data/net/NetBase.h"

namespace {

const QString LibellePour = QStringLiteral("PrecisionDroitPour");
const QString LibelleSur = QStringLiteral("PrecisionDroitSur");

} // namespace

void TNetPrecisionDroit::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                            const TypeNetPrecisionDroit &ANet,
                                            TypePrecisionDroit &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Genre = ANet.Genre;
    AArticle.Pour.Genre = ANet.NetPour.Genre;
    AArticle.Pour.NumeroPour = TraduireIdentGenreEnNumero<TypeGenrePrecisionDroitPour>(
        ANet.NetPour.Genre, ANet.NetPour.IdentPour, true, LibellePour, AErreurs);
    AArticle.Sur.Genre = ANet.NetSur.Genre;
    AArticle.Sur.NumeroSur = TraduireIdentGenreEnNumero<TypeGenrePrecisionDroitSur>(
        ANet.NetSur.Genre, ANet.NetSur.IdentSur, true, LibelleSur, AErreurs);
}

void TNetPrecisionDroit::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                          const TypePrecisionDroit &AArticle,
                                          TypeNetPrecisionDroit &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Genre = AArticle.Genre;
    ANet.NetPour.Genre = AArticle.Pour.Genre;
    ANet.NetPour.IdentPour = TraduireNumeroGenreEnIdent<TypeGenrePrecisionDroitPour>(
        AArticle.Pour.Genre, AArticle.Pour.NumeroPour, true, LibellePour, AErreurs);
    ANet.NetSur.Genre = AArticle.Sur.Genre;
    ANet.NetSur.IdentSur = TraduireNumeroGenreEnIdent<TypeGenrePrecisionDroitSur>(
        AArticle.Sur.Genre, AArticle.Sur.NumeroSur, true, LibelleSur, AErreurs);
}

TNetXi *TInstanciateurPrecisionDroit::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetPrecisionDroit>(), TXiPrecisionDroit::ClassType(),
                               QStringLiteral("PRECISIONDROIT"), TypeVersion{20, 0, 0, 0}, ATaille,
                               AOption, false);
}
