/*
 * Tests the marks given to the resources that could join a council, or replace one of its
 * participants, at the place the council already holds. The fixture puts one council on day 1 and
 * surrounds it with teachers hindered for different reasons; the derived fixture adds sites,
 * journeys and rooms. Trials go through a fake service that can throw or refuse, and the tests
 * compare Lignes() before and after to prove that nothing of a trial remains. The last test
 * checks, without a fixture, how symptoms become marks.
 */
#include "calc/conseils/ConseilsEssai.h"
#include "calc/conseils/FauxServiceConseilDeClasse.h"

#include "calc/conseils/DiagnosticRessourcesDeConseil.h"

#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/classes/TrajetSite.h"
#include "school/parametres/ParametresSite.h"

using namespace Qt::StringLiterals;

namespace {

// Service is kept at hand so that a test can make it throw or refuse a resource. Bernard gets no
// occupation in SetUp, which makes him the candidate expected without marks.
struct DiagnosticRessourcesDeConseil : TConseilsEssai {
    TPtr<TFauxServiceConseilDeClasse> Service;
    uint32_t Cours = 0, Dupont = 0, Martin = 0, Lefebvre = 0, Petit = 0, Bernard = 0;

    void SetUp() override {
        TConseilsEssai::SetUp();
        Service = TFauxServiceConseilDeClasse::Installer(*Base);
        Dupont = Prof(u"Dupont"_s);
        Martin = Prof(u"Martin"_s);
        Lefebvre = Prof(u"Lefebvre"_s);
        Petit = Prof(u"Petit"_s);
        Bernard = Prof(u"Bernard"_s);
        Cours = Conseil(P(1, 2));
        Participer(Cours, G::Professeur, Dupont);
        // Martin sits at another council, Lefebvre is unavailable, Petit teaches then.
        Participer(Conseil(P(1, 3), Pose, 1), G::Professeur, Martin);
        // Both bounds are included, so P(1, 2) to P(1, 3) covers exactly the two slots of the
        // council.
        Base->XiIndisponibiliteParticipantConseil->Creer(TypeIndisponibiliteParticipantConseil{
            0, Session, P(1, 2), P(1, 3), PC_Professeur, Lefebvre});
        CoursDe(Petit, P(1, 2));
    }
    // Zero for ARemplacee means that nobody leaves the council; otherwise the participant named is
    // taken out for the trial.
    TDiagnosticRessourcesDeConseil::TypeDiagsCandidates Diags(uint32_t ARemplacee = 0) {
        TDiagnosticRessourcesDeConseil d(*Base, Session, ProfesseurEx, DomainePlein, {});
        return d.GetDiagsToutesCandidates(Cours, ARemplacee);
    }
};

TEST_F(DiagnosticRessourcesDeConseil, MarquesDesCandidats) {
    const auto avant = Lignes();
    const auto r = Diags();
    EXPECT_EQ(Lignes(), avant);
    EXPECT_EQ(r.count(Dupont), 0u) << "already in the council";
    // Petit's course has no priority row for the session and therefore counts as a priority one.
    const std::pair<uint32_t *, TypeDiagnostics> cas[] = {
        // Busy, and mandatory on both sides.
        {&Martin, {DiagConseilOccupeFF, DiagConseilOccupeOO}},
        {&Lefebvre, {DiagIndisponibiliteDureRessource}},
        {&Petit, {DiagOccupeCoursPrioritaire}},
        {&Bernard, {}},
    };
    for (const auto &[prof, diags] : cas) {
        SCOPED_TRACE(*prof);
        // Ends the test when the candidate is absent, because at() would throw on a missing key.
        ASSERT_EQ(r.count(*prof), 1u);
        EXPECT_EQ(r.at(*prof).Diagnostics, diags);
    }
}

TEST_F(DiagnosticRessourcesDeConseil, RemplacementEtConseilNonPlace) {
    const auto avant = Lignes();
    const auto r = Diags(Dupont);
    EXPECT_EQ(r.count(Dupont), 0u) << "the replaced teacher is no candidate";
    EXPECT_EQ(Lignes(), avant) << "the removal is rolled back";

    TypeCours c = Base->XiCours->GetExistant(Cours);
    // Without a place there is nothing to clash with: the same teachers must still be listed, but
    // with no marks.
    c.Etat = APoser;
    Base->XiCours->Modifier(Cours, c);
    // Taken again after the deliberate change of state, so that only the effect of Diags() is
    // compared.
    const auto apres = Lignes();
    const auto n = Diags();
    for (uint32_t p : {Martin, Lefebvre, Petit, Bernard}) EXPECT_EQ(n.count(p), 1u) << p;
    for (const auto &[prof, d] : n) EXPECT_TRUE(d.Diagnostics.EstVide()) << prof;
    EXPECT_EQ(Lignes(), apres);
}

TEST_F(DiagnosticRessourcesDeConseil, ServiceQuiLeveEtGenresSansCandidat) {
    const auto avant = Lignes();
    // The service's exception must reach the caller, and the rows must be as before even though
    // the trial was cut short.
    Service->Lever = true;
    EXPECT_THROW(Diags(), EEtapeRefusee);
    EXPECT_EQ(Lignes(), avant);
    Service->Lever = false;
    // A kind of resource without candidates gives an empty answer, not an error.
    TDiagnosticRessourcesDeConseil classes(*Base, Session, ClasseEx, DomainePlein, {});
    EXPECT_TRUE(classes.GetDiagsToutesCandidates(Cours, 0).empty());
    EXPECT_EQ(Lignes(), avant);
    TDiagnosticRessourcesDeConseil autre(*Base, Session, ProfesseurEx, DomainePlein, {});
    // CoursDe makes an ordinary course, not a council, and asking about it must throw. It also
    // adds rows, so no comparison with avant can come after it.
    EXPECT_ANY_THROW(autre.GetDiagsToutesCandidates(CoursDe(Bernard, 0), 0));
}

// Sites A and B an hour apart on a grid of 55-minute slots; Dupont, in the council at slots
// 2 and 3 of day 1, teaches on site A at slot 4 and Lefebvre, in the council too, is
// unavailable there. A room on site B makes the council too far for Dupont.
struct DiagnosticSallesDeConseil : DiagnosticRessourcesDeConseil {
    uint32_t SiteA = 0, SiteB = 0, Actuelle = 0, SalleB = 0, Refusee = 0, SalleA = 0;

