#include "stored/NetBaseEcoleEssai.h"

#include "stored/calendrier/NetDateDeJourCycle.h"

#include "school/calendrier/DateDeJourCycle.h"
#include "school/cours/JourDeCycle.h"

#include <gtest/gtest.h>

namespace {

// A cycle day of the base written (the cycle days are stored with it).
uint32_t JourDeCycle(TBasesEcole &AB) {
    TypeJourDeCycle j{};
    j.Indice = 77;
    j.NomAffiche = QStringLiteral("J77");
    return AB.Base->XiJourDeCycle->Creer(j);
}

} // namespace

TEST(NetDateDeJourCycle, OctetsEtAllerRetour) {
    const TypeNetDateDeJourCycle n{4, 5, 45000.5, true};
    QByteArray date(8, '\0');
    const double d = 45000.5;
    std::memcpy(date.data(), &d, 8);
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(4) + OctetsU32(5) + date + QByteArray(1, '\x01')).toHex().toStdString());

    TBasesEcole b;
    const uint32_t jour = JourDeCycle(b);
    b.Base->XiDateDeJourCycle->Creer(TypeDateDeJourCycle{0, jour, 46000, false});
    b.Base->XiDateDeJourCycle->Creer(TypeDateDeJourCycle{0, jour, 46007, true});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The cycle day is required: a date naming none that exists is reported.
TEST(NetDateDeJourCycle, JourInexistant) {
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetDateDeJourCycle>(
        QStringLiteral("DATEDEJOURCYCLE"), {TypeNetDateDeJourCycle{1, 999999, 46000, false}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("DATEDEJOURCYCLE"))) << erreurs.toStdString();
}
