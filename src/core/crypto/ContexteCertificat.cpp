/*
 * Holds X.509 certificates with their numbered properties and private keys, keeps them in stores
 * in memory or in a folder, and converts X.500 names between DER and text. A folder store has one
 * ".cer" file per certificate, holding the serialized element, and a ".key" PEM file beside it
 * when there is a private key, both named after the certificate's thumbprint. Loading a folder
 * reads the certificates only; a key is read when ClePrivee first needs it, through the context's
 * link to its store. Property changes stay in memory until Reecrire writes the element again.
 * Store operations raise the caller's message with a platform error, while the lower helpers
 * answer error codes.
 */
#include "core/crypto/ContexteCertificat.h"

#include "core/crypto/Hexa.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Format.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint32_t EncodageX509 = 1;
// Each entry of an element starts with three 4-byte words: property number, encoding, length of
// the value.
constexpr qsizetype TailleEnteteElement = 12;

// Writes the least significant byte first whatever the machine's own order: 0x0102 becomes 02 01
// 00 00.
void EcrireMot(QByteArray &AOctets, uint32_t AValeur) {
    for (int i = 0; i < 4; ++i) AOctets.append(char(AValeur >> (8 * i)));
}

// The caller makes sure that 4 bytes are there. The cast to uint8_t comes first because a signed
// char of 0xFF would otherwise widen to 0xFFFFFFFF and overwrite the higher bytes of the result.
uint32_t LireMot(const char *AOctets) {
    uint32_t r = 0;
    for (int i = 0; i < 4; ++i) r |= uint32_t(uint8_t(AOctets[i])) << (8 * i);
    return r;
}

// The first call only measures and the second writes. i2d_X509 moves the pointer it is given past
// what it wrote, hence the separate p. Empty when the certificate cannot be encoded.
QByteArray Der(const X509 *ACertificat) {
    const int n = i2d_X509(ACertificat, nullptr);
    if (n <= 0) return {};
    QByteArray r(n, Qt::Uninitialized);
    auto *p = reinterpret_cast<unsigned char *>(r.data());
    i2d_X509(ACertificat, &p);
    return r;
}

QByteArray LireFichier(const QString &AChemin, int &AErreur) {
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly)) {
        // Every opening failure other than a refused permission is reported as a missing file.
        AErreur = f.error() == QFileDevice::PermissionsError ? EACCES : ENOENT;
        return {};
    }
    AErreur = 0;
    return f.readAll();
}

} // namespace

// Takes the oldest queued error and empties the queue, so that the next failure starts from a
// clean one. AParDefaut is an errno value, used when OpenSSL failed without queuing anything.
TErreurPlateforme ErreurOpenSSL(int AParDefaut) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return ErreurSysteme(AParDefaut);
    char texte[256];
    ERR_error_string_n(code, texte, sizeof texte);
    return {uint32_t(code), QString::fromUtf8(texte)};
}

TErreurPlateforme ErreurSysteme(int ACode) {
    return {uint32_t(ACode), TexteErreurSysteme(uint32_t(ACode))};
}

// The message may use two arguments, the code first and then its text.
void LeverErreurPlateforme(const TChaineRessource &AMessage, const TErreurPlateforme &AErreur) {
    throw Exception(Format(ChargerChaineRessourceTraduite(AMessage), AErreur.Code, AErreur.Texte));
}

// Contexts --------------------------------------------------------------------------------

TContexteCertificat::TContexteCertificat(X509 *ACertificat) : Certificat(ACertificat) {}

// Gives back one reference on each object; OpenSSL accepts null here, so a context whose key was
// never loaded needs no test.
TContexteCertificat::~TContexteCertificat() {
    X509_free(Certificat);
    EVP_PKEY_free(Cle);
}

