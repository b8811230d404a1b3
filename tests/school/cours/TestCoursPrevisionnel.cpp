/*
 * Exercises how forecast courses merge their composition lines, add up their hours, find their
 * services and weighting, and are looked up. The first two tests call static functions on plain
 * records and need no database. The others share a fixture that builds a fresh base with two
 * services, one alignment that has a subject link and one that has none. Rows refer to each other
 * by number, and 0 stands for no reference. A service joins the alignment only when a test calls
 * Aligner, so the same course can be checked before and after.
 */
#include "school/cours/CoursPrevisionnel.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Niveau.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/notation/Evolution.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/ListeCompositionCoursPrev.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Lengths are stored as fractions of a day, so two hours are 2/24. Expected lines go through the
// same multiplication in Ligne, which keeps exact comparisons of lists valid.
constexpr double Heure = 1.0 / 24;

TypeCompositionCoursPrev Ligne(uint32_t ANombre, double AHeures, bool AQuinzaine = false,
                               bool ADedoublement = false) {
    return TypeCompositionCoursPrev{ANombre, {AHeures * Heure}, AQuinzaine, ADedoublement};
}

using TLignes = QList<TypeCompositionCoursPrev>;

// A subject, two forecast classes with a service each, and an alignment holding the subject.
struct TCoursPrevisionnelEssai : ::testing::Test {
    // Members are initialised in declaration order and most initialisers read earlier ones, so
    // Base has to stay first, and Maths, N1, Lien and Lourde have to precede what uses them.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiCoursPrevisionnel &Cours = *Base->XiCoursPrevisionnel;
    TXiServicePrevisionnel &Services = *Base->XiServicePrevisionnel;
    uint32_t Maths = [this] {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = u"MATHS"_s;
        return Base->XiMatiere->Creer(r);
    }();
    uint32_t N1 = Base->XiNiveau->TousLesNumeros().value(0);
    uint32_t C1 = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2A"_s, N1, true});
    uint32_t C2 = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2B"_s, N1, true});
    // A receives the subject link below while Vide gets none, which leaves Vide as an alignment
    // that no service can reach.
    uint32_t A = Base->XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{0, Maths, 0});
    uint32_t Vide = Base->XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{0, Maths, 0});
    // A service does not store the alignment number itself. It stores this link row, which ties
    // the subject to A.
    uint32_t Lien = Base->XiAlignementMatierePrevisionnel->Creer(
        TypeAlignementMatierePrevisionnel{0, Maths, A});
    uint32_t Lourde = Base->XiPonderation->Creer(TypePonderation{0, 30, 60, false});
    // S1 carries no weighting and S2 carries Lourde, so a result of 0 or Lourde tells which
    // service was consulted. The tests also rely on S1, created first, having the lower number.
    uint32_t S1 = Service(C1, 0), S2 = Service(C2, Lourde);

    uint32_t Service(uint32_t AClasse, uint32_t APonderation) {
        TypeServicePrevisionnel r;
        Services.ValeursParDefautDe(r);
        r.NumeroClassePrev = AClasse;
        r.NumeroMatiere = Maths;
        r.NumeroPonderation = APonderation;
        return Services.Creer(r);
    }
    // Copies the row, changes only its link and writes it back. The result of Get is dereferenced
    // unchecked, so the service must exist.
    void Aligner(uint32_t AService) {
        TypeServicePrevisionnel r = *Services.Get(AService);
        r.NumeroAlignementMatiere = Lien;
        Services.Modifier(AService, r);
    }
    uint32_t Creer(uint32_t AService, uint32_t AAlignement, const TLignes &ALignes = {},
                   uint32_t ANiveau = 0) {
        return Cours.Creer(TypeCoursPrevisionnel{0, ANiveau, AService, AAlignement, ALignes});
    }
};

TypeListeCompositionCoursPrev Liste(std::initializer_list<TypeCompositionCoursPrev> ALignes) {
    return TypeListeCompositionCoursPrev(ALignes);
}

} // namespace

