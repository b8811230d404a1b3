/*
 * Drives the council-course service on a small base and reads the outcome back from the base's
 * tables, the exceptions raised and the fakes' journal. Tests start from Cours, an unplaced
 * council of two slots that Martin attends, and give him other courses or councils to put in its
 * way. A blocked placing is tried unforced, to see the refusal and the untouched record, then
 * forced. The later tests cover state changes one by one and by array, the course write called
 * directly, and the relations to kept courses.
 */
#include "services/conseils/ServicesConseilsEssai.h"

#include "services/conseils/EcritureCoursConseil.h"
#include "services/conseils/ServiceRelationConseilCoursMaintenu.h"
#include "services/socle/RefusServices.h"

#include "calc/conseils/ConseilsEssai.h"

#include "school/conseils/RelationConseilCoursMaintenu.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t Nulle = PlaceConseilNulle;

struct CoursConseilDeClasse : TConseilMartinEssai, TServicesConseilsEssai {
    void SetUp() override {
        // Must come first: it provides the Base, Cours and Martin used by the two lines below.
        TConseilMartinEssai::SetUp();
        Installer(*Base);
        // Martin's attendance is what makes the courses and councils later created for him collide
        // with Cours.
        Participer(Cours, G::Professeur, Martin);
    }
    void TearDown() override { Retirer(); }
    // Returns a reference, so a test that needs the values from before a write has to copy the
    // record, as RefusDansLaTransaction does.
    const TypeCours &Lire(uint32_t ACours) const { return Base->XiCours->GetExistant(ACours); }
    // Another council of Martin's, mandatory for him, at the session place.
    uint32_t AutreConseil(uint32_t APlace, TypeEtatCours AEtat) {
        const uint32_t c = Conseil(APlace, AEtat, 2);
        Participer(c, G::Professeur, Martin);
        return c;
    }
};