// The copy shares the certificate and key objects by reference count, and each context releases
// its own reference when destroyed. It is not linked to a store, so the key has to be loaded now:
// the copy could not find the key file later. If the key cannot be loaded, the copy simply has
// none.
PContexteCertificat TContexteCertificat::Copier() const {
    X509_up_ref(Certificat);
    auto r = std::make_shared<TContexteCertificat>(Certificat);
    r->FProprietes = FProprietes;
    r->CleExportable = CleExportable;
    if (EVP_PKEY *cle = ClePrivee()) {
        EVP_PKEY_up_ref(cle);
        r->Cle = cle;
    }
    // The key file belongs to the store the context came from.
    r->SupprimerPropriete(ProprieteFournisseurCle);
    return r;
}

// The thumbprint is computed from the certificate instead of being looked up. An absent property
// and one with an empty value both answer empty; PossedePropriete tells them apart.
QByteArray TContexteCertificat::Propriete(uint32_t ANumero) const {
    if (ANumero == ProprieteEmpreinteSha1) return Empreinte();
    for (const auto &p : FProprietes)
        if (p.first == ANumero) return p.second;
    return {};
}

bool TContexteCertificat::PossedePropriete(uint32_t ANumero) const {
    if (ANumero == ProprieteEmpreinteSha1) return true;
    for (const auto &p : FProprietes)
        if (p.first == ANumero) return true;
    return false;
}

// Replaces the value in place, which keeps the order in which Element writes the properties. If an
// element was read with the same number twice, the first is the one read and changed here, while
// SupprimerPropriete removes both.
void TContexteCertificat::DefinirPropriete(uint32_t ANumero, const QByteArray &AValeur) {
    for (auto &p : FProprietes)
        if (p.first == ANumero) {
            p.second = AValeur;
            return;
        }
    FProprietes.append({ANumero, AValeur});
}

void TContexteCertificat::SupprimerPropriete(uint32_t ANumero) {
    FProprietes.removeIf([ANumero](const auto &p) { return p.first == ANumero; });
}

