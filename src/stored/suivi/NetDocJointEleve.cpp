/*
 * Converts the documents attached to a pupil's file between memory and storage, for the current
 * layout and the one before 27. Both readers share a template for the common fields, set the
 * owner's genre, then resolve the owner in the table of that genre. The genre must therefore be in
 * the in-memory record before the reference is read. The old layout has a reader alone, and
 * Instancier picks the layout by base version.
 */
#include "stored/suivi/NetDocJointEleve.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetDocJointEleve, RS_GenreIndividu, "IndividuAuteur")

namespace {

// The genres whose owner is looked up in a table. GIA_Administratif is absent because it names
// nobody, though the conversion of old genres can yield it.
const TEnsembleGenresVuz KGenresProprietaireDocJointEleve =
    GenresVuz(GIA_Personnel, GIA_Professeur, GIA_MaitreDeStage, GIA_Responsable);

// A template because the pointer to IdentProprietaire depends on the layout. The genre is taken
// from the in-memory record, which lets one description serve both layouts despite their different
// stored enumerations.
template <class TNet>
const TReferenceGenreVuz<TypeDocJointEleve, TNet> KProprietaireDocJointEleve[1] = {
    {&TypeDocJointEleve::NumeroProprietaire, &TNet::IdentProprietaire,
     &GenreDeVuz<TypeDocJointEleve, &TypeDocJointEleve::GenreProprietaire>,
     &TableDeGenreVuz<TypeGenreIndividuAuteur>, KGenresProprietaireDocJointEleve,
     &NetDocJointEleve_RS_GenreIndividu, true, false, true}};

// Both layouts must keep the same names for these fields, and LireLienExterne must accept the link
// type of each.
template <class TNet>
void LireDocJointEleve(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                       TypeDocJointEleve &AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.DateCreation = AStocke.DateCreation;
    LireLienExterne(ANet, AErreurs, AStocke.LienExterne, AArticle.LienExterne);
    AArticle.NumeroEleve =
        TraduireIdentEnNumero(ANet.BaseViVur() ? ANet.BaseViVur()->XiEleve : nullptr,
                              AStocke.IdentEleve, true, &ANet, AErreurs);
}

} // namespace

bool GenreProprietaireDepuisAvant27(TypeGenreProprietaireDocJointEleveAvant27 AStocke,
                                    TypeGenreIndividuAuteur &AGenre) {
    // Matched constant by constant because the old numbering is its own: stored 2 gives
    // GIA_Personnel, while stored 7 matches nothing, leaves AGenre untouched and returns false.
    switch (AStocke) {
    case GPDJE_Administratif: AGenre = GIA_Administratif; return true;
    case GPDJE_Professeur: AGenre = GIA_Professeur; return true;
    case GPDJE_Personnel: AGenre = GIA_Personnel; return true;
    case GPDJE_Responsable: AGenre = GIA_Responsable; return true;
    case GPDJE_MaitreDeStage: AGenre = GIA_MaitreDeStage; return true;
    }
    return false;
}

void TNetDocJointEleve::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                           const TypeNetDocJointEleve &ANet,
                                           TypeDocJointEleve &AArticle, uint8_t) {
    LireDocJointEleve(*this, AErreurs, ANet, AArticle);
    // Must precede the reading of the owner, whose table is chosen from this field.
    AArticle.GenreProprietaire = ANet.GenreProprietaire;
    LireReferencesGenreVuz(*this, AErreurs, ANet, AArticle,
                           KProprietaireDocJointEleve<TypeNetDocJointEleve>);
}

void TNetDocJointEleve::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDocJointEleve &AArticle,
                                         TypeNetDocJointEleve &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.DateCreation = AArticle.DateCreation;
    EcrireLienExterne(*this, AErreurs, AArticle.LienExterne, ANet.LienExterne);
    ANet.IdentEleve = TraduireNumeroEnIdent(BaseViVur() ? BaseViVur()->XiEleve : nullptr,
                                            AArticle.NumeroEleve, true, this, AErreurs);
    ANet.GenreProprietaire = AArticle.GenreProprietaire;
    // Uses the same description as reading, so a genre added to it applies in both directions.
    EcrireReferencesGenreVuz(*this, AErreurs, AArticle, ANet,
                             KProprietaireDocJointEleve<TypeNetDocJointEleve>);
}

void TNetDocJointEleveAvant27::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                  const TypeNetDocJointEleveAvant27 &ANet,
                                                  TypeDocJointEleve &AArticle, uint8_t) {
    LireDocJointEleve(*this, AErreurs, ANet, AArticle);
    // The result is not tested: for an unknown value, the owner is resolved below with the genre
    // AArticle already had.
    GenreProprietaireDepuisAvant27(ANet.GenreProprietaire, AArticle.GenreProprietaire);
    LireReferencesGenreVuz(*this, AErreurs, ANet, AArticle,
                           KProprietaireDocJointEleve<TypeNetDocJointEleveAvant27>);
}

TNetXi *TInstanciateurDocJointEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    // A base at 25 holds the table and gets the old layout; one at 27 gets the current layout.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27, 0, 0, 0}, ClasseNetXi<TNetDocJointEleveAvant27>()}},
                     ClasseNetXi<TNetDocJointEleve>()),
        TXiDocJointEleve::ClassType(), QStringLiteral("DOCJOINTELEVE"), TypeVersion{24, 0, 0, 0},
        ATaille, AOption, false);
}
