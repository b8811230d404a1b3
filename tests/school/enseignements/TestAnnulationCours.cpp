/*
 * Exercises the table of course cancellations against a fresh test school. The fixture supplies a
 * class, two teachers and an absence reason, and its helpers create the rows in dependency order:
 * a course and an absence first, then the cancellation that names them. The tests then cover the
 * unique key, the checks on references, the queries by course, cause, week and author, and the
 * path from a cancellation back to the absent resource. Week domains are inclusive at both ends,
 * and most expected values follow from overlapping them.
 */
#include "school/enseignements/AnnulationCours.h"

#include "school/BaseEcoleEssai.h"
#include "school/types/SemainesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// GoogleTest builds a new fixture for every test, so rows never leak from one to the next. Base
// must stay the first member: the others are initialised from it in declaration order, and A
// refers to a table it owns.
struct TAnnulationsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiAnnulationCours &A = *Base->XiAnnulationCours;
    // The defaults are filled in before the duration is set; in the other order they could
    // overwrite it.
    uint32_t Cours() {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Duree = 1;
        return Base->XiCours->Creer(r);
    }
    uint32_t Motif = Base->XiMotifAbsenceRessource->Creer(
        TypeMotifAbsenceRessource{0, OCMAR_Pre_Maladie, 0, {}, u"Maladie"_s, depAucun, 0});
    uint32_t Classe = Base->CreerClasse(u"6A"_s);
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    uint32_t Prof2 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Durand"_s, u"Léa"_s));
    // The absence spans places ADebut to ADebut + 5, so a start of 10 gives 10 to 15. The reason
    // comes from the fixture, as this table also refers to other rows.
    uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADebut) {
        TypeAbsenceRessource r{};
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroMotif = Motif;
        r.PlaceDebut = ADebut;
        r.PlaceFin = ADebut + 5;
        return Base->XiAbsenceRessource->Creer(r);
    }
    // A refused row leaves this helper as an exception from Creer, which is why the tests wrap the
    // helper itself in EXPECT_THROW. The author is not set here and keeps its default.
    uint32_t Annuler(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                     TypeDomaine ADomaine) {
        TypeAnnulationCours r;
        A.ValeursParDefautDe(r);
        r.NumeroCours = ACours;
        r.GenreCauseAnnulation = ACause;
        r.NumeroCauseAnnulation = ANumeroCause;
        r.DomaineAnnulation = ADomaine;
        return A.Creer(r);
    }
};
} // namespace

// A cancellation is unique by course, cause and cause number. The weeks are not part of that key.
TEST_F(TAnnulationsEssai, UneLigneParCauseEtLigneCausante) {
    TypeAnnulationCours r;
    A.ValeursParDefautDe(r);
    EXPECT_EQ(r.GenreAuteur, GIA_Utilisateur);
    EXPECT_EQ(r.NumeroAuteur, 0u);

    const uint32_t c = Cours();
    const uint32_t a1 = Absence(TypeGenreRessource::Professeur, Prof, 10);
    const uint32_t a2 = Absence(TypeGenreRessource::Professeur, Prof2, 10);
    const uint32_t premiere = Annuler(c, cacAbsence, a1, Semaines(3, 4));
    // Weeks 5 to 5 do not overlap the existing 3 to 4, yet the row is refused: more weeks for the
    // same absence belong in the existing row, not in a second one.
    EXPECT_THROW(Annuler(c, cacAbsence, a1, Semaines(5, 5)), EExceptionCreationImpossible);
    const uint32_t seconde = Annuler(c, cacAbsence, a2, Semaines(5, 5));
    EXPECT_NE(premiere, seconde);
    EXPECT_EQ(A.NumeroAnnulation(c, cacAbsence, a2), seconde);
    EXPECT_EQ(A.DomaineAnnulation(c, cacAbsence, a1), Semaines(3, 4));
    // The cause takes part in the lookup, so the number of an absence under the manual cause finds
    // no row and yields an empty domain rather than an error.
    EXPECT_TRUE(A.DomaineAnnulation(c, cacManuelle, a1).EstVide());
    EXPECT_TRUE(A.GetDomaineAnnulation(9999).EstVide());
}

