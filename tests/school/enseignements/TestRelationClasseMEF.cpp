/*
 * Tests the links between classes and MEF rows. The fixture creates two classes, and each test
 * adds the MEF rows and links it needs, then checks which links are refused or how the lists read
 * from the class side and from the MEF side.
 */
#include "school/enseignements/RelationClasseMEF.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Classe.h"
#include "school/classes/MEF.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TClassesMEFEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationClasseMEF &R = *Base->XiRelationClasseMEF;
    uint32_t A = Base->CreerClasse(u"3A"_s), B = Base->CreerClasse(u"3B"_s);
    uint32_t MEF(const QString &ALibelle) {
        TypeMEF r;
        Base->XiMEF->ValeursParDefautDe(r);
        r.Formation = r.Libelle = ALibelle;
        return Base->XiMEF->Creer(r);
    }
    uint32_t Lier(uint32_t AClasse, uint32_t AMEF) {
        return R.Creer(TypeRelationClasseMEF{0, AClasse, AMEF});
    }
};
} // namespace

TEST_F(TClassesMEFEssai, LignesRefusees) {
    // The MEF row is valid, so the cases that pair it with a bad class fail because of the class
    // alone.
    const uint32_t m = MEF(u"3EME"_s);
    Lier(A, m);
    EXPECT_THROW(Lier(A, m), EExceptionCreationImpossible);
    const struct {
        const char *Cas;
        uint32_t Classe, MEF;
    } cas[] = {
        {"placeholder class", Base->XiClasse->NumeroClasseVide(), m},
        {"no class", 0, m},
        {"no MEF", B, 0},
        {"unknown MEF", B, 999},
    };
    for (const auto &c : cas)
        EXPECT_THROW(Lier(c.Classe, c.MEF), EExceptionReferencementInvalide) << c.Cas;
    // Refused links must leave no row behind, so the first link is still the single one.
    EXPECT_EQ(R.NombreArticles(), 1);
}

TEST_F(TClassesMEFEssai, ListesEtOrdreDemande) {
    // Index 0 stays unused so that m[i] is the row labelled MEF followed by i.
    uint32_t m[10] = {};
    for (uint32_t i = 1; i < 10; ++i) m[i] = MEF(u"MEF"_s + QString::number(i));
    // MEF9 is linked to the class before MEF7, yet the lists below give 7 before 9, so they do not
    // follow the creation of the links.
    const uint32_t a9 = Lier(A, m[9]), a7 = Lier(A, m[7]), b7 = Lier(B, m[7]);

    // MEF3 is asked for but not linked to the class. It is skipped, leaving no 0 in its place.
    const uint32_t demandes[] = {m[7], m[3], m[9]};
    EXPECT_EQ(R.RelationsDeLaClassePourMEFs(A, demandes), TableauCardinal({a7, a9}));
    EXPECT_EQ(R.NumeroRelation(A, m[9]), a9);
    EXPECT_EQ(R.NumeroRelation(A, m[3]), 0u);
    EXPECT_EQ(R.MEFsDeLaClasse(A), TableauCardinal({m[7], m[9]}));
    EXPECT_EQ(R.ClassesDuMEF(m[7]), TableauCardinal({A, B}));
    EXPECT_EQ(R.RelationsDuMEF(m[7]), TableauCardinal({a7, b7}));
    EXPECT_EQ(R.RelationsDeLaClasse(B), TableauCardinal({b7}));
}
