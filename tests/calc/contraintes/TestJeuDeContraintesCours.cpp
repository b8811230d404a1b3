#include "calc/contraintes/JeuDeContraintesCours.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/contraintes/ContraintesEssai.h"

#include "calc/noyau/CumulParPlace.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursIntermediaires.h"
#include "school/cours/CauseAnnulationCours.h"

#include <set>

using namespace Qt::StringLiterals;

namespace {

constexpr TypeGenreRessource GProfJ = TypeGenreRessource::Professeur;
constexpr TypeGenreRessource GClasseJ = TypeGenreRessource::Classe;

struct JeuCoursEssai : TEcoleCalculEssai {
    uint32_t Professeur = 0, Division = 0, Evalue = 0;
    uint32_t PlacesParJour = 0, PlacesParCycle = 0;
    std::unique_ptr<TJeuDeContraintesCours> Jeu;
    TOccupationEssai *Occupation = nullptr;
    TCompteurEssai *ParCours = nullptr;
    TCompteurEssai *ParRessource = nullptr;
    std::unique_ptr<TValeursPlaces> Valeurs;

    void SetUp() override {
        SemainesAB(4);
        Construire([&] {
            Professeur = Prof(u"Martin"_s);
            Division = Classe(u"6A"_s);
            Evalue = Cours(2, Semaines(1, 4));
            Lier(Evalue, GProfJ, Professeur);
            Lier(Evalue, GClasseJ, Division);
        });
        OuvrirCalcul();
        Jeu = CreerJeu(false);
        PlacesParJour = Jeu->ContexteCours()->InfoBase.PlacesParJour;
        PlacesParCycle = Jeu->ContexteCours()->InfoBase.PlacesParCycle;
        Valeurs = std::make_unique<TValeursPlaces>(Jeu->ContexteCours()->InfoBase);
    }
    std::unique_ptr<TJeuDeContraintesCours> CreerJeu(bool ASubstitut) {
        std::unique_ptr<TJeuDeContraintesCours> j;
        if (ASubstitut)
            j = std::make_unique<TJeuDeContraintesSubstitut>(*Base, nullptr, TypeDiagnostics());
        else
            j = std::make_unique<TJeuDeContraintesCoursAnnuel>(*Base, nullptr, TypeDiagnostics());
        auto occupation = std::make_unique<TOccupationEssai>(*Base);
        auto parCours = std::make_unique<TCompteurEssai>(*Base, TypeDiagnostics{DiagVoeuCours});
        auto parRessource = std::make_unique<TCompteurEssai>(*Base, TypeDiagnostics());
        Occupation = occupation.get();
        ParCours = parCours.get();
        ParRessource = parRessource.get();
        std::vector<std::unique_ptr<TContrainte>> cours, ressource, cousin;
        cours.push_back(std::move(parCours));
        ressource.push_back(std::move(parRessource));
        cousin.push_back(std::move(occupation));
        j->AjouterContraintes(ncContrainteDeCours, std::move(cours));
        j->AjouterContraintes(ncContrainteDeRessource, std::move(ressource));
        j->AjouterContraintes(ncContrainteDeCousin, std::move(cousin));
        return j;
    }
    void Evaluer(uint32_t ACours, TDiagnostics *ADiagnostics = nullptr,
                 TypeModeEvaluationCours AMode = meEvaluerCoursPlacesPossibles,
                 TypeDiagnostics AInactifs = {}) {
        Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), ACours, Semaines(1, 4), AMode,
                                             ADiagnostics, nullptr, AInactifs, *Valeurs,
                                             cModeManuel);
    }
    std::set<int32_t> Interdites(TypeDomaine ADomaine = Semaines(1, 4)) const {
        std::set<int32_t> r;
        // The starts that would run past the end of their day are not the cousins' doing.
        for (int32_t p = 0; p < int32_t(PlacesParCycle); ++p)
            if (uint32_t(p) % PlacesParJour + 2 <= PlacesParJour && !Valeurs->Possible(ADomaine, p))
                r.insert(p);
        return r;
    }
};

} // namespace

