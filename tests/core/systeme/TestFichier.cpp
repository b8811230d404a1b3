/*
 * Checks the file helpers: sizes as text, recognition of network paths, file size, temporary files
 * and the real right to write into a folder. The first two are plain tables of input and result.
 * The others work on real files, and the last one also lowers the thread's file-system identity,
 * since permission bits do not stop root.
 */
#include "core/systeme/Fichier.h"

#include "core/socle/Exceptions.h"
#include "core/socle/ParametresLocaleTemporaires.h"
#include "core/systeme/Path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {

TEST(Fichier, TailleEnChaine) {
    const TParametresLocaleTemporaires locale(ParametresLocale()); // French: "," for decimals
    // The unit is chosen first, then the decimals: two below 10, one below 100, none above. 10239
    // bytes are 9.999 Ko, still below 10, hence "10,00Ko"; 10240 are exactly 10, hence "10,0Ko".
    // Likewise 1048575 stays in Ko and rounds to "1024Ko". Negative sizes count as below 10.
    const struct {
        int64_t octets;
        const char *texte;
    } cas[] = {
        {0, "0,00o."},
        {9, "9,00o."},
        {10, "10,0o."},
        {99, "99,0o."},
        {100, "100o."},
        {1023, "1023o."},
        {1024, "1,00Ko"},
        {1536, "1,50Ko"},
        {10239, "10,00Ko"},
        {10240, "10,0Ko"},
        {101887, "99,5Ko"},
        {102400, "100Ko"},
        {1048575, "1024Ko"},
        {1048576, "1,00Mo"},
        {int64_t(1) << 30, "1,00Go"},
        {int64_t(1) << 40, "1,00To"},
        // Four divisions at most.
        {int64_t(1) << 50, "1024To"},
        {-5, "-5,00o."},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.octets);
        EXPECT_EQ(TFile::TailleEnChaine(c.octets).toStdString(), c.texte);
    }
}

TEST(Fichier, CheminsUNC) {
    // Four backslashes in a literal are two in the path. A network path needs both of them and
    // then a name: two backslashes alone are not one, nor is a mix of slash and backslash.
    const struct {
        const char *chemin;
        bool unc;
    } cas[] = {
        {"\\\\serveur\\partage\\base.tav", true},
        {"\\\\serveur", true},
        {"\\\\serveur/partage", true},
        // Slashes make a local path here, however many lead it.
        {"//serveur/partage", false},
        {"//home/prof/base.tav", false},
        {"\\/serveur", false},
        {"/\\serveur", false},
        {"/home/prof/base.tav", false},
        {"\\\\", false},
        {"///racine", false},
        {"", false},
        {"C:\\base.tav", false},
    };
    for (const auto &c : cas) EXPECT_EQ(TFile::EstCheminUNC(c.chemin), c.unc) << c.chemin;
}

TEST(Fichier, TailleDUnFichier) {
    QTemporaryDir dossier;
    QFile f(dossier.filePath("base.tav"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1234, 'x'));
    // Closing flushes the buffered bytes, so that the size on disk is the full 1234. A missing
    // file throws instead of giving 0.
    f.close();
    EXPECT_EQ(TFile::GetSize(f.fileName()), 1234);
    EXPECT_THROW(TFile::GetSize(dossier.filePath("absent")), Exception);
}

TEST(Fichier, FichierTemporaire) {
    QString a, b;
    // The call both chooses the name, returned in its first argument, and creates the empty file.
    // The caller owns that file, hence the removals below.
    TFile::CreerFichierTemporaire(a, "Tav_", ".tmp");
    TFile::CreerFichierTemporaire(b, "Tav_", ".tmp");
    for (const QString &n : {a, b}) {
        EXPECT_TRUE(n.startsWith(TPath::GetDossierTemporaire() + "Tav_")) << n.toStdString();
        EXPECT_TRUE(n.endsWith(".tmp"));
        EXPECT_EQ(QFileInfo(n).size(), 0);
        EXPECT_TRUE(QFileInfo(n).isFile());
    }
    EXPECT_NE(a, b);
    QFile::remove(a);
    QFile::remove(b);
    // The name stays inside the temporary folder.
    QString c;
    EXPECT_THROW(TFile::CreerFichierTemporaire(c, "../Tav_", ".tmp"), EArgumentException);
    EXPECT_THROW(TFile::CreerFichierTemporaire(c, "Tav_", "/x"), EArgumentException);
}

// The calling thread's file-system identity becomes an ordinary user's for the time of a
// test: root writes into any folder whatever its permission bits.
class TIdentiteOrdinaire {
public:
    TIdentiteOrdinaire() {
        // An ordinary user is already subject to the permission bits, so nothing is changed.
        if (::geteuid() != 0) return;
        ::setfsuid(65534);
        // setfsuid reports no error: it returns the previous identity whether or not it succeeded.
        // A second call with an invalid id changes nothing and so reveals whether the first one
        // took effect.
        FChangee = ::setfsuid(uid_t(-1)) == 65534;
    }
    ~TIdentiteOrdinaire() {
        if (FChangee) ::setfsuid(0);
    }
    // False only for root whose identity could not be changed; the refusal expected below would
    // then not occur.
    bool Possible() const { return ::geteuid() != 0 || FChangee; }

private:
    bool FChangee = false;
};

TEST(Fichier, DroitReelDEcrire) {
    QTemporaryDir racine;
    const QString ecriture = racine.filePath("ecriture"), lecture = racine.filePath("lecture");
    ASSERT_TRUE(QDir().mkpath(ecriture));
    ASSERT_TRUE(QDir().mkpath(lecture));
    const auto tous = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                      QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup;
    // QTemporaryDir makes its folder for the owner alone. Others need to read and traverse it to
    // reach the two folders inside.
    ASSERT_TRUE(QFile::setPermissions(racine.path(), tous | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(ecriture, tous | QFileDevice::WriteOwner |
                                                    QFileDevice::WriteGroup |
                                                    QFileDevice::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(lecture, tous));
    {
        // The scope gives the identity back before the later checks and before the temporary
        // folder is removed.
        const TIdentiteOrdinaire identite;
        if (!identite.Possible()) GTEST_SKIP() << "identité ordinaire impossible";
        EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(ecriture));
        EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(lecture));
    }
    // A missing folder or an empty path is answered with false, not with an exception.
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(racine.filePath("absent")));
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(QString()));
    // The probe leaves nothing behind.
    EXPECT_TRUE(
        QDir(ecriture).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    QFile::setPermissions(lecture, tous | QFileDevice::WriteOwner);
}

} // namespace
