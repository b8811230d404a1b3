/*
 * Exercises the trace switchboard: which kinds of trace may be written, under which conditions,
 * and how a line reaches its output. A kind passes when the library switch is on, tracing is not
 * inhibited, its bit is active and, if it has conditions, a matching value is on its stacks under
 * test. Lines then go to the debugger output in pieces, or whole to a stream when one is
 * installed. The tests share one global object, so the fixture captures the debugger output and
 * undoes settings after each test.
 */
#include "calc/traces/TracesCalculateur.h"

#include "core/diagnostics/Debogueur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The switch on, a fresh set of kinds and conditions; everything is put back at the end.
struct TTracesEssai : ::testing::Test {
    // This is the program-wide object, so what a test leaves in it would carry over to the next.
    TTracesCalculateur &T = *TracesCalculateur();
    // Read while the fixture is constructed, before SetUp forces the switch on.
    bool FActif = OptionsLibrairies.trace.actif;
    QStringList Sortie;
    TSortieDebogueur FAncienne;

    void SetUp() override {
        OptionsLibrairies.trace.actif = true;
        // The callback captures the fixture, so it must be replaced in TearDown before Sortie is
        // destroyed.
        FAncienne = DefinirSortieDebogueur([this](const QString &ALigne) { Sortie << ALigne; });
    }
    void TearDown() override {
        DefinirSortieDebogueur(FAncienne);
        OptionsLibrairies.trace.actif = FActif;
        T.SetTracesActives(0);
        T.SetInhibition(false);
        T.SetStream(nullptr);
        // Conditions and stacks belong to each pair of kind and test, so they are emptied pair by
        // pair. Popping goes on until the count is zero because tests may leave several values
        // behind.
        for (int32_t k = 0; k < NombreTracesCalculateur; ++k)
            for (int32_t c = 0; c < NombreTestsTraceCalculateur; ++c) {
                auto &trace = T.Trace(TypeTraceCalculateur(k));
                trace.SetConditions(TypeTestTraceCalculateur(c), {});
                while (trace.EnTest(TypeTestTraceCalculateur(c)).Count())
                    trace.Depiler(TypeTestTraceCalculateur(c));
            }
    }
};

} // namespace

TEST_F(TTracesEssai, SansLeCommutateurRienNEstTracable) {
    T.SetTracesActives(MasqueTrace(tcResoluteur));
    EXPECT_TRUE(EstTracable(tcResoluteur));
    EXPECT_FALSE(EstTracable(tcPlacementAuto));
    OptionsLibrairies.trace.actif = false;
    EXPECT_FALSE(EstTracable(tcResoluteur));
    // Even a critical message is dropped while the switch is off.
    TracerCritique(u"rien"_s, u"titre"_s);
    EXPECT_TRUE(Sortie.isEmpty());
    OptionsLibrairies.trace.actif = true;
    // Inhibition wins over the switch and the active mask, both of which still allow this kind.
    T.SetInhibition(true);
    EXPECT_FALSE(EstTracable(tcResoluteur));
    EXPECT_FALSE(T.Tracable(32, true));
    EXPECT_FALSE(T.Tracable(-1, true));
}

// A kind conditioned on place 12 is tracable while 12 is among the places under test.
TEST_F(TTracesEssai, ConditionsEtPilesEnTest) {
    const TypeTracesCalculateur vp = MasqueTrace(tcEvaluationIncrementVP);
    T.SetTracesActives(vp);
    T.Trace(tcEvaluationIncrementVP).SetConditions(ctcTestPlace, {12});
    // The condition exists but no place has been pushed yet, so nothing matches.
    EXPECT_FALSE(EstTracable(tcEvaluationIncrementVP));
    T.PushPlaceEnTest(vp, 12);
    EXPECT_TRUE(EstTracable(tcEvaluationIncrementVP));
    // The whole stack is searched, not only its top: with 12 and then 13 pushed, 12 still matches.
    T.PushPlaceEnTest(vp, 13);
    EXPECT_TRUE(EstTracable(tcEvaluationIncrementVP));
    T.PopPlaceEnTest(vp);
    T.PopPlaceEnTest(vp);
    T.PopPlaceEnTest(vp); // an empty stack
    EXPECT_FALSE(EstTracable(tcEvaluationIncrementVP));

    // With conditions on the diagnosis only, places change nothing.
    T.Trace(tcEvaluationIncrementVP).SetConditions(ctcTestPlace, {});
    T.Trace(tcEvaluationIncrementVP).SetConditions(ctcTestDiagnostic, {DiagOccupe});
    T.PushPlaceEnTest(vp, 12);
    EXPECT_FALSE(EstTracable(tcEvaluationIncrementVP));
    T.PushDiagnosticEnTest(vp, DiagOccupe);
    EXPECT_TRUE(EstTracable(tcEvaluationIncrementVP));

    // A kind not asked for is not pushed on.
    T.PushRessourceEnTest(vp | MasqueTrace(tcResoluteur), TypeGenreRessource::Salle, 4);
    const TTraceCalculateur &t = T.Trace(tcEvaluationIncrementVP);
    // Pushing a room puts 4 on the room stack and 0 on the teacher, class and part stacks, so the
    // four grow together. The solver kind is in the mask passed but not among the active ones, and
    // its stack stays empty.
    EXPECT_EQ(t.EnTest(ctcTestProfesseur), TypeListeCardinal({0}));
    EXPECT_EQ(t.EnTest(ctcTestClasse), TypeListeCardinal({0}));
    EXPECT_EQ(t.EnTest(ctcTestPartie), TypeListeCardinal({0}));
    EXPECT_EQ(t.EnTest(ctcTestSalle), TypeListeCardinal({4}));
    EXPECT_EQ(T.Trace(tcResoluteur).EnTest(ctcTestSalle).Count(), 0);
    EXPECT_EQ(t.Testables(), 0x61);
}

