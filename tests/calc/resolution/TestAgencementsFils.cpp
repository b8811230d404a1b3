#include "calc/resolution/ResolutionEssai.h"

#include "calc/resolution/AgencementsFils.h"
#include "calc/resolution/ServicesResolution.h"

#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/noyau/DomainesPourCalcul.h"

struct TAgencementsEssai : TResolutionEssai {
    int NumeroProf = 0;
    // A father of ADuree with children of the given durations and weeks, each child with a
    // teacher of its own unless AProfCommun.
    uint32_t Famille(TypeGenrePeriode APeriodePere, uint32_t ADuree,
                     std::initializer_list<std::pair<uint32_t, TypeGenrePeriode>> AFils,
                     bool AProfCommun) {
        uint32_t pere = 0;
        Construire([&] {
            pere = Pere(ADuree, Annee);
            TypeCours p = Base->XiCours->GetExistant(pere);
            p.Periode = APeriodePere;
            Base->XiCours->Modifier(pere, p);
            const uint32_t commun = Prof(QStringLiteral("Commun%1").arg(pere));
            for (auto [duree, periode] : AFils) {
                const uint32_t f = Fils(pere, periode, 0, duree);
                Lier(f, GProf,
                     AProfCommun ? commun : Prof(QStringLiteral("Seul%1").arg(++NumeroProf)),
                     Annee);
            }
        });
        return pere;
    }
    std::vector<TypeAgencementPere> Tous(uint32_t APere) {
        std::vector<TypeAgencementPere> r;
        ParcourirAgencements(*Base, TypeDateEffet(), APere, [&](const TypeAgencementPere &A) {
            r.push_back(A);
            return false;
        });
        return r;
    }
};

// Kin children never overlap on a common week; children without a common resource combine
// freely; kin fortnightly children of a weekly father may share a place in different weeks.
TEST_F(TAgencementsEssai, EnumerationParCousinage) {
    using S = TypeGenrePeriode;
    struct Cas {
        S Pere;
        S Fils;
        bool Commun;
        int32_t Nombre;
    };
    for (const Cas &c :
         {Cas{S::SemaineAB, S::SemaineAB, true, 2}, Cas{S::SemaineAB, S::SemaineAB, false, 4},
          Cas{S::SemaineAB, S::SemaineA, true, 12}}) {
        SCOPED_TRACE(c.Nombre);
        const uint32_t pere = Famille(c.Pere, 2, {{1, c.Fils}, {1, c.Fils}}, c.Commun);
        const std::vector<TypeAgencementPere> tous = Tous(pere);
        EXPECT_EQ(int32_t(tous.size()), c.Nombre);
        EXPECT_EQ(NbAgencementsPossiblesPourCoursNumero(*Base, TypeDateEffet(), pere), c.Nombre);
        for (const TypeAgencementPere &a : tous)
            if (c.Commun && a[0].Periode == a[1].Periode) {
                EXPECT_NE(a[0].PlaceRelative, a[1].PlaceRelative);
            }
        if (c.Nombre == 2) {
            EXPECT_EQ(std::pair(tous[0][0].PlaceRelative, tous[0][1].PlaceRelative),
                      std::pair(0u, 1u));
            EXPECT_EQ(std::pair(tous[1][0].PlaceRelative, tous[1][1].PlaceRelative),
                      std::pair(1u, 0u));
            EXPECT_EQ(tous[0][0].Periode, S::SemaineAB);
        }
    }
}

// The limits: more than 30 children, more than 240 arrangements or more than the node budget
// answer -1; exactly 240 within the budget is counted; the current arrangement is identical
// to itself, not to a moved one.
TEST_F(TAgencementsEssai, Limites) {
    using S = TypeGenrePeriode;
    const uint32_t trente = Famille(S::SemaineAB, 1, {}, false);
    Construire([&] {
        for (int i = 0; i < 30; ++i) Fils(trente, S::SemaineAB, 0, 1);
    });
    EXPECT_EQ(NbAgencementsPossiblesPourCoursNumero(*Base, TypeDateEffet(), trente), 1);
    Construire([&] { Fils(trente, S::SemaineAB, 0, 1); });
    EXPECT_EQ(NbAgencementsPossiblesPourCoursNumero(*Base, TypeDateEffet(), trente), -1);
    struct Cas {
        uint32_t Duree;
        int32_t Nombre;
    };
    for (const Cas &c : {Cas{240, 240}, Cas{241, -1}}) {
        const uint32_t pere = Famille(S::SemaineAB, c.Duree, {{1, S::SemaineAB}}, false);
        EXPECT_EQ(NbAgencementsPossiblesPourCoursNumero(*Base, TypeDateEffet(), pere), c.Nombre);
    }
    const uint32_t budget =
        Famille(S::SemaineAB, 20, {{1, S::SemaineAB}, {1, S::SemaineAB}}, false);
    EXPECT_EQ(NbAgencementsPossiblesPourCoursNumero(*Base, TypeDateEffet(), budget), -1);

    const uint32_t pere = Famille(S::SemaineAB, 2, {{1, S::SemaineAB}, {1, S::SemaineAB}}, true);
    const TypeAgencementPere actuel = AgencementActuelDuPere(*Base, pere);
    EXPECT_TRUE(AgencementsIdentiques(actuel, actuel));
    TypeAgencementPere deplace = actuel;
    deplace[1].PlaceRelative = 1;
    EXPECT_FALSE(AgencementsIdentiques(deplace, actuel));
}

