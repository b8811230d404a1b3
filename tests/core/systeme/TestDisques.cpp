#include "core/systeme/Disques.h"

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
    // On this system two slashes are the root: "//home" is the local "/home".
    EXPECT_FALSE(TKvPartition::EstDisqueDistant("//home/prof/base.tav"));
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
    EXPECT_TRUE(message.startsWith("Le disque de \"" + boucle + "\" n'est pas prêt : "))
        << message.toStdString();
}

} // namespace
