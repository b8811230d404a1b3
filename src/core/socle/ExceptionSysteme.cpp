#include "core/socle/ExceptionSysteme.h"

#include <cerrno>
#include <cstring>
#include <unicode/utypes.h>

TAV_RESSOURCE(ExceptionSysteme, RS_Succes, "Succès")
TAV_RESSOURCE(ExceptionSysteme, RS_EPERM, "Opération non permise")
TAV_RESSOURCE(ExceptionSysteme, RS_ENOENT, "Aucun fichier ou dossier de ce type")
TAV_RESSOURCE(ExceptionSysteme, RS_EINTR, "Appel système interrompu")
TAV_RESSOURCE(ExceptionSysteme, RS_EIO, "Erreur d'entrée/sortie")
TAV_RESSOURCE(ExceptionSysteme, RS_EBADF, "Mauvais descripteur de fichier")
TAV_RESSOURCE(ExceptionSysteme, RS_EAGAIN, "Ressource temporairement non disponible")
TAV_RESSOURCE(ExceptionSysteme, RS_ENOMEM, "Impossible d'allouer de la mémoire")
TAV_RESSOURCE(ExceptionSysteme, RS_EACCES, "Permission non accordée")
TAV_RESSOURCE(ExceptionSysteme, RS_EBUSY, "Périphérique ou ressource occupé")
TAV_RESSOURCE(ExceptionSysteme, RS_EEXIST, "Le fichier existe")
TAV_RESSOURCE(ExceptionSysteme, RS_ENOTDIR, "N'est pas un dossier")
TAV_RESSOURCE(ExceptionSysteme, RS_EISDIR, "Est un dossier")
TAV_RESSOURCE(ExceptionSysteme, RS_EINVAL, "Argument invalide")
TAV_RESSOURCE(ExceptionSysteme, RS_EMFILE, "Trop de fichiers ouverts")
TAV_RESSOURCE(ExceptionSysteme, RS_ENOSPC, "Aucun espace disponible sur le périphérique")
TAV_RESSOURCE(ExceptionSysteme, RS_EROFS, "Système de fichiers accessible en lecture seulement")
TAV_RESSOURCE(ExceptionSysteme, RS_EPIPE, "Relais brisé (pipe)")
TAV_RESSOURCE(ExceptionSysteme, RS_ENAMETOOLONG, "Nom de fichier trop long")
TAV_RESSOURCE(ExceptionSysteme, RS_ENOTEMPTY, "Dossier non vide")
TAV_RESSOURCE(ExceptionSysteme, RS_ETIMEDOUT, "Délai d'attente dépassé")
TAV_RESSOURCE(ExceptionSysteme, RS_ECONNREFUSED, "Connexion refusée")

namespace {

const TChaineRessource *TexteFrancais(uint32_t ACode) {
    switch (ACode) {
    case 0: return &ExceptionSysteme_RS_Succes;
    case EPERM: return &ExceptionSysteme_RS_EPERM;
    case ENOENT: return &ExceptionSysteme_RS_ENOENT;
    case EINTR: return &ExceptionSysteme_RS_EINTR;
    case EIO: return &ExceptionSysteme_RS_EIO;
    case EBADF: return &ExceptionSysteme_RS_EBADF;
    case EAGAIN: return &ExceptionSysteme_RS_EAGAIN;
    case ENOMEM: return &ExceptionSysteme_RS_ENOMEM;
    case EACCES: return &ExceptionSysteme_RS_EACCES;
    case EBUSY: return &ExceptionSysteme_RS_EBUSY;
    case EEXIST: return &ExceptionSysteme_RS_EEXIST;
    case ENOTDIR: return &ExceptionSysteme_RS_ENOTDIR;
    case EISDIR: return &ExceptionSysteme_RS_EISDIR;
    case EINVAL: return &ExceptionSysteme_RS_EINVAL;
    case EMFILE: return &ExceptionSysteme_RS_EMFILE;
    case ENOSPC: return &ExceptionSysteme_RS_ENOSPC;
    case EROFS: return &ExceptionSysteme_RS_EROFS;
    case EPIPE: return &ExceptionSysteme_RS_EPIPE;
    case ENAMETOOLONG: return &ExceptionSysteme_RS_ENAMETOOLONG;
    case ENOTEMPTY: return &ExceptionSysteme_RS_ENOTEMPTY;
    case ETIMEDOUT: return &ExceptionSysteme_RS_ETIMEDOUT;
    case ECONNREFUSED: return &ExceptionSysteme_RS_ECONNREFUSED;
    default: return nullptr;
    }
}

} // namespace

QString TexteErreurSysteme(uint32_t ACode) {
    if (const TChaineRessource *r = TexteFrancais(ACode)) return ChargerChaineRessourceTraduite(*r);
    char tampon[256];
    // The GNU strerror_r answers its own string or the buffer.
    return QString::fromLocal8Bit(strerror_r(int(ACode), tampon, sizeof tampon));
}

QString FormaterErreurSysteme(const QString &AFormat, uint32_t ACode, const QString &AContexte) {
    return Format(AFormat, ACode, TexteErreurSysteme(ACode), AContexte);
}

Exception ExceptionErreurSysteme(const QString &AFormat, uint32_t ACode, const QString &AContexte) {
    return Exception(FormaterErreurSysteme(AFormat, ACode, AContexte));
}

QString FormaterDerniereErreurSysteme(const QString &AFormat, const QString &AContexte) {
    return FormaterErreurSysteme(AFormat, DerniereErreurSysteme(), AContexte);
}

Exception ExceptionDerniereErreurSysteme(const QString &AFormat, const QString &AContexte) {
    return ExceptionErreurSysteme(AFormat, DerniereErreurSysteme(), AContexte);
}

uint32_t DerniereErreurSysteme() { return uint32_t(errno); }

uint32_t ErreurSiEchec(bool AResultat) { return AResultat ? 0 : DerniereErreurSysteme(); }

void LeverErreurIcu(const char *AFonction, int32_t ACodeIcu) {
    throw Exception(Format(
        ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS), uint32_t(ACodeIcu),
        QString::fromLatin1(u_errorName(UErrorCode(ACodeIcu))), QString::fromLatin1(AFonction)));
}
