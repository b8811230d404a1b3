/*
 * Converts evaluations between stored rows and in-memory articles for three stored layouts, the
 * factory choosing the table class from the base's version. Each reading copies the plain fields,
 * then turns stored idents into article numbers: LireReferences serves all three layouts,
 * LireAvant2017 the two older ones. Only the current layout has a conversion back to a row here.
 * Author and resource are looked up in a table that depends on the genre stored beside them, so
 * reading and writing share the same choice of table.
 */
#include "stored/notation/NetEvaluation.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// Handed to the genre-dependent translations with the error receiver, in both directions.
const QString LibelleAuteur = QStringLiteral("IndividuAuteur");
const QString LibelleRessource = QStringLiteral("Ressource");

// A free function because the classes of the older layouts do not derive from TNetEvaluation, yet
// need the same choice through LireReferences.
TXiClientServeur_ *TableAuteurDe(const TNetViVur &ATable, TypeGenreIndividuAuteur AGenre) {
    return AGenre == GIA_Personnel || AGenre == GIA_Professeur
               ? ATable.TableDeGenre<TypeGenreIndividuAuteur>(AGenre)
               : nullptr;
}

TXiClientServeur_ *TableRessourceDe(const TNetViVur &ATable, TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe
               ? ATable.TableDeGenre<TypeGenreRessource>(uint32_t(AGenre))
               : nullptr;
}

// The references every layout holds (the file's and the default level apart), and the
// extraction flag of a reading from the file.
template <class TNet>
void LireReferences(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                    TypeEvaluation &AArticle, uint8_t AFlag) {
    // The base may be null, so each table is fetched behind a test, and a null table is then
    // passed to the translation in its place.
    TBaseViVur *b = ATable.BaseViVur();
    const auto lire = [&](TXiClientServeur_ *ACible, uint32_t AIdent, bool AObligatoire) {
        return TraduireIdentEnNumero(ACible, AIdent, AObligatoire, &ATable, AErreurs);
    };
    // The genre is taken from the row, not from the article, so the result does not depend on the
    // caller having copied GenreIndividu first. The same holds for the resource below.
    AArticle.NumeroIndividu =
        ATable.TraduireIdentParTable(TableAuteurDe(ATable, ANet.GenreIndividu), ANet.IdentIndividu,
                                     true, LibelleAuteur, AErreurs);
    AArticle.NumeroService = lire(b ? b->XiService : nullptr, ANet.IdentService, false);
    AArticle.NumeroRessource =
        ATable.TraduireIdentParTable(TableRessourceDe(ATable, ANet.GenreRessource),
                                     ANet.IdentRessource, false, LibelleRessource, AErreurs);
    AArticle.NumeroMatiere = lire(b ? b->XiMatiere : nullptr, ANet.IdentMatiere, false);
    AArticle.NumeroPeriodeNotation =
        lire(b ? b->XiPeriodeNotation : nullptr, ANet.IdentPeriodeNotation, true);
    // With another flag EstExtrait is left as it was, not reset to false.
    if (AFlag == 0) AArticle.EstExtrait = true;
}

// The layouts before 2017: a one-line title, a coefficient of 1, "acquired by default" the
// level of that origin.
template <class TNet>
void LireAvant2017(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                   TypeEvaluation &AArticle, uint8_t AFlag) {
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.IdentifiantGUID = ANet.IdentifiantGUID;
    AArticle.GenreIndividu = ANet.GenreIndividu;
    // The title is cleaned only for the older layouts; the current one copies it unchanged.
    AArticle.Libelle = LibelleSurUneLigne(ANet.Libelle);
    AArticle.GenreRessource = ANet.GenreRessource;
    AArticle.Descriptif = ANet.Descriptif;
    AArticle.DateValidation = ANet.DateValidation;
    // The old yes/no becomes a level number: true gives the number returned by NumeroAcquis, while
    // false, a null base or a null level table gives 0.
    AArticle.NumeroNivAcqParDefaut = ANet.AcquiseParDefaut && b && b->XiNiveauDAcquisition
                                         ? b->XiNiveauDAcquisition->NumeroAcquis()
                                         : 0;
    AArticle.Coefficient = 1;
    AArticle.DatePublication = ANet.DatePublication;
    AArticle.Prive = ANet.Prive;
    AArticle.DateOrigine = ANet.DateOrigine;
    LireReferences(ATable, AErreurs, ANet, AArticle, AFlag);
}

} // namespace

// The replacement comes before the trimming, so a line break at either end becomes a blank and is
// cut too. For example " Test\r\nno 2\r\n" becomes " Test no 2 " and then "Test no 2". A lone "\n"
// inside the title is kept, since only the pair is replaced.
QString LibelleSurUneLigne(const QString &ALibelle) {
    QString t = ALibelle;
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    // The text kept runs from debut up to but not including fin. For a title made only of blanks
    // the first loop stops at fin, the second does not run, and the result is empty.
    qsizetype debut = 0, fin = t.size();
    while (debut < fin && t[debut].unicode() <= 32) ++debut;
    while (fin > debut && t[fin - 1].unicode() <= 32) --fin;
    return t.mid(debut, fin - debut);
}

// Gives the writing side the same choice of table as the reading side; the two must agree for a
// stored author to be found again.
TXiClientServeur_ *TNetEvaluation::TableAuteur(TypeGenreIndividuAuteur AGenre) const {
    return TableAuteurDe(*this, AGenre);
}

TXiClientServeur_ *TNetEvaluation::TableRessource(TypeGenreRessource AGenre) const {
    return TableRessourceDe(*this, AGenre);
}

