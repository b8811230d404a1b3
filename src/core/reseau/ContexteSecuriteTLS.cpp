/*
 * Runs the client side of a TLS connection entirely in memory, leaving the network traffic to its
 * owner. Demarrer starts the handshake, TraiterDonneesRecues takes the bytes received, and the
 * owner collects plain text with ExtraireDonneesDechiffrees and bytes for the peer with
 * ExtraireDonneesAEnvoyer. FEtat decides which operations are accepted: negotiation, established,
 * closing, closed, or abandoned. FLecture and FEcriture are the two memory buffers the library
 * reads and writes; they belong to FConnexion and die with it. Description renders the negotiated
 * parameters as text using CryptoAPI's numbers and names.
 */
#include "core/reseau/ContexteSecuriteTLS.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <QHash>

#include <algorithm>
#include <cerrno>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <utility>

TAV_RESSOURCE(ContexteSecuriteTLS, RS_ImpossibleEnLEtat_D,
              "L'échange ne peut pas être sécurisé avec TLS car le contexte de sécurité SChannel "
              "n'est pas dans l'état attendu (%d).")
TAV_RESSOURCE(ContexteSecuriteTLS, RS_DescriptionConnexion,
              "Protocole %0:s / Chiffrement %1:s, %2:d bits / Hachage %3:s, %4:d bits / Échange "
              "des clés %5:s, %6:d bits")

namespace {

// The largest record's plain text.
constexpr int TailleFragment = 16384;

// A number missing from the table is shown as eight hexadecimal digits, upper case after a
// lower-case prefix: 0x800C gives "0x0000800C".
QString NomAlgorithme(uint32_t AValeur) {
    static const QHash<uint32_t, QString> noms{
        {0, QStringLiteral("(Aucun)")},
        {0x6601, QStringLiteral("CALG_DES")},
        {0x6602, QStringLiteral("CALG_RC2")},
        {0x6603, QStringLiteral("CALG_3DES")},
        {0x660E, QStringLiteral("CALG_AES_128")},
        {0x6610, QStringLiteral("CALG_AES_256")},
        {0x6801, QStringLiteral("CALG_RC4")},
        {0x8003, QStringLiteral("CALG_MD5")},
        {0x8004, QStringLiteral("CALG_SHA")},
        {0xA400, QStringLiteral("CALG_RSA_KEYX")},
        {0xAA02, QStringLiteral("CALG_DH_EPHEM")},
    };
    const auto i = noms.constFind(AValeur);
    return i != noms.cend() ? *i
                            : QStringLiteral("0x") +
                                  QStringLiteral("%1").arg(AValeur, 8, 16, QChar(u'0')).toUpper();
}

// A version without a case here goes through NomAlgorithme and so comes out as hexadecimal: SSL
// 3.0, 0x0300, gives "0x00000300".
QString NomProtocole(int AVersion) {
    switch (AVersion) {
    case TLS1_VERSION: return QStringLiteral("SP_PROT_TLS1_CLIENT");
    case TLS1_1_VERSION: return QStringLiteral("SP_PROT_TLS1_1_CLIENT");
    case TLS1_2_VERSION: return QStringLiteral("SP_PROT_TLS1_2_CLIENT");
    case TLS1_3_VERSION: return QStringLiteral("SP_PROT_TLS1_3_CLIENT");
    default: return NomAlgorithme(uint32_t(AVersion));
    }
}

// CryptoAPI's numbers of the library's algorithms; 0 with ASans set for those it has none
// for (ChaCha20, pre-shared keys), which are named by the library's own name.
uint32_t NumeroChiffrement(int ANid, bool &ASans) {
    switch (ANid) {
    case NID_undef: return 0;
    case NID_des_cbc: return 0x6601;
    case NID_des_ede3_cbc: return 0x6603;
    case NID_aes_128_cbc:
    case NID_aes_128_gcm:
    case NID_aes_128_ccm: return 0x660E;
    // NomAlgorithme has no name for 0x660F, so AES-192 is shown as "0x0000660F".
    case NID_aes_192_cbc:
    case NID_aes_192_gcm: return 0x660F;
    case NID_aes_256_cbc:
    case NID_aes_256_gcm:
    case NID_aes_256_ccm: return 0x6610;
    case NID_rc4: return 0x6801;
    default: ASans = true; return 0;
    }
}

// Like NumeroChiffrement, this sets ASans but does not reset it, so the caller must start it at
// false. The SHA-2 numbers have no entry in NomAlgorithme and are shown in hexadecimal.
uint32_t NumeroHachage(int ANid, bool &ASans) {
    switch (ANid) {
    case NID_undef: return 0;
    case NID_md5: return 0x8003;
    case NID_sha1: return 0x8004;
    case NID_sha256: return 0x800C;
    case NID_sha384: return 0x800D;
    case NID_sha512: return 0x800E;
    default: ASans = true; return 0;
    }
}

QString Nom(uint32_t ANumero, bool ASans, int ANid) {
    return ASans ? QString::fromLatin1(OBJ_nid2ln(ANid)) : NomAlgorithme(ANumero);
}

} // namespace

