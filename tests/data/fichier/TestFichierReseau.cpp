#include "data/fichier/FichierReseau.h"
#include "data/fichier/OutilsFichier.h"

#include "data/net/NetException.h"

#include "core/serialisation/Flux.h"
#include "core/serialisation/FluxFichier.h"
#include "core/socle/ExceptionSysteme.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList Fichiers(const QString &ADossier) {
    return QDir(ADossier).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// What a holder's mode lets a second opener do, in this process and in another.
TEST(FichierReseau, Verrous) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    ASSERT_TRUE(EcrireFichier(nom, "contenu"));
    struct Cas {
        uint8_t premier, second;
        bool permis;
    };
    const Cas cas[] = {
        {GOF_LectureEcriture, GOF_LectureEcriture, false},
        {GOF_LectureSeule, GOF_LectureEcriture, true},
        {GOF_LectureEcriture, GOF_Aucun, false},
        {GOF_LectureEcriture, GOF_LectureSeuleExclusive, false},
        {GOF_LectureEcriture, GOF_LectureSeule, true},
        {GOF_LectureEcritureExclusive, GOF_LectureSeule, false},
        {GOF_LectureEcritureExclusive, GOF_Aucun, false},
        {GOF_Aucun, GOF_LectureSeule, true},
        {GOF_Aucun, GOF_Aucun, true},
        {GOF_Aucun, GOF_LectureEcritureExclusive, false},
        {GOF_LectureSeule, GOF_LectureSeule, true},
        {GOF_LectureSeule, GOF_LectureEcritureExclusive, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.premier) << " puis " << int(c.second));
        TFichierReseau premier(nom, c.premier);
        EXPECT_EQ(Ouvre(nom, c.second), c.permis);
        EXPECT_EQ(OuvreDansUnAutreProcessus(nom, c.second), c.permis);
    }
    EXPECT_TRUE(Ouvre(nom, GOF_LectureEcritureExclusive)); // every lock went with its holder
}

// A save replaces the file, yet the base stays locked without a gap; the next opener gets in
// once the holder closes, and reads the new content.
TEST(FichierReseau, SauvegardeAtomiqueGardeLesVerrous) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    ASSERT_TRUE(EcrireFichier(nom, "ancien"));
    ::chmod(QFile::encodeName(nom).constData(), 0640);
    // A temporary file left by a killed save, and one of another base.
    ASSERT_TRUE(EcrireFichier(dossier.filePath(QStringLiteral("B.tav.0123abcd.tmp")), "x"));
    ASSERT_TRUE(EcrireFichier(dossier.filePath(QStringLiteral("C.tav.0123abcd.tmp")), "x"));
    {
        auto f = std::make_unique<TFichierReseau>(nom, GOF_LectureEcriture);
        TBytesStream image(QByteArray("nouveau contenu"));
        f->RemplacerContenu(image);
        EXPECT_EQ(LireFichier(nom), QByteArray("nouveau contenu"));
        EXPECT_FALSE(Ouvre(nom, GOF_LectureEcriture));
        EXPECT_FALSE(OuvreDansUnAutreProcessus(nom, GOF_LectureEcriture));
        // The object's stream is the new file.
        char octets[7] = {};
        f->Flux()->SetPosition(0);
        EXPECT_EQ(f->Flux()->Read(octets, 7), 7);
        EXPECT_EQ(QByteArray(octets, 7), QByteArray("nouveau"));
        struct stat etat {};
        ::stat(QFile::encodeName(nom).constData(), &etat);
        EXPECT_EQ(etat.st_mode & 07777, 0640u);
        EXPECT_EQ(Fichiers(dossier.path()), (QStringList{"B.tav", "C.tav.0123abcd.tmp"}));
    }
    EXPECT_TRUE(Ouvre(nom, GOF_LectureEcriture));
}

// Only the modes that write may replace the file: a reading one sits beside a writer, whose
// live file a rename would take away.
TEST(FichierReseau, RemplacementSelonLeMode) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    const struct {
        uint8_t mode;
        bool remplace;
    } cas[] = {{GOF_Aucun, false},
               {GOF_LectureSeule, false},
               {GOF_LectureEcriture, true},
               {GOF_LectureEcritureExclusive, true},
               {GOF_LectureSeuleExclusive, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(int(c.mode));
        ASSERT_TRUE(EcrireFichier(nom, "ancien"));
        struct stat avant {
        }, apres{};
        ::stat(QFile::encodeName(nom).constData(), &avant);
        TFichierReseau f(nom, c.mode);
        TBytesStream image(QByteArray("nouveau"));
        if (c.remplace) {
            EXPECT_NO_THROW(f.RemplacerContenu(image));
        } else {
            try {
                f.RemplacerContenu(image);
                ADD_FAILURE() << "replaced";
            } catch (const EExceptionEcritureFichier &e) {
                EXPECT_EQ(e.Message(), QStringLiteral("le fichier est ouvert en lecture seule"));
            }
        }
        ::stat(QFile::encodeName(nom).constData(), &apres);
        EXPECT_EQ(LireFichier(nom), c.remplace ? QByteArray("nouveau") : QByteArray("ancien"));
        EXPECT_EQ(apres.st_ino == avant.st_ino, !c.remplace);
        EXPECT_EQ(Fichiers(dossier.path()), QStringList{"B.tav"});
    }
}

