#include "core/reseau/ContexteSecuriteTLS.h"

#include "core/crypto/MagasinCertificats.h"
#include "core/reseau/ServeurTLSDeTest.h"
#include "core/socle/Exceptions.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString GRacineMagasins;
QString RacineMagasins(bool AMachine) {
    return GRacineMagasins +
           (AMachine ? QStringLiteral("/machine") : QStringLiteral("/utilisateur"));
}

// A server of the test's own whose authority the client trusts (besides the system's
// store), and a personal store of the test's own.
class ContexteSecuriteTLS : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Autorite =
            CreerCertificatDeTest({"Autorité d'essai", 1, true, "keyCertSign,cRLSign"}).release();
        Serveur = CreerCertificatDeTest({"localhost", 2, false, "digitalSignature,keyEncipherment",
                                         "serverAuth", "DNS:localhost"},
                                        Autorite)
                      .release();
    }
    static void TearDownTestSuite() {
        delete Serveur;
        delete Autorite;
    }
    void SetUp() override {
        GRacineMagasins = FDossier.path();
        FAncienneRacine = DefinirRacineMagasinsSysteme(&RacineMagasins);
        const TPtr<IMagasinCertificats> confiance = NouveauMagasinTemporaire();
        TPtr<ICertificat> stocke;
        confiance->Ajouter(EnvelopperCertificatDeTest(*Autorite, false), stocke, QString());
        DefinirAutoritesTLSSupplementaires(confiance);
    }
    void TearDown() override {
        DefinirAutoritesTLSSupplementaires(nullptr);
        DefinirRacineMagasinsSysteme(FAncienneRacine);
    }

    static TPtr<IContexteSecuriteTLS>
    NouveauClient(const TPtr<ICertificat> &ACertificat = nullptr,
                  const QString &ACible = QStringLiteral("localhost")) {
        return CreerContexteSecuriteTLS(
            CreerInfoIdentificationTLSClient(ACible, false, ACertificat, 0x801C));
    }

    // Hands each side's bytes to the other, whole blocks, until both are through.
    static void Negocier(IContexteSecuriteTLS &AClient, TServeurTLSDeTest &AServeur) {
        if (AClient.GetEtat() == EtatTLSInitial) AClient.Demarrer();
        for (int i = 0; i < 10 && !(AClient.GetEtat() == EtatTLSEtabli && AServeur.Etabli()); ++i) {
            AServeur.Recevoir(AClient.ExtraireDonneesAEnvoyer());
            AClient.TraiterDonneesRecues(AServeur.Extraire());
        }
        AServeur.Recevoir(AClient.ExtraireDonneesAEnvoyer());
        ASSERT_EQ(AClient.GetEtat(), EtatTLSEtabli);
        ASSERT_TRUE(AServeur.Etabli());
    }

    static QString MessageDe(const std::function<void()> &AAction) {
        try {
            AAction();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    }

    static inline TCertificatDeTest *Autorite = nullptr, *Serveur = nullptr;
    QTemporaryDir FDossier;
    TRacineMagasinsSysteme FAncienneRacine = nullptr;
};

const QString ErreurTLS = QStringLiteral("Impossible de sécuriser l'échange avec TLS (0x");

QString ErreurEtat(int AEtat) {
    return QStringLiteral("L'échange ne peut pas être sécurisé avec TLS car le contexte de "
                          "sécurité SChannel n'est pas dans l'état attendu (%1).")
        .arg(AEtat);
}

// The lengths of the TLS records of a block (type 23: application data).
QList<int> RecordsApplicatifs(const QByteArray &AOctets) {
    QList<int> r;
    for (qsizetype i = 0; i + 5 <= AOctets.size();) {
        const int longueur = (uint8_t(AOctets[i + 3]) << 8) | uint8_t(AOctets[i + 4]);
        if (AOctets[i] == 23) r.append(longueur);
        i += 5 + longueur;
    }
    return r;
}

} // namespace

