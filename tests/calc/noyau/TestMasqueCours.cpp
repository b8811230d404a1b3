#include "calc/noyau/MasqueCours.h"

#include "calc/noyau/CachePoidsCours.h"
#include "calc/noyau/EcoleCalculEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

namespace {
constexpr uint32_t Plusieurs = TMasqueCours::CoursMultiples;
constexpr TypeGenreRessource GP = TypeGenreRessource::Professeur;

struct TMasqueEssai : TEcoleCalculEssai {
    uint32_t Prof = 0;
    void SetUp() override {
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
    EXPECT_EQ(m.GetNumeroCoursCycle(5, 0), 0u);
    EXPECT_FALSE(m.EstVide());
    EXPECT_EQ(Masque(c, true).Duree(), 1u);
    EXPECT_THROW(Masque(999), EExceptionArticleInexistant);
}

// Each child stands on its week's cycles; where two children stand, "several".
TEST_F(TMasqueEssai, PereDeFilsEnSemainesAEtB) {
    const uint32_t pere = Pere(2, Semaines(1, 4));
    const uint32_t fa = Fils(pere, TypeGenrePeriode::SemaineA, 0, 2);
    const uint32_t fb = Fils(pere, TypeGenrePeriode::SemaineB, 0, 2);
    const uint32_t fab = Fils(pere, TypeGenrePeriode::SemaineAB, 1, 1);
    for (uint32_t f : {fa, fb, fab}) LierAuCours(*Base, f, GP, Prof);
    const TMasqueCours m = Masque(pere);
    EXPECT_TRUE(m.EstCoursPere());
    EXPECT_TRUE(m.EstCoursPereEnHebdo());
    for (uint32_t cycle : {1u, 3u}) {
        EXPECT_EQ(m.GetNumeroCoursCycle(cycle, 0), fa);
        EXPECT_EQ(m.GetNumeroCoursCycle(cycle, 1), Plusieurs);
        EXPECT_EQ(m.GetNombreNecessairesParCycle(cycle, 1), 2);
    }
    for (uint32_t cycle : {2u, 4u}) {
        EXPECT_EQ(m.GetNumeroCoursCycle(cycle, 0), fb);
        EXPECT_EQ(m.GetNumeroCoursCycle(cycle, 1), Plusieurs);
    }
    EXPECT_EQ(m.DureeCycle(1), 2u);
}

TEST_F(TMasqueEssai, MasqueDUnCycleDecale) {
    const uint32_t c = Cours(8, Semaines(1, 4));
    LierAuCours(*Base, c, GP, Prof, Semaines(1, 2));
    const TMasqueCours m = Masque(c);
    TypeEnsemble256 e;
    m.MasqueCycle(e, 1, 250);
    EXPECT_EQ(Nombre(e), 6);
    int32_t premier, dernier;
    Bornes(e, premier, dernier);
    EXPECT_EQ(premier, 250);
    EXPECT_EQ(dernier, 255);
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
    EXPECT_EQ(Cache->NombrePoidsCaches(), 2);
    // Without a class-subject relation: 1, not kept.
    EXPECT_EQ(PoidsDe(Classe1, arts), 1);
    EXPECT_EQ(Cache->NombrePoidsCaches(), 2);
    EXPECT_EQ(Cache->GetPoids(TypeGenreRessource::Salle, 1, maths, true), 0);

    Cache->InvaliderClasse(Classe1);
    EXPECT_EQ(Cache->NombrePoidsCaches(), 1);
    EXPECT_EQ(PoidsDe(Classe1, maths), 3);

    // A change of weight is seen; its rollback gives the old weight back.
    FaireEtAnnuler(*Base, [&] {
        TypeRelationClasseMatiere r = Base->XiRelationClasseMatiere->GetExistant(rel);
        r.Poids = 7;
        Base->XiRelationClasseMatiere->Modifier(rel, r);
        EXPECT_EQ(PoidsDe(Classe1, maths), 7);
    });
    EXPECT_EQ(PoidsDe(Classe1, maths), 3);

    Cache->InvaliderCours({maths});
    EXPECT_EQ(Cache->NombrePoidsCaches(), 0);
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
    EXPECT_EQ(Cache->NombrePoidsCaches(), 0);
}
