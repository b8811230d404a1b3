/*
 * Stores optimisation preferences attached to a resource that may live in different tables. The
 * article refers to the resource by number and the stored row by ident, so each conversion
 * translates one into the other, with the genre choosing the table. Both directions apply the same
 * genre test, and an unsupported genre adds an error without ending the conversion.
 */
#include "stored/cours/NetPrefsOptim.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

const QString LibelleRessourcePrefs = QStringLiteral("Ressource");

// Shared by reading and writing, so a genre accepted here is accepted in both directions.
bool GenreGere(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Classe;
}
const QString MessageGenreNonGere =
    QStringLiteral("Préférences optimisation: genre ressource pas geree");

} // namespace

void TNetPrefsOptim::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPrefsOptim &ANet,
                                        TypePrefsOptim &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.GenreRessource = ANet.GenreRessource;
    if (!GenreGere(ANet.GenreRessource))
        AjouterErreurDeserialisation(this, AErreurs, MessageGenreNonGere);
    // An ident means nothing without its genre: 12 is sought among the teachers for Professeur and
    // among the classes for Classe.
    AArticle.NumeroRessource = TraduireIdentGenreEnNumero<TypeGenreRessource>(
        uint32_t(ANet.GenreRessource), ANet.IdentRessource, true, LibelleRessourcePrefs, AErreurs);
    AArticle.Preference = ANet.Preference;
    AArticle.NbTrous = ANet.NbTrous;
}

void TNetPrefsOptim::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePrefsOptim &AArticle,
                                      TypeNetPrefsOptim &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.GenreRessource = AArticle.GenreRessource;
    if (!GenreGere(AArticle.GenreRessource))
        AjouterErreurSerialisation(this, AErreurs, MessageGenreNonGere);
    // Mirrors the translation done on reading. The genre, the flag and the label must stay the
    // same on both sides for a row to come back with its resource.
    ANet.IdentRessource = TraduireNumeroGenreEnIdent<TypeGenreRessource>(
        uint32_t(AArticle.GenreRessource), AArticle.NumeroRessource, true, LibelleRessourcePrefs,
        AErreurs);
    ANet.Preference = AArticle.Preference;
    ANet.NbTrous = AArticle.NbTrous;
}

TNetXi *TInstanciateurPrefsOptim::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetPrefsOptim>(), TXiPrefsOptim::ClassType(), QStringLiteral("PREFSOPTIM"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
