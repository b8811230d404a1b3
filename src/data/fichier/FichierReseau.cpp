/*
 * Opens a file under two one-byte locks that decide who may share it, and replaces its content
 * whole by renaming a finished temporary file over it. Opening resolves the real path, takes a
 * descriptor, locks it, then checks that the path still names that same file, because a rename
 * elsewhere can leave a lock on a file that has lost its name. The stream and the formatter are
 * built on the descriptor only after that. A replacement locks, fills and flushes the temporary
 * file before the rename, and the descriptor it returns becomes the stream's new one.
 */
#include "data/fichier/FichierReseau.h"

#include "data/net/NetException.h"
#include "data/verification/ErreursVerification.h"

#include "core/serialisation/Flux.h"
#include "core/serialisation/FluxFichier.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TAV_RESSOURCE(FichierReseau, RS_OuvertureImpossible_SS, "Impossible d'ouvrir le fichier %s : %s")
TAV_RESSOURCE(FichierReseau, RS_CreationImpossible_SS, "Impossible de créer le fichier %s : %s")
TAV_RESSOURCE(FichierReseau, RS_Verrouille, "le fichier est déjà ouvert par un autre programme")
TAV_RESSOURCE(FichierReseau, RS_OuvertEnLecture, "le fichier est ouvert en lecture seule")