// An arrangement is applied all or nothing; the walk shows every arrangement but the current
// one and leaves the children as they were.
TEST_F(TAgencementsEssai, ApplicationEtParcours) {
    using S = TypeGenrePeriode;
    const uint32_t pere = Famille(S::SemaineAB, 2, {{1, S::SemaineAB}, {1, S::SemaineAB}}, true);
    Ouvrir();
    const TCardinalDynArray fils = Base->XiCours->CoursFilsDe(pere);
    Construire([&] {
        TypeCours f = Base->XiCours->GetExistant(fils[1]);
        f.Place = 1;
        Base->XiCours->Modifier(fils[1], f);
    });
    const TypeAgencementPere actuel = AgencementActuelDuPere(*Base, pere);
    TypeAgencementPere inverse = actuel;
    inverse[0].PlaceRelative = 1;
    inverse[1].PlaceRelative = 0;
    Faux->Refuses = {fils[1]};
    AppliquerAgencement(*Base, TypeDateEffet(), pere, inverse);
    EXPECT_TRUE(AgencementsIdentiques(AgencementActuelDuPere(*Base, pere), actuel));
    Faux->Refuses.clear();

    std::vector<TypeAgencementPere> vus;
    ParcourirCoursPereVolatile(*Base, TypeDateEffet(), pere, [&] {
        vus.push_back(AgencementActuelDuPere(*Base, pere));
        return false;
    });
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_TRUE(AgencementsIdentiques(vus[0], inverse));
    EXPECT_TRUE(AgencementsIdentiques(AgencementActuelDuPere(*Base, pere), actuel));
    AppliquerAgencement(*Base, TypeDateEffet(), pere, inverse);
    EXPECT_TRUE(AgencementsIdentiques(AgencementActuelDuPere(*Base, pere), inverse));
}

// An unanchored father whose second child's teacher is unavailable at place 6: at start 5
// only an arrangement with that child first holds, and the values take it there; elsewhere
// the current arrangement stays, and the children end where they were.
TEST_F(TAgencementsEssai, MeilleureDispositionParPlace) {
    using S = TypeGenrePeriode;
    const uint32_t pere = Famille(S::SemaineAB, 2, {{1, S::SemaineAB}, {1, S::SemaineAB}}, false);
    const TCardinalDynArray fils = Base->XiCours->CoursFilsDe(pere);
    Construire([&] {
        TypeCours f = Base->XiCours->GetExistant(fils[1]);
        f.Place = 1;
        Base->XiCours->Modifier(fils[1], f);
        TypeCours p = Base->XiCours->GetExistant(pere);
        p.CoursFilsVolatiles = true;
        p.Etat = APoser;
        Base->XiCours->Modifier(pere, p);
        const uint32_t prof =
            Base->XiRelationCoursRessource
                ->GetExistant(Base->XiRelationCoursRessource->RelationsDuCours(fils[1])[0])
                .NumeroRessource;
        Indisponible(GA_Professeur, prof, 6, 6);
        // A father holds the resources of its children.
        for (uint32_t f : fils)
            for (uint32_t rel : Base->XiRelationCoursRessource->RelationsDuCours(f))
                Lier(pere, GProf, Base->XiRelationCoursRessource->GetExistant(rel).NumeroRessource,
                     Annee);
    });
    Ouvrir();
    const TypeDomaine d = DomainesPourCalcul(*Base).DomainePourEvaluationCours(pere, Annee, true);
    TValeursPlacesAssouplies simple(*Base);
    JeuDeContraintesCoursAnnuel(*Base).AppliquerContraintesCoursNumero(
        TypeDateEffet(), pere, d, meEvaluerCoursPlacesPossibles, nullptr, nullptr, {}, simple,
        cModeAutomatique);
    ASSERT_FALSE(simple.PossibleSansAssouplissement(d, 5));
    TValeursPlacesAssouplies v(*Base);
    const TypeMeilleureDispositionsFilsVolatiles r = AppliquerContraintesCoursPereVolatile(
        *Base, TypeDateEffet(), pere, d, meEvaluerCoursPlacesPossibles, nullptr, nullptr, {}, v,
        cModeAutomatique, nullptr, {});
    EXPECT_TRUE(v.PossibleSansAssouplissement(d, 5));
    const TypeAgencementPere actuel = AgencementActuelDuPere(*Base, pere);
    EXPECT_EQ(r.GetAgencement(5, false)[1].PlaceRelative, 0u);
    for (uint32_t p : {0u, 6u})
        EXPECT_TRUE(AgencementsIdentiques(r.GetAgencement(p, false), actuel));
    EXPECT_EQ(actuel[1].PlaceRelative, 1u);
}

// Registered, the solver answers the placement's questions on volatile children and counts
// the open places of a course for the linked-courses search.
TEST_F(TAgencementsEssai, ServicesDeLaBase) {
    using S = TypeGenrePeriode;
    const uint32_t pere = Famille(S::SemaineAB, 2, {{1, S::SemaineAB}, {1, S::SemaineAB}}, true);
    uint32_t libre = 0;
    Construire([&] {
        libre = CoursDe({});
        Ouvertes(libre, {2, 3, 8});
    });
    Ouvrir();
    EnregistrerServicesResolution(*Base);
    TPtr<IAgencementsFilsVolatiles> a = AccesAgencementsFilsVolatiles(*Base);
    EXPECT_EQ(a->NbAgencementsPossiblesPourCoursNumero(TypeDateEffet(), pere), 2);
    TValeursPlacesAssouplies v(*Base);
    EXPECT_EQ(CompteurPlacesOuvertesResolution()(libre, v, TypeDateEffet(), Annee), 3);
    TPtr<ICreateurCoursComplices> createur;
    EXPECT_TRUE(Base->TryGetExtension(createur) && createur);
}
