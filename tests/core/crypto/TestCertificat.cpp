/*
 * Checks certificate objects against OpenSSL, which works as the independent reference. A test
 * describes a certificate in a model, has it generated in memory, wraps it, and compares what the
 * wrapper returns with the OpenSSL certificate and key it was made from. The second argument of
 * the wrapping call decides whether the private key comes along: with true the object can sign and
 * decipher, with false it is limited to public operations such as verifying and enciphering.
 * Errors are checked through exceptions and the start of their messages.
 */
#include "core/crypto/Certificat.h"

#include "core/crypto/CertificatsDeTest.h"
#include "core/dates/DateHeure.h"
#include "core/objets/MessageException.h"
#include "core/socle/Exceptions.h"

#include <QDateTime>
#include <algorithm>
#include <gtest/gtest.h>
#include <openssl/rsa.h>

TEST(Certificat, Usages) {
    struct Cas {
        const char *UsagesCle, *UsagesEtendus;
        uint32_t Cle, Etendus;
    };
    // In the extended mask clientAuth gives 1 and serverAuth with clientAuth gives 3, so
    // serverAuth counts for 2. codeSigning gives 0: a usage with no bit of its own is passed over
    // without an error. The null row expects both masks to be 0.
    const Cas cas[] = {
        {"digitalSignature,keyEncipherment", "clientAuth", 64 | 256, 1},
        {"keyCertSign,cRLSign", "serverAuth,clientAuth", 8 | 2 | 4, 3},
        {"nonRepudiation,dataEncipherment,keyAgreement,encipherOnly", "codeSigning",
         128 | 32 | 16 | 1, 0},
        {nullptr, nullptr, 0, 0},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.UsagesCle ? c.UsagesCle : "aucun");
        TModeleCertificat m;
        m.UsagesCle = c.UsagesCle;
        m.UsagesEtendus = c.UsagesEtendus;
        const auto t = CreerCertificatDeTest(m);
        const TPtr<ICertificat> x = EnvelopperCertificatDeTest(*t, false);
        EXPECT_EQ(x->GetUsagesCle(), c.Cle);
        EXPECT_EQ(x->GetUsagesEtendus(), c.Etendus);
    }
}