// SHA-1 over the certificate's DER form, 20 bytes, or empty on failure. Its hexadecimal text is
// what names the files of a folder store and identifies duplicates in Ajouter.
QByteArray TContexteCertificat::Empreinte() const {
    unsigned char e[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (X509_digest(Certificat, EVP_sha1(), e, &n) != 1 || n != 20) return {};
    return QByteArray(reinterpret_cast<const char *>(e), int(n));
}

QString TContexteCertificat::EmpreinteHexa() const {
    const QByteArray e = Empreinte();
    return BinVersHexa(e.constData(), int32_t(e.size()));
}

// Serializes the properties in list order, then the certificate as the last entry. A property of 3
// bytes takes 15: the 12-byte header and the value. The private key is not included, only the
// property that names its file if there is one.
QByteArray TContexteCertificat::Element() const {
    QByteArray r;
    auto entree = [&r](uint32_t ANumero, const QByteArray &AValeur) {
        EcrireMot(r, ANumero);
        EcrireMot(r, EncodageX509);
        EcrireMot(r, uint32_t(AValeur.size()));
        r.append(AValeur);
    };
    for (const auto &p : FProprietes) entree(p.first, p.second);
    entree(ProprieteCertificat, Der(Certificat));
    return r;
}

// Reads back what Element wrote. The answer has no store yet; DeDossier links it afterwards.
PContexteCertificat TContexteCertificat::DepuisElement(const QByteArray &AElement) {
    QList<QPair<uint32_t, QByteArray>> proprietes;
    X509 *certificat = nullptr;
    qsizetype i = 0;
    while (i < AElement.size()) {
        // Fewer than 12 bytes cannot hold a header. The position then stays short of the end, and
        // the test after the loop refuses the element.
        if (AElement.size() - i < TailleEnteteElement) break;
        const uint32_t numero = LireMot(AElement.constData() + i);
        const uint32_t encodage = LireMot(AElement.constData() + i + 4);
        const uint32_t longueur = LireMot(AElement.constData() + i + 8);
        i += TailleEnteteElement;
        // Bounded by what the element holds before anything is read or allocated.
        if (encodage != EncodageX509 || longueur > uint64_t(AElement.size() - i)) break;
        const QByteArray valeur = AElement.mid(i, longueur);
        i += longueur;
        if (numero == ProprieteCertificat) {
            if (certificat) break;
            const auto *p = reinterpret_cast<const unsigned char *>(valeur.constData());
            certificat = d2i_X509(nullptr, &p, long(valeur.size()));
            if (!certificat ||
                p != reinterpret_cast<const unsigned char *>(valeur.constData()) + valeur.size())
                break;
        } else if (numero != ProprieteEmpreinteSha1) {
            // The stored thumbprint is passed over because Propriete computes it from the
            // certificate itself.
            proprietes.append({numero, valeur});
        }
    }
    // An empty element ends here too, since the loop never ran and there is no certificate.
    if (i != AElement.size() || !certificat) {
        X509_free(certificat);
        return nullptr;
    }
    auto r = std::make_shared<TContexteCertificat>(certificat);
    r->FProprietes = proprietes;
    return r;
}

// Empty when no key name is recorded, when the store has been destroyed, or when the store is in
// memory only. The weak link is locked for the length of the call, so the store cannot disappear
// while its folder is read.
QString TContexteCertificat::FichierCle() const {
    const QByteArray nom = Propriete(ProprieteFournisseurCle);
    const PMagasinOpenSSL m = Magasin.lock();
    if (nom.isEmpty() || !m || m->Dossier().isEmpty()) return {};
    // The store names a key after its certificate's thumbprint; any other name, read from a
    // certificate file, would let the store read, open up or delete a file outside it.
    if (QString::fromUtf8(nom) != EmpreinteHexa() + QStringLiteral(".key")) return {};
    return m->Dossier() + u'/' + QString::fromUtf8(nom);
}

// Reads the key file on first need and keeps the key for later calls. The context still owns what
// it answers: a caller that keeps the pointer beyond the context's life must take its own
// reference, as Copier does. On a null answer, code 0 in AErreur means there is no key to read,
// any other code that reading it failed.
EVP_PKEY *TContexteCertificat::ClePrivee(TErreurPlateforme *AErreur) const {
    if (AErreur) *AErreur = {0, QString()};
    if (Cle) return Cle;
    const QString fichier = FichierCle();
    if (fichier.isEmpty()) return nullptr;
    int erreur = 0;
    QByteArray pem = LireFichier(fichier, erreur);
    if (erreur) {
        if (AErreur) *AErreur = ErreurSysteme(erreur);
        return nullptr;
    }
    // The BIO reads directly from pem without copying, so pem must stay intact until the key is
    // parsed. It is wiped right after, whether parsing succeeded or not.
    BIO *b = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    EVP_PKEY *cle = b ? PEM_read_bio_PrivateKey(b, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(b);
    OPENSSL_cleanse(pem.data(), size_t(pem.size()));
    if (!cle) {
        // Called even when the caller wants no error, because it also empties OpenSSL's queue.
        const TErreurPlateforme e = ErreurOpenSSL(EINVAL);
        if (AErreur) *AErreur = e;
        return nullptr;
    }
    const_cast<TContexteCertificat *>(this)->Cle = cle;
    return cle;
}

// Files ------------------------------------------------------------------------------------

int EcrireFichierProtege(const QString &AChemin, const QByteArray &AOctets, uint32_t AMode) {
    // Writes a temporary file beside the target and renames it over the target at the end, so a
    // reader finds either the old content or the new one, complete. Answers 0 or an errno value;
    // on failure the target is left as it was.
    const QByteArray chemin = QFile::encodeName(AChemin);
    const QByteArray temporaire = chemin + ".tmp";
    ::unlink(temporaire.constData());
    // O_EXCL guarantees a file created by this call, with AMode applied from the start; a leftover
    // temporary file would make it fail, hence the unlink before it.
    const int fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, AMode);
    if (fd < 0) return errno;
    qsizetype ecrits = 0;
    int erreur = 0;
    while (ecrits < AOctets.size() && !erreur) {
        // write may take fewer bytes than asked, so each turn goes on from ecrits. An interrupted
        // call sets no error and adds nothing, and the loop tries again.
        const ssize_t n =
            ::write(fd, AOctets.constData() + ecrits, size_t(AOctets.size() - ecrits));
        if (n < 0 && errno != EINTR) erreur = errno;
        if (n > 0) ecrits += n;
    }
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // an incomplete file. From here on the first error is the one kept.
    if (!erreur && ::fsync(fd) != 0) erreur = errno;
    if (::close(fd) != 0 && !erreur) erreur = errno;
    if (!erreur && ::rename(temporaire.constData(), chemin.constData()) != 0) erreur = errno;
    if (erreur) ::unlink(temporaire.constData());
    return erreur;
}

// Creates each missing folder along the path, then checks the last one. For "/a/b" it tries "/a"
// and then "/a/b"; starting at 1 keeps the leading slash from giving an empty part. AMode applies
// only to folders created here.
int CreerDossiers(const QString &AChemin, uint32_t AMode) {
    const QByteArray chemin = QFile::encodeName(QDir::cleanPath(AChemin));
    for (qsizetype i = 1; i <= chemin.size(); ++i) {
        if (i < chemin.size() && chemin[i] != '/') continue;
        const QByteArray partie = chemin.left(i);
        if (::mkdir(partie.constData(), AMode) != 0 && errno != EEXIST) return errno;
    }
    // EEXIST was accepted above even where the name belongs to a plain file, so the final path is
    // checked to be a folder.
    struct stat s;
    if (::stat(chemin.constData(), &s) != 0) return errno;
    return S_ISDIR(s.st_mode) ? 0 : ENOTDIR;
}

// Stores -----------------------------------------------------------------------------------

std::shared_ptr<TMagasinOpenSSL> TMagasinOpenSSL::EnMemoire() {
    // The folder stays empty, which is how the other methods recognise a store in memory and leave
    // the disk alone.
    return std::make_shared<TMagasinOpenSSL>();
}

// Loads the ".cer" files in name order. One file that cannot be read or parsed makes the whole
// load raise, while a folder that does not exist gives an empty store.
std::shared_ptr<TMagasinOpenSSL> TMagasinOpenSSL::DeDossier(const QString &ADossier,
                                                            bool ALectureSeule,
                                                            const TChaineRessource &AMessage) {
    auto m = std::make_shared<TMagasinOpenSSL>();
    m->FDossier = ADossier;
    m->FLectureSeule = ALectureSeule;
    const QStringList fichiers =
        QDir(ADossier).entryList({QStringLiteral("*.cer")}, QDir::Files, QDir::Name);
    for (const QString &f : fichiers) {
        int erreur = 0;
        const QByteArray element = LireFichier(ADossier + u'/' + f, erreur);
        if (erreur) LeverErreurPlateforme(AMessage, ErreurSysteme(erreur));
        PContexteCertificat c = TContexteCertificat::DepuisElement(element);
        if (!c) LeverErreurPlateforme(AMessage, ErreurSysteme(EBADMSG));
        // The link back is weak: the store already owns its contexts, and a strong link would keep
        // both alive forever.
        c->Magasin = m;
        m->FCertificats.append(c);
    }
    return m;
}

// Adds a copy and answers it, so the caller's own context stays as it was and outside the store.
// The files are written before the list changes, so a failed write leaves the list untouched. The
// key goes first, so that no certificate file is written naming a key whose writing failed.
PContexteCertificat TMagasinOpenSSL::Ajouter(const TContexteCertificat &AContexte,
                                             const TChaineRessource &AMessage) {
    if (FLectureSeule) LeverErreurPlateforme(AMessage, ErreurSysteme(EACCES));
    PContexteCertificat c = AContexte.Copier();
    const QString empreinte = c->EmpreinteHexa();
    if (!FDossier.isEmpty()) {
        if (c->Cle) {
            BIO *b = BIO_new(BIO_s_mem());
            // Written without a passphrase, as ClePrivee gives none when it reads the file back.
            if (!b || PEM_write_bio_PKCS8PrivateKey(b, c->Cle, nullptr, nullptr, 0, nullptr,
                                                    nullptr) != 1) {
                BIO_free(b);
                LeverErreurPlateforme(AMessage, ErreurOpenSSL(ENOMEM));
            }
            char *donnees = nullptr;
            const long n = BIO_get_mem_data(b, &donnees);
            // A copy of the BIO's memory, so the BIO can be freed before the file is written.
            QByteArray pem(donnees, int(n));
            BIO_free(b);
            const QString nom = empreinte + QStringLiteral(".key");
            const int erreur = EcrireFichierProtege(FDossier + u'/' + nom, pem, 0600);
            // Wiped before the error is tested, so that both outcomes pass through it.
            OPENSSL_cleanse(pem.data(), size_t(pem.size()));
            if (erreur) LeverErreurPlateforme(AMessage, ErreurSysteme(erreur));
            // Must come before Element is called below, or the certificate file would not record
            // the name of its key.
            c->DefinirPropriete(ProprieteFournisseurCle, nom.toUtf8());
        }
        const int erreur = EcrireFichierProtege(
            FDossier + u'/' + empreinte + QStringLiteral(".cer"), c->Element(), 0600);
        if (erreur) LeverErreurPlateforme(AMessage, ErreurSysteme(erreur));
    }
    // This needs the store to be held by a shared_ptr, as EnMemoire and DeDossier make it.
    c->Magasin = weak_from_this();
    // Adding a certificate with the same thumbprint again replaces the earlier context instead of
    // giving a second entry.
    FCertificats.removeIf(
        [&empreinte](const PContexteCertificat &p) { return p->EmpreinteHexa() == empreinte; });
    FCertificats.append(c);
    return c;
}

// The list compares pointers, so the context must be the very one the store holds; a copy of it is
// refused with ENOENT.
void TMagasinOpenSSL::Supprimer(const PContexteCertificat &AContexte,
                                const TChaineRessource &AMessage) {
    if (FLectureSeule) LeverErreurPlateforme(AMessage, ErreurSysteme(EACCES));
    if (!FCertificats.contains(AContexte)) LeverErreurPlateforme(AMessage, ErreurSysteme(ENOENT));
    if (!FDossier.isEmpty()) {
        // Taken while the context is still linked to the store, since FichierCle answers empty
        // without that link.
        const QString cle = AContexte->FichierCle();
        const QByteArray certificat = QFile::encodeName(
            FDossier + u'/' + AContexte->EmpreinteHexa() + QStringLiteral(".cer"));
        // A file already gone counts as deleted, which lets a removal that failed halfway be
        // repeated. The context leaves the list only after both files are dealt with.
        if (::unlink(certificat.constData()) != 0 && errno != ENOENT)
            LeverErreurPlateforme(AMessage, ErreurSysteme(errno));
        if (!cle.isEmpty() && ::unlink(QFile::encodeName(cle).constData()) != 0 && errno != ENOENT)
            LeverErreurPlateforme(AMessage, ErreurSysteme(errno));
    }
    FCertificats.removeAll(AContexte);
    // The caller may still hold the context. A key already loaded stays usable, but one not yet
    // loaded can no longer be found.
    AContexte->Magasin.reset();
}

// Makes property changes permanent by writing the certificate file again; the key file is not
// touched. A store in memory returns before the read-only test, having nothing to write.
void TMagasinOpenSSL::Reecrire(const TContexteCertificat &AContexte,
                               const TChaineRessource &AMessage) {
    if (FDossier.isEmpty()) return;
    if (FLectureSeule) LeverErreurPlateforme(AMessage, ErreurSysteme(EACCES));
    const int erreur =
        EcrireFichierProtege(FDossier + u'/' + AContexte.EmpreinteHexa() + QStringLiteral(".cer"),
                             AContexte.Element(), 0600);
    if (erreur) LeverErreurPlateforme(AMessage, ErreurSysteme(erreur));
}

// Names ------------------------------------------------------------------------------------

namespace {

// Pairs a key of the text form with OpenSSL's number for the attribute. Two keys may share a
// number: "S" and "ST" are both read, and "S" is written.
struct TCleNom {
    const char *Cle;
    int Nid;
};
// The X.500 keys of the name texts; the first of a NID is the one written.
const TCleNom ClesNom[] = {
    {"CN", NID_commonName},
    {"L", NID_localityName},
    {"O", NID_organizationName},
    {"OU", NID_organizationalUnitName},
    {"E", NID_pkcs9_emailAddress},
    {"C", NID_countryName},
    {"S", NID_stateOrProvinceName},
    {"ST", NID_stateOrProvinceName},
    {"STREET", NID_streetAddress},
    {"T", NID_title},
    {"G", NID_givenName},
    {"I", NID_initials},
    {"SN", NID_surname},
    {"DC", NID_domainComponent},
    {"SERIALNUMBER", NID_serialNumber},
};

QString Oid(const ASN1_OBJECT *AObjet) {
    char texte[128];
    OBJ_obj2txt(texte, sizeof texte, AObjet, 1);
    return QString::fromLatin1(texte);
}

QString CleDe(const ASN1_OBJECT *AObjet) {
    const int nid = OBJ_obj2nid(AObjet);
    for (const TCleNom &c : ClesNom)
        if (c.Nid == nid && nid != NID_undef) return QString::fromLatin1(c.Cle);
    return Oid(AObjet);
}

// OpenSSL converts from the value's own string type into a buffer that it allocates and that must
// be released here. A value that cannot be converted gives an empty text.
QString Valeur(const ASN1_STRING *AValeur) {
    unsigned char *utf8 = nullptr;
    const int n = ASN1_STRING_to_UTF8(&utf8, AValeur);
    if (n < 0) return {};
    QString r = QString::fromUtf8(reinterpret_cast<const char *>(utf8), n);
    OPENSSL_free(utf8);
    return r;
}

// Quotes a value that NomDeTexte would otherwise cut or trim, and doubles the quotes inside it: A
// "B" becomes "A ""B""". Blanks at either end count because the reader trims unquoted values.
QString Citer(const QString &AValeur) {
    static const QString speciaux = QStringLiteral(",+=\"<>#;\r\n");
    bool citer = !AValeur.isEmpty() && (AValeur.front() == u' ' || AValeur.back() == u' ');
    for (QChar c : AValeur) citer = citer || speciaux.contains(c);
    if (!citer) return AValeur;
    QString r = AValeur;
    r.replace(u'"', QStringLiteral("\"\""));
    return u'"' + r + u'"';
}

int NidDe(QString ACle) {
    ACle = ACle.trimmed();
    if (ACle.startsWith(QStringLiteral("OID."), Qt::CaseInsensitive)) ACle = ACle.mid(4);
    for (const TCleNom &c : ClesNom)
        if (ACle.compare(QLatin1StringView(c.Cle), Qt::CaseInsensitive) == 0) return c.Nid;
    // Only a leading digit goes on to OBJ_txt2nid, which would otherwise accept OpenSSL's own
    // attribute names as well. A number that OpenSSL does not know gives NID_undef, which
    // NomDeTexte refuses.
    if (ACle.isEmpty() || !ACle.front().isDigit()) return NID_undef;
    return OBJ_txt2nid(ACle.toLatin1().constData());
}

} // namespace

// Writes the entries in the name's own order. Format 2 puts dotted numbers before the values,
// format 3 the short keys, and other formats the values alone. Entries of one RDN share a set
// number and are joined by a plus: "CN=A + OU=B, O=C" has two RDNs.
QString TexteDeNom(const X509_NAME *ANom, uint32_t AFormat) {
    QString r;
    int rdn = -1;
    for (int i = 0; i < X509_NAME_entry_count(ANom); ++i) {
        const X509_NAME_ENTRY *e = X509_NAME_get_entry(ANom, i);
        if (i > 0)
            r += X509_NAME_ENTRY_set(e) == rdn ? QStringLiteral(" + ") : QStringLiteral(", ");
        rdn = X509_NAME_ENTRY_set(e);
        const ASN1_OBJECT *o = X509_NAME_ENTRY_get_object(e);
        if (AFormat == 2) r += Oid(o) + u'=';
        if (AFormat == 3) r += CleDe(o) + u'=';
        r += Citer(Valeur(X509_NAME_ENTRY_get_data(e)));
    }
    return r;
}

// Parses the text into a DER name, with AOk true only on success. Formats 2 and 3 are read alike,
// since NidDe takes both kinds of key; the others carry no keys to read. An empty text is accepted
// and gives an empty name.
QByteArray NomDeTexte(const QString &ATexte, uint32_t AFormat, bool &AOk) {
    AOk = false;
    if (AFormat != 2 && AFormat != 3) return {};
    X509_NAME *nom = X509_NAME_new();
    if (!nom) return {};
    qsizetype i = 0;
    bool suiteRdn = false, ok = true;
    const qsizetype n = ATexte.size();
    auto blancs = [&] {
        while (i < n && ATexte[i] == u' ') ++i;
    };
    blancs();
    while (ok && i < n) {
        const qsizetype egal = ATexte.indexOf(u'=', i);
        if (egal < 0) {
            ok = false;
            break;
        }
        const int nid = NidDe(ATexte.mid(i, egal - i));
        i = egal + 1;
        blancs();
        QString valeur;
        if (i < n && ATexte[i] == u'"') {
            // Inside quotes a doubled quote stands for one and a single quote ends the value;
            // reaching the end of the text first is an error. Separators met here are ordinary
            // characters.
            for (++i;; ++i) {
                if (i >= n) {
                    ok = false;
                    break;
                }
                if (ATexte[i] == u'"') {
                    if (i + 1 < n && ATexte[i + 1] == u'"') {
                        valeur += u'"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                valeur += ATexte[i];
            }
            // Only a separator or the end may follow the closing quote, so "A" B is refused
            // further down.
            blancs();
        } else {
            // An unquoted value runs to the next separator and may itself contain an equals sign:
            // "CN=a=b" gives "a=b".
            const qsizetype debut = i;
            while (i < n && ATexte[i] != u',' && ATexte[i] != u';' && ATexte[i] != u'+') ++i;
            valeur = ATexte.mid(debut, i - debut).trimmed();
        }
        if (!ok || nid == NID_undef) {
            ok = false;
            break;
        }
        const QByteArray utf8 = valeur.toUtf8();
        // The set argument -1 joins the entry to the previous RDN, after a plus, and 0 opens a new
        // one. OpenSSL also applies its length limits here, so a country of three letters fails.
        ok = X509_NAME_add_entry_by_NID(nom, nid, MBSTRING_UTF8,
                                        reinterpret_cast<const unsigned char *>(utf8.constData()),
                                        int(utf8.size()), -1, suiteRdn ? -1 : 0) == 1;
        suiteRdn = false;
        if (i < n) {
            if (ATexte[i] == u'+')
                suiteRdn = true;
            else if (ATexte[i] != u',' && ATexte[i] != u';')
                ok = false;
            ++i;
            blancs();
            if (i >= n) ok = false; // a separator with nothing after it
        }
    }
    QByteArray r;
    if (ok) {
        // Measured first, then written through a pointer that i2d_X509_NAME moves forward.
        const int taille = i2d_X509_NAME(nom, nullptr);
        if (taille > 0) {
            r.resize(taille);
            auto *p = reinterpret_cast<unsigned char *>(r.data());
            i2d_X509_NAME(nom, &p);
            AOk = true;
        }
    }
    X509_NAME_free(nom);
    // Refused input may have queued errors; left there, they would be reported by the next
    // ErreurOpenSSL for an unrelated failure.
    ERR_clear_error();
    return r;
}
