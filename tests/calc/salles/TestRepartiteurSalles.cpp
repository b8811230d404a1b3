/*
 * Checks how courses asking for a group of rooms are spread over the group's member rooms, and
 * what is reported when they do not fit. A typical test fills a small school through Construire,
 * gets a distributor from Repartiteur, calls Repartir, then reads the room each relation ends with
 * through Ressource; clusters left unassigned come back in a list. Other tests call the inner
 * stages directly: picking the relations, grouping them into clusters, searching for members to
 * free, and cutting courses by period. Base and Service are shared between the fixture and the
 * distributor, so table tests that rebuild the school replace Base, call SetUp and refill it
 * before they ask for a distributor.
 */
#include "calc/salles/RepartiteurSalles.h"
#include "calc/salles/RepartitionSallesEssai.h"
#include "calc/salles/SallesEssai.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/FauxServicesCours.h"
#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/grille/RangeurBoites.h"
#include "core/objets/Progression.h"

#include "core/systeme/Path.h"
#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/Alternance.h"
#include "school/horaires/Recreation.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;
using G = TypeGenreRessource;

// A bad configuration must throw in Configurer and again, with the same message, in Repartir: the
// refusal is remembered by the object, so a caller that swallows the first exception still cannot
// launch a distribution.
TEST_F(TRepartiteurSallesEssai, ConfigurationRefuseeEtRappeleeAuLancement) {
    uint32_t simple = 0, groupe = 0, enDeux = 0, enUn = 0;
    Construire([&] {
        simple = Salle(u"S1"_s);
        groupe = Groupe(u"G"_s, 2, {simple, Salle(u"S2"_s)});
        // A year of 44 weeks; weeks 1 to 5 are a whole period of the first calendar, part of
        // one of the second.
        Annee(45901, 46206);
        enDeux = Base->XiCalendrier->Creer(TypeCalendrier{0, u"C1"_s, Personnalise, 101});
        enUn = Base->XiCalendrier->Creer(TypeCalendrier{0, u"C2"_s, Personnalise, 102});
        // Ties a period to a calendar through the predefined alternation OCA_Pre_H. The fourth
        // case needs these links, since a domain is judged against the periods of each calendar it
        // is configured with.
        const auto lier = [&](uint32_t APeriode, uint32_t ACalendrier) {
            Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
                TypeRelationAlternancePeriodeCalendrierCalendrier{
                    0, OCRAPCC_Utilisateur,
                    Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H), APeriode,
                    ACalendrier});
        };
        // C1 gets weeks 1-5 and 6-10, C2 gets 1-7 and 8-10. Weeks 1 to 5 therefore end on a period
        // boundary in C1 but stop in the middle of a period in C2.
        lier(Periode(Semaines(1, 5)), enDeux);
        lier(Periode(Semaines(6, 10)), enDeux);
        lier(Periode(Semaines(1, 7)), enUn);
        lier(Periode(Semaines(8, 10)), enUn);
    });
    struct Cas {
        uint32_t Groupe;
        int32_t Occs;
        TypeDomaine Domaine;
        TCardinalDynArray Calendriers;
        QString Texte;
    };
    // Each row breaks one rule: a plain room instead of a group, a group given with 1 as its
    // second argument where the other rows pass 0, an empty domain, and calendars whose periods
    // disagree on the domain. The first two share one message.
    const Cas cas[] = {
        {simple, 0, DomainePlein, {}, u"on répartit un non-groupe de salles !"_s},
        {groupe, 1, DomainePlein, {}, u"on répartit un non-groupe de salles !"_s},
        {groupe, 0, TypeDomaine(), {}, u"on répartit un groupe sur domaine vide !"_s},
        {groupe,
         0,
         Semaines(1, 5),
         {enDeux, enUn},
         u"on répartit sur plusieurs calendriers un domaine de périodes incompatibles !"_s},
    };
    for (const Cas &c : cas) {
        // A new distributor for each row, because the refusal stays with the object and would
        // otherwise carry over to the next case.
        TRepartiteurSalles rep(*Base, TypeDateEffet::MakeAnnuel, G::Professeur);
        try {
            rep.Configurer(c.Groupe, c.Occs, c.Domaine, c.Calendriers);
            // Reached only if Configurer did not throw; the expected message then tells which row
            // was accepted by mistake.
            ADD_FAILURE() << c.Texte.toStdString();
        } catch (const EArgumentException &e) {
            EXPECT_EQ(e.Message(), c.Texte);
        }
        // The stored group is never distributed after a refusal.
        QList<TypeSolutionLot> echecs;
        try {
            rep.Repartir({}, {}, {}, echecs);
            ADD_FAILURE() << "distribution after a refusal";
        } catch (const EArgumentException &e) {
            EXPECT_EQ(e.Message(), c.Texte);
        }
        // The refusal must come before any assignment is applied, so the service has recorded
        // nothing.
        EXPECT_TRUE(Service->Appliquees.isEmpty());
    }
}

// Separates two filters: RepererRcrs leaves out father courses and unplaced ones but keeps a
// relation already in a member room, while the clusters also leave out a relation that competes
// with no request.
TEST_F(TRepartiteurSallesEssai, RelationsRetenuesEtLots) {
    uint32_t groupe = 0, s1 = 0, a = 0, b = 0, c = 0, d = 0, pere = 0, nonPlace = 0, pose = 0;
    Construire([&] {
        s1 = Salle(u"S1"_s);
        groupe = Groupe(u"G"_s, 2, {s1, Salle(u"S2"_s)});
        // A overlaps C only, B overlaps C only.
        a = Demande(0, groupe, 2);
        // A covers places 0 and 1, C places 1 and 2, B places 2 and 3. A and B never meet, but C
        // meets both, so the three must form one cluster: overlap is followed from neighbour to
        // neighbour.
        c = Demande(1, groupe, 2);
        b = Demande(2, groupe, 2);
        d = Demande(Ppj, groupe);
        pere = Demande(2 * Ppj, groupe, 1, [](TypeCours &r) { r.Parente = CoursPere; });
        nonPlace = Demande(3 * Ppj, groupe, 1, [](TypeCours &r) { r.Etat = APoser; });
        // Already in a member and alone in its time: nothing asks for the group there.
        pose = Demande(4 * Ppj, s1);
    });
    auto rep = Repartiteur(groupe);
    QList<uint32_t> retenues;
    for (const TypeRcr &r : rep->RepererRcrs()) retenues.append(r.Num);
    // A father course and a course still to be placed are dropped at the first stage, although
    // both ask for the group.
    EXPECT_FALSE(retenues.contains(pere));
    EXPECT_FALSE(retenues.contains(nonPlace));
    EXPECT_TRUE(retenues.contains(pose));
    const QList<QList<uint32_t>> lots = Lots(*rep);
    // Only two clusters: the relation already in S1 was retained above, yet it yields no cluster
    // of its own. D does, even alone, because it still asks for the group.
    ASSERT_EQ(lots.size(), 2);
    EXPECT_EQ(lots[0], (QList<uint32_t>{a, c, b}));
    EXPECT_EQ(lots[1], QList<uint32_t>{d});
}

