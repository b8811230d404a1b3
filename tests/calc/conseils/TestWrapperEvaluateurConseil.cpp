/*
 * Checks how council diagnostics travel from an evaluation into the sheet opened for a council.
 * Symptoms are gathered per resource kind and number together with the items that obstruct, each
 * symptom is reduced to a bit, and the wrapper writes those bits as one word per place into the
 * sheet's lines. The larger test creates councils in a base, opens the sheet, evaluates the
 * council and hands both to RemplirFicheConseil; the sheet has to be opened first, since its lines
 * receive the words. One sheet serves several fills in a row, so what an earlier fill leaves
 * behind is checked too.
 */
#include "calc/conseils/ConseilsEssai.h"

#include "calc/conseils/FicheConseil.h"
#include "calc/conseils/WrapperEvaluateurConseil.h"

using namespace Qt::StringLiterals;

namespace {

// Bears the suite's name because TEST_F uses the fixture class as the suite; the base and the
// creation helpers are inherited.
struct WrapperEvaluateurConseil : TConseilsEssai {
    // Kind and number must both match for a line to be chosen. A missing line records a failure as
    // well as returning 0, so a check that expects 0 cannot pass by accident.
    static uint16_t Mot(const TypeFicheConseil &AFiche, TypeGenreRubriqueConseil AGenre,
                        uint32_t ANumero, uint32_t APlace) {
        for (const TypeRubriqueConseil &l : AFiche.ListeRubriques)
            if (l.GenreRubriqueConseil == AGenre && l.NumeroRessource == ANumero)
                return l.DiagnosticRubrique.at(APlace);
        ADD_FAILURE() << "no line " << ANumero;
        return 0;
    }
};

TEST(SymptomeEtGenants, SymptomeRepeteAjouteSesGenants) {
    TSymptomeEtGenantsParGenreRessourceExEtNumero s;
    using S = TypeSymptome;
    s.Add(ProfesseurEx, 4, S::DiagConseilOccupe, {{7, TypeDomaine::FromArray({1}), 1}});
    // Adding again under the same key and symptom extends the list: 7 then 9, in order of arrival.
    s.Add(ProfesseurEx, 4, S::DiagConseilOccupe, {{9, TypeDomaine::FromArray({2}), 1}});
    // An empty list still creates the symptom's entry, which brings the map to two symptoms and
    // lets at() find it below.
    s.Add(ProfesseurEx, 4, S::DiagConseilIndisponible, {});
    // The kind is part of the key: number 4 as a room is absent, and an absent key answers null
    // rather than an empty map.
    EXPECT_EQ(s.GetSymptomesEtGenants(SalleEx, 4), nullptr);
    const auto *e = s.GetSymptomesEtGenants(ProfesseurEx, 4);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->size(), 2u);
    const TypeNumerosEtDomainesCycle &g = e->at(S::DiagConseilOccupe);
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].Numero, 7u);
    EXPECT_EQ(g[1].Numero, 9u);
    EXPECT_TRUE(e->at(S::DiagConseilIndisponible).isEmpty());
    s.Clear();
    EXPECT_EQ(s.GetSymptomesEtGenants(ProfesseurEx, 4), nullptr);
}

TEST(SymptomeEtGenants, BitsDesSymptomes) {
    using S = TypeSymptome;
    // Several symptoms share a bit (two on bit 0, two on bit 7, two on bit 8), so a word cannot be
    // turned back into a single symptom.
    const std::pair<S, uint16_t> cas[] = {
        {S::DiagConseilOccupe, 1 << 0},
        {S::DiagConseilOccupeObligatoire_Evaluee, 1 << 0},
        {S::DiagConseilOccupeVerrouille, 1 << 1},
        {S::DiagConseilOccupeObligatoire_Cousine, 1 << 2},
        {S::DiagConseilIndisponible, 1 << 3},
        {S::DiagConseilCoursGenant, 1 << 5},
        {S::DiagConseilCoursGenantPrioritaire, 1 << 6},
        {S::DiagConseilNbMaxDepasse, 1 << 7},
        {S::DiagConseilObligatoireCoursGenantPrioritaire, 1 << 7},
        {S::DiagSitesIncompatiblesDureeTrajet, 1 << 8},
        {S::DiagConseilSitesIncompatiblesDureeTrajet, 1 << 8},
        {S::DiagConseilNbJoursMaxDepasse, 1 << 9},
        {S::DiagJourFerie, 1 << 10},
    };
    for (const auto &[symptome, bit] : cas)
        EXPECT_EQ(BitDiagnosticRubrique(symptome), bit) << int(symptome);
}

