/*
 * Wraps a store of certificate contexts behind an interface that lists, adds, removes, imports and
 * searches certificates, and opens such stores from folders or PKCS #12 content. Contexts stay in
 * the underlying store; callers receive wrappers made on demand around the shared contexts.
 * Additions, including those of a serialised element, go through one method that can also grant
 * access to the private key. PKCS #12 import rebuilds the pairs of certificate and key in a memory
 * store, and export writes a store's pairs back under a password. Failures raise a message
 * carrying an error code and its text.
 */
#include "core/crypto/MagasinCertificats.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <unistd.h>
#include <utility>

TAV_RESSOURCE(MagasinCertificats, RS_ErreurDeserialisationCertificat_DS,
              "Erreur de désérialisation d'un certificat [0x%0:.8x] : %1:s")
TAV_RESSOURCE(MagasinCertificats, RS_EchecAjoutCertificat_DS,
              "Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s")
TAV_RESSOURCE(
    MagasinCertificats, RS_EchecSuppressionCertificat_DS,
    "Échec de la suppression d'un certificat d'un magasin de certificats [0x%0:.8x] : %1:s")
TAV_RESSOURCE(MagasinCertificats, RS_EchecAccesMagasinSysteme_SDS,
              "Impossible d'ouvrir le magasin de certificats \"%0:s\" [0x%1:.8x] : %2:s")
TAV_RESSOURCE(MagasinCertificats, RS_EchecOuverturePfx_DS,
              "Impossible d'ouvrir le magasin de certificats [0x%0:.8x] : %1:s")
TAV_RESSOURCE(MagasinCertificats, RS_EchecCreationPfx_DS,
              "Échec de l'export d'un magasin de certificats [0x%0:.8x] : %1:s")
TAV_RESSOURCE(MagasinCertificats, RS_MagasinVide_DS,
              "Le magasin de certificats n'est pas ouvert [0x%0:.8x] : %1:s")