// Pins the three codes of Affectabilite: 0 for a relation the distribution may assign, 1 for one
// held in its member room, 2 for one out of scope through its calendar or an excluded course.
TEST_F(TRepartiteurSallesEssai, Affectabilite) {
    uint32_t groupe = 0, s1 = 0, calAutre = 0, surGroupe = 0, horsCal = 0, fixe = 0, ouvert = 0;
    Construire([&] {
        s1 = Salle(u"S1"_s);
        groupe = Groupe(u"G"_s, 2, {s1, Salle(u"S2"_s)});
        const uint32_t cal1 =
            Base->XiCalendrier->Creer(TypeCalendrier{0, u"C1"_s, Personnalise, 101});
        calAutre = Base->XiCalendrier->Creer(TypeCalendrier{0, u"C2"_s, Personnalise, 102});
        // Captures the calendar number by value, because the returned function is used after auCal
        // has returned and its parameter is gone.
        const auto auCal = [&](uint32_t ACal) {
            return [ACal](TypeCours &r) { r.NumeroCalendrier = ACal; };
        };
        surGroupe = Demande(0, groupe, 1, auCal(cal1));
        horsCal = Demande(1, groupe, 1, auCal(calAutre));
        fixe = Demande(2, s1, 1, auCal(cal1));
        ouvert = Demande(3, s1, 1, auCal(cal1));
        // The two relations in S1 differ only in SalleReaffectable and their place, so the codes 1
        // and 0 expected below come from that setting. The record is read, changed and written
        // back whole, which keeps its other fields.
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(ouvert);
        r.SalleReaffectable = TypeReaffectabiliteSalle::cSalleReaffectableOptimisation;
        Base->XiRelationCoursRessource->Modifier(ouvert, r);
        TypeRelationCoursRessource f = Base->XiRelationCoursRessource->GetExistant(fixe);
        f.SalleReaffectable = TypeReaffectabiliteSalle::cSalleReaffectableRepartition;
        Base->XiRelationCoursRessource->Modifier(fixe, f);
    });
    TRepartiteurSalles rep(*Base, TypeDateEffet::MakeAnnuel, G::Professeur);
    // The first calendar's number was local to the construction lambda, so it is read back from
    // the course of the relation that uses it.
    const uint32_t cal1 =
        Base->XiCours
            ->GetExistant(Base->XiRelationCoursRessource->GetExistant(surGroupe).NumeroCours)
            .NumeroCalendrier;
    const uint32_t calendriers[] = {cal1};
    rep.Configurer(groupe, 0, DomainePlein, calendriers);
    EXPECT_EQ(rep.Affectabilite(surGroupe), 0);
    // Its course belongs to C2 while only C1 was configured, so it is out of scope even though it
    // asks for the group.
    EXPECT_EQ(rep.Affectabilite(horsCal), 2);
    EXPECT_EQ(rep.Affectabilite(fixe), 1);
    EXPECT_EQ(rep.Affectabilite(ouvert), 0);
    // Exclusion takes course numbers, not relation numbers, hence the lookup. The same relation
    // goes from 0 to 2 without a new Configurer call.
    const uint32_t exclu[] = {Base->XiRelationCoursRessource->GetExistant(surGroupe).NumeroCours};
    rep.ExclureCours(exclu);
    EXPECT_EQ(rep.Affectabilite(surGroupe), 2);
}

// Fixes the exact text of a cluster's condition, trailing space included. A cluster solved only by
// reassigning already reads as a failure, since its solution is not applied.
TEST(TypeSolutionLot, StrCondition) {
    struct Cas {
        TypeConditionLot Condition;
        QString Texte;
    };
    const Cas cas[] = {
        {{}, u"Résolu. "_s},
        {{cLotResoluIsole}, u"Résolu. i"_s},
        {{cLotResoluReaffecte}, u"Échec. R"_s},
        {{cLotNonResolu, cLotResoluFractionne, cLotResoluFracVar}, u"Échec. F/v. ."_s},
        {{cLotNonResoluEtrange, cLotResoluFracCal2}, u"Échec. 2???"_s},
    };
    for (const Cas &c : cas) {
        TypeSolutionLot s;
        s.Condition = c.Condition;
        EXPECT_EQ(s.StrCondition(), c.Texte);
    }
}

// Plain success: everything fits, so each relation leaves the group for one of its two members and
// no failure is reported.
TEST_F(TRepartiteurSallesEssai, DeuxSallesQuatreRelations) {
    uint32_t groupe = 0, s1 = 0, s2 = 0;
    QList<uint32_t> rcrs;
    Construire([&] {
        s1 = Salle(u"S1"_s);
        s2 = Salle(u"S2"_s);
        groupe = Groupe(u"G"_s, 2, {s1, s2});
        // The first request covers places 0 and 1 and the second place 1 only, so they collide
        // there and need different rooms. The two others stand alone, at multiples of Ppj, and may
        // take either room.
        rcrs = {Demande(0, groupe, 2), Demande(1, groupe, 1), Demande(Ppj, groupe),
                Demande(2 * Ppj, groupe)};
    });
    auto rep = Repartiteur(groupe);
    QList<TypeSolutionLot> echecs;
    EXPECT_TRUE(rep->Repartir({}, {}, {}, echecs));
    EXPECT_TRUE(echecs.isEmpty());
    for (uint32_t r : rcrs) EXPECT_TRUE(Ressource(r) == s1 || Ressource(r) == s2) << r;
    EXPECT_NE(Ressource(rcrs[0]), Ressource(rcrs[1]));
    // The whole distribution goes through a single transaction, not one for each cluster.
    EXPECT_EQ(Service->Transactions, 1);
}

