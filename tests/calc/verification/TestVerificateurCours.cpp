/*
 * Exercises the course checks with GoogleTest: a test builds a small school in Base, gives some
 * records wrong values, runs a check with corrections on, then reads both the report text and the
 * stored rows. A single check is run through Verifier; the whole verifier and two of its static
 * passes are called on their own. Base is shared by the helpers, the checks and the fake services,
 * so data must be in place before a check runs. The fakes keep a list of the calls they receive,
 * which shows that a correction went through a service. An empty report means that the check found
 * nothing to say.
 */
#include "calc/verification/VerificateurCours.h"

#include "calc/analyse/EcoleAnalyseEssai.h"
#include "calc/verification/FauxServicesVerification.h"
#include "calc/verification/OutilsVerificationCours.h"
#include "calc/verification/VerificationsCours.h"
#include "calc/verification/VerificationsPlacementCours.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/SessionConseil.h"
#include "school/enseignements/RelationCoursServiceGEP.h"
#include "school/enseignements/ServiceGEP.h"
#include "school/etablissement/StructuresGEPEssai.h"
#include "school/notation/PeriodeNotation.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture adds to the school of its base class a fake verification service, the out-of-grid
// place number, and helpers to run checks and edit courses. GoogleTest builds a new fixture for
// each test, so courses, refusals and recorded calls do not carry over from one test to another.
struct VerificateurCours : TEcoleAnalyseEssai {
    using P = TypeGenrePeriode;
    // This initializer dereferences Base before SetUp runs, so the base class must already have
    // created Base in its constructor.
    TPtr<TFauxServicesVerification> FauxVerif = TFauxServicesVerification::Installer(*Base);
    uint32_t NonPlace = 0;

    void SetUp() override {
        TEcoleAnalyseEssai::SetUp();
        // Places are counted from 0, so the number of places in the cycle is the first number
        // after the grid. The tests use it as the place of an unplaced course, and add to it to
        // get a place further outside.
        NonPlace = Base->ParametresGrille->GetPlacesParCycle();
    }
    // One check on one course with corrections; the report's entry.
    template <class V, class... A> QString Verifier(uint32_t ACours, A... AArguments) {
        // A new check is made at each call and bound to the course table by Init, so two calls in
        // a row show what the stored data has become and not what an earlier check object
        // remembers.
        auto v = Creer<V>(AArguments...);
        v->Init(Base.get(), Base->XiCours);
        const auto options = Creer<TOptionsVerificationArticle>(cVerifCorriger);
        QString rapport;
        // The report is filled by reference and starts empty. Tests rely on this: isEmpty means a
        // sound course, while contains looks for one message among the others the check may add.
        TVerificationArticles::VerifierLArticleNumero(*v, ACours, *options, rapport);
        return rapport;
    }
    // The whole verifier with corrections.
    QString VerifierTout() {
        const auto v = Creer<TVerificateurCours>(Base.get(), Base->XiCours, true);
        const auto options = Creer<TImplOptionsVerification>(cVerifCorriger | cVerifForcee);
        TPtr<IErreur> e;
        // Errors come back through e, which starts null, and TexteErreur turns the result into
        // text that can be searched.
        v->VerifierSpecifiques(e, options.get(), nullptr, nullptr);
        return TexteErreur(e);
    }
    const TypeCours &C(uint32_t ACours) const { return Base->XiCours->GetExistant(ACours); }
    void Modifier(uint32_t ACours, const std::function<void(TypeCours &)> &AModifier) {
        // C gives a const reference, so the record is copied, changed by the caller's function and
        // written back whole. Fields the function does not touch keep their stored values, and no
        // correction or check is run by this helper itself.
        TypeCours c = C(ACours);
        AModifier(c);
        Base->XiCours->Modifier(ACours, c);
    }
};

// Both fathers have no child, but only the second has been given week A and a place. The check
// must make them simple, failed, unplaced and without weeks. The period differs: the first keeps
// SemaineAB, while the second goes from SemaineA to SemaineQ.
TEST_F(VerificateurCours, UnPereSansFilsDevientUnCoursSimpleNonPlace) {
    const uint32_t ab = Pere(2, Toutes);
    const uint32_t a = Pere(2, Toutes);
    Modifier(a, [&](TypeCours &c) {
        c.Periode = P::SemaineA;
        c.Etat = Pose;
        c.Place = 3;
    });
    for (const uint32_t n : {ab, a})
        EXPECT_TRUE(Verifier<TVerificateurCoursPereSansFils>(n).contains(u"Cours père sans fils"));
    EXPECT_EQ(C(ab).Parente, CoursSimple);
    EXPECT_EQ(C(ab).Periode, P::SemaineAB);
    EXPECT_EQ(C(a).Periode, P::SemaineQ);
    for (const uint32_t n : {ab, a}) {
        EXPECT_EQ(C(n).Etat, EnEchec);
        EXPECT_EQ(C(n).Place, NonPlace);
        EXPECT_TRUE(C(n).DomaineCours.EstVide());
    }
    // A father with a child is left alone.
    const uint32_t pere = Pere(2, Toutes);
    // The relation row is written here, with the child created inside the same expression, so both
    // exist before the check looks for children of this father.
    Base->XiRelationCours->Creer(TypeRelationCours{0, pere, Fils(pere, P::SemaineAB, 0, 1)});
    EXPECT_TRUE(Verifier<TVerificateurCoursPereSansFils>(pere).isEmpty());
}

