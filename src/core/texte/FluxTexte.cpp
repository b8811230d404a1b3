/*
 * Reads or writes a whole text in one go on a file, a memory buffer or a program resource. The
 * three classes differ in how they open and empty their stream, then share LireTexte and
 * EcrireTexte. LireTexte rewinds by itself, but EcrireTexte writes at the current position, so
 * each EcrireContenu must empty and rewind the stream first. A file is opened by the system call,
 * and its descriptor is then handed to QFile, which closes it.
 */
#include "core/texte/FluxTexte.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Format.h"
#include "core/texte/Encodage.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TAV_RESSOURCE(FluxTexte, RS_OuvertureImpossible_SS, "Impossible d'ouvrir le fichier %s : %s")
TAV_RESSOURCE(FluxTexte, RS_RessourceIntrouvable_S, "Ressource %s introuvable")

namespace {

[[noreturn]] void EchecSysteme(const char *AFonction, uint32_t ACode) {
    throw ExceptionErreurSysteme(
        ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS), ACode,
        QString::fromLatin1(AFonction));
}

QString LireTexte(QIODevice &AFlux, const TEncodage *AEncodageParDefaut) {
    // Rewinding makes the result independent of earlier reads or writes on the stream.
    if (!AFlux.seek(0)) EchecSysteme("lseek", EIO);
    const qint64 taille = AFlux.size();
    if (taille <= 0) return {};
    // Cleared so that a code found after the read comes from it; a short read that leaves none is
    // reported as EIO.
    errno = 0;
    const QByteArray octets = AFlux.readAll();
    // readAll returns what it could get without signalling an error, so only the size reveals a
    // failure.
    if (octets.size() != taille) EchecSysteme("read", errno ? uint32_t(errno) : EIO);
    TEncodage *marque = nullptr;
    const qsizetype longueurMarque = DetecterEncodage(octets, marque);
    // The encodings of the marks are shared: nothing to free.
    const TEncodage *encodage = marque               ? marque
                                : AEncodageParDefaut ? AEncodageParDefaut
                                                     : EncodageDePageDeCode(0);
    // Without a mark the length is 0 and everything is decoded. With the UTF-8 mark, three bytes
    // are skipped, so that U+FEFF does not begin the text.
    return encodage->Decoder(QByteArrayView(octets).sliced(longueurMarque));
}

uint32_t EcrireTexte(QIODevice &AFlux, const QString &AContenu, const TEncodage *AEncodage) {
    // Returns before the preamble is built, so an empty text never leaves a mark alone in the
    // stream.
    if (AContenu.isEmpty()) return 0;
    const TEncodage *encodage = AEncodage ? AEncodage : EncodageDePageDeCode(0);
    const QByteArray octets = encodage->Preambule() + encodage->Encoder(AContenu);
    errno = 0;
    // A partial write counts as a failure. "é" in UTF-8 must write five bytes, three for the mark
    // and two for the letter.
    if (AFlux.write(octets) != octets.size()) EchecSysteme("write", errno ? uint32_t(errno) : EIO);
    return uint32_t(octets.size());
}

// Only Creer makes a missing file or empties an existing one; the other modes fail when the file
// does not exist.
int DrapeauxOuverture(TModeFichier AMode) {
    switch (AMode) {
    case TModeFichier::Creer: return O_RDWR | O_CREAT | O_TRUNC;
    case TModeFichier::Lecture: return O_RDONLY;
    case TModeFichier::Ecriture: return O_WRONLY;
    default: return O_RDWR;
    }
}

// Must agree with DrapeauxOuverture, since QFile takes over a descriptor opened with those flags.
// The default covers Creer and LectureEcriture, both opened O_RDWR.
QIODevice::OpenMode ModeQt(TModeFichier AMode) {
    switch (AMode) {
    // Unbuffered: a write that fails is known at once, not at a later flush.
    case TModeFichier::Lecture: return QIODevice::ReadOnly | QIODevice::Unbuffered;
    case TModeFichier::Ecriture: return QIODevice::WriteOnly | QIODevice::Unbuffered;
    default: return QIODevice::ReadWrite | QIODevice::Unbuffered;
    }
}

} // namespace

int OuvrirDescripteurFichier(const QString &ANomFichier, TModeFichier AMode,
                             bool ARefuserAutresEcrivains) {
    // O_CLOEXEC keeps the descriptor out of programs started by exec; the process's umask reduces
    // the 0666 rights of a new file.
    const int fd = ::open(QFile::encodeName(ANomFichier).constData(),
                          DrapeauxOuverture(AMode) | O_CLOEXEC, 0666);
    int erreur = fd < 0 ? errno : 0;
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting. The lock is advisory:
    // it stops only openings that ask for it too.
    if (fd >= 0 && ARefuserAutresEcrivains && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before the close, which may change errno.
        erreur = errno;
        ::close(fd);
    }
    if (erreur)
        throw EFOpenError(
            Format(ChargerChaineRessourceTraduite(FluxTexte_RS_OuvertureImpossible_SS), ANomFichier,
                   TexteErreurSysteme(uint32_t(erreur))));
    return fd;
}

TFichierTexte::TFichierTexte(const QString &ANomFichier, TModeFichier AMode) {
    // Opened by the system call itself, so that a refusal comes with the system's reason.
    const int fd = OuvrirDescripteurFichier(ANomFichier, AMode);
    // With AutoCloseHandle the descriptor belongs to QFile once open succeeds; on failure it is
    // still ours to close.
    if (!open(fd, ModeQt(AMode), QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        EchecSysteme("open", EIO);
    }
}

QString TFichierTexte::LireContenu(const TEncodage *AEncodageParDefaut) {
    return LireTexte(*this, AEncodageParDefaut);
}

uint32_t TFichierTexte::EcrireContenu(const QString &AContenu, const TEncodage *AEncodage) {
    errno = 0;
    // Done before EcrireTexte looks at the text, so writing an empty text leaves a file of zero
    // bytes.
    if (!resize(0) || !seek(0)) EchecSysteme("ftruncate", errno ? uint32_t(errno) : EIO);
    return EcrireTexte(*this, AContenu, AEncodage);
}

TFluxMemoireTexte::TFluxMemoireTexte(const QByteArray &AOctets) {
    // Must come before open: QBuffer ignores setData while it is open.
    setData(AOctets);
    open(QIODevice::ReadWrite);
}

QString TFluxMemoireTexte::LireContenu(const TEncodage *AEncodageParDefaut) {
    return LireTexte(*this, AEncodageParDefaut);
}

uint32_t TFluxMemoireTexte::EcrireContenu(const QString &AContenu, const TEncodage *AEncodage) {
    // Clearing the array does not move the stream's position, hence the seek that follows.
    buffer().clear();
    seek(0);
    return EcrireTexte(*this, AContenu, AEncodage);
}

// The ":/" prefix sends QFile to the Qt resources: the name "aide" of type "txt" opens
// ":/TXT/AIDE".
TRessourceTexte::TRessourceTexte(const QString &ANom, const QString &AType)
    : QFile(QStringLiteral(":/") + AType.toUpper() + u'/' + ANom.toUpper()) {
    if (!open(QIODevice::ReadOnly))
        throw EResNotFound(
            Format(ChargerChaineRessourceTraduite(FluxTexte_RS_RessourceIntrouvable_S), ANom));
}

QString TRessourceTexte::LireContenu(const TEncodage *AEncodageParDefaut) {
    return LireTexte(*this, AEncodageParDefaut);
}