// A group may count for more rooms than it has members. Two simultaneous requests fit its count of
// 2, but only S1 exists as a member, so one request takes S1 and the other stays on the group,
// without this being a failure.
TEST_F(TRepartiteurSallesEssai, CouloirsEnSurplusGardentLeGroupe) {
    uint32_t groupe = 0, s1 = 0;
    QList<uint32_t> rcrs;
    Construire([&] {
        s1 = Salle(u"S1"_s);
        groupe = Groupe(u"G"_s, 2, {s1});
        rcrs = {Demande(0, groupe), Demande(0, groupe)};
    });
    auto rep = Repartiteur(groupe);
    QList<TypeSolutionLot> echecs;
    EXPECT_TRUE(rep->Repartir({}, {}, {}, echecs));
    EXPECT_TRUE(echecs.isEmpty());
    QList<uint32_t> salles{Ressource(rcrs[0]), Ressource(rcrs[1])};
    // Which of the two requests gets S1 is left open, so the rooms are sorted before comparing.
    // The expected list relies on S1 having a smaller number than the group, which is created
    // after it.
    std::sort(salles.begin(), salles.end());
    EXPECT_EQ(salles, (QList<uint32_t>{s1, groupe}));
}

// Three requests at one place against a group counting 2: reassigning cannot help, since none of
// them sits in a member room yet. The cluster is reported and nothing is changed.
TEST_F(TRepartiteurSallesEssai, LotTropCharge) {
    uint32_t groupe = 0;
    QList<uint32_t> rcrs;
    Construire([&] {
        groupe = Groupe(u"G"_s, 2, {Salle(u"S1"_s), Salle(u"S2"_s)});
        rcrs = {Demande(0, groupe), Demande(0, groupe), Demande(0, groupe)};
    });
    auto rep = Repartiteur(groupe);
    QList<TypeSolutionLot> echecs;
    EXPECT_FALSE(rep->Repartir({}, {cVarianteReaffecter}, {}, echecs));
    ASSERT_EQ(echecs.size(), 1);
    EXPECT_TRUE(echecs[0].Condition.Contient(cLotNonResolu));
    // An unsolved cluster is returned as one lane holding its three relations together, rather
    // than as a partial spread over rooms.
    ASSERT_EQ(echecs[0].Couloirs.size(), 1);
    EXPECT_EQ(echecs[0].Couloirs[0].Count(), 3);
    for (uint32_t r : rcrs) EXPECT_EQ(Ressource(r), groupe);
    EXPECT_TRUE(Service->Appliquees.isEmpty());
}

// A solution that needs other courses moved is reported, not applied. Without the variant the
// cluster is simply unsolved; with it the condition names the way out, but Repartir still returns
// false and the rooms stay as they were.
TEST_F(TRepartiteurSallesEssai, ResoluSeulementEnReaffectant) {
    uint32_t groupe = 0, s1 = 0, s2 = 0;
    uint32_t fixe1 = 0, fixe2 = 0, demande = 0;
    Construire([&] {
        s1 = Salle(u"S1"_s);
        s2 = Salle(u"S2"_s);
        groupe = Groupe(u"G"_s, 2, {s1, s2});
        // One course in each room, one after the other, both overlapping the request: it
        // fits only once they share a room.
        fixe1 = Demande(0, s1, 1);
        fixe2 = Demande(1, s2, 1);
        demande = Demande(0, groupe, 2);
    });
    auto rep = Repartiteur(groupe);
    QList<TypeSolutionLot> echecs;
    EXPECT_FALSE(rep->Repartir({}, {}, {}, echecs));
    ASSERT_EQ(echecs.size(), 1);
    EXPECT_TRUE(echecs[0].Condition.Contient(cLotNonResolu));
    EXPECT_FALSE(rep->Repartir({}, {cVarianteReaffecter}, {}, echecs));
    // Still one entry although the same list is passed a second time: results do not pile up from
    // one call to the next.
    ASSERT_EQ(echecs.size(), 1);
    // Compared whole, not with Contient: the unsolved flag must be gone once reassignment has
    // found a way.
    EXPECT_EQ(echecs[0].Condition, TypeConditionLot{cLotResoluReaffecte});
    EXPECT_TRUE(echecs[0].StrCondition().startsWith(u"Échec. "_s));
    EXPECT_EQ(Ressource(demande), groupe);
    EXPECT_EQ(Ressource(fixe1), s1);
    EXPECT_EQ(Ressource(fixe2), s2);
}