void TNetEvaluation::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEvaluation &ANet,
                                        TypeEvaluation &AArticle, uint8_t AFlag) {
    AArticle.Ident = ANet.Ident;
    AArticle.IdentifiantGUID = ANet.IdentifiantGUID;
    AArticle.GenreIndividu = ANet.GenreIndividu;
    AArticle.Libelle = ANet.Libelle;
    AArticle.GenreRessource = ANet.GenreRessource;
    AArticle.Descriptif = ANet.Descriptif;
    AArticle.DateValidation = ANet.DateValidation;
    AArticle.Coefficient = ANet.Coefficient;
    AArticle.DatePublication = ANet.DatePublication;
    AArticle.Prive = ANet.Prive;
    AArticle.DateOrigine = ANet.DateOrigine;
    AArticle.LibelleDocJoint = ANet.LibelleDocJoint;
    // The attached file and the default level are translated after this call, not inside it,
    // because LireReferences is also instantiated for rows that have no such fields.
    LireReferences(*this, AErreurs, ANet, AArticle, AFlag);
    TBaseViVur *b = BaseViVur();
    AArticle.NumeroFichierExterneDocJoint = TraduireIdentEnNumero(
        b ? b->XiFichierExterne : nullptr, ANet.IdentFichierExterneDocJoint, false, this, AErreurs);
    AArticle.NumeroNivAcqParDefaut = TraduireIdentEnNumero(
        b ? b->XiNiveauDAcquisition : nullptr, ANet.IdentNivAcqParDefaut, false, this, AErreurs);
}

// The reverse of the reading, with the same references required or optional. EstExtrait is not
// written, as the row has no field for it.
void TNetEvaluation::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEvaluation &AArticle,
                                      TypeNetEvaluation &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    const auto ecrire = [&](TXiClientServeur_ *ACible, uint32_t ANumero, bool AObligatoire) {
        return TraduireNumeroEnIdent(ACible, ANumero, AObligatoire, this, AErreurs);
    };
    ANet.Ident = AArticle.Ident;
    ANet.IdentifiantGUID = AArticle.IdentifiantGUID;
    ANet.GenreIndividu = AArticle.GenreIndividu;
    ANet.Libelle = AArticle.Libelle;
    ANet.GenreRessource = AArticle.GenreRessource;
    ANet.Descriptif = AArticle.Descriptif;
    ANet.DateValidation = AArticle.DateValidation;
    ANet.Coefficient = AArticle.Coefficient;
    ANet.DatePublication = AArticle.DatePublication;
    ANet.Prive = AArticle.Prive;
    ANet.DateOrigine = AArticle.DateOrigine;
    ANet.LibelleDocJoint = AArticle.LibelleDocJoint;
    // The table follows the article's genre, which is also the genre written to the row above, so
    // a later reading looks the ident up in the same table.
    ANet.IdentIndividu =
        TraduireNumeroParTable(TableAuteur(AArticle.GenreIndividu), AArticle.NumeroIndividu, true,
                               LibelleAuteur, AErreurs);
    ANet.IdentService = ecrire(b ? b->XiService : nullptr, AArticle.NumeroService, false);
    ANet.IdentRessource =
        TraduireNumeroParTable(TableRessource(AArticle.GenreRessource), AArticle.NumeroRessource,
                               false, LibelleRessource, AErreurs);
    ANet.IdentMatiere = ecrire(b ? b->XiMatiere : nullptr, AArticle.NumeroMatiere, false);
    ANet.IdentPeriodeNotation =
        ecrire(b ? b->XiPeriodeNotation : nullptr, AArticle.NumeroPeriodeNotation, true);
    ANet.IdentFichierExterneDocJoint =
        ecrire(b ? b->XiFichierExterne : nullptr, AArticle.NumeroFichierExterneDocJoint, false);
    ANet.IdentNivAcqParDefaut =
        ecrire(b ? b->XiNiveauDAcquisition : nullptr, AArticle.NumeroNivAcqParDefaut, false);
}

// Adds to the shared older reading the attached document, which the layout below 26 lacks; that is
// why these fields are not in LireAvant2017.
void TNetEvaluationAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetEvaluationAvant2017 &ANet,
                                                 TypeEvaluation &AArticle, uint8_t AFlag) {
    LireAvant2017(*this, AErreurs, ANet, AArticle, AFlag);
    AArticle.LibelleDocJoint = ANet.LibelleDocJoint;
    TBaseViVur *b = BaseViVur();
    AArticle.NumeroFichierExterneDocJoint = TraduireIdentEnNumero(
        b ? b->XiFichierExterne : nullptr, ANet.IdentFichierExterneDocJoint, false, this, AErreurs);
}

void TNetEvaluationAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetEvaluationAvant26_0_0 &ANet,
                                                   TypeEvaluation &AArticle, uint8_t AFlag) {
    LireAvant2017(*this, AErreurs, ANet, AArticle, AFlag);
    // Must stay after LireAvant2017, which has just copied the stored publication date; in the
    // other order that copy would win. A row validated on 12 March with a publication date of 1
    // March gives an article published on 12 March.
    AArticle.DatePublication = ANet.DateValidation;
}

TNetXi *TInstanciateurEvaluation::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // A base at 25 is below both limits and takes the first, lower one; a base at 26 takes the
    // second; from 2017 on the current layout is used.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26, 0, 0, 0}, ClasseNetXi<TNetEvaluationAvant26_0_0>()},
                      {{2017}, ClasseNetXi<TNetEvaluationAvant2017>()}},
                     ClasseNetXi<TNetEvaluation>()),
        TXiEvaluation::ClassType(), QStringLiteral("EVALUATION"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