// The server's bytes one at a time: nothing answers true before the last byte that ends the
// handshake, which does.
TEST_F(ContexteSecuriteTLS, NegociationOctetParOctet) {
    for (const int version : {TLS1_2_VERSION, TLS1_3_VERSION}) {
        SCOPED_TRACE(version);
        TServeurTLSDeTest serveur(*Serveur, version);
        const TPtr<IContexteSecuriteTLS> client = NouveauClient();
        client->Demarrer();
        EXPECT_EQ(client->GetEtat(), EtatTLSNegociation);
        QList<bool> reponses;
        for (int vol = 0; vol < 5 && client->GetEtat() != EtatTLSEtabli; ++vol) {
            serveur.Recevoir(client->ExtraireDonneesAEnvoyer());
            const QByteArray octets = serveur.Extraire();
            for (qsizetype i = 0; i < octets.size(); ++i) {
                reponses.append(client->TraiterDonneesRecues(octets.mid(i, 1)));
                serveur.Recevoir(client->ExtraireDonneesAEnvoyer());
            }
        }
        ASSERT_EQ(client->GetEtat(), EtatTLSEtabli);
        EXPECT_TRUE(serveur.Etabli());
        ASSERT_FALSE(reponses.isEmpty());
        EXPECT_TRUE(reponses.last());
        EXPECT_EQ(reponses.count(true), 1);
        serveur.Ecrire("bonjour");
        EXPECT_TRUE(client->TraiterDonneesRecues(serveur.Extraire()));
        EXPECT_EQ(client->ExtraireDonneesDechiffrees(), "bonjour");
        client->Chiffrer("salut");
        serveur.Recevoir(client->ExtraireDonneesAEnvoyer());
        EXPECT_EQ(serveur.Lire(), "salut");
    }
}

TEST_F(ContexteSecuriteTLS, DeuxRecordsDansUnBloc) {
    TServeurTLSDeTest serveur(*Serveur);
    const TPtr<IContexteSecuriteTLS> client = NouveauClient();
    Negocier(*client, serveur);
    serveur.Ecrire("abc");
    serveur.Ecrire("def");
    const QByteArray bloc = serveur.Extraire();
    EXPECT_EQ(RecordsApplicatifs(bloc).size(), 2);
    EXPECT_TRUE(client->TraiterDonneesRecues(bloc));
    EXPECT_EQ(client->ExtraireDonneesDechiffrees(), "abcdef");
}

// A record cut anywhere waits for its rest, even when the rest comes a byte at a time.
TEST_F(ContexteSecuriteTLS, RecordIncomplet) {
    TServeurTLSDeTest serveur(*Serveur);
    const TPtr<IContexteSecuriteTLS> client = NouveauClient();
    Negocier(*client, serveur);
    serveur.Ecrire("un message entier");
    const QByteArray record = serveur.Extraire();
    EXPECT_FALSE(client->TraiterDonneesRecues(record.left(3)));
    for (qsizetype i = 3; i < record.size() - 1; ++i)
        EXPECT_FALSE(client->TraiterDonneesRecues(record.mid(i, 1))) << i;
    EXPECT_TRUE(client->ExtraireDonneesDechiffrees().isEmpty());
    EXPECT_TRUE(client->TraiterDonneesRecues(record.right(1)));
    EXPECT_EQ(client->ExtraireDonneesDechiffrees(), "un message entier");
    // A whole record and the start of the next: the first is read, the second waits.
    serveur.Ecrire("premier");
    serveur.Ecrire("second");
    const QByteArray deux = serveur.Extraire();
    EXPECT_FALSE(client->TraiterDonneesRecues(deux.left(deux.size() - 2)));
    EXPECT_EQ(client->ExtraireDonneesDechiffrees(), "premier");
    EXPECT_TRUE(client->TraiterDonneesRecues(deux.right(2)));
    EXPECT_EQ(client->ExtraireDonneesDechiffrees(), "second");
}