// Two placed cousins of the teacher forbid exactly the starts whose span meets theirs, with the
// teacher named in the diagnosis; without them every start inside a day is possible.
TEST_F(JeuCoursEssai, CousinsDuProfesseurInterdisentLeurPlage) {
    Evaluer(Evalue);
    for (int32_t p = 0; p < int32_t(PlacesParCycle); ++p) {
        if (uint32_t(p) % PlacesParJour + 2 <= PlacesParJour) {
            EXPECT_TRUE(Valeurs->Possible(Semaines(1, 4), p)) << p;
        }
    }
    // Once per resource, the teacher and the class, without any cousin.
    EXPECT_EQ(Occupation->Initialisations, 2);
    EXPECT_EQ(Occupation->Finalisations, 2);
    EXPECT_TRUE(Occupation->Domaines.empty());
    ParRessource->Ressources.clear();

    Construire([&] {
        Lier(CoursPlace(1, 3, Semaines(1, 4)), GProfJ, Professeur);
        Lier(CoursPlace(2, PlacesParJour + 2, Semaines(1, 4)), GProfJ, Professeur);
    });
    TDiagnostics diagnostics(*Base, DomainePlein);
    Evaluer(Evalue, &diagnostics);
    const std::set<int32_t> attendues{2, 3, int32_t(PlacesParJour) + 1, int32_t(PlacesParJour) + 2,
                                      int32_t(PlacesParJour) + 3};
    EXPECT_EQ(Interdites(), attendues);
    for (int32_t p : attendues) {
        EXPECT_TRUE(Valeurs->DiagnosticsALaPlace(p, Semaines(1, 4)).Contient(DiagOccupe)) << p;
        EXPECT_TRUE(
            diagnostics
                .DiagnosticsRessourceNumeroDuGenre(GProfJ, Professeur, Semaines(1, 4), uint32_t(p))
                .Contient(DiagOccupe))
            << p;
        EXPECT_FALSE(
            diagnostics
                .DiagnosticsRessourceNumeroDuGenre(GClasseJ, Division, Semaines(1, 4), uint32_t(p))
                .Contient(DiagOccupe))
            << p;
    }
    EXPECT_EQ(Occupation->Initialisations, 4);
    EXPECT_EQ(Occupation->Finalisations, 4);
    EXPECT_EQ(Occupation->Domaines.size(), 2u);
    ASSERT_EQ(ParRessource->Ressources.size(), 2u);
    EXPECT_EQ(ParRessource->Ressources[0].Genre, GProfJ);
    EXPECT_EQ(ParRessource->Ressources[0].Numero, Professeur);
    EXPECT_EQ(ParRessource->Ressources[1].Genre, GClasseJ);
}

// A cousin to ignore, an unplaced cousin and a cousin of another status are no cousins.
TEST_F(JeuCoursEssai, CousinsIgnores) {
    uint32_t ignore = 0, nonPlace = 0, remplacement = 0;
    Construire([&] {
        ignore = CoursPlace(1, 3, Semaines(1, 4));
        Lier(ignore, GProfJ, Professeur);
        nonPlace = CreerCours(*Base, Semaines(1, 4), [&](TypeCours &c) {
            c.Place = 5;
            c.DomaineCours = Semaines(1, 4);
            c.Etat = APoser;
        });
        Lier(nonPlace, GProfJ, Professeur);
        remplacement = CreerCours(*Base, Semaines(1, 4), [&](TypeCours &c) {
            c.Place = 7;
            c.DomaineCours = Semaines(1, 4);
            c.Etat = Pose;
            c.StatutCours = EnseignementRemplacement;
        });
        Lier(remplacement, GProfJ, Professeur);
    });
    Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), Evalue, Semaines(1, 4),
                                         meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
                                         *Valeurs, ignore, TypeDomaine(), cModeManuel, nullptr);
    EXPECT_EQ(Interdites(), std::set<int32_t>());
    // 0 ignores nobody.
    Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), Evalue, Semaines(1, 4),
                                         meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
                                         *Valeurs, 0, TypeDomaine(), cModeManuel, nullptr);
    EXPECT_EQ(Interdites(), (std::set<int32_t>{2, 3}));
}

