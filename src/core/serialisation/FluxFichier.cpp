/*
 * Implements the byte stream directly on a POSIX file descriptor that the object owns and closes.
 * The kernel's file offset serves as the position, so no position or size is cached here. Read and
 * Write report trouble as a short count, which the base class's checked transfers turn into
 * exceptions, while Seek, GetSize and SetSize raise at once through a shared helper naming the
 * failed call.
 */
#include "core/serialisation/FluxFichier.h"

#include "core/socle/ExceptionSysteme.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void EchecSysteme(const char *AFonction) {
    throw ExceptionDerniereErreurSysteme(
        ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
        QString::fromLatin1(AFonction));
}

} // namespace

// When opening raises, the object is never built and its destructor does not run, so there is
// nothing to close.
TFileStream::TFileStream(const QString &ANomFichier, TModeFichier AMode,
                         bool ARefuserAutresEcrivains)
    : FNomFichier(ANomFichier),
      FDescripteur(OuvrirDescripteurFichier(ANomFichier, AMode, ARefuserAutresEcrivains)) {}

// The stream starts at whatever offset the descriptor already has.
TFileStream::TFileStream(const QString &ANomFichier, int ADescripteur)
    : FNomFichier(ANomFichier), FDescripteur(ADescripteur) {}

TFileStream::~TFileStream() { ::close(FDescripteur); }

// ADescripteur must not be the descriptor already held, since that one is closed first. The new
// one keeps its own offset; the old position is not carried over.
void TFileStream::RemplacerDescripteur(int ADescripteur) {
    ::close(FDescripteur);
    FDescripteur = ADescripteur;
}

int64_t TFileStream::Read(void *ABuffer, int64_t ANombre) {
    auto *tampon = static_cast<char *>(ABuffer);
    int64_t lus = 0;
    // read may deliver less than asked, so 100 bytes can arrive as 60 then 40. An interrupted call
    // is retried; end of file or an error stops the loop with the count so far.
    while (lus < ANombre) {
        const ssize_t n = ::read(FDescripteur, tampon + lus, size_t(ANombre - lus));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        lus += n;
    }
    return lus;
}

int64_t TFileStream::Write(const void *ABuffer, int64_t ANombre) {
    const auto *tampon = static_cast<const char *>(ABuffer);
    int64_t ecrits = 0;
    while (ecrits < ANombre) {
        const ssize_t n = ::write(FDescripteur, tampon + ecrits, size_t(ANombre - ecrits));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        ecrits += n;
    }
    return ecrits;
}

int64_t TFileStream::Seek(int64_t ADecalage, TSeekOrigin AOrigine) {
    const int origine = AOrigine == TSeekOrigin::soBeginning ? SEEK_SET
                        : AOrigine == TSeekOrigin::soCurrent ? SEEK_CUR
                                                             : SEEK_END;
    // A target before the start makes lseek fail and raises, where the memory stream would stop at
    // 0.
    const off_t position = ::lseek(FDescripteur, off_t(ADecalage), origine);
    if (position < 0) EchecSysteme("lseek");
    return int64_t(position);
}

int64_t TFileStream::GetSize() {
    struct stat etat {};
    if (::fstat(FDescripteur, &etat) != 0) EchecSysteme("fstat");
    return int64_t(etat.st_size);
}

void TFileStream::SetSize(int64_t ATaille) {
    // The offset does not move, and bytes added by a larger size read as zeros.
    if (::ftruncate(FDescripteur, off_t(ATaille)) != 0) EchecSysteme("ftruncate");
}