TEST_F(TAnnulationsEssai, References) {
    const uint32_t c = Cours();
    // The absence cause names a live absence; the others name no table and go unchecked.
    const struct {
        uint32_t cours;
        TypeCauseAnnulationCours cause;
        uint32_t numero;
        // Expected outcome. The two accepted rows share a course but differ in cause, so the
        // unique key cannot make either fail.
        bool accepte;
    } cas[] = {
        {c, cacAbsence, 0, false},     {c, cacAbsence, 9999, false}, {0, cacManuelle, 0, false},
        {9999, cacManuelle, 0, false}, {c, cacManuelle, 0, true},    {c, cacTemporaire, 77, true},
    };
    for (const auto &k : cas) {
        if (k.accepte)
            EXPECT_NE(Annuler(k.cours, k.cause, k.numero, Semaines(1, 1)), 0u) << int(k.cause);
        else
            EXPECT_THROW(Annuler(k.cours, k.cause, k.numero, Semaines(1, 1)),
                         EExceptionReferencementInvalide)
                << int(k.cause) << " " << k.numero;
    }

    // The author by genre: a live teacher, not a missing one.
    const uint32_t n = Annuler(c, cacPourFairePlace, 0, Semaines(2, 2));
    // This is a copy of the stored row; nothing changes in the table until Modifier is called.
    TypeAnnulationCours r = *A.Get(n);
    r.GenreAuteur = GIA_Professeur;
    r.NumeroAuteur = 9999;
    EXPECT_THROW(A.Modifier(n, r), EExceptionReferencementInvalide);
    // The same copy is reused after the refusal, with only the author number corrected, so the
    // number alone explains the two outcomes.
    r.NumeroAuteur = Prof;
    A.Modifier(n, r);
    EXPECT_EQ(A.AnnulationsDeLAuteur(Prof, GIA_Professeur), TCardinalDynArray{n});

    // An absence hitting a course cannot go while its cancellation holds it.
    const uint32_t absence = Absence(TypeGenreRessource::Professeur, Prof, 40);
    // This link is what blocks the deletion below; the absence has its own row so that nothing
    // else in the test depends on it.
    Annuler(c, cacAbsence, absence, Semaines(1, 1));
    EXPECT_THROW(Base->XiAbsenceRessource->Supprimer({absence}),
                 EExceptionReferencementArticleSurSuppression);
}

