#include "core/systeme/Disques.h"

#include "core/application/LigneDeCommande.h"
#include "core/options/OptionsLibrairies.h"
#include "core/systeme/LancementADistance.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Disques, DisquesLocauxEtDistants) {
    QTemporaryDir dossier;
    EXPECT_FALSE(TKvPartition::EstDisqueDistant(dossier.path()));
    // A folder still to be made is on the disk of its nearest existing parent.
    EXPECT_FALSE(TKvPartition::EstDisqueDistant(dossier.filePath("a/b/c.tav")));
    EXPECT_FALSE(TKvPartition::EstDisqueDistant(QString()));
    EXPECT_TRUE(TKvPartition::EstDisqueDistant("\\\\serveur\\partage\\base.tav"));
    EXPECT_TRUE(TKvPartition::EstDisqueDistant("//serveur/partage/base.tav"));
}

TEST(Disques, DisquePret) {
    QTemporaryDir dossier;
    QString message = "ancien";
    EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(dossier.filePath("a/b/base.tav"), message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(QString(), message));
    EXPECT_FALSE(message.isEmpty());
    // A path the system cannot follow (a loop of links) is not an absent folder.
    ASSERT_TRUE(QFile::link(dossier.filePath("b"), dossier.filePath("a")));
    ASSERT_TRUE(QFile::link(dossier.filePath("a"), dossier.filePath("b")));
    const QString boucle = dossier.filePath("a/base.tav");
    EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(boucle, message));
    EXPECT_TRUE(message.startsWith("Le disque de \"" + boucle + "\" n'est pas prêt : ")) << message.toStdString();
}

// The command line of a test, given back afterwards.
class TLigneDeCommandeTemporaire {
public:
    explicit TLigneDeCommandeTemporaire(const QStringList &AArguments) {
        for (int i = 0; i <= TLigneDeCommande::ParamCount(); ++i) FAnciens << TLigneDeCommande::ParamStr(i);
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
    const TLigneDeCommandeTemporaire ligne({"/opt/tav/tav", "-CopieLocale", "-ExeOriginal", "//serveur/tav/tav"});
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