TContexteSecuriteTLS::TContexteSecuriteTLS(const TPtr<IInfoIdentificationTLS> &AIdentification)
    : TObjetInterfacable(true), FIdentification(AIdentification) {}

void TContexteSecuriteTLS::Destroy() {
    if (FConnexion) SSL_free(FConnexion);
    FConnexion = nullptr;
    FIdentification = nullptr;
    TObjetInterfacable::Destroy();
}

void TContexteSecuriteTLS::LeverErreurEtat() const {
    throw Exception(Format(
        ChargerChaineRessourceTraduite(ContexteSecuriteTLS_RS_ImpossibleEnLEtat_D), int(FEtat)));
}

// Moves what the library has written from FEcriture to the end of FAEnvoyer, so bytes saved
// earlier still go out first. Without a connection FEcriture is null and nothing is added.
void TContexteSecuriteTLS::RecupererAEnvoyer() {
    size_t n = FEcriture ? BIO_ctrl_pending(FEcriture) : 0;
    if (n == 0) return;
    const qsizetype debut = FAEnvoyer.size();
    FAEnvoyer.resize(debut + qsizetype(n));
    size_t lus = 0;
    BIO_read_ex(FEcriture, FAEnvoyer.data() + debut, n, &lus);
    FAEnvoyer.resize(debut + qsizetype(lus));
}

// Output is collected before the connection is freed, because SSL_free also frees both buffers; a
// last alert or close-notify would otherwise be lost. The record counters restart at zero for the
// next connection. FDechiffrees is untouched, so plain text already decrypted can still be
// extracted.
void TContexteSecuriteTLS::LibererConnexion() {
    if (!FConnexion) return;
    RecupererAEnvoyer();
    SSL_free(FConnexion);
    FConnexion = nullptr;
    FLecture = FEcriture = nullptr;
    FOctetsEnTete = 0;
    FResteRecord = 0;
}

// Follows the record boundaries in the incoming stream without decrypting anything. The position
// is kept in FOctetsEnTete and FResteRecord between calls, so a header or a body may be split
// anywhere across blocks.
void TContexteSecuriteTLS::SuivreRecords(const QByteArray &AOctets) {
    qsizetype i = 0;
    while (i < AOctets.size()) {
        if (FResteRecord > 0) {
            const qsizetype n = std::min(FResteRecord, AOctets.size() - i);
            FResteRecord -= n;
            i += n;
            continue;
        }
        FEnTete[FOctetsEnTete++] = uint8_t(AOctets[i++]);
        if (FOctetsEnTete == 5) {
            // Bytes 3 and 4 of the five-byte header hold the body length, high byte first: 16 03
            // 03 01 02 announces 0x0102, that is 258 bytes to skip. A length of zero makes the
            // next byte start a new header.
            FResteRecord = (qsizetype(FEnTete[3]) << 8) | FEnTete[4];
            FOctetsEnTete = 0;
        }
    }
}

// Turns a library return code into true (done), false (more input needed) or an exception.
// SSL_get_error also looks at the thread's error queue, so callers clear that queue just before
// the library call; a stale entry would make a mere wait for input look like a failure.
bool TContexteSecuriteTLS::Resultat(int AResultat) {
    switch (SSL_get_error(FConnexion, AResultat)) {
    case SSL_ERROR_NONE: return true;
    case SSL_ERROR_WANT_READ: return false;
    case SSL_ERROR_WANT_X509_LOOKUP:
        // The library reports this code when CertificatClientDemande answered -1. The exception
        // kept there is raised again here, outside the library's frames, and the exchange empties
        // the field so that it is raised once.
        if (FErreurRappel) std::rethrow_exception(std::exchange(FErreurRappel, nullptr));
        [[fallthrough]];
    default:
        // The alert that the library wrote goes to the peer with the rest.
        RecupererAEnvoyer();
        LeverErreurTLS(FConnexion, EPROTO);
    }
}

