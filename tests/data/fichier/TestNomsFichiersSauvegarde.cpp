/*
 * Checks how backup file names are built and how files are copied. The naming tests pass a name
 * that is changed in place and compare it with the expected path, including after a refused
 * suffix. The copy tests work on real files in a temporary folder, looking at contents,
 * permissions and what remains on disk. The last one kills a copy midway in a child process, to
 * check that no partial target appears.
 */
#include "data/fichier/NomsFichiersSauvegarde.h"

#include "core/conteneurs/Version.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

TEST(NomsFichiersSauvegarde, SuffixeAvantLExtension) {
    struct TCas {
        const char16_t *Suffixe, *Nom, *Attendu; // Attendu relative: against the current folder
    };
    // Only the last dot of the file name counts: ecole.tar.gz gives ecole.tar_x.gz, and the dot in
    // the folder v1.2 is ignored. A suffix of blanks adds nothing, but blanks around other text
    // are kept. A bare name comes back with the current folder in front.
    const TCas cas[] = {
        {u"_ancienne", u"bases/ecole.bak", u"bases/ecole_ancienne.bak"},
        {u"   ", u"bases/ecole.bak", u"bases/ecole.bak"},
        {u"", u"/tmp/ecole.tav", u"/tmp/ecole.tav"},
        {u" a b ", u"/tmp/ecole.tav", u"/tmp/ecole a b .tav"},
        {u"_x", u"/tmp/sansextension", u"/tmp/sansextension_x"},
        {u"_x", u"/tmp/v1.2/ecole", u"/tmp/v1.2/ecole_x"},
        {u"_x", u"/tmp/ecole.tar.gz", u"/tmp/ecole.tar_x.gz"},
        {u"_x", u"ecole.tav", nullptr},
    };
    for (const TCas &c : cas) {
        QString nom = QString::fromUtf16(c.Nom);
        InsererSuffixeNomFichier(QString::fromUtf16(c.Suffixe), nom);
        const QString attendu = c.Attendu ? QString::fromUtf16(c.Attendu)
                                          : QDir::current().absoluteFilePath(u"ecole_x.tav"_s);
        EXPECT_EQ(nom, attendu) << QString::fromUtf16(c.Nom).toStdString();
    }
}

TEST(NomsFichiersSauvegarde, SuffixeQuiSortDuDossierRefuse) {
    for (const QString &suffixe :
         {u"/../x"_s, u"_a/b"_s, u"_a\\b"_s, u".."_s, u"_a"_s + QChar(0) + u"b"_s}) {
        QString nom = u"/srv/bases/ecole.tav"_s;
        EXPECT_THROW(InsererSuffixeNomFichier(suffixe, nom), ESuffixeNomFichierInvalide);
        // The exception must come before the name is modified, so the caller still holds the
        // original path.
        EXPECT_EQ(nom, u"/srv/bases/ecole.tav"_s);
    }
}

TEST(NomsFichiersSauvegarde, SuffixeDeVersion) {
    struct TCas {
        TypeVersion Version;
        const char16_t *Attendu;
    };
    const TCas cas[] = {
        {{26}, u"/b/ecole_V_26_0_0.tav"},
        {{26, 0, 1, 5}, u"/b/ecole_V_26_0_1.tav"},
        {{2017, 0, 2}, u"/b/ecole_V_2017_0_2.tav"},
    };
    for (const TCas &c : cas) {
        QString nom = u"/b/ecole.tav"_s;
        InsererSuffixeVersionNomFichier(c.Version, nom);
        EXPECT_EQ(nom, QString::fromUtf16(c.Attendu));
    }
}

void Ecrire(const QString &AChemin, const QByteArray &AOctets) {
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
}

// A file that cannot be opened reads as empty, so the comparisons use non-empty contents to tell
// the two apart.
QByteArray Lire(const QString &AChemin) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(NomsFichiersSauvegarde, CopieSansEcraser) {
    QTemporaryDir dossier;
    const QString source = dossier.filePath(u"ecole.tav"_s);
    const QString cible = dossier.filePath(u"copie.tav"_s);
    Ecrire(source, "contenu de la base");
    ::chmod(QFile::encodeName(source).constData(), 0640);

    ASSERT_TRUE(CopierFichier(source, cible, false));
    EXPECT_EQ(Lire(cible), QByteArray("contenu de la base"));
    struct stat etat;
    ASSERT_EQ(::stat(QFile::encodeName(cible).constData(), &etat), 0);
    // The mask drops the file type bits from st_mode. 0640 differs from the 0644 a new file gets
    // under the common umask 022, so a match there means the source's mode was carried over.
    EXPECT_EQ(etat.st_mode & 07777, 0640u);

    Ecrire(cible, "autre");
    EXPECT_FALSE(CopierFichier(source, cible, false));
    EXPECT_EQ(Lire(cible), QByteArray("autre"));
    EXPECT_TRUE(CopierFichier(source, cible, true));
    EXPECT_EQ(Lire(cible), QByteArray("contenu de la base"));

    EXPECT_FALSE(CopierFichier(dossier.filePath(u"absente.tav"_s), cible, true));
    EXPECT_FALSE(CopierFichier(dossier.path(), dossier.filePath(u"dossier.tav"_s), false));
    // Nothing but the two files is left behind.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files).size(), 2);
}

TEST(NomsFichiersSauvegarde, CopieInterrompueSansDestination) {
    QTemporaryDir dossier;
    const QString source = dossier.filePath(u"ecole.tav"_s);
    const QString cible = dossier.filePath(u"copie.tav"_s);
    Ecrire(source, QByteArray(1 << 20, 'x'));
    // The limit is set in a child so that neither it nor the signal touches the test process. The
    // source is 1 MiB, sixteen times the 64 KiB allowed.
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
        // The file-size limit kills the copy (SIGXFSZ) once it has written part of it.
        const rlimit limite{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        // Death by signal runs no destructors, so cleanup code cannot be what keeps the target
        // absent. If the copy returned instead, the child would exit normally and the WIFSIGNALED
        // check would fail.
        CopierFichier(source, cible, false);
        ::_exit(0);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(fils, &etat, 0), fils);
    ASSERT_TRUE(WIFSIGNALED(etat));
    EXPECT_EQ(WTERMSIG(etat), SIGXFSZ);
    EXPECT_FALSE(QFile::exists(cible));
}

} // namespace
