/*
 * Answers questions about files by asking the system directly, and creates temporary ones. The
 * write probe and the temporary file share one creation helper, which picks a unique name and
 * opens it in a single step. The probe turns failures into false, while GetSize and
 * CreerFichierTemporaire raise the system-error exception with the path.
 */
#include "core/systeme/Fichier.h"

#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Format.h"
#include "core/systeme/Path.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TAV_RESSOURCE(
    Fichier, RS_NomTemporaireIncorrect_S,
    "Le préfixe ou l'extension d'un fichier temporaire ne peut contenir de séparateur : \"%s\"")

namespace {

bool EstSeparateur(QChar C) { return C == u'/' || C == u'\\'; }

[[noreturn]] void LeverErreurFichier(int ACode, const QString &AChemin) {
    throw ExceptionErreurSysteme(
        ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS), uint32_t(ACode),
        AChemin);
}

// mkostemps over a template "<debut>XXXXXX<fin>"; the descriptor, or -1 with errno set.
int CreerFichierUnique(QByteArray &AModele, int ALongueurFin) {
    int d;
    do {
        d = ::mkostemps(AModele.data(), ALongueurFin, O_CLOEXEC);
    } while (d < 0 && errno == EINTR);
    return d;
}

} // namespace

bool TFile::DroitReelDEcrireDansRepertoire(const QString &ARepertoire) {
    if (ARepertoire.isEmpty()) return false;
    const QString dossier = ARepertoire.endsWith(u'/') ? ARepertoire : ARepertoire + u'/';
    // The random part ends the name, hence the suffix length of 0 in the call below.
    QByteArray modele = QFile::encodeName(dossier + QStringLiteral(".ecriture_XXXXXX"));
    const int d = CreerFichierUnique(modele, 0);
    if (d < 0) return false;
    const char octet = 0;
    ssize_t ecrits;
    // Creating the file is not enough: on a full disk that can succeed while writing a byte fails.
    do {
        ecrits = ::write(d, &octet, 1);
    } while (ecrits < 0 && errno == EINTR);
    // The result of close counts because some file systems, NFS among them, report write errors
    // only there. The probe is removed before the result is judged, so a failed write leaves no
    // file behind.
    const bool ferme = ::close(d) == 0;
    ::unlink(modele.constData());
    return ecrits == 1 && ferme;
}

bool TFile::EstCheminUNC(const QString &AChemin) {
    // "//" leads a local path on this system (POSIX reads it as "/"): only backslashes make
    // the network form.
    return AChemin.size() > 2 && AChemin[0] == u'\\' && AChemin[1] == u'\\' &&
           !EstSeparateur(AChemin[2]);
}

int64_t TFile::GetSize(const QString &AChemin) {
    struct stat s;
    if (::stat(QFile::encodeName(AChemin).constData(), &s) != 0) LeverErreurFichier(errno, AChemin);
    return int64_t(s.st_size);
}

QString TFile::TailleEnChaine(int64_t AOctets) {
    static const char16_t *const Unites[] = {u"o.", u"Ko", u"Mo", u"Go", u"To"};
    double valeur = double(AOctets);
    int unite = 0;
    // The loop stops at the last unit, so very large sizes stay in "To". 20480 is divided once,
    // giving 20 "Ko" with one decimal; a negative size is never divided.
    while (unite < 4 && valeur / 1024 >= 1) {
        valeur /= 1024;
        ++unite;
    }
    const int decimales = valeur < 10 ? 2 : valeur < 100 ? 1 : 0;
    return Format(QStringLiteral("%.*f%s"), decimales, valeur, QString::fromUtf16(Unites[unite]));
}

void TFile::CreerFichierTemporaire(QString &ANomFichier, const QString &APrefixe,
                                   const QString &AExtension) {
    // Both parts are joined to the temporary folder's path, so a separator in either would place
    // the file in another folder.
    for (const QString &partie : {APrefixe, AExtension})
        if (partie.contains(u'/') || partie.contains(u'\\'))
            throw EArgumentException(Format(
                ChargerChaineRessourceTraduite(Fichier_RS_NomTemporaireIncorrect_S), partie));
    const QByteArray fin = QFile::encodeName(AExtension);
    QByteArray modele =
        QFile::encodeName(TPath::GetDossierTemporaire() + APrefixe) + "XXXXXX" + fin;
    // The suffix length is in encoded bytes, not characters, since mkostemps counts back from the
    // end to find the X's: 4 for ".tmp".
    const int d = CreerFichierUnique(modele, int(fin.size()));
    if (d < 0) LeverErreurFichier(errno, QFile::decodeName(modele));
    ::close(d);
    // mkostemps wrote the chosen characters into modele, which now holds the real name. The file
    // stays on disk for the caller to use and delete.
    ANomFichier = QFile::decodeName(modele);
}
