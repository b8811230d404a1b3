/*
 * Tests the occupation table of a resource over a domain of weeks: places taken, unavailabilities,
 * wishes, zones of the day, half-board rule and repeated courses. The fixture writes courses and
 * availability rows into a school base, then builds a TOccupationRessource that loads the courses
 * or receives them through AjouterOccupation. Courses and rows take places counted over the cycle,
 * while results are read by week and by day with places counted inside the day. One test fills a
 * day record by hand, and the last covers the object that groups the occupations of a course's
 * resources.
 */
#include "calc/occupations/OccupationRessource.h"

#include "calc/EcoleCalculEssai.h"

#include "calc/contrats/ExceptionsServices.h"
#include "school/classes/Groupe.h"
#include "school/cours/JourDeCycle.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using G = TypeGenreRessource;

TypeEnsemble256 Places(std::initializer_list<uint32_t> APlaces) {
    TypeEnsemble256 r;
    for (uint32_t p : APlaces) Inclure(r, p);
    return r;
}

// Ten places a day, five days; the half-board zone is places 4 and 5.
struct TEssaiOccupation : TEcoleCalculEssai {
    uint32_t Professeur = 0;
    const TypeDomaine Cycle1 = Semaines(1, 1);

    void SetUp() override {
        // The end is excluded: bounds 4 and 6 leave places 0 to 3 to the morning and 6 to 9 to the
        // afternoon.
        TParametresGrille &g = *Base->ParametresGrille;
        g.SetDebutDemiPension(4);
        g.SetFinDemiPension(6);
        g.SetActivationDemiPension(true);
        Construire([&] { Professeur = Prof(u"Martin"_s); });
    }
    // APlace counts over the whole cycle, so place 1 of day 2 is 21. With AMatiere at 0 the
    // subject given by CoursPlace is kept; otherwise the stored row is read, changed and written
    // back whole, which preserves its other fields.
    uint32_t CoursDuProf(uint32_t APlace, uint32_t ADuree, TypeDomaine ADomaine,
                         uint32_t AMatiere = 0) {
        uint32_t c = 0;
        Construire([&] {
            c = CoursPlace(ADuree, APlace, ADomaine);
            if (AMatiere) {
                TypeCours r = Base->XiCours->GetExistant(c);
                r.NumeroMatiere = AMatiere;
                Base->XiCours->Modifier(c, r);
            }
            Lier(c, G::Professeur, Professeur);
        });
        return c;
    }
    // Both ends are included and count over the cycle: 12 to 13 covers places 2 and 3 of day 1.
    void Disponibilite(TypeGenreArticleDispo AGenre, uint32_t AArticle, uint32_t ADebut,
                       uint32_t AFin, TypeGenreDisponibilite AGenreDispo, TypeDomaine ADomaine) {
        Construire([&] {
            TypeDisponibilite d{};
            d.GenreArticle = AGenre;
            d.NumeroArticle = AArticle;
            d.PlaceDebut = ADebut;
            d.PlaceFin = AFin;
            d.GenreDisponibilite = AGenreDispo;
            d.DomaineDisponibilite = ADomaine;
            Base->XiDisponibilite->Creer(d);
        });
    }
    // Marks the day of index AIndice as concerned by half board. Days are numbered from 0, and a
    // day left without such a row is not subject to the rule.
    void JourDemiPension(int32_t AIndice) {
        Construire([&] {
            Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, AIndice, true, {}, false, {}});
        });
    }
    // With AAvecCours false, the courses of the base stay out and only those passed to
    // AjouterOccupation count. ARepetitions must be true for GetDoublonsCoursSemblables to find
    // anything.
    TOccupationRessource Occupation(TypeDomaine ADomaine, bool AAvecCours = true,
                                    bool ARepetitions = false) {
        return TOccupationRessource(*Base, Base->ParametresGrille->GetPlacesParCycle(), ADomaine,
                                    G::Professeur, Professeur, AAvecCours, ARepetitions);
    }
};

} // namespace

