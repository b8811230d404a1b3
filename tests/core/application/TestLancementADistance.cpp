#include "core/application/LancementADistance.h"

#include "core/options/OptionsLibrairies.h"
#include "core/systeme/LigneDeCommande.h"

#include <gtest/gtest.h>

namespace {

// The command line of a test, given back afterwards.
class TLigneDeCommandeTemporaire {
public:
    explicit TLigneDeCommandeTemporaire(const QStringList &AArguments) {
        for (int i = 0; i <= TLigneDeCommande::ParamCount(); ++i)
            FAnciens << TLigneDeCommande::ParamStr(i);
        TLigneDeCommande::DefinirArguments(AArguments);
    }
    ~TLigneDeCommandeTemporaire() { TLigneDeCommande::DefinirArguments(FAnciens); }

private:
    QStringList FAnciens;
};

TEST(Disques, LancementADistance) {
    {
        const TLigneDeCommandeTemporaire ligne({"/opt/tav/tav"});
        // The tests run from a local disk.
        EXPECT_FALSE(TSingletonLancementADistance::EstLanceSurDisqueDistant());
        EXPECT_FALSE(TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant());
    }
    // A local copy started by the program that ran from a share.
    const TLigneDeCommandeTemporaire ligne(
        {"/opt/tav/tav", "-CopieLocale", "-ExeOriginal", "\\\\serveur\\tav\\tav"});
    EXPECT_FALSE(TSingletonLancementADistance::EstLanceSurDisqueDistant());
    EXPECT_TRUE(TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant());
}

TEST(Disques, LancementADistanceSimule) {
    const TLigneDeCommandeTemporaire ligne({"/opt/tav/tav", "-ExeOriginal", "/opt/tav/tav"});
    EXPECT_FALSE(TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant());
    OptionsLibrairies.LancementADistance.Simuler = true;
    const bool maintenant = TSingletonLancementADistance::EstLanceSurDisqueDistant();
    const bool initialement = TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant();
    OptionsLibrairies.LancementADistance.Simuler = false;
    EXPECT_TRUE(maintenant);
    EXPECT_TRUE(initialement);
}

} // namespace
