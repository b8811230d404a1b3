/*
 * Tests the update of a resource module from an HTTP server on the local machine. The update
 * compares the published digest with the local file, downloads the module when they differ, checks
 * what it received and writes it to a local copy, leaving the installed file alone. The server
 * answers from FPublie, FMd5 and FTronque at the time of each request, so a test sets them before
 * calling MettreAJour. Outcomes are read from the copy, the number of requests and the trace.
 */
#include "core/traduction/MiseAJourModuleDeRessources.h"

#include "core/crypto/Hachage.h"
#include "core/diagnostics/Trace.h"
#include "core/reseau/ClientHttpDeTest.h"
#include "core/reseau/ExceptionWinhttp.h"
#include "core/reseau/ServeurHttpDeTest.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/EnvironnementTemporaire.h"
#include "core/traduction/ChangementDeLangue.h"
#include "core/traduction/ModuleDeRessources.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives a marker instead of empty bytes, so a missing file is not
// mistaken for an empty one.
QByteArray Lire(const QString &AFichier) {
    QFile f(AFichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

void Ecrire(const QString &AFichier, const QByteArray &AContenu) {
    QDir().mkpath(QFileInfo(AFichier).path());
    QFile f(AFichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(AContenu);
}

QByteArray Md5(const QByteArray &AContenu) { return MD5EnTexte(HacherMD5(AContenu)).toLatin1(); }

// The update location is a loopback server publishing one module and, unless told otherwise,
// its digest.
class MiseAJourModuleDeRessources : public ::testing::Test {
protected:
    MiseAJourModuleDeRessources()
        : FServeur([this](const TRequeteRecue &R) {
              const QByteArray ligne = R.Tete.left(R.Tete.indexOf('\r'));
              // The space after the name is the one before the protocol version: it ends the path,
              // so "m.rcc " does not match a request for the digest. A null FMd5 means that no
              // digest is published, hence the 404.
              if (ligne.contains("/maj/m.rcc.md5 "))
                  return FMd5.isNull()
                             ? TServeurHttpDeTest::Reponse("HTTP/1.1 404 Not Found", "")
                             : TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", FMd5 + "\r\n");
              // The cut reply announces 100000 bytes and sends ten, so the client can tell that
              // the body is incomplete.
              if (ligne.contains("/maj/m.rcc "))
                  return FTronque
                             ? QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n") +
                                   FPublie.left(10)
                             : TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", FPublie);
              return TServeurHttpDeTest::Reponse("HTTP/1.1 404 Not Found", "");
          }) {}

    QString Installe() const { return FDossier.path() + QStringLiteral("/m.rcc"); }
    QString Copie() const { return CopieLocaleModuleDeRessources(Installe()); }
    QString Chemin(const QString &AUtilisateur = QString()) const {
        return QStringLiteral("http://%1localhost:%2/maj/").arg(AUtilisateur).arg(FServeur.Port());
    }
    bool MettreAJour(const QString &AChemin) {
        // The module object is built on the installed path even when no file is there yet.
        TModuleDeRessources module(Installe(), &FTraceur);
        return MettreAJourModuleDeRessources(module, AChemin);
    }
    // The cast requires the tracer's stream to be a QBuffer, as it is for FTraceur.
    QString Trace() { return QString::fromUtf8(static_cast<QBuffer *>(FTraceur.Stream())->data()); }

    TDossiersXdgTemporaires FXdg;
    TEnvironnementHttpDeTest FEnvironnement;
    QTemporaryDir FDossier;
    TCustomTraceur FTraceur{QString()};
    QByteArray FPublie = "module publié";
    // Computed from FPublie, so it must stay declared after it.
    QByteArray FMd5 = Md5(FPublie);
    bool FTronque = false;
    // Declared last, so the members its handler reads exist before the server does and are
    // destroyed after it.
    TServeurHttpDeTest FServeur;
};

TEST_F(MiseAJourModuleDeRessources, ModuleAJourGarde) {
    Ecrire(Installe(), FPublie);
    EXPECT_TRUE(MettreAJour(Chemin()));
    EXPECT_FALSE(QFile::exists(Copie()));
    // The digest alone was asked for: it matches the local file, so no download follows.
    ASSERT_EQ(FServeur.Requetes().size(), 1);
    EXPECT_TRUE(Trace().contains(QStringLiteral("m.rcc MD5 OK, pas de MAJ")));
    EXPECT_TRUE(Trace().contains(QStringLiteral("m.rcc est à jour")));
}

TEST_F(MiseAJourModuleDeRessources, ModuleDifferentRemplace) {
    Ecrire(Installe(), "module installé");
    EXPECT_TRUE(MettreAJour(Chemin()));
    EXPECT_EQ(Lire(Copie()), FPublie);
    EXPECT_EQ(Lire(Installe()), "module installé");
    EXPECT_TRUE(Trace().contains(QStringLiteral("m.rcc MD5 invalide, mise à jour nécessaire")));
    // The copy now is what is compared.
    EXPECT_TRUE(MettreAJour(Chemin()));
    // Digest and module for the first call, then the digest alone for the second.
    EXPECT_EQ(FServeur.Requetes().size(), 3);
}

TEST_F(MiseAJourModuleDeRessources, TelechargementIncompletOuFauxSansEffet) {
    Ecrire(Installe(), "module installé");
    Ecrire(Copie(), "ancienne copie");
    // A body that does not match the digest.
    FMd5 = Md5("autre chose");
    // The digest matches neither the local file nor the download, so the module is fetched, then
    // rejected. A wrong digest gives false, whereas the broken transfer below throws.
    EXPECT_FALSE(MettreAJour(Chemin()));
    EXPECT_EQ(Lire(Copie()), "ancienne copie");
    EXPECT_TRUE(Trace().contains(QStringLiteral("Échec de la mise à jour de m.rcc")));
    // A body cut short.
    FMd5 = Md5(FPublie);
    FTronque = true;
    EXPECT_THROW(MettreAJour(Chemin()), EExceptionWinhttp);
    EXPECT_EQ(Lire(Copie()), "ancienne copie");
    // The old copy is alone in its folder: the failed download left no partial file beside it.
    EXPECT_TRUE(QDir(QFileInfo(Copie()).path()).entryList(QDir::Files) ==
                QStringList{QStringLiteral("m.rcc")});
}

TEST_F(MiseAJourModuleDeRessources, SansEmpreinteEtSansModuleLocal) {
    FMd5 = QByteArray();
    EXPECT_TRUE(MettreAJour(Chemin()));
    EXPECT_EQ(Lire(Copie()), FPublie);
    // No local file: nothing to compare, the module is fetched at once.
    EXPECT_EQ(FServeur.Requetes().size(), 1);
}

TEST_F(MiseAJourModuleDeRessources, IdentificationJamaisTracee) {
    Ecrire(Installe(), FPublie);
    EXPECT_TRUE(MettreAJour(Chemin(QStringLiteral("jean:s3cret@"))));
    EXPECT_FALSE(Trace().contains(QStringLiteral("s3cret")));
    EXPECT_FALSE(Trace().contains(QStringLiteral("jean")));
    EXPECT_TRUE(Trace().contains(QStringLiteral("Mise à jour de m.rcc depuis http://localhost:")));
    // The credentials do reach the server, in the very first request, without waiting for a 401.
    EXPECT_TRUE(FServeur.Requetes().first().Tete.contains(
        "\r\nAuthorization: Basic " + QByteArray("jean:s3cret").toBase64() + "\r\n"));
}

TEST_F(MiseAJourModuleDeRessources, LeChargementPrendLaCopie) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAV_MODULE_RESSOURCES_TEST), Installe()));
    FPublie = Lire(QStringLiteral(TAV_MODULE_RESSOURCES_TEST));
    // The published module equals the installed one, so a digest would end the update without a
    // copy. Having none forces the download.
    FMd5 = QByteArray();
    Ecrire(FDossier.path() + QStringLiteral("/tav.lng"),
           "[Configuration]\nCheminMiseAJour=" + Chemin().toUtf8() +
               "\n[Module_Fr]\nFichier=m.rcc\nLangues=1036\n");
    {
        TChangementDeLangue c(FDossier.path() + QStringLiteral("/tav.lng"));
        EXPECT_TRUE(c.ChargerModuleDeRessources(&FTraceur));
    }
    EXPECT_TRUE(Trace().contains(QStringLiteral("Chargement de ") + Copie()))
        << Trace().toStdString();
    // The attachment belongs to the process and not to c, so it would last into the tests that
    // follow.
    TModuleDeRessources::Detacher();
}

} // namespace