void TContexteSecuriteTLS::Etablir() {
    VerifierEtat(FEtat == EtatTLSNegociation);
    FEtat = EtatTLSEtabli;
}

// Valid only after Arreter has begun the closing; in another state the check raises the state
// error.
void TContexteSecuriteTLS::Fermer() {
    VerifierEtat(FEtat == EtatTLSFermeture);
    FEtat = EtatTLSFerme;
    LibererConnexion();
}

// Starts from the initial state or again after a closing, but not after Abandonner. When the
// identification is not an initiator, only the state changes and no connection is created.
void TContexteSecuriteTLS::Demarrer() {
    VerifierEtat(FEtat == EtatTLSInitial || FEtat == EtatTLSFerme);
    FEtat = EtatTLSNegociation;
    if (!FIdentification->EstInitiateur()) return;
    SSL *connexion = FIdentification->InitialiserContexte(nullptr);
    BIO *lecture = BIO_new(BIO_s_mem()), *ecriture = BIO_new(BIO_s_mem());
    if (!lecture || !ecriture) {
        BIO_free(lecture);
        BIO_free(ecriture);
        SSL_free(connexion);
        LeverErreurTLS(nullptr, ENOMEM);
    }
    // From here the connection owns both buffers, which is why only the failure path above frees
    // them separately.
    SSL_set_bio(connexion, lecture, ecriture);
    // The cast fixes the pointer type stored: reading it back from a void pointer is correct only
    // as TProprietaireConnexionTLS.
    SSL_set_app_data(connexion, static_cast<TProprietaireConnexionTLS *>(this));
    SSL_set_connect_state(connexion);
    FConnexion = connexion;
    FLecture = lecture;
    FEcriture = ecriture;
    ERR_clear_error();
    // The first call writes the client's opening message to FEcriture and normally stops for lack
    // of input, so the state stays at negotiation until the peer's answer arrives.
    if (Resultat(SSL_do_handshake(FConnexion))) Etablir();
}

bool TContexteSecuriteTLS::EtapeNegociation() {
    // As the owner is told to send after every call, data still unsent means it did not:
    // the answer asks it to come back.
    const bool nonEnvoye = !FAEnvoyer.isEmpty() || BIO_ctrl_pending(FEcriture) > 0;
    ERR_clear_error();
    const int r = SSL_do_handshake(FConnexion);
    // Tested before Resultat, which would treat this code as a protocol failure.
    if (SSL_get_error(FConnexion, r) == SSL_ERROR_ZERO_RETURN) {
        Fermer(); // the peer closed during a first negotiation: the state error
        return true;
    }
    if (!Resultat(r)) return DonneesEnAttente() ? false : nonEnvoye;
    Etablir();
    // Records may follow the end of the handshake in the same block.
    return Dechiffrer();
}

// Reads until the library has no complete record left, appending to FDechiffrees. For records of
// 16384 and 3616 bytes, the first two passes add those amounts, and the third adds nothing and
// ends the loop by asking for input.
bool TContexteSecuriteTLS::Dechiffrer() {
    FDechiffrees.reserve(FDechiffrees.size() + qsizetype(BIO_ctrl_pending(FLecture)));
    for (;;) {
        const qsizetype debut = FDechiffrees.size();
        FDechiffrees.resize(debut + TailleFragment);
        size_t lus = 0;
        ERR_clear_error();
        const int r = SSL_read_ex(FConnexion, FDechiffrees.data() + debut, TailleFragment, &lus);
        // On a failed read lus is still 0, so this removes the whole extra fragment and leaves
        // only real plain text.
        FDechiffrees.resize(debut + qsizetype(lus));
        if (r == 1) continue;
        if (SSL_get_error(FConnexion, r) == SSL_ERROR_ZERO_RETURN) {
            // The peer's close-notify: an answer to ours, or its own closing.
            if (FEtat == EtatTLSFermeture)
                Fermer();
            else {
                // Fermer would refuse this state, since Arreter was not called, so the closing is
                // done directly.
                FEtat = EtatTLSFerme;
                LibererConnexion();
            }
            return true;
        }
        Resultat(r);
        // The server asked for a new handshake.
        if (FEtat == EtatTLSEtabli && SSL_in_init(FConnexion)) FEtat = EtatTLSNegociation;
        return !DonneesEnAttente();
    }
}

