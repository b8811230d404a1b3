/*
 * Checks the stored form of the civilities, their older layout and the four fixed rows. Bytes are
 * compared with a record built by hand, old files are made from records of the older layout and
 * read into a base of version 25, and the fixed rows are made by TraiterArticlesInitiaux on a base
 * holding one user row. The last test builds bases of several products and versions and looks only
 * at whether the table is there.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/eleves/NetCivilite.h"

#include "school/eleves/Civilite.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

const QString KTagCivilite = QStringLiteral("CIVILITE");

// Short names in the order of TousLesNumeros, so the tests can check the order of creation along
// with the content.
QStringList NomsCivilite(const TBasesEcole &AB) {
    QStringList r;
    for (const uint32_t n : AB.Base->XiCivilite->TousLesNumeros())
        r.append(AB.Base->XiCivilite->GetArticleExistant(n)->Nom);
    return r;
}

} // namespace

// The origin takes four bytes, the ordinal in the lowest; every field travels.
TEST(NetCivilite, OctetsEtAllerRetour) {
    const TypeNetCivilite c{2, OCC_Pre_Madame, QStringLiteral("Mme"), QStringLiteral("Madame")};
    // Compared as hexadecimal text so that a failure prints readable bytes. Origin OCC_Pre_Madame
    // is written as 3, then the two strings follow, short name first.
    EXPECT_EQ(OctetsEnregistrement(c).toHex().toStdString(),
              (OctetsU32(2) + OctetsU32(3) + OctetsChaine(QStringLiteral("Mme")) +
               OctetsChaine(QStringLiteral("Madame")))
                  .toHex()
                  .toStdString());
    TBasesEcole b;
    b.Base->XiCivilite->Creer(
        TypeCivilite{0, OCC_Utilisateur, QStringLiteral("Dr"), QStringLiteral("Docteur 😀")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 a predefined civility takes its origin's long label, a user's its short name.
TEST(NetCivilite, LibelleAvant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    // Checked first because the file below is laid out for this class. The cast also gives null
    // when the table is absent, so one assertion covers both cases.
    ASSERT_NE(dynamic_cast<TNetCiviliteAvant26_0_0 *>(cible.Net->Table(KTagCivilite)), nullptr);
    // The old record has no long label. Origin 3 must yield "Madame", origin 0 must repeat "Dr",
    // and 0x100 tells whether the upper bytes are ignored.
    ASSERT_EQ(cible
                  .Lire(FichierAncien<TypeNetCiviliteAvant26_0_0>(
                      KTagCivilite, {{1, 3, QStringLiteral("Mme")},
                                     {2, 0, QStringLiteral("Dr")},
                                     {3, 0x100, QStringLiteral("Mmes")}}))
                  .toStdString(),
              "");
    const TXiCivilite &t = *cible.Base->XiCivilite;
    const uint32_t madame = t.CiviliteDeNom(QStringLiteral("Mme"));
    // CiviliteDeNom gives 0 when no row has the name, so the test stops here before using the
    // number.
    ASSERT_NE(madame, 0u);
    EXPECT_EQ(t.GetArticleExistant(madame)->Libelle, QStringLiteral("Madame"));
    EXPECT_EQ(t.GetArticleExistant(madame)->OrigineCreation, OCC_Pre_Madame);
    EXPECT_EQ(t.GetArticleExistant(t.CiviliteDeNom(QStringLiteral("Dr")))->Libelle,
              QStringLiteral("Dr"));
    // Only the low byte of the stored origin counts.
    const TypeCivilite *mmes = t.GetArticleExistant(t.CiviliteDeNom(QStringLiteral("Mmes")));
    // 0x100 has a low byte of 0, the user's origin, so the label falls back on the short name
    // "Mmes".
    EXPECT_EQ(mmes->OrigineCreation, OCC_Utilisateur);
    EXPECT_EQ(mmes->Libelle, QStringLiteral("Mmes"));
}

// The four fixed civilities, once, protected; a user's "Mlle" is given the origin; only
// checking makes and changes nothing.
TEST(NetCivilite, CivilitesFixes) {
    TBasesEcole b(false);
    // The number is kept to show later that this very row received the origin, and not a new one.
    const uint32_t mlle = b.Base->XiCivilite->Creer(
        TypeCivilite{0, OCC_Utilisateur, QStringLiteral("Mlle"), QStringLiteral("Mademoiselle")});
    b.Base->TraiterArticlesInitiaux(TXiCivilite::ClassType(), true);
    EXPECT_EQ(b.Base->XiCivilite->NombreArticles(), 1);
    EXPECT_EQ(b.Base->XiCivilite->GetArticleExistant(mlle)->OrigineCreation, OCC_Utilisateur);
    b.Base->TraiterArticlesInitiaux(TXiCivilite::ClassType(), false);
    // "Mlle" comes first since it existed before the call. Three rows are added after it, not
    // four, which would have doubled it.
    EXPECT_EQ(NomsCivilite(b), (QStringList{QStringLiteral("Mlle"), QStringLiteral("M."),
                                            QStringLiteral("Mme"), QStringLiteral("M. et Mme")}));
    EXPECT_EQ(b.Base->XiCivilite->CivilitePredefinie(OCC_Pre_Mademoiselle), mlle);
    const uint32_t monsieur = b.Base->XiCivilite->CivilitePredefinie(OCC_Pre_Monsieur);
    EXPECT_EQ(b.Base->XiCivilite->GetArticleExistant(monsieur)->Libelle,
              QStringLiteral("Monsieur"));
    // The loop includes the adopted "Mlle", so a row the user made is protected once it carries a
    // predefined origin.
    for (const uint32_t n : b.Base->XiCivilite->TousLesNumeros())
        EXPECT_TRUE(b.Base->XiCivilite->EstProtegee(n));
    b.Base->TraiterArticlesInitiaux(TXiCivilite::ClassType(), false);
    EXPECT_EQ(b.Base->XiCivilite->NombreArticles(), 4);
}

TEST(NetCivilite, VersionMinimale) {
    // The first version depends on the product: PKV_DIZUDO lacks the table at 19 and has it at 20,
    // while PKV_TAV has it at 10 already.
    for (const auto &[produit, version, stocke] :
         {std::tuple{PKV_DIZUDO, TypeVersion{19, 0, 0, 0}, false},
          std::tuple{PKV_DIZUDO, TypeVersion{20, 0, 0, 0}, true},
          std::tuple{PKV_TAV, TypeVersion{10, 0, 0, 0}, true}}) {
        TBasesEcole b(false, version, produit);
        EXPECT_EQ(b.Net->Table(KTagCivilite) != nullptr, stocke);
    }
}