// A course that is no child may name no father or itself, as every course read from a file
// does; a child must name its own father, and is given it back.
TEST_F(VerificateurCours, ParenteDesCoursLusOuCreesEnMemoire) {
    const uint32_t seul = Place(0, {}), lu = Place(1, {}), pere = Pere(2, Toutes);
    const uint32_t fils = Fils(pere, P::SemaineAB, 0, 1);
    Base->XiRelationCours->Creer(TypeRelationCours{0, pere, fils});
    // The two self-references set here are accepted because neither course is a child. The check
    // must leave them as they are, which the later comparison on lu confirms.
    Modifier(lu, [&](TypeCours &c) { c.NumeroCoursPere = lu; });
    Modifier(pere, [&](TypeCours &c) { c.NumeroCoursPere = pere; });
    for (const uint32_t n : {seul, lu, pere, fils})
        EXPECT_TRUE(Verifier<TVerificateurParenteEtCoursPereDeCours>(n).isEmpty()) << n;
    EXPECT_EQ(C(lu).NumeroCoursPere, lu);
    // Naming itself is accepted for lu but wrong for a child. The father's number is now gone from
    // the child's own field, so the correction has to find it elsewhere.
    Modifier(fils, [&](TypeCours &c) { c.NumeroCoursPere = fils; });
    // This course has no relation to the father it now names. The expected repair is therefore 0,
    // for no father, and not the creation of a link.
    Modifier(seul, [&](TypeCours &c) { c.NumeroCoursPere = pere; });
    for (const uint32_t n : {fils, seul})
        EXPECT_FALSE(Verifier<TVerificateurParenteEtCoursPereDeCours>(n).isEmpty()) << n;
    EXPECT_EQ(C(fils).NumeroCoursPere, pere);
    EXPECT_EQ(C(seul).NumeroCoursPere, 0u);
}

TEST_F(VerificateurCours, UnCoursQuiFinitApresLaJourneeEstRaccourci) {
    // Ppj is the number of places in a day. The course starts on the last place of the first day
    // with duration 2, so only one place fits and the duration must become 1.
    const uint32_t dernier = Place(Ppj - 1, {{G::Professeur, Prof(u"A"_s)}}, 2);
    const QString rapport = Verifier<TVerificateurFinDeCoursHorsGrille>(dernier);
    EXPECT_TRUE(rapport.contains(QStringLiteral("Fin du cours %1 hors grille").arg(dernier)));
    EXPECT_EQ(C(dernier).Duree, 1u);
    // On the third day, the overrun check ends it with its day.
    const uint32_t troisieme = Place(2 * Ppj + Ppj - 2, {{G::Professeur, Prof(u"B"_s)}}, 4);
    EXPECT_TRUE(Verifier<TVerificateurDepassementGrilleDeCours>(troisieme).contains(
        u"Cours débordant de la grille"));
    EXPECT_EQ(C(troisieme).Duree, 2u);
    // The whole verifier shortens it as well, and then has nothing more to say.
    const uint32_t autre = Place(Ppj - 1, {{G::Professeur, Prof(u"C"_s)}}, 3);
    VerifierTout();
    EXPECT_EQ(C(autre).Duree, 1u);
    // The second run works on the corrected data. Finding no message about the grid shows that the
    // correction settles the problem and is not repeated at every run.
    EXPECT_FALSE(VerifierTout().contains(u"grille"));
}

TEST_F(VerificateurCours, UnFilsQuiDebordeDeSonPere) {
    // Places of a child are relative to its father, and the last two fields give the state
    // expected after the check. Depositionne concerns the brother, not the child being checked.
    struct Cas {
        uint32_t DureePere, PlaceFils, DureeFils;
        bool Garde;
        uint32_t DureeAttendue;
        bool Depositionne;
    };
    // In the first case the child would cover relative places 1 to 3 of a father that has 0 to 2,
    // so 3 - 1 = 2 remain. In the third, 3 - 2 = 1 remains. In the second, place 3 is past a
    // father of 2 places, so no length can be worked out that way and the duration falls to 1.
    const Cas cas[] = {
        {3, 1, 3, true, 2, false}, // inside the father: shortened to its end
        {2, 3, 1, true, 1, true},  // beyond a short father: brothers unplaced, duration 1
        {3, 2, 2, true, 1, false},
    };
    for (const Cas &k : cas) {
        const uint32_t pere = Pere(k.DureePere, Toutes);
        Modifier(pere, [](TypeCours &c) {
            c.Etat = Pose;
            c.Place = 0;
        });
        const uint32_t frere = Fils(pere, P::SemaineAB, 0, 1);
        const uint32_t fils = Fils(pere, P::SemaineAB, k.PlaceFils, k.DureeFils);
        // The brother starts out placed, otherwise a check that unplaces the brothers could not be
        // told from one that leaves them alone.
        Modifier(frere, [](TypeCours &c) { c.Etat = Pose; });
        Verifier<TVerificateurDepassementGrilleDeCours>(fils);
        // This one is an ASSERT because the lines below read the child with GetExistant, which
        // needs a course that still exists.
        ASSERT_EQ(Base->XiCours->Existe(fils), k.Garde) << k.PlaceFils;
        EXPECT_EQ(C(fils).Duree, k.DureeAttendue) << k.PlaceFils;
        EXPECT_EQ(EstEtatNonPlace(C(frere).Etat), k.Depositionne) << k.PlaceFils;
        // The father's record is never rewritten.
        EXPECT_EQ(C(pere).Duree, k.DureePere);
        EXPECT_EQ(C(pere).Etat, Pose);
    }
}

// The father lasts a whole day and the child starts at relative place Ppj + 1, past its end. Here
// the course is deleted, whereas the child of a short father in the previous test was kept with
// duration 1.
TEST_F(VerificateurCours, UnFilsDUnPereDeToutLaJourneeEstSupprime) {
    const uint32_t pere = Pere(Ppj, Toutes);
    const uint32_t fils = Fils(pere, P::SemaineAB, Ppj + 1, Ppj);
    const QString rapport = Verifier<TVerificateurDepassementGrilleDeCours>(fils);
    EXPECT_TRUE(rapport.contains(u"Cours fils débordant de son père"));
    EXPECT_TRUE(rapport.contains(u"Suppression article effectuée"));
    EXPECT_FALSE(Base->XiCours->Existe(fils));
}

