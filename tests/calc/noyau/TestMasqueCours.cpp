/*
 * Checks two things the calculation reads about courses: the mask, which tells for each cycle and
 * each place of a course which course stands there and how many of a resource it needs, and the
 * cache of the weight a course has for a class. The mask tests build courses, link a teacher to
 * them and compare the answers cycle by cycle. The cache tests compare both the weights and the
 * number of entries kept, since a right weight alone does not show whether it was kept or worked
 * out again. Weights are kept only while the cache is open.
 */
#include "calc/noyau/MasqueCours.h"

#include "calc/noyau/CachePoidsCours.h"
#include "calc/noyau/EcoleCalculEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <vector>

namespace {
// Stands in place of a course number where more than one course occupies the same place and cycle,
// so it must not be used to look a course up.
constexpr uint32_t Plusieurs = TMasqueCours::CoursMultiples;
constexpr TypeGenreRessource GP = TypeGenreRessource::Professeur;

struct TMasqueEssai : TEcoleCalculEssai {
    uint32_t Prof = 0;
    void SetUp() override {
        // Four cycles alternating between the two weeks: A falls on 1 and 3, B on 2 and 4.
        SemainesAB(4);
        Prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
    }
    TMasqueCours Masque(uint32_t ACours, bool AUnePlace = false) {
        return TMasqueCours(*Base, TypeDateEffet(), ACours, 0, 0, GP, GP, AUnePlace,
                            Semaines(1, 4));
    }
};
} // namespace

TEST_F(TMasqueEssai, CoursSimple) {
    const uint32_t c = Cours(2, Semaines(1, 4));
    LierAuCours(*Base, c, GP, Prof);
    const TMasqueCours m = Masque(c);
    ASSERT_EQ(m.Duree(), 2u);
    // k is the place within the course, counted from its start, and not a place of the grid.
    for (uint32_t k : {0u, 1u}) {
        EXPECT_EQ(m.GetDomaine(k), Semaines(1, 4));
        for (uint32_t cycle = 1; cycle <= 4; ++cycle) {
            EXPECT_EQ(m.GetNumeroCoursCycle(cycle, k), c);
            EXPECT_EQ(m.GetNombreNecessairesParCycle(cycle, k), 1);
        }
    }
    for (uint32_t cycle = 1; cycle <= 4; ++cycle) {
        EXPECT_EQ(m.DureeCycle(cycle), 2u);
        EXPECT_EQ(m.PlaceDebut(cycle), 0u);
        EXPECT_EQ(m.PlaceFin(cycle), 1u);
    }
    // A cycle outside the mask's domain answers 0, meaning no course, rather than failing.
    EXPECT_EQ(m.GetNumeroCoursCycle(5, 0), 0u);
    EXPECT_FALSE(m.EstVide());
    // The one-place form reduces the two-place course to a length of 1.
    EXPECT_EQ(Masque(c, true).Duree(), 1u);
    EXPECT_THROW(Masque(999), EExceptionArticleInexistant);
}

// Each child stands on its week's cycles; where two children stand, "several".
TEST_F(TMasqueEssai, PereDeFilsEnSemainesAEtB) {
    const uint32_t pere = Pere(2, Semaines(1, 4));
    const uint32_t fa = Fils(pere, TypeGenrePeriode::SemaineA, 0, 2);
    const uint32_t fb = Fils(pere, TypeGenrePeriode::SemaineB, 0, 2);
    // Starts one place later than the other two. Place 0 thus has a single child in each cycle,
    // while place 1 has this one plus that of the week.
    const uint32_t fab = Fils(pere, TypeGenrePeriode::SemaineAB, 1, 1);
    for (uint32_t f : {fa, fb, fab}) LierAuCours(*Base, f, GP, Prof);
    const TMasqueCours m = Masque(pere);
    EXPECT_TRUE(m.EstCoursPere());
    EXPECT_TRUE(m.EstCoursPereEnHebdo());
    for (uint32_t cycle : {1u, 3u}) {
        EXPECT_EQ(m.GetNumeroCoursCycle(cycle, 0), fa);
        EXPECT_EQ(m.GetNumeroCoursCycle(cycle, 1), Plusieurs);
        // The teacher is needed once per child standing there: fa and fab in week A make 2.
        EXPECT_EQ(m.GetNombreNecessairesParCycle(cycle, 1), 2);
    }
    for (uint32_t cycle : {2u, 4u}) {
        EXPECT_EQ(m.GetNumeroCoursCycle(cycle, 0), fb);
        EXPECT_EQ(m.GetNumeroCoursCycle(cycle, 1), Plusieurs);
    }
    // Overlapping children do not add up: fa covers places 0 and 1, fab place 1, so the length
    // stays 2.
    EXPECT_EQ(m.DureeCycle(1), 2u);
}