// Lines that differ only by their counts are summed, whichever kind of hours they come
// from; lines of no course or no length never enter.
TEST(CoursPrevisionnel, FusionnerCompositions) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Cas {
        TypeListeCompositionCoursPrev l1, l2, l3;
        TLignes attendu;
    };
    // Lines merge when length and both flags agree, and results keep the order of first
    // appearance. In the third case the two-hour lines give 1+1=2, the split one-hour lines give
    // 1+1=2, and the plain one-hour line stays apart with 2. The fourth case drops a zero count
    // and zero, NaN and negative lengths. The last one shows that repeats within a single list
    // merge too: 1+4=5.
    const Cas cas[] = {
        {Liste({Ligne(2, 1)}), Liste({Ligne(1, 1)}), {}, {Ligne(3, 1)}},
        {Liste({Ligne(1, 1)}), Liste({Ligne(1, 1, true)}), {}, {Ligne(1, 1), Ligne(1, 1, true)}},
        {Liste({Ligne(1, 2)}),
         Liste({Ligne(1, 1, false, true)}),
         Liste({Ligne(2, 1), Ligne(1, 2), Ligne(1, 1, false, true)}),
         {Ligne(2, 2), Ligne(2, 1, false, true), Ligne(2, 1)}},
        {Liste({Ligne(0, 1), Ligne(2, 0)}),
         Liste({TypeCompositionCoursPrev{1, {nan}, false, false}, Ligne(1, -1)}),
         {},
         {}},
        {{}, {}, Liste({Ligne(1, 1), Ligne(0, 1), Ligne(4, 1)}), {Ligne(5, 1)}},
    };
    for (const Cas &c : cas) {
        // The course's own lines are replaced by the merge.
        TypeCoursPrevisionnel cours{};
        // This line matches no expected result, so it would show up if the merge kept it.
        cours.ListeCompositions = {Ligne(9, 9)};
        TXiCoursPrevisionnel::FusionnerCompositions(c.l1, c.l2, c.l3, cours);
        EXPECT_EQ(cours.ListeCompositions, c.attendu);
    }
}

TEST(CoursPrevisionnel, AjouterComposition) {
    TypeCoursPrevisionnel cours{};
    // Starts at 7 so that reading -1 afterwards proves the failed search wrote to it.
    int32_t i = 7;
    EXPECT_FALSE(TXiCoursPrevisionnel::IndiceCompositionCompatible(Ligne(1, 1), cours, i));
    EXPECT_EQ(i, -1);
    EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(Ligne(1, 1, true), cours));
    EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(Ligne(2, 1), cours));
    EXPECT_FALSE(TXiCoursPrevisionnel::AjouterComposition(Ligne(0, 1), cours));
    EXPECT_FALSE(TXiCoursPrevisionnel::AjouterComposition(Ligne(3, 0), cours));
    // Same length and flags as the second line, so its count becomes 2+3=5 and no third line is
    // added. The two refused lines before it left the list untouched.
    EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(Ligne(3, 1), cours));
    EXPECT_EQ(cours.ListeCompositions, (TLignes{Ligne(1, 1, true), Ligne(5, 1)}));
    // The count plays no part in the match: 8 finds the line of 5, at zero-based index 1.
    EXPECT_TRUE(TXiCoursPrevisionnel::IndiceCompositionCompatible(Ligne(8, 1), cours, i));
    EXPECT_EQ(i, 1);
}

// A split line counts twice, in whatever order the lines come; compatibility compares the
// lines position by position.
TEST_F(TCoursPrevisionnelEssai, DureesEtCompatibilite) {
    const uint32_t a = Creer(S1, 0, {Ligne(2, 1), Ligne(1, 1, false, true)});
    const uint32_t b = Creer(S2, 0, {Ligne(1, 1, false, true), Ligne(2, 1)});
    const uint32_t c = Creer(0, A, {Ligne(5, 1), Ligne(1, 1, false, true)});
    const uint32_t d = Creer(0, Vide, {Ligne(5, 1)});
    // Two plain hours plus one split hour counted twice: 2×1 + 1×1×2 = 4.
    EXPECT_DOUBLE_EQ(Cours.DureeTotaleCours(a).Valeur, 4 * Heure);
    EXPECT_DOUBLE_EQ(Cours.DureeTotaleCours(b).Valeur, 4 * Heure);
    EXPECT_EQ(Cours.DureeTotaleCours(999).Valeur, 0.0);
    struct Cas {
        uint32_t x, y;
        bool compatibles;
    };
    // Courses a and b hold the same lines in swapped positions, so they differ. Courses a and c
    // differ only in a count, 2 against 5, and agree although one belongs to a service and the
    // other to an alignment. Course d has fewer lines. Two absent courses agree, but an absent one
    // never matches a in these cases.
    const Cas cas[] = {{a, b, false}, {a, c, true},  {c, a, true},  {a, d, false},
                       {0, 0, true},  {0, a, false}, {a, 0, false}, {a, 999, false}};
    for (const Cas &k : cas)
        EXPECT_EQ(Cours.CompositionsCompatibles(k.x, k.y), k.compatibles) << k.x << " " << k.y;
}