// The figures are those of the short father above: duration 2, with a child at relative place 3.
// The report must give the father's number and say it is unchanged, so a reader knows which course
// to look at.
TEST_F(VerificateurCours, LeTexteDUneCorrectionNommeLePereAVerifier) {
    const uint32_t pere = Pere(2, Toutes);
    const uint32_t fils = Fils(pere, P::SemaineAB, 3, 1);
    EXPECT_TRUE(Verifier<TVerificateurDepassementGrilleDeCours>(fils).contains(
        QStringLiteral("Cours père %1 inchangé").arg(pere)));
}

TEST_F(VerificateurCours, LaSuppressionPasseParLeServiceEtUnRefusLaisseLeCours) {
    const uint32_t nul = Cours(0, Toutes);
    const uint32_t refuse = Cours(0, Toutes);
    // Refuses lists the courses the fake will not delete. Both courses have duration 0 and get the
    // same check, so the refusal alone explains the different outcomes.
    FauxVerif->Refuses = {refuse};
    EXPECT_TRUE(Verifier<TVerificateurDureeNulleDeCours>(nul).contains(
        QStringLiteral("Suppression du cours %1").arg(nul)));
    EXPECT_FALSE(Base->XiCours->Existe(nul));
    // On a refusal, the report must carry the reason given by the service after the course number,
    // and the row must stay. The check may not delete it by another way.
    EXPECT_TRUE(Verifier<TVerificateurDureeNulleDeCours>(refuse).contains(
        QStringLiteral("Echec à la suppression du cours %1 : cours verrouillé").arg(refuse)));
    EXPECT_TRUE(Base->XiCours->Existe(refuse));
}

TEST_F(VerificateurCours, DesFreresDeMemeIdentifiantFormentUnePaireAB) {
    const uint32_t prof = Prof(u"P"_s);
    const auto frere = [&](uint32_t APere, P APeriode, uint32_t AProf) {
        const uint32_t f = Fils(APere, APeriode, 0, 1);
        // The same identifier is put on all the children, so what varies from one father to the
        // next is the week and the teacher. Two brothers may share it only as a pair on weeks A
        // and B with the same teacher.
        Modifier(f, [](TypeCours &c) { c.IdentifiantCours = 7; });
        Lier(f, G::Professeur, AProf);
        return f;
    };
    const uint32_t p1 = Pere(2, Toutes);
    const uint32_t a = frere(p1, P::SemaineA, prof);
    frere(p1, P::SemaineB, prof);
    EXPECT_TRUE(Verifier<TVerificateurIdentifiantCoursFils>(a).isEmpty());
    const uint32_t p2 = Pere(2, Toutes);
    const uint32_t x = frere(p2, P::SemaineA, prof);
    const uint32_t y = frere(p2, P::SemaineA, prof);
    // Both brothers are on week A and so do not form a pair. The report names the other brother,
    // and the course under check is the one whose identifier goes back to 0.
    EXPECT_TRUE(Verifier<TVerificateurIdentifiantCoursFils>(x).contains(
        QStringLiteral("Frère de même identifiant (%1)").arg(y)));
    EXPECT_EQ(C(x).IdentifiantCours, 0u);
    // Another teacher breaks the pair too.
    const uint32_t p3 = Pere(2, Toutes);
    const uint32_t u = frere(p3, P::SemaineA, prof);
    frere(p3, P::SemaineB, Prof(u"Q"_s));
    EXPECT_FALSE(Verifier<TVerificateurIdentifiantCoursFils>(u).isEmpty());
}

TEST_F(VerificateurCours, UnHistoriqueHorsGrilleNEstJamaisRepare) {
    const uint32_t h = Place(0, {});
    Modifier(h, [&](TypeCours &c) {
        c.StatutCours = EnseignementHistorique;
        // The place is 3 beyond the first number outside the grid, so the course is plainly out of
        // it. Its historical status is what rules out the repair.
        c.Place = NonPlace + 3;
    });
    // The check is run twice to show that the first pass left the course as it was: the second has
    // to find the same fault and give the same two messages.
    for (int fois = 0; fois < 2; ++fois) {
        const QString rapport = Verifier<TVerificateurCoursPlaceDansGrille>(h);
        EXPECT_TRUE(rapport.contains(u"Début cours placé hors grille"));
        EXPECT_TRUE(rapport.contains(u"Réparation cours hors grille impossible"));
    }
    // A normal one is unplaced through the course service and tested again.
    const uint32_t n = Place(0, {});
    Modifier(n, [&](TypeCours &c) { c.Place = NonPlace; });
    Verifier<TVerificateurCoursPlaceDansGrille>(n);
    // The call is looked for in Faux, the course service of the base fixture, and not in
    // FauxVerif. Unplacing goes through the former, while deletions are recorded by the latter.
    EXPECT_TRUE(Faux->Appels.contains(QStringLiteral("DeposerCours %1").arg(n)));
}

