/*
 * Converts the rows of the "HISTORIQUE" table, a pupil's results from past years, between storage
 * and the article used in memory. Four layouts are read and one is written. Each reader first
 * calls LireCommun for the fields shared by every layout, then copies the marks its own row holds;
 * the three older ones finish with a helper that supplies values for what their row lacks.
 * References are translated between stored identifiers and numbers through the tables of the base,
 * and the instantiator chooses the layout from the base's version.
 */
#include "stored/familles/NetHistorique.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/ValeursAnciennes.h"

#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/etablissement/Etablissement.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/requetes/RequetesCalculMoyenne.h"

#include "data/net/NetBase.h"

namespace {

// Works for the four row types because it touches just the fields of the common macro. Marks,
// coefficient, scale and positioning differ between layouts and are left for the caller to fill.
template <class TNet>
void LireCommun(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeHistorique &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    // Every reference read through this helper is optional, as the false shows. The pupil, the
    // teacher and the class do not use it, because their table depends on a genre.
    const auto lire = [&](TXiClientServeur_ *ACible, uint32_t AIdent) {
        return TraduireIdentEnNumero(ACible, AIdent, false, &ATable, AErreurs);
    };
    AArticle.Ident = ANet.Ident;
    // Copied without translation: it designates another row of this same table and stays an
    // identifier in the article too, unlike the references turned into numbers below.
    AArticle.IdentHistoriquePere = ANet.IdentHistoriquePere;
    AArticle.EstPere = ANet.EstPere;
    AArticle.Annee = ANet.Annee;
    AArticle.GenreEleveHistorique = ANet.GenreEleveHistorique;
    // The one obligatory reference of the row. The genre selects the table, so the identifier
    // cannot be interpreted without it.
    AArticle.NumeroEleve = ATable.TraduireIdentGenreEnNumero<TypeGenreEleveHistorique>(
        ANet.GenreEleveHistorique, ANet.IdentEleve, true, QStringLiteral("Eleve"), AErreurs);
    AArticle.NumeroMatiere = lire(b ? b->XiMatiere : nullptr, ANet.IdentMatiere);
    AArticle.NumeroMetaMatiere = lire(b ? b->XiMetaMatiere : nullptr, ANet.IdentMetaMatiere);
    AArticle.GenreProfesseurHistorique = ANet.GenreProfesseurHistorique;
    // Same lookup by genre as for the pupil, but a row without a teacher is accepted.
    AArticle.NumeroProfesseur = ATable.TraduireIdentGenreEnNumero<TypeGenreProfesseurHistorique>(
        ANet.GenreProfesseurHistorique, ANet.IdentProfesseur, false, QStringLiteral("Professeur"),
        AErreurs);
    AArticle.NumeroEtablissement = lire(b ? b->XiEtablissement : nullptr, ANet.IdentEtablissement);
    AArticle.GenreClasseHistorique = ANet.GenreClasseHistorique;
    AArticle.NumeroClasse = ATable.TraduireIdentGenreEnNumero<TypeGenreClasseHistorique>(
        ANet.GenreClasseHistorique, ANet.IdentClasse, false, QStringLiteral("Classe"), AErreurs);
    AArticle.NumeroNiveau = lire(b ? b->XiNiveau : nullptr, ANet.IdentNiveau);
    AArticle.Occurrence = ANet.Occurrence;
}

// What the layouts before 2017 lack: no acquisition level, the base's default scale, by
// average.
void ValeursAvant2017(const TNetViVur &ATable, TypeHistorique &AArticle) {
    const TBaseViVur *b = ATable.BaseViVur();
    // Zero stands for no acquisition level here.
    AArticle.NumeroNiveauDAcquisition = 0;
    // The default scale comes from the base's average calculation. Without a base, or without that
    // object, the article keeps the scale it already had.
    AArticle.Bareme = b && b->RequetesCalculMoyenne ? b->RequetesCalculMoyenne->BaremeParDefaut()
                                                    : AArticle.Bareme;
    AArticle.Positionnement = POS_Moyenne;
}

// What the layouts before 27 lack besides: no deliberated mark, a coefficient of 1.
void ValeursAvant27(const TNetViVur &ATable, TypeHistorique &AArticle) {
    // Builds on the older defaults, so a layout below 27 also receives the scale, the positioning
    // and the empty acquisition level.
    ValeursAvant2017(ATable, AArticle);
    AArticle.MoyenneEleveDeliberee = NoteVide;
    AArticle.Coefficient = 1.0;
}

} // namespace

// The current row holds every field, so nothing is defaulted. The acquisition level is translated
// here and not in LireCommun because the older rows have no identifier for it.
void TNetHistorique::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetHistorique &ANet,
                                        TypeHistorique &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    TBaseViVur *b = BaseViVur();
    AArticle.MoyenneEleve = ANet.MoyenneEleve;
    AArticle.MoyenneEleveDeliberee = ANet.MoyenneEleveDeliberee;
    AArticle.NumeroNiveauDAcquisition = TraduireIdentEnNumero(
        b ? b->XiNiveauDAcquisition : nullptr, ANet.IdentNiveauDAcquisition, false, this, AErreurs);
    AArticle.MoyenneClasse = ANet.MoyenneClasse;
    AArticle.AppreciationAnnuelle = ANet.AppreciationAnnuelle;
    AArticle.Coefficient = ANet.Coefficient;
    AArticle.Bareme = ANet.Bareme;
    AArticle.Positionnement = ANet.Positionnement;
}