// The weeks of a cousin cancelled for the evaluation do not count: a cousin cancelled over
// part of the domain is applied on the rest, one cancelled over the whole domain is never
// passed on, while Initialiser and Finaliser still run once per resource.
TEST_F(JeuCoursEssai, CousinAnnuleSurUnePartieDuDomaine) {
    uint32_t cousin = 0;
    Construire([&] {
        cousin = CoursPlace(1, 3, Semaines(1, 4));
        Lier(cousin, GProfJ, Professeur);
    });
    auto evaluer = [&](TypeDomaine AAnnulation) {
        Occupation->Domaines.clear();
        Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), Evalue, Semaines(1, 4),
                                             meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
                                             *Valeurs, cousin, AAnnulation, cModeManuel, nullptr);
    };
    evaluer(Semaines(1, 2));
    ASSERT_EQ(Occupation->Domaines.size(), 1u);
    EXPECT_EQ(Occupation->Domaines[0], Semaines(3, 4));
    EXPECT_TRUE(Valeurs->Possible(Semaines(1, 2), 3));
    EXPECT_FALSE(Valeurs->Possible(Semaines(3, 4), 3));

    const int avant = Occupation->Initialisations;
    evaluer(Semaines(1, 4));
    EXPECT_TRUE(Occupation->Domaines.empty());
    EXPECT_EQ(Occupation->Initialisations - avant, 2);
    EXPECT_EQ(Occupation->Finalisations, Occupation->Initialisations);
    // The substitute set evaluates the same course with its own context.
    Jeu = CreerJeu(true);
    Evaluer(Evalue);
    EXPECT_TRUE(Jeu->ContexteCours()->PourSubstitut);
    EXPECT_EQ(Occupation->Finalisations, Occupation->Initialisations);
}

// A constraint whose diagnostics are all inactive is not applied; a child of an unplaced father
// has the 54 diagnostics switched off, not the occupations.
TEST_F(JeuCoursEssai, DiagnosticsInactifs) {
    Evaluer(Evalue, nullptr, meEvaluerCoursPlacesPossibles, {DiagVoeuCours});
    EXPECT_TRUE(ParCours->Ressources.empty());
    Evaluer(Evalue);
    EXPECT_EQ(ParCours->Ressources.size(), 1u);

    int inactifs = 0;
    for (int d = 0; d < NombreDiagnostics; ++d)
        inactifs += DiagnosticsInactifsFilsDePereNonPlace().Contient(TypeDiagnostic(d));
    EXPECT_EQ(inactifs, 54);
    uint32_t fils = 0;
    Construire([&] {
        const uint32_t pere = CreerCours(*Base, Semaines(1, 4), [&](TypeCours &c) {
            c.Parente = CoursPere;
            c.Etat = APoser;
        });
        fils = Fils(pere, TypeGenrePeriode::SemaineAB, 0, 1);
        Lier(fils, GProfJ, Professeur);
    });
    ParCours->Ressources.clear();
    const int avant = Occupation->Initialisations;
    Evaluer(fils);
    EXPECT_TRUE(ParCours->Ressources.empty());
    EXPECT_EQ(Occupation->Initialisations - avant, 1);
    EXPECT_TRUE(Jeu->ContexteCours()->CoursAEvaluerPlus.FilsDePereNonPlace);
    EXPECT_FALSE(Jeu->ContexteCours()->DiagnosticsInactifs().Contient(DiagOccupe));
}