// A course cut by calendar period keeps its pieces in one room: the piece asking for the
// group takes the room the course's other pieces hold on the most weeks, before its teacher's
// preferred room (S3); a piece sharing weeks with it, of another calendar or of another course
// counts for nothing.
TEST_F(TRepartiteurSallesEssai, LesMorceauxDUnCoursGardentLeurSalle) {
    struct Morceau {
        int salle; // 0 to 2: S1 to S3
        uint32_t premiere, derniere;
        bool memeCours = true;
        bool memeCalendrier = true;
    };
    // The request itself covers weeks 7 to 10. In the third row S1 holds 2 weeks and S2 holds 3,
    // so S2 wins; in the fourth both hold 2 and S1, listed first in the group, is taken. A piece
    // on weeks 1 to 7 shares week 7 with the request and is ignored, which leaves the preferred
    // S3.
    const struct {
        const char *nom;
        std::vector<Morceau> morceaux;
        int attendue;
    } cas[] = {
        {"no other piece", {}, 2},
        {"one piece in S2", {{1, 1, 5}}, 1},
        {"the most weeks", {{0, 1, 2}, {1, 3, 5}}, 1},
        {"ties to the first candidate", {{1, 1, 2}, {0, 3, 4}}, 0},
        {"sharing a week", {{1, 1, 7}}, 2},
        {"another calendar", {{1, 1, 5, true, false}}, 2},
        {"another course", {{1, 1, 5, false, true}}, 2},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // Each row starts from a fresh school, so that pieces and rooms of the previous row cannot
        // weigh on this one. SetUp must follow to tie the fixture to the new base.
        Base = CreerBaseEcoleEssai();
        SetUp();
        uint32_t groupe = 0, demande = 0;
        uint32_t salles[3] = {};
        Construire([&] {
            const uint32_t cal =
                Base->XiCalendrier->Creer(TypeCalendrier{0, u"C1"_s, Personnalise, 1});
            const uint32_t autreCal =
                Base->XiCalendrier->Creer(TypeCalendrier{0, u"C2"_s, Personnalise, 2});
            for (int i = 0; i < 3; ++i) salles[i] = Salle(u"S%1"_s.arg(i + 1));
            groupe = Groupe(u"G"_s, 3, {salles[0], salles[1], salles[2]});
            const uint32_t prof = Prof(u"P"_s);
            TypeProfesseur p = Base->XiProfesseur->GetExistant(prof);
            // S3 is the fallback that shows when no piece counted: without this preference the
            // rows expecting index 2 would prove nothing.
            p.NumeroSallePreferentielle = salles[2];
            Base->XiProfesseur->Modifier(prof, p);
            // Pieces of one course are separate course records sharing this identifier; its value
            // does not matter, only that id + 1 differs from it.
            const uint32_t id = 77;
            demande = Demande(0, groupe, 1, [&](TypeCours &r) {
                r.IdentifiantCours = id;
                r.NumeroCalendrier = cal;
                r.DomaineCours = Semaines(7, 10);
            });
            Lier(Base->XiRelationCoursRessource->GetExistant(demande).NumeroCours, G::Professeur,
                 prof);
            // The other pieces sit elsewhere in the grid, out of the request's cluster.
            uint32_t place = Ppj;
            // Each piece gets its own place, so the pieces never collide with each other whatever
            // weeks they cover.
            for (const Morceau &m : c.morceaux)
                Demande(place++, salles[m.salle], 1, [&](TypeCours &r) {
                    r.IdentifiantCours = m.memeCours ? id : id + 1;
                    r.NumeroCalendrier = m.memeCalendrier ? cal : autreCal;
                    r.DomaineCours = Semaines(m.premiere, m.derniere);
                });
        });
        auto rep = Repartiteur(groupe);
        QList<TypeSolutionLot> echecs;
        EXPECT_TRUE(rep->Repartir({}, {}, {}, echecs));
        EXPECT_EQ(Ressource(demande), salles[c.attendue]);
    }
}

// In a lane of several courses, the pieces of the courses that may not be split decide first:
// B's pieces hold S2 on two weeks, the splittable C's hold S1 on four, and the lane of B and C
// takes S2. A, overlapping both, has a lane of its own and its teacher's preferred S3.
TEST_F(TRepartiteurSallesEssai, LesCoursNonFractionnablesDecidentDAbord) {
    uint32_t groupe = 0, s1 = 0, s2 = 0, s3 = 0;
    uint32_t a = 0, b = 0, c = 0;
    Construire([&] {
        const uint32_t cal = Base->XiCalendrier->Creer(TypeCalendrier{0, u"C1"_s, Personnalise, 1});
        s1 = Salle(u"S1"_s);
        s2 = Salle(u"S2"_s);
        s3 = Salle(u"S3"_s);
        groupe = Groupe(u"G"_s, 2, {s1, s2, s3});
        const uint32_t prof = Prof(u"P"_s);
        TypeProfesseur p = Base->XiProfesseur->GetExistant(prof);
        p.NumeroSallePreferentielle = s3;
        Base->XiProfesseur->Modifier(prof, p);
        // Builds the setter for one piece. Everything is captured by value because the setter
        // outlives this call and its parameters.
        const auto morceau = [&](uint32_t AId, uint32_t APremiere, uint32_t ADerniere,
                                 bool AFractionnable) {
            return [=](TypeCours &r) {
                r.IdentifiantCours = AId;
                r.NumeroCalendrier = cal;
                r.DomaineCours = Semaines(APremiere, ADerniere);
                r.Fractionnable = AFractionnable;
            };
        };
        // A covers places 0 and 1 on weeks 7 to 10, B place 0 on weeks 7-8 and C place 1 on weeks
        // 9-10. B and C never overlap and can share a lane, while A meets both and takes the
        // group's second one.
        a = Demande(0, groupe, 2, morceau(10, 7, 10, false));
        Lier(Base->XiRelationCoursRessource->GetExistant(a).NumeroCours, G::Professeur, prof);
        b = Demande(0, groupe, 1, morceau(20, 7, 8, false));
        c = Demande(1, groupe, 1, morceau(30, 9, 10, true));
        // B's sibling holds S2 for 2 weeks and C's holds S1 for 4. Counting weeks alone would
        // choose S1; B comes first because it may not be split.
        Demande(Ppj, s2, 1, morceau(20, 1, 2, false));
        Demande(Ppj + 1, s1, 1, morceau(30, 1, 4, true));
    });
    auto rep = Repartiteur(groupe);
    QList<TypeSolutionLot> echecs;
    EXPECT_TRUE(rep->Repartir({}, {}, {}, echecs));
    EXPECT_EQ(Ressource(a), s3);
    EXPECT_EQ(Ressource(b), s2);
    EXPECT_EQ(Ressource(c), s2);
}