// A base reached through a link is replaced where it lies; the link stays a link.
TEST(FichierReseau, SauvegardeAuBoutDuLien) {
    QTemporaryDir dossier;
    QDir(dossier.path()).mkdir(QStringLiteral("reel"));
    const QString reel = dossier.filePath(QStringLiteral("reel/B.tav"));
    const QString lien = dossier.filePath(QStringLiteral("B.tav"));
    ASSERT_TRUE(EcrireFichier(reel, "ancien"));
    ASSERT_EQ(::symlink(QFile::encodeName(reel).constData(), QFile::encodeName(lien).constData()),
              0);
    TFichierReseau f(lien, GOF_LectureEcriture);
    TBytesStream image(QByteArray("nouveau"));
    f.RemplacerContenu(image);
    EXPECT_EQ(LireFichier(reel), QByteArray("nouveau"));
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
}

// A folder that cannot take the image: the previous file stays byte for byte, and no
// temporary file is left.
TEST(FichierReseau, SauvegardeRefuseeLaisseLeFichier) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    ASSERT_TRUE(EcrireFichier(nom, "ancien contenu"));
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A file-size limit below the image; the signal would otherwise kill the process.
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limite { 4096, 4096 };
        ::setrlimit(RLIMIT_FSIZE, &limite);
        try {
            TFichierReseau f(nom, GOF_LectureEcriture);
            TBytesStream image(QByteArray(100000, 'z'));
            f.RemplacerContenu(image);
        } catch (const EExceptionEcritureFichier &e) {
            // The system's reason is the refusal's own text.
            ::_exit(e.Message() == TexteErreurSysteme(EFBIG) ? 0 : 2);
        }
        ::_exit(1);
    }
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0);
    EXPECT_EQ(LireFichier(nom), QByteArray("ancien contenu"));
    EXPECT_EQ(Fichiers(dossier.path()), QStringList{"B.tav"});
}

TEST(FichierReseau, CreationEtRemplacement) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("a/b/B.tav"));
    EXPECT_THROW(TFichierReseau(nom, GOF_LectureEcriture), EFOpenError);
    {
        TFichierReseau f(nom, GOF_LectureEcriture, nullptr, true);
        f.Formateur()->WriteCardinal(7);
    }
    EXPECT_EQ(LireFichier(nom).size(), 4);
    {
        TFichierReseau f(nom, GOF_LectureEcriture, nullptr, true, true);
        EXPECT_EQ(f.Flux()->GetSize(), 0);
    }
    EXPECT_TRUE(LireFichier(nom).isEmpty());
    EXPECT_EQ(Fichiers(dossier.filePath(QStringLiteral("a/b"))), QStringList{"B.tav"});
    // A file held by another is not moved aside.
    ASSERT_TRUE(EcrireFichier(nom, "garde"));
    TFichierReseau detenteur(nom, GOF_LectureEcriture);
    EXPECT_THROW(TFichierReseau(nom, GOF_LectureEcriture, nullptr, true, true), EFOpenError);
    EXPECT_EQ(LireFichier(nom), QByteArray("garde"));
}

// Replacing a file, emptied or written over later, is refused beside any holder of it, in
// whatever mode either opens: the file stays where it is, whole, and nothing is left beside.
TEST(FichierReseau, RemplacementRefuseADesDetenteurs) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    ASSERT_TRUE(EcrireFichier(nom, "garde"));
    const auto identite = Identite(nom);
    for (uint8_t detenteur :
         {GOF_Aucun, GOF_LectureSeule, GOF_LectureEcriture, GOF_LectureEcritureExclusive}) {
        const TVerrouAutreProcessus verrou(nom, detenteur);
        ASSERT_TRUE(verrou.Tenu());
        for (uint8_t mode : {GOF_LectureSeule, GOF_LectureEcriture, GOF_LectureEcritureExclusive}) {
            SCOPED_TRACE(testing::Message()
                         << int(detenteur) << " tenu, " << int(mode) << " remplace");
            EXPECT_THROW(TFichierReseau(nom, mode, nullptr, true, true), EFOpenError);
            EXPECT_THROW(TFichierReseau(TFichierReseau::TPourRemplacer{}, nom, mode), EFOpenError);
            EXPECT_EQ(LireFichier(nom), QByteArray("garde"));
            EXPECT_EQ(Identite(nom), identite);
            EXPECT_EQ(Fichiers(dossier.path()), QStringList{"B.tav"});
        }
    }
}

