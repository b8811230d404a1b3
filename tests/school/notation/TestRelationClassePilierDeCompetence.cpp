/*
 * Checks the links that attach a pillar or a meta-subject to a class at a given level. One test
 * creates links for two classes that share some pillars and levels, then queries them from each
 * side: class, pillar, kind and level. The overlap matters, since a query that forgot one
 * criterion would return a link of the other class or level.
 */
#include "school/notation/RelationClassePilierDeCompetence.h"

#include "school/notation/ReferentielsCompetenceEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/GenrePilierDeCompetence.h"
#include "school/cours/OrigineCreationPilier.h"
#include "school/notation/GenreReferentiel.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TClassePilierEssai : TReferentielsCompetenceEssai {
    TXiRelationClassePilierDeCompetence &R = *Base->XiRelationClassePilierDeCompetence;
    // The second class, whose links must stay out of the results for Classe.
    uint32_t Autre = Base->CreerClasse(u"3B"_s);

    // AReferentiel is a pillar's or a meta-subject's number depending on AGenre, so the two must
    // be passed consistently.
    uint32_t Lier(uint32_t AClasse, TypeGenreReferentiel AGenre, uint32_t AReferentiel,
                  uint32_t APalier) {
        return R.Creer(
            TypeRelationClassePilierDeCompetence{0, AClasse, AGenre, AReferentiel, APalier});
    }
};

TEST_F(TClassePilierEssai, ReferentielsDesClasses) {
    const uint32_t lve = PilierDOrigine(u"LV"_s, 20, OCPIL_Utilisateur, TGPC_LVE);
    const uint32_t lve2 = PilierDOrigine(u"LV2"_s, 21, OCPIL_Utilisateur, TGPC_LVE);
    const uint32_t p3 = Lier(Classe, GR_PilierDeCompetence, Pilier, Cycle3);
    const uint32_t p4 = Lier(Classe, GR_PilierDeCompetence, Pilier, Cycle4);
    const uint32_t m4 = Lier(Classe, GR_Metamatiere, Meta, Cycle4);
    const uint32_t l4 = Lier(Classe, GR_PilierDeCompetence, lve, Cycle4);
    const uint32_t l24 = Lier(Classe, GR_PilierDeCompetence, lve2, Cycle4);
    const uint32_t b4 = Lier(Autre, GR_PilierDeCompetence, Pilier, Cycle4);
    Lier(Autre, GR_PilierDeCompetence, lve, Cycle4);
    // The level is part of the key: the same class and pillar were accepted at cycles 3 and 4, and
    // only the exact repeat is refused.
    EXPECT_THROW(Lier(Classe, GR_PilierDeCompetence, Pilier, Cycle3), EExceptionCreationImpossible);
    EXPECT_THROW(Lier(Classe, GR_Metamatiere, 999, Cycle3), EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(0, GR_Metamatiere, Meta, Cycle3), EExceptionReferencementInvalide);

    EXPECT_EQ(R.RelationDeClasse(Classe, GR_Metamatiere, Meta, Cycle4), m4);
    EXPECT_EQ(R.RelationsDeClasseEtPilier(Classe, Pilier), TCardinalDynArray({p3, p4}));
    EXPECT_EQ(R.RelationsDeClasseEtGenre(Classe, GR_Metamatiere), TCardinalDynArray({m4}));
    // The five are p3, p4, m4, l4 and l24; the two links of 3B are not counted.
    EXPECT_EQ(R.RelationsDeClasse(Classe).size(), 5);
    EXPECT_EQ(R.RelationsDePilierEtPalier(Pilier, Cycle4), TCardinalDynArray({p4, b4}));
    EXPECT_EQ(R.RelationsDeReferentiel(Pilier, GR_PilierDeCompetence),
              TCardinalDynArray({p3, p4, b4}));
    EXPECT_EQ(R.PalierDeRelationClasse(p3), Cycle3);
    EXPECT_EQ(R.ClassesDePilier(Pilier, Cycle4), TypeEnsembleCardinal({Classe, Autre}));
    // The meta-subject is linked to Classe, but at cycle 4, so asking for cycle 3 finds no class.
    EXPECT_EQ(R.ClassesDeReferentiel(GR_Metamatiere, Meta, Cycle3), TypeEnsembleCardinal());
    // Level 0 takes every level.
    EXPECT_EQ(R.ReferentielsDeClasse(GR_PilierDeCompetence, Classe, 0),
              TypeEnsembleCardinal({Pilier, lve, lve2}));
    EXPECT_EQ(R.ReferentielsDeClasse(GR_PilierDeCompetence, Classe, Cycle3),
              TypeEnsembleCardinal({Pilier}));
    // Selection goes by the kind of the pillar, which leaves out p3 and p4, and by class, which
    // leaves out 3B's link to the same pillar lve.
    EXPECT_EQ(R.RelationsLVEDeClasse(Classe), TypeEnsembleCardinal({l4, l24}));
    EXPECT_EQ(R.RelationsDePalierDeClasse(Cycle3), TCardinalDynArray({p3}));
}
} // namespace
