/*
 * Tests the Italian codes given to a subject for one track and one level. The fixture takes the
 * tracks and levels already present in a new base and creates two subjects; the test then combines
 * them into rows and reads these back by subject, by track and by level.
 */
#include "school/enseignements/MetaMatiereItalie.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"
#include "school/cours/MetaMatiere.h"
#include "school/etablissement/Filiere.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Storia and Latino are created by a member initialiser that goes through Base, so Base has to be
// declared before them.
struct TMetaMatieresItalieEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiMetaMatiereItalie &M = *Base->XiMetaMatiereItalie;
    TCardinalDynArray Filieres = Base->XiFiliere->TousLesNumeros();
    TCardinalDynArray Niveaux = Base->XiNiveau->TousLesNumeros();
    uint32_t Storia = MetaMatiere(u"STORIA"_s), Latino = MetaMatiere(u"LATINO"_s);

    uint32_t MetaMatiere(const QString &ALibelle) {
        TypeMetaMatiere r;
        Base->XiMetaMatiere->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        return Base->XiMetaMatiere->Creer(r);
    }
    // The text code is the same in each row, so a refusal for duplication can come from the three
    // references alone.
    uint32_t Code(uint32_t AMeta, uint32_t AFiliere, uint32_t ANiveau) {
        return M.Creer(TypeMetaMatiereItalie{0, AMeta, AFiliere, ANiveau, u"C"_s});
    }
};
} // namespace

TEST_F(TMetaMatieresItalieEssai, ArticlesParFiliereEtNiveau) {
    // These must stop the test, as the next line indexes both lists up to 1.
    ASSERT_GE(Filieres.size(), 2);
    ASSERT_GE(Niveaux.size(), 2);
    const uint32_t f1 = Filieres[0], f2 = Filieres[1], n1 = Niveaux[0], n2 = Niveaux[1];
    // Created out of order: the list follows the track, then the level.
    const uint32_t f2n1 = Code(Storia, f2, n1);
    const uint32_t f1n2 = Code(Storia, f1, n2);
    const uint32_t f1n1 = Code(Storia, f1, n1);
    const uint32_t latin = Code(Latino, f1, n1);
    EXPECT_THROW(Code(Storia, f1, n2), EExceptionCreationImpossible);
    EXPECT_THROW(Code(Storia, 0, n2), EExceptionReferencementInvalide);
    EXPECT_THROW(Code(Storia, f1, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(M.ArticlesDeMetaMatiere(Storia), (TCardinalDynArray{f1n1, f1n2, f2n1}));
    // Unlike the list by subject, this one shows f1n2 before f1n1: the rows come in creation
    // order.
    EXPECT_EQ(M.ArticlesDeFiliere(f1), (TCardinalDynArray{f1n2, f1n1, latin}));
    EXPECT_EQ(M.ArticlesDeNiveau(n2), TCardinalDynArray{f1n2});
    EXPECT_TRUE(M.ArticlesDeMetaMatiere(0).isEmpty());
}
