/*
 * Checks a school base's table of class partitions through its public calls: creation rules,
 * lookups by name and genre, ordered lists per class, and deletion guards. Each test gets a fresh
 * base with two classes, and a helper fills a row from the table's defaults before setting the
 * fields under test. The tests then compare the returned row numbers, with 0 for a partition that
 * is not found, and expect a typed exception when a row breaks a reference or uniqueness rule.
 */
#include "school/classes/Partition.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Classe.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Members initialise in declaration order, so Base must stay first: P refers into it, and A and B
// are created through it.
struct TPartitionsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPartition &P = *Base->XiPartition;
    uint32_t A = Base->CreerClasse(u"6A"_s);
    uint32_t B = Base->CreerClasse(u"6B"_s);
    uint32_t Creer(uint32_t AClasse, const QString &ANom,
                   TypeGenreGenerationAutomatiquePartie AGenre = GAPAucun, bool AGaev = false) {
        TypePartition r;
        P.ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.Nom = ANom;
        r.GenerationAutomatique = AGenre;
        r.Gaev = AGaev;
        return P.Creer(r);
    }
};
} // namespace

// A new row names the empty class, which the class reference refuses like 0 or a missing
// class.
TEST_F(TPartitionsEssai, ClasseObligatoire) {
    TypePartition r;
    P.ValeursParDefautDe(r);
    EXPECT_EQ(r.NumeroClasse, Base->XiClasse->NumeroClasseVide());
    EXPECT_EQ(r.GenerationAutomatique, GAPAucun);
    EXPECT_FALSE(r.Gaev);
    r.Nom = u"Groupes"_s;
    // The braced list copies r.NumeroClasse before the body overwrites it, so the first pass still
    // tries the default empty class, then 0, then 999.
    for (const uint32_t classe : {r.NumeroClasse, 0u, 999u}) {
        r.NumeroClasse = classe;
        EXPECT_THROW(P.Creer(r), EExceptionReferencementInvalide) << classe;
    }
    r.NumeroClasse = A;
    const uint32_t n = P.Creer(r);
    EXPECT_EQ(P.GetNumeroClasse(n), A);
    // Partition n still names class A, which blocks the deletion.
    EXPECT_THROW(Base->XiClasse->Supprimer(TCardinalDynArray{A}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TPartitionsEssai, NomsEtEleves) {
    const uint32_t a = Creer(A, u"Demi-groupes"_s);
    EXPECT_THROW(Creer(A, u"Demi-groupes"_s), EExceptionCreationImpossible);
    // A name is unique within its class only, so class B may reuse it.
    const uint32_t b = Creer(B, u"Demi-groupes"_s);
    EXPECT_EQ(P.PartitionDeNom(A, u"Demi-groupes"_s), a);
    EXPECT_EQ(P.PartitionDeNom(B, u"Demi-groupes"_s), b);
    EXPECT_EQ(P.PartitionDeNom(A, u"Autre"_s), 0u);

    // One pupil partition per class.
    EXPECT_FALSE(P.ExistePartitionEleve(A));
    const uint32_t eleves = Creer(A, u"Élèves"_s, GAPEleve);
    EXPECT_THROW(Creer(A, u"Élèves 2"_s, GAPEleve), EExceptionCreationImpossible);
    // Works on a copy of row a. The limit of one pupil partition applies to changes as well as to
    // creation.
    TypePartition changee = *P.GetArticleExistant(a);
    changee.GenerationAutomatique = GAPEleve;
    EXPECT_THROW(P.Modifier(a, changee), EExceptionModificationImpossible);
    uint32_t trouvee = 0;
    EXPECT_TRUE(P.TrouverPartitionEleve(A, trouvee));
    EXPECT_EQ(trouvee, eleves);
    EXPECT_EQ(P.PartitionEleveDeLaClasse(A), eleves);
    // The output still holds eleves from the call above, so the next check proves that a failed
    // search resets it to 0.
    EXPECT_FALSE(P.TrouverPartitionEleve(B, trouvee));
    EXPECT_EQ(trouvee, 0u);

    // By genre of generation, then by name.
    const uint32_t split = Creer(A, u"A split"_s, GAPDedoublement);
    // Creation order was a, eleves, split. Sorting by genre puts split before eleves, while
    // sorting by name puts "A split" first.
    EXPECT_EQ(P.PartitionsDeLaClasse(A), TableauCardinal({a, split, eleves}));
    EXPECT_EQ(P.PartitionsDeLaClasseTrieesParNom(A), TableauCardinal({split, a, eleves}));
    EXPECT_EQ(P.GetNom(999), QString());
    EXPECT_EQ(P.GetGenerationAutomatique(999), GAPAucun);
    EXPECT_EQ(P.GetCouleurParties(999), 0);
}

TEST_F(TPartitionsEssai, PartitionsDeGenre) {
    const uint32_t permanence = Creer(A, u"Permanence"_s, GAPPermanence);
    const uint32_t sconet = Creer(A, u"Sconet"_s, GAPSconet);
    const uint32_t dorvane = Creer(A, u"Dorvane"_s, GAPDorvaneNonGAEV);
    const struct {
        TypeGenreGenerationAutomatiquePartie genre;
        uint32_t unique;
    } cas[] = {{GAPPermanence, 0}, {GAPSconet, 0}, {GAPAucun, 0}, {GAPEleve, 0}};
    // Each genre listed gives 0, even those of which class A holds one partition; the dedicated
    // lookups below find those.
    for (const auto &c : cas) EXPECT_EQ(P.PartitionUniqueDeGenre(A, c.genre), c.unique);
    EXPECT_EQ(P.PartitionPermanenceDeLaClasse(A), permanence);
    EXPECT_EQ(P.PartitionSconetDeLaClasse(A), sconet);
    EXPECT_EQ(P.PartitionDorvaneNonGaevDeLaClasse(A), dorvane);
    EXPECT_EQ(P.PartitionPermanenceDeLaClasse(B), 0u);
}

TEST_F(TPartitionsEssai, Dedoublements) {
    const uint32_t manuel = Creer(A, u"Manuel"_s, GAPDedoublementManuel);
    const uint32_t automatique = Creer(A, u"Auto"_s, GAPDedoublement);
    Creer(A, u"Filles"_s, GAPFillesGarcons);
    // With true only the manual split remains. The girls/boys partition is in neither list.
    EXPECT_EQ(P.DedoublementsDeLaClasse(A, true), TableauCardinal({manuel}));
    EXPECT_EQ(P.DedoublementsDeLaClasse(A), TableauCardinal({manuel, automatique}));
    EXPECT_TRUE(P.EstDedoublement(automatique, false));
    EXPECT_FALSE(P.EstDedoublement(automatique, true));
    EXPECT_FALSE(P.EstDedoublement(999, false));
    // An empty list gives false. A has splits, so A alone gives false too, and adding B, which has
    // none, turns the answer true.
    EXPECT_FALSE(P.UneClasseSansDedoublement({}));
    EXPECT_FALSE(P.UneClasseSansDedoublement(TableauCardinal({A})));
    EXPECT_TRUE(P.UneClasseSansDedoublement(TableauCardinal({A, B})));
}

TEST_F(TPartitionsEssai, Gaev) {
    const uint32_t ap2 = Creer(B, u"AP"_s, GADorvaneGAEV, true);
    Creer(A, u"Normale"_s);
    const uint32_t ap1 = Creer(A, u"AP"_s, GAPAutre, true);
    // The two genres differ, so it is the Gaev flag that selects the rows; "Normale" lacks it and
    // is not counted.
    EXPECT_EQ(P.PartitionsGaev(), TableauCardinal({ap2, ap1}));
    EXPECT_EQ(P.NombrePartitionsGaev(), 2);
    EXPECT_TRUE(P.EstGaev(ap1));
    EXPECT_FALSE(P.EstGaev(999));
}