namespace {

// Supplies the parent folder of the system stores; while it is null, opening one fails with
// ENOENT.
TRacineMagasinsSysteme GRacine = nullptr;

[[noreturn]] void EchecMagasinSysteme(const QString &ANom, const TErreurPlateforme &AErreur) {
    throw Exception(
        Format(ChargerChaineRessourceTraduite(MagasinCertificats_RS_EchecAccesMagasinSysteme_SDS),
               ANom, AErreur.Code, AErreur.Texte));
}

// Each call makes a new wrapper, so two look-ups of one certificate give different objects sharing
// the same context.
TPtr<ICertificat> Envelopper(const PContexteCertificat &AContexte) {
    return TPtr<ICertificat>(Creer<TCertificat>(AContexte));
}

// The older schemes of PKCS #12 files made elsewhere (RC2, 3DES) live in OpenSSL's legacy
// provider, loaded the first time such a file is met and kept to the end.
bool ChargerFournisseurAncien() {
    static OSSL_PROVIDER *ancien = nullptr;
    // A failed load leaves the pointer null, so the next call tries again.
    if (!ancien) ancien = OSSL_PROVIDER_load(nullptr, "legacy");
    return ancien != nullptr;
}

// Owns one reference to each certificate and key, released by the destructor even when reading
// stopped halfway. The pointers used as keys in Noms are borrowed from Certificats.
struct TContenuPfx {
    QList<X509 *> Certificats;
    QList<std::pair<EVP_PKEY *, QString>> Cles;
    QHash<X509 *, QString> Noms;
    ~TContenuPfx() {
        for (X509 *c : Certificats) X509_free(c);
        for (auto &[cle, nom] : Cles) EVP_PKEY_free(cle);
    }
};

QString NomConvivial(PKCS12_SAFEBAG *ASac) {
    // OpenSSL allocates this text and the caller must free it; a bag without a name gives null,
    // hence an empty string.
    char *nom = PKCS12_get_friendlyname(ASac);
    const QString r = nom ? QString::fromUtf8(nom) : QString();
    OPENSSL_free(nom);
    return r;
}

// Stops at the first certificate or key that cannot be read. What was collected before it stays in
// AContenu, which frees it.
bool LireSacs(const STACK_OF(PKCS12_SAFEBAG) * ASacs, const QByteArray &AMotDePasse,
              TContenuPfx &AContenu) {
    for (int i = 0; i < sk_PKCS12_SAFEBAG_num(ASacs); ++i) {
        PKCS12_SAFEBAG *sac = sk_PKCS12_SAFEBAG_value(ASacs, i);
        switch (PKCS12_SAFEBAG_get_nid(sac)) {
        case NID_certBag: {
            X509 *c = PKCS12_SAFEBAG_get1_cert(sac);
            if (!c) return false;
            // The reference just obtained passes to AContenu at once, so the failures further on
            // cannot leak it.
            AContenu.Certificats.append(c);
            AContenu.Noms.insert(c, NomConvivial(sac));
            break;
        }
        case NID_keyBag:
        case NID_pkcs8ShroudedKeyBag: {
            EVP_PKEY *cle = nullptr;
            // A plain key bag lends its structure, which must not be freed here. A shrouded one is
            // decrypted into a new structure, freed once the key has been made from it.
            if (PKCS12_SAFEBAG_get_nid(sac) == NID_keyBag) {
                cle = EVP_PKCS82PKEY(PKCS12_SAFEBAG_get0_p8inf(sac));
            } else {
                PKCS8_PRIV_KEY_INFO *p8 =
                    PKCS12_decrypt_skey(sac, AMotDePasse.constData(), int(AMotDePasse.size()));
                cle = p8 ? EVP_PKCS82PKEY(p8) : nullptr;
                PKCS8_PRIV_KEY_INFO_free(p8);
            }
            if (!cle) return false;
            AContenu.Cles.append({cle, NomConvivial(sac)});
            break;
        }
        default: break; // CRLs and secrets are not kept
        }
    }
    return true;
}

bool LirePfx(PKCS12 *APfx, const QByteArray &AMotDePasse, TContenuPfx &AContenu) {
    STACK_OF(PKCS7) *safes = PKCS12_unpack_authsafes(APfx);
    if (!safes) return false;
    bool ok = true;
    for (int i = 0; ok && i < sk_PKCS7_num(safes); ++i) {
        PKCS7 *p7 = sk_PKCS7_value(safes, i);
        STACK_OF(PKCS12_SAFEBAG) *sacs = nullptr;
        const int nid = OBJ_obj2nid(p7->type);
        // A container of another type leaves sacs null, which ends the reading with a failure.
        if (nid == NID_pkcs7_data)
            sacs = PKCS12_unpack_p7data(p7);
        else if (nid == NID_pkcs7_encrypted)
            sacs = PKCS12_unpack_p7encdata(p7, AMotDePasse.constData(), int(AMotDePasse.size()));
        ok = sacs && LireSacs(sacs, AMotDePasse, AContenu);
        // Runs on failure too. The bags can go because AContenu holds its own references to the
        // certificates and keys.
        sk_PKCS12_SAFEBAG_pop_free(sacs, PKCS12_SAFEBAG_free);
    }
    sk_PKCS7_pop_free(safes, PKCS7_free);
    return ok;
}

// Writes each UTF-16 unit low byte first, whatever the machine's byte order: "é" (U+00E9) gives E9
// 00, followed by the two null bytes of the terminator.
QByteArray NomUtf16(const QString &ANom) {
    QByteArray r;
    for (QChar c : ANom) {
        r.append(char(c.unicode() & 0xFF));
        r.append(char(c.unicode() >> 8));
    }
    r.append(2, '\0');
    return r;
}

} // namespace

TMagasinCertificats::TMagasinCertificats(const PMagasinOpenSSL &AMagasin)
    : TObjetInterfacable(true), FMagasin(AMagasin) {}

// Drops this object's share only; the store lives on while another holder keeps it.
void TMagasinCertificats::Destroy() {
    FMagasin.reset();
    TObjetInterfacable::Destroy();
}

// The members that work on this object's own store pass through here, so a missing store raises
// EINVAL instead of being dereferenced.
TMagasinOpenSSL &TMagasinCertificats::Magasin() {
    if (!FMagasin)
        LeverErreurPlateforme(MagasinCertificats_RS_MagasinVide_DS, ErreurSysteme(EINVAL));
    return *FMagasin;
}

QList<TPtr<ICertificat>> TMagasinCertificats::GetCertificats() {
    QList<TPtr<ICertificat>> r;
    for (const PContexteCertificat &c : Magasin().Certificats()) r.append(Envelopper(c));
    return r;
}

void TMagasinCertificats::AjouterContexte(const TContexteCertificat &AContexte,
                                          TPtr<ICertificat> &AStocke, const QString &ASddl) {
    // AStocke is set before any access is granted: if the grant raises, the certificate is already
    // in the store.
    AStocke =
        Envelopper(Magasin().Ajouter(AContexte, MagasinCertificats_RS_EchecAjoutCertificat_DS));
    bool presente = false;
    // Access is granted only when a text is given, the query succeeds and it reports a key; a
    // certificate without a key is added all the same.
    if (!ASddl.isEmpty() && AStocke->PossedeClePrivee(presente, 2) && presente)
        AStocke->AutoriserAccesClePrivee(ASddl);
}