TEST_F(WrapperEvaluateurConseil, MotsDesLignesAuxPlacesCouvertes) {
    const uint32_t martin = Prof(u"Martin"_s), dupont = Prof(u"Dupont"_s);
    const uint32_t classe = Base->CreerClasse(u"6A"_s);
    const uint32_t c = Conseil(P(1, 2));
    Participer(c, G::Professeur, martin);
    Participer(c, G::Professeur, dupont, false);
    Participer(c, G::Classe, classe);
    Participer(Conseil(P(1, 3), Pose, 1), G::Professeur, martin);
    Base->XiIndisponibiliteParticipantConseil->Creer(
        TypeIndisponibiliteParticipantConseil{0, Session, P(1, 2), P(1, 2), PC_Professeur, dupont});
    ModifierSession([](TypeSessionConseil &s) { s.NbMaxConseils = 1; });
    // This council has no participant, so on the second day it can only count towards the limit,
    // never mark a line.
    Conseil(P(2, 4), Pose, 1);

    TypeFicheConseil f;
    OuvrirFicheConseil(*Base, ConseilDe(c), false, true, f);
    const auto e = Evaluation(c);
    TWrapperEvaluateurConseil w(*Base);
    const uint16_t cousine = BitDiagnosticRubrique(S::DiagConseilOccupeObligatoire_Cousine);
    const uint16_t indispo = BitDiagnosticRubrique(S::DiagConseilIndisponible);
    // The pair is a start place and a length: 2 covers P(1, 2) and P(1, 3), the two places read in
    // the loop.
    w.RemplirFicheConseil({P(1, 2), 2}, f, *e);
    for (uint32_t p : {P(1, 2), P(1, 3)}) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(Mot(f, RubProfesseurConseil, martin, p) & cousine);
        // The whole span is marked, not only the unavailable place.
        EXPECT_TRUE(Mot(f, RubProfesseurConseil, dupont, p) & indispo);
        EXPECT_FALSE(Mot(f, RubProfesseurConseil, dupont, p) & cousine);
    }
    // First place after the span: the end is exclusive, so its word stays 0.
    EXPECT_EQ(Mot(f, RubProfesseurConseil, martin, P(1, 4)), 0);
    // Martin's other council is simultaneous there too.
    EXPECT_TRUE(f.DepassementNbMaxConseils);
    const uint16_t nbMax = BitDiagnosticRubrique(S::DiagConseilNbMaxDepasse);
    EXPECT_EQ(Mot(f, RubClasseConseil, classe, P(1, 2)) & nbMax, 0);

    // Another day: the first day's words stay; the limit raises the sheet's flag only.
    w.RemplirFicheConseil({P(2, 4), 2}, f, *e);
    EXPECT_TRUE(f.DepassementNbMaxConseils);
    EXPECT_EQ(Mot(f, RubClasseConseil, classe, P(2, 4)) & nbMax, 0);
    EXPECT_TRUE(Mot(f, RubProfesseurConseil, martin, P(1, 2)) & cousine);

    // The same day again: only the second span stays marked.
    w.RemplirFicheConseil({P(1, 6), 2}, f, *e);
    EXPECT_EQ(Mot(f, RubProfesseurConseil, martin, P(1, 2)), 0);
    EXPECT_EQ(Mot(f, RubProfesseurConseil, dupont, P(1, 2)), 0);
    // The flag is worked out anew by each fill: no other council was placed around P(1, 6), so it
    // drops back to false.
    EXPECT_FALSE(f.DepassementNbMaxConseils);

    // A recalculation empties the words.
    w.RemplirFicheConseil({P(1, 2), 2}, f, *e);
    // The fill just before is needed: after the one at P(1, 6) Martin's word was already 0, and
    // the check below would prove nothing.
    RecalculerFiche(*Base, f);
    EXPECT_EQ(Mot(f, RubProfesseurConseil, martin, P(1, 2)), 0);
}

// A sheet whose session has gone is left as it was.
TEST_F(WrapperEvaluateurConseil, SessionDisparue) {
    const uint32_t c = Conseil(P(1, 2));
    const auto e = Evaluation(c);
    TypeFicheConseil f;
    OuvrirFicheConseil(*Base, ConseilDe(c), false, true, f);
    // No council session was created under this number. The flag is raised by hand so that a fill
    // that reset it would be noticed.
    f.NumeroSessionFiche = 9999;
    f.DepassementNbMaxConseils = true;
    TWrapperEvaluateurConseil w(*Base);
    w.RemplirFicheConseil({P(1, 2), 2}, f, *e);
    EXPECT_TRUE(f.DepassementNbMaxConseils);
}

} // namespace