// Empty input is allowed: it resumes work on bytes still buffered, and without a connection it
// simply returns true. Non-empty input requires a connection.
bool TContexteSecuriteTLS::TraiterDonneesRecues(const QByteArray &ADonnees) {
    if (!ADonnees.isEmpty()) {
        VerifierEtat(FConnexion != nullptr);
        size_t ecrits = 0;
        if (BIO_write_ex(FLecture, ADonnees.constData(), size_t(ADonnees.size()), &ecrits) != 1)
            LeverErreurTLS(nullptr, ENOMEM);
        // Runs after the write so that the record position counts only bytes the library has
        // really been given.
        SuivreRecords(ADonnees);
    }
    if (!FConnexion) return true;
    if (BIO_ctrl_pending(FLecture) == 0) return !DonneesEnAttente();
    if (FEtat == EtatTLSEtabli || FEtat == EtatTLSFermeture) return Dechiffrer();
    return EtapeNegociation();
}

// The encrypted records stay in FEcriture until ExtraireDonneesAEnvoyer is called.
void TContexteSecuriteTLS::Chiffrer(const QByteArray &ADonnees) {
    VerifierEtat(FEtat == EtatTLSEtabli);
    if (ADonnees.isEmpty()) return;
    // The library cuts the data into records of the negotiated fragment length.
    size_t ecrits = 0;
    ERR_clear_error();
    const int r = SSL_write_ex(FConnexion, ADonnees.constData(), size_t(ADonnees.size()), &ecrits);
    // No partial write is kept for a retry: even when Resultat merely reports that input is
    // needed, the call ends with an exception.
    if (r != 1 || ecrits != size_t(ADonnees.size())) {
        Resultat(r);
        LeverErreurTLS(FConnexion, EPROTO);
    }
}

// Raises during a negotiation and does nothing in the other states that are not established.
// SSL_shutdown returning 0 means that our close-notify is written but the peer's has not come; the
// state then stays at closing until Dechiffrer reads it and calls Fermer.
void TContexteSecuriteTLS::Arreter() {
    if (FEtat == EtatTLSNegociation) LeverErreurEtat();
    if (FEtat != EtatTLSEtabli) return;
    FEtat = EtatTLSFermeture;
    ERR_clear_error();
    const int r = SSL_shutdown(FConnexion);
    if (r == 1)
        Fermer();
    else if (r < 0)
        Resultat(r);
}

// Unlike LibererConnexion, this throws away the output not yet sent, so the peer gets no closing
// message from it. Accepted in any state.
void TContexteSecuriteTLS::Abandonner() {
    FEtat = EtatTLSAbandonne;
    if (FConnexion) SSL_free(FConnexion);
    FConnexion = nullptr;
    FLecture = FEcriture = nullptr;
    FOctetsEnTete = 0;
    FResteRecord = 0;
    FAEnvoyer.clear();
}

QByteArray TContexteSecuriteTLS::ExtraireDonneesDechiffrees() {
    return std::exchange(FDechiffrees, {});
}

// Also works once the connection is freed, since LibererConnexion saved the last output in
// FAEnvoyer. The exchange empties the field, so bytes are handed out once.
QByteArray TContexteSecuriteTLS::ExtraireDonneesAEnvoyer() {
    RecupererAEnvoyer();
    return std::exchange(FAEnvoyer, {});
}

int TContexteSecuriteTLS::CertificatClientDemande(SSL *AContexte, X509 **ACertificat,
                                                  EVP_PKEY **ACle) {
    // Nothing may unwind through the library: the exception waits for the handshake's
    // return, which the -1 answer makes come at once.
    try {
        const TPtr<IInfoIdentificationTLS> nouvelles =
            FIdentification->IdentificationCompletee(AContexte);
        FIdentification = nouvelles;
        nouvelles->InitialiserContexte(AContexte);
        X509 *certificat = SSL_get_certificate(AContexte);
        EVP_PKEY *cle = SSL_get_privatekey(AContexte);
        // Answering 0 lets the handshake continue without a client certificate.
        if (!certificat || !cle) return 0;
        // The two getters lend their pointers, whereas the library releases the ones returned
        // through this callback; each therefore needs a reference of its own.
        X509_up_ref(certificat);
        EVP_PKEY_up_ref(cle);
        *ACertificat = certificat;
        *ACle = cle;
        return 1;
    } catch (...) {
        FErreurRappel = std::current_exception();
        return -1;
    }
}