// A request takes the room another course of its teacher holds over its first place on
// common weeks (S2, of two occurrences, so that it is still free), before the teacher's
// preferred S3; not across a recess, nor from a course ending before, on other weeks or of
// another teacher.
TEST_F(TRepartiteurSallesEssai, LaSalleDuCoursQuiCouvreLaPlace) {
    const struct {
        const char *nom;
        uint32_t placeAutre, dureeAutre;
        uint32_t premiere, derniere; // the other course's weeks
        bool memeProf;
        bool recreation;
        int attendue; // 0 to 2: S1 to S3
    } cas[] = {
        {"covering the place", 0, 2, 1, 10, true, false, 1},
        {"a recess at the place", 0, 2, 1, 10, true, true, 2},
        {"ending before", 0, 1, 1, 10, true, false, 2},
        {"other weeks", 0, 2, 1, 5, true, false, 2},
        {"another teacher", 0, 2, 1, 10, false, false, 2},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Base = CreerBaseEcoleEssai();
        SetUp();
        uint32_t groupe = 0, demande = 0;
        uint32_t salles[3] = {};
        Construire([&] {
            salles[0] = Salle(u"S1"_s);
            salles[1] = SalleOccs(u"S2"_s, 2);
            salles[2] = Salle(u"S3"_s);
            groupe = Groupe(u"G"_s, 3, {salles[0], salles[1], salles[2]});
            const uint32_t prof = Prof(u"P"_s), autreProf = Prof(u"Q"_s);
            TypeProfesseur p = Base->XiProfesseur->GetExistant(prof);
            p.NumeroSallePreferentielle = salles[2];
            Base->XiProfesseur->Modifier(prof, p);
            // Teachers are linked to the course, while Demande returns the number of the room
            // relation, so the course has to be looked up first.
            const auto coursDe = [&](uint32_t ARcr) {
                return Base->XiRelationCoursRessource->GetExistant(ARcr).NumeroCours;
            };
            demande =
                Demande(1, groupe, 1, [&](TypeCours &r) { r.DomaineCours = Semaines(6, 10); });
            Lier(coursDe(demande), G::Professeur, prof);
            const uint32_t autre =
                Demande(c.placeAutre, salles[1], c.dureeAutre,
                        [&](TypeCours &r) { r.DomaineCours = Semaines(c.premiere, c.derniere); });
            Lier(coursDe(autre), G::Professeur, c.memeProf ? prof : autreProf);
            // The recess is put at place 1, between the two places of the other course, so staying
            // in the same room no longer counts as continuity and S3 wins.
            if (c.recreation)
                Base->XiRecreation->Creer(TypeRecreation{0, u"R"_s, 1, true, OCR_Utilisateur});
        });
        auto rep = Repartiteur(groupe);
        QList<TypeSolutionLot> echecs;
        EXPECT_TRUE(rep->Repartir({}, {}, {}, echecs));
        EXPECT_EQ(Ressource(demande), salles[c.attendue]);
    }
}

// A sub-group may not take its rooms before the group containing it, unless the caller asks for
// that explicitly.
TEST_F(TRepartiteurSallesEssai, SousGroupeAvantSonGroupe) {
    uint32_t parent = 0, sous = 0;
    QList<uint32_t> rcrs;
    Construire([&] {
        sous = Groupe(u"SG"_s, 2, {Salle(u"S1"_s), Salle(u"S2"_s)});
        parent = Groupe(u"G"_s, 3, {sous, Salle(u"S3"_s)});
        rcrs = {Demande(0, sous), Demande(Ppj, parent)};
    });
    auto rep = Repartiteur(sous);
    QList<TypeSolutionLot> echecs;
    // Only Repartir is inside the try block: configuring on a sub-group is accepted, and the order
    // is checked at launch.
    try {
        rep->Repartir({}, {}, {}, echecs);
        ADD_FAILURE() << "sub-group distributed first";
    } catch (const EArgumentException &e) {
        EXPECT_EQ(
            e.Message(),
            u"On ne peut pas répartir un sous-groupe avant son groupe sauf option explicite"_s);
    }
    // The refusal left the request on the sub-group. The same object then succeeds once the
    // variant is given, so unlike a bad configuration this refusal is not remembered.
    EXPECT_EQ(Ressource(rcrs[0]), sous);
    EXPECT_TRUE(rep->Repartir({}, {cVarianteSousGroupeAvantGroupe}, {}, echecs));
    EXPECT_NE(Ressource(rcrs[0]), sous);
}

// One course in each of S1 and S2, one after the other, and a request on the group
// overlapping both: it fits only once one member is freed. S3 holds nothing.
struct TReaffectationEssai : TRepartiteurSallesEssai {
    uint32_t Grp = 0, S1 = 0, S2 = 0, S3 = 0, Fixe1 = 0, Fixe2 = 0, Dem = 0;
    void SetUp() override {
        // The base fixture must be set up first, since Construire works on what it prepares.
        TRepartiteurSallesEssai::SetUp();
        Construire([&] {
            S1 = Salle(u"S1"_s);
            S2 = Salle(u"S2"_s);
            S3 = Salle(u"S3"_s);
            Grp = Groupe(u"G"_s, 2, {S1, S2, S3});
            Fixe1 = Demande(0, S1, 1);
            Fixe2 = Demande(1, S2, 1);
            Dem = Demande(0, Grp, 2);
        });
    }
    // The complete cluster, including the two courses already in a room: the searches below need
    // them to know what can be moved.
    QList<uint32_t> Lot() const { return {Fixe1, Fixe2, Dem}; }
    // Turns the lists into plain nested QList values, so that results compare directly with
    // literals.
    static QList<QList<uint32_t>> Listes(const QList<TypeListeCardinal> &AListes) {
        QList<QList<uint32_t>> r;
        for (const TypeListeCardinal &l : AListes) {
            QList<uint32_t> n;
            for (uint32_t v : l) n.append(v);
            r.append(n);
        }
        return r;
    }
};

// Freeing S1 sends its course to place 0 of S2, next to the one at place 1, and the request takes
// S1; freeing S2 works the other way round. The pair is not listed, since a single member is
// enough.
TEST_F(TReaffectationEssai, MembresALiberer) {
    auto rep = Repartiteur(Grp);
    const QList<uint32_t> lot = Lot();
    // Every single member that works, no pair; S3 alone changes nothing.
    EXPECT_EQ(Listes(rep->ChercherSallesReaffectables(lot, 2000, {})),
              (QList<QList<uint32_t>>{{S1}, {S2}}));
    // The third argument narrows the members to try. With S3 alone there is no course to move, so
    // the result is empty.
    const uint32_t seul[] = {S3};
    EXPECT_TRUE(rep->ChercherSallesReaffectables(lot, 2000, seul).isEmpty());
}

// Goes one level below the previous search: for members already chosen, it returns the relations
// that must be taken back from them.
TEST_F(TReaffectationEssai, RelationsAReprendre) {
    auto rep = Repartiteur(Grp);
    const QList<uint32_t> lot = Lot();
    struct Cas {
        TypeListeCardinal Membres;
        bool Arret;
        QList<QList<uint32_t>> Attendu;
    };
    // With S1 and S2 both given, the answer is one entry with both relations and not two separate
    // ones: a relation has to be taken from each member listed.
    const Cas cas[] = {
        {{S1}, true, {{Fixe1}}},
        {{S2}, false, {{Fixe2}}},
        // S1's subsets assuming S2 free, then S2's for each of them.
        {{S1, S2}, false, {{Fixe1, Fixe2}}},
        // S3 holds nothing to take back: no branch works.
        {{S3}, false, {}},
    };
    for (const Cas &c : cas) {
        const TypeRcrsReaffectables r =
            rep->ChercherRcrsReaffectables(lot, 2000, c.Membres, c.Arret);
        EXPECT_EQ(Listes(r.Entrees), c.Attendu);
        EXPECT_FALSE(r.Tronquee);
    }
}

