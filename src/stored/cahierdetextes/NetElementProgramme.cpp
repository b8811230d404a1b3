#include "stored/cahierdetextes/NetElementProgramme.h"

#include "stored/socle/ChoixForme.h"

#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

namespace {

const QString KGenreProprietaire = QStringLiteral("ProprietaireChapitreEltPgm");

// Owners of no row give 0 without error; a genre beyond the enumeration gives 0 and the
// genre's error.
bool ProprietaireSansArticle(uint32_t AGenre) {
    return AGenre == GPC_Ministere || AGenre == GPC_SuggestionsLSUNov2016 ||
           AGenre == GPC_CompetenceImporteeDeGrilles;
}

// The chapter, required, and the fields both layouts hold under the same names.
template <class TNet>
void LireCommun(const TNetViVur &AForme, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeElementProgramme &AArticle) {
    AArticle.Ident = ANet.Ident;
    AArticle.Code = ANet.Code;
    AArticle.Libelle = ANet.Libelle;
    AArticle.NumeroChapitre =
        TraduireIdentEnNumero(AForme.BaseViVur() ? AForme.BaseViVur()->XiChapitreEltPgm : nullptr,
                              ANet.IdentChapitre, true, &AForme, AErreurs);
    AArticle.GenreProprietaire = ANet.GenreProprietaire;
}

} // namespace

void TNetElementProgramme::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                              const TypeNetElementProgramme &ANet,
                                              TypeElementProgramme &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    const uint32_t genre = uint32_t(ANet.GenreProprietaire);
    AArticle.NumeroProprietaire =
        ProprietaireSansArticle(genre)
            ? 0
            : TraduireIdentGenreEnNumero<TypeGenreProprietaireChapitreEltPgm>(
                  genre, ANet.IdentProprietaire, true, KGenreProprietaire, AErreurs);
    AArticle.Partage = ANet.Partage;
}

void TNetElementProgramme::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                            const TypeElementProgramme &AArticle,
                                            TypeNetElementProgramme &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.Code = AArticle.Code;
    ANet.Libelle = AArticle.Libelle;
    ANet.IdentChapitre =
        TraduireNumeroEnIdent(BaseViVur() ? BaseViVur()->XiChapitreEltPgm : nullptr,
                              AArticle.NumeroChapitre, true, this, AErreurs);
    ANet.GenreProprietaire = AArticle.GenreProprietaire;
    const uint32_t genre = uint32_t(AArticle.GenreProprietaire);
    ANet.IdentProprietaire =
        ProprietaireSansArticle(genre)
            ? 0
            : TraduireNumeroGenreEnIdent<TypeGenreProprietaireChapitreEltPgm>(
                  genre, AArticle.NumeroProprietaire, true, KGenreProprietaire, AErreurs);
    ANet.Partage = AArticle.Partage;
}

void TNetElementProgrammeAvant27_0_2::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetElementProgrammeAvant27_0_2 &ANet,
    TypeElementProgramme &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.NumeroProprietaire =
        ANet.GenreProprietaire == GPC_Professeur
            ? TraduireIdentEnNumero(BaseViVur() ? BaseViVur()->XiProfesseur : nullptr,
                                    ANet.IdentProprietaire, true, this, AErreurs)
            : 0;
    AArticle.Partage = false;
}

TNetXi *TInstanciateurElementProgramme::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27, 0, 2, 0}, ClasseNetXi<TNetElementProgrammeAvant27_0_2>()}},
                     ClasseNetXi<TNetElementProgramme>()),
        TXiElementProgramme::ClassType(), QStringLiteral("ELEMENTPROGRAMME"),
        TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