// Course c is cancelled on weeks 1-2 (a1), 3 (manual), 4 (historical) and 6-7 (a2), which leaves
// week 5 free. The other course is cancelled by hand on week 3, to show which queries cross
// courses.
TEST_F(TAnnulationsEssai, DomainesEtCauses) {
    const uint32_t c = Cours(), autre = Cours();
    const uint32_t a1 = Absence(TypeGenreRessource::Professeur, Prof, 10);
    const uint32_t a2 = Absence(TypeGenreRessource::Classe, Classe, 20);
    const uint32_t rA1 = Annuler(c, cacAbsence, a1, Semaines(1, 2));
    const uint32_t rA2 = Annuler(c, cacAbsence, a2, Semaines(6, 7));
    const uint32_t rM = Annuler(c, cacManuelle, 0, Semaines(3, 3));
    const uint32_t rH = Annuler(c, cacHistorique, 0, Semaines(4, 4));
    const uint32_t rAutre = Annuler(autre, cacManuelle, 0, Semaines(3, 3));

    EXPECT_EQ(A.AnnulationsDuCours(c), TCardinalDynArray({rA1, rA2, rM, rH}));
    // Overlap is enough, containment is not required: rA2 covers weeks 6-7 and qualifies through
    // week 6 alone, while rA1 ends at week 2 and drops out.
    EXPECT_EQ(A.AnnulationsDuCoursSurDomaine(c, Semaines(3, 6)), TCardinalDynArray({rA2, rM, rH}));
    EXPECT_EQ(A.AnnulationsDeCause(cacManuelle), TCardinalDynArray({rM, rAutre}));
    // Through the index of causes: the absence rows by absence, none of another cause.
    EXPECT_EQ(A.AnnulationsParCause(cacAbsence), TCardinalDynArray({rA1, rA2}));
    EXPECT_EQ(A.AnnulationsParCause(cacHistorique), TCardinalDynArray{rH});
    EXPECT_TRUE(A.AnnulationsParCause(cacPourFairePlace).isEmpty());
    EXPECT_TRUE(A.ExisteAnnulationDeCause(cacHistorique));
    EXPECT_FALSE(A.ExisteAnnulationDeCause(cacPourFairePlace));
    EXPECT_FALSE(A.ExisteAnnulationDeCause(cacJourFerie));
    // The flag decides whether historical cancellations count. On weeks 3 to 4, rH appears only
    // when it is true.
    EXPECT_EQ(A.AnnulationsSurDomaine(Semaines(3, 4), false), TCardinalDynArray({rM, rAutre}));
    EXPECT_EQ(A.AnnulationsSurDomaine(Semaines(3, 4), true), TCardinalDynArray({rM, rH, rAutre}));
    EXPECT_EQ(A.AnnulationsDeLAbsence(a2), TCardinalDynArray{rA2});
    EXPECT_EQ(A.CoursAnnulesParAbsence(a1), TCardinalDynArray{c});

    EXPECT_TRUE(A.EstAnnulationPourAbsence(rA1));
    EXPECT_FALSE(A.EstAnnulationPourAbsence(rM));
    // An unknown row number throws here, whereas EstAnnulationDeCause below answers false for it.
    // Callers cannot treat the two alike.
    EXPECT_THROW(A.EstAnnulationPourAbsence(9999), EExceptionArticleInexistant);
    EXPECT_TRUE(A.EstAnnulationHistorique(rH));
    EXPECT_FALSE(A.EstAnnulationDeCause(9999, cacManuelle));

    // The spans in the table below do not own their elements, so these vectors must outlive it.
    // The second one lists the absences in reverse order of creation, to show that exclusion does
    // not depend on that order.
    const std::vector<uint32_t> exclues{a1}, toutes{a2, a1};
    const struct {
        TypeCausesAnnulationCours causes;
        std::span<const uint32_t> exclues;
        TypeDomaine domaine;
    } cas[] = {
        {ToutesCausesAnnulation, {}, Semaines(1, 4) + Semaines(6, 7)},
        {{cacManuelle, cacHistorique}, {}, Semaines(3, 4)},
        {{cacAbsence}, exclues, Semaines(6, 7)},
        {{cacAbsence}, toutes, {}},
        {CausesAnnulationConseil, {}, {}},
    };
    // The result is the union of the weeks of the matching rows, less those of excluded absences.
    // Absences alone give 1-2 and 6-7; excluding a1 leaves 6-7, and excluding both leaves nothing.
    for (const auto &k : cas) EXPECT_EQ(A.DomaineAnnuleDuCours(c, k.causes, k.exclues), k.domaine);
    EXPECT_EQ(A.DomaineAnnuleDuCoursSelonCauses(c, {cacAbsence}), Semaines(1, 2) + Semaines(6, 7));
    EXPECT_EQ(A.DomaineAnnulePourAbsences(c), Semaines(1, 2) + Semaines(6, 7));
    // The manual cancellation is on week 3 only. Weeks 3 to 9 touch it; weeks 4 to 9 do not,
    // although other causes cancel the course there.
    EXPECT_TRUE(A.EstCoursAnnuleManuellement(c, Semaines(3, 9)));
    EXPECT_FALSE(A.EstCoursAnnuleManuellement(c, Semaines(4, 9)));
    EXPECT_TRUE(A.EstCoursAnnuleHistorique(c, Semaines(4, 4)));
}

// When the only cancelling absence is excluded, the domain must come back empty, not as the weeks
// 1 to 5 of that row.
TEST_F(TAnnulationsEssai, SeuleAbsenceExclue) {
    const uint32_t c = Cours();
    const uint32_t a = Absence(TypeGenreRessource::Professeur, Prof, 10);
    Annuler(c, cacAbsence, a, Semaines(1, 5));
    const uint32_t exclues[] = {a};
    EXPECT_TRUE(A.DomaineAnnuleDuCours(c, {cacAbsence}, exclues).EstVide());
}