// Both searches reject a relation in a room outside the group with the same message, but they
// answer an interruption differently.
TEST_F(TReaffectationEssai, RelationEtrangereEtInterruption) {
    uint32_t etrangere = 0;
    // Adds a room that is not a member of the group to the school made by SetUp, with a course at
    // place 0.
    Construire([&] { etrangere = Demande(0, Salle(u"Hors"_s)); });
    auto rep = Repartiteur(Grp);
    const QList<uint32_t> avecEtrangere{Fixe1, etrangere};
    for (const bool membres : {true, false}) {
        try {
            if (membres)
                rep->ChercherSallesReaffectables(avecEtrangere, 2000, {});
            else
                rep->ChercherRcrsReaffectables(avecEtrangere, 2000, {S1}, false);
            ADD_FAILURE() << "foreign relation accepted";
        } catch (const EArgumentException &e) {
            EXPECT_EQ(e.Message(),
                      u"tentative de réaffecter salle ne faisant pas partie du groupe !"_s);
        }
    }
    const TPtr<TProgressionInterruptible> p = Creer<TProgressionInterruptible>();
    p->Interrompre = true;
    rep->SetProgress(p.get());
    // An interrupted search for members throws EAbort, whereas the search for relations returns
    // normally with no entries. A caller of the second cannot tell an interruption from a
    // fruitless search by Entrees alone.
    EXPECT_THROW(rep->ChercherSallesReaffectables(Lot(), 2000, {}), EAbort);
    EXPECT_TRUE(rep->ChercherRcrsReaffectables(Lot(), 2000, {S1}, false).Entrees.isEmpty());
}

// Two rooms; in S1 a course on weeks 1 to 5, in S2 one on weeks 6 to 10, and X on weeks 1 to
// 10 asking for the group over both: three lanes for two rooms, unless X is cut at the
// periods 1-5 and 6-10 of its calendar, when each piece shares a lane with the other room's
// course.
struct TFractionnementEssai : TRepartiteurSallesEssai {
    uint32_t Grp = 0, S1 = 0, S2 = 0, Cal = 0, P1 = 0, P2 = 0;
    uint32_t A = 0, B = 0, X = 0;
    void Construire(bool AFractionnable, TypeDomaine APotentielX = Semaines(1, 10),
                    bool APeriode2Cloturee = false) {
        // Qualified because this method hides the inherited Construire of the same name.
        TRepartiteurSallesEssai::Construire([&] {
            Cal = Base->XiCalendrier->Creer(TypeCalendrier{0, u"C1"_s, Personnalise, 1});
            P1 = Periode(Semaines(1, 5));
            P2 = Periode(Semaines(6, 10));
            if (APeriode2Cloturee) {
                // Closing a period keeps it linked to the calendar; only its flag changes, so a
                // test can show that the cut skips it.
                TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->GetExistant(P2);
                p.EstCloturee = true;
                Base->XiPeriodeCalendrier->Modifier(P2, p);
            }
            for (uint32_t p : {P1, P2})
                Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
                    TypeRelationAlternancePeriodeCalendrierCalendrier{
                        0, OCRAPCC_Utilisateur,
                        Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H), p, Cal});
            S1 = Salle(u"S1"_s);
            S2 = Salle(u"S2"_s);
            Grp = Groupe(u"G"_s, 2, {S1, S2});
            // Sets the potential domain and the actual one to the same weeks, as the cut works on
            // the potential domain while overlaps depend on the weeks held.
            const auto semaines = [this](TypeDomaine APotentiel, bool AFrac = false) {
                return [=, this](TypeCours &r) {
                    r.NumeroCalendrier = Cal;
                    r.DomainePotentiel = APotentiel;
                    r.DomaineCours = APotentiel;
                    r.Fractionnable = AFrac;
                };
            };
            // All three sit at place 0, so only the weeks separate them: A meets X on weeks 1 to
            // 5, B meets X on weeks 6 to 10, and A and B never meet.
            A = Demande(0, S1, 1, semaines(Semaines(1, 5)));
            B = Demande(0, S2, 1, semaines(Semaines(6, 10)));
            X = Demande(0, Grp, 1, semaines(APotentielX, AFractionnable));
        });
    }
    uint32_t CoursDe(uint32_t ARcr) const {
        return Base->XiRelationCoursRessource->GetExistant(ARcr).NumeroCours;
    }
    // The result of the cluster of the three relations.
    TypeSolutionLot Lot(TRepartiteurSalles &ARep, TypeVariantesTestables AVariantes) {
        const QList<TypeSolutionLot> r = ARep.ResoudreEnLots(ARep.RepererRcrs(), AVariantes);
        EXPECT_EQ(r.size(), 1);
        // EXPECT_EQ does not stop the test, so an empty result must be handled here rather than
        // reach first().
        return r.isEmpty() ? TypeSolutionLot{} : r.first();
    }
};

