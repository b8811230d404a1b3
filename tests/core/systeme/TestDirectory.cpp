/*
 * Runs the folder operations on a real tree, built anew for each test in a temporary folder:
 * listing, counting, searching, copying and deleting. The tree mixes a dot folder, an empty
 * folder, an upper-case extension and two files of the same name, and the expected counts depend
 * on it, so a file added to SetUp changes them.
 */
#include "core/systeme/Directory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Ecrire(const QString &AChemin, const QByteArray &AContenu = "x") {
    // Opening a file for writing does not create its parent folders.
    QDir().mkpath(QFileInfo(AChemin).path());
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AContenu);
}

class Directory : public ::testing::Test {
protected:
    // a.txt, b.log, .cache/, sous/c.txt, sous/d.TXT, sous/profond/a.txt, vide/
    void SetUp() override {
        Ecrire(Chemin("a.txt"));
        Ecrire(Chemin("b.log"));
        Ecrire(Chemin(".cache/e.txt"));
        Ecrire(Chemin("sous/c.txt"));
        Ecrire(Chemin("sous/d.TXT"));
        Ecrire(Chemin("sous/profond/a.txt"));
        QDir().mkpath(Chemin("vide"));
    }
    QString Chemin(const char *ANom) const {
        return FDossier.path() + u'/' + QString::fromUtf8(ANom);
    }
    QTemporaryDir FDossier;
};

TEST_F(Directory, ListesEtRecherches) {
    const QString d = FDossier.path();
    EXPECT_EQ(TDirectory::GetDirectories(d), (QStringList{"sous", "vide"}));
    EXPECT_EQ(TDirectory::GetFiles(d, "*.*", true), (QStringList{"a.txt", "b.log"}));
    // With false, folders are listed too, .cache included, although GetDirectories leaves it out.
    EXPECT_EQ(TDirectory::GetFiles(d, "*.*", false),
              (QStringList{".cache", "a.txt", "b.log", "sous", "vide"}));
    // The pattern respects case: d.TXT is not found.
    EXPECT_EQ(TDirectory::GetFiles(Chemin("sous"), "*.txt", true), QStringList{"c.txt"});
    EXPECT_EQ(TDirectory::FilesCount(d), 2);
    // Two files at the top, two in sous and one in sous/profond; .cache/e.txt is not counted.
    EXPECT_EQ(TDirectory::AllFilesCount(d, "*.*", true), 5);
    EXPECT_EQ(TDirectory::AllFilesCount(d, "*.*", false), 2);
    // A match in the starting folder is returned alone, without the one in sous/profond; the
    // search from sous, which has none itself, goes down to it.
    EXPECT_EQ(TDirectory::SearchFile(d + u'/', "a.txt"), QStringList{d + "/a.txt"});
    EXPECT_EQ(TDirectory::SearchFile(Chemin("sous/"), "a.txt"),
              QStringList{Chemin("sous/profond/a.txt")});
    EXPECT_TRUE(TDirectory::GetFiles(Chemin("absent"), "*.*", false).isEmpty());
    EXPECT_TRUE(TDirectory::Exists(d));
    EXPECT_FALSE(TDirectory::Exists(Chemin("a.txt")));
    EXPECT_FALSE(TDirectory::CreateDirectory(QString()));
    EXPECT_TRUE(TDirectory::CreateDirectory(Chemin("x/y/z")));
}

TEST_F(Directory, CopieSansEcraser) {
    // Beside the source and not inside it, so the copy does not meet its own output.
    const QString cible = Chemin("../copie-") + QFileInfo(FDossier.path()).fileName();
    Ecrire(cible + "/a.txt", "déjà là");
    int fichiers = 0;
    TDirectory::CopyDirectory(FDossier.path(), cible, false, [&] { ++fichiers; });
    // The existing a.txt is reported as well, though its content is kept.
    EXPECT_EQ(fichiers, 5);
    QFile a(cible + "/a.txt");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("déjà là"));
    EXPECT_TRUE(QFileInfo::exists(cible + "/sous/profond/a.txt"));
    // Neither dot folders nor empty folders without the flag.
    EXPECT_FALSE(QFileInfo::exists(cible + "/.cache"));
    EXPECT_FALSE(QFileInfo::exists(cible + "/vide"));
    TDirectory::CopyDirectory(FDossier.path(), cible, true);
    EXPECT_TRUE(QFileInfo(cible + "/vide").isDir());
    // The target lies outside FDossier, whose destruction would not remove it.
    EXPECT_TRUE(TDirectory::Delete(cible, true));
}

TEST_F(Directory, Suppressions) {
    // A read-only file must not stop the deletion.
    QFile::setPermissions(Chemin("sous/c.txt"), QFileDevice::ReadOwner);
    EXPECT_TRUE(TDirectory::DeleteContent(Chemin("sous"), "*.txt"));
    EXPECT_EQ(TDirectory::GetFiles(Chemin("sous"), "*.*", false),
              (QStringList{"d.TXT", "profond"}));
    // Without the recursive flag, a folder that still holds d.TXT and profond is refused.
    EXPECT_FALSE(TDirectory::Delete(Chemin("sous"), false));
    EXPECT_TRUE(TDirectory::Delete(Chemin("sous"), true));
    EXPECT_FALSE(TDirectory::Exists(Chemin("sous")));
}

} // namespace
