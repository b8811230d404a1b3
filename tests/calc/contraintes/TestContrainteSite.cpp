#include "calc/contraintes/ContrainteSite.h"

#include "calc/contraintes/JeuUniqueEssai.h"

#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/classes/TrajetSite.h"
#include "school/parametres/ParametresSite.h"

#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

constexpr TypeGenreRessource GProfS = TypeGenreRessource::Professeur;

const TypeDiagnostics DiagsSite{
    DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
    DiagSitesIncompatiblesNbTransitionsJour, DiagSitesIncompatiblesNbTransitionsHebdo,
    DiagRemplacementHorsMemeSitePresence};

// Five days of ten places, two sites X and Y, changes at any time without a count limit; each
// case has its own teacher, whose one-place course is on site X.
struct SiteEssai : TJeuUniqueEssai {
    uint32_t X = 0, Y = 0, Professeur = 0, Evalue = 0, FNumero = 0;

    void SetUp() override {
        SemainesAB(4);
        Construire([&] {
            X = Base->XiSite->Creer(
                TypeSite{0, OCS_Utilisateur, u"X"_s, TXiSite::CouleurParDefaut});
            Y = Base->XiSite->Creer(
                TypeSite{0, OCS_Utilisateur, u"Y"_s, TXiSite::CouleurParDefaut});
        });
        Regler([](TParametresSite &) {});
    }
    // Both sides changed alike by AChanger, from changes at any time without limits.
    void Regler(const std::function<void(TParametresSite &)> &AChanger) {
        TParametresSite &p = *Base->ParametresSite;
        for (const TypeGenreRessourceSite g : {grsProfesseur, grsEleve}) {
            p.SetGenreActivation(g, ToutMoment);
            p.SetMaxChangements(g, 10);
            p.SetMaxChangementsCycle(g, -1);
            for (const TypeGenrePauseSite pause : {gpsPause1, gpsPause2, gpsPause3})
                p.SetActivationPause(g, pause, false);
        }
        AChanger(p);
    }
    void Trajets(double APlaces) {
        Construire([&] {
            const TypeDuree d{APlaces / 24};
            Base->XiTrajetSite->Creer(TypeTrajetSite{0, X, Y, d});
            Base->XiTrajetSite->Creer(TypeTrajetSite{0, Y, X, d});
        });
    }
    // A cousin of one place per entry (place, its own site, the site of a room it has or 0).
    void Nouveau(std::initializer_list<std::tuple<uint32_t, uint32_t, uint32_t>> ACousins) {
        Construire([&] {
            Professeur = Prof(u"Martin%1"_s.arg(++FNumero));
            Evalue = CreerCours(*Base, Semaines(1, 4), [&](TypeCours &c) {
                c.Duree = 1;
                c.NumeroSite = X;
            });
            Lier(Evalue, GProfS, Professeur);
            for (auto [place, site, siteSalle] : ACousins) {
                const uint32_t cousin = CoursPlace(1, place, Semaines(1, 4));
                TypeCours r = Base->XiCours->GetExistant(cousin);
                r.NumeroSite = site;
                Base->XiCours->Modifier(cousin, r);
                Lier(cousin, GProfS, Professeur);
                if (siteSalle) {
                    const uint32_t salle = Base->XiSalle->Creer(TypeSalle{
                        0, u"S%1-%2"_s.arg(FNumero).arg(place), 1, 30, siteSalle, false, {}, 0});
                    Lier(cousin, TypeGenreRessource::Salle, salle);
                }
            }
        });
        OuvrirCalcul();
    }
    // The annual set leaves the replacement's site rule off, as its composition does.
    std::set<int32_t> Evaluer(bool ASubstitut = false,
                              TypeDiagnostics AInactifs = {DiagRemplacementHorsMemeSitePresence}) {
        CreerJeu(ncContrainteDeCousin, std::make_unique<TContrainteSite>(*Base, DiagsSite),
                 ASubstitut);
        TJeuUniqueEssai::Evaluer(Evalue, Semaines(1, 4),
                                 ASubstitut ? meEvaluerSubstitutPlacesPossibles
                                            : meEvaluerCoursPlacesPossibles,
                                 nullptr, AInactifs);
        return Interdites(Semaines(1, 4), 1);
    }
};

} // namespace