TEST_F(TTracesEssai, LignesDecoupeesPourLeDebogueur) {
    // 252 characters is the longest line sent whole. At 253 the line is cut after 252, the first
    // piece gets the continuation mark and the last character goes out alone.
    EcrireLigneTrace(QString(252, u'x'));
    EXPECT_EQ(Sortie, QStringList{QString(252, u'x')});
    Sortie.clear();
    EcrireLigneTrace(QString(253, u'x'));
    EXPECT_EQ(Sortie, (QStringList{QString(252, u'x') + u"[+]"_s, u"x"_s}));
    Sortie.clear();
    QString ligne(300, u'y');
    // A space is preferred to the hard limit. With one at index 99, the first piece is the 100
    // characters up to and including it, and the other 200 follow.
    ligne[99] = u' ';
    EcrireLigneTrace(ligne);
    EXPECT_EQ(Sortie, (QStringList{ligne.left(100) + u"[+]"_s, ligne.mid(100)}));

    // With a stream installed the line goes whole to it.
    Sortie.clear();
    QString texte;
    T.SetStream(std::make_unique<QTextStream>(&texte));
    EcrireLigneTrace(QString(300, u'z'));
    EXPECT_TRUE(Sortie.isEmpty());
    // The stream gets no continuation mark, only a line end.
    EXPECT_EQ(texte, QString(300, u'z') + u"\n"_s);
}

// The transaction lines go out as trace lines.
TEST_F(TTracesEssai, LignesDesTransactions) {
    // Only the variable's address matters: it tags both lines of a transaction, so its text is
    // computed beforehand for the comparison.
    const int32_t niveau = 0;
    const QString p = TexteAdresse(&niveau);
    { TInfosRollbackTrace commit(TraceurCalcul(), &niveau); }
    EXPECT_EQ(Sortie, (QStringList{u"<Début transaction> "_s + p, u"<Commit transaction> "_s + p}));
    Sortie.clear();
    {
        TInfosRollbackTrace r(TraceurCalcul(), &niveau);
        // Once rolled back, the transaction ends with the rollback line, worded after the given
        // kind, and no commit line follows when the block closes.
        r.Rollback(cRollbackRestantSimu);
    }
    EXPECT_EQ(Sortie,
              (QStringList{u"<Début transaction> "_s + p, u"<ROLLBACK simulation> "_s + p}));
}

// Without a window to ask, the critical message stops asking; the line is written.
TEST_F(TTracesEssai, TraceCritique) {
    // The flag is raised first so that the call itself is seen to lower it. The title does not
    // appear in the written line.
    T.SetAvecMessageTraceCritique(true);
    TracerCritique(u"grave"_s, u"Calcul"_s);
    EXPECT_FALSE(T.AvecMessageTraceCritique());
    EXPECT_EQ(Sortie, QStringList{u"grave"_s});
}

TEST(TracesCalculateur, LibellesCourts) {
    EXPECT_EQ(LettreGenreRessource(TypeGenreRessource::PartieDivision), u"D"_s);
    EXPECT_EQ(LettreGenreRessource(TypeGenreRessource::Eleve), u"?"_s);
    EXPECT_EQ(LettreGenrePeriode(TypeGenrePeriode::SemaineAB), u"AB"_s);
    // The set is given as 3, 1 and printed in ascending order; the empty set keeps its braces.
    EXPECT_EQ(StrEnsembleCardinal(TypeEnsembleCardinal{3, 1}), u"{1, 3}"_s);
    EXPECT_EQ(StrEnsembleCardinal(TypeEnsembleCardinal()), u"{}"_s);
    EXPECT_EQ(StrGenreOption(TypeGenreOption::CoursImpair), u"CoursImpair"_s);
    // An option without a label gives this marker, unlike diagnostics, which fall back on their
    // identifier.
    EXPECT_EQ(StrGenreOption(TypeGenreOption::TrouQuinzaine), u"BUG"_s);
    EXPECT_EQ(StrDiagnostic(DiagRepartitionQuinzaine), u"Répart15aine"_s);
    EXPECT_EQ(StrDiagnostic(DiagPeriodeCloturee), u"Clôture"_s);
    EXPECT_EQ(StrDiagnostic(DiagDemiPensionPasDeServiceSeul), u"DemiPensionPasServiceSeul"_s);
    // Kinds without a short label: their identifier.
    EXPECT_EQ(StrDiagnostic(DiagOccupePermanence), u"DiagOccupePermanence"_s);
    EXPECT_EQ(StrDiagnostic(DiagIndisponibiliteSoupleMateriel),
              u"DiagIndisponibiliteSoupleMateriel"_s);
}