TEST_F(TAnnulationsEssai, AbsencesDerriereLesAnnulations) {
    const uint32_t c = Cours(), suivant = Cours();
    const uint32_t aProf = Absence(TypeGenreRessource::Professeur, Prof, 10);
    const uint32_t aProf2 = Absence(TypeGenreRessource::Professeur, Prof2, 10);
    const uint32_t aClasse = Absence(TypeGenreRessource::Classe, Classe, 10);
    const uint32_t rProf = Annuler(c, cacAbsence, aProf, Semaines(1, 2));
    Annuler(c, cacAbsence, aProf2, Semaines(2, 3));
    Annuler(c, cacAbsence, aClasse, Semaines(8, 9));
    Annuler(c, cacManuelle, 0, Semaines(20, 20));
    // A later course in key order, cancelled on a week the first one is not.
    Annuler(suivant, cacAbsence, aProf, Semaines(20, 20));

    EXPECT_EQ(A.AbsencesAnnulantLeCoursSurDomaine(c, Semaines(2, 9)),
              TypeEnsembleCardinal({aProf, aProf2, aClasse}));
    // Output parameter: it receives the weeks actually cancelled, cut down to those asked for.
    TypeDomaine annule;
    EXPECT_EQ(
        A.AbsencesAnnulantLeCours(c, Semaines(2, 8), {TypeGenreRessource::Professeur}, annule),
        TCardinalDynArray({aProf, aProf2}));
    // The teachers' absences cover 1-2 and 2-3. Week 1 lies outside the requested 2 to 8, and week
    // 8 belongs to the class's absence, so 2-3 remains.
    EXPECT_EQ(annule, Semaines(2, 3));
    // Resource number 0 stands for every resource of the genre; the next call names Prof2 and
    // keeps only that teacher's absence.
    EXPECT_EQ(
        A.AbsencesDeRessourceAnnulantLeCours(c, Semaines(1, 9), TypeGenreRessource::Professeur, 0),
        TCardinalDynArray({aProf, aProf2}));
    EXPECT_EQ(A.AbsencesDeRessourceAnnulantLeCours(c, Semaines(1, 9),
                                                   TypeGenreRessource::Professeur, Prof2),
              TCardinalDynArray{aProf2});
    EXPECT_TRUE(A.EstCoursAnnuleParAbsenceDeGenre(c, Semaines(9, 9), TypeGenreRessource::Classe));
    EXPECT_FALSE(
        A.EstCoursAnnuleParAbsenceDeGenre(c, Semaines(9, 9), TypeGenreRessource::Professeur));
    EXPECT_EQ(
        A.AnnulationsDuCoursParAbsenceDe(Semaines(1, 1), TypeGenreRessource::Professeur, Prof, c),
        TCardinalDynArray{rProf});
    // The course is cancelled on week 3, but through the absence of Prof2; Prof's ends at week 2.
    EXPECT_FALSE(
        A.EstCoursAnnuleParAbsenceDe(Semaines(3, 3), TypeGenreRessource::Professeur, Prof, c));
    EXPECT_TRUE(A.EstCoursAnnuleParAbsence(c, Semaines(2, 2), aProf));
    EXPECT_FALSE(A.EstCoursAnnuleParAbsence(c, Semaines(3, 3), aProf));

    // Week 20 is false for c because its cancellation there is manual, even though the next course
    // has an absence on that week. A search that ran past the rows of c would wrongly answer true.
    const struct {
        uint32_t semaine;
        bool annule;
    } semaines[] = {{1, true}, {3, true}, {8, true}, {5, false}, {20, false}, {64, false}};
    for (const auto &k : semaines)
        EXPECT_EQ(A.EstCoursAnnuleParAbsenceEnSemaine(c, k.semaine), k.annule) << k.semaine;
    EXPECT_TRUE(A.EstCoursAnnuleParAbsenceEnSemaine(suivant, 20));
}