TEST_F(VerificateurCours, LeVerrouJauneNeResteQueSurLesCoursPlaces) {
    const uint32_t place = Place(0, {});
    const uint32_t nonPlace = Cours(1, Toutes);
    // The flag is set on both courses, so the only difference left between them is whether they
    // are placed.
    for (const uint32_t n : {place, nonPlace})
        Modifier(n, [](TypeCours &c) { c.VerrouSouple = true; });
    TPtr<IErreur> mere;
    // This correction is a static pass over the whole base and not a check on one course, so it
    // takes no course number. It adds what it finds to an error that starts null.
    TVerificateurCours::CorrigerVerrouJauneSurCoursPlace(*Base, mere);
    EXPECT_TRUE(TexteErreur(mere).contains(u"Verrou jaune sur cours non placé"));
    EXPECT_TRUE(C(place).VerrouSouple);
    EXPECT_FALSE(C(nonPlace).VerrouSouple);
}

TEST_F(VerificateurCours, LesSemainesDUnCoursSuiventSonEtatEtSesPeriodes) {
    // Not placed with weeks; placed on week A with every week.
    const uint32_t nonPlace = Cours(1, Toutes);
    Modifier(nonPlace, [&](TypeCours &c) { c.DomaineCours = Semaines(1, 4); });
    const uint32_t a = Place(0, {});
    Modifier(a, [](TypeCours &c) { c.Periode = TypeGenrePeriode::SemaineA; });
    EXPECT_TRUE(
        Verifier<TVerificateurDomaineCoursDeCours>(nonPlace).contains(u"DomaineCours non vide"));
    EXPECT_TRUE(
        Verifier<TVerificateurDomaineCoursDeCours>(a).contains(u"non conforme aux périodes"));
    EXPECT_TRUE(C(nonPlace).DomaineCours.EstVide());
    // The course has every week but period SemaineA, so the weeks to keep are those common to
    // Toutes and to the QZ1 frequency. The expected value is computed from the year's settings,
    // and so follows the calendar of the test school.
    EXPECT_EQ(C(a).DomaineCours,
              Toutes * Base->ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1));
    // A second check with nothing to report shows that the corrected weeks satisfy the rule the
    // check itself applies.
    EXPECT_TRUE(Verifier<TVerificateurDomaineCoursDeCours>(a).isEmpty());
}

TEST_F(VerificateurCours, UnePlaceHorsGrillePourUnCoursNonPlace) {
    const uint32_t c = Cours(1, Toutes);
    Modifier(c, [](TypeCours &r) {
        // Place 2 lies inside the grid while the state says the course is still to be placed. The
        // check trusts the state and moves the place out of the grid.
        r.Place = 2;
        r.Etat = APoser;
    });
    EXPECT_TRUE(Verifier<TVerificateurNonPlaceDeCours>(c).contains(u"Place <> NONPLACE"));
    EXPECT_EQ(C(c).Place, NonPlace);
}

} // namespace

namespace {

TEST_F(VerificateurCours, LesReferencesFaussesSontCorrigees) {
    // The replacement subject must exist before the check runs, since the correction writes its
    // number into the course.
    FauxVerif->MatiereNonDesignee = Matiere(u"ND"_s);
    TypeCours defaut;
    // The number of the reserved subject is taken from the default values of a course, so the test
    // holds no fixed number of its own.
    Base->XiCours->ValeursParDefautDe(defaut);
    // The reserved subject on a normal course.
    const uint32_t c = Cours(1, Toutes);
    Modifier(c, [&](TypeCours &r) { r.NumeroMatiere = defaut.NumeroMatiere; });
    const QString rapport = Verifier<TVerificateurReferencementCorrigeableDeCours>(c);
    EXPECT_TRUE(rapport.contains(
        QStringLiteral("NumeroMatiere  : référencement incorrrect pour le cours numero = %1")
            .arg(c)))
        << rapport.toStdString();
    EXPECT_EQ(C(c).NumeroMatiere, FauxVerif->MatiereNonDesignee);
    // A council course keeps the reserved subject.
    const uint32_t conseil = Cours(1, Toutes);
    Modifier(conseil, [&](TypeCours &r) {
        // The status is what makes the same subject number acceptable here. Without it, this
        // course would be the same case as the one above.
        r.StatutCours = ConseilDeClasse;
        r.NumeroMatiere = defaut.NumeroMatiere;
    });
    EXPECT_TRUE(Verifier<TVerificateurReferencementCorrigeableDeCours>(conseil).isEmpty());
    // Without a not-designated subject, the reserved one stays and the second attempt deletes.
    FauxVerif->MatiereNonDesignee = 0;
    const uint32_t sans = Cours(1, Toutes);
    Modifier(sans, [&](TypeCours &r) { r.NumeroMatiere = defaut.NumeroMatiere; });
    EXPECT_TRUE(Verifier<TVerificateurReferencementCorrigeableDeCours>(sans).contains(
        u"Suppression article effectuée"));
    EXPECT_FALSE(Base->XiCours->Existe(sans));
}

TEST_F(VerificateurCours, LesRelationsClasseMatiereManquantes) {
    const uint32_t maths = Matiere(u"MA"_s), anglais = Matiere(u"AN"_s);
    const uint32_t classe = Classe(u"3A"_s);
    const uint32_t partie = Partie(classe, u"3A1"_s);
    // This is the only class and subject pair given a weight. It covers the maths course below,
    // and leaves the English one without a relation for the same class.
    Poids(classe, maths, 1);
    const uint32_t c = Cours(1, Toutes, maths);
    Lier(c, G::Classe, classe);
    EXPECT_TRUE(Verifier<TVerificateurRelationClasseMatiereManquante>(c).isEmpty());
    const uint32_t a = Cours(1, Toutes, anglais);
    // The course is tied to a part and not to the class itself. The report must still name the
    // class, so the check has to go from the part to its class before looking for the subject.
    Lier(a, G::PartieDivision, partie);
    const QString rapport = Verifier<TVerificateurRelationClasseMatiereManquante>(a);
    EXPECT_TRUE(
        rapport.contains(QStringLiteral("** Manque Relation Classe Matiere Cours %1 **").arg(a)));
    EXPECT_TRUE(
        rapport.contains(QStringLiteral(" Classe %1 Matiere %2 !!").arg(classe).arg(anglais)));
}

} // namespace