// TLS 1.2: the server's last flight and its first data in one block.
TEST_F(ContexteSecuriteTLS, FinDeNegociationEtDonneesDansUnBloc) {
    TServeurTLSDeTest serveur(*Serveur, TLS1_2_VERSION);
    const TPtr<IContexteSecuriteTLS> client = NouveauClient();
    client->Demarrer();
    serveur.Recevoir(client->ExtraireDonneesAEnvoyer());
    EXPECT_FALSE(client->TraiterDonneesRecues(serveur.Extraire()));
    serveur.Recevoir(client->ExtraireDonneesAEnvoyer());
    ASSERT_TRUE(serveur.Etabli());
    EXPECT_EQ(client->GetEtat(), EtatTLSNegociation);
    serveur.Ecrire("données");
    EXPECT_TRUE(client->TraiterDonneesRecues(serveur.Extraire()));
    EXPECT_EQ(client->GetEtat(), EtatTLSEtabli);
    EXPECT_EQ(client->ExtraireDonneesDechiffrees(), QByteArray("données"));
}

TEST_F(ContexteSecuriteTLS, ChiffrerAuDelaDuFragment) {
    TServeurTLSDeTest serveur(*Serveur);
    const TPtr<IContexteSecuriteTLS> client = NouveauClient();
    Negocier(*client, serveur);
    client->Chiffrer(QByteArray());
    EXPECT_TRUE(client->ExtraireDonneesAEnvoyer().isEmpty());
    QByteArray donnees(40000, Qt::Uninitialized);
    for (qsizetype i = 0; i < donnees.size(); ++i) donnees[i] = char(i * 7);
    client->Chiffrer(donnees);
    const QByteArray envoye = client->ExtraireDonneesAEnvoyer();
    const QList<int> records = RecordsApplicatifs(envoye);
    EXPECT_EQ(records.size(), 3);
    for (int longueur : records) EXPECT_LE(longueur, 16384 + 256);
    serveur.Recevoir(envoye);
    EXPECT_EQ(serveur.Lire(), donnees);
}

TEST_F(ContexteSecuriteTLS, EtatsEtFermeture) {
    TServeurTLSDeTest serveur(*Serveur);
    const TPtr<IContexteSecuriteTLS> client = NouveauClient();
    EXPECT_EQ(MessageDe([&] { client->Chiffrer("x"); }), ErreurEtat(0));
    client->Arreter(); // nothing to close yet
    client->Demarrer();
    EXPECT_EQ(MessageDe([&] { client->Arreter(); }), ErreurEtat(1));
    EXPECT_EQ(MessageDe([&] { client->Chiffrer("x"); }), ErreurEtat(1));
    EXPECT_EQ(MessageDe([&] { client->Demarrer(); }), ErreurEtat(1));
    Negocier(*client, serveur);
    EXPECT_EQ(MessageDe([&] { client->Demarrer(); }), ErreurEtat(2));

    client->Arreter();
    EXPECT_EQ(client->GetEtat(), EtatTLSFermeture);
    EXPECT_EQ(MessageDe([&] { client->Chiffrer("x"); }), ErreurEtat(3));
    client->Arreter(); // already closing
    serveur.Recevoir(client->ExtraireDonneesAEnvoyer());
    bool ferme = false;
    serveur.Lire(&ferme);
    EXPECT_TRUE(ferme);
    // Data the server sent before its own close-notify still comes through.
    serveur.Ecrire("derniers mots");
    serveur.Arreter();
    EXPECT_TRUE(client->TraiterDonneesRecues(serveur.Extraire()));
    EXPECT_EQ(client->GetEtat(), EtatTLSFerme);
    EXPECT_EQ(client->ExtraireDonneesDechiffrees(), "derniers mots");
    client->Arreter();
    EXPECT_EQ(client->GetEtat(), EtatTLSFerme);
    EXPECT_EQ(MessageDe([&] { client->TraiterDonneesRecues("x"); }), ErreurEtat(4));

    // A closed context starts again.
    TServeurTLSDeTest autre(*Serveur);
    client->Demarrer();
    Negocier(*client, autre);
    client->Abandonner();
    EXPECT_EQ(client->GetEtat(), EtatTLSAbandonne);
    EXPECT_TRUE(client->ExtraireDonneesAEnvoyer().isEmpty());
    EXPECT_EQ(MessageDe([&] { client->Demarrer(); }), ErreurEtat(5));
    EXPECT_EQ(MessageDe([&] { client->TraiterDonneesRecues("x"); }), ErreurEtat(5));
}

