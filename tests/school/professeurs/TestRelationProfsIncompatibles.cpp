/*
 * Checks the table of teacher pairs that are incompatible: which creations it accepts or refuses,
 * how a pair is found in either order, and the lists, sets and counts it draws for one teacher.
 * The fixture opens a new school base with four teachers for each test, and rows added through
 * Paire are then queried through the same table reference. Rows keep the order of their two
 * teachers, so some queries depend on who comes first while others treat the pair as symmetric.
 */
#include "school/professeurs/RelationProfsIncompatibles.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TIncompatiblesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Refers to a table owned by Base, so it must stay declared after Base: members are
    // initialised in declaration order.
    TXiRelationProfsIncompatibles &R = *Base->XiRelationProfsIncompatibles;
    uint32_t Prof(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"Ana"_s));
    }
    // Created in this order, so that A < B < C < D.
    uint32_t A = Prof(u"Alpha"_s), B = Prof(u"Bravo"_s), C = Prof(u"Charlie"_s),
             D = Prof(u"Delta"_s);
    uint32_t Paire(uint32_t AProf1, uint32_t AProf2) {
        return R.Creer(TypeRelationProfsIncompatibles{0, AProf1, AProf2});
    }
};
} // namespace

TEST_F(TIncompatiblesEssai, PaireDansLesDeuxSens) {
    const uint32_t ab = Paire(A, B);
    EXPECT_EQ(R.NumeroRelation(B, A), ab);
    EXPECT_EQ(R.NumeroRelation(A, B), ab);
    EXPECT_EQ(R.NumeroRelationOrdonnee(A, B), ab);
    // The ordered search matches only the stored order, and 0 means that no row was found.
    EXPECT_EQ(R.NumeroRelationOrdonnee(B, A), 0u);
    EXPECT_THROW(Paire(A, B), EExceptionCreationImpossible);
}

TEST_F(TIncompatiblesEssai, ReferencesRefusees) {
    const uint32_t vide = Base->XiProfesseur->PremierProfesseurReserve();
    const uint32_t nonDesigne = Base->XiProfesseur->NumeroProfesseurNonDesigne();
    // If this number were 0, the cases with vide would only repeat those with 0.
    ASSERT_NE(vide, 0u);
    const struct {
        uint32_t prof1, prof2;
    } refus[] = {{vide, A}, {A, vide}, {0, A}, {A, 0}, {A, 9999}};
    for (const auto &c : refus)
        EXPECT_THROW(Paire(c.prof1, c.prof2), EExceptionReferencementInvalide)
            << c.prof1 << " " << c.prof2;
    EXPECT_NE(Paire(nonDesigne, A), 0u);
}

TEST_F(TIncompatiblesEssai, ProfesseurAvecPaireASoiMeme) {
    const uint32_t ab = Paire(A, B), bb = Paire(B, B), bc = Paire(B, C);
    Paire(D, D);
    EXPECT_EQ(R.RelationsEnPremier(B), TCardinalDynArray({bb, bc}));
    EXPECT_EQ(R.RelationsEnSecond(B), TCardinalDynArray({ab, bb}));
    EXPECT_EQ(R.RelationsDuProfesseur(B), TypeEnsembleCardinal({ab, bb, bc}));

    const struct {
        uint32_t prof;
        TypeEnsembleCardinal sans, avec;
        // Counts rows on each side: B is first in bb and bc and second in ab and bb, so 2 + 2 = 4
        // from three rows.
        int32_t nombre;
        bool luiMeme, incompatible;
    } cas[] = {
        {B, {A, C}, {A, B, C}, 4, true, true},
        // Only his self pair: counted twice, and the decision keeps it an incompatibility.
        {D, {}, {D}, 2, true, true},
        {A, {B}, {B}, 1, false, true},
        {Prof(u"Echo"_s), {}, {}, 0, false, false},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(R.ProfesseursIncompatibles(c.prof, false), c.sans) << c.prof;
        EXPECT_EQ(R.ProfesseursIncompatibles(c.prof, true), c.avec) << c.prof;
        EXPECT_EQ(R.NombreRelations(c.prof), c.nombre) << c.prof;
        EXPECT_EQ(R.EstIncompatibleAvecLuiMeme(c.prof), c.luiMeme) << c.prof;
        EXPECT_EQ(R.AUnProfesseurIncompatible(c.prof), c.incompatible) << c.prof;
    }
}
