/*
 * Converts availability rows between the table's record and the stored one, and creates the
 * "DISPONIBILITE" stored table. The fields are copied unchanged in both directions, except the
 * reference to the article: the table's record holds a number, the stored one an identifier. Each
 * conversion passes the genre along with it to get the other form.
 */
#include "stored/occupation/NetDisponibilite.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {
// Shared by both conversions, so a reference that can't be translated is reported under the same
// name on reading and on writing.
const QString LibelleArticle = QStringLiteral("ArticleDispo");
} // namespace

void TNetDisponibilite::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                           const TypeNetDisponibilite &ANet,
                                           TypeDisponibilite &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.GenreArticle = ANet.GenreArticle;
    AArticle.PlaceDebut = ANet.PlaceDebut;
    AArticle.PlaceFin = ANet.PlaceFin;
    AArticle.GenreDisponibilite = ANet.GenreDisponibilite;
    AArticle.DomaineDisponibilite = ANet.DomaineDisponibilite;
    // A number means something only together with its genre, so the genre and the article must
    // come from the same stored row.
    AArticle.NumeroArticle = TraduireIdentGenreEnNumero<TypeGenreArticleDispo>(
        ANet.GenreArticle, ANet.IdentArticle, true, LibelleArticle, AErreurs);
}

void TNetDisponibilite::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDisponibilite &AArticle,
                                         TypeNetDisponibilite &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.GenreArticle = AArticle.GenreArticle;
    ANet.PlaceDebut = AArticle.PlaceDebut;
    ANet.PlaceFin = AArticle.PlaceFin;
    ANet.GenreDisponibilite = AArticle.GenreDisponibilite;
    ANet.DomaineDisponibilite = AArticle.DomaineDisponibilite;
    // The reverse of the reading step, with the same genre, so that a row written and read back
    // finds its article again.
    ANet.IdentArticle = TraduireNumeroGenreEnIdent<TypeGenreArticleDispo>(
        AArticle.GenreArticle, AArticle.NumeroArticle, true, LibelleArticle, AErreurs);
}

TNetXi *TInstanciateurDisponibilite::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetDisponibilite>(), TXiDisponibilite::ClassType(),
        QStringLiteral("DISPONIBILITE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