TEST_F(ContexteSecuriteTLS, LeServeurFermeLePremier) {
    for (const int version : {TLS1_2_VERSION, TLS1_3_VERSION}) {
        SCOPED_TRACE(version);
        TServeurTLSDeTest serveur(*Serveur, version);
        const TPtr<IContexteSecuriteTLS> client = NouveauClient();
        Negocier(*client, serveur);
        serveur.Arreter();
        EXPECT_TRUE(client->TraiterDonneesRecues(serveur.Extraire()));
        EXPECT_EQ(client->GetEtat(), EtatTLSFerme);
    }
}

// The server's certificate is checked whatever the caller accepts: its chain against the
// trusted authorities, its names against the target.
TEST_F(ContexteSecuriteTLS, ServeurRefuse) {
    const auto etrangere = CreerCertificatDeTest({"Autorité étrangère", 7, true, "keyCertSign"});
    const auto autreNom = CreerCertificatDeTest(
        {"autre.example", 3, false, "digitalSignature", "serverAuth", "DNS:autre.example"},
        Autorite);
    const auto nonFiable = CreerCertificatDeTest(
        {"localhost", 4, false, "digitalSignature", "serverAuth", "DNS:localhost"},
        etrangere.get());
    struct Cas {
        const char *nom;
        const TCertificatDeTest *certificat;
        const char *cible;
        const char *raison;
    } const cas[] = {
        {"autre nom", autreNom.get(), "localhost", "hostname mismatch"},
        {"adresse", Serveur, "127.0.0.1", "IP address mismatch"},
        {"autorité inconnue", nonFiable.get(), "localhost",
         "unable to get local issuer certificate"},
        {"auto-signé", etrangere.get(), "localhost", "self-signed certificate"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TServeurTLSDeTest serveur(*c.certificat);
        const TPtr<IContexteSecuriteTLS> client =
            NouveauClient(nullptr, QString::fromUtf8(c.cible));
        client->Demarrer();
        serveur.Recevoir(client->ExtraireDonneesAEnvoyer());
        const QString message =
            MessageDe([&] { client->TraiterDonneesRecues(serveur.Extraire()); });
        EXPECT_TRUE(message.startsWith(ErreurTLS)) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.raison))) << message.toStdString();
        EXPECT_EQ(client->GetEtat(), EtatTLSNegociation);
        // The alert goes to the server.
        EXPECT_FALSE(client->ExtraireDonneesAEnvoyer().isEmpty());
    }
    // Credentials take the anchors when they are made; without the extra authority, the
    // test's server is not trusted.
    const TPtr<IContexteSecuriteTLS> avant = NouveauClient();
    DefinirAutoritesTLSSupplementaires(nullptr);
    TServeurTLSDeTest premier(*Serveur);
    Negocier(*avant, premier);
    TServeurTLSDeTest serveur(*Serveur);
    const TPtr<IContexteSecuriteTLS> client = NouveauClient();
    client->Demarrer();
    serveur.Recevoir(client->ExtraireDonneesAEnvoyer());
    EXPECT_TRUE(
        MessageDe([&] { client->TraiterDonneesRecues(serveur.Extraire()); }).startsWith(ErreurTLS));
}

// TLS 1.0 accepted by the caller or not, nothing under TLS 1.2 is spoken.
TEST_F(ContexteSecuriteTLS, PasSousTLS12) {
    TServeurTLSDeTest serveur(*Serveur, TLS1_1_VERSION);
    const TPtr<IContexteSecuriteTLS> client = CreerContexteSecuriteTLS(
        CreerInfoIdentificationTLSClient(QStringLiteral("localhost"), true, nullptr, 0x801C));
    client->Demarrer();
    serveur.Recevoir(client->ExtraireDonneesAEnvoyer());
    EXPECT_TRUE(
        MessageDe([&] { client->TraiterDonneesRecues(serveur.Extraire()); }).startsWith(ErreurTLS));
    EXPECT_NE(client->GetEtat(), EtatTLSEtabli);
}

TEST_F(ContexteSecuriteTLS, CibleVideRefusee) {
    EXPECT_TRUE(MessageDe([] {
                    CreerInfoIdentificationTLSClient(QString(), false, nullptr, 0);
                }).startsWith(ErreurTLS));
}