// A file opened to be written over keeps its content and, once checked free, holds only its
// mode's locks.
TEST(FichierReseau, OuvertPourRemplacer) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    ASSERT_TRUE(EcrireFichier(nom, "ancien"));
    const struct {
        uint8_t mode;
        bool lecture, ecriture; // what another process may still open
    } cas[] = {{GOF_LectureSeule, true, true},
               {GOF_LectureEcriture, true, false},
               {GOF_LectureEcritureExclusive, false, false},
               {GOF_LectureSeuleExclusive, true, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(int(c.mode));
        TFichierReseau f(TFichierReseau::TPourRemplacer{}, nom, c.mode);
        EXPECT_EQ(f.Flux()->GetSize(), 6);
        EXPECT_EQ(OuvreDansUnAutreProcessus(nom, GOF_LectureSeule), c.lecture);
        EXPECT_EQ(OuvreDansUnAutreProcessus(nom, GOF_LectureEcriture), c.ecriture);
    }
    {
        TFichierReseau f(TFichierReseau::TPourRemplacer{}, nom, GOF_LectureEcriture);
        TBytesStream image(QByteArray("nouveau"));
        f.RemplacerContenu(image);
    }
    EXPECT_EQ(LireFichier(nom), QByteArray("nouveau"));
}

// An opening that waits for a holder's lock while the holder saves: the file it opened is
// renamed away and let go, its lock then granted. It must see the name gives another file,
// open that one, and be refused beside the holder, never left holding a file no name gives.
TEST(FichierReseau, VerrouSurUnFichierRemplace) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    ASSERT_TRUE(EcrireFichier(nom, "ancien"));
    int pret[2], va[2];
    ASSERT_EQ(::pipe(pret), 0);
    ASSERT_EQ(::pipe(va), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pret[0]);
        ::close(va[1]);
        TFichierReseau f(nom, GOF_LectureEcriture);
        (void)!::write(pret[1], "x", 1);
        char c;
        (void)!::read(va[0], &c, 1);
        // While the other waits between two tries of its lock.
        ::usleep(300000);
        TBytesStream image(QByteArray("nouveau"));
        f.RemplacerContenu(image);
        (void)!::write(pret[1], "x", 1);
        (void)!::read(va[0], &c, 1);
        ::_exit(0);
    }
    ::close(pret[1]);
    ::close(va[0]);
    char c;
    ASSERT_EQ(::read(pret[0], &c, 1), 1);
    ASSERT_EQ(::write(va[1], "x", 1), 1);
    bool obtenu = true;
    try {
        TFichierReseau f(nom, GOF_LectureEcriture, nullptr, false, false, true);
    } catch (const EFOpenError &) {
        obtenu = false;
    }
    EXPECT_FALSE(obtenu);
    EXPECT_EQ(::read(pret[0], &c, 1), 1); // the holder saved meanwhile
    EXPECT_EQ(LireFichier(nom), QByteArray("nouveau"));
    ::close(va[1]);
    ::close(pret[0]);
    ::waitpid(pid, nullptr, 0);
}

namespace {

// A child saves A and B in turn over ANom until it is killed at a varied instant; after each
// kill the file must be A or B whole. AEnPlace: the old delivery, the file truncated and the
// image copied into it. Answers the number of kills after which the file was neither.
int TuerPendantSauvegardes(const QString &ANom, const QByteArray &A, const QByteArray &B,
                           int AEssais, bool AEnPlace) {
    int melanges = 0;
    for (int essai = 0; essai < AEssais; ++essai) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            TFichierReseau f(ANom, GOF_LectureEcriture);
            TBytesStream images[2] = {TBytesStream(A), TBytesStream(B)};
            for (int i = 0;; i ^= 1) {
                if (AEnPlace) {
                    f.Flux()->SetSize(0);
                    f.Flux()->SetPosition(0);
                    images[i].SetPosition(0);
                    f.Flux()->CopierDepuis(images[i], images[i].GetSize());
                    f.ValiderEcriture(QString());
                } else {
                    f.RemplacerContenu(images[i]);
                }
            }
        }
        ::usleep(useconds_t(2000 + (essai * 7919) % 40000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const QByteArray lu = LireFichier(ANom);
        if (lu != A && lu != B) ++melanges;
    }
    return melanges;
}

} // namespace

TEST(FichierReseau, SauvegardeInterrompue) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    QByteArray a(3 << 20, 'a'), b(3 << 20 | 12345, 'b');
    for (qsizetype i = 0; i < a.size(); i += 4096) a[i] = char(i >> 12);
    ASSERT_TRUE(EcrireFichier(nom, a));
    EXPECT_EQ(TuerPendantSauvegardes(nom, a, b, 100, false), 0);
    for (const QString &f : Fichiers(dossier.path()))
        EXPECT_TRUE(f == QStringLiteral("B.tav") ||
                    (f.startsWith(QStringLiteral("B.tav.")) && f.endsWith(QStringLiteral(".tmp"))))
            << f.toStdString();
    {
        // The next save removes what the killed ones left.
        TFichierReseau f(nom, GOF_LectureEcriture);
        TBytesStream image(a);
        f.RemplacerContenu(image);
    }
    EXPECT_EQ(Fichiers(dossier.path()), QStringList{"B.tav"});

    // The delivery in place loses the base when a kill falls inside the copy.
    int melanges = 0;
    for (int tour = 0; tour < 8 && melanges == 0; ++tour)
        melanges = TuerPendantSauvegardes(nom, a, b, 25, true);
    EXPECT_GT(melanges, 0);
}
