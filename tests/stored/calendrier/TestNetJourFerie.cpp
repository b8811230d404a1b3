/*
 * Checks that public holidays survive storage, that reading them makes the cycle calendar out of
 * date, and from which version each product stores them. The calendar test needs its steps in
 * order: compute the calendar, read the section, then ask whether it was still valid.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/calendrier/NetJourFerie.h"

#include "school/calendrier/JourFerie.h"
#include "school/requetes/RequetesDatesCycles.h"

#include <gtest/gtest.h>

TEST(NetJourFerie, AllerRetour) {
    TBasesEcole b;
    b.Base->XiJourFerie->Creer(TypeJourFerie{0, 45230, 45231, QStringLiteral("Toussaint 😀")});
    // A holiday of one day has the same first and last date, and its label may be empty.
    b.Base->XiJourFerie->Creer(TypeJourFerie{0, 45300, 45300, QString()});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Once the holidays are read, the cycle calendar is computed again on its next question.
TEST(NetJourFerie, CalendrierRecalculeApresLecture) {
    TBasesEcole b;
    b.Base->XiJourFerie->Creer(TypeJourFerie{0, 45230, 45231, QStringLiteral("Toussaint")});
    const QByteArray section = b.Ecrire();
    TBasesEcole cible(false);
    // Without this the calendar might never have been computed, and the false from Invalider below
    // would prove nothing about the reading.
    cible.Base->RequetesDatesCycles->Actualiser();
    EXPECT_EQ(cible.Lire(section).toStdString(), "");
    EXPECT_FALSE(cible.Base->RequetesDatesCycles->Invalider());
}

TEST(NetJourFerie, VersionMinimaleSelonLeProduit) {
    for (const auto &[produit, version, stocke] :
         {std::tuple{PKV_TAV, TypeVersion{5, 0, 0, 0}, true},
          std::tuple{PKV_DIZUDO, TypeVersion{19, 0, 0, 0}, false},
          std::tuple{PKV_DIZUDO, TypeVersion{20, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version, produit);
        EXPECT_EQ(b.Net->Table(QStringLiteral("JOURFERIE")) != nullptr, stocke)
            << version.EnChaine().toStdString();
    }
}