static bool SuiteDisponible(const char *ASuites) {
    SSL_CTX *contexte = SSL_CTX_new(TLS_server_method());
    const bool disponible = SSL_CTX_set_cipher_list(contexte, ASuites) == 1;
    SSL_CTX_free(contexte);
    ERR_clear_error();
    return disponible;
}

TEST_F(ContexteSecuriteTLS, Description) {
    struct Cas {
        int version;
        const char *suites;
        const char *suites13;
        const char *attendu;
    } const cas[] = {
        {TLS1_2_VERSION, "ECDHE-RSA-AES128-SHA", nullptr,
         "Protocole SP_PROT_TLS1_2_CLIENT / Chiffrement CALG_AES_128, 128 bits / Hachage "
         "CALG_SHA, 160 bits / Échange des clés 0x0000AE06, 253 bits"},
        {TLS1_2_VERSION, "AES256-SHA", nullptr,
         "Protocole SP_PROT_TLS1_2_CLIENT / Chiffrement CALG_AES_256, 256 bits / Hachage "
         "CALG_SHA, 160 bits / Échange des clés CALG_RSA_KEYX, 2048 bits"},
        {TLS1_2_VERSION, "DHE-RSA-AES128-GCM-SHA256", nullptr,
         "Protocole SP_PROT_TLS1_2_CLIENT / Chiffrement CALG_AES_128, 128 bits / Hachage "
         "0x0000800C, 256 bits / Échange des clés CALG_DH_EPHEM, 2048 bits"},
        {TLS1_3_VERSION, nullptr, "TLS_AES_256_GCM_SHA384",
         "Protocole SP_PROT_TLS1_3_CLIENT / Chiffrement CALG_AES_256, 256 bits / Hachage "
         "0x0000800D, 384 bits / Échange des clés 0x0000AE06, 253 bits"},
        {TLS1_3_VERSION, nullptr, "TLS_CHACHA20_POLY1305_SHA256",
         "Protocole SP_PROT_TLS1_3_CLIENT / Chiffrement chacha20-poly1305, 256 bits / Hachage "
         "0x0000800C, 256 bits / Échange des clés 0x0000AE06, 253 bits"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.attendu);
        // Some builds of the library leave out a family of suites (finite-field DHE): such a
        // connection cannot happen there, so there is nothing to describe.
        if (c.suites && !SuiteDisponible(c.suites)) continue;
        TServeurTLSDeTest serveur(*Serveur, c.version, c.suites, c.suites13);
        const TPtr<IContexteSecuriteTLS> client = NouveauClient();
        Negocier(*client, serveur);
        EXPECT_EQ(client->Description().toStdString(), c.attendu);
    }
    EXPECT_TRUE(MessageDe([&] { NouveauClient()->Description(); }).startsWith(ErreurTLS));
}

