/*
 * Converts basket rows between their stored and in-memory forms and registers their table. Both
 * directions copy the plain fields one by one and translate only the individual, whose table
 * depends on the row's genre. TableIndividu makes that choice for both of them, so reading and
 * writing accept the same genres. A field added to the record has to be added to both conversions.
 */
#include "stored/enseignements/NetPanierRessourceKiosque.h"

#include "data/net/NetBase.h"

namespace {
// Passed to both translations of the individual, so that reading and writing name the field alike
// in their errors.
const QString LibelleIndividuPanier = QStringLiteral("IndividuAuteur");
} // namespace

// GIA_Professeur yields the table of that genre; any other value yields nullptr without asking
// TableDeGenre at all. Widening the accepted genres here changes both reading and writing.
TXiClientServeur_ *TNetPanierRessourceKiosque::TableIndividu(TypeGenreIndividuAuteur AGenre) const {
    return AGenre == GIA_Professeur ? TableDeGenre<TypeGenreIndividuAuteur>(AGenre) : nullptr;
}

// The trailing flag is left unnamed because the conversion does not depend on it.
void TNetPanierRessourceKiosque::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                    const TypeNetPanierRessourceKiosque &ANet,
                                                    TypePanierRessourceKiosque &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    // The genre is kept even when TableIndividu refuses it, so the in-memory row still shows which
    // genre was stored.
    AArticle.GenreIndividu = ANet.GenreIndividu;
    // The table is chosen from the stored genre, and false marks the reference as optional.
    AArticle.NumeroIndividu =
        TraduireIdentParTable(TableIndividu(ANet.GenreIndividu), ANet.IdentIndividu, false,
                              LibelleIndividuPanier, AErreurs);
    AArticle.IdKiosque = ANet.IdKiosque;
    AArticle.IdEtab = ANet.IdEtab;
    AArticle.IdRessourceCatalogue = ANet.IdRessourceCatalogue;
    AArticle.IdRessourceAtomique = ANet.IdRessourceAtomique;
    AArticle.Editeur = ANet.Editeur;
    AArticle.Titre = ANet.Titre;
    AArticle.Description = ANet.Description;
    AArticle.Commentaire = ANet.Commentaire;
    AArticle.Url = ANet.Url;
    AArticle.ApiSupport = ANet.ApiSupport;
    AArticle.DateAjout = ANet.DateAjout;
}

// Mirrors ConvertirDepuisNet field by field, going from numbers back to identifiers; neither the
// flag nor the row number affects the result.
void TNetPanierRessourceKiosque::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                                  const TypePanierRessourceKiosque &AArticle,
                                                  TypeNetPanierRessourceKiosque &ANet, uint8_t,
                                                  uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.GenreIndividu = AArticle.GenreIndividu;
    // The genre now comes from the in-memory row, but it passes through the same TableIndividu, so
    // a genre refused on reading is refused on writing too.
    ANet.IdentIndividu =
        TraduireNumeroParTable(TableIndividu(AArticle.GenreIndividu), AArticle.NumeroIndividu,
                               false, LibelleIndividuPanier, AErreurs);
    ANet.IdKiosque = AArticle.IdKiosque;
    ANet.IdEtab = AArticle.IdEtab;
    ANet.IdRessourceCatalogue = AArticle.IdRessourceCatalogue;
    ANet.IdRessourceAtomique = AArticle.IdRessourceAtomique;
    ANet.Editeur = AArticle.Editeur;
    ANet.Titre = AArticle.Titre;
    ANet.Description = AArticle.Description;
    ANet.Commentaire = AArticle.Commentaire;
    ANet.Url = AArticle.Url;
    ANet.ApiSupport = AArticle.ApiSupport;
    ANet.DateAjout = AArticle.DateAjout;
}

TNetXi *TInstanciateurPanierRessourceKiosque::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetPanierRessourceKiosque>(),
                               TXiPanierRessourceKiosque::ClassType(),
                               QStringLiteral("PANIERRESSOURCEKIOSQUE"), TypeVersion{2017, 0, 0, 0},
                               ATaille, AOption, false);
}
