/*
 * Starts the whole application in a temporary home and checks what it leaves on disk, in its
 * messages and in its exit code. Demarrer runs one start to finish and returns what it saw, so a
 * test can start the program twice on the same folder and compare. The fixture points HOME and
 * XDG_DATA_HOME to that folder before each test and checks afterwards that the users base is
 * closed.
 */
#include "app/ApplicationTav.h"

#include "core/application/PompeTest.h"
#include "core/application/ServiceOrlek.h"
#include "core/objets/MessagesTest.h"
#include "school/tables/Utilisateur.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/tables/AffectationUtilisateur.h"
#include "users/tables/ServeurDonnees.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened reads as empty, so two missing files would compare equal; the first
// test therefore asserts that the file exists before reading it.
QByteArray Octets(const QString &AFichier) {
    QFile f(AFichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What one start of the program saw while its loop ran.
struct TDemarrage {
    int32_t CodeSortie = -1;
    bool BoucleAtteinte = false;
    QString Fichier;    // the users-base file of the data folder
    QStringList Lignes; // its users, with their kind and whether administrator
    QStringList Messages;
};

// The program started and stopped at its first turn of the loop, as the entry starts it.
TDemarrage Demarrer() {
    TDemarrage r;
    // The exit code outlives a run, so it is reset before and after: a failed start must not
    // colour the next one.
    DefinirCodeSortie(0);
    // Declared outside the block so that it still captures while the application is being
    // destroyed.
    TMessagesCaptures messages;
    {
        TPompeTest pompe;
        TApplicationTav application(CreerInformationApplicationTav(), nullptr);
        // Queued before Execute and run only if the loop turns, so BoucleAtteinte stays false when
        // the start is refused.
        pompe.Poster(u"premier tour"_s, [&] {
            r.BoucleAtteinte = true;
            r.Fichier = TApplicationTav::DossierDonnees() + u"Tav.profils"_s;
            if (const TBaseXiUTI *base = DonnerBaseXiUTI()) {
                const TXiUtilisateur &u = *base->XiUtilisateur;
                const TXiAffectationUtilisateur &affectations = *base->XiAffectationUtilisateur;
                const uint32_t serveur = base->XiServeurDonnees->GetNumeroServeurDonneesCourant();
                for (const uint32_t n : u.TousLesNumeros())
                    r.Lignes << u"%1 %2 %3"_s.arg(u.GetExistant(n).LoginUtilisateur.ValeurEnClair())
                                    .arg(int(u.GetExistant(n).GenreUtilisateur))
                                    .arg(affectations.EstAdministrateurSurServeur(n, serveur)
                                             ? u"admin"_s
                                             : u"-"_s);
            }
            // Ends the loop from inside, which lets Execute return.
            pompe.DemanderFin();
        });
        application.Execute();
        // Done while the application object still exists, since it is destroyed at the end of this
        // block.
        TServicesApplication::Finaliser();
    }
    r.Messages = messages.Messages;
    r.CodeSortie = CodeSortie();
    DefinirCodeSortie(0);
    return r;
}

// An empty user's home: the program's files go under its XDG data folder only.
class DemarrageApplication : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FMaison.isValid());
        FAncienneMaison = qgetenv("HOME");
        qputenv("HOME", FMaison.path().toLocal8Bit());
        // Only a path: the folder is not created here, so the first start has to make it.
        qputenv("XDG_DATA_HOME", Donnees().toLocal8Bit());
    }
    void TearDown() override {
        // Unset rather than restored, because the main function of the tests clears this variable
        // at start-up.
        qunsetenv("XDG_DATA_HOME");
        qputenv("HOME", FAncienneMaison);
        EXPECT_FALSE(DonnerBaseXiUTI()) << "la base des utilisateurs est restée ouverte";
    }
    QString Donnees() const { return FMaison.filePath(u"donnees"_s); }
    // Every file under the home.
    QStringList Fichiers() const {
        QStringList r;
        QDirIterator i(FMaison.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (i.hasNext()) r << i.next();
        // QDirIterator guarantees no order, and the lists of two starts are compared as they are.
        r.sort();
        return r;
    }

    QTemporaryDir FMaison;
    QByteArray FAncienneMaison;
};

TEST_F(DemarrageApplication, UnPremierDemarrageCreeLesProfilsQueLeSecondRelitTelsQuels) {
    const TDemarrage premier = Demarrer();
    EXPECT_EQ(premier.CodeSortie, 0);
    EXPECT_TRUE(premier.BoucleAtteinte);
    EXPECT_EQ(premier.Messages, QStringList());
    // In the data folder of this version, under the user's data root.
    EXPECT_TRUE(premier.Fichier.startsWith(Donnees() + u'/')) << premier.Fichier.toStdString();
    ASSERT_TRUE(QFileInfo::exists(premier.Fichier));
    // The supervisor and the guest, only the supervisor an administrator of the seat's server.
    EXPECT_EQ(premier.Lignes, (QStringList{u"SPR %1 admin"_s.arg(int(GU_SuperUtilisateur)),
                                           u"INV %1 -"_s.arg(int(GU_Invite))}));
    // Taken before the second start, which must change neither the file's bytes nor the set of
    // files.
    const QByteArray octets = Octets(premier.Fichier);
    const QStringList fichiers = Fichiers();

    const TDemarrage second = Demarrer();
    EXPECT_EQ(second.CodeSortie, 0);
    EXPECT_EQ(second.Fichier, premier.Fichier);
    EXPECT_EQ(second.Lignes, premier.Lignes);
    EXPECT_EQ(Octets(premier.Fichier), octets);
    EXPECT_EQ(Fichiers(), fichiers);
}

TEST_F(DemarrageApplication, DesProfilsIllisiblesArretentLeProgrammeSansToucherAuFichier) {
    // A normal start comes first, to create the file and learn its path.
    const QString fichier = Demarrer().Fichier;
    ASSERT_FALSE(fichier.isEmpty());
    // The 27 bytes repeated 8 times make 216 bytes of plain text.
    const QByteArray abime = QByteArray("pas une base d'utilisateurs").repeated(8);
    {
        // The block closes the file, so the bytes are written out before the program reads them.
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(abime);
    }
    const TDemarrage r = Demarrer();
    // A refused start gives code 1, never reaches the loop and shows exactly one message.
    EXPECT_EQ(r.CodeSortie, 1);
    EXPECT_FALSE(r.BoucleAtteinte);
    ASSERT_EQ(r.Messages.size(), 1);
    EXPECT_TRUE(r.Messages[0].startsWith(u"Problème sur le fichier des profils utilisateurs\n"_s))
        << r.Messages[0].toStdString();
    EXPECT_EQ(Octets(fichier), abime);
}

} // namespace