// What the server gets when it asks for a client certificate naming the test's authority.
TEST_F(ContexteSecuriteTLS, CertificatClientALaDemande) {
    const auto client1 = CreerCertificatDeTest(
        {"Poste d'essai", 10, false, "digitalSignature", "clientAuth"}, Autorite);
    const auto serveurSeul = CreerCertificatDeTest(
        {"Serveur seul", 11, false, "digitalSignature", "serverAuth"}, Autorite);
    const auto autreAutorite = CreerCertificatDeTest({"Autre autorité", 12, true, "keyCertSign"});
    const auto horsAutorite = CreerCertificatDeTest(
        {"Poste étranger", 13, false, "digitalSignature", "clientAuth"}, autreAutorite.get());
    struct Cas {
        const char *nom;
        QList<const TCertificatDeTest *> personnel;
        bool avecCle;
        const TCertificatDeTest *fourni;
        int version;
        const char *attendu; // the common name the server sees, "" for none
    } const cas[] = {
        {"trouvé",
         {serveurSeul.get(), horsAutorite.get(), client1.get()},
         true,
         nullptr,
         0,
         "Poste d'essai"},
        {"trouvé en TLS 1.2", {client1.get()}, true, nullptr, TLS1_2_VERSION, "Poste d'essai"},
        {"magasin vide", {}, true, nullptr, 0, ""},
        {"sans usage client ni bonne autorité",
         {serveurSeul.get(), horsAutorite.get()},
         true,
         nullptr,
         0,
         ""},
        {"sans clé", {client1.get()}, false, nullptr, 0, ""},
        {"fourni", {}, true, client1.get(), 0, "Poste d'essai"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QDir(FDossier.path()).removeRecursively();
        const TPtr<IMagasinCertificats> personnel =
            OuvrirMagasinSysteme(NomMagasinPersonnel, false);
        for (const TCertificatDeTest *p : c.personnel) {
            TPtr<ICertificat> stocke;
            personnel->Ajouter(EnvelopperCertificatDeTest(*p, c.avecCle), stocke, QString());
        }
        TServeurTLSDeTest serveur(*Serveur, c.version);
        serveur.DemanderCertificat(*Autorite);
        const TPtr<IContexteSecuriteTLS> client =
            NouveauClient(c.fourni ? EnvelopperCertificatDeTest(*c.fourni, true) : nullptr);
        Negocier(*client, serveur);
        // TLS 1.3: the client's certificate reaches the server with the client's last flight.
        client->Chiffrer("x");
        serveur.Recevoir(client->ExtraireDonneesAEnvoyer());
        EXPECT_EQ(serveur.Lire(), "x");
        X509 *vu = SSL_get0_peer_certificate(serveur.Connexion());
        char nom[256] = "";
        if (vu)
            X509_NAME_get_text_by_NID(X509_get_subject_name(vu), NID_commonName, nom, sizeof nom);
        EXPECT_EQ(QString::fromUtf8(nom), QString::fromUtf8(c.attendu));
    }
}

// A demand when a certificate was supplied, or after going on without one, is refused.
TEST_F(ContexteSecuriteTLS, SecondeDemandeDeCertificat) {
    const QString introuvable = QStringLiteral(
        "Impossible de trouver un certificat client pour poursuivre l'échange TLS - Autorité de "
        "certification : ");
    const TPtr<IInfoIdentificationTLS> avec = CreerInfoIdentificationTLSClient(
        QStringLiteral("localhost"), false, EnvelopperCertificatDeTest(*Serveur, true), 0);
    EXPECT_EQ(MessageDe([&] { avec->IdentificationCompletee(nullptr); }), introuvable);
    const TPtr<IInfoIdentificationTLS> sans =
        CreerInfoIdentificationTLSClient(QStringLiteral("localhost"), false, nullptr, 0);
    const TPtr<IInfoIdentificationTLS> suite = sans->IdentificationCompletee(nullptr);
    ASSERT_TRUE(suite);
    EXPECT_EQ(MessageDe([&] { suite->IdentificationCompletee(nullptr); }), introuvable);
    EXPECT_TRUE(suite->EstInitiateur());
}

// TLS 1.2: a server that asks for a new handshake puts the context back into negotiation
// until it is through, and data flows again afterwards.
TEST_F(ContexteSecuriteTLS, Renegociation) {
    TServeurTLSDeTest serveur(*Serveur, TLS1_2_VERSION);
    const TPtr<IContexteSecuriteTLS> client = NouveauClient();
    Negocier(*client, serveur);
    ASSERT_EQ(SSL_renegotiate(serveur.Connexion()), 1);
    SSL_do_handshake(serveur.Connexion());
    client->TraiterDonneesRecues(serveur.Extraire());
    EXPECT_EQ(client->GetEtat(), EtatTLSNegociation);
    EXPECT_EQ(MessageDe([&] { client->Chiffrer("x"); }), ErreurEtat(1));
    for (int i = 0; i < 10 && client->GetEtat() != EtatTLSEtabli; ++i) {
        serveur.Recevoir(client->ExtraireDonneesAEnvoyer());
        serveur.Lire();
        client->TraiterDonneesRecues(serveur.Extraire());
    }
    EXPECT_EQ(client->GetEtat(), EtatTLSEtabli);
    client->Chiffrer("après");
    serveur.Recevoir(client->ExtraireDonneesAEnvoyer());
    EXPECT_EQ(serveur.Lire(), QByteArray("après"));
}
