/*
 * Exercises certificate stores kept as folders of files, from a PKCS #12 import to the stored
 * certificate, its key file, the searches and the removal. The fixture points the system stores at
 * a temporary folder before a test opens one, and makes an authority and a leaf signed by it.
 * Certificates pass from an imported store into the personal one, where the tests compare what the
 * objects report with the files and modes on disk. Reopening the store shows what the files hold,
 * apart from what an open object remembers.
 */
#include "core/crypto/MagasinCertificats.h"

#include "core/crypto/CertificatsDeTest.h"
#include "core/socle/Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <openssl/provider.h>
#include <sys/stat.h>

namespace {

// RacineTest is handed over by address and has no access to the fixture, so the temporary path
// reaches it through this global, which SetUp fills before a store is opened.
QString GRacineTest;
QString RacineTest(bool AMachine) {
    return GRacineTest + (AMachine ? QStringLiteral("/machine") : QStringLiteral("/utilisateur"));
}

// Folder stores of the test's own, and the program's roots given back afterwards.
class MagasinCertificats : public ::testing::Test {
protected:
    // The authority comes first because it signs the leaf. The leaf's serial 0x1234 has two
    // different bytes, which lets the search by serial show its byte order.
    void SetUp() override {
        GRacineTest = FDossier.path();
        FAncienne = DefinirRacineMagasinsSysteme(&RacineTest);
        FAutorite = CreerCertificatDeTest({"Autorité d'essai", 1, true, "keyCertSign,cRLSign"});
        FFeuille = CreerCertificatDeTest(
            {"Feuille d'essai", 0x1234, false, "digitalSignature,keyEncipherment", "clientAuth"},
            FAutorite.get());
    }
    // Runs even when an ASSERT leaves a test early, so a failed test does not leave the next ones
    // with a folder that is about to be deleted.
    void TearDown() override { DefinirRacineMagasinsSysteme(FAncienne); }

    QString Dossier(const QString &ANom) const { return RacineTest(false) + u'/' + ANom; }

    QTemporaryDir FDossier;
    TRacineMagasinsSysteme FAncienne = nullptr;
    std::unique_ptr<TCertificatDeTest> FAutorite, FFeuille;
};

TypeEmpreinteSha1 Empreinte(const TCertificatDeTest &ACertificat) {
    TypeEmpreinteSha1 e;
    unsigned int n = 0;
    X509_digest(ACertificat.Certificat, EVP_sha1(), e.data(), &n);
    return e;
}

QString BinVersHexaEmpreinte(const TPtr<ICertificat> &ACertificat) {
    return ACertificat->GetContexte()->EmpreinteHexa();
}

// A path that stat cannot read gives 0, which matches neither 0600 nor 0700 and so fails the
// comparison. The mask drops the file type but keeps the setuid, setgid and sticky bits, so an
// unexpected one shows too.
uint32_t Mode(const QString &AChemin) {
    struct stat s {};
    if (::stat(QFile::encodeName(AChemin).constData(), &s) != 0) return 0;
    return s.st_mode & 07777;
}

} // namespace