// A resource whose relation holds none of the evaluated weeks is skipped.
TEST_F(JeuCoursEssai, RessourceHorsDomaineIgnoree) {
    uint32_t cours = 0;
    Construire([&] {
        cours = Cours(1, Semaines(1, 4));
        Lier(cours, GProfJ, Professeur, Semaines(5, 6));
        Lier(cours, GClasseJ, Division);
    });
    Evaluer(cours);
    ASSERT_EQ(ParRessource->Ressources.size(), 1u);
    EXPECT_EQ(ParRessource->Ressources[0].Genre, GClasseJ);
}

// Whatever raises during an evaluation, the counters go back to the reserve, the pooled totals
// are where they were and the context is emptied; a missing course raises the same way.
TEST_F(JeuCoursEssai, NettoyageApresException) {
    Construire([&] { Lier(CoursPlace(1, 3, Semaines(1, 4)), GProfJ, Professeur); });
    Occupation->DimensionnerValeursIntermediaires(2);
    Evaluer(Evalue);
    const int32_t reserve = TReserveVI::Instance()->Count();
    const int32_t cumuls = TCumulParPlace::NombreEnReserve();
    Occupation->Lever = true;
    EXPECT_THROW(Evaluer(Evalue), std::runtime_error);
    EXPECT_THROW(Evaluer(999999), Exception);
    for (TContrainte *c : {static_cast<TContrainte *>(Occupation)})
        EXPECT_EQ(static_cast<TContrainteIndirecte *>(c)->PremieresValeursIntermediaires(),
                  nullptr);
    EXPECT_FALSE(Jeu->ContexteCours()->GerePlacesOuCousinGenant());
    EXPECT_EQ(Jeu->ContexteCours()->NumerosCousinsAIgnorer, nullptr);
    Occupation->Lever = false;
    Evaluer(Evalue);
    EXPECT_EQ(TReserveVI::Instance()->Count(), reserve);
    EXPECT_EQ(TCumulParPlace::NombreEnReserve(), cumuls);
    EXPECT_EQ(Interdites(), (std::set<int32_t>{2, 3}));
}

// The diagnostic for violation of each diagnostic is the last registered one; an unregistered
// diagnostic gives DiagAucun.
TEST_F(JeuCoursEssai, DiagnosticsPourViolation) {
    EXPECT_EQ(TContrainteCours::ToDiagnosticsPourViolation({DiagConseilOccupeFF}),
              TypeDiagnostics{DiagAucun});
    TContrainteCours premiere(*Base, {DiagConseilOccupeOF, DiagConseilOccupeFO},
                              DiagPlageHoraireGarantie);
    TOccupationEssai seconde(*Base, {DiagConseilOccupeFO}, DiagConseilOccupeFO,
                             DiagDemiJourneeTravaillee);
    EXPECT_EQ(TContrainteCours::ToDiagnosticsPourViolation({DiagConseilOccupeOF}),
              TypeDiagnostics{DiagPlageHoraireGarantie});
    EXPECT_EQ(
        TContrainteCours::ToDiagnosticsPourViolation({DiagConseilOccupeOF, DiagConseilOccupeFO}),
        (TypeDiagnostics{DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee}));
    EXPECT_EQ(
        TContrainteCours::ToDiagnosticsPourViolation({DiagConseilOccupeOF, DiagConseilOccupeFF}),
        (TypeDiagnostics{DiagPlageHoraireGarantie, DiagAucun}));
}

// A permutation evaluation keeps the course filter only during the application.
TEST_F(JeuCoursEssai, PermutablesLeTempsDeLApplication) {
    bool vu = false;
    ParCours->Action = [&](TValeursPlaces &) { vu = bool(Jeu->CoursEstPermutable()); };
    Jeu->AppliquerContraintesCoursPermutables(TypeDateEffet(), Evalue, Semaines(1, 4), nullptr, {},
                                              *Valeurs, [](uint32_t) { return true; });
    EXPECT_TRUE(vu);
    EXPECT_FALSE(bool(Jeu->CoursEstPermutable()));
    EXPECT_TRUE(Jeu->ContexteCours()->AvecOption(oeAvecPermutations));
}

