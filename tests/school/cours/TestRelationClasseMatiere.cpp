/*
 * Checks the table that weights a subject within a class: which rows it refuses, what weight it
 * answers with or without a row, and how its lists are ordered. The fixture gives each test a new
 * base with two classes and two subjects. Tests add rows through the Poids helper, then query the
 * same table through R.
 */
#include "school/cours/RelationClasseMatiere.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TClassesMatieresEssai : ::testing::Test {
    // Must stay the first member: members are initialised in declaration order, and the ones below
    // read from Base.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationClasseMatiere &R = *Base->XiRelationClasseMatiere;
    uint32_t A = Base->CreerClasse(u"3A"_s), B = Base->CreerClasse(u"3B"_s);
    uint32_t M1 = Matiere(u"FRANCAIS"_s), M2 = Matiere(u"MATHS"_s);

    uint32_t Matiere(const QString &ALibelle) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Libelle = m.Code = ALibelle;
        return Base->XiMatiere->Creer(m);
    }
    uint32_t Poids(uint32_t AClasse, uint32_t AMatiere, int32_t APoids) {
        return R.Creer(TypeRelationClasseMatiere{0, AClasse, AMatiere, APoids});
    }
};
} // namespace

TEST_F(TClassesMatieresEssai, LignesRefusees) {
    Poids(A, M1, 2);
    // The weight is not part of the key, so a second row for A and M1 is refused even with another
    // weight.
    EXPECT_THROW(Poids(A, M1, 3), EExceptionCreationImpossible);
    const struct {
        const char *Cas;
        uint32_t Classe, Matiere;
    } cas[] = {
        {"empty class", Base->XiClasse->NumeroClasseVide(), M1},
        {"empty subject", B, Base->XiMatiere->NumeroMatiereVide()},
        {"no class", 0, M1},
        {"no subject", B, 0},
    };
    for (const auto &c : cas)
        EXPECT_THROW(Poids(c.Classe, c.Matiere, 1), EExceptionReferencementInvalide) << c.Cas;
    // Only the first row remains: the duplicate and the four bad references left nothing behind.
    EXPECT_EQ(R.NombreArticles(), 1);
}

// A pair without a row weighs 1 and answers false; a new row of the defaults weighs 1.
TEST_F(TClassesMatieresEssai, Poids) {
    // The 7s are there to be overwritten, which shows that the defaults reset a record already in
    // use.
    TypeRelationClasseMatiere defaut{0, 7, 7, 7};
    R.ValeursParDefautDe(defaut);
    EXPECT_EQ(defaut.Poids, 1);
    EXPECT_EQ(defaut.NumeroClasse, 0u);
    defaut.NumeroClasse = B;
    defaut.NumeroMatiere = M2;
    const uint32_t b2 = R.Creer(defaut);

    // M2's row is created before M1's, so the expected list a1, a2 below proves an order by
    // subject, not by creation.
    const uint32_t a2 = Poids(A, M2, 0), a1 = Poids(A, M1, -3);
    // 99 is no expected weight, so reading 1 after the failed lookup proves that a miss writes the
    // output too.
    int32_t poids = 99;
    EXPECT_FALSE(R.PoidsDeMatiere(B, M1, poids));
    EXPECT_EQ(poids, 1);
    EXPECT_TRUE(R.PoidsDeMatiere(B, M2, poids));
    EXPECT_EQ(poids, 1);
    EXPECT_TRUE(R.PoidsDeMatiere(A, M1, poids));
    EXPECT_EQ(poids, -3);
    EXPECT_TRUE(R.PoidsDeMatiere(A, M2, poids));
    EXPECT_EQ(poids, 0);

    EXPECT_EQ(R.NumeroRelation(A, M2), a2);
    EXPECT_EQ(R.NumeroRelation(B, M1), 0u);
    EXPECT_EQ(R.RelationsDeClasse(A), (TCardinalDynArray{a1, a2}));
    EXPECT_EQ(R.MatieresDeClasse(A), (TCardinalDynArray{M1, M2}));
    EXPECT_EQ(R.RelationsDeMatiere(M2), (TCardinalDynArray{a2, b2}));
    EXPECT_TRUE(R.RelationsDeClasse(999).isEmpty());
}