// Travel between a course on X and a cousin of day 0: none on the same site; without a
// journey row the rest of the day both ways; a journey of one place the place on each side;
// nothing before a cousin at the day's first place nor after one at its last; a cousin on two
// sites meets even a course on one of them.
TEST_F(SiteEssai, DureesDeTrajet) {
    struct Cas {
        const char *Nom;
        double Trajet; // places; below 0: no journey row
        uint32_t Place, Site, SiteSalle;
        std::set<int32_t> Attendues;
    };
    const Cas cas[] = {
        {"sans trajet", -1, 3, 1, 0, Plages({{0, 2}, {4, 9}})},
        {"cousin en première place", -1, 0, 1, 0, Plages({{1, 9}})},
        {"cousin en dernière place", -1, 9, 1, 0, Plages({{0, 8}})},
        {"même site", 1, 3, 0, 0, {}},
        {"trajet d'une place", 1, 3, 1, 0, {2, 4}},
        {"cousin sur deux sites", 1, 3, 0, 1, {2, 4}},
    };
    bool trajets = false;
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        if (c.Trajet >= 0 && !trajets) {
            Trajets(c.Trajet);
            trajets = true;
        }
        // The cases without a row come before the first with one.
        ASSERT_EQ(c.Trajet >= 0, trajets);
        const uint32_t site = c.Site == 1 ? Y : X;
        Nouveau({{c.Place, c.SiteSalle ? X : site, c.SiteSalle ? Y : 0}});
        const std::set<int32_t> interdites = Evaluer();
        EXPECT_EQ(interdites, c.Attendues);
        if (!interdites.empty()) {
            EXPECT_TRUE(DiagnosticEn(*interdites.begin(), Semaines(1, 1),
                                     DiagSitesIncompatiblesDureeTrajet));
        }
    }
}

// Changes on breaks only (a break at place 5): a course on X cannot share with a cousin on Y
// the stretch of the day between breaks around it; at any time, a journey of no length
// allows everything.
TEST_F(SiteEssai, Pauses) {
    Trajets(0);
    for (const bool surPauses : {true, false}) {
        SCOPED_TRACE(surPauses);
        Regler([&](TParametresSite &p) {
            for (const TypeGenreRessourceSite g : {grsProfesseur, grsEleve}) {
                p.SetGenreActivation(g, surPauses ? SurPauses : ToutMoment);
                p.SetActivationPause(g, gpsPause2, true);
                p.SetPositionPause(g, gpsPause2, 5);
            }
        });
        Nouveau({{2, Y, 0}});
        const std::set<int32_t> interdites = Evaluer();
        EXPECT_EQ(interdites, surPauses ? Plages({{0, 1}, {3, 4}}) : Plages({}));
        if (surPauses) {
            EXPECT_TRUE(DiagnosticEn(0, Semaines(1, 1), DiagSitesIncompatiblesHeureTransition));
        }
    }
}