void TMagasinCertificats::Ajouter(const TPtr<ICertificat> &ACertificat, TPtr<ICertificat> &AStocke,
                                  const QString &ASddl) {
    // A null certificate and a wrapper whose context is gone are treated alike.
    const PContexteCertificat c = ACertificat ? ACertificat->GetContexte() : nullptr;
    if (!c)
        LeverErreurPlateforme(MagasinCertificats_RS_EchecAjoutCertificat_DS, ErreurSysteme(EINVAL));
    AjouterContexte(*c, AStocke, ASddl);
}

void TMagasinCertificats::Supprimer(const TPtr<ICertificat> &ACertificat) {
    const PContexteCertificat c = ACertificat ? ACertificat->GetContexte() : nullptr;
    // The store is the one the context belongs to, found through its weak reference, not this
    // object's own. A context in no store, or whose store has been destroyed, ends in ENOENT.
    const PMagasinOpenSSL m = c ? c->Magasin.lock() : nullptr;
    if (!m)
        LeverErreurPlateforme(MagasinCertificats_RS_EchecSuppressionCertificat_DS,
                              ErreurSysteme(ENOENT));
    m->Supprimer(c, MagasinCertificats_RS_EchecSuppressionCertificat_DS);
    // Reached only after a successful removal; if the store raises, the wrapper keeps its context.
    ACertificat->SetContexte(nullptr);
}

void TMagasinCertificats::Importer(const QByteArray &AElement, TPtr<ICertificat> &AStocke,
                                   const QString &ASddl) {
    // The decoded context is temporary: the store keeps a copy, and AStocke wraps that copy.
    const PContexteCertificat c = TContexteCertificat::DepuisElement(AElement);
    if (!c)
        LeverErreurPlateforme(MagasinCertificats_RS_ErreurDeserialisationCertificat_DS,
                              ErreurSysteme(EBADMSG));
    AjouterContexte(*c, AStocke, ASddl);
}

TPtr<ICertificat> TMagasinCertificats::ChercherParEmpreinte(const TypeEmpreinteSha1 &AEmpreinte) {
    const QByteArray e(reinterpret_cast<const char *>(AEmpreinte.data()),
                       qsizetype(AEmpreinte.size()));
    // Compares the raw 20 bytes, not their hexadecimal form.
    for (const PContexteCertificat &c : Magasin().Certificats())
        if (c->Empreinte() == e) return Envelopper(c);
    return nullptr;
}

// Answers the first certificate, in store order, whose subject text contains ATexte in any case:
// "dup" finds "Dupont". An empty text is contained in every subject, so it gives the first
// certificate.
TPtr<ICertificat> TMagasinCertificats::ChercherParSujet(const QString &ATexte) {
    for (const PContexteCertificat &c : Magasin().Certificats())
        if (TexteDeNom(X509_get_subject_name(c->Certificat), FormatNomX500)
                .contains(ATexte, Qt::CaseInsensitive))
            return Envelopper(c);
    return nullptr;
}

TPtr<ICertificat>
TMagasinCertificats::ChercherParEmetteurEtNumeroSerie(const QString &AEmetteur,
                                                      const QByteArray &ANumeroSerie) {
    // The issuer and the serial number must identify the certificate together; the first match
    // wins.
    for (const PContexteCertificat &c : Magasin().Certificats())
        if (EmetteurEtNumeroSerieDe(*c, AEmetteur, ANumeroSerie)) return Envelopper(c);
    return nullptr;
}

TPtr<IMagasinCertificats> NouveauMagasinTemporaire() {
    return TPtr<IMagasinCertificats>(Creer<TMagasinCertificats>(TMagasinOpenSSL::EnMemoire()));
}

// Answers the previous function, so that a caller can put it back later.
TRacineMagasinsSysteme DefinirRacineMagasinsSysteme(TRacineMagasinsSysteme ARacine) {
    return std::exchange(GRacine, ARacine);
}

