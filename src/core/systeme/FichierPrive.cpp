/*
 * Creates empty files that only the current user can open, in a folder reserved for that user.
 * Each creation first obtains the folder, making it if needed and checking its owner and mode
 * again, then replaces any file of the same name. A folder that fails the check comes back as an
 * empty string, which CreerFichierPrive turns into an exception.
 */
#include "core/systeme/FichierPrive.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/systeme/DossiersXdg.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CreerDossierPrive(const QString &AChemin) {
    const QByteArray local = QFile::encodeName(AChemin);
    // An existing entry is accepted here only to be examined below. A missing parent is not
    // created.
    if (::mkdir(local.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat etat {};
    // lstat does not follow a symbolic link, so a link fails the directory test. The mask refuses
    // any group or other permission: 0700 passes, 0750 does not.
    return ::lstat(local.constData(), &etat) == 0 && S_ISDIR(etat.st_mode) &&
           etat.st_uid == ::geteuid() && (etat.st_mode & 077) == 0;
}

QString DossierPriveUtilisateur() {
    const QString racine = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString dossier =
        racine.isEmpty()
            ? QDir(QDir::tempPath())
                  .filePath(QStringLiteral("%1-%2").arg(NomDossierFamille).arg(::geteuid()))
            : QDir(racine).filePath(NomDossierFamille);
    return CreerDossierPrive(dossier) ? dossier : QString();
}

QString CreerFichierPrive(const QString &ANom) {
    const QString dossier = DossierPriveUtilisateur();
    // No system call has set errno for these cases, so EACCES is given explicitly.
    if (dossier.isEmpty() || ANom.isEmpty() || ANom.contains(u'/'))
        throw ExceptionErreurSysteme(
            ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS), EACCES,
            QStringLiteral("open"));
    const QString chemin = QDir(dossier).filePath(ANom);
    const QByteArray local = QFile::encodeName(chemin);
    // The old file must go first, since O_EXCL below refuses an existing name; its absence is no
    // error.
    if (::unlink(local.constData()) != 0 && errno != ENOENT)
        throw ExceptionDerniereErreurSysteme(
            ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
            QStringLiteral("unlink"));
    const int fd =
        ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw ExceptionDerniereErreurSysteme(
            ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
            QStringLiteral("open"));
    ::close(fd);
    return chemin;
}