namespace {
TEST_F(VerificateurCours, UnSubstitutDontLeCoursNormalNEstPasAnnulableEstSupprime) {
    const uint32_t normal = Place(0, {});
    // This course exists on weeks 1 and 2, while the substitutions below are made on weeks 3 and
    // 4. There is thus no week in common on which it could be cancelled.
    const uint32_t court = CoursPlace(1, 1, Semaines(1, 2));
    const auto substitut = [&](uint32_t ANormal) {
        const uint32_t s = Place(2, {});
        Modifier(s, [](TypeCours &r) { r.StatutCours = EnseignementRemplacement; });
        // The status is set before the substitution is recorded, so the replacement course is
        // complete when the check follows it back to its normal course.
        SubstituerCours(*Base, ANormal, s, Semaines(3, 4));
        return s;
    };
    const uint32_t bon = substitut(normal);
    EXPECT_TRUE(Verifier<TVerificateurCoursNormalDeCoursSubstitut>(bon).isEmpty());
    const uint32_t mauvais = substitut(court);
    const QString rapport = Verifier<TVerificateurCoursNormalDeCoursSubstitut>(mauvais);
    EXPECT_TRUE(rapport.contains(
        QStringLiteral("Cours normal %1 de substitut %2: pas annulable sur le domaine substitué")
            .arg(court)
            .arg(mauvais)));
    // The recorded call shows that the deletion was asked of the verification service and not made
    // directly on the table.
    EXPECT_TRUE(FauxVerif->Appels.contains(QStringLiteral("SupprimerCours %1").arg(mauvais)));
}
} // namespace

namespace {
TEST_F(VerificateurCours, UnCoursDeConseilSeMesureALaSession) {
    TypePeriodeNotation periode;
    Base->XiPeriodeNotation->ValeursParDefautDe(periode);
    periode.Libelle = u"T1"_s;
    TypeSessionConseil s = Base->XiSessionConseil->Defaut();
    s.NumeroPeriodeNotation = Base->XiPeriodeNotation->Creer(periode);
    s.Libelle = u"S1"_s;
    // With 20 places, a session has places 0 to 19. The calls below use 3 as a place inside, 20 as
    // the first one outside and 25 as one well beyond.
    s.PlacesDansSession = 20;
    const uint32_t session = Base->XiSessionConseil->Creer(s);
    const auto conseil = [&](uint32_t APlace, TypeEtatCours AEtat) {
        const uint32_t c = Cours(1, Toutes);
        Modifier(c, [&](TypeCours &r) {
            r.StatutCours = ConseilDeClasse;
            r.Place = APlace;
            r.Etat = AEtat;
        });
        TypeConseilDeClasse k = Base->XiConseilDeClasse->Defaut();
        // The council row is what joins the course to its session. It has to exist before the
        // check, which measures the place against the session's length.
        k.NumeroSession = session;
        k.NumeroCours = c;
        Base->XiConseilDeClasse->Creer(k);
        return c;
    };
    // Place 3 is inside the session but the state is APoser, so the two disagree. The same place
    // with state Pose is accepted further down, which shows that neither value is wrong alone.
    const uint32_t dedans = conseil(3, APoser);
    EXPECT_TRUE(Verifier<TVerificateurCoursPlaceDansGrille>(dedans).contains(
        u"Cours de conseil  non placé mais avec place dans la grille"));
    EXPECT_TRUE(FauxVerif->Appels.contains(QStringLiteral("Depositionner %1").arg(dedans)));
    EXPECT_TRUE(Verifier<TVerificateurCoursPlaceDansGrille>(conseil(25, Pose))
                    .contains(u"Début cours de conseil placé hors grille"));
    // A council course placed inside the session, or not placed outside it, is sound.
    EXPECT_TRUE(Verifier<TVerificateurCoursPlaceDansGrille>(conseil(3, Pose)).isEmpty());
    EXPECT_TRUE(Verifier<TVerificateurCoursPlaceDansGrille>(conseil(20, APoser)).isEmpty());
}
} // namespace

namespace {
TEST_F(VerificateurCours, UnCoEnseignementImpossibleEstRetire) {
    // One teacher: nobody to teach with.
    const uint32_t c = Place(0, {{G::Professeur, Prof(u"P"_s)}});
    EXPECT_TRUE(Verifier<TVerificateurCoenseignementDeCours>(c).isEmpty());
    // The flag is set only after a first check that found nothing, so the message that follows can
    // come from the flag alone.
    Modifier(c, [](TypeCours &r) { r.CoEnseignement = true; });
    EXPECT_TRUE(Verifier<TVerificateurCoenseignementDeCours>(c).contains(
        u"Incompatibilité de CoEnseignement"));
    EXPECT_FALSE(C(c).CoEnseignement);
}
} // namespace