TEST(Certificat, NomsDatesEtProprietes) {
    // The name is picked to need quoting. The comma in the organisation and the quotes in the
    // common name force surrounding quotes, and inner quotes are doubled: Serveur "principal" is
    // written "Serveur ""principal""".
    const auto t = CreerCertificatDeTest({"Serveur \"principal\"", 7});
    const TPtr<ICertificat> x = EnvelopperCertificatDeTest(*t, false);
    EXPECT_EQ(x->GetNom(FormatNomX500),
              QStringLiteral("C=FR, O=\"Lycée d'essai, Nord\", CN=\"Serveur \"\"principal\"\"\""));
    EXPECT_EQ(
        x->GetNom(FormatNomOid),
        QStringLiteral(
            "2.5.4.6=FR, 2.5.4.10=\"Lycée d'essai, Nord\", 2.5.4.3=\"Serveur \"\"principal\"\"\""));
    // This form keeps the values and drops their types, so it cannot be turned back into a name;
    // the round trip below leaves it out.
    EXPECT_EQ(x->GetNom(FormatNomSimple),
              QStringLiteral("FR, \"Lycée d'essai, Nord\", \"Serveur \"\"principal\"\"\""));
    // The DER of a name read back from each key form is the certificate's own.
    const X509_NAME *sujet = X509_get_subject_name(t->Certificat);
    // The pointer must start null: i2d_X509_NAME then allocates the buffer itself. QByteArray
    // takes a copy, so the buffer can be released before the comparisons.
    unsigned char *der = nullptr;
    const int n = i2d_X509_NAME(sujet, &der);
    const QByteArray attendu(reinterpret_cast<const char *>(der), n);
    OPENSSL_free(der);
    for (uint32_t f : {FormatNomX500, FormatNomOid}) {
        // Equal bytes require the same ASN.1 string types as in the certificate, not just the same
        // text.
        EXPECT_EQ(NomVersBlob(EncodageX509Asn, x->GetNom(f), f), attendu);
        EXPECT_EQ(BlobVersNom(EncodageX509Asn, attendu, f), x->GetNom(f));
    }
    EXPECT_EQ(
        NomVersBlob(EncodageX509Asn, QStringLiteral("CN=a + OU=b; O=c"), FormatNomX500).size() > 0,
        true);
    // The plus sign joins two attributes in one name component and survives the round trip. The
    // semicolon is accepted as a separator on input but comes back as a comma.
    EXPECT_EQ(
        BlobVersNom(EncodageX509Asn,
                    NomVersBlob(EncodageX509Asn, QStringLiteral("CN=a + OU=b; O=c"), FormatNomX500),
                    FormatNomX500),
        QStringLiteral("CN=a + OU=b, O=c"));
    // In order: a type with no equals sign, an unknown type, a quote left open, and a separator
    // with nothing after it.
    for (const char *mal : {"CN", "XX=a", "CN=\"a", "CN=a,"}) {
        SCOPED_TRACE(mal);
        EXPECT_TRUE(MessageDe([&] {
                        NomVersBlob(1, QString::fromLatin1(mal), FormatNomX500);
                    }).startsWith(QStringLiteral("Impossible de convertir le nom du certificat")));
    }

    // One hour before the moment it was made, on the local clock.
    const QDateTime debut = DateTimeEnQDateTime(x->GetDateDebut());
    // secsTo counts forward from the start date to now, so about 3600 is expected; the 120 second
    // margin absorbs the time spent making the certificate.
    EXPECT_LT(std::abs(debut.secsTo(QDateTime::currentDateTime()) - 3600), 120);
    EXPECT_GT(x->GetDateFin(), x->GetDateDebut() + 29);

    TypeEmpreinteSha1 e;
    x->GetEmpreinte(e);
    unsigned char sha1[20];
    unsigned int l = 0;
    // The digest covers the DER of the whole certificate. The typed getter and the property must
    // both agree with it, though nobody set that property.
    X509_digest(t->Certificat, EVP_sha1(), sha1, &l);
    EXPECT_TRUE(std::equal(e.begin(), e.end(), sha1));
    EXPECT_EQ(x->GetPropriete(ProprieteEmpreinteSha1),
              QByteArray(reinterpret_cast<char *>(sha1), 20));

    EXPECT_TRUE(x->GetPropriete(ProprieteNomConvivial).isEmpty());
    // The explicit length is needed because the literal contains zeros. The 8 bytes are "Nom" in
    // UTF-16, low byte first, plus a two-byte terminator that GetNomConvivial leaves out.
    const QByteArray nom("N\0o\0m\0\0\0", 8);
    x->SetPropriete(ProprieteNomConvivial, &nom, 0);
    const QByteArray autre("xyz");
    x->SetPropriete(1000, &autre, 0);
    EXPECT_EQ(x->GetNomConvivial(), QStringLiteral("Nom"));
    // The key's file name is the store's to give: a caller naming another file is refused.
    const QByteArray dehors("../../.ssh/id_rsa");
    EXPECT_ANY_THROW(x->SetPropriete(ProprieteFournisseurCle, &dehors, 0));
    EXPECT_TRUE(x->GetPropriete(ProprieteFournisseurCle).isEmpty());

    // The element form: properties in the order set, then the certificate as property 32.
    const QByteArray element = x->Serialiser();
    // An entry starts with 12 bytes, low byte first: identifier 11, the value 1, then the length
    // 8. The name fills offsets 12 to 19, so the next entry starts at 20 with 1000, or e8 03. Its
    // 3 bytes of data end at 35, where the certificate's entry begins. The fingerprint, though
    // readable as a property, is not written between them.
    EXPECT_EQ(element.left(12), QByteArray("\x0b\0\0\0\x01\0\0\0\x08\0\0\0", 12));
    EXPECT_EQ(element.mid(12, 8), nom);
    EXPECT_EQ(element.mid(20, 4), QByteArray("\xe8\x03\0\0", 4));
    EXPECT_EQ(element.mid(35, 4), QByteArray("\x20\0\0\0", 4));
    const TPtr<ICertificat> relu = NouveauCertificat();
    relu->Deserialiser(element);
    EXPECT_EQ(relu->GetNomConvivial(), QStringLiteral("Nom"));
    EXPECT_EQ(relu->GetPropriete(1000), autre);
    EXPECT_EQ(relu->GetNom(FormatNomX500), x->GetNom(FormatNomX500));
    // A null value removes the property, which then reads as empty.
    x->SetPropriete(1000, nullptr, 0);
    EXPECT_TRUE(x->GetPropriete(1000).isEmpty());
    // Truncated anywhere, or with a length beyond its end, it is refused.
    for (qsizetype coupe : {qsizetype(0), qsizetype(5), qsizetype(20), element.size() - 1}) {
        EXPECT_TRUE(MessageDe([&] {
                        relu->Deserialiser(element.left(coupe));
                    }).startsWith(QStringLiteral("Erreur de désérialisation d'un certificat")));
    }
    QByteArray trop = element;
    // Offset 8 holds the low byte of the first length, so 8 becomes 127 and the next entry would
    // be looked for at offset 139, in the middle of the certificate.
    trop[8] = '\x7f';
    EXPECT_THROW(relu->Deserialiser(trop), Exception);
    EXPECT_EQ(relu->GetPropriete(1000), autre); // left as it was
}

