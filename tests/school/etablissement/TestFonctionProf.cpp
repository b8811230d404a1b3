/*
 * Checks two small tables whose predefined rows are locked: the teachers' functions and the
 * grades. Each test makes its own base, looks up a predefined row by label, then creates a user
 * row to compare with it. In both tables a label or a predefined origin that is already taken
 * makes Creer throw, and only the user row may be modified or deleted. For functions, protection
 * can also be added at run time and follows the transaction.
 */
#include "school/etablissement/FonctionProf.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/Grade.h"
#include "school/etablissement/OrigineCreationFonctionProf.h"
#include "school/etablissement/OrigineCreationGrade.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FonctionProf, Protegees) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiFonctionProf &F = *base->XiFonctionProf;
    const uint32_t enseignement = F.NumeroFonctionDeLibelle(u"ENSEIGNT"_s);
    ASSERT_NE(enseignement, 0u);
    EXPECT_EQ(F.NumeroFonctionDeLibelle(u"ASSIST ETR"_s) != 0, true);
    EXPECT_EQ(F.NumeroFonctionDeLibelle(u"ABSENTE"_s), 0u);
    // The first attempt repeats a label under the user origin; the second brings a new label but
    // repeats a predefined origin. Each one therefore breaks a single key.
    EXPECT_THROW(F.Creer(TypeFonctionProf{0, OCFP_Utilisateur, u"DIRECTION"_s}),
                 EExceptionCreationImpossible);
    EXPECT_THROW(F.Creer(TypeFonctionProf{0, OCFP_Pre_Direction, u"DIR2"_s}),
                 EExceptionCreationImpossible);
    const uint32_t cpe = F.Creer(TypeFonctionProf{0, OCFP_Utilisateur, u"CPE"_s});
    EXPECT_FALSE(F.EstModifiable(enseignement));
    EXPECT_FALSE(F.EstSupprimable(enseignement));
    EXPECT_TRUE(F.EstModifiable(cpe));

    // Protected inside a transaction that is rolled back: modifiable again.
    FaireEtAnnuler(*base, [&] {
        F.AjouterFonctionProtegee(cpe);
        EXPECT_FALSE(F.EstModifiable(cpe));
    });
    // The rollback must undo the protection as well as any row changes, otherwise cpe would stay
    // locked.
    EXPECT_TRUE(F.EstModifiable(cpe));
    EXPECT_TRUE(F.EstSupprimable(cpe));
}

TEST(Grade, Predefinis) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiGrade &G = *base->XiGrade;
    const uint32_t pegc = G.NumeroGradeDeLibelle(u"PEGC"_s);
    ASSERT_NE(pegc, 0u);
    // Filled with another origin on purpose, so that the check below proves ValeursParDefautDe
    // overwrites what was there.
    TypeGrade r{7, OCG_Pre_AE, u"x"_s};
    G.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCG_Utilisateur);
    r.Libelle = u"CERTIFIE"_s;
    const uint32_t certifie = G.Creer(r);
    // Again one broken key at a time: first the label, then the origin.
    EXPECT_THROW(G.Creer(TypeGrade{0, OCG_Utilisateur, u"AGREGE"_s}), EExceptionCreationImpossible);
    EXPECT_THROW(G.Creer(TypeGrade{0, OCG_Pre_PEGC, u"PEGC2"_s}), EExceptionCreationImpossible);

    EXPECT_TRUE(G.EstGradePredefini(pegc));
    EXPECT_FALSE(G.EstGradePredefini(certifie));
    // A number without a row is simply not predefined; no exception is thrown.
    EXPECT_FALSE(G.EstGradePredefini(99));
    EXPECT_FALSE(G.EstModifiable(pegc));
    EXPECT_FALSE(G.EstSupprimable(pegc));
    EXPECT_TRUE(G.EstModifiable(certifie));
    EXPECT_TRUE(G.EstSupprimable(certifie));
}