// A course of a service serves it alone; a course of an alignment every service of it, and
// takes the weighting of the lowest-numbered one.
TEST_F(TCoursPrevisionnelEssai, ServicesEtPonderation) {
    const uint32_t duService = Creer(S2, 0);
    const uint32_t aligne = Creer(0, A);
    const uint32_t vide = Creer(0, Vide);
    EXPECT_EQ(Cours.ServicesDeCours(duService), (TCardinalDynArray{S2}));
    EXPECT_TRUE(Cours.ServicesDeCours(aligne).isEmpty());
    EXPECT_TRUE(Cours.ServicesDeCours(vide).isEmpty());
    // An unknown course throws here, while the weighting lookup below answers 0 for the same
    // number.
    EXPECT_THROW(Cours.ServicesDeCours(999), EExceptionArticleInexistant);
    EXPECT_EQ(Cours.PonderationDeCoursPrev(duService), Lourde);
    EXPECT_EQ(Cours.PonderationDeCoursPrev(aligne), 0u);
    EXPECT_EQ(Cours.PonderationDeCoursPrev(999), 0u);

    // S2 is aligned first, yet the expected list starts with S1, so the result does not follow the
    // order of alignment.
    Aligner(S2);
    Aligner(S1);
    EXPECT_EQ(Cours.ServicesDeCours(aligne), (TCardinalDynArray{S1, S2}));
    // S1 now decides with its weighting of 0, and the Lourde carried by S2 is ignored.
    EXPECT_EQ(Cours.PonderationDeCoursPrev(aligne), 0u);
    TypeServicePrevisionnel premier = *Services.Get(S1);
    premier.NumeroPonderation = Lourde;
    Services.Modifier(S1, premier);
    EXPECT_EQ(Cours.PonderationDeCours(*Cours.Get(aligne)), Lourde);
}

// One course per (service, alignment); the lookups by service, alignment and level.
TEST_F(TCoursPrevisionnelEssai, Recherches) {
    const uint32_t n1 = Creer(S1, 0, {Ligne(1, 2)}, N1);
    const uint32_t n2 = Creer(S1, A, {}, N1);
    const uint32_t n3 = Creer(0, A);
    // The pair (S1, A) already belongs to n2, so creation fails even though the level differs.
    EXPECT_THROW(Creer(S1, A), EExceptionCreationImpossible);
    EXPECT_EQ(Cours.NumeroCoursPrev(S1, A), n2);
    EXPECT_EQ(Cours.NumeroCoursPrev(S2, A), 0u);
    TypeCoursPrevisionnel cle{};
    cle.NumeroServicePrev = S1;
    // This overload uses the record as key and also fills it: with S1 and alignment 0 set, it
    // returns n1 and loads the identifier and lines of that course.
    EXPECT_EQ(Cours.NumeroCoursPrev(cle), n1);
    EXPECT_EQ(cle.Ident, Cours.Get(n1)->Ident);
    EXPECT_EQ(cle.ListeCompositions, (TLignes{Ligne(1, 2)}));
    // Both n2 and n3 lie in A, but only n3 has no service of its own, and that is the one
    // returned.
    EXPECT_EQ(Cours.CoursAligneDeAlignement(A), n3);
    EXPECT_EQ(Cours.CoursAligneDeAlignement(Vide), 0u);
    EXPECT_EQ(Cours.CoursDeAlignement(A), (TCardinalDynArray{n3, n2}));
    EXPECT_EQ(Cours.CoursDeService(S1), (TCardinalDynArray{n1, n2}));
    EXPECT_EQ(Cours.CoursDeNiveau(N1), (TCardinalDynArray{n1, n2}));
    EXPECT_EQ(Cours.EnsembleCoursDeNiveau(N1), (TypeEnsembleCardinal{n1, n2}));
    // Courses n1 and n2 still refer to S1, so deleting the service is refused.
    EXPECT_THROW(Services.Supprimer(TCardinalDynArray{S1}),
                 EExceptionReferencementArticleSurSuppression);
}
