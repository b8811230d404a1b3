/*
 * Builds small timetables in which two courses meet at one place over the same weeks, then checks
 * how TVerificateurSuperposition reports the clash, cancels a course and puts temporary changes
 * back. Courses are created first, then Init and Tester run, and what was found stays readable
 * through Trouves(). Corriger comes after Tester on the same verifier. The fakes installed on the
 * base log their calls and can be told to fail, which lets the tests observe the order of steps
 * and the undoing of a refused one.
 */
#include "calc/verification/VerificateurSuperposition.h"

#include "calc/analyse/EcoleAnalyseEssai.h"
#include "calc/verification/FauxServicesVerification.h"

#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/cours/Alternance.h"
#include "school/options/OptionsDizudo.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct VerificationSuperposition : TEcoleAnalyseEssai {
    // Installed while the fixture is constructed, so the fake is in place before SetUp opens the
    // calculation. The pointer is kept because a test reads the recorded calls in Appels.
    TPtr<TFauxServicesVerification> FauxVerif = TFauxServicesVerification::Installer(*Base);
    // The option is global, so its value is copied before a test body can change it. TearDown
    // writes it back even after a fatal assertion, which keeps one test's setting from reaching
    // the next.
    TypeActivationVerificateur Activation = OptionsDizudo.VerificateurSuperpositionCours;

    void SetUp() override {
        TEcoleAnalyseEssai::SetUp();
        OuvrirCalcul();
    }
    void TearDown() override { OptionsDizudo.VerificateurSuperpositionCours = Activation; }

    // The course lasts one place. Two calls with the same place, weeks and teacher give an
    // overlap; a different place, such as 4 against 2, gives none.
    uint32_t PlaceSur(uint32_t APlace, TypeDomaine ASemaines, uint32_t AProf) {
        const uint32_t c = CoursPlace(1, APlace, ASemaines);
        Lier(c, G::Professeur, AProf);
        return c;
    }
    // Gives an empty text when the verifier has nothing to report. The verifier belongs to the
    // caller, who can still read Trouves() afterwards; the options live for this call only, so
    // tests that go on to Corriger build their own.
    QString Tester(uint8_t AFlags, TVerificateurSuperposition &AV) {
        AV.Init(Base.get(), Base->XiCours);
        const auto options = Creer<TOptionsVerificationArticle>(AFlags);
        TPtr<IErreur> e;
        AV.Tester(e, *options);
        return TexteErreur(e);
    }
    // The "Cours n" lines that follow the line ending with ATitre, up to the next title.
    static QStringList LignesApres(const QString &ATexte, const QString &ATitre) {
        QStringList r;
        bool dedans = false;
        // The order of the three checks matters. A title closes the current block before it can
        // open its own, and opening comes last so that the title line is not collected. Other
        // lines that do not start with "Cours " are skipped without closing the block.
        for (const QString &l : ATexte.split(u"\r\n"_s)) {
            if (l.startsWith(u'*')) dedans = false;
            if (dedans && l.startsWith(u"Cours "_s)) r << l;
            if (l.endsWith(ATitre)) dedans = true;
        }
        return r;
    }
};

// The annual phase looks at the representative cycles (here 1 and 2) and reports the weeks
// each stands for.
TEST_F(VerificationSuperposition, DeuxCoursDUnProfALaMemePlaceSontSignalesUneFoisChacun) {
    const uint32_t prof = Prof(u"P"_s);
    const uint32_t a = PlaceSur(2, Semaines(1, 5), prof);
    const uint32_t b = PlaceSur(2, Semaines(1, 5), prof);
    const uint32_t seul = PlaceSur(4, Semaines(1, 5), prof);
    const auto v = Creer<TVerificateurSuperposition>(false);
    // The correction flag is passed although Corriger is not called: the annual part must still
    // announce that no correction is planned, and no cancellation may remain.
    const QString texte = Tester(cVerifChevauchementForce | cVerifCorriger, *v);
    EXPECT_TRUE(texte.contains(u"**** SUPERPOSITION DE COURS"));
    const QStringList annuel =
        LignesApres(texte, u"(Pour information, aucune correction envisagée)"_s);
    // One line per overlapping course, in order of creation, rather than one per pair or per week.
    // The assertion is fatal because entries 0 and 1 are read next.
    ASSERT_EQ(annuel.size(), 2) << texte.toStdString();
    EXPECT_TRUE(annuel[0].startsWith(QStringLiteral("Cours %1 sur le domaine [").arg(a)));
    EXPECT_TRUE(annuel[1].startsWith(QStringLiteral("Cours %1 sur le domaine [").arg(b)));
    // Shown as extracted, the lone course not.
    EXPECT_TRUE(Base->XiCours->GetExistant(a).EstExtrait);
    EXPECT_TRUE(Base->XiCours->GetExistant(b).EstExtrait);
    EXPECT_FALSE(Base->XiCours->GetExistant(seul).EstExtrait);
    // The simulated cancellations never outlive the search.
    EXPECT_EQ(Base->XiAnnulationCours->NombreArticles(), 0);
    ASSERT_NE(v->Trouves(), nullptr);
    // The stored findings agree with the report: a and b are counted, the course at place 4 is
    // not.
    EXPECT_EQ(v->Trouves()->CoursNormauxSupTavAnnuel.size(), 2u);
}

