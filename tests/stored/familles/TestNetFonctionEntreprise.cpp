/*
 * Checks that company functions survive a write and a read, and from which version their table is
 * stored for a given product.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetFonctionEntreprise.h"

#include "school/familles/FonctionEntreprise.h"

#include <gtest/gtest.h>

TEST(NetFonctionEntreprise, AllerRetour) {
    TBasesEcole b;
    b.Base->XiFonctionEntreprise->Creer(TypeFonctionEntreprise{0, QStringLiteral("Tuteur 😀")});
    b.Base->XiFonctionEntreprise->Creer(TypeFonctionEntreprise{0, QStringLiteral("Gérant")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// For PKV_TAV the limit is framed, 15 without and 16 with. The FONCTIONPERSONNEL table is held to
// the same expectations, so the two must change together.
TEST(NetFonctionEntreprise, VersionMinimaleSelonLeProduit) {
    for (const auto &[produit, version, stocke] :
         {std::tuple{PKV_TAV, TypeVersion{15, 0, 0, 0}, false},
          std::tuple{PKV_TAV, TypeVersion{16, 0, 0, 0}, true},
          std::tuple{PKV_DORVANE, TypeVersion{12, 0, 0, 0}, true},
          std::tuple{PKV_DIZUDO, TypeVersion{19, 0, 0, 0}, false}}) {
        TBasesEcole b(true, version, produit);
        for (const char *tag : {"FONCTIONENTREPRISE", "FONCTIONPERSONNEL"})
            EXPECT_EQ(b.Net->Table(QString::fromLatin1(tag)) != nullptr, stocke)
                << tag << " " << version.EnChaine().toStdString();
    }
}
