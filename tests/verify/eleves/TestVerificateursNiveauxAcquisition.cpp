/*
 * Checks that a mark uses an acquisition level active for its kind of use: pillar, competence or
 * evaluation. The fixture supplies a pupil, a school year and levels with a chosen set of uses,
 * and a fake service writes changes of that set to the level table. The pillar and competence
 * tests first report, then correct, then verify that the report has become empty; the evaluation
 * test only reports. Expectations are read per row, so that sound rows can be shown to stay out of
 * the report. A final test compares the reference correctors of five verifiers with their expected
 * numbers.
 */
#include "verify/eleves/VerificateursNiveauxAcquisition.h"

#include "verify/VerificationEssai.h"

#include "school/notation/ReferentielsCompetenceEssai.h"
#include "school/requetes/AnneeScolaireEssai.h"

#include "verify/contrats/ServiceNiveauDAcquisitionVerifie.h"

#include "school/classes/Niveau.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/familles/RelationEleveCompetence.h"
#include "school/familles/RelationEleveSousItem.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/familles/RelationEvaluationSousItem.h"
#include "school/notation/Evaluation.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationEleveElementPilier.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The level service on the table, each activation noted.
class TFauxServiceNiveau : public TObjetInterfacable, public IServiceNiveauDAcquisition {
    TAV_INTERFACES(TFauxServiceNiveau, TObjetInterfacable, IServiceNiveauDAcquisition)
public:
    explicit TFauxServiceNiveau(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    // Counts activations, so that a report run can be shown to make none.
    int32_t Appels = 0;
    void ModifierActifPour(uint32_t ANiveau, TypeChoixValidationCompetence AActif) override {
        ++Appels;
        TypeNiveauDAcquisition n = FBase.XiNiveauDAcquisition->GetExistant(ANiveau);
        // The whole set of uses is replaced, so a caller that wants to add one must pass the old
        // ones too.
        n.ActifPour = AActif;
        FBase.XiNiveauDAcquisition->Modifier(ANiveau, n);
    }

private:
    TBaseViVur &FBase;
};

struct NiveauxAcquisition : TReferentielsCompetenceEssai {
    // Installed while the fixture is constructed, so the service is present in each of its tests,
    // before SetUp runs.
    TPtr<TFauxServiceNiveau> Service =
        InstallerServiceEssai<IServiceNiveauDAcquisition, TFauxServiceNiveau>(*Base);
    uint32_t Eleve = Base->CreerEleve(u"DURAND"_s);