TEST_F(VerificationSuperposition, LActivationDuVerificateur) {
    const uint32_t prof = Prof(u"P"_s);
    PlaceSur(2, Semaines(1, 5), prof);
    PlaceSur(2, Semaines(1, 5), prof);
    struct Cas {
        TypeActivationVerificateur Activation;
        uint8_t Flags;
        bool Teste;
    };
    // The overlap flag starts the search even when the option is inactive. The manual setting
    // needs cVerifForcee, and cVerifSansChevauchementManuel takes that effect away again. The last
    // setting needs no flag.
    const Cas cas[] = {
        {TAV_Inactif, 0, false},
        {TAV_Inactif, cVerifChevauchementForce, true},
        {TAV_ActifEnVerificationManuelle, 0, false},
        {TAV_ActifEnVerificationManuelle, cVerifForcee, true},
        {TAV_ActifEnVerificationManuelle, cVerifForcee | cVerifSansChevauchementManuel, false},
        {TAV_ActifSurTouteVerificationBase, 0, true},
    };
    for (const Cas &k : cas) {
        OptionsDizudo.VerificateurSuperpositionCours = k.Activation;
        // A new verifier for each case keeps the findings of the previous one out of the result.
        const auto v = Creer<TVerificateurSuperposition>(false);
        // The two courses above do overlap, so an empty text can only mean that the search did not
        // run.
        EXPECT_EQ(!Tester(k.Flags, *v).isEmpty(), k.Teste)
            << int(k.Activation) << ' ' << int(k.Flags);
    }
}

TEST_F(VerificationSuperposition, LaCorrectionAnnuleSurLaSemaineEtRendLesVerrous) {
    const uint32_t prof = Prof(u"P"_s);
    PlaceSur(2, Semaines(1, 5), prof);
    PlaceSur(2, Semaines(1, 5), prof);
    // Weeks 1 and 2 are locked inside the overlap on weeks 1 to 5, so the correction meets locked
    // weeks and must leave the same lock domain behind.
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Semaines(1, 2));
    const auto v = Creer<TVerificateurSuperposition>(false);
    v->Init(Base.get(), Base->XiCours);
    const auto options =
        Creer<TOptionsVerificationArticle>(cVerifChevauchementForce | cVerifCorriger);
    TPtr<IErreur> e;
    v->Tester(e, *options);
    ASSERT_NE(v->Trouves(), nullptr);
    TPtr<IErreur> correction;
    v->Corriger(correction, *options);
    const QString texte = TexteErreur(correction);
    EXPECT_TRUE(texte.contains(u"**** TRANSFORMATION,  ANNULATION OU SUPPRESSION DE COURS"));
    EXPECT_TRUE(texte.contains(u"sera fait sur TAV semaine"));
    EXPECT_TRUE(texte.contains(
        u"** Annulation de cours d'enseignement normal ou historique sur TAV semaine"));
    // One of the two is cancelled on its overlapping weeks.
    EXPECT_EQ(Base->XiAnnulationCours->NombreArticles(), 1);
    EXPECT_EQ(Base->ParametresConfiguration->GetDomaineVerrouCycles(), Semaines(1, 2));
    // Corriger leaves no findings behind, so anything needed from Trouves() has to be read before
    // it.
    EXPECT_EQ(v->Trouves(), nullptr);
}