// The set keeps the cousin relations of a resource and the masks of the evaluated course from
// one application to the next: every write between two applications is seen at the next one,
// whether it moves a cousin, adds, drops or moves a relation, changes a status, or is rolled
// back.
// The constraints of a level share what they read of the cousins, within the level only: the
// class's cousins are not the teacher's, though their lists are of one length (and may take
// the memory the teacher's left), nor those of the evaluation before.
TEST_F(JeuCoursEssai, CousinsLusParNiveau) {
    const int32_t j = int32_t(PlacesParJour);
    Construire([&] {
        Lier(CoursPlace(1, 3, Semaines(1, 4)), GProfJ, Professeur);
        Lier(CoursPlace(1, uint32_t(j + 5), Semaines(1, 4)), GClasseJ, Division);
    });
    for (int k = 0; k < 2; ++k) {
        Evaluer(Evalue);
        EXPECT_EQ(Interdites(), (std::set<int32_t>{2, 3, j + 4, j + 5}));
    }
    uint32_t autre = 0;
    Construire([&] { autre = CoursPlace(1, 7, Semaines(1, 4)); });
    Construire([&] { Lier(autre, GClasseJ, Division); });
    Evaluer(Evalue);
    EXPECT_EQ(Interdites(), (std::set<int32_t>{2, 3, 6, 7, j + 4, j + 5}));
}

// Courses of one teacher evaluated in turn with no write between: each sees the others as its
// cousins, never itself, and a cousin to ignore is left out of that evaluation only.
TEST_F(JeuCoursEssai, CousinsGardesSelonLeCoursEvalue) {
    const int32_t j = int32_t(PlacesParJour);
    uint32_t a = 0, b = 0;
    Construire([&] {
        a = CoursPlace(2, 3, Semaines(1, 4));
        Lier(a, GProfJ, Professeur);
        b = CoursPlace(2, uint32_t(j + 2), Semaines(1, 4));
        Lier(b, GProfJ, Professeur);
    });
    const std::set<int32_t> parA{2, 3, 4}, parB{j + 1, j + 2, j + 3};
    std::set<int32_t> lesDeux = parA;
    lesDeux.insert(parB.begin(), parB.end());
    struct Cas {
        const char *Nom;
        uint32_t Cours;
        uint32_t AIgnorer;
        std::set<int32_t> Attendues;
    };
    const std::vector<Cas> cas{
        {"évalué seul", Evalue, 0, lesDeux},
        {"le premier", a, 0, parB},
        {"le second", b, 0, parA},
        {"évalué, le premier ignoré", Evalue, a, parB},
        {"évalué encore", Evalue, 0, lesDeux},
    };
    for (int tour = 0; tour < 2; ++tour)
        for (const Cas &c : cas) {
            SCOPED_TRACE(c.Nom);
            Jeu->AppliquerContraintesCoursNumero(
                TypeDateEffet(), c.Cours, Semaines(1, 4), meEvaluerCoursPlacesPossibles, nullptr,
                nullptr, {}, *Valeurs, c.AIgnorer, TypeDomaine(), cModeManuel, nullptr);
            EXPECT_EQ(Interdites(), c.Attendues);
        }
}

