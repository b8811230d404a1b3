/*
 * Compares conversions with tables of expected results: versions, application kinds and
 * distribution countries go to their information-base forms, and for versions and kinds the way
 * back is checked too. Those conversions can lose detail, so the kind table states separately what
 * is read back. The operation test pins ordinals and names through the run-time type information,
 * since stored numbers must keep their meaning. The tests share no state and can run in any order.
 */
#include "school/base/TypesInformationBase.h"

#include <gtest/gtest.h>

TEST(TypesInformationBase, Versions) {
    const struct {
        TypeVersion version;
        TypeInfoBaseVersion attendue;
    } cas[] = {
        {TypeVersion{2017, 1}, {2017, 1, 0, 0}},
        {TypeVersion{2017, 1, 2, 3, 4}, {2017, 1, 2, 3}}, // the fifth number is lost
        {TypeVersion{}, {0, 0, 0, 0}},
        {TypeVersion{4000000000u, 7, 8, 9}, {4000000000u, 7, 8, 9}},
    };
    // Missing numbers become zero, so {2017, 1} gives 2017, 1, 0, 0. The row with 4000000000 lies
    // above 2147483647, the largest signed 32-bit value, so it would fail if a field became
    // signed.
    for (const auto &c : cas) {
        const TypeInfoBaseVersion v(c.version);
        EXPECT_EQ(v.NoVersion, c.attendue.NoVersion) << c.version.EnChaine().toStdString();
        EXPECT_EQ(v.NoSousVersion, c.attendue.NoSousVersion) << c.version.EnChaine().toStdString();
        EXPECT_EQ(v.NoRelease, c.attendue.NoRelease) << c.version.EnChaine().toStdString();
        EXPECT_EQ(v.NoSousRelease, c.attendue.NoSousRelease) << c.version.EnChaine().toStdString();
    }
    // Back to four numbers, most significant first, so versions compare through TypeVersion.
    EXPECT_EQ(TypeVersion(TypeInfoBaseVersion(2017, 1, 2, 3)).Numeros,
              (TCardinalDynArray{2017, 1, 2, 3}));
    // The second number must decide before the later ones: 0 against 1 makes 2017.0.9.9 the
    // smaller, although its last two numbers are larger.
    EXPECT_LT(TypeVersion(TypeInfoBaseVersion(2017, 0, 9, 9)),
              TypeVersion(TypeInfoBaseVersion(2017, 1, 0, 0)));
}

TEST(TypesInformationBase, GenresApplication) {
    const struct {
        // The kind read back differs from the starting one where the stored form has no
        // counterpart: GAI_AdminRelais is stored as IBTA_NonDefini and comes back as GAI_Indefini.
        TypeGenreApplicationOrlek genre;
        TypeInfoBaseTypeApplication journal;
        TypeGenreApplicationOrlek relu;
    } cas[] = {
        {GAI_Dodudadiv, IBTA_Dodudadiv, GAI_Dodudadiv},
        {GAI_ServeurHttp, IBTA_ServeurHTTP, GAI_ServeurHttp},
        {GAI_AdminServeurDonnees, IBTA_ClientAdministration, GAI_AdminServeurDonnees},
        {GAI_AdminRelais, IBTA_NonDefini, GAI_Indefini},
        {GAI_AdminServiceWeb, IBTA_NonDefini, GAI_Indefini},
        {GAI_Velmar, IBTA_Velmar, GAI_Velmar},
        {GAI_Indefini, IBTA_NonDefini, GAI_Indefini},
        {GAI_Surveillant, IBTA_NonDefini, GAI_Indefini},
        {TypeGenreApplicationOrlek(200), IBTA_NonDefini, GAI_Indefini},
    };
    for (const auto &c : cas) {
        // Both directions are checked against the table rather than chained, so an error in one
        // cannot hide an error in the other.
        EXPECT_EQ(GenreApplicationVersInfoBase(c.genre), c.journal) << int(c.genre);
        EXPECT_EQ(InfoBaseVersGenreApplication(c.journal), c.relu) << int(c.genre);
    }
    // A stored ordinal past the enumeration reads as undefined.
    EXPECT_EQ(InfoBaseVersGenreApplication(TypeInfoBaseTypeApplication(10)), GAI_Indefini);
    EXPECT_EQ(InfoBaseVersGenreApplication(TypeInfoBaseTypeApplication(255)), GAI_Indefini);
}

TEST(TypesInformationBase, Pays) {
    const struct {
        int pays;
        TypeInfoBasePaysDistribution attendu;
    } cas[] = {{FRANCE, IBP_FRANCE}, {ITALIE, IBP_ITALIE}, {MAROC, IBP_MAROC},
               {USA, IBP_USA},       {10, IBP_FRANCE},     {255, IBP_FRANCE}};
    // The numbers 10 and 255 are expected to fall back to IBP_FRANCE instead of raising an error.
    for (const auto &c : cas)
        EXPECT_EQ(PaysDistributionVersInfoBase(TypePaysDistribution(c.pays)), c.attendu) << c.pays;
}

// The stored forms keep the ordinals.
TEST(TypesInformationBase, OrdinauxDesOperations) {
    // Sampled points across the enumeration reveal a shift: a value inserted just before
    // IBO_ImportTAVAuto would move it from 39 to 40, and the later samples with it.
    const struct {
        TypeInfoBaseOperation operation;
        int ordinal;
        const char *nom;
    } cas[] = {
        {IBO_NonDefini, 0, "IBO_NonDefini"},
        {IBO_Conversion, 4, "IBO_Conversion"},
        {IBO_ImportLoginsMDPInspecteurs, 21, "IBO_ImportLoginsMDPInspecteurs"},
        {IBO_ImportTAVAuto, 39, "IBO_ImportTAVAuto"},
        {IBO_ImportCOBAAbs, 40, "IBO_ImportCOBAAbs"},
        {IBO_ImportQaAuto, 46, "IBO_ImportQaAuto"},
        {IBO_STSFusionDesEtablissements, 56, "IBO_STSFusionDesEtablissements"},
        {IBO_ChangementAnneeScolaire, 66, "IBO_ChangementAnneeScolaire"},
        {IBO_OptimisationPermanence, 80, "IBO_OptimisationPermanence"},
        {IBO_ImportAutreBaseDirIzirorar, 96, "IBO_ImportAutreBaseDirIzirorar"},
        {IBO_GenerationCours, 98, "IBO_GenerationCours"},
    };
    const TInfoType *info = InfoType<TypeInfoBaseOperation>();
    // This is an assertion that stops the test because at() below needs valid indexes; 99 names
    // cover ordinals 0 to 98.
    ASSERT_EQ(info->NomsValeurs.size(), 99);
    for (const auto &c : cas) {
        EXPECT_EQ(int(c.operation), c.ordinal) << c.nom;
        EXPECT_EQ(info->NomsValeurs.at(c.ordinal), QString::fromLatin1(c.nom));
    }
    // IBO_GenerationCours has the last ordinal, 98, so finding it shows that the set reaches the
    // end of the enumeration.
    TypeInfoBaseOperations automatiques{IBO_ImportTAVAuto, IBO_ImportQaAuto, IBO_GenerationCours};
    EXPECT_TRUE(automatiques.Contient(IBO_GenerationCours));
    EXPECT_FALSE(automatiques.Contient(IBO_NonDefini));
}