TEST_F(MagasinCertificats, PfxVersLeMagasinPersonnel) {
    const QByteArray pfx = PfxDeTest(*FFeuille, FAutorite.get(), "mot de passe");
    ASSERT_FALSE(pfx.isEmpty());
    EXPECT_THROW(ImporterPfx(pfx, QStringLiteral("mauvais"), true, false), Exception);
    const TPtr<IMagasinCertificats> importe =
        ImporterPfx(pfx, QStringLiteral("mot de passe"), true, false);
    const QList<TPtr<ICertificat>> certificats = importe->GetCertificats();
    ASSERT_EQ(certificats.size(), 2);

    const TPtr<IMagasinCertificats> my = OuvrirMagasinSysteme(NomMagasinPersonnel, false);
    // The temporary root starts empty, so opening the store has to make this folder, closed to
    // other accounts.
    EXPECT_EQ(Mode(Dossier(QStringLiteral("MY"))), 0700u);
    for (const TPtr<ICertificat> &c : certificats) {
        TPtr<ICertificat> stocke;
        my->Ajouter(c, stocke, QStringLiteral("D:(A;;GA;;;OW)"));
        ASSERT_TRUE(stocke);
    }
    const TPtr<ICertificat> feuille = my->ChercherParEmpreinte(Empreinte(*FFeuille));
    ASSERT_TRUE(feuille);
    bool presente = false;
    EXPECT_TRUE(feuille->PossedeClePrivee(presente, 0));
    EXPECT_TRUE(presente);
    EXPECT_EQ(feuille->GetNomConvivial(), QStringLiteral("Feuille d'essai"));
    const TPtr<ICertificat> ca = my->ChercherParEmpreinte(Empreinte(*FAutorite));
    ASSERT_TRUE(ca);
    // The returned value says that the question could be answered and the out parameter gives the
    // answer: for the authority the call succeeds and finds no key.
    EXPECT_TRUE(ca->PossedeClePrivee(presente, 0));
    EXPECT_FALSE(presente);

    const QString fichier = Dossier(QStringLiteral("MY/")) + BinVersHexaEmpreinte(feuille);
    EXPECT_EQ(Mode(fichier + QStringLiteral(".cer")), 0600u);
    EXPECT_EQ(Mode(fichier + QStringLiteral(".key")), 0600u);

    // The subject is matched without regard to case.
    TPtr<ICertificat> parSujet = my->ChercherParSujet(QStringLiteral("feuille D'ESSAI"));
    ASSERT_TRUE(parSujet);
    EXPECT_EQ(parSujet->GetNom(FormatNomX500), feuille->GetNom(FormatNomX500));
    EXPECT_FALSE(my->ChercherParSujet(QStringLiteral("absent")));
    // Attribute types are written as OIDs, and the organisation's value is quoted because it holds
    // a comma that would otherwise end it.
    const QString emetteur =
        QStringLiteral("2.5.4.6=FR, 2.5.4.10=\"Lycée d'essai, Nord\", 2.5.4.3=Autorité d'essai");
    // Serial numbers go low byte first: 0x1234 is passed as 34 12, and its neighbour 0x1235,
    // passed as 35 12, must find nothing.
    const QByteArray serie("\x34\x12", 2);
    const TPtr<ICertificat> parEmetteur = my->ChercherParEmetteurEtNumeroSerie(emetteur, serie);
    ASSERT_TRUE(parEmetteur);
    EXPECT_TRUE(parEmetteur->CorrespondA(emetteur, serie));
    EXPECT_EQ(parEmetteur->GetNom(FormatNomX500), feuille->GetNom(FormatNomX500));
    EXPECT_FALSE(my->ChercherParEmetteurEtNumeroSerie(emetteur, QByteArray("\x35\x12", 2)));

    // Reopened, the store finds the same certificates, the key read from its file.
    const TPtr<IMagasinCertificats> rouvert = OuvrirMagasinSysteme(NomMagasinPersonnel, false);
    EXPECT_EQ(rouvert->GetCertificats().size(), 2);
    const TPtr<ICertificat> relu = rouvert->ChercherParEmpreinte(Empreinte(*FFeuille));
    ASSERT_TRUE(relu);
    const QByteArray s = relu->Signer("abc", AlgoSHA256);
    // A signature made with the key read back from disk is checked with the certificate from the
    // first store object, which ties both to the same key pair.
    EXPECT_TRUE(ca->GetContexte() && feuille->VerifierSignature("abc", s, AlgoSHA256));

    // Removed: the object is empty, both files are gone, the reopened store no longer has it.
    rouvert->Supprimer(relu);
    EXPECT_FALSE(relu->GetContexte());
    EXPECT_FALSE(QFileInfo::exists(fichier + QStringLiteral(".cer")));
    EXPECT_FALSE(QFileInfo::exists(fichier + QStringLiteral(".key")));
    EXPECT_FALSE(OuvrirMagasinSysteme(NomMagasinPersonnel, false)
                     ->ChercherParEmpreinte(Empreinte(*FFeuille)));
    // The authority was stored without a private key, so no .key file stands beside its
    // certificate.
    EXPECT_EQ(QDir(Dossier(QStringLiteral("MY"))).entryList(QDir::Files),
              QStringList{BinVersHexaEmpreinte(ca) + QStringLiteral(".cer")});
}