// The course lasts 8 places but the teacher is on it in cycles 1 and 2 only, and the mask follows
// the teacher's link.
TEST_F(TMasqueEssai, MasqueDUnCycleDecale) {
    const uint32_t c = Cours(8, Semaines(1, 4));
    LierAuCours(*Base, c, GP, Prof, Semaines(1, 2));
    const TMasqueCours m = Masque(c);
    TypeEnsemble256 e;
    // Shifted by 250, the 8 places would run from 250 to 257. The set ends at 255, so the last two
    // are cut off and 6 remain.
    m.MasqueCycle(e, 1, 250);
    EXPECT_EQ(Nombre(e), 6);
    int32_t premier, dernier;
    Bornes(e, premier, dernier);
    EXPECT_EQ(premier, 250);
    EXPECT_EQ(dernier, 255);
    // The set still holds the 6 places of the previous call, so an empty result shows that it is
    // cleared before being filled.
    m.MasqueCycle(e, 3, 0);
    EXPECT_TRUE(e.EstVide());
}

namespace {
struct TPoidsEssai : TEcoleCalculEssai {
    uint32_t Classe1 = 0, Classe2 = 0, Maths = 0, Arts = 0;
    TCachePoidsCours *Cache = nullptr;
    void SetUp() override {
        Classe1 = Base->CreerClasse(QStringLiteral("6A"));
        Classe2 = Base->CreerClasse(QStringLiteral("6B"));
        Maths = Matiere(QStringLiteral("MATHS"));
        Arts = Matiere(QStringLiteral("ARTS"));
        Cache = TCachePoidsCours::Creer(*Base);
        Cache->OuvrirCachePoidsCours();
    }
    // Each course is linked to both classes, so it can give two entries in the cache, one per
    // class.
    uint32_t CoursDe(uint32_t AMatiere) {
        const uint32_t c = Cours(1, DomainePlein, AMatiere);
        LierAuCours(*Base, c, TypeGenreRessource::Classe, Classe1);
        LierAuCours(*Base, c, TypeGenreRessource::Classe, Classe2);
        return c;
    }
    int32_t PoidsDe(uint32_t AClasse, uint32_t ACours) {
        return Cache->GetPoids(TypeGenreRessource::Classe, AClasse, ACours, true);
    }
};
} // namespace

TEST_F(TPoidsEssai, PoidsParClasseEtInvalidation) {
    EXPECT_EQ(&CachePoidsCours(*Base), Cache);
    const uint32_t rel = Poids(Classe1, Maths, 3);
    Poids(Classe2, Maths, 2);
    const uint32_t maths = CoursDe(Maths), arts = CoursDe(Arts);
    EXPECT_EQ(PoidsDe(Classe1, maths), 3);
    EXPECT_EQ(PoidsDe(Classe2, maths), 2);
    // Entries are kept per class and course: the same course counts twice, with weights 3 and 2.
    EXPECT_EQ(Cache->NombrePoidsCaches(), 2);
    // Without a class-subject relation: 1, not kept.
    EXPECT_EQ(PoidsDe(Classe1, arts), 1);
    EXPECT_EQ(Cache->NombrePoidsCaches(), 2);
    EXPECT_EQ(Cache->GetPoids(TypeGenreRessource::Salle, 1, maths, true), 0);

    // Only the entry of this class goes; the one of the other class for the same course remains.
    // The next request puts the missing entry back.
    Cache->InvaliderClasse(Classe1);
    EXPECT_EQ(Cache->NombrePoidsCaches(), 1);
    EXPECT_EQ(PoidsDe(Classe1, maths), 3);

    // A change of weight is seen; its rollback gives the old weight back.
    FaireEtAnnuler(*Base, [&] {
        TypeRelationClasseMatiere r = Base->XiRelationClasseMatiere->GetExistant(rel);
        r.Poids = 7;
        Base->XiRelationClasseMatiere->Modifier(rel, r);
        // No invalidation is called here: modifying the relation must itself make the kept 3
        // obsolete.
        EXPECT_EQ(PoidsDe(Classe1, maths), 7);
    });
    EXPECT_EQ(PoidsDe(Classe1, maths), 3);

    // Forgetting a course drops its entries for both classes, hence 0.
    Cache->InvaliderCours({maths});
    EXPECT_EQ(Cache->NombrePoidsCaches(), 0);
    // A closed cache still answers correctly but keeps nothing.
    Cache->FermerCachePoidsCours();
    EXPECT_EQ(PoidsDe(Classe1, maths), 3);
    EXPECT_EQ(Cache->NombrePoidsCaches(), 0);

    // "1, no relation" is remembered, yet a relation created afterwards (and its rollback)
    // is seen.
    Cache->OuvrirCachePoidsCours();
    EXPECT_EQ(PoidsDe(Classe1, arts), 1);
    FaireEtAnnuler(*Base, [&] {
        Poids(Classe1, Arts, 5);
        EXPECT_EQ(PoidsDe(Classe1, arts), 5);
    });
    EXPECT_EQ(PoidsDe(Classe1, arts), 1);
    // A remembered absence of relation is not counted as a kept weight, and nothing of the 5
    // remains after the rollback.
    EXPECT_EQ(Cache->NombrePoidsCaches(), 0);
}

