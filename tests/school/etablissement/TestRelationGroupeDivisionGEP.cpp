/*
 * Exercises the relation table that links divisions to classes and to groups. One row shape serves
 * two genres, and the test builds links of both, checks refusals, then walks them in each
 * direction: from owner to divisions, and from a division back to its class.
 */
#include "school/etablissement/RelationGroupeDivisionGEP.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/StructuresGEPEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// National classes and their parts, national groups and their component divisions.
TEST(RelationGroupeDivisionGEP, ClassesPartiesEtComposantes) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TStructuresGEPEssai Gep{*Base};
    TXiRelationGroupeDivisionGEP &R = *Base->XiRelationGroupeDivisionGEP;
    const uint32_t a = Gep.Division(u"3A"_s), b = Gep.Division(u"3B"_s);
    const uint32_t a1 = Gep.Division(u"3A1"_s, true), a2 = Gep.Division(u"3A2"_s, true),
                   seule = Gep.Division(u"SEULE"_s, true);
    const uint32_t groupe = Gep.Groupe(u"LATIN"_s);
    // AGroupe is read according to AGenre: the number of a class division for tgr_ClassePartie, of
    // a group for tgr_GroupeComposante.
    const auto lier = [&](TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe,
                          uint32_t ADivision) {
        return R.Creer(TypeRelationGroupeDivisionGEP{0, AGenre, AGroupe, ADivision});
    };
    // The link to a2 is made first, so the expected order a1, a2 below can't be mere creation
    // order.
    const uint32_t ra2 = lier(tgr_ClassePartie, a, a2), ra1 = lier(tgr_ClassePartie, a, a1);
    lier(tgr_ClassePartie, b, b);
    const uint32_t g1 = lier(tgr_GroupeComposante, groupe, a1);
    lier(tgr_GroupeComposante, groupe, seule);
    EXPECT_THROW(lier(tgr_ClassePartie, a, a1), EExceptionCreationImpossible);
    EXPECT_THROW(lier(tgr_GroupeComposante, 999, a1), EExceptionReferencementInvalide);
    EXPECT_THROW(lier(tgr_ClassePartie, a, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(R.NumeroRelation(tgr_ClassePartie, a, a2), ra2);
    EXPECT_EQ(R.NumeroRelation(tgr_GroupeComposante, a, a2), 0u);
    EXPECT_EQ(R.RelationsDeGroupe(a, tgr_ClassePartie), (TCardinalDynArray{ra1, ra2}));
    EXPECT_EQ(R.RelationsDeDivision(a1), (TCardinalDynArray{ra1, g1}));
    EXPECT_EQ(R.DivisionsDeClasse(a), (TCardinalDynArray{a1, a2}));
    EXPECT_EQ(R.ClasseDeDivision(a1), a);
    EXPECT_EQ(R.ClasseDeDivision(seule), 0u);
    TypeEnsembleCardinal e;
    R.DivisionsComposantesDeGroupe(e, groupe);
    EXPECT_TRUE(e.IsEqual({a1, seule}));
    // A component without class keeps its 0.
    R.ClassesDesComposantesDeGroupe(e, groupe);
    // a1 leads to a, seule to 0. The earlier content a1, seule is gone, so the call replaces the
    // set instead of adding to it.
    EXPECT_TRUE(e.IsEqual({0, a}));
}