// Which zones a course touches and when a half-day holds one isolated short course.
TEST_F(TEssaiOccupation, ZonesEtCoursIsoles) {
    struct Cas {
        const char *nom;
        std::vector<std::pair<uint32_t, uint32_t>> cours; // (place, duration) on day 0
        std::array<int32_t, 3> nbCours;
        std::array<bool, 3> isole;
    };
    // A course counts once in each zone it touches: place 2 for 6 places covers 2 to 7, hence one
    // in all three. To be isolated, a course must last one place and be alone in its half-day, and
    // a half-board course the same day also cancels it: places 1 and 4 give no isolated course.
    const Cas cas[] = {
        {"inside the half-board zone", {{4, 2}}, {0, 1, 0}, {false, false, false}},
        {"morning course of one place", {{1, 1}}, {1, 0, 0}, {true, false, false}},
        {"second morning course", {{1, 1}, {3, 1}}, {2, 0, 0}, {false, false, false}},
        {"morning course of two places", {{1, 2}}, {1, 0, 0}, {false, false, false}},
        {"afternoon course", {{8, 1}}, {0, 0, 1}, {false, false, true}},
        {"morning into half board", {{3, 2}}, {1, 1, 0}, {false, false, false}},
        {"isolated morning, then half board", {{1, 1}, {4, 1}}, {1, 1, 0}, {false, false, false}},
        {"across the whole day", {{2, 6}}, {1, 1, 1}, {false, false, false}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        // The base keeps the courses of the previous cases, as it is not rebuilt in this loop.
        // Building the occupation without loading courses is what keeps each case independent.
        TOccupationRessource o = Occupation(Cycle1, false);
        for (const auto &[place, duree] : c.cours)
            o.AjouterOccupation(CoursDuProf(place, duree, Cycle1), Cycle1);
        const TypeOccupationParJour j = o.GetOccupationJour(1, 0);
        EXPECT_EQ(j.NBCours, c.nbCours);
        EXPECT_EQ(j.CoursIsole, c.isole);
        EXPECT_TRUE(o.GetOccupationJour(2, 0)._JourLibre()); // outside the domain
    }
}

// A day concerned by half board with courses in the morning and in the afternoon gets the
// half-board zone as hard unavailable and loses its wishes there, unless the rule is
// skipped or the zone has no end.
TEST_F(TEssaiOccupation, RegleDeDemiPension) {
    JourDemiPension(0);
    // Day 0 has a course on each side of the half-board zone, at places 1 and 7. Day 1 gets the
    // same layout with 11 and 17 and a wish at 14, but no half-board row, so it serves as the
    // control.
    const uint32_t matin = CoursDuProf(1, 1, Cycle1), soir = CoursDuProf(7, 1, Cycle1);
    Disponibilite(GA_Professeur, Professeur, 4, 4, GD_Voeu, Cycle1);
    Disponibilite(GA_Professeur, Professeur, 14, 14, GD_Voeu, Cycle1); // day 1: not concerned
    const uint32_t matin1 = CoursDuProf(11, 1, Cycle1), soir1 = CoursDuProf(17, 1, Cycle1);
    struct Cas {
        const char *nom;
        bool ignorer;
        uint32_t fin;
        bool attendu;
    };
    for (const Cas &c : {Cas{"rule applied", false, 6, true}, Cas{"rule skipped", true, 6, false},
                         Cas{"no half-board end", false, 0, false}}) {
        SCOPED_TRACE(c.nom);
        // An end of 0 means that the zone has no end, and the rule then does nothing. The
        // occupation is built after this change, anew for each case.
        Base->ParametresGrille->SetFinDemiPension(c.fin);
        TOccupationRessource o = Occupation(Cycle1, false);
        o.SetIgnoreDP(c.ignorer);
        for (uint32_t n : {matin, soir, matin1, soir1}) o.AjouterOccupation(n, Cycle1);
        const TypeOccupationParJour j = o.GetOccupationJour(1, 0);
        // The rule blocks the whole zone, 4 and 5, although the wish covered only 4. When it does
        // not apply, the wish at 4 survives and nothing is blocked.
        EXPECT_EQ(j.Indisponible, c.attendu ? Places({4, 5}) : TypeEnsemble256{});
        EXPECT_EQ(j.Voeu, c.attendu ? TypeEnsemble256{} : Places({4}));
        EXPECT_EQ(o.GetOccupationJour(1, 1).Indisponible, TypeEnsemble256{});
        EXPECT_EQ(o.GetOccupationJour(1, 1).Voeu, Places({4}));
    }
}

// Look-alike courses on days 2, 3 and 4 cost 5; on days 2 and 4, 1; one occurrence, 0.
TEST_F(TEssaiOccupation, RepetitionsDeCoursSemblables) {
    uint32_t maths = 0, francais = 0;
    struct Cas {
        std::vector<uint32_t> jours;
        int32_t penalite;
    };
    // The expected costs fit a sum over pairs of days: 2 for neighbours, 1 for a gap of two days,
    // 0 for a gap of three. Days 2, 3 and 4 give 2 + 2 + 1 = 5, and days 0 to 3 give three pairs
    // at 2 and two at 1, that is 8.
    for (const Cas &c : {Cas{{2, 3, 4}, 5}, Cas{{2, 4}, 1}, Cas{{2}, 0}, Cas{{0, 1, 2, 3}, 8}}) {
        SCOPED_TRACE(c.jours.size());
        // Courses are loaded from the base here, so those of the previous case would add to the
        // penalty. A new base also loses the grid settings, the teacher and the subjects, which is
        // why SetUp runs again and both subjects are created anew.
        Base = CreerBaseEcoleEssai();
        SetUp();
        Construire([&] {
            maths = Matiere(u"MA"_s);
            francais = Matiere(u"FR"_s);
        });
        for (uint32_t j : c.jours) CoursDuProf(j * 10 + 2, 1, Cycle1, maths);
        // Unlike courses: another subject, another place in the day.
        CoursDuProf(2 * 10 + 2, 1, Cycle1, francais);
        // Same subject and same day as a counted course in some cases, but at place 3 instead of
        // 2, so it must add nothing.
        CoursDuProf(3 * 10 + 3, 1, Cycle1, maths);
        EXPECT_EQ(Occupation(Cycle1, true, true).GetDoublonsCoursSemblables(DomainePlein),
                  c.penalite);
        // The same base without the repetition option gives 0, whatever the courses.
        EXPECT_EQ(Occupation(Cycle1, true, false).GetDoublonsCoursSemblables(DomainePlein), 0);
    }
}

// What is loaded: placed courses of normal teaching only, on the weeks of the relation and of
// the course; the availability rows by kind, a part of class taking its class's.
TEST_F(TEssaiOccupation, ChargementDesCoursEtDisponibilites) {
    const TypeDomaine cycles12 = Semaines(1, 2);
    CoursDuProf(0, 1, cycles12);
    uint32_t pere = 0, nonPose = 0, partiel = 0;
    Construire([&] {
        pere = Pere(1, cycles12);
        // The course is given a place and the state Pose, so a missing place 1 in the results
        // cannot be put down to the course being unplaced.
        TypeCours r = Base->XiCours->GetExistant(pere);
        r.Place = 1;
        r.Etat = Pose;
        Base->XiCours->Modifier(pere, r);
        Lier(pere, G::Professeur, Professeur);
        nonPose = CoursPlace(1, 2, cycles12);
        TypeCours n = Base->XiCours->GetExistant(nonPose);
        // The course keeps its place 2 and only its state changes: a place alone is not enough for
        // the course to be loaded.
        n.Etat = APoser;
        Base->XiCours->Modifier(nonPose, n);
        Lier(nonPose, G::Professeur, Professeur);
        partiel = CoursPlace(1, 3, cycles12);
        // The course runs on weeks 1 and 2 but the teacher is linked on week 2 only, so place 3
        // appears in week 2 and not in week 1.
        Lier(partiel, G::Professeur, Professeur, Semaines(2, 2));
    });
    Disponibilite(GA_Professeur, Professeur, 5, 6, GD_IndisponibiliteDure, cycles12);
    Disponibilite(GA_Professeur, Professeur, 7, 7, GD_IndisponibiliteSouple, Semaines(2, 2));
    // This kind of row must show neither among the unavailabilities nor among the wishes checked
    // below.
    Disponibilite(GA_Professeur, Professeur, 8, 8, GD_Priorite1, cycles12);
    Disponibilite(GA_Professeur, Professeur, 9, 9, GD_Voeu, Semaines(3, 3));

    const TOccupationRessource o = Occupation(cycles12);
    EXPECT_EQ(o.GetOccupationJour(1, 0).PlacesOccupees, Places({0}));
    EXPECT_EQ(o.GetOccupationJour(2, 0).PlacesOccupees, Places({0, 3}));
    EXPECT_EQ(o.GetOccupationJour(1, 0).Indisponible, Places({5, 6}));
    EXPECT_EQ(o.GetOccupationJour(2, 0).IndispoSouple, Places({7}));
    EXPECT_EQ(o.GetOccupationJour(1, 0).IndispoSouple, TypeEnsemble256{});
    EXPECT_TRUE(o.GetOccupationJour(1, 0).Voeu.EstVide()); // its weeks are outside the domain
    EXPECT_TRUE(o.AvecIndispoSouples());
    // Week 3 is outside the domain, and reading it gives an empty set, not an error.
    EXPECT_EQ(o.OccupationJour(3, 0).PlacesOccupees, TypeEnsemble256{});

    // The soft unavailabilities set aside are still stored, only flagged.
    Base->ParametresCalculateur->SetIndispANePasAppliquer({DiagIndisponibiliteSoupleProf});
    // A second occupation is built after the setting changes. Its flag turns false, yet place 7
    // can still be read.
    const TOccupationRessource sans = Occupation(cycles12);
    EXPECT_FALSE(sans.AvecIndispoSouples());
    EXPECT_EQ(sans.GetOccupationJour(2, 0).IndispoSouple, Places({7}));

    // A part of class reads its class's rows.
    uint32_t classe = 0, partie = 0;
    Construire([&] {
        classe = Classe(u"6A"_s);
        partie = Partie(classe, u"G1"_s);
    });
    Disponibilite(GA_Classe, classe, 12, 13, GD_IndisponibiliteDure, cycles12);
    // 50 is the number of places per cycle, 10 for each of 5 days. The rows are those of the
    // class, although the resource given is the part.
    const TOccupationRessource p(*Base, 50, cycles12, G::PartieDivision, partie, true, false);
    EXPECT_EQ(p.GetOccupationJour(1, 1).Indisponible, Places({2, 3}));
    EXPECT_TRUE(p.AvecIndispoSouples()); // a class's switch is DiagIndisponibiliteSoupleClasse
}

// Marks beyond the last place, a start after the end and an absent object change nothing.
TEST_F(TEssaiOccupation, MarquagesEtZones) {
    TOccupationRessource o = Occupation(Cycle1, false);
    // Places stop at 49, so the range is cut to 48 and 49, places 8 and 9 of day 4. The end is the
    // largest 32-bit value, which a loop running up to it without a cut would never get past.
    o.AjouterVoeu(48, 4294967295u, Cycle1);
    o.AjouterIndisponibilite(3, 2, Cycle1);
    // The range is valid but week 2 is outside the domain of this occupation, so nothing is
    // stored.
    o.AjouterIndisponibiliteSouple(0, 0, Semaines(2, 2));
    AjouterVoeu(nullptr, 0, 1, Cycle1);
    AjouterIndisponibilite(nullptr, 0, 1, Cycle1);
    AjouterIndisponibiliteSouple(nullptr, 0, 1, Cycle1);
    EXPECT_EQ(o.GetOccupationJour(1, 4).Voeu, Places({8, 9}));
    for (uint32_t j = 0; j < 4; ++j) EXPECT_TRUE(o.GetOccupationJour(1, j).Voeu.EstVide());
    EXPECT_TRUE(o.GetOccupationJour(1, 0).Indisponible.EstVide());
    EXPECT_TRUE(o.GetOccupationJour(1, 0).IndispoSouple.EstVide());

    // Zone bounds, the afternoon's upper bound being the places per day itself.
    EXPECT_EQ(o.PlacesZones()[ZMatin].debut, 0u);
    EXPECT_EQ(o.PlacesZones()[ZMatin].fin, 3u);
    EXPECT_EQ(o.PlacesZones()[ZDemiPension].fin, 5u);
    EXPECT_EQ(o.PlacesZones()[ZApresMidi].debut, 6u);
    EXPECT_EQ(o.PlacesZones()[ZApresMidi].fin, 10u);

    o.AjouterOccupation(CoursDuProf(21, 1, Cycle1), Cycle1);
    // Place 34 for 3 places covers 4, 5 and 6 of day 3, so the course touches the half-board zone
    // and the afternoon.
    o.AjouterOccupation(CoursDuProf(34, 3, Cycle1), Cycle1);
    const TypeOccupationAnnuelleParZone z = o.OccupationAnnuelleParZone();
    // Each zone holds a mask with one bit per day: the course at 21 is on day 2, hence 1 << 2.
    // Index 0 is week 1 here, the only week occupied, and asking for weeks 2 to 5 leaves it out.
    EXPECT_EQ(z[0][ZMatin], 1u << 2);
    EXPECT_EQ(z[0][ZDemiPension], 1u << 3);
    EXPECT_EQ(z[0][ZApresMidi], 1u << 3);
    EXPECT_EQ(o.OccupationAnnuelleParZone(Semaines(2, 5))[0][ZMatin], 0u);
}

// The free half-days and the useless duration of one day.
TEST(OccupationParJour, DemiJourneesLibresEtDureeInutile) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TParametresGrille &g = *base->ParametresGrille;
    g.SetDebutDemiPension(4);
    g.SetFinDemiPension(6);
    struct Cas {
        std::array<int32_t, 3> nbCours;
        std::vector<uint32_t> occupees, indispos;
        int32_t libres, inutile;
    };
    // The useless duration counts the places neither taken nor unavailable in the zones that have
    // a course. For places 0 and 9 with 3 unavailable, the morning leaves 1 and 2 and the
    // afternoon 6, 7 and 8, that is 5; the untouched half-board zone adds nothing. A half-board
    // course alone still costs one free half-day.
    const Cas cas[] = {
        {{0, 0, 0}, {}, {}, 2, 0},           {{0, 1, 0}, {4}, {}, 1, 1},
        {{1, 0, 0}, {1}, {}, 1, 3},          {{1, 0, 1}, {0, 9}, {3}, 0, 5},
        {{0, 0, 1}, {6, 7, 8, 9}, {}, 1, 0},
    };
    for (const Cas &c : cas) {
        TypeOccupationParJour j;
        // The counts and the sets are filled separately, so each row of the table has to keep them
        // consistent by itself.
        j.NBCours = c.nbCours;
        for (uint32_t p : c.occupees) Inclure(j.PlacesOccupees, p);
        for (uint32_t p : c.indispos) Inclure(j.Indisponible, p);
        EXPECT_EQ(j.GetDJLibres(false, false), c.libres);
        EXPECT_EQ(j.GetDureeInutile(g), c.inutile);
    }
    TypeOccupationParJour vide;
    // On an empty day, each flag set takes one off the two free half-days.
    EXPECT_EQ(vide.GetDJLibres(true, false), 1);
    EXPECT_EQ(vide.GetDJLibres(true, true), 0);
}