TEST(Certificat, SignatureEtChiffrement) {
    const auto t =
        CreerCertificatDeTest({"Signataire", 3, false, "digitalSignature,keyEncipherment"});
    const TPtr<ICertificat> x = EnvelopperCertificatDeTest(*t, true);
    const QByteArray donnees("Emploi du temps de la 3e B");
    for (uint32_t algo : {AlgoSHA1, AlgoSHA256}) {
        const QByteArray s = x->Signer(donnees, algo);
        // An RSA signature is as long as the modulus: 256 bytes for a 2048-bit key.
        EXPECT_EQ(s.size(), 256);
        EXPECT_TRUE(EnvelopperCertificatDeTest(*t, false)->VerifierSignature(donnees, s, algo));
        QByteArray alteree = s;
        // One flipped bit is enough. A mismatch is reported by an exception carrying an error
        // code, not by a false result.
        alteree[100] = char(alteree[100] ^ 1);
        EXPECT_TRUE(MessageDe([&] {
                        x->VerifierSignature(donnees, alteree, algo);
                    }).startsWith(QStringLiteral("La vérification de la signature a échoué [0x")));
    }
    // The signature is the big-endian PKCS #1 form: OpenSSL checks it as it stands.
    const QByteArray s = x->Signer(donnees, AlgoSHA256);
    EVP_MD_CTX *v = EVP_MD_CTX_new();
    EVP_DigestVerifyInit(v, nullptr, EVP_sha256(), nullptr, t->Cle);
    // Only 1 means a valid signature; OpenSSL returns 0 or a negative number on failure, so the
    // result must not be tested as a plain boolean.
    EXPECT_EQ(EVP_DigestVerify(v, reinterpret_cast<const unsigned char *>(s.constData()),
                               size_t(s.size()),
                               reinterpret_cast<const unsigned char *>(donnees.constData()),
                               size_t(donnees.size())),
              1);
    EVP_MD_CTX_free(v);
    EXPECT_THROW(x->Signer(donnees, 0x8003), Exception);
    EXPECT_TRUE(
        MessageDe([&] {
            EnvelopperCertificatDeTest(*t, false)->Signer(donnees, AlgoSHA256);
        }).startsWith(QStringLiteral("Impossible d'accéder à la clé privée du certificat")));

    for (uint32_t flags : {0u, ChiffrementOAEP}) {
        SCOPED_TRACE(flags);
        // Enciphering needs the public key alone, hence a wrapper without the private one;
        // deciphering goes through x, which has it.
        const QByteArray c = EnvelopperCertificatDeTest(*t, false)->Chiffrer(
            donnees.constData(), uint32_t(donnees.size()), flags);
        EXPECT_EQ(x->Dechiffrer(c.constData(), uint32_t(c.size()), flags), donnees);
        // Least significant byte first: reversed, OpenSSL's own decryption reads it.
        QByteArray inverse = c;
        std::reverse(inverse.begin(), inverse.end());
        EVP_PKEY_CTX *d = EVP_PKEY_CTX_new(t->Cle, nullptr);
        EVP_PKEY_decrypt_init(d);
        // The padding has to match the flag used to encipher, and can be set only once the context
        // is initialised for decryption.
        EVP_PKEY_CTX_set_rsa_padding(d, flags ? RSA_PKCS1_OAEP_PADDING : RSA_PKCS1_PADDING);
        unsigned char clair[256];
        // On entry n is the room available, on return the length of the clear text. The assertion
        // stops the test on failure, since n would then mean nothing.
        size_t n = sizeof clair;
        ASSERT_EQ(EVP_PKEY_decrypt(d, clair, &n,
                                   reinterpret_cast<const unsigned char *>(inverse.constData()),
                                   size_t(inverse.size())),
                  1);
        EVP_PKEY_CTX_free(d);
        EXPECT_EQ(QByteArray(reinterpret_cast<char *>(clair), qsizetype(n)), donnees);
    }
}

TEST(Certificat, EmetteurEtNumeroDeSerie) {
    const auto ca = CreerCertificatDeTest({"Autorité d'essai", 1, true, "keyCertSign,cRLSign"});
    // Passing the authority as the second argument makes it the issuer, so the leaf's issuer and
    // subject differ and the match below cannot succeed on the wrong one.
    const auto f = CreerCertificatDeTest({"Feuille", 0x81}, ca.get());
    const TPtr<ICertificat> x = EnvelopperCertificatDeTest(*f, false);
    // Going through DER turns the readable name into its OID form; CorrespondA must accept either
    // form.
    const QString emetteur =
        BlobVersNom(1,
                    NomVersBlob(1,
                                QStringLiteral("C=FR, O=\"Lycée d'essai, Nord\", "
                                               "CN=Autorité d'essai"),
                                FormatNomX500),
                    FormatNomOid);
    // 0x81 is 00 81 in DER: least significant byte first, 81 00.
    EXPECT_TRUE(x->CorrespondA(emetteur, QByteArray("\x81\0", 2)));
    EXPECT_TRUE(
        x->CorrespondA(QStringLiteral("C=FR, O=\"Lycée d'essai, Nord\", CN=Autorité d'essai"),
                       QByteArray("\x81\0", 2)));
    // The serial number is compared byte for byte: dropping the leading zero of the DER form or
    // reversing the order is a mismatch. The last check has the right number but another issuer.
    EXPECT_FALSE(x->CorrespondA(emetteur, QByteArray("\x81", 1)));
    EXPECT_FALSE(x->CorrespondA(emetteur, QByteArray("\0\x81", 2)));
    EXPECT_FALSE(x->CorrespondA(QStringLiteral("2.5.4.3=Autre"), QByteArray("\x81\0", 2)));
}