namespace {
TEST_F(VerificateurCours, LesRessourcesDUnFilsSontCellesDeSonPere) {
    const uint32_t p = Prof(u"P"_s), q = Prof(u"Q"_s);
    const uint32_t classe = Classe(u"3A"_s);
    const uint32_t partie = Partie(classe, u"3A1"_s);
    const uint32_t pere = Pere(2, Toutes);
    Lier(pere, G::Professeur, p);
    Lier(pere, G::Classe, classe);
    const uint32_t fils = Fils(pere, P::SemaineAB, 0, 1);
    Lier(fils, G::Professeur, p);
    // A part whose class the father holds.
    Lier(fils, G::PartieDivision, partie);
    EXPECT_TRUE(Verifier<TVerificateurRessourcesDeCoursFils>(fils).isEmpty());
    // A teacher the father lacks: given to the father.
    Lier(fils, G::Professeur, q);
    const QString rapport = Verifier<TVerificateurRessourcesDeCoursFils>(fils);
    EXPECT_TRUE(rapport.contains(u"Cours fils avec ressources pas dans le père"));
    EXPECT_FALSE(rapport.contains(u"Erreur à la correction"));
    EXPECT_FALSE(Base->XiRelationCoursRessource->RelationsDuCoursEtRessource(pere, G::Professeur, q)
                     .isEmpty());
    EXPECT_TRUE(Verifier<TVerificateurRessourcesDeCoursFils>(fils).isEmpty());
}

TEST_F(VerificateurCours, UnFilsPerdUneClasseDontLePereTientUnePartie) {
    const uint32_t classe = Classe(u"3A"_s);
    const uint32_t partie = Partie(classe, u"3A1"_s);
    const uint32_t pere = Pere(2, Toutes);
    Lier(pere, G::PartieDivision, partie);
    const uint32_t fils = Fils(pere, P::SemaineAB, 0, 1);
    // This is the reverse of the accepted case: the child holds the whole class and its father
    // only a part of it. The correction removes the child's relation and must not give the class
    // to the father, hence the two checks on the relations at the end.
    const uint32_t rel = Lier(fils, G::Classe, classe);
    EXPECT_TRUE(Verifier<TVerificateurRessourcesDeCoursFils>(fils).contains(
        u"Cours fils avec ressources pas dans le père"));
    EXPECT_FALSE(Base->XiRelationCoursRessource->Existe(rel));
    EXPECT_TRUE(Base->XiRelationCoursRessource->RelationsDuCoursEtRessource(pere, G::Classe, classe)
                    .isEmpty());
}
// The group names of a course's relations, written on their rows; every other operation
// raises.
class TFauxRessourcesDeCours : public TObjetInterfacable, public IServiceRessourceCoursDirect {
    TAV_INTERFACES(TFauxRessourcesDeCours, TObjetInterfacable, IServiceRessourceCoursDirect)
public:
    explicit TFauxRessourcesDeCours(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    static TPtr<TFauxRessourcesDeCours> Installer(TBaseViVur &ABase) {
        TPtr<TFauxRessourcesDeCours> f = Creer<TFauxRessourcesDeCours>(ABase);
        // The service is registered under the identifier of its interface, which is how a check
        // can find it without knowing this class. The cast selects the matching base of an object
        // that has several, so the stored pointer fits that identifier.
        ABase.DictionnaireExtensions().AjouterExtension(
            IServiceRessourceCoursDirect::IID,
            TPtr<IInterface>(static_cast<IServiceRessourceCoursDirect *>(f.get())));
        return f;
    }
    // Writes the group name into the stored relation, as the tests read it back from the table.
    // Any other set of details fails the test, and since ASSERT_EQ returns at once, the row is
    // then left untouched.
    void ModifierPrecisionDeRelation(uint32_t ARelation, const TypePrecisionsRelation &APrecisions,
                                     uint32_t, uint32_t, uint32_t,
                                     const QString &ANomGroupe) override {
        ASSERT_EQ(APrecisions, TypePrecisionsRelation{cccNomGroupeRelation});
        TypeRelationCoursRessource r = FBase.XiRelationCoursRessource->GetExistant(ARelation);
        r.NomGroupe = ANomGroupe;
        FBase.XiRelationCoursRessource->Modifier(ARelation, r);
    }
    TypeRefusMultiple ModifierRessources(const TypeDateEffet &, std::span<const uint32_t>,
                                         TypeGenreRessource, std::span<const uint32_t>,
                                         std::span<const uint32_t>, const TypeDomaine &,
                                         const TypeOptionsModifRessource &, TCardinalDynArray &,
                                         TCardinalDynArray &) override {
        // Raising is preferred to a made-up result, which a check could take for a real answer
        // from the service.
        throw EErreurAnormale(QStringLiteral("non simulé"));
    }
    bool PermuterSallesAvecGenantsSimples(const TypeDateEffet &, uint32_t, uint32_t, uint32_t,
                                          const TypeDomaine &,
                                          const TypeOptionsModifRessource &) override {
        throw EErreurAnormale(QStringLiteral("non simulé"));
    }
    TypeRefusMultiple SupprimerRessourcesMultiCours(const TypeDateEffet &,
                                                    std::span<const uint32_t>, TypeGenreRessource,
                                                    std::span<const uint32_t>,
                                                    const TypeDomaine &) override {
        throw EErreurAnormale(QStringLiteral("non simulé"));
    }
    TypeRefusMultiple AjouterProfsPrincipaux(const TypeDateEffet &,
                                             std::span<const uint32_t>) override {
        throw EErreurAnormale(QStringLiteral("non simulé"));
    }
    void RetablirGroupesDeSalles(const TypeDateEffet &, std::span<const uint32_t>,
                                 std::span<const uint32_t>, const TypeDomaine &) override {
        throw EErreurAnormale(QStringLiteral("non simulé"));
    }
    void ModifierMatiereProfDansCours(uint32_t, uint32_t, uint32_t) override {
        throw EErreurAnormale(QStringLiteral("non simulé"));
    }
    void SetRSallesReaffectables(std::span<const uint32_t>, TypeReaffectabiliteSalle) override {
        throw EErreurAnormale(QStringLiteral("non simulé"));
    }
    TypeResultatPlacement ModifierRessource(const TypeDateEffet &, uint32_t, TypeGenreRessource,
                                            uint32_t, uint32_t, uint32_t, TypeGenrePeriode,
                                            uint32_t, const TypeDomaine &,
                                            const TypeOptionsModifRessource &,
                                            const TypeOptionsPlacementCours &) override {
        throw EErreurAnormale(QStringLiteral("non simulé"));
    }
    TypeRefus DifferencierGaevDesCours(const TypeDateEffet &, std::span<const uint32_t>, uint32_t,
                                       const QString &, bool) override {
        throw EErreurAnormale(QStringLiteral("non simulé"));
    }
    TypeRefus DifferencierGaev(const TypeDateEffet &, uint32_t, uint32_t, uint32_t &,
                               const QString &, bool) override {
        throw EErreurAnormale(QStringLiteral("non simulé"));
    }
    TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet &, uint32_t, const TypeDomaine &,
                                               const TypeOptionsModifRessource &) override {
        throw EErreurAnormale(QStringLiteral("non simulé"));
    }

private:
    // The base is held by reference and not owned, so it must outlive this fake.
    TBaseViVur &FBase;
};

// Links a resource to a course like Lier, but with a chosen group name, and returns the relation's
// number so that a test can read the name again after a correction. The remaining fields come from
// the table's default values.
uint32_t LierAvecNom(TBaseViVur &ABase, uint32_t ACours, TypeGenreRessource AGenre,
                     uint32_t ARessource, const QString &ANom) {
    TypeRelationCoursRessource r;
    ABase.XiRelationCoursRessource->ValeursParDefautDe(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = DomainePlein;
    r.NomGroupe = ANom;
    return ABase.XiRelationCoursRessource->Creer(r);
}

// The names shared by relations are reported once each, in the order of the relations, and
// taken from them; a lone name stays.
TEST_F(VerificateurCours, LesNomsDeGroupePartagesPerdentLeurNom) {
    // The fake is installed before the check because the names are emptied through it.
    const auto ressources = TFauxRessourcesDeCours::Installer(*Base);
    const uint32_t c = Cours(1, Toutes);
    // G1 is on the first and fourth relations, G3 on the second and fifth, and G2 on one only. The
    // teachers and rooms differ, so a name counts as shared across both kinds of resource.
    const uint32_t g1 = LierAvecNom(*Base, c, G::Professeur, Prof(u"A"_s), u"G1"_s);
    const uint32_t g3 = LierAvecNom(*Base, c, G::Professeur, Prof(u"B"_s), u"G3"_s);
    const uint32_t seul = LierAvecNom(*Base, c, G::Professeur, Prof(u"C"_s), u"G2"_s);
    const uint32_t g1bis = LierAvecNom(*Base, c, G::Salle, Salle(u"S"_s), u"G1"_s);
    const uint32_t g3bis = LierAvecNom(*Base, c, G::Salle, Salle(u"T"_s), u"G3"_s);
    const QString rapport = Verifier<TVerificateurNomDeGroupePreciseDeCours>(c);
    EXPECT_TRUE(rapport.contains(u"Duplication de nom(s) de groupe précisé : \"G1\" \"G3\""))
        << rapport.toStdString();
    // Each holder of a shared name loses it, including the first one met. Keeping one of them
    // would be another rule.
    for (const uint32_t r : {g1, g3, g1bis, g3bis})
        EXPECT_TRUE(Base->XiRelationCoursRessource->GetExistant(r).NomGroupe.isEmpty());
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(seul).NomGroupe, u"G2"_s);
    // A simple course has no distribution mode to lose.
    EXPECT_FALSE(FauxVerif->Appels.contains(QStringLiteral("SupprimerModeRepartition %1").arg(c)));
    EXPECT_TRUE(Verifier<TVerificateurNomDeGroupePreciseDeCours>(c).isEmpty());
}

// A father whose children meet at one relative place on the same weeks loses its
// distribution mode; when the service refuses, the father is unplaced and of every week first.
TEST_F(VerificateurCours, DesFilsQuiSeRencontrentOtentLeModeDeRepartitionDuPere) {
    const auto ressources = TFauxRessourcesDeCours::Installer(*Base);
    struct Cas {
        // A and B are the periods of the two children. The first child is at relative place 0 and
        // PlaceB gives the place of the second. Refus is how many times in a row the fake refuses,
        // and Supprime tells whether the removal is asked for at all.
        P A, B;
        uint32_t PlaceB;
        int Refus;
        bool Supprime;
    };
    const Cas cas[] = {
        {P::SemaineA, P::SemaineB, 0, 0, false}, // weeks A and B: apart
        {P::SemaineA, P::SemaineA, 1, 0, false}, // two places: apart
        {P::SemaineA, P::SemaineAB, 0, 0, true}, // every week meets week A
        {P::SemaineQ, P::SemaineB, 0, 1, true},  // refused once, then granted
        {P::SemaineB, P::SemaineB, 0, 2, true},  // refused twice
    };
    int i = 0;
    for (const Cas &k : cas) {
        ++i;
        // Only the calls of FauxVerif are cleared. Those of Faux build up over the cases, which
        // does no harm because each case creates a father with a number of its own.
        FauxVerif->Appels.clear();
        FauxVerif->RefusModeRepartition = k.Refus;
        const uint32_t pere = Pere(2, Toutes);
        // The father starts placed and on week A, so that being unplaced and moved to every week
        // can both be seen when the service refuses.
        Modifier(pere, [](TypeCours &c) {
            c.Periode = P::SemaineA;
            c.Etat = Pose;
            c.Place = 0;
        });
        const uint32_t a = Fils(pere, k.A, 0, 1);
        Fils(pere, k.B, k.PlaceB, 1);
        // The shared name on a teacher and a room gives the check a duplication to correct. The
        // case number in the resource names keeps them distinct from those of the other cases.
        LierAvecNom(*Base, a, G::Professeur, Prof(QStringLiteral("A%1").arg(i)), u"G"_s);
        LierAvecNom(*Base, a, G::Salle, Salle(QStringLiteral("S%1").arg(i)), u"G"_s);
        const QString rapport = Verifier<TVerificateurNomDeGroupePreciseDeCours>(a);
        ASSERT_TRUE(rapport.contains(u"Duplication")) << rapport.toStdString();
        // The child is checked, its father is not: only a father's children are scanned.
        EXPECT_EQ(FauxVerif->Appels.count(QStringLiteral("SupprimerModeRepartition %1").arg(pere)),
                  0);
        // The father needs a shared name of its own, since the names carried by its child do not
        // make the check report the father.
        LierAvecNom(*Base, pere, G::Professeur, Prof(QStringLiteral("B%1").arg(i)), u"H"_s);
        LierAvecNom(*Base, pere, G::Salle, Salle(QStringLiteral("T%1").arg(i)), u"H"_s);
        const QString rapportPere = Verifier<TVerificateurNomDeGroupePreciseDeCours>(pere);
        const int demandes =
            int(FauxVerif->Appels.count(QStringLiteral("SupprimerModeRepartition %1").arg(pere)));
        // Without a refusal one request is enough. With one or two refusals there are two
        // requests, so the check tries again once and then stops. Children that do not meet lead
        // to no request.
        EXPECT_EQ(demandes, k.Supprime ? (k.Refus ? 2 : 1) : 0) << int(k.A) << int(k.B);
        EXPECT_EQ(Faux->Appels.contains(QStringLiteral("DeposerCours %1").arg(pere)), k.Refus > 0);
        // The period changes as soon as there has been a refusal, even if the second request is
        // granted: Refus 1 and Refus 2 both end on SemaineQ.
        EXPECT_EQ(C(pere).Periode, k.Refus ? P::SemaineQ : P::SemaineA);
        // The message of failure is tied to the second refusal. With Refus 1, the father has been
        // unplaced but the removal succeeded, so nothing is reported as impossible.
        EXPECT_EQ(rapportPere.contains(
                      QStringLiteral(
                          "Suppression du mode de répartition impossible pour le cours numéro %1")
                          .arg(pere)),
                  k.Refus == 2)
            << rapportPere.toStdString();
    }
    FauxVerif->RefusModeRepartition = 0;
}

// A course of one teacher whose relation names a group other than its national group: the
// name is emptied first; a course still reported then is deleted.
TEST_F(VerificateurCours, LaPrecisionDeGroupeDUnCoursAUnSeulProfesseur) {
    TStructuresGEPEssai gep{*Base};
    const uint32_t latin = gep.Groupe(u"LATIN"_s);
    TypeServiceGEP s{};
    s.SetGenreGroupe(EstUnGroupeGEP);
    // The service carries the group LATIN. A course linked to it by the relation below may use
    // that name as its group detail.
    s.NumeroGroupe = latin;
    s.NumeroMatiere = gep.Matiere(u"MATHS"_s);
    s.NumeroModalite = gep.Modalite(u"CG"_s);
    s.NumeroEtablissement = gep.Etablissement();
    const uint32_t service = Base->XiServiceGEP->Creer(s);
    int profs = 0;
    // Creates one teacher for each name given, so the length of the list sets the number of
    // teachers. ANational adds the link to the service, without which even the right name has
    // nothing to justify it.
    const auto cours = [&](std::initializer_list<QString> ANoms, bool ANational) {
        const uint32_t c = Cours(1, Toutes);
        for (const QString &nom : ANoms)
            LierAvecNom(*Base, c, G::Professeur, Prof(QStringLiteral("P%1").arg(++profs)), nom);
        if (ANational)
            Base->XiRelationCoursServiceGEP->Creer(TypeRelationCoursServiceGEP{0, c, service});
        return c;
    };
    // The name differs from LATIN only by its letter case, and this is enough for it to be
    // reported: the comparison is exact. The next course has the exact name but no service, and is
    // reported as well.
    const uint32_t autreNom = cours({u"Latin"_s}, true);
    const uint32_t sansService = cours({u"LATIN"_s}, false);
    const uint32_t national = cours({u"LATIN"_s}, true);
    // A single teacher with an empty name gives no detail to object to, and the course with two
    // teachers is outside the rule even though its names match no service.
    const uint32_t sansNom = cours({QString()}, false);
    const uint32_t deuxProfs = cours({u"X"_s, u"Y"_s}, false);
    TPtr<IErreur> e;
    TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur(*Base, e);
    const QString texte = TexteErreur(e);
    EXPECT_EQ(texte.count(u"Cours à un seul prof non fils avec une précision de Groupe non issue "
                          u"des services GEP"_s),
              2)
        << texte.toStdString();
    for (const uint32_t c : {autreNom, sansService}) {
        // The course must still exist, because emptying the name already settles the fault and the
        // deletion is kept for courses where it does not. The relation read next also depends on
        // it.
        ASSERT_TRUE(Base->XiCours->Existe(c));
        const uint32_t r = Base->XiRelationCoursRessource->RelationsDuCours(c).front();
        EXPECT_TRUE(Base->XiRelationCoursRessource->GetExistant(r).NomGroupe.isEmpty());
    }
    // These names must survive: the first belongs to the linked service, and the other two are on
    // a course with two teachers. The pass must therefore not empty names on every course it
    // meets.
    for (const uint32_t c : {national, deuxProfs})
        for (const uint32_t r : Base->XiRelationCoursRessource->RelationsDuCours(c))
            EXPECT_FALSE(Base->XiRelationCoursRessource->GetExistant(r).NomGroupe.isEmpty());
    EXPECT_TRUE(Base->XiCours->Existe(sansNom));
}

} // namespace