    void SetUp() override {
        // The year runs from 1 September 2021 to 1 July 2022. The dates of the marks below are
        // chosen on either side of its start.
        Base->ParametresAnnee->SetPremiereDate(J(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(J(2022, 7, 1));
    }
    uint32_t NiveauActif(const QString &AAbreviation, TypeChoixValidationCompetence AActif) {
        // The counter gives each level its own figure, 101 for the first and 102 for the next, so
        // levels made in one test differ in it.
        const uint32_t n = Niveau(OCNDA_Utilisateur, 100 + ++FNiveaux, 1, AAbreviation);
        TypeNiveauDAcquisition r = Base->XiNiveauDAcquisition->GetExistant(n);
        r.ActifPour = AActif;
        // The uses are written directly to the table and not through the service, which keeps the
        // call count at zero during preparation.
        Base->XiNiveauDAcquisition->Modifier(n, r);
        return n;
    }
    TypeChoixValidationCompetence Actif(uint32_t ANiveau) const {
        return Base->XiNiveauDAcquisition->GetActifPour(ANiveau);
    }
    uint32_t Note(uint32_t ACompetence, uint32_t ANiveau, TDateTime ADate) {
        TypeRelationEleveCompetence r{};
        r.NumeroEleve = Eleve;
        r.NumeroCompetence = ACompetence;
        // Every competence mark hangs on the one pillar result made with the fixture, so it has a
        // parent row.
        r.NumeroRelationElevePilier = FResultat;
        r.NumeroNiveauDAcquisition = ANiveau;
        r.DateEvaluation = ADate;
        return Base->XiRelationEleveCompetence->Creer(r);
    }

private:
    int32_t FNiveaux = 0;
    // Members are initialised in the order of their declaration, so Eleve must stay declared above
    // this line. The result is for Cycle3, apart from the Cycle4 ones the pillar test adds for the
    // same pupil.
    uint32_t FResultat = ResultatPilier(Eleve, Pilier, Cycle3);
};

TEST_F(NiveauxAcquisition, UnNiveauDePilierInactifPourLesCompetencesEstActive) {
    // The first level is active for evaluations and items only, the second for competences. Used
    // on a pillar result, the first is at fault and the second is sound.
    const uint32_t items = NiveauActif(u"Z1"_s, {tGVC_EvaluationEtItem});
    const uint32_t sain = NiveauActif(u"Z2"_s, {tGVC_Competence});
    const uint32_t note = ResultatPilier(Eleve, Pilier, Cycle4, 0, 0, items, J(2021, 10, 1));
    const uint32_t bonne =
        ResultatPilier(Base->CreerEleve(u"MARTIN"_s), Pilier, Cycle4, 0, 0, sain, J(2021, 10, 1));
    auto &table = *Base->XiRelationElevePilierDeCompetence;

    const QString test =
        VerifierTable<TVerificateurRelationElevePilierDeCompetence>(*Base, &table, false);
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiRelationElevePilierDeCompetence"_s, note)
                    .contains(u"NiveauDAcquisition (%1) non actif pour une compétence "
                              u"(RelationElevePilierDeCompetence = %2)"_s.arg(items)
                                  .arg(note)))
        << test.toStdString();
    // The sound result belongs to another pupil and must not appear in the report, which shows
    // that the level's uses make the difference.
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiRelationElevePilierDeCompetence"_s, bonne), QString());
    EXPECT_EQ(Service->Appels, 0);

    VerifierTable<TVerificateurRelationElevePilierDeCompetence>(*Base, &table, true);
    // The missing use is added to the one already there, so marks that relied on the level for
    // items remain valid.
    EXPECT_EQ(Actif(items),
              (TypeChoixValidationCompetence{tGVC_EvaluationEtItem, tGVC_Competence}));
    // The repair acts on the level and not on the mark, which keeps the level the teacher gave.
    EXPECT_EQ(table.GetExistant(note).NumeroNiveauDAcquisition, items);
    EXPECT_EQ(VerifierTable<TVerificateurRelationElevePilierDeCompetence>(*Base, &table, false),
              QString());
}

TEST_F(NiveauxAcquisition, UneNoteDeCompetenceDansLAnneeVeutUnNiveauActifPourLesItems) {
    const uint32_t element = Element(u"E"_s, 1);
    const uint32_t inactif = NiveauActif(u"Z3"_s, {tGVC_Competence});
    // The same inactive level is used twice: on 1 June 2021, before the year, and on 1 October
    // 2021, inside it. Only the second should be reported.
    const uint32_t horsAnnee = Note(Competence(element, 1, u"C"_s), inactif, J(2021, 6, 1));
    const uint32_t dansLAnnee = Note(Competence(element, 2, u"C"_s), inactif, J(2021, 10, 1));
    const uint32_t sansNiveau = Note(Competence(element, 3, u"C"_s), 0, J(2021, 10, 2));
    auto &table = *Base->XiRelationEleveCompetence;

    const QString test = VerifierTable<TVerificateurRelationEleveCompetence>(*Base, &table, false);
    // Extracts what the report says of one competence mark, so that messages about the others
    // cannot satisfy or upset an expectation.
    const auto entrees = [&](const QString &ARapport, uint32_t ANote) {
        return EntreesDeLArticle(ARapport, u"TXiRelationEleveCompetence"_s, ANote);
    };
    EXPECT_EQ(entrees(test, horsAnnee), QString()) << test.toStdString();
    EXPECT_TRUE(entrees(test, dansLAnnee)
                    .contains(u"NiveauDAcquisition (%1) non actif pour un item "
                              u"(RelationEleveCompetence = %2)"_s.arg(inactif)
                                  .arg(dansLAnnee)));
    // Level 0 passes the level check; the coherence check reports it.
    EXPECT_TRUE(entrees(test, sansNiveau)
                    .contains(u"NiveauDAcquisition (0) non renseigné pour un item "
                              u"(RelationEleveCompetence = %1)"_s.arg(sansNiveau)));
    EXPECT_FALSE(entrees(test, sansNiveau).contains(u"non actif"));

    VerifierTable<TVerificateurRelationEleveCompetence>(*Base, &table, true);
    // The two faults end differently: an inactive level is activated and its mark kept, whereas a
    // mark without a level has nothing to activate and is deleted.
    EXPECT_TRUE(Actif(inactif).Contient(tGVC_EvaluationEtItem));
    EXPECT_TRUE(table.Existe(dansLAnnee));
    EXPECT_FALSE(table.Existe(sansNiveau));
    EXPECT_EQ(VerifierTable<TVerificateurRelationEleveCompetence>(*Base, &table, false), QString());
}

// An evaluation's mark of a level inactive for evaluations is reported; the mark of an
// evaluation of the history keeps the level it was given.
TEST_F(NiveauxAcquisition, UneNoteDEvaluationHistoriqueGardeSonNiveau) {
    // Active for competences only, so it does not suit an evaluation mark.
    const uint32_t inactif = NiveauActif(u"Z4"_s, {tGVC_Competence});
    const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    TypeNiveau n;
    Base->XiNiveau->ValeursParDefautDe(n);
    n.Libelle = u"3e"_s;
    TypeEvaluationHistorique h{};
    h.GenreIndividu = GIA_Professeur;
    h.NumeroIndividu = prof;
    h.Libelle = u"Ancienne"_s;
    h.NumeroMatiere = Matiere(u"HG"_s);
    h.NumeroNiveau = Base->XiNiveau->Creer(n);
    const uint32_t historique = Base->XiEvaluationHistorique->Creer(h);
    TypeEvaluation e{};
    e.GenreIndividu = GIA_Professeur;
    e.NumeroIndividu = prof;
    e.Libelle = u"Contrôle"_s;
    // Takes the first period of the table, which must therefore hold at least one.
    e.NumeroPeriodeNotation = Base->XiPeriodeNotation->TousLesNumeros().first();
    const uint32_t evaluation = Base->XiEvaluation->Creer(e);
    const uint32_t competence = Competence(Element(u"E"_s, 1), 1, u"C"_s);
    // Creates the link from an evaluation to the competence, then the pupil's mark on that link.
    // The two calls share pupil, level, competence and date, so a difference in the report can
    // only come from the evaluation and its genre.
    const auto note = [&](TypeGenreEvaluation AGenre, uint32_t AEvaluation) {
        // The genre tells which table AEvaluation belongs to, so the two must be passed as a
        // matching pair.
        const uint32_t lien =
            Base->XiRelationEvaluationSousItem->Creer(TypeRelationEvaluationSousItem{
                0, AGenre, AEvaluation, tGEC_Competence, competence, 1, 1});
        return Base->XiRelationEvaluationEleve->Creer(
            TypeRelationEvaluationEleve{0, lien, Eleve, inactif, J(2021, 10, 1), {}});
    };
    const uint32_t ancienne = note(tGE_EvaluationHistorique, historique);
    const uint32_t courante = note(tGE_Evaluation, evaluation);
    auto &table = *Base->XiRelationEvaluationEleve;
    const QString test = VerifierTable<TVerificateurRelationEvaluationEleve>(*Base, &table, false);
    // No entry at all is expected for the historical mark, not merely the absence of the level
    // message.
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiRelationEvaluationEleve"_s, ancienne), QString())
        << test.toStdString();
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiRelationEvaluationEleve"_s, courante)
                    .contains(u"NiveauDAcquisition (%1) non actif pour une évaluation "
                              u"(RelationEvaluationEleve = %2)"_s.arg(inactif)
                                  .arg(courante)))
        << test.toStdString();
}

TEST(NiveauxAcquisitionReferences, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, RelationEleveCompetence, 5),
        TAV_CAS_CORRECTEURS(b, RelationEleveElementPilier, 4),
        TAV_CAS_CORRECTEURS(b, RelationElevePilierDeCompetence, 6),
        TAV_CAS_CORRECTEURS(b, RelationEleveSousItem, 5),
        TAV_CAS_CORRECTEURS(b, RelationEvaluationEleve, 3),
    };
    // The comparison is exact, so a corrector gained fails as well as one lost. The loop goes on
    // after a failure, and the name printed tells which verifier is concerned.
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
