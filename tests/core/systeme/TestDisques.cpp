#include "core/systeme/Disques.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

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

// The removable flag of the disk under a path, read from a sysfs tree built for the test:
// the device of the temporary folder is a partition of a disk, or the disk itself.
TEST(Disques, DisqueAmovible) {
    QTemporaryDir dossier;
    struct stat etat;
    ASSERT_EQ(::stat(QFile::encodeName(dossier.path()).constData(), &etat), 0);
    const QString numero = QStringLiteral("%1:%2").arg(major(etat.st_dev)).arg(minor(etat.st_dev));
    struct Cas {
        const char *nom;
        bool partition;
        const char *drapeau; // nullptr: no removable file
        bool amovible;
    };
    const Cas cas[] = {
        {"partition d'un disque amovible", true, "1\n", true},
        {"partition d'un disque fixe", true, "0\n", false},
        {"disque amovible entier", false, "1\n", true},
        {"sans drapeau", false, nullptr, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir sysfs;
        const QString disque = sysfs.filePath("devices/sdb");
        const QString entree = c.partition ? disque + "/sdb1" : disque;
        ASSERT_TRUE(QDir().mkpath(entree));
        ASSERT_TRUE(QDir().mkpath(sysfs.filePath("dev/block")));
        if (c.partition) {
            QFile p(entree + "/partition");
            ASSERT_TRUE(p.open(QIODevice::WriteOnly));
            p.write("1\n");
        }
        if (c.drapeau) {
            QFile r(disque + "/removable");
            ASSERT_TRUE(r.open(QIODevice::WriteOnly));
            r.write(c.drapeau);
        }
        ASSERT_TRUE(QFile::link(entree, sysfs.filePath("dev/block/" + numero)));
        EXPECT_EQ(TKvPartition::EstDisqueAmovible(dossier.filePath("a/base.tav"), sysfs.path()),
                  c.amovible);
    }
    QTemporaryDir vide;
    EXPECT_FALSE(TKvPartition::EstDisqueAmovible(dossier.path(), vide.path()));
    EXPECT_FALSE(TKvPartition::EstDisqueAmovible(QString()));
}

} // namespace
