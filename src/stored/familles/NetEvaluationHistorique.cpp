/*
 * Converts the rows of the "EVALUATIONHISTORIQUE" table between their stored form and the article
 * used in memory. Stored rows refer to other tables by identifier and articles by number, so each
 * conversion translates the author, the subject, the level and the language subject, and passes
 * AErreurs to those translations. Two row layouts feed the same article: their shared fields go
 * through LireCommun, then each reader fills in the label and the coefficient itself. The
 * instantiator picks the table class from the base's version when the table is created.
 */
#include "stored/familles/NetEvaluationHistorique.h"

#include "stored/notation/NetEvaluation.h"
#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// Passed with the author reference on reading and on writing, so both directions use the same
// label.
const QString LibelleAuteur = QStringLiteral("IndividuAuteur");

// Turns the author's genre into the table that holds that author. The four genres listed give
// their own table; any other value gives null, which the callers hand on to the translation as the
// table.
TXiClientServeur_ *TableAuteur(const TNetViVur &ATable, TypeGenreIndividuAuteur AGenre) {
    switch (AGenre) {
    case GIA_Personnel:
    case GIA_Professeur:
    case GIA_ProfesseurHistorique:
    case GIA_PersonnelHistorique: return ATable.TableDeGenre<TypeGenreIndividuAuteur>(AGenre);
    default: return nullptr;
    }
}

// Fills the fields that both layouts hold under the same names, hence the template on the row
// type. The label and the coefficient stay out because the layouts differ on them, so a caller
// must set both afterwards.
template <class TNet>
void LireCommun(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeEvaluationHistorique &AArticle, uint8_t AFlag) {
    // The base may be null; the lookups below then receive a null table instead of reading through
    // the pointer.
    TBaseViVur *b = ATable.BaseViVur();
    const auto lire = [&](TXiClientServeur_ *ACible, uint32_t AIdent, bool AObligatoire) {
        return TraduireIdentEnNumero(ACible, AIdent, AObligatoire, &ATable, AErreurs);
    };
    AArticle.Ident = ANet.Ident;
    AArticle.IdentifiantGUID = ANet.IdentifiantGUID;
    AArticle.GenreIndividu = ANet.GenreIndividu;
    AArticle.Descriptif = ANet.Descriptif;
    AArticle.DateValidation = ANet.DateValidation;
    // The genre decides which table the identifier belongs to: the same identifier under
    // GIA_Professeur and GIA_Personnel is looked up in two different tables.
    AArticle.NumeroIndividu = ATable.TraduireIdentParTable(
        TableAuteur(ATable, ANet.GenreIndividu), ANet.IdentIndividu, true, LibelleAuteur, AErreurs);
    AArticle.NumeroMatiere = lire(b ? b->XiMatiere : nullptr, ANet.IdentMatiere, true);
    AArticle.NumeroNiveau = lire(b ? b->XiNiveau : nullptr, ANet.IdentNiveau, true);
    // Looked up in the same subject table as the main subject, but passed as not obligatory.
    AArticle.NumeroMatiereLVE = lire(b ? b->XiMatiere : nullptr, ANet.IdentMatiereLVE, false);
    // A zero flag marks the article as an extract. With another value the field is left as the
    // caller had it, not reset to false.
    if (AFlag == 0) AArticle.EstExtrait = true;
}

} // namespace

void TNetEvaluationHistorique::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                  const TypeNetEvaluationHistorique &ANet,
                                                  TypeEvaluationHistorique &AArticle,
                                                  uint8_t AFlag) {
    LireCommun(*this, AErreurs, ANet, AArticle, AFlag);
    AArticle.Libelle = ANet.Libelle;
    AArticle.Coefficient = ANet.Coefficient;
}

// Mirrors the reading field by field, with the same obligatory and optional references. EstExtrait
// has no stored field, so it is not written back.
void TNetEvaluationHistorique::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                                const TypeEvaluationHistorique &AArticle,
                                                TypeNetEvaluationHistorique &ANet, uint8_t,
                                                uint32_t) {
    TBaseViVur *b = BaseViVur();
    const auto ecrire = [&](TXiClientServeur_ *ACible, uint32_t ANumero, bool AObligatoire) {
        return TraduireNumeroEnIdent(ACible, ANumero, AObligatoire, this, AErreurs);
    };
    ANet.Ident = AArticle.Ident;
    ANet.IdentifiantGUID = AArticle.IdentifiantGUID;
    ANet.GenreIndividu = AArticle.GenreIndividu;
    // The table comes from the article's genre, the same value stored in the row, so a later read
    // selects the same table for this identifier.
    ANet.IdentIndividu =
        TraduireNumeroParTable(TableAuteur(*this, AArticle.GenreIndividu), AArticle.NumeroIndividu,
                               true, LibelleAuteur, AErreurs);
    ANet.Libelle = AArticle.Libelle;
    ANet.Descriptif = AArticle.Descriptif;
    ANet.IdentMatiere = ecrire(b ? b->XiMatiere : nullptr, AArticle.NumeroMatiere, true);
    ANet.IdentNiveau = ecrire(b ? b->XiNiveau : nullptr, AArticle.NumeroNiveau, true);
    ANet.IdentMatiereLVE = ecrire(b ? b->XiMatiere : nullptr, AArticle.NumeroMatiereLVE, false);
    ANet.DateValidation = AArticle.DateValidation;
    ANet.Coefficient = AArticle.Coefficient;
}

void TNetEvaluationHistoriqueAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetEvaluationHistoriqueAvant2017 &ANet,
    TypeEvaluationHistorique &AArticle, uint8_t AFlag) {
    LireCommun(*this, AErreurs, ANet, AArticle, AFlag);
    // The older label passes through LibelleSurUneLigne, whereas the current layout copies it
    // unchanged.
    AArticle.Libelle = LibelleSurUneLigne(ANet.Libelle);
    // This layout stores no coefficient, so the article is given 1 rather than keeping whatever it
    // held before.
    AArticle.Coefficient = 1;
}

TNetXi *TInstanciateurEvaluationHistorique::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                       uint8_t AOption) {
    // A base at version 2016 opens with the older layout, one at 2017 with the current one. Both
    // produce the same article class, so the choice stays hidden from users of the articles.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017}, ClasseNetXi<TNetEvaluationHistoriqueAvant2017>()}},
                     ClasseNetXi<TNetEvaluationHistorique>()),
        TXiEvaluationHistorique::ClassType(), QStringLiteral("EVALUATIONHISTORIQUE"),
        TypeVersion{20, 0, 0, 0}, ATaille, AOption, false);
}
