/*
 * Makes backup names by slipping a suffix in before the extension, and copies files by way of a
 * temporary neighbour. A bad suffix raises an exception, while a failed copy only returns false.
 * The version form builds its suffix and goes through the general one. In the copy, content and
 * permissions are complete and flushed before the final name appears, so the order of the steps
 * must be kept.
 */
#include "data/fichier/NomsFichiersSauvegarde.h"

#include "core/conteneurs/Version.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TAV_RESSOURCE(NomsFichiersSauvegarde, RS_SuffixeInvalide_S,
              "Suffixe de nom de fichier invalide : %s")

namespace {

bool EstBlanc(QChar C) { return C.unicode() <= 32; }

bool SuffixeVide(const QString &ASuffixe) {
    // True for an empty suffix too, since all_of holds on an empty range.
    return std::all_of(ASuffixe.begin(), ASuffixe.end(), EstBlanc);
}

bool EcrireTout(int AFd, const char *AOctets, ssize_t ATaille) {
    while (ATaille > 0) {
        // write may take less than asked: with 65536 bytes to go and 40000 written, the loop comes
        // back for the other 25536.
        const ssize_t n = ::write(AFd, AOctets, size_t(ATaille));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        AOctets += n;
        ATaille -= n;
    }
    return true;
}

// The whole content of AEntree into ASortie, then to the disk.
bool CopierContenu(int AEntree, int ASortie) {
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(AEntree, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return ::fsync(ASortie) == 0;
        if (!EcrireTout(ASortie, tampon, n)) return false;
    }
}

} // namespace

void InsererSuffixeNomFichier(const QString &ASuffixe, QString &ANomFichier) {
    if (SuffixeVide(ASuffixe)) return;
    if (ASuffixe.contains(u'/') || ASuffixe.contains(u'\\') || ASuffixe.contains(u"..") ||
        ASuffixe.contains(QChar(0)))
        throw ESuffixeNomFichierInvalide(Format(
            ChargerChaineRessourceTraduite(NomsFichiersSauvegarde_RS_SuffixeInvalide_S), ASuffixe));
    const qsizetype separateur =
        std::max(ANomFichier.lastIndexOf(u'/'), ANomFichier.lastIndexOf(u'\\'));
    const QString dossier = ANomFichier.left(separateur + 1);
    QString nom = ANomFichier.mid(separateur + 1);
    // Searched in the bare name, so a dot in a folder is not taken for the extension. With
    // _V_5_2_0, /b.d/base.tav becomes /b.d/base_V_5_2_0.tav.
    const qsizetype point = nom.lastIndexOf(u'.');
    const QString extension = point < 0 ? QString() : nom.mid(point);
    if (point >= 0) nom.truncate(point);
    nom += ASuffixe + extension;
    ANomFichier = dossier.isEmpty() ? QDir::current().absoluteFilePath(nom) : dossier + nom;
}

void InsererSuffixeVersionNomFichier(const TypeVersion &AVersion, QString &ANomFichier) {
    const TypeVersion trois = TypeVersion::Create(AVersion.Numeros, 3);
    InsererSuffixeNomFichier(QStringLiteral("_V_") + trois.EnChaine(QStringLiteral("_")),
                             ANomFichier);
}

bool CopierFichier(const QString &ASource, const QString &ADestination, bool AEcraser) {
    const QByteArray source = QFile::encodeName(ASource);
    const QByteArray destination = QFile::encodeName(ADestination);
    const int entree = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (entree < 0) return false;
    struct stat etat;
    // Tested on the open descriptor, so the file checked is the file copied. A folder can be
    // opened for reading and is turned away here.
    if (::fstat(entree, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(entree);
        return false;
    }
    // The temporary name is unique in the destination's folder and never a link followed.
    QByteArray temporaire = destination + ".XXXXXX";
    const int sortie = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (sortie < 0) {
        ::close(entree);
        return false;
    }
    bool ok = ::fchmod(sortie, etat.st_mode & 07777) == 0 && CopierContenu(entree, sortie);
    ::close(entree);
    // close comes first in the test so that it runs even after a failure; its own error also fails
    // the copy.
    ok = ::close(sortie) == 0 && ok;
    if (ok) {
        // link refuses an existing destination in the same step that would take its name.
        ok = AEcraser ? ::rename(temporaire.constData(), destination.constData()) == 0
                      : ::link(temporaire.constData(), destination.constData()) == 0;
    }
    // link leaves the file under two names, so the temporary one goes even on success; after a
    // successful rename it no longer exists.
    if (!ok || !AEcraser) ::unlink(temporaire.constData());
    return ok;
}
