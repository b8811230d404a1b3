/*
 * Covers the week preselections at three levels: a whole base written and read back, the exact
 * bytes of one record, and the presence of the table by product and version. The domain of weeks,
 * a set of numbers, is the field that the byte test pins down.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/horaires/NetPreselectionSemaine.h"

#include "school/horaires/PreselectionSemaine.h"

#include <gtest/gtest.h>

// Found in the file under "PERIODEPERSONNALISEE".
TEST(NetPreselectionSemaine, AllerRetourSousSonTag) {
    TBasesEcole b;
    b.Base->XiPreselectionSemaine->Creer(TypePreselectionSemaine{
        0, QStringLiteral("Semaines A 😀"), TypeDomaine::FromArray({1, 3, 5, 62})});
    b.Base->XiPreselectionSemaine->Creer(TypePreselectionSemaine{0, QStringLiteral("Vide"), {}});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    // A round trip would pass under a wrong tag used both ways, so the written section is looked
    // up by its tag as well.
    EXPECT_FALSE(TableDeSection(b.Ecrire(), QStringLiteral("PERIODEPERSONNALISEE")).isEmpty());
}

// Element n is bit n % 8 of byte n / 8: 0 gives 0x01 in byte 0, 9 gives 0x02 in byte 1, and 63
// gives 0x80 in byte 7.
TEST(NetPreselectionSemaine, DomaineEnHuitOctets) {
    const TypeNetPreselectionSemaine p{2, QStringLiteral("S"), TypeDomaine::FromArray({0, 9, 63})};
    QByteArray domaine(8, '\0');
    domaine[0] = char(0x01);
    domaine[1] = char(0x02);
    domaine[7] = char(0x80);
    EXPECT_EQ(OctetsEnregistrement(p).toHex().toStdString(),
              (OctetsU32(2) + OctetsChaine(QStringLiteral("S")) + domaine).toHex().toStdString());
}

TEST(NetPreselectionSemaine, VersionMinimaleSelonLeProduit) {
    for (const auto &[produit, version, stocke] :
         {std::tuple{PKV_DIZUDO, TypeVersion{21, 0, 0, 0}, false},
          std::tuple{PKV_DIZUDO, TypeVersion{22, 0, 0, 0}, true},
          std::tuple{PKV_TAV, TypeVersion{5, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version, produit);
        EXPECT_EQ(b.Net->Table(QStringLiteral("PERIODEPERSONNALISEE")) != nullptr, stocke)
            << version.EnChaine().toStdString();
    }
}