// Day 0 holds a change already (X at place 1, Y at place 3): with no change allowed a day,
// only the gaps that add none stay open; with one change a week, a lone cousin on Y on day 2
// closes both its gaps too.
TEST_F(SiteEssai, NombreDeChangements) {
    Trajets(0);
    struct Cas {
        const char *Nom;
        int32_t MaxJour, MaxCycle;
        TypeDiagnostic Diag;
        std::set<int32_t> Attendues;
    };
    const Cas cas[] = {
        {"par jour", 0, -1, DiagSitesIncompatiblesNbTransitionsJour,
         Plages({{4, 9}, {20, 22}, {24, 29}})},
        {"par semaine", 10, 1, DiagSitesIncompatiblesNbTransitionsHebdo,
         Plages({{4, 9}, {20, 22}, {24, 29}})},
        {"sans limite", 10, -1, DiagAucun, {}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        Regler([&](TParametresSite &p) {
            for (const TypeGenreRessourceSite g : {grsProfesseur, grsEleve}) {
                p.SetMaxChangements(g, c.MaxJour);
                p.SetMaxChangementsCycle(g, c.MaxCycle);
            }
        });
        Nouveau({{1, X, 0}, {3, Y, 0}, {23, Y, 0}});
        EXPECT_EQ(Evaluer(), c.Attendues);
        if (c.Diag != DiagAucun) {
            EXPECT_TRUE(DiagnosticEn(5, Semaines(1, 1), c.Diag));
        }
    }
}

// A replacing teacher on X on day 0 only: the other days are refused; with the diagnostic
// off, as in the annual set, nothing is.
TEST_F(SiteEssai, RemplacementSurLeMemeSite) {
    // Four weeks from Monday 4 September 2023: the weeks a cousin is held.
    Annee(45173, 45198);
    Nouveau({{3, X, 0}});
    EXPECT_EQ(Evaluer(true, {}), Plages({{10, 49}}));
    EXPECT_TRUE(DiagnosticEn(10, Semaines(1, 1), DiagRemplacementHorsMemeSitePresence));
    EXPECT_TRUE(Evaluer(true, TypeDiagnostics{DiagRemplacementHorsMemeSitePresence}).empty());
}

// One change a week, made on day 0: evaluated at a single place of day 2 next to a cousin on
// Y, the course is refused with the weekly count, day 0 counting though it is not evaluated.
TEST_F(SiteEssai, SemaineSurPlaceUnique) {
    Trajets(0);
    for (const int32_t maxCycle : {1, -1}) {
        SCOPED_TRACE(maxCycle);
        Regler([&](TParametresSite &p) {
            for (const TypeGenreRessourceSite g : {grsProfesseur, grsEleve})
                p.SetMaxChangementsCycle(g, maxCycle);
        });
        Nouveau({{1, X, 0}, {3, Y, 0}, {23, Y, 0}});
        CreerJeu(ncContrainteDeCousin, std::make_unique<TContrainteSite>(*Base, DiagsSite));
        Jeu->DiagnosticCoursAPlaceUnique(TypeDateEffet(), Evalue, Semaines(1, 4), 24, *Valeurs,
                                         {DiagRemplacementHorsMemeSitePresence}, nullptr, false);
        EXPECT_EQ(Valeurs->Possible(Semaines(1, 4), 24), maxCycle < 0);
    }
}

// A father whose first child is on X and second on Y ends on Y: next to a cousin on Y it only
// needs the journey when it follows the cousin (the start that runs into the cousin is left to
// the occupation, the cousin being in the way there); a course on X alone needs it both ways.
TEST_F(SiteEssai, CoursPereSurDeuxSites) {
    Trajets(1);
    for (const bool pere : {true, false}) {
        SCOPED_TRACE(pere);
        Construire([&] {
            Professeur = Prof(u"Martin%1"_s.arg(++FNumero));
            Evalue = CreerCours(*Base, Semaines(1, 4), [&](TypeCours &c) {
                c.Duree = 2;
                c.NumeroSite = pere ? 0 : X;
                if (pere) c.Parente = CoursPere;
            });
            Lier(Evalue, GProfS, Professeur);
            if (pere)
                for (const auto &[decalage, site] : {std::pair{0u, X}, std::pair{1u, Y}}) {
                    const uint32_t fils = Fils(Evalue, TypeGenrePeriode::SemaineAB, decalage, 1);
                    TypeCours r = Base->XiCours->GetExistant(fils);
                    r.NumeroSite = site;
                    Base->XiCours->Modifier(fils, r);
                    Lier(fils, GProfS, Professeur);
                }
            const uint32_t cousin = CreerCours(*Base, Semaines(1, 4), [&](TypeCours &c) {
                c.Place = 5;
                c.DomaineCours = Semaines(1, 4);
                c.Etat = Pose;
                c.NumeroSite = Y;
            });
            Lier(cousin, GProfS, Professeur);
        });
        OuvrirCalcul();
        CreerJeu(ncContrainteDeCousin, std::make_unique<TContrainteSite>(*Base, DiagsSite));
        TJeuUniqueEssai::Evaluer(Evalue, Semaines(1, 4), meEvaluerCoursPlacesPossibles, nullptr,
                                 {DiagRemplacementHorsMemeSitePresence});
        EXPECT_EQ(Interdites(Semaines(1, 4), 2), pere ? Plages({{6, 6}}) : Plages({{3, 6}}));
    }
}

// The impossible sites of a course of no site of its own among X and Y. Not placed, it is not tried
// site by site; placed just after a cousin on Y (no journey between the sites), X is found
// impossible; a room on X excludes Y by the course's structure, placed or not.
TEST_F(SiteEssai, SitesImpossiblesPourCours) {
    Nouveau({{0, Y, 0}});
    CreerJeu(ncContrainteDeCousin, std::make_unique<TContrainteSite>(
                                       *Base, DiagsSite, DiagSitesIncompatiblesDureeTrajet));
    const TCardinalDynArray candidats{X, Y};
    const auto impossibles = [&](bool AStructure) {
        const TypeCours c = Base->XiCours->GetExistant(Evalue);
        const TypeEnsembleCardinal r = Jeu->SitesImpossiblesPourCoursNumero(
            Evalue, c, candidats, AStructure, false, Semaines(1, 4));
        std::set<uint32_t> sites;
        for (uint32_t s : r) sites.insert(s);
        return sites;
    };
    const auto placer = [&](TypeEtatCours AEtat) {
        Construire([&] {
            TypeCours c = Base->XiCours->GetExistant(Evalue);
            c.NumeroSite = 0;
            c.Place = 1;
            c.Etat = AEtat;
            c.DomaineCours = Semaines(1, 4);
            c.Periode = TypeGenrePeriode::SemaineAB;
            Base->XiCours->Modifier(Evalue, c);
        });
    };
    placer(APoser);
    EXPECT_EQ(impossibles(true), std::set<uint32_t>());
    placer(Pose);
    EXPECT_EQ(impossibles(false), std::set<uint32_t>{X});
    placer(APoser);
    Construire([&] {
        const uint32_t salle = Base->XiSalle->Creer(TypeSalle{0, u"SX"_s, 1, 30, X, false, {}, 0});
        Lier(Evalue, TypeGenreRessource::Salle, salle);
    });
    EXPECT_EQ(impossibles(true), std::set<uint32_t>{Y});
    EXPECT_EQ(impossibles(false), std::set<uint32_t>());
}