TPtr<IMagasinCertificats> OuvrirMagasinSysteme(const QString &ANom, bool AMachine) {
    // The name comes from the callers' settings: it names one folder, nothing else.
    if (ANom.isEmpty() || ANom.contains(u'/') || ANom.contains(u'\\') || ANom == u"." ||
        ANom == u"..")
        EchecMagasinSysteme(ANom, ErreurSysteme(EINVAL));
    const QString racine = GRacine ? GRacine(AMachine) : QString();
    if (racine.isEmpty()) EchecMagasinSysteme(ANom, ErreurSysteme(ENOENT));
    const QString dossier = racine + u'/' + ANom;
    const QByteArray chemin = QFile::encodeName(dossier);
    bool lectureSeule = false;
    // A machine store must already exist and becomes read-only when its folder cannot be written.
    // A user's store is created on demand, open to its owner only.
    if (AMachine) {
        if (!QDir(dossier).exists()) EchecMagasinSysteme(ANom, ErreurSysteme(ENOENT));
        lectureSeule = ::access(chemin.constData(), W_OK) != 0;
    } else if (const int erreur = CreerDossiers(dossier, 0700)) {
        EchecMagasinSysteme(ANom, ErreurSysteme(erreur));
    }
    // The load error does not say which store failed, so its message is raised again with the name
    // appended in brackets.
    try {
        return TPtr<IMagasinCertificats>(Creer<TMagasinCertificats>(TMagasinOpenSSL::DeDossier(
            dossier, lectureSeule, MagasinCertificats_RS_ErreurDeserialisationCertificat_DS)));
    } catch (const Exception &e) {
        throw Exception(Format(QStringLiteral("%s (%s)"), e.Message(), ANom));
    }
}

TPtr<IMagasinCertificats> ImporterPfx(const QByteArray &AContenu, const QString &AMotDePasse,
                                      bool AClesExportables, bool) {
    // The parser advances the pointer it is given, hence a separate variable.
    const auto *p = reinterpret_cast<const unsigned char *>(AContenu.constData());
    PKCS12 *pfx = d2i_PKCS12(nullptr, &p, long(AContenu.size()));
    if (!pfx)
        LeverErreurPlateforme(MagasinCertificats_RS_EchecOuverturePfx_DS, ErreurOpenSSL(EBADMSG));
    QByteArray mdp = AMotDePasse.toUtf8();
    // An empty password may have been given as none at all.
    const bool macOk = PKCS12_verify_mac(pfx, mdp.constData(), int(mdp.size())) == 1 ||
                       (mdp.isEmpty() && PKCS12_verify_mac(pfx, nullptr, 0) == 1);
    TContenuPfx contenu;
    // The contents are read only once the MAC has confirmed the password.
    bool ok = macOk && LirePfx(pfx, mdp, contenu);
    // A wrong password stops at macOk and never loads the legacy provider; only a file that passes
    // the MAC but cannot be decoded gets a second reading.
    if (!ok && macOk && ChargerFournisseurAncien()) {
        ERR_clear_error();
        // Frees what the first reading collected and starts from an empty record; otherwise its
        // certificates would appear twice.
        contenu.~TContenuPfx();
        new (&contenu) TContenuPfx;
        ok = LirePfx(pfx, mdp, contenu);
    }
    PKCS12_free(pfx);
    // The password's bytes are wiped before the failure test, so the path that raises wipes them
    // too.
    OPENSSL_cleanse(mdp.data(), size_t(mdp.size()));
    if (!ok)
        LeverErreurPlateforme(MagasinCertificats_RS_EchecOuverturePfx_DS, ErreurOpenSSL(EACCES));
    // A successful second reading or password attempt may leave errors queued; a later failure
    // would report them as its own.
    ERR_clear_error();

    PMagasinOpenSSL m = TMagasinOpenSSL::EnMemoire();
    for (X509 *x : contenu.Certificats) {
        // The context takes over one reference while contenu still releases its own, so a second
        // one is needed. The same holds for the key below.
        X509_up_ref(x);
        TContexteCertificat c(x);
        // Keys are paired by comparing public keys, not by names or bag order. With two
        // certificates and one key, only the certificate that fits the key receives it; the other
        // is added without one.
        for (const auto &[cle, nomCle] : contenu.Cles)
            if (X509_check_private_key(x, cle) == 1) {
                EVP_PKEY_up_ref(cle);
                c.Cle = cle;
                break;
            }
        // Each key that does not fit leaves an error in the queue.
        ERR_clear_error();
        c.CleExportable = AClesExportables;
        // The certificate's own name is used; the names read with the keys play no part in the
        // pairing.
        const QString nom = contenu.Noms.value(x);
        if (!nom.isEmpty()) c.DefinirPropriete(ProprieteNomConvivial, NomUtf16(nom));
        // The store keeps a copy, so c and its references can go at the end of each pass.
        m->Ajouter(c, MagasinCertificats_RS_EchecOuverturePfx_DS);
    }
    return TPtr<IMagasinCertificats>(Creer<TMagasinCertificats>(m));
}