namespace {

// The bytes last as long as the returned array, so a constData() taken from it directly is good
// only within the same expression.
QByteArray Chemin(const QString &ANom) { return QFile::encodeName(ANom); }

QString Raison(int AErreur) { return TexteErreurSysteme(uint32_t(AErreur)); }

[[noreturn]] void LeverOuverture(const QString &ANom, const QString &ARaison) {
    throw EFOpenError(Format(
        ChargerChaineRessourceTraduite(FichierReseau_RS_OuvertureImpossible_SS), ANom, ARaison));
}

[[noreturn]] void LeverCreation(const QString &ANom, int AErreur) {
    throw EFCreateError(
        Format(ChargerChaineRessourceTraduite(FichierReseau_RS_CreationImpossible_SS), ANom,
               Raison(AErreur)));
}

// Each cause is the refusal's own text (a reading mode, the system's reason such as a full
// disk), so that the user reads why nothing was saved.
[[noreturn]] void LeverEcriture(const QString &ARaison) {
    throw ExceptionDeErreur<EExceptionEcritureFichier>(ARaison);
}

// Modes other than these two count as reading.
bool Ecriture(uint8_t AMode) {
    return AMode == GOF_LectureEcriture || AMode == GOF_LectureEcritureExclusive;
}

// Takes, converts or releases the lock on a single byte without waiting; false means refused.
// F_OFD_SETLK ties the lock to this opening of the file, so a second opening in the same process
// conflicts too, and closing another descriptor does not drop it. The structure is zeroed because
// this command requires l_pid to be 0.
bool Verrou(int ADescripteur, short AType, off_t AOctet) {
    struct flock v {};
    v.l_type = AType;
    v.l_whence = SEEK_SET;
    v.l_start = AOctet;
    v.l_len = 1;
    return ::fcntl(ADescripteur, F_OFD_SETLK, &v) == 0;
}

// The real place of a file that may not exist yet: its folder resolved, links followed.
QString Resoudre(const QString &ANom) {
    // A rename onto a link would replace the link itself, hence the resolved path. For a missing
    // /a/lien/x.dat where /a/lien leads to /b, the result is /b/x.dat.
    const QFileInfo info(ANom);
    const QString reel = info.canonicalFilePath();
    if (!reel.isEmpty()) return reel;
    const QString dossier = info.absoluteDir().canonicalPath();
    return dossier.isEmpty() ? info.absoluteFilePath() : dossier + u'/' + info.fileName();
}

int Ouvrir(const QString &ANom, uint8_t AMode, bool ACreer) {
    const int acces = Ecriture(AMode) ? O_RDWR : O_RDONLY;
    int fd;
    do {
        // O_CLOEXEC keeps the descriptor out of launched programs, which would otherwise share the
        // opening and keep its locks alive. The umask still reduces the 0666 rights.
        fd = ::open(Chemin(ANom).constData(), acces | O_CLOEXEC | (ACreer ? O_CREAT : 0), 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

TObjetPossede<TBinaryFormatter> FormateurParDefaut(TStream *AFlux) {
    return CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, AFlux, false);
}

// Files of a killed save of ANom: its name, 8 hexadecimal digits, ".tmp".
void SupprimerPerimes(const QString &ADossier, const QString &ANom) {
    const QRegularExpression motif(
        QStringLiteral("^%1\\.[0-9a-f]{8}\\.tmp$").arg(QRegularExpression::escape(ANom)));
    // The wildcard only preselects; the expression decides. For base.dat, base.dat.0a1b2c3d.tmp is
    // removed but base.dat.old.tmp stays.
    const QStringList noms =
        QDir(ADossier).entryList({ANom + QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
    for (const QString &n : noms)
        if (motif.match(n).hasMatch()) ::unlink(Chemin(ADossier + u'/' + n).constData());
}

} // namespace

// Byte 0 stands for writing, byte 1 for reading. A writer takes only byte 0, so it coexists with
// GOF_LectureSeule, which takes only byte 1. The default mode shares both bytes and so keeps
// writers out, while the exclusive mode meets a conflict with each of the others. When the second
// lock is refused the first remains held: the caller either tries again, which is harmless on a
// byte it already holds, or closes the descriptor.
bool TFichierReseau::PoserVerrous(int ADescripteur, uint8_t AMode) {
    switch (AMode) {
    case GOF_LectureSeule: return Verrou(ADescripteur, F_RDLCK, 1);
    case GOF_LectureEcriture: return Verrou(ADescripteur, F_WRLCK, 0);
    case GOF_LectureEcritureExclusive:
        return Verrou(ADescripteur, F_WRLCK, 0) && Verrou(ADescripteur, F_WRLCK, 1);
    default: return Verrou(ADescripteur, F_RDLCK, 0) && Verrou(ADescripteur, F_RDLCK, 1);
    }
}

namespace {

// The descriptor still holds the file the path names: a save elsewhere may have renamed a new
// file over it between the opening and the locking.
bool MemeFichier(int ADescripteur, const QByteArray &AChemin) {
    struct stat tenu {
    }, nomme{};
    // A path that no longer names anything also counts as a different file.
    return ::fstat(ADescripteur, &tenu) == 0 && ::stat(AChemin.constData(), &nomme) == 0 &&
           tenu.st_dev == nomme.st_dev && tenu.st_ino == nomme.st_ino;
}

// Tries on a file that changed under its name before giving up.
constexpr int KEssaisIdentite = 5;

// Bytes 0 and 1 as AMode holds them, from the exclusive locks the same descriptor holds:
// a lock changed or released by its own holder never waits nor fails.
void AjusterVerrous(int ADescripteur, uint8_t AMode) {
    short types[2];
    switch (AMode) {
    case GOF_LectureSeule: types[0] = F_UNLCK, types[1] = F_RDLCK; break;
    case GOF_LectureEcriture: types[0] = F_WRLCK, types[1] = F_UNLCK; break;
    case GOF_LectureEcritureExclusive: return;
    default: types[0] = F_RDLCK, types[1] = F_RDLCK; break;
    }
    // The bytes kept are converted in place, so another program cannot slip in between the
    // exclusive lock and the reduced one.
    for (off_t octet = 0; octet < 2; ++octet) Verrou(ADescripteur, types[octet], octet);
}

} // namespace

// Returns a descriptor, owned by the caller, that holds both bytes exclusively on the file the
// path currently names. It opens for writing whatever mode will follow, since an exclusive lock
// needs a writable descriptor. ANom serves only the messages. A refused lock raises at once,
// without waiting.
int TFichierReseau::OuvrirSeul(const QString &ANom, const QString &ACheminReel) {
    const QByteArray chemin = Chemin(ACheminReel);
    for (int essai = 0; essai < KEssaisIdentite; ++essai) {
        int fd;
        do {
            fd = ::open(chemin.constData(), O_RDWR | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        // Without O_CREAT, a missing file ends here.
        if (fd < 0) LeverCreation(ANom, errno);
        if (!PoserVerrous(fd, GOF_LectureEcritureExclusive)) {
            ::close(fd);
            LeverOuverture(ANom, ChargerChaineRessourceTraduite(FichierReseau_RS_Verrouille));
        }
        if (MemeFichier(fd, chemin)) return fd;
        ::close(fd);
    }
    LeverOuverture(ANom, ChargerChaineRessourceTraduite(FichierReseau_RS_Verrouille));
}

TFichierReseau::TFichierReseau(const QString &ANomFichier, uint8_t AMode,
                               TClasseFormateurFichier AClasse, bool ACreer, bool ARemplacer,
                               bool AReessayer)
    : TObjetInterfacable(false), FNomFichier(ANomFichier), FMode(AMode) {
    const QFileInfo info(ANomFichier);
    // ENOENT is supplied by hand, mkpath giving only a success or a failure.
    if (ACreer && !info.absoluteDir().exists() && !QDir().mkpath(info.absolutePath()))
        LeverCreation(ANomFichier, ENOENT);
    FCheminReel = Resoudre(ANomFichier);

    int fd = -1;
    struct stat etat {};
    // When there is nothing to replace, the ordinary opening below takes over and creates the file
    // only if ACreer asks for it.
    if (ARemplacer && ::stat(Chemin(FCheminReel).constData(), &etat) == 0) {
        // Replacing is writing: no one else may hold the old file, whatever this mode. The
        // empty file takes the name already locked, by a rename, and the old one goes with
        // its locks; a failure before the rename leaves it whole.
        const int ancien = OuvrirSeul(ANomFichier, FCheminReel);
        // The mask drops the file type and keeps the rights: 0100640 becomes 0640.
        const int permissions = ::fstat(ancien, &etat) == 0 ? int(etat.st_mode & 07777) : 0644;
        TBytesStream vide{QByteArray()};
        int erreur = 0;
        // The form that returns its error is used so that the old descriptor is closed before
        // anything is raised.
        fd = Livrer(FCheminReel, vide, AMode, permissions, true, erreur);
        ::close(ancien);
        if (fd < 0) LeverCreation(ANomFichier, erreur);
    } else {
        // Each turn opens and locks afresh, because a file replaced in the meantime needs a new
        // descriptor.
        for (int tour = 0;; ++tour) {
            for (int essai = 0;; ++essai) {
                fd = Ouvrir(FCheminReel, AMode, ACreer);
                // With AReessayer, up to five openings separated by four pauses of 200 ms, so
                // about 0.8 s at most; the lock below follows the same count.
                if (fd >= 0 || !AReessayer || essai >= 4) break;
                QThread::msleep(200);
            }
            if (fd < 0) {
                const int e = errno;
                if (ACreer) LeverCreation(ANomFichier, e);
                LeverOuverture(ANomFichier, Raison(e));
            }
            // A link whose target was missing resolved to itself earlier; the opening has now
            // created the target, and the path must lead there or a later replacement would
            // overwrite the link.
            if (ACreer) FCheminReel = Resoudre(ANomFichier);
            bool verrouille = PoserVerrous(fd, AMode);
            for (int essai = 0; !verrouille && AReessayer && essai < 4; ++essai) {
                QThread::msleep(200);
                verrouille = PoserVerrous(fd, AMode);
            }
            if (!verrouille) {
                ::close(fd);
                LeverOuverture(ANomFichier,
                               ChargerChaineRessourceTraduite(FichierReseau_RS_Verrouille));
            }
            if (MemeFichier(fd, Chemin(FCheminReel))) break;
            ::close(fd);
            if (tour + 1 >= KEssaisIdentite)
                LeverOuverture(ANomFichier,
                               ChargerChaineRessourceTraduite(FichierReseau_RS_Verrouille));
        }
    }
    FFlux = std::make_unique<TFileStream>(ANomFichier, fd);
    FFormateur = (AClasse ? AClasse : &FormateurParDefaut)(FFlux.get());
}

// Opens an existing file without emptying it. Holding it exclusively first proves that no one else
// has it; the locks are then reduced to those of AMode.
TFichierReseau::TFichierReseau(TPourRemplacer, const QString &ANomFichier, uint8_t AMode,
                               TClasseFormateurFichier AClasse)
    : TObjetInterfacable(false), FNomFichier(ANomFichier), FMode(AMode) {
    FCheminReel = Resoudre(ANomFichier);
    const int fd = OuvrirSeul(ANomFichier, FCheminReel);
    AjusterVerrous(fd, AMode);
    FFlux = std::make_unique<TFileStream>(ANomFichier, fd);
    FFormateur = (AClasse ? AClasse : &FormateurParDefaut)(FFlux.get());
}

void TFichierReseau::Destroy() {
    // The formatter works on the stream, so it goes first.
    FFormateur.reset();
    FFlux.reset();
    TObjetInterfacable::Destroy();
}

TStream *TFichierReseau::Flux() const { return FFlux.get(); }

// Questions the descriptor, not the path: a file that has lost its name can still be valid.
bool TFichierReseau::EstValide() const {
    struct stat etat {};
    return FFlux && ::fstat(FFlux->Descripteur(), &etat) == 0;
}

void TFichierReseau::ValiderEcriture(const QString &AMessage) {
    if (FFlux && ::fsync(FFlux->Descripteur()) != 0)
        throw EExceptionEcritureFichier(NouvelleErreur(Raison(errno)), AMessage);
}

// Same delivery, with a failure raised instead of returned. The caller owns the descriptor.
int TFichierReseau::Livrer(const QString &ACible, TStream &AImage, uint8_t AMode, int APermissions,
                           bool ASupprimerPerimes) {
    int erreur = 0;
    const int fd = Livrer(ACible, AImage, AMode, APermissions, ASupprimerPerimes, erreur);
    if (fd < 0) LeverEcriture(Raison(erreur));
    return fd;
}

// Writes AImage beside ACible and renames it into place, returning the new file's locked
// descriptor, or -1 with the reason in AErreur. The temporary file shares the folder because a
// rename is atomic only within one file system. ASupprimerPerimes is for callers holding a write
// lock on the target: without one, the cleanup could delete the temporary file of a save in
// progress.
int TFichierReseau::Livrer(const QString &ACible, TStream &AImage, uint8_t AMode, int APermissions,
                           bool ASupprimerPerimes, int &AErreur) {
    const QFileInfo info(ACible);
    const QString dossier = info.absolutePath();
    if (ASupprimerPerimes) SupprimerPerimes(dossier, info.fileName());
    QString temporaire;
    int fd = -1;
    for (int essai = 0; fd < 0 && essai < 16; ++essai) {
        // Padding keeps eight digits, as the cleanup pattern expects: 255 gives 000000ff.
        temporaire = QStringLiteral("%1/%2.%3.tmp")
                         .arg(dossier, info.fileName())
                         .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
        // O_EXCL refuses a name already taken, and only that refusal leads to another draw. The
        // content stays private under 0600 until the final rights are set.
        fd = ::open(Chemin(temporaire).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        AErreur = errno;
        return -1;
    }
    const QByteArray cheminTemporaire = Chemin(temporaire);
    // The error number arrives as an argument, read before close and unlink can change errno.
    const auto echec = [&](int AErreurSysteme) {
        ::close(fd);
        ::unlink(cheminTemporaire.constData());
        AErreur = AErreurSysteme;
        return -1;
    };
    if (::fchmod(fd, mode_t(APermissions)) != 0) return echec(errno);
    // Locked before the rename, so whoever opens the new name finds the locks already there.
    if (!PoserVerrous(fd, AMode)) return echec(errno);
    const int64_t taille = AImage.GetSize();
    AImage.SetPosition(0);
    char tampon[1 << 16];
    int64_t ecrits = 0;
    while (ecrits < taille) {
        const int64_t n = AImage.Read(tampon, std::min<int64_t>(sizeof tampon, taille - ecrits));
        if (n <= 0) break;
        int64_t fait = 0;
        while (fait < n) {
            // A write may accept only a part: if 40000 of 65536 bytes pass, the next one sends the
            // remaining 25536 from offset 40000.
            const ssize_t w = ::write(fd, tampon + fait, size_t(n - fait));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return echec(w < 0 ? errno : ENOSPC);
            fait += w;
        }
        ecrits += n;
    }
    // A source that ends before its announced size must not replace a complete file.
    if (ecrits != taille) return echec(EIO);
    // Flushed before the rename; otherwise a crash could leave the name on incomplete content.
    if (::fsync(fd) != 0) return echec(errno);
    if (::rename(cheminTemporaire.constData(), Chemin(ACible).constData()) != 0)
        return echec(errno);
    // Flushing the folder makes the rename itself durable. A failure here is ignored, as the new
    // file already bears the name.
    const int d = ::open(Chemin(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return fd;
}

bool TFichierReseau::ModeEcriture(uint8_t AMode) { return Ecriture(AMode); }

QString TFichierReseau::TexteLectureSeule() {
    return ChargerChaineRessourceTraduite(FichierReseau_RS_OuvertEnLecture);
}

void TFichierReseau::RemplacerContenu(TStream &AImage) {
    // A reading mode leaves writers beside it: a rename would take their live file away.
    if (!Ecriture(FMode))
        LeverEcriture(ChargerChaineRessourceTraduite(FichierReseau_RS_OuvertEnLecture));
    struct stat etat {};
    const int permissions =
        ::fstat(FFlux->Descripteur(), &etat) == 0 ? int(etat.st_mode & 07777) : 0644;
    const int fd = Livrer(FCheminReel, AImage, FMode, permissions, Ecriture(FMode));
    // Until this point the stream still holds the old file, so a failed delivery leaves this
    // object as it was.
    FFlux->RemplacerDescripteur(fd);
    FFlux->Seek(0, TSeekOrigin::soEnd);
}

void TFichierReseau::EcrireAtomiquement(const QString &ACible, TStream &AImage) {
    const QString reel = Resoudre(ACible);
    struct stat etat {};
    // With no old file there is nothing to lock: the copy gets 0644, and its descriptor is closed
    // as soon as it is delivered.
    if (::stat(Chemin(reel).constData(), &etat) != 0) {
        ::close(Livrer(reel, AImage, GOF_LectureEcriture, 0644, false));
        return;
    }
    // An existing file is replaced as a creation replaces one: no one else may hold it, and
    // no one takes it while the copy is written.
    const int ancien = OuvrirSeul(ACible, reel);
    const int permissions = ::fstat(ancien, &etat) == 0 ? int(etat.st_mode & 07777) : 0644;
    int erreur = 0;
    const int fd = Livrer(reel, AImage, GOF_LectureEcriture, permissions, false, erreur);
    ::close(ancien);
    if (fd < 0) LeverEcriture(Raison(erreur));
    ::close(fd);
}