// Exact counterpart of the current reader: same tables, and the pupil again the one obligatory
// reference. Rows are written in the current layout alone.
void TNetHistorique::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeHistorique &AArticle,
                                      TypeNetHistorique &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    const auto ecrire = [&](TXiClientServeur_ *ACible, uint32_t ANumero) {
        return TraduireNumeroEnIdent(ACible, ANumero, false, this, AErreurs);
    };
    ANet.Ident = AArticle.Ident;
    // Still an identifier in the article, so it goes back as it is.
    ANet.IdentHistoriquePere = AArticle.IdentHistoriquePere;
    ANet.EstPere = AArticle.EstPere;
    ANet.Annee = AArticle.Annee;
    ANet.GenreEleveHistorique = AArticle.GenreEleveHistorique;
    // The genre used for the lookup is the one stored just above; the pair must stay consistent
    // for the row to be read back to the same pupil.
    ANet.IdentEleve = TraduireNumeroGenreEnIdent<TypeGenreEleveHistorique>(
        AArticle.GenreEleveHistorique, AArticle.NumeroEleve, true, QStringLiteral("Eleve"),
        AErreurs);
    ANet.IdentMatiere = ecrire(b ? b->XiMatiere : nullptr, AArticle.NumeroMatiere);
    ANet.IdentMetaMatiere = ecrire(b ? b->XiMetaMatiere : nullptr, AArticle.NumeroMetaMatiere);
    ANet.GenreProfesseurHistorique = AArticle.GenreProfesseurHistorique;
    ANet.IdentProfesseur = TraduireNumeroGenreEnIdent<TypeGenreProfesseurHistorique>(
        AArticle.GenreProfesseurHistorique, AArticle.NumeroProfesseur, false,
        QStringLiteral("Professeur"), AErreurs);
    ANet.IdentEtablissement =
        ecrire(b ? b->XiEtablissement : nullptr, AArticle.NumeroEtablissement);
    ANet.GenreClasseHistorique = AArticle.GenreClasseHistorique;
    ANet.IdentClasse = TraduireNumeroGenreEnIdent<TypeGenreClasseHistorique>(
        AArticle.GenreClasseHistorique, AArticle.NumeroClasse, false, QStringLiteral("Classe"),
        AErreurs);
    ANet.IdentNiveau = ecrire(b ? b->XiNiveau : nullptr, AArticle.NumeroNiveau);
    ANet.Occurrence = AArticle.Occurrence;
    ANet.MoyenneEleve = AArticle.MoyenneEleve;
    ANet.MoyenneEleveDeliberee = AArticle.MoyenneEleveDeliberee;
    ANet.IdentNiveauDAcquisition =
        ecrire(b ? b->XiNiveauDAcquisition : nullptr, AArticle.NumeroNiveauDAcquisition);
    ANet.MoyenneClasse = AArticle.MoyenneClasse;
    ANet.AppreciationAnnuelle = AArticle.AppreciationAnnuelle;
    ANet.Coefficient = AArticle.Coefficient;
    ANet.Bareme = AArticle.Bareme;
    ANet.Positionnement = AArticle.Positionnement;
}

void TNetHistoriqueAvant2017::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetHistoriqueAvant2017 &ANet,
                                                 TypeHistorique &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.MoyenneEleve = ANet.MoyenneEleve;
    AArticle.MoyenneEleveDeliberee = ANet.MoyenneEleveDeliberee;
    AArticle.MoyenneClasse = ANet.MoyenneClasse;
    AArticle.AppreciationAnnuelle = ANet.AppreciationAnnuelle;
    AArticle.Coefficient = ANet.Coefficient;
    // Sets just the three fields missing from this row. ValeursAvant27 would not do here, as it
    // would replace the deliberated mark and the coefficient just copied with NoteVide and 1.
    ValeursAvant2017(*this, AArticle);
}

void TNetHistoriqueAvant27_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetHistoriqueAvant27_0_0 &ANet,
                                                   TypeHistorique &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.MoyenneEleve = ANet.MoyenneEleve;
    AArticle.MoyenneClasse = ANet.MoyenneClasse;
    AArticle.AppreciationAnnuelle = ANet.AppreciationAnnuelle;
    // Neither the deliberated mark nor the coefficient is stored in this row, so the wider set of
    // defaults applies.
    ValeursAvant27(*this, AArticle);
}

void TNetHistoriqueAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                   const TypeNetHistoriqueAvant26_0_0 &ANet,
                                                   TypeHistorique &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    // The two-byte marks are converted to the current mark type first. Apart from that, this
    // reader does the same as the one below 27.
    AArticle.MoyenneEleve = NoteDeNoteV1(ANet.MoyenneEleve);
    AArticle.MoyenneClasse = NoteDeNoteV1(ANet.MoyenneClasse);
    AArticle.AppreciationAnnuelle = ANet.AppreciationAnnuelle;
    ValeursAvant27(*this, AArticle);
}

TNetXi *TInstanciateurHistorique::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // The thresholds are listed in ascending order and each one is exclusive. Version 25 takes the
    // two-byte marks, 26 takes the layout below 27, 27 up to 2016 takes the one below 2017, and
    // 2017 onwards takes the current one.
    return ABase.CreerNetTable(ChoisirForme(ABase.VersionBase(),
                                            {{{26}, ClasseNetXi<TNetHistoriqueAvant26_0_0>()},
                                             {{27}, ClasseNetXi<TNetHistoriqueAvant27_0_0>()},
                                             {{2017}, ClasseNetXi<TNetHistoriqueAvant2017>()}},
                                            ClasseNetXi<TNetHistorique>()),
                               TXiHistorique::ClassType(), QStringLiteral("HISTORIQUE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
