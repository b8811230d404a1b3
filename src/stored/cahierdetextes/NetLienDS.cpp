/*
 * Converts the links between a homework-book entry and a homework or a test, and creates their
 * table. The entry is translated through one fixed table, while the other end depends on the genre
 * stored beside it, so genre and ident have to be read and written as a pair.
 */
#include "stored/cahierdetextes/NetLienDS.h"

#include "school/cahierdetextes/CahierDeTexte.h"

#include "data/net/NetBase.h"

namespace {
// Names the record in the error raised for a genre that has no table.
const QString LibelleLienDS = QStringLiteral("LienDS");
} // namespace

void TNetLienDS::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetLienDS &ANet,
                                    TypeLienDS &AArticle, uint8_t) {
    TBaseViVur *b = BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroCahierDeTexte = TraduireIdentEnNumero(
        b ? b->XiCahierDeTexte : nullptr, ANet.IdentCahierDeTexte, true, this, AErreurs);
    AArticle.GenreLien = ANet.GenreLien;
    // The same ident means a different record under another genre, hence the genre passed along.
    // False lets the link have no target.
    AArticle.NumeroLien = TraduireIdentGenreEnNumero<TypeGenreLienDS>(
        ANet.GenreLien, ANet.IdentLien, false, LibelleLienDS, AErreurs);
    AArticle.Etat = ANet.Etat;
}

void TNetLienDS::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeLienDS &AArticle,
                                  TypeNetLienDS &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentCahierDeTexte = TraduireNumeroEnIdent(
        b ? b->XiCahierDeTexte : nullptr, AArticle.NumeroCahierDeTexte, true, this, AErreurs);
    ANet.GenreLien = AArticle.GenreLien;
    ANet.IdentLien = TraduireNumeroGenreEnIdent<TypeGenreLienDS>(
        AArticle.GenreLien, AArticle.NumeroLien, false, LibelleLienDS, AErreurs);
    ANet.Etat = AArticle.Etat;
}

TNetXi *TInstanciateurLienDS::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetLienDS>(), TXiLienDS::ClassType(),
                               QStringLiteral("LIENDS"), TypeVersion{26, 0, 0, 0}, ATaille, AOption,
                               false);
}