TEST_F(JeuCoursEssai, DonneesGardeesSuiventLesEcritures) {
    const int32_t j = int32_t(PlacesParJour);
    uint32_t a = 0, b = 0, relationA = 0, relationB = 0, remplacement = 0, autreProf = 0;
    Construire([&] {
        a = CoursPlace(1, 3, Semaines(1, 4));
        relationA = Lier(a, GProfJ, Professeur);
        autreProf = Prof(u"Durand"_s);
    });
    Evaluer(Evalue);
    EXPECT_EQ(Interdites(), (std::set<int32_t>{2, 3}));

    const auto modifierCours = [&](uint32_t ACours, const std::function<void(TypeCours &)> &AF) {
        Construire([&] {
            TypeCours r = Base->XiCours->GetExistant(ACours);
            AF(r);
            Base->XiCours->Modifier(ACours, r);
        });
    };
    struct Etape {
        const char *Nom;
        std::function<void()> Ecrire;
        std::set<int32_t> Attendues;
    };
    const std::vector<Etape> etapes{
        {"cousin déplacé", [&] { modifierCours(a, [](TypeCours &r) { r.Place = 5; }); }, {4, 5}},
        {"relation ajoutée",
         [&] {
             Construire([&] {
                 b = CoursPlace(1, uint32_t(j + 2), Semaines(1, 4));
                 relationB = Lier(b, GProfJ, Professeur);
             });
         },
         {4, 5, j + 1, j + 2}},
        {"relation supprimée",
         [&] { Construire([&] { Base->XiRelationCoursRessource->Supprimer({relationB}); }); },
         {4, 5}},
        {"relation vers un autre professeur",
         [&] {
             Construire([&] {
                 TypeRelationCoursRessource r =
                     Base->XiRelationCoursRessource->GetExistant(relationA);
                 r.NumeroRessource = autreProf;
                 Base->XiRelationCoursRessource->Modifier(relationA, r);
             });
         },
         {}},
        {"cours de remplacement",
         [&] {
             Construire([&] {
                 remplacement = CreerCours(*Base, Semaines(1, 4), [&](TypeCours &c) {
                     c.Place = 3;
                     c.DomaineCours = Semaines(1, 4);
                     c.Etat = Pose;
                     c.StatutCours = EnseignementRemplacement;
                 });
                 Lier(remplacement, GProfJ, Professeur);
             });
         },
         {}},
        // Only the status changes: the relation list of the resource did not move.
        {"statut normal",
         [&] {
             modifierCours(remplacement, [](TypeCours &r) { r.StatutCours = EnseignementNormal; });
         },
         {2, 3}},
        {"cousin retiré",
         [&] { modifierCours(remplacement, [](TypeCours &r) { r.Etat = APoser; }); },
         {}},
    };
    for (const Etape &e : etapes) {
        SCOPED_TRACE(e.Nom);
        e.Ecrire();
        Evaluer(Evalue);
        EXPECT_EQ(Interdites(), e.Attendues);
    }

    // A cousin made inside a transaction counts there and no more once it is rolled back.
    {
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
        Lier(CoursPlace(1, uint32_t(j + 5), Semaines(1, 4)), GProfJ, Professeur);
        Evaluer(Evalue);
        EXPECT_EQ(Interdites(), (std::set<int32_t>{j + 4, j + 5}));
        tr->Rollback();
    }
    Evaluer(Evalue);
    EXPECT_EQ(Interdites(), std::set<int32_t>());
}

// The mask of the evaluated course follows its relations: a teacher first held on weeks 1 and 2
// only, then on every week, has the cousin's places forbidden on the weeks of the moment.
TEST_F(JeuCoursEssai, MasqueGardeSuitLesRelationsDuCours) {
    uint32_t evalue = 0, relation = 0;
    Construire([&] {
        evalue = Cours(2, Semaines(1, 4));
        relation = Lier(evalue, GProfJ, Professeur, Semaines(1, 2));
        Lier(CoursPlace(1, 3, Semaines(1, 4)), GProfJ, Professeur);
    });
    Evaluer(evalue);
    EXPECT_EQ(Interdites(Semaines(1, 2)), (std::set<int32_t>{2, 3}));
    EXPECT_EQ(Interdites(Semaines(3, 4)), std::set<int32_t>());
    Construire([&] {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(relation);
        r.DomaineRelation = DomainePlein;
        Base->XiRelationCoursRessource->Modifier(relation, r);
    });
    Evaluer(evalue);
    EXPECT_EQ(Interdites(Semaines(3, 4)), (std::set<int32_t>{2, 3}));
}