// Which courses a split attempt may cut, by the variants: the fractionable X under the
// narrow strategies; a fixed X only under the broad ones; nothing without a split variant.
TEST_F(TFractionnementEssai, UnCoursNEstCoupeQueParLaStrategieQuiLAutorise) {
    // Conditions are compared whole. The narrow strategy adds cLotResoluFracVar to the result and
    // the broad one does not, so the row also shows which strategy found the solution.
    const struct {
        const char *nom;
        bool fractionnable;
        TypeVariantesTestables variantes;
        TypeConditionLot attendue;
    } cas[] = {
        {"fractionable, narrow strategy",
         true,
         {cVarianteFractionnerVar},
         {cLotResoluFractionne, cLotResoluFracVar, cLotResoluFracNonAff}},
        {"fixed, narrow strategies only", false, {cVarianteFractionnerVar}, {cLotNonResolu}},
        {"fixed, broad strategies",
         false,
         {cVarianteFractionnerFixe},
         {cLotResoluFractionne, cLotResoluFracNonAff}},
        {"no split variant", true, {}, {cLotNonResolu}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Base = CreerBaseEcoleEssai();
        SetUp();
        Construire(c.fractionnable);
        // Counted before solving, to prove afterwards that the simulated cut was undone.
        const int32_t cours = Base->XiCours->NombreArticles();
        const int32_t relations = Base->XiRelationCoursRessource->NombreArticles();
        auto rep = Repartiteur(Grp);
        const TypeSolutionLot lot = Lot(*rep, c.variantes);
        EXPECT_EQ(lot.Condition, c.attendue);
        const bool coupe = lot.Condition.Contient(cLotResoluFractionne);
        EXPECT_EQ(lot.CoursFractionnes.Contains(CoursDe(X)), coupe);
        // The service keeps its record of the cuts even though the base is restored, which makes
        // it possible to see that a cut was really tried.
        EXPECT_EQ(Service->Coupes.isEmpty(), !coupe);
        // The cut was a simulation: no course or relation is left of it.
        EXPECT_EQ(Base->XiCours->NombreArticles(), cours);
        EXPECT_EQ(Base->XiRelationCoursRessource->NombreArticles(), relations);
        EXPECT_EQ(Base->XiCours->GetExistant(CoursDe(X)).DomainePotentiel, Semaines(1, 10));
        // A cluster solved only by a split is not assigned: the distribution reports it.
        QList<TypeSolutionLot> echecs;
        EXPECT_FALSE(rep->Repartir({}, c.variantes, {}, echecs));
        ASSERT_EQ(echecs.size(), 1);
        EXPECT_EQ(echecs[0].Condition, c.attendue);
        // X still holds the group: a distribution never leaves a course cut or assigned on the
        // strength of a simulated split.
        EXPECT_EQ(Ressource(X), Grp);
    }
}

// The lanes found after the cut name the relations before it: each piece of X, in a cluster
// of its own with the other room's course, stands for X.
TEST_F(TFractionnementEssai, LesCouloirsSimulesDonnentLesRelationsAvantLaCoupe) {
    Construire(true);
    auto rep = Repartiteur(Grp);
    const uint32_t cours[] = {CoursDe(A), CoursDe(B), CoursDe(X)};
    // Filled by the call with the courses the strategy allows to cut: X alone here, as A and B are
    // not fractionable.
    TypeEnsembleCardinal fractionnables;
    QList<TypeSolutionLot> solutions;
    const TypeConditionLot condition =
        rep->ResoudreEnLotsFractionnes(cours, {TRepartiteurSalles::cSeulementVariables},
                                       rep->RepererRcrs(), fractionnables, false, true, solutions);
    // No cLotResoluFracNonAff at this level, while the same school solved through ResoudreEnLots
    // with the narrow variant does carry it.
    EXPECT_EQ(condition, (TypeConditionLot{cLotResoluFractionne, cLotResoluFracVar}));
    EXPECT_EQ(fractionnables, TypeEnsembleCardinal{CoursDe(X)});
    QList<QList<uint32_t>> lots;
    // Neither the order of the clusters nor that of the relations inside them is part of the
    // contract, so both are sorted, here and in the expected lists. X appears in both clusters,
    // once for each of its pieces.
    for (const TypeSolutionLot &s : solutions) {
        const TypeListeCardinal toutes = s.ToutesRcrs();
        QList<uint32_t> l = toutes.Items();
        std::sort(l.begin(), l.end());
        lots.append(l);
    }
    std::sort(lots.begin(), lots.end());
    QList<QList<uint32_t>> attendus{{A, X}, {B, X}};
    for (QList<uint32_t> &l : attendus) std::sort(l.begin(), l.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(lots, attendus);
}

// The cut follows the open periods of the course's calendar inside the domain, and stops
// where a piece is one period exactly.
TEST_F(TFractionnementEssai, SaucissonnerCoupeAuxPeriodesOuvertes) {
    // Weeks 1-10 lose 1-5, and the rest, 6-10, is exactly one period: one cut, two pieces. Weeks
    // 1-20 lose 1-5 then 6-10, leaving 11-20: two cuts, three pieces. With the second period
    // closed, 6-20 stays whole after one cut.
    const struct {
        const char *nom;
        TypeDomaine potentiel;
        bool cloturee;
        QList<TypeDomaine> coupes;
        int32_t morceaux;
    } cas[] = {
        {"two periods, the last piece one period", Semaines(1, 10), false, {Semaines(1, 5)}, 2},
        {"weeks beyond the periods", Semaines(1, 20), false, {Semaines(1, 5), Semaines(6, 10)}, 3},
        {"the second period closed", Semaines(1, 20), true, {Semaines(1, 5)}, 2},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Base = CreerBaseEcoleEssai();
        SetUp();
        Construire(true, c.potentiel, c.cloturee);
        auto rep = Repartiteur(Grp);
        const uint32_t x = CoursDe(X);
        const uint32_t cours[] = {CoursDe(A), x};
        TypeEnsembleCardinal fractionnables{x};
        // Saucissonner really changes the base, so the test opens the transaction itself and rolls
        // it back at the end of the row.
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(true);
        // Maps each course present after the cut to the one it came from. A is passed in but is
        // not in the set to cut, so it must map to itself.
        const QMap<uint32_t, uint32_t> origines = rep->Saucissonner(cours, fractionnables);
        EXPECT_EQ(Service->Coupes, c.coupes);
        int32_t morceaux = 0;
        // Counts X itself as well: it remains as one of the pieces, so one cut gives 2.
        for (auto it = origines.begin(); it != origines.end(); ++it) morceaux += it.value() == x;
        EXPECT_EQ(morceaux, c.morceaux);
        EXPECT_EQ(origines.value(CoursDe(A)), CoursDe(A));
        // Every piece made is a candidate for the next cut.
        EXPECT_EQ(fractionnables.Count(), c.morceaux);
        tr->Rollback();
    }
}

// The clusters are the arranger's components of the overlap relation, with its grouping and
// order, on generated requests: days, hours, durations, fortnights and weeks mixed.
TEST_F(TRepartiteurSallesEssai, LotsCommeLesComposantesDuRangeur) {
    const struct {
        uint32_t graine;
        int32_t nombre;
        uint32_t places; // over the first places of the grid
    } cas[] = {{1, 40, 8}, {2, 60, 24}, {3, 80, 40}, {4, 30, 3}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.graine);
        Base = CreerBaseEcoleEssai();
        SetUp();
        uint32_t groupe = 0;
        // A fixed seed repeats the same draws on a given standard library. Distributions may
        // differ between libraries, but the expected clusters are computed from the same requests,
        // so the comparison holds either way.
        std::mt19937 aleatoire(c.graine);
        Construire([&] {
            groupe = Groupe(u"G"_s, 2, {Salle(u"S1"_s), Salle(u"S2"_s)});
            std::uniform_int_distribution<uint32_t> place(0, c.places - 1), duree(0, 3),
                semaines(1, 10), quinzaine(0, 2);
            for (int32_t i = 0; i < c.nombre; ++i) {
                // Two weeks are drawn and put in order to form a valid range: 8 then 3 gives weeks
                // 3 to 8.
                const uint32_t d1 = semaines(aleatoire), d2 = semaines(aleatoire);
                const TypeDomaine d = Semaines(std::min(d1, d2), std::max(d1, d2));
                // The second draw happens only when the first is not 0, so week A comes up 1 time
                // in 3, week B 2 in 9 and both weeks 4 in 9.
                const TypeGenrePeriode periode =
                    quinzaine(aleatoire) == 0   ? TypeGenrePeriode::SemaineA
                    : quinzaine(aleatoire) == 0 ? TypeGenrePeriode::SemaineB
                                                : TypeGenrePeriode::SemaineAB;
                Demande(place(aleatoire), groupe, duree(aleatoire), [&](TypeCours &r) {
                    r.DomaineCours = d;
                    r.Periode = periode;
                });
            }
        });
        auto rep = Repartiteur(groupe);
        const QList<TypeRcr> toutes = rep->RepererRcrs();
        // These sets hold positions in the list of relations, not relation numbers, just as
        // FiltrerLots returns them.
        TypeEnsembleInteger isoles;
        QList<TypeEnsembleInteger> attendus;
        RegrouperParRelation(
            int32_t(toutes.size()),
            [&](int32_t A, int32_t B) {
                return TypePlaceEtDuree::SontSuperposees(toutes[A].Pos, toutes[B].Pos, Ppj);
            },
            isoles, attendus);
        // Isolated requests come back separately from the arranger. They are added as clusters of
        // one after the real groups, because the comparison below is sensitive to order.
        for (int32_t i : isoles) attendus.append(TypeEnsembleInteger{i});
        EXPECT_EQ(rep->FiltrerLots(toutes, false), attendus);
    }
}

// Children are cut through their father, once for both, and each finds back its piece among
// the new father's children by its place, fortnight and teacher.
TEST_F(TRepartiteurSallesEssai, LesFilsSontCoupesParLeurPere) {
    uint32_t groupe = 0, pere = 0, filsP = 0, filsQ = 0;
    Construire([&] {
        const uint32_t cal = Base->XiCalendrier->Creer(TypeCalendrier{0, u"C1"_s, Personnalise, 1});
        for (const TypeDomaine d : {Semaines(1, 5), Semaines(6, 10)})
            Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
                TypeRelationAlternancePeriodeCalendrierCalendrier{
                    0, OCRAPCC_Utilisateur,
                    Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H), Periode(d), cal});
        groupe = Groupe(u"G"_s, 2, {Salle(u"S1"_s), Salle(u"S2"_s)});
        // Father and children share calendar, weeks, place and duration; only the teacher tells
        // the two children apart, so matching by place alone could swap their pieces.
        const auto semaines = [&](TypeCours &r) {
            r.NumeroCalendrier = cal;
            r.DomainePotentiel = Semaines(1, 10);
            r.DomaineCours = Semaines(1, 10);
            r.Etat = Pose;
            r.Place = 0;
            r.Duree = 1;
        };
        pere = CreerCours(*Base, Semaines(1, 10), [&](TypeCours &r) {
            semaines(r);
            r.Parente = CoursPere;
        });
        // Creates a child of the father with its own relation to the group and its own teacher.
        // The father must exist already, since its number is stored in the child.
        const auto fils = [&](const QString &AProf) {
            const uint32_t f = CreerCours(*Base, Semaines(1, 10), [&](TypeCours &r) {
                semaines(r);
                r.Parente = CoursFils;
                r.NumeroCoursPere = pere;
            });
            Lier(f, G::Salle, groupe);
            Lier(f, G::Professeur, Prof(AProf));
            return f;
        };
        filsP = fils(u"P"_s);
        filsQ = fils(u"Q"_s);
    });
    auto rep = Repartiteur(groupe);
    const TPtr<ITransactionBase> tr = Base->DebuterTransaction(true);
    const uint32_t cours[] = {filsP, filsQ};
    // Both children are offered for cutting and the father is not named, yet the cut has to go
    // through him.
    TypeEnsembleCardinal fractionnables{filsP, filsQ};
    const QMap<uint32_t, uint32_t> origines = rep->Saucissonner(cours, fractionnables);
    ASSERT_EQ(Service->Coupes.size(), 1);
    // Two children before and two new pieces; the old and new fathers do not appear in the map.
    ASSERT_EQ(origines.size(), 4);
    for (auto it = origines.begin(); it != origines.end(); ++it) {
        // The original children map to themselves and keep their father; the checks below concern
        // only the new pieces.
        if (it.key() == it.value()) continue;
        const TypeCours &morceau = Base->XiCours->GetExistant(it.key());
        EXPECT_EQ(morceau.Parente, CoursFils);
        EXPECT_NE(morceau.NumeroCoursPere, pere);
        // The original keeps weeks 1 to 5 and the new piece receives what remains of 1 to 10.
        EXPECT_EQ(morceau.DomainePotentiel, Semaines(6, 10));
        // The piece has the teacher of the child it stands for.
        const auto prof = [&](uint32_t ACours) {
            const TCardinalDynArray p =
                Base->XiRelationCoursRessource->RelationsDuCoursDeGenre(ACours, G::Professeur);
            return p.isEmpty() ? 0u : Ressource(p.last());
        };
        EXPECT_EQ(prof(it.key()), prof(it.value()));
    }
    tr->Rollback();
}
