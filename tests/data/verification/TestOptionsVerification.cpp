/*
 * Checks the options handed to a verification run and the named reports they carry. The run's
 * options hold flags and reports; the options for a single article are built from them and add
 * their own state. The second test fills a report with row numbers, writes it to bytes and reads
 * it back.
 */
#include "data/verification/OptionsVerification.h"

#include "data/verification/TablesVerification.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"

#include <gtest/gtest.h>

TEST(OptionsVerification, LesRapportsNommesAjoutentLeFlag16EtSeTrouventParLeurNom) {
    const auto sans = Creer<TImplOptionsVerification>(uint8_t(cVerifForcee));
    EXPECT_EQ(sans->GetFlags(), cVerifForcee);
    EXPECT_FALSE(sans->GetRapport(QStringLiteral("x")));

    const TPtr<TRapportVerification> a = Creer<TRapportVerification>(QStringLiteral("Absents"));
    // Two distinct reports, so that the pointer comparisons below show which one a name finds.
    const TPtr<TRapportVerification> b = Creer<TRapportVerification>(QStringLiteral("Doublons"));
    const auto avec =
        Creer<TImplOptionsVerification>(uint8_t(0x81), QList<TPtr<TRapportVerification>>{a, b});
    EXPECT_EQ(avec->GetFlags(), 0x81 | cVerifRapportsNommes) << "other bits are carried";
    // The lookup ignores case: "doublons" finds the report named "Doublons", and the same object
    // comes back.
    EXPECT_EQ(avec->GetRapport(QStringLiteral("doublons")).get(), b.get());
    EXPECT_FALSE(avec->GetRapport(QStringLiteral("Autre")));
    EXPECT_EQ(avec->GetRapports().size(), 2);

    // The article's options take over flags and reports, and start with both booleans true and no
    // correction counted.
    const auto article = Creer<TOptionsVerificationArticle>(avec.get());
    EXPECT_EQ(article->GetFlags(), avec->GetFlags());
    EXPECT_EQ(article->GetRapport(QStringLiteral("Absents")).get(), a.get());
    EXPECT_TRUE(article->Relancer);
    EXPECT_TRUE(article->Continuer);
    EXPECT_EQ(article->NombreCorrections, 0u);
}

TEST(OptionsVerification, UnRapportDeNumerosNEcritQueLesArticlesVivants) {
    TXiClasseVerif table;
    const uint32_t n1 = table.Ajouter(QStringLiteral("6A"));
    const uint32_t n2 = table.Ajouter(QStringLiteral("6B"));
    const uint32_t n3 = table.Ajouter(QStringLiteral("6C"));
    const auto rapport = Creer<TRapportVerificationListeNumeros>(QStringLiteral("Liste"), &table);
    // The order of adding matters here: with n3, n1, n2 added and n1 deleted, the expected list is
    // n3, n2 and not the sorted n2, n3.
    for (const uint32_t n : {n3, n1, n2}) rapport->Ajouter(n);
    table.SupprimerNumero(n1);
    EXPECT_EQ(rapport->NumerosExistants(), (TCardinalDynArray{n3, n2}));

    const auto ecrivain = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
    rapport->Serialiser(ecrivain.get(), nullptr);
    const QByteArray octets =
        static_cast<TMemoryStream *>(ecrivain->TCustomFormateur::GetStream())->Octets();

    const auto lecteur = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, octets);
    const auto relu = Creer<TRapportVerificationListeNumeros>(true);
    relu->Deserialiser(lecteur.get(), nullptr);
    EXPECT_EQ(relu->Nom(), QStringLiteral("Liste"));
    // n1 was left out when writing, so the reader gets two numbers without needing the table.
    EXPECT_EQ(relu->Numeros(), (TCardinalDynArray{n3, n2}));
    EXPECT_EQ(relu->Table(), nullptr);
}