    void SetUp() override {
        DiagnosticRessourcesDeConseil::SetUp();
        // Durations are fractions of a day, so 55 minutes is 55 / 1440.
        Base->ParametresGrille->SetDureeSequence(55.0 / 1440);
        SiteA =
            Base->XiSite->Creer(TypeSite{0, OCS_Utilisateur, u"A"_s, TXiSite::CouleurParDefaut});
        SiteB =
            Base->XiSite->Creer(TypeSite{0, OCS_Utilisateur, u"B"_s, TXiSite::CouleurParDefaut});
        // A journey is stored for one direction, hence two rows. The council ends as slot 4
        // begins, which leaves Dupont no time for a journey of 60 minutes.
        for (const auto &[de, a] : {std::pair{SiteA, SiteB}, std::pair{SiteB, SiteA}})
            Base->XiTrajetSite->Creer(TypeTrajetSite{0, de, a, TypeDuree{60.0 / 1440}});
        Activer(true);
        CoursDe(Dupont, P(1, 4), 1, [&](TypeCours &c) { c.NumeroSite = SiteA; });
        Participer(Cours, G::Professeur, Lefebvre);
        // In the table's order: the room the council may hold, then the candidates.
        Actuelle = Salle(u"Actuelle"_s, SiteB);
        SalleB = Salle(u"SB"_s, SiteB);
        Refusee = Salle(u"Refusee"_s, SiteB);
        SalleA = Salle(u"SA"_s, SiteA);
        // Refusee is on site B like SB, yet the test below expects it unmarked: a refused room
        // stays in the answer with nothing held against it.
        Service->Refusees = {Refusee};
    }
    void Activer(bool AActif) {
        for (const TypeGenreRessourceSite g : {grsProfesseur, grsEleve})
            Base->ParametresSite->SetGenreActivation(g, AActif ? ToutMoment : Aucune);
    }
    uint32_t Salle(const QString &ANom, uint32_t ASite) {
        TypeSalle s;
        Base->XiSalle->ValeursParDefautDe(s);
        s.Nom = ANom;
        s.NombreDOccurences = 1;
        s.NumeroSite = ASite;
        return Base->XiSalle->Creer(s);
    }
    TDiagnosticRessourcesDeConseil::TypeDiagsCandidates Salles(uint32_t ARemplacee = 0) {
        TDiagnosticRessourcesDeConseil d(*Base, Session, SalleEx, DomainePlein, {});
        return d.GetDiagsToutesCandidates(Cours, ARemplacee);
    }
};

TEST_F(DiagnosticSallesDeConseil, SallesEssayeesUneAUne) {
    const TypeDiagnostics loin{DiagSitesIncompatiblesDureeTrajet};
    // A room is marked for what it brings. With Actuelle present the council is already on site B
    // and already too far for Dupont, so SB adds nothing; once Actuelle is replaced, the distance
    // counts against SB again.
    const struct {
        const char *Cas;
        bool Actuelle, Remplacer, Sites;
        TypeDiagnostics B; // the other rooms are never marked
    } cas[] = {
        // Lefebvre's unavailability is the council's own, never a room's.
        {"no room yet", false, false, true, loin},
        {"a room of site B already there", true, false, true, {}},
        {"that room replaced", true, true, true, loin},
        {"site features off", false, false, false, {}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Cas);
        Activer(c.Sites);
        const uint32_t relation = c.Actuelle ? Participer(Cours, G::Salle, Actuelle) : 0;
        const auto avant = Lignes();
        const auto r = Salles(c.Remplacer ? Actuelle : 0);
        EXPECT_EQ(Lignes(), avant);
        ASSERT_EQ(r.count(SalleB), 1u);
        EXPECT_EQ(r.at(SalleB).Diagnostics, c.B);
        // SA comes after SB, which had to leave the council for it.
        for (uint32_t s : {Refusee, SalleA}) {
            ASSERT_EQ(r.count(s), 1u) << s;
            EXPECT_TRUE(r.at(s).Diagnostics.EstVide()) << s;
        }
        // Takes the room out again so that the next case starts from a council without one;
        // relation is zero when the case added none.
        if (relation) Base->XiRelationCoursRessource->Supprimer({relation});
    }
}

// A council on site B: a teacher who teaches on site A right after it is too far, one whose
// councils would then take more days than the session allows is over the maximum.
TEST_F(DiagnosticSallesDeConseil, ProfesseursTropLoinOuAuMaximum) {
    TypeCours c = Base->XiCours->GetExistant(Cours);
    c.NumeroSite = SiteB;
    Base->XiCours->Modifier(Cours, c);
    ModifierSession([](TypeSessionConseil &s) { s.NbMaxConseilParProfesseur = 1; });
    const uint32_t loin = Prof(u"Loin"_s), plein = Prof(u"Plein"_s);
    CoursDe(loin, P(1, 4), 1, [&](TypeCours &k) { k.NumeroSite = SiteA; });
    // An optional seat counts as well: plein already has a council on day 3, and joining this one
    // on day 1 would make two days against a limit of 1.
    Participer(Conseil(P(3, 0), Pose, 1), G::Professeur, plein, false);
    const auto avant = Lignes();
    const auto r = Diags();
    EXPECT_EQ(Lignes(), avant);
    const std::pair<uint32_t, TypeDiagnostics> cas[] = {
        {loin, {DiagSitesIncompatiblesDureeTrajet}},
        {plein, {DiagDemiJourneeTravaillee}},
        {Bernard, {}},
    };
    for (const auto &[prof, diags] : cas) {
        ASSERT_EQ(r.count(prof), 1u) << prof;
        EXPECT_EQ(r.at(prof).Diagnostics, diags) << prof;
    }
}

// The suite has a name of its own because googletest does not let TEST and TEST_F share one.
TEST(DiagnosticRessourcesDeConseilTraduction, SymptomesMontres) {
    using S = TypeSymptome;
    // Several symptoms may share a mark, as the two travel ones do. DiagAucun means that the
    // symptom shows no mark, which is why a mandatory teacher with a priority course, like Petit,
    // gets DiagOccupeCoursPrioritaire alone.
    const std::pair<S, TypeDiagnostic> cas[] = {
        {S::DiagConseilOccupe, DiagConseilOccupeFF},
        {S::DiagConseilOccupeObligatoire_Cousine, DiagConseilOccupeOO},
        {S::DiagConseilIndisponible, DiagIndisponibiliteDureRessource},
        {S::DiagConseilCoursGenant, DiagPresenceConseil},
        {S::DiagConseilCoursGenantPrioritaire, DiagOccupeCoursPrioritaire},
        {S::DiagConseilSitesIncompatiblesDureeTrajet, DiagSitesIncompatiblesDureeTrajet},
        {S::DiagSitesIncompatiblesDureeTrajet, DiagSitesIncompatiblesDureeTrajet},
        {S::DiagConseilNbJoursMaxDepasse, DiagDemiJourneeTravaillee},
        {S::DiagConseilNbMaxDepasse, DiagAucun},
        {S::DiagConseilOccupeVerrouille, DiagAucun},
        {S::DiagConseilObligatoireCoursGenantPrioritaire, DiagAucun},
    };
    for (const auto &[s, d] : cas)
        EXPECT_EQ(TDiagnosticRessourcesDeConseil::DiagnosticDeSymptome(s), d) << int(s);
}

} // namespace