// Enough weights for the table to grow and its probe runs to mix courses and classes: every
// weight kept must stay reachable when others around it are forgotten. A weight lost from
// its run would be asked again and kept twice, a wrong one forgotten would be missing.
TEST_F(TPoidsEssai, PoidsNombreuxOubliesEnPartie) {
    const uint32_t matieres[] = {Maths, Arts, Matiere(QStringLiteral("HG"))};
    // Class 1 gets weights 2, 3 and 4, class 2 gets 5, 6 and 7. All six differ, so an entry taken
    // for another class or subject shows as a wrong value.
    for (size_t m = 0; m < 3; ++m) {
        Poids(Classe1, matieres[m], int32_t(m) + 2);
        Poids(Classe2, matieres[m], int32_t(m) + 5);
    }
    std::vector<uint32_t> cours;
    // The subject follows from the index, which lets the expected weight be worked out as i % 3
    // plus 2 or 5.
    for (size_t i = 0; i < 150; ++i) cours.push_back(CoursDe(matieres[i % 3]));
    // Asking also fills in whatever is missing, so this changes the number of entries. With
    // AClasse2 false, class 2 is left unasked and stays out of the cache.
    const auto verifier = [&](bool AClasse2, const char *AEtape) {
        SCOPED_TRACE(AEtape);
        for (size_t i = 0; i < cours.size(); ++i) {
            EXPECT_EQ(PoidsDe(Classe1, cours[i]), int32_t(i % 3) + 2);
            if (AClasse2) {
                EXPECT_EQ(PoidsDe(Classe2, cours[i]), int32_t(i % 3) + 5);
            }
        }
    };
    verifier(true, "rempli");
    EXPECT_EQ(Cache->NombrePoidsCaches(), 300);

    TCardinalDynArray oublies;
    // Indices 1, 5, up to 149 make 38 courses. A step of 4 over 3 subjects spreads them across all
    // the subjects.
    for (size_t i = 1; i < cours.size(); i += 4) oublies.append(cours[i]);
    Cache->InvaliderCours(oublies);
    // Two entries go per forgotten course: 300 - 2 * 38 = 224.
    const int32_t restants = 300 - 2 * int32_t(oublies.size());
    EXPECT_EQ(Cache->NombrePoidsCaches(), restants);
    // Asking the kept ones again finds them all: nothing is added.
    for (size_t i = 0; i < cours.size(); ++i)
        if (i % 4 != 1) {
            EXPECT_EQ(PoidsDe(Classe1, cours[i]), int32_t(i % 3) + 2);
            EXPECT_EQ(PoidsDe(Classe2, cours[i]), int32_t(i % 3) + 5);
        }
    EXPECT_EQ(Cache->NombrePoidsCaches(), restants);
    // This pass also asks for the 76 forgotten weights, which brings the count back to 300.
    verifier(true, "après oubli");
    EXPECT_EQ(Cache->NombrePoidsCaches(), 300);

    Cache->InvaliderClasse(Classe2);
    EXPECT_EQ(Cache->NombrePoidsCaches(), 150);
    // Class 1 only: asking for class 2 would bring its 150 entries back and hide whether they had
    // been forgotten.
    verifier(false, "classe 2 oubliée");
    EXPECT_EQ(Cache->NombrePoidsCaches(), 150);
}
