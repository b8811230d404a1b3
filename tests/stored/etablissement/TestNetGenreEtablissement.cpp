/*
 * Checks the establishment kinds: round trip, the form used below 26, and the predefined kinds
 * made by the initial pass. Rows read from a file are found by the ident given in the record, rows
 * made in the test by the number that Creer returned.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetGenreEtablissement.h"

#include "school/etablissement/GenreEtablissement.h"

#include <gtest/gtest.h>

namespace {

// NumeroDeIdent gives 0 for an ident without a row; the test on n keeps that 0 away from
// GetArticleExistant and turns it into null.
const TypeGenreEtablissement *GenreDIdent(const TBasesEcole &AB, uint32_t AIdent) {
    const uint32_t n = AB.Base->XiGenreEtablissement->NumeroDeIdent(AIdent);
    return n ? AB.Base->XiGenreEtablissement->GetArticleExistant(n) : nullptr;
}

} // namespace

TEST(NetGenreEtablissement, AllerRetour) {
    TBasesEcole b;
    b.Base->XiGenreEtablissement->Creer(TypeGenreEtablissement{
        0, OCGE_Utilisateur, QStringLiteral("EREA 😀"), QStringLiteral("ERE")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 the code comes from the origin.
TEST(NetGenreEtablissement, FormeAvant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    cible.Lire(FichierAncien<TypeNetGenreEtablissementAvant2600>(
        QStringLiteral("GENREETABLISSEMENT"), {{11, OCGE_Pre_Lycee, QStringLiteral("Lycée")},
                                               {12, OCGE_Primaire, QStringLiteral("Primaire")},
                                               {13, OCGE_Pre_College, QStringLiteral("Collège")}}));
    // Ident 12 covers an origin that has no code: it must give an empty string, not the code of a
    // neighbour.
    for (const auto &[ident, code] :
         {std::pair{11u, "LYC"}, std::pair{12u, ""}, std::pair{13u, "CLG"}}) {
        const TypeGenreEtablissement *g = GenreDIdent(cible, ident);
        ASSERT_NE(g, nullptr) << ident;
        EXPECT_EQ(g->CodeSIECLE.toStdString(), code) << ident;
    }
}

// The empty kind becomes the table's initial kind, also when only checking; a user's "LYCEE"
// takes the origin; nothing is made twice.
TEST(NetGenreEtablissement, GenresPredefinis) {
    TBasesEcole b(false);
    TXiGenreEtablissement &t = *b.Base->XiGenreEtablissement;
    const uint32_t vide = t.Creer(TypeGenreEtablissement{0, OCGE_Vide, QString(), QString()});
    b.Base->TraiterArticlesInitiaux(TXiGenreEtablissement::ClassType(), true);
    EXPECT_EQ(t.NumeroGenreEtablissementInitial(), vide);
    EXPECT_EQ(t.NombreArticles(), 1);
    const uint32_t lycee =
        t.Creer(TypeGenreEtablissement{0, OCGE_Utilisateur, QStringLiteral("LYCEE"), QString()});
    b.Base->TraiterArticlesInitiaux(TXiGenreEtablissement::ClassType(), false);
    // The three are the empty kind, the user's LYCEE and a new COLLEGE; a second LYCEE would make
    // four.
    EXPECT_EQ(t.NombreArticles(), 3);
    EXPECT_EQ(t.GetArticleExistant(lycee)->OrigineCreation, OCGE_Pre_Lycee);
    const uint32_t college = t.NumeroDeLibelle(QStringLiteral("COLLEGE"));
    ASSERT_NE(college, 0u);
    EXPECT_EQ(t.GetArticleExistant(college)->CodeSIECLE, QStringLiteral("CLG"));
    b.Base->TraiterArticlesInitiaux(TXiGenreEtablissement::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 3);

    // Here no empty kind exists beforehand, so the pass has to make it as well as name it the
    // initial one.
    TBasesEcole neuve(false);
    neuve.Base->TraiterArticlesInitiaux(TXiGenreEtablissement::ClassType(), false);
    const uint32_t n = neuve.Base->XiGenreEtablissement->NumeroGenreEtablissementInitial();
    ASSERT_NE(n, 0u);
    EXPECT_EQ(neuve.Base->XiGenreEtablissement->GetArticleExistant(n)->OrigineCreation, OCGE_Vide);
}