// Bad arguments are refused even when the placing is forced: force overrides courses in the way,
// not a state and place that contradict each other, nor a course that is no council.
TEST_F(CoursConseilDeClasse, RefusDansLaTransaction) {
    const uint32_t normal = CoursDe(Martin, P(1, 0));
    const struct {
        const char *Cas;
        uint32_t Cours;
        TypeEtatCours Etat;
        uint32_t Place;
        const char *Message;
    } cas[] = {
        {"not a council", normal, Pose, P(2, 0), "Pas un conseil de classe"},
        {"unplaced state at a place", Cours, APoser, P(2, 0), "Etat et place incompatibles"},
        {"failed state at a place", Cours, EnEchec, P(2, 0), "Etat et place incompatibles"},
        {"placed state nowhere", Cours, Pose, Nulle, "Etat et place incompatibles"},
        {"locked state nowhere", Cours, Impose, Nulle, "Etat et place incompatibles"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const TypeCours avant = Lire(c.Cours);
        try {
            // The duration of 5 differs from the 2 slots of Cours, so a partial write would show
            // up in the duration as well as in the state and place.
            Service->Placer(c.Cours, c.Etat, c.Place, 5, true);
            ADD_FAILURE() << "no refusal";
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
        const TypeCours apres = Lire(c.Cours);
        EXPECT_EQ(apres.Etat, avant.Etat);
        EXPECT_EQ(apres.Place, avant.Place);
        EXPECT_EQ(apres.Duree, avant.Duree);
    }
    // No course has the number 999; a missing course raises its own exception type, distinct from
    // the one for bad arguments.
    EXPECT_THROW(Service->Placer(999, Pose, 0, 0, false), EExceptionArticleInexistant);
    EXPECT_THROW(Service->Depositionner(999, true), EExceptionArticleInexistant);
    EXPECT_THROW(Service->Verrouiller(999), EExceptionArticleInexistant);
    // None of the refusals above got as far as asking the neighbouring services for anything.
    EXPECT_TRUE(Journal.Appels.isEmpty());
}

// A locked council in the way: refused with both conditions and the council as it was;
// forced, the other council goes off the grid and ours takes the place.
TEST_F(CoursConseilDeClasse, ConseilVerrouilleGenant) {
    // Cours lasts two slots, so from P(0, 4) it also covers P(0, 5), where this council sits.
    const uint32_t autre = AutreConseil(P(0, 5), Impose);
    try {
        Service->Placer(Cours, Pose, P(0, 4), 0, false);
        ADD_FAILURE() << "no refusal";
    } catch (const EErreurPoseConseilFairePlace &e) {
        EXPECT_TRUE(e.Obstacles().Contient(rasGenantsSimplesDontNormaux));
        EXPECT_TRUE(e.Obstacles().Contient(rasGenantsVerrouillesRouges));
        EXPECT_EQ(e.CoursGenants(), QList<uint32_t>({autre}));
        EXPECT_EQ(e.Place().Place, P(0, 4));
        // Just the opening of the message is compared; the text after the line break is left free.
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Certains cours gênants ne sont pas dépositionnables\r\n")));
    }
    EXPECT_EQ(Lire(Cours).Etat, APoser);
    EXPECT_EQ(Lire(autre).Etat, Impose);

    // The same request with force. The duration passed is 0, so Cours keeps its 2 slots.
    Service->Placer(Cours, Pose, P(0, 4), 0, true);
    EXPECT_EQ(Lire(Cours).Etat, Pose);
    EXPECT_EQ(Lire(Cours).Place, P(0, 4));
    EXPECT_EQ(Lire(Cours).Duree, 2u);
    EXPECT_EQ(Lire(autre).Etat, APoser);
    EXPECT_EQ(Lire(autre).Place, Nulle);
    // The co-teaching maintenance was held around the unplacing, then released.
    EXPECT_EQ(Substitut->VerrouMax, 1);
    EXPECT_EQ(Substitut->VerrouCoEnseignement, 0);
}

// Unplacing looks for nothing in the way; a duration of 0 keeps the course's own.
TEST_F(CoursConseilDeClasse, DeplacementEtDuree) {
    AutreConseil(P(0, 5), Impose);
    Service->Placer(Cours, Pose, P(3, 0), 0, false);
    EXPECT_EQ(Lire(Cours).Duree, 2u);
    // Same place, new state and duration: the council's own earlier placing does not count as an
    // obstacle to it.
    Service->Placer(Cours, Impose, P(3, 0), 3, false);
    EXPECT_EQ(Lire(Cours).Duree, 3u);
    EXPECT_EQ(Lire(Cours).Etat, Impose);
    // Unplacing through Placer needs the null place along with APoser. The duration stays at the 3
    // set just before and does not fall back to 2.
    Service->Placer(Cours, APoser, Nulle, 0, false);
    EXPECT_EQ(Lire(Cours).Etat, APoser);
    EXPECT_EQ(Lire(Cours).Place, Nulle);
    EXPECT_EQ(Lire(Cours).Duree, 3u);
}

// The courses of a teacher the council convenes: only a placed, held course of mandatory
// priority blocks, and forcing leaves it where it is.
TEST_F(CoursConseilDeClasse, CoursGenantSelonPriorite) {
    const struct {
        const char *Cas;
        int Priorite; // -1: no row
        TypeEtatCours Etat;
        TypeParenteCours Parente;
        bool Bloque;
    } cas[] = {
        {"mandatory, no row", -1, Pose, CoursSimple, true},
        {"mandatory row", pcgObligatoire, Impose, CoursSimple, true},
        {"not mandatory", pcgNonObligatoire, Pose, CoursSimple, false},
        {"cancelled for the session", pcgAnnule, Pose, CoursSimple, false},
        {"father course", -1, Pose, CoursPere, false},
    };
    for (uint32_t j = 0; j < std::size(cas); ++j) {
        const auto &c = cas[j];
        SCOPED_TRACE(c.Cas);
        // Case j has day j to itself: for j = 2 the course is at P(2, 5) and Cours is tried from
        // P(2, 4), whose second slot meets it. Courses left by earlier cases therefore cannot
        // interfere.
        const uint32_t x = CoursDe(Martin, P(j, 5), 1, [&](TypeCours &r) {
            r.Etat = c.Etat;
            r.Parente = c.Parente;
        });
        // With -1 no priority row is written, so those cases show what applies by default.
        if (c.Priorite >= 0) Priorite(x, TypePrioriteCoursGenant(c.Priorite));
        if (c.Bloque) {
            try {
                Service->Placer(Cours, Pose, P(j, 4), 0, false);
                ADD_FAILURE() << "no refusal";
            } catch (const EErreurPoseConseilFairePlace &e) {
                // The whole set is compared here. The second case has a locked course, yet no
                // locked obstacle is reported, unlike for the locked council in
                // ConseilVerrouilleGenant.
                EXPECT_EQ(e.Obstacles(),
                          TypeObstaclesSuperposition({rasGenantsSimplesDontSubstituts}));
                EXPECT_EQ(e.CoursGenants(), QList<uint32_t>({x}));
            }
            EXPECT_EQ(Lire(Cours).Etat, APoser);
            Service->Placer(Cours, Pose, P(j, 4), 0, true);
        } else {
            EXPECT_NO_THROW(Service->Placer(Cours, Pose, P(j, 4), 0, false));
        }
        EXPECT_EQ(Lire(Cours).Place, P(j, 4));
        // Checked for blocking and harmless courses alike: even a forced placing leaves the
        // teacher's course on the grid, overlapped by the council.
        EXPECT_EQ(Lire(x).Etat, c.Etat);
        EXPECT_EQ(Lire(x).Place, P(j, 5));
        // Takes Cours off the grid again, as the next blocked case expects to find it APoser after
        // its refusal.
        Service->Depositionner(Cours, true);
    }
}

// The rules the table holds: unplacing takes a placed or failed council to APoser and the null
// place, but a locked one only when forced. Locking changes Pose to Impose and unlocking does the
// reverse, both keeping the place; other states stay as they are. A course that is not a council
// is left alone without an error, even under force.
TEST_F(CoursConseilDeClasse, EtatsHorsConseilInchanges) {
    const uint32_t normal = CoursDe(Martin, P(1, 0));
    enum TOp { Deposer, DeposerForce, Verrouiller, Deverrouiller };
    const struct {
        const char *Cas;
        bool EstConseil;
        TypeEtatCours Avant;
        TOp Op;
        TypeEtatCours Apres;
        uint32_t PlaceApres; // 0: unchanged
    } cas[] = {
        {"normal course unplaced", false, Pose, DeposerForce, Pose, 0},
        {"locked council not forced", true, Impose, Deposer, Impose, 0},
        {"locked council forced", true, Impose, DeposerForce, APoser, Nulle},
        {"placed council", true, Pose, Deposer, APoser, Nulle},
        {"failed council unplaced", true, EnEchec, Deposer, APoser, Nulle},
        {"failed council locked", true, EnEchec, Verrouiller, EnEchec, 0},
        {"placed council locked", true, Pose, Verrouiller, Impose, 0},
        {"locked council locked", true, Impose, Verrouiller, Impose, 0},
        {"locked council unlocked", true, Impose, Deverrouiller, Pose, 0},
        {"placed council unlocked", true, Pose, Deverrouiller, Pose, 0},
        {"normal course locked", false, Pose, Verrouiller, Pose, 0},
        {"normal course unlocked", false, Impose, Deverrouiller, Impose, 0},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t n = c.EstConseil ? Cours : normal;
        TypeCours r = Lire(n);
        r.Etat = c.Avant;
        r.Place = P(2, 2);
        // Written straight to the table, because Placer would refuse some of these starting
        // points, such as EnEchec with a place. It also wipes out what the previous case left,
        // since all cases share the same two courses.
        Base->XiCours->Modifier(n, r);
        switch (c.Op) {
        case Deposer: Service->Depositionner(n, false); break;
        case DeposerForce: Service->Depositionner(n, true); break;
        case Verrouiller: Service->Verrouiller(n); break;
        case Deverrouiller: Service->Deverrouiller(n); break;
        }
        EXPECT_EQ(Lire(n).Etat, c.Apres);
        EXPECT_EQ(Lire(n).Place, c.PlaceApres == 0 ? P(2, 2) : c.PlaceApres);
    }
}

// The array forms: a missing course is listed and the others done, or, cancelling on error,
// raises; the co-teaching maintenance is released on every path.
TEST_F(CoursConseilDeClasse, Tableaux) {
    // The missing 999 stands between a and b, so a change to b shows that the loop went on past
    // the error.
    const uint32_t a = AutreConseil(P(1, 0), Pose), b = AutreConseil(P(2, 0), Pose);
    const TCardinalDynArray liste{a, 999, b};
    // The result is true when some course could not be handled, and false when all went through,
    // as in the unlocking of a alone below.
    EXPECT_TRUE(Service->VerrouillerTableau(liste, OOT_ContinuerSiErreur));
    EXPECT_EQ(Lire(a).Etat, Impose);
    EXPECT_EQ(Lire(b).Etat, Impose);
    EXPECT_FALSE(Service->DeverrouillerTableau(TCardinalDynArray{a}, OOT_ContinuerSiErreur));
    EXPECT_EQ(Lire(a).Etat, Pose);
    // The exception comes at 999, after a has been unplaced. The service does not put a back, so a
    // is found APoser below.
    EXPECT_ANY_THROW(Service->DepositionnerTableau(liste, false, OOT_AnnulerSiErreur));
    EXPECT_EQ(Substitut->VerrouCoEnseignement, 0);
    EXPECT_EQ(Lire(a).Etat, APoser);
    EXPECT_EQ(Lire(b).Etat, Impose);
    // a is already off the grid and is no obstacle to the call; b is locked, so it takes force to
    // unplace it. The true result again comes from 999.
    EXPECT_TRUE(Service->DepositionnerTableau(liste, true, OOT_ContinuerSiErreur));
    EXPECT_EQ(Lire(b).Etat, APoser);
    EXPECT_EQ(Substitut->VerrouCoEnseignement, 0);
}

// The council-course write brings the kept courses of the council and its session up to
// date, in that order; a course without a council is only written.
TEST_F(CoursConseilDeClasse, EcritureCoursConseil) {
    TypeCours c = Lire(Cours);
    c.Place = P(4, 0);
    c.Etat = Pose;
    // Called directly with the base, without going through Service; the neighbouring services are
    // still reached, as the journal shows.
    EcrireCoursConseil(*Base, Cours, c);
    EXPECT_EQ(Lire(Cours).Place, P(4, 0));
    // Comparing the full list fixes the order and rules out extra calls. The 0 closing the first
    // line is the co-teaching flag, false here.
    EXPECT_EQ(Journal.Appels, QStringList({QStringLiteral("conseil %1 0").arg(ConseilDe(Cours)),
                                           QStringLiteral("session %1").arg(Session),
                                           QStringLiteral("maintien %1").arg(Session)}));
    // Emptied so that the last check speaks of the second write alone.
    Journal.Appels.clear();
    // Has the status of a class council but no council record behind it, so there is no council or
    // session whose kept courses need updating.
    const uint32_t seul = CreerCours(*Base, DomainePlein, [](TypeCours &r) {
        r.StatutCours = ConseilDeClasse;
        r.Etat = APoser;
        r.Place = Nulle;
    });
    c = Lire(seul);
    c.Duree = 4;
    EcrireCoursConseil(*Base, seul, c);
    EXPECT_EQ(Lire(seul).Duree, 4u);
    EXPECT_TRUE(Journal.Appels.isEmpty());
}

// Installer does not create the relation service, so the test adds it to the same list before
// asking for it.
TEST_F(CoursConseilDeClasse, RelationsCoursMaintenus) {
    ::Creer<TServiceRelationConseilCoursMaintenu>(&Liste, Base.get());
    const TPtr<IServiceRelationConseilCoursMaintenu> relations =
        Liste.GetService<IServiceRelationConseilCoursMaintenu>();
    const uint32_t conseil = ConseilDe(Cours);
    const uint32_t x = CoursDe(Martin, P(0, 0)), y = CoursDe(Martin, P(0, 1));
    // Creer returns the number of the new row through its last argument.
    uint32_t r1 = 0, r2 = 0;
    relations->Creer(conseil, x, P(0, 0), 2, false, r1);
    relations->Creer(conseil, y, P(0, 1), 1, true, r2);
    // Row r2 has the flag set and a duration of 1, against false and 2 for r1, so values mixed up
    // between the rows would be noticed.
    const TypeRelationConseilCoursMaintenu l =
        Base->XiRelationConseilCoursMaintenu->GetExistant(r2);
    EXPECT_EQ(l.NumeroConseil, conseil);
    EXPECT_EQ(l.NumeroCoursMaintenu, y);
    EXPECT_EQ(l.AnciennePlace, P(0, 1));
    EXPECT_EQ(l.AncienneDuree, 1u);
    EXPECT_TRUE(l.EstCoEnseignement);
    relations->Supprimer(r1);
    EXPECT_FALSE(Base->XiRelationConseilCoursMaintenu->Existe(r1));
    EXPECT_THROW(relations->Supprimer(r1), EExceptionArticleInexistant);
    // r1 is already gone, hence the true result, but r2 after it is still deleted.
    EXPECT_TRUE(relations->SupprimerTableau(TCardinalDynArray{r1, r2}, OOT_ContinuerSiErreur));
    EXPECT_FALSE(Base->XiRelationConseilCoursMaintenu->Existe(r2));
}

} // namespace
