/*
 * Judges a path by the file system it lies on: a network type, a removable block device, or one
 * that does not answer. The public methods share one walk, which climbs from the path to its
 * nearest existing entry and returns 0 or an errno, so a path not yet created gets the answer of
 * the parent it would have. Nothing is kept between calls.
 */
#include "core/systeme/Disques.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Format.h"
#include "core/systeme/Fichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

TAV_RESSOURCE(Disques, RS_CheminVide, "Aucun chemin n'est donné : son disque ne peut être examiné.")
TAV_RESSOURCE(Disques, RS_DisqueNonPret_SS, "Le disque de \"%s\" n'est pas prêt : %s")

namespace {

// The file systems served over the network.
bool EstTypeDistant(__fsword_t AType) {
    // Only the low 32 bits are compared: the type is a signed word of varying width, and a magic
    // with its top bit set, such as the CIFS one, could otherwise be sign-extended and match no
    // case.
    switch (static_cast<unsigned long>(AType) & 0xFFFFFFFFul) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
    case AFS_SUPER_MAGIC:
    case AFS_FS_MAGIC:
    case CODA_SUPER_MAGIC:
    case NCP_SUPER_MAGIC:
    case V9FS_MAGIC:
    case CEPH_SUPER_MAGIC: return true;
    default: return false;
    }
}

// statfs of the nearest existing folder of the path: 0, or the errno that stopped the walk
// (an absent folder only moves it up).
int ExaminerDossierExistant(const QString &AChemin, struct statfs &AInfos,
                            struct stat *AEtat = nullptr) {
    QString chemin = QDir::cleanPath(QFileInfo(AChemin).absoluteFilePath());
    for (;;) {
        const QByteArray nom = QFile::encodeName(chemin);
        struct stat s;
        if (::stat(nom.constData(), &s) == 0) {
            if (AEtat) *AEtat = s;
            return ::statfs(nom.constData(), &AInfos) == 0 ? 0 : errno;
        }
        // ENOTDIR counts as absence too: it means that a parent in the path is a file, which the
        // climb then reaches.
        if (errno != ENOENT && errno != ENOTDIR) return errno;
        const qsizetype separateur = chemin.lastIndexOf(u'/');
        // From "/mnt/a/b" the walk tries "/mnt/a", then "/mnt"; there the last slash is at 0, so
        // "/" is set whole instead of being cut to an empty string.
        if (separateur <= 0) {
            if (chemin == u"/") return ENOENT;
            chemin = QStringLiteral("/");
        } else {
            chemin.truncate(separateur);
        }
    }
}

} // namespace

bool TKvPartition::EstDisqueDistant(const QString &AChemin) {
    if (TFile::EstCheminUNC(AChemin)) return true;
    if (AChemin.isEmpty()) return false;
    struct statfs infos;
    return ExaminerDossierExistant(AChemin, infos) == 0 && EstTypeDistant(infos.f_type);
}

bool TKvPartition::EstDisqueAmovible(const QString &AChemin, const QString &ARacineSysfs) {
    if (AChemin.isEmpty()) return false;
    struct statfs infos;
    struct stat etat;
    if (ExaminerDossierExistant(AChemin, infos, &etat) != 0) return false;
    // The device's entry, followed to the disk itself when it is a partition of one.
    QString entree = QFileInfo(QStringLiteral("%1/dev/block/%2:%3")
                                   .arg(ARacineSysfs)
                                   .arg(major(etat.st_dev))
                                   .arg(minor(etat.st_dev)))
                         .canonicalFilePath();
    // The canonical path is empty when the entry does not exist, as for a file system without a
    // block device.
    if (entree.isEmpty()) return false;
    // A partition's entry (sda1) sits inside its disk's (sda), and the removable file is read from
    // the disk.
    if (QFileInfo::exists(entree + QStringLiteral("/partition")))
        entree = QFileInfo(entree).absolutePath();
    QFile amovible(entree + QStringLiteral("/removable"));
    // The attribute ends with a newline, hence the trim before comparing.
    return amovible.open(QIODevice::ReadOnly) && amovible.read(8).trimmed() == "1";
}

bool TDisqueInfos::LeDisqueEstPret(const QString &AChemin, QString &AMessage) {
    AMessage.clear();
    if (AChemin.isEmpty()) {
        AMessage = ChargerChaineRessourceTraduite(Disques_RS_CheminVide);
        return false;
    }
    struct statfs infos;
    const int erreur = ExaminerDossierExistant(AChemin, infos);
    if (erreur == 0) return true;
    AMessage = Format(ChargerChaineRessourceTraduite(Disques_RS_DisqueNonPret_SS), AChemin,
                      TexteErreurSysteme(uint32_t(erreur)));
    return false;
}