// A grid the table cannot hold is refused when the occupation is made.
TEST_F(TEssaiOccupation, GrilleHorsDesBornes) {
    TParametresGrille &g = *Base->ParametresGrille;
    g.SetGrillesTavEnCycle(TMG_CycleSansFeries);
    g.SetJoursOuvresParCycle(22);
    // The message is checked for the limit, 21 days, so the exception has to be caught here;
    // reaching the next statement means that nothing was refused.
    try {
        Occupation(Cycle1);
        ADD_FAILURE() << "occupation made";
    } catch (const EArgumentInvalide &e) {
        EXPECT_TRUE(e.Message().contains(u"21"_s)) << qPrintable(e.Message());
    }
    // Back to an accepted number of days, so the second refusal can only come from the places per
    // day.
    g.SetJoursOuvresParCycle(5);
    g.SetSequencesParJour(257);
    ASSERT_EQ(g.GetPlacesParJour(), 257u);
    try {
        Occupation(Cycle1);
        ADD_FAILURE() << "occupation made";
    } catch (const EArgumentInvalide &e) {
        EXPECT_TRUE(e.Message().contains(u"256"_s)) << qPrintable(e.Message());
    }
    // The bound itself is accepted: 256 places a day pass where 257 do not.
    g.SetSequencesParJour(256);
    EXPECT_NO_THROW(Occupation(Cycle1));
}

