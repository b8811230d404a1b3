#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetLienUtile.h"

#include "school/cours/LienUtile.h"

#include <gtest/gtest.h>

TEST(NetLienUtile, AllerRetour) {
    TBasesEcole b;
    TXiLienUtile &t = *b.Base->XiLienUtile;
    t.Creer(TypeLienUtile{0, QStringLiteral("Académie 😀"),
                          QStringLiteral("https://exemple.fr/a?b=1&c"),
                          TypeGenresIndividuAuteur{GIA_Eleve, GIA_Responsable},
                          QStringLiteral("Pour les familles"), 2});
    t.Creer(TypeLienUtile{0, QStringLiteral("Vide"), QStringLiteral("https://exemple.fr"),
                          TypeGenresIndividuAuteur{}, QString(), -1});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The audience is a set of two bytes, bit k for genre k.
TEST(NetLienUtile, OctetsDeLEnregistrement) {
    const TypeNetLienUtile l{5,
                             QStringLiteral("L"),
                             QStringLiteral("U"),
                             TypeGenresIndividuAuteur{GIA_Administratif, GIA_MaitreDeStage},
                             QStringLiteral("C"),
                             -2};
    const uint16_t public_ = uint16_t(1u << GIA_Administratif | 1u << GIA_MaitreDeStage);
    EXPECT_EQ(OctetsEnregistrement(l).toHex().toStdString(),
              (OctetsU32(5) + OctetsChaine(QStringLiteral("L")) +
               OctetsChaine(QStringLiteral("U")) + QByteArray(1, char(public_ & 0xFF)) +
               QByteArray(1, char(public_ >> 8)) + OctetsChaine(QStringLiteral("C")) +
               OctetsU32(uint32_t(-2)))
                  .toHex()
                  .toStdString());
}

TEST(NetLienUtile, VersionMinimale) {
    for (const auto &[version, stocke] :
         {std::pair{TypeVersion{26, 9, 0, 0}, false}, std::pair{TypeVersion{27, 0, 0, 0}, true}}) {
        TBasesEcole b(false, version, PKV_DIZUDO);
        EXPECT_EQ(b.Net->Table(QStringLiteral("LIENUTILE")) != nullptr, stocke)
            << version.EnChaine().toStdString();
    }
}
