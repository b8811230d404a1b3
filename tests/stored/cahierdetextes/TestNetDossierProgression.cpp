/*
 * Checks that progression folders survive a round trip, that a folder without its progression is
 * reported, and from which version the table exists. A progression itself needs a level and a
 * subject, so the test builds that chain from the bottom up before it makes the folders.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetDossierProgression.h"

#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/Progression.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"

#include <gtest/gtest.h>

namespace {

const QString KTagDossierProgression = QStringLiteral("DOSSIERPROGRESSION");

} // namespace

// Title, rank and progression travel; the progression is required.
TEST(NetDossierProgression, AllerRetourEtProgressionRequise) {
    TBasesEcole b;
    TypeMatiere m;
    b.Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = QStringLiteral("MATHS");
    // The subject is created inside the initialiser, so its new number goes straight into the
    // progression. The level is a predefined one already present in this base.
    const uint32_t progression =
        b.Base->XiProgression->Creer(TypeProgression{0,
                                                     QStringLiteral("Cycle 4"),
                                                     b.Base->XiNiveau->GetNumeroNiveauPredefini(1),
                                                     b.Base->XiMatiere->Creer(m),
                                                     {},
                                                     false,
                                                     false});
    b.Base->XiDossierProgression->Creer(
        TypeDossierProgression{0, progression, QStringLiteral("Fractions 😀"), 3});
    // Rank -1 next to rank 3 shows that the sign is kept.
    b.Base->XiDossierProgression->Creer(
        TypeDossierProgression{0, progression, QStringLiteral("Géométrie"), -1});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    // A separate target is used, so that the folders above play no part in the error check.
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetDossierProgression>(
        KTagDossierProgression, {TypeNetDossierProgression{1, 0, QStringLiteral("Orphelin"), 0}}));
    // The message must name the progression table, which ties the error to that reference and not
    // to another part of the record.
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiProgression"))) << erreurs.toStdString();
}

// Stored from 20.
TEST(NetDossierProgression, VersionMinimale) {
    for (const auto &[version, stockee] :
         {std::pair{TypeVersion{19, 0, 0, 0}, false}, std::pair{TypeVersion{20, 0, 0, 0}, true}}) {
        TBasesEcole b(false, version);
        // Asking for the table by tag gives null where the version does not store it, here at 19,
        // and a table at 20.
        EXPECT_EQ(b.Net->Table(KTagDossierProgression) != nullptr, stockee)
            << version.EnChaine().toStdString();
    }
}