// Needs a negotiated cipher suite, otherwise it raises ENOTCONN. For TLS_AES_128_GCM_SHA256 under
// TLS 1.3 with an elliptic-curve group, the cipher is "CALG_AES_128", the hash "0x0000800C" with
// 256 bits, and the exchange "0x0000AE06".
QString TContexteSecuriteTLS::Description() {
    const SSL_CIPHER *suite = FConnexion ? SSL_get_current_cipher(FConnexion) : nullptr;
    if (!suite) {
        ERR_clear_error();
        LeverErreurTLS(nullptr, ENOTCONN);
    }
    bool sansChiffrement = false, sansHachage = false, sansEchange = false;
    const int nidChiffrement = SSL_CIPHER_get_cipher_nid(suite);
    const uint32_t chiffrement = NumeroChiffrement(nidChiffrement, sansChiffrement);
    // An AEAD suite has no MAC: its hash is the one of its key derivation.
    const EVP_MD *md = SSL_CIPHER_is_aead(suite)
                           ? SSL_CIPHER_get_handshake_digest(suite)
                           : EVP_get_digestbynid(SSL_CIPHER_get_digest_nid(suite));
    const int nidHachage = md ? EVP_MD_get_type(md) : NID_undef;
    const uint32_t hachage = NumeroHachage(nidHachage, sansHachage);
    // The library gives the digest size in bytes: 48 for SHA-384, hence 384 bits.
    const int bitsHachage = md ? EVP_MD_get_size(md) * 8 : 0;

    uint32_t echange = 0;
    int bitsEchange = 0;
    const int nidEchange = SSL_CIPHER_get_kx_nid(suite);
    EVP_PKEY *cleEphemere = nullptr;
    // An RSA key exchange has no ephemeral key; its size is taken below from the peer
    // certificate's public key. The key obtained here is owned and must be freed, while the
    // certificate below is only borrowed.
    if (nidEchange != NID_kx_rsa && SSL_get_peer_tmp_key(FConnexion, &cleEphemere) == 1) {
        bitsEchange = EVP_PKEY_get_bits(cleEphemere);
        EVP_PKEY_free(cleEphemere);
    }
    switch (nidEchange) {
    case NID_kx_rsa:
        echange = 0xA400;
        if (const EVP_PKEY *cle = X509_get0_pubkey(SSL_get0_peer_certificate(FConnexion)))
            bitsEchange = EVP_PKEY_get_bits(cle);
        break;
    case NID_kx_dhe: echange = 0xAA02; break;
    case NID_kx_ecdhe: echange = 0xAE06; break;
    case NID_kx_any: {
        // TLS 1.3 names the group instead: finite-field or elliptic-curve ephemeral keys.
        const int groupe = SSL_get_negotiated_group(FConnexion);
        // The test relies on the finite-field groups having consecutive identifiers; any group
        // outside that range is reported as elliptic-curve.
        echange = groupe >= NID_ffdhe2048 && groupe <= NID_ffdhe8192 ? 0xAA02 : 0xAE06;
        break;
    }
    default: sansEchange = true;
    }
    ERR_clear_error();
    return Format(ChargerChaineRessourceTraduite(ContexteSecuriteTLS_RS_DescriptionConnexion),
                  NomProtocole(SSL_version(FConnexion)),
                  Nom(chiffrement, sansChiffrement, nidChiffrement),
                  SSL_CIPHER_get_bits(suite, nullptr), Nom(hachage, sansHachage, nidHachage),
                  bitsHachage, Nom(echange, sansEchange, nidEchange), bitsEchange);
}

TPtr<IContexteSecuriteTLS>
CreerContexteSecuriteTLS(const TPtr<IInfoIdentificationTLS> &AIdentification) {
    return Creer<TContexteSecuriteTLS>(AIdentification);
}
