#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetStatut.h"

#include "school/personnels/Statut.h"

#include <gtest/gtest.h>

namespace {
const QString KTagStatut = QStringLiteral("STATUT");
}

TEST(NetStatut, OctetsEtAllerRetour) {
    const TypeNetStatut n{0x01020304, OCST_Pre_Provisoire, u"Provisoire"_qs, STP_Aucun};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + QByteArray(1, char(OCST_Pre_Provisoire)) +
               OctetsChaine(u"Provisoire"_qs) + QByteArray(1, char(STP_Aucun)))
                  .toHex()
                  .toStdString());

    TBasesEcole b;
    b.Base->XiStatut->Creer(TypeStatut{0, OCST_Utilisateur, u"Contractuel é😀"_qs, STP_Aucun});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// A new base: only checking makes nothing, but a user's row of a predefined label gets the
// origin all the same; then the other status is made, once.
TEST(NetStatut, StatutsPredefinis) {
    TBasesEcole b(false);
    ViderTablesFondatrices(b.Net->Tables);
    TXiStatut &t = *b.Base->XiStatut;
    const uint32_t definitif =
        t.Creer(TypeStatut{0, OCST_Utilisateur, u"Définitif"_qs, STP_Definitif});
    b.Base->TraiterArticlesInitiaux(TXiStatut::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    EXPECT_EQ(t.NumeroDeOrigineCreation(OCST_Pre_Definitif), definitif);
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiStatut::ClassType(), false);
        EXPECT_EQ(t.NombreArticles(), 2) << passe;
        const uint32_t provisoire = t.NumeroDeOrigineCreation(OCST_Pre_Provisoire);
        ASSERT_NE(provisoire, 0u) << passe;
        EXPECT_EQ(t.Get(provisoire)->Libelle, u"Provisoire"_qs);
        EXPECT_EQ(t.Get(provisoire)->Statut, STP_Provisoire);
        EXPECT_EQ(t.NumeroStatutDefinitif(), definitif);
    }
}

// A file without statuses (a test's file of one table) keeps the bare base's: its teachers
// still find the definitive status. One that holds them replaces them (the round trip).
TEST(NetStatut, FichierSansStatuts) {
    TBasesEcole b(false);
    const int32_t avant = b.Base->XiStatut->NombreArticles();
    ASSERT_NE(avant, 0);
    EXPECT_EQ(b.Lire({}).toStdString(), "");
    EXPECT_EQ(b.Base->XiStatut->NombreArticles(), avant);
    EXPECT_NE(b.Base->XiStatut->NumeroStatutDefinitif(), 0u);
}

// Stored from 20 in a Dizudo base and 12 in a Dorvane one, always in a timetable one.
TEST(NetStatut, VersionMinimaleSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagStatut, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                           {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                           {PKV_DORVANE, {9, 0, 0, 0}, false},
                                           {PKV_DORVANE, {12, 0, 0, 0}, true},
                                           {PKV_TAV, {1, 0, 0, 0}, true}}),
              QString());
}