// Closed weeks count as open while the search and the correction run, and are back after
// each.
TEST_F(VerificationSuperposition, LesSemainesClotureesSontIgnoreesLeTempsDeLaVerification) {
    uint32_t calendrier = 0;
    Construire([&] {
        calendrier = Base->XiCalendrier->Creer(TypeCalendrier{0, u"C1"_s, Personnalise, 101});
        // The two periods split weeks 1 to 36, and only the first is marked closed. It covers
        // exactly the weeks of the two courses placed below, so their whole overlap lies in closed
        // weeks.
        for (const TypeDomaine d : {Semaines(1, 5), Semaines(6, 36)}) {
            const uint32_t periode = Periode(d);
            if (d == Semaines(1, 5)) {
                TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->GetExistant(periode);
                p.EstCloturee = true;
                Base->XiPeriodeCalendrier->Modifier(periode, p);
            }
            Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
                TypeRelationAlternancePeriodeCalendrierCalendrier{
                    0, OCRAPCC_Utilisateur,
                    Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H), periode,
                    calendrier});
        }
    });
    TRequetesDomaines &domaines = *Base->RequetesDomaines;
    // The closed domains are computed from the periods, so this call comes after the tables are
    // filled. The assertion that follows confirms the starting state of weeks 1 to 5.
    domaines.CalculerDomainesClotures();
    ASSERT_EQ(domaines.DomaineClotureCalendrier(calendrier), Semaines(1, 5));
    const uint32_t prof = Prof(u"P"_s);
    PlaceSur(2, Semaines(1, 5), prof);
    PlaceSur(2, Semaines(1, 5), prof);
    QStringList vues;
    // Each lock change or cancellation adds the call's first word and the closed weeks as they
    // stand at that moment. This shows the temporary state inside Tester and Corriger, which
    // checks made after they return cannot see.
    Faux->AChaqueAppel = [&](const QString &AAppel) {
        if (AAppel.startsWith(u"ModifierDomaineVerrouillageCycles"_s) ||
            AAppel.startsWith(u"AnnulerCours"_s))
            vues << AAppel.section(u' ', 0, 0) + u' ' +
                        domaines.DomaineClotureCalendrier(calendrier).ToString();
    };
    const auto v = Creer<TVerificateurSuperposition>(false);
    v->Init(Base.get(), Base->XiCours);
    const auto options =
        Creer<TOptionsVerificationArticle>(cVerifChevauchementForce | cVerifCorriger);
    TPtr<IErreur> e;
    v->Tester(e, *options);
    ASSERT_NE(v->Trouves(), nullptr);
    EXPECT_EQ(domaines.DomaineClotureCalendrier(calendrier), Semaines(1, 5));
    TPtr<IErreur> correction;
    v->Corriger(correction, *options);
    EXPECT_EQ(domaines.DomaineClotureCalendrier(calendrier), Semaines(1, 5));
    EXPECT_EQ(Base->XiAnnulationCours->NombreArticles(), 1);
    // The search empties them before its locks and trial cancellation; the correction sets
    // the locks aside first, cancels, and gives them back once the closed weeks are back.
    const QString vide = TypeDomaine().ToString(), clos = Semaines(1, 5).ToString();
    const QString verrous = u"ModifierDomaineVerrouillageCycles "_s, annuler = u"AnnulerCours "_s;
    // Five entries are expected, two from the search and three from the correction. Joining them
    // into one string compares order and count together, and a failure prints the whole sequence.
    EXPECT_EQ(vues.join(u'|').toStdString(),
              QStringList(
                  {verrous + vide, annuler + vide, verrous + clos, annuler + vide, verrous + clos})
                  .join(u'|')
                  .toStdString());
}

} // namespace

namespace {
TEST_F(VerificationSuperposition, UneAnnulationRefuseeLaisseLeCoursCommeIlEtait) {
    const uint32_t prof = Prof(u"P"_s);
    PlaceSur(2, Semaines(1, 5), prof);
    PlaceSur(2, Semaines(1, 5), prof);
    const auto v = Creer<TVerificateurSuperposition>(false);
    v->Init(Base.get(), Base->XiCours);
    const auto options =
        Creer<TOptionsVerificationArticle>(cVerifChevauchementForce | cVerifCorriger);
    TPtr<IErreur> e;
    v->Tester(e, *options);
    // The fake writes its cancellation row, then refuses.
    Faux->LeverDans = u"AnnulerCours"_s;
    TPtr<IErreur> correction;
    v->Corriger(correction, *options);
    EXPECT_TRUE(TexteErreur(correction)
                    .contains(u"** Annulation impossible de cours d'enseignement normal ou "
                              u"historique sur TAV semaine"));
    // The row written before the refusal must be undone, so the count returns to zero and not to
    // one.
    EXPECT_EQ(Base->XiAnnulationCours->NombreArticles(), 0);
}
} // namespace

namespace {
TEST_F(VerificationSuperposition, LesCoursDUnGroupeSansPartieSeRencontrent) {
    TypeGroupe g = Base->XiGroupe->Defaut();
    g.NomTav = g.NomDorvane = u"G1"_s;
    const uint32_t groupe = Base->XiGroupe->Creer(g);
    const uint32_t a = CoursPlace(1, 2, Semaines(1, 5));
    const uint32_t b = CoursPlace(1, 2, Semaines(1, 5));
    // The group is the only resource linked here to both courses, so the overlap has to be found
    // through it, without a teacher in common.
    for (uint32_t c : {a, b}) Lier(c, G::Groupe, groupe);
    const auto v = Creer<TVerificateurSuperposition>(false);
    const QString texte = Tester(cVerifChevauchementForce, *v);
    // Either course is enough here, since the test is about the group causing a meeting and not
    // about which course is listed.
    EXPECT_TRUE(texte.contains(QStringLiteral("Cours %1 sur le domaine").arg(a)) ||
                texte.contains(QStringLiteral("Cours %1 sur le domaine").arg(b)))
        << texte.toStdString();
    // The stand-in class is gone with the search.
    EXPECT_TRUE(FauxVerif->Appels.filter(u"CreerClasse"_s).size() == 1);
    // The temporary class is looked for by its name prefix, as the test does not hold its number.
    for (uint32_t c : Base->XiClasse->TousLesNumeros())
        EXPECT_FALSE(Base->XiClasse->GetExistant(c).Nom.startsWith(u"___ClassePourTest"_s));
}
} // namespace