// The resources of a course that are unavailable or busy at a place: built without the course
// itself, never a group.
TEST_F(TEssaiOccupation, RessourcesDeCoursIndisposEtOccupees) {
    uint32_t classe = 0, groupe = 0, cours = 0;
    Construire([&] {
        classe = Classe(u"6A"_s);
        TypeGroupe gr;
        Base->XiGroupe->ValeursParDefautDe(gr);
        gr.NomTav = gr.NomDorvane = u"GR"_s;
        groupe = Base->XiGroupe->Creer(gr);
        cours = CoursPlace(1, 5, Cycle1);
        Lier(cours, G::Professeur, Professeur);
        Lier(cours, G::Classe, classe);
        Lier(cours, G::Groupe, groupe);
        // A second course, at place 3 and with the teacher alone, is what makes the teacher busy
        // there without involving the class.
        Lier(CoursPlace(1, 3, Cycle1), G::Professeur, Professeur);
    });
    Disponibilite(GA_Professeur, Professeur, 7, 7, GD_IndisponibiliteDure, Cycle1);
    Disponibilite(GA_Professeur, Professeur, 8, 8, GD_IndisponibiliteSouple, Cycle1);
    Disponibilite(GA_Classe, classe, 7, 7, GD_IndisponibiliteDure, Cycle1);

    TOccupationsRessourceDeCours o(*Base);
    o.Initialiser(cours, Cycle1);
    // The course has three resources but only two occupations, for the teacher and the class, as
    // the group gets none.
    ASSERT_EQ(o.Occupations().size(), 2u);
    for (const auto &occ : o.Occupations()) EXPECT_TRUE(occ->IgnoreDP());
    const TypeGenreRessourceEtNumero prof{G::Professeur, Professeur}, cl{G::Classe, classe};
    struct Cas {
        uint32_t place;
        std::vector<TypeGenreRessourceEtNumero> indispos, occupees;
    };
    // At 3 the teacher's other course counts; at 5 the examined course itself does not; at 7 both
    // hard rows show; at 8 the row is soft, so nobody is unavailable.
    const Cas cas[] = {{3, {}, {prof}}, {5, {}, {}}, {7, {cl, prof}, {}}, {8, {}, {}}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.place);
        TypeEnsembleGenreRessourceEtNumero indispos, occupees;
        indispos.Add({G::Salle, 99}); // emptied first
        o.RessourcesIndisposEtOccupeesALaPlace(c.place, indispos, occupees);
        TypeEnsembleGenreRessourceEtNumero attendus, attendues;
        for (const auto &r : c.indispos) attendus.Add(r);
        for (const auto &r : c.occupees) attendues.Add(r);
        EXPECT_EQ(indispos, attendus);
        EXPECT_EQ(occupees, attendues);
        // Starting from -1 shows that both counts are written even when the answer is 0.
        int32_t ni = -1, no = -1;
        o.NombreRessourcesIndisposEtOccupeesALaPlace(c.place, ni, no);
        EXPECT_EQ(ni, int32_t(c.indispos.size()));
        EXPECT_EQ(no, int32_t(c.occupees.size()));
        EXPECT_EQ(o.NombreRessourcesIndisposALaPlace(c.place), ni);
    }
}