TEST_F(MagasinCertificats, RefusEtMagasinMachine) {
    const TPtr<IMagasinCertificats> my = OuvrirMagasinSysteme(NomMagasinPersonnel, false);
    const TPtr<IMagasinCertificats> pfx =
        ImporterPfx(PfxDeTest(*FFeuille, nullptr, ""), QString(), false, false);
    // Ajouter has to fill this before it raises, as the lines after the refusal reach the stored
    // certificate through it.
    TPtr<ICertificat> stocke;
    // Rights for another account are refused; the certificate is stored, its key kept private.
    EXPECT_THROW(
        my->Ajouter(pfx->GetCertificats().first(), stocke, QStringLiteral("D:(A;;GA;;;NS)")),
        Exception);
    ASSERT_TRUE(stocke);
    EXPECT_EQ(Mode(Dossier(QStringLiteral("MY/")) + BinVersHexaEmpreinte(stocke) +
                   QStringLiteral(".key")),
              0600u);
    // A key imported as not exportable does not leave through PKCS #12.
    EXPECT_THROW(ExporterPfx(pfx, QStringLiteral("x")), Exception);

    // The name becomes a folder under the root, so one that is empty, climbs up or holds a
    // separator would lead elsewhere than to a store of its own.
    for (const char *nom : {"", "..", "a/b"})
        EXPECT_THROW(OuvrirMagasinSysteme(QString::fromLatin1(nom), false), Exception);
    // Unlike the user's personal store, this missing machine store is not created: 0x2 is ENOENT,
    // and the message names the store.
    try {
        OuvrirMagasinSysteme(QStringLiteral("ROOT"), true);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Impossible d'ouvrir le magasin de certificats \"ROOT\" "
                                 "[0x00000002] : Aucun fichier ou dossier de ce type"));
    }
}

TEST_F(MagasinCertificats, ExportEtFormesAnciennes) {
    const TPtr<IMagasinCertificats> m = ImporterPfx(PfxDeTest(*FFeuille, FAutorite.get(), "secret"),
                                                    QStringLiteral("secret"), true, false);
    const QByteArray exporte = ExporterPfx(m, QStringLiteral("autre"));
    const TPtr<IMagasinCertificats> relu =
        ImporterPfx(exporte, QStringLiteral("autre"), true, false);
    ASSERT_EQ(relu->GetCertificats().size(), 2);
    const TPtr<ICertificat> f = relu->ChercherParEmpreinte(Empreinte(*FFeuille));
    ASSERT_TRUE(f);
    bool presente = false;
    EXPECT_TRUE(f->PossedeClePrivee(presente, 0) && presente);
    EXPECT_EQ(f->GetNomConvivial(), QStringLiteral("Feuille d'essai"));

    // Files made elsewhere still carry RC2 and 3DES, which only the legacy provider has: it
    // is made here in a library context of its own, and read through the program's.
    OSSL_LIB_CTX *ancien = OSSL_LIB_CTX_new();
    // Loading a provider explicitly switches off the automatic loading of the default one in that
    // context, so both are loaded by hand.
    OSSL_PROVIDER *p1 = OSSL_PROVIDER_load(ancien, "legacy"),
                  *p2 = OSSL_PROVIDER_load(ancien, "default");
    ASSERT_TRUE(p1 && p2);
    const QByteArray rc2 =
        PfxDeTest(*FFeuille, nullptr, "secret", NID_pbe_WithSHA1And3_Key_TripleDES_CBC,
                  NID_pbe_WithSHA1And40BitRC2_CBC, ancien);
    // The file is plain bytes by now, so the providers, then their context, can go before the
    // import, which has to read it without them.
    OSSL_PROVIDER_unload(p1);
    OSSL_PROVIDER_unload(p2);
    OSSL_LIB_CTX_free(ancien);
    ASSERT_FALSE(rc2.isEmpty());
    const TPtr<IMagasinCertificats> lu = ImporterPfx(rc2, QStringLiteral("secret"), true, false);
    ASSERT_EQ(lu->GetCertificats().size(), 1);
    EXPECT_TRUE(lu->GetCertificats().first()->PossedeClePrivee(presente, 0) && presente);
}