QByteArray ExporterPfx(const TPtr<IMagasinCertificats> &AMagasin, const QString &AMotDePasse) {
    const PMagasinOpenSSL m = AMagasin ? AMagasin->GetHandle() : nullptr;
    if (!m) LeverErreurPlateforme(MagasinCertificats_RS_EchecCreationPfx_DS, ErreurSysteme(EINVAL));
    QByteArray mdp = AMotDePasse.toUtf8();
    STACK_OF(PKCS12_SAFEBAG) *certificats = nullptr, *cles = nullptr;
    STACK_OF(PKCS7) *safes = nullptr;
    PKCS12 *pfx = nullptr;
    bool ok = true;
    // Reported when a step fails without leaving an OpenSSL error; a refused key replaces it with
    // EPERM.
    int erreur = ENOMEM;
    for (const PContexteCertificat &c : m->Certificats()) {
        const QString nom = TPtr<ICertificat>(Envelopper(c))->GetNomConvivial();
        const QByteArray id = c->Empreinte();
        // The new bag belongs to the list; sac is only borrowed for adding attributes and must not
        // be freed.
        PKCS12_SAFEBAG *sac = PKCS12_add_cert(&certificats, c->Certificat);
        ok = sac &&
             (nom.isEmpty() || PKCS12_add_friendlyname_utf8(sac, nom.toUtf8().constData(), -1));
        EVP_PKEY *cle = ok ? c->ClePrivee() : nullptr;
        if (ok && cle) {
            // One key marked as not exportable refuses the whole export, rather than yielding a
            // file that silently lacks it.
            if (!c->CleExportable) {
                ok = false;
                erreur = EPERM;
                break;
            }
            // Each key is encrypted in its own bag with AES-256.
            PKCS12_SAFEBAG *sacCle = PKCS12_add_key(&cles, cle, 0, PKCS12_DEFAULT_ITER,
                                                    NID_aes_256_cbc, mdp.constData());
            // Both bags receive the certificate's thumbprint as local key id, which lets a reader
            // match the key with its certificate.
            ok = sacCle &&
                 PKCS12_add_localkeyid(
                     sac, reinterpret_cast<unsigned char *>(const_cast<char *>(id.constData())),
                     int(id.size())) &&
                 PKCS12_add_localkeyid(
                     sacCle, reinterpret_cast<unsigned char *>(const_cast<char *>(id.constData())),
                     int(id.size())) &&
                 (nom.isEmpty() ||
                  PKCS12_add_friendlyname_utf8(sacCle, nom.toUtf8().constData(), -1));
        }
        // Failures leave the loop instead of raising, so that the clean-up below runs on every
        // path.
        if (!ok) break;
    }
    ok = ok && (!certificats || PKCS12_add_safe(&safes, certificats, NID_aes_256_cbc,
                                                PKCS12_DEFAULT_ITER, mdp.constData()));
    // The -1 asks for a container without encryption, since the key bags inside are already
    // encrypted one by one. The certificates above rely on their container's encryption instead.
    ok = ok && (!cles || PKCS12_add_safe(&safes, cles, -1, 0, nullptr));
    pfx = ok ? PKCS12_add_safes(safes, 0) : nullptr;
    // The MAC covers the finished contents, so it must come after all containers are assembled.
    ok = pfx && PKCS12_set_mac(pfx, mdp.constData(), int(mdp.size()), nullptr, 0,
                               PKCS12_DEFAULT_ITER, EVP_sha256()) == 1;
    QByteArray r;
    if (ok) {
        // The first call only measures; the second writes into the resized array and advances q,
        // not r's own pointer.
        const int n = i2d_PKCS12(pfx, nullptr);
        ok = n > 0;
        if (ok) {
            r.resize(n);
            auto *q = reinterpret_cast<unsigned char *>(r.data());
            i2d_PKCS12(pfx, &q);
        }
    }
    // Taken before the frees, which could disturb the queue, and on success too, which leaves the
    // queue empty for the next operation.
    const TErreurPlateforme e = ErreurOpenSSL(erreur);
    sk_PKCS12_SAFEBAG_pop_free(certificats, PKCS12_SAFEBAG_free);
    sk_PKCS12_SAFEBAG_pop_free(cles, PKCS12_SAFEBAG_free);
    sk_PKCS7_pop_free(safes, PKCS7_free);
    PKCS12_free(pfx);
    OPENSSL_cleanse(mdp.data(), size_t(mdp.size()));
    // Raised last, once the structures are freed and the password wiped.
    if (!ok) LeverErreurPlateforme(MagasinCertificats_RS_EchecCreationPfx_DS, e);
    return r;
}
