/*
 * Creates, copies, deletes, lists and counts folders and their files. The operations that walk a
 * folder share one listing helper, which sorts by name and includes hidden entries, and recurse on
 * the subfolders they meet. Deletion works from the bottom up, since a folder can be removed only
 * once empty. Special folders are looked up by number.
 */
#include "core/systeme/Directory.h"

#include "core/systeme/DossiersXdg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Hidden and system entries must be listed: one left out would survive DeleteContent and make the
// final rmdir fail.
constexpr QDir::Filters GTout =
    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

QFileInfoList Entrees(const QString &APath, const QString &AMasque, QDir::Filters AFiltres) {
    QDir d(APath);
    // For Qt "*.*" matches only names holding a dot, so it would miss "Makefile"; both catch-all
    // masks therefore set no filter. Other masks respect case: "*.txt" does not match "A.TXT".
    if (AMasque != QStringLiteral("*.*") && AMasque != QStringLiteral("*")) {
        d.setNameFilters({AMasque});
        AFiltres |= QDir::CaseSensitive;
    }
    return d.entryInfoList(AFiltres, QDir::Name);
}

bool CommenceParPoint(const QFileInfo &AEntree) { return AEntree.fileName().startsWith(u'.'); }

void RendreModifiable(const QFileInfo &AEntree) {
    QFile::setPermissions(AEntree.filePath(), AEntree.permissions() | QFileDevice::WriteOwner);
}

} // namespace

// A folder that already exists counts as success.
bool TDirectory::CreateDirectory(const QString &APath) {
    if (APath.isEmpty()) return false;
    return QDir().mkpath(APath) && QFileInfo(APath).isDir();
}

// Folders whose name starts with a dot are skipped with all they hold, while files named that way
// are copied.
void TDirectory::CopyDirectory(const QString &ASource, const QString &ADestination,
                               bool ACreerDossiersVides,
                               const std::function<void()> &AProgression) {
    for (const QFileInfo &e : Entrees(ASource, QStringLiteral("*.*"), GTout)) {
        const QString cible = QDir(ADestination).filePath(e.fileName());
        if (e.isDir()) {
            if (CommenceParPoint(e)) continue;
            if (ACreerDossiersVides) CreateDirectory(cible);
            CopyDirectory(e.filePath(), cible, ACreerDossiersVides, AProgression);
        } else {
            // Created here, just before a file needs it, so that without ACreerDossiersVides a
            // folder holding no file at any copied level does not appear in the destination.
            CreateDirectory(ADestination);
            QFile::copy(e.filePath(), cible);
            if (AProgression) AProgression();
        }
    }
}

// Stops at the first entry that cannot be removed; those before it are already gone. A folder
// matching the mask goes with its whole content, whatever the names inside.
bool TDirectory::DeleteContent(const QString &APath, const QString &AMasque) {
    for (const QFileInfo &e : Entrees(APath, AMasque, GTout)) {
        RendreModifiable(e);
        // A link to a folder also answers true to isDir; it is removed as a file, so that the
        // content of its target is not deleted.
        const bool ok =
            e.isDir() && !e.isSymLink() ? Delete(e.filePath(), true) : QFile::remove(e.filePath());
        if (!ok) return false;
    }
    return true;
}

// Without ARecursif only an empty folder can be removed, as rmdir refuses any other.
bool TDirectory::Delete(const QString &APath, bool ARecursif) {
    if (ARecursif && !DeleteContent(APath, QStringLiteral("*.*"))) return false;
    return QDir().rmdir(APath);
}

bool TDirectory::Exists(const QString &APath) {
    return !APath.isEmpty() && QFileInfo(APath).isDir();
}

QStringList TDirectory::GetDirectories(const QString &APath) {
    QStringList r;
    for (const QFileInfo &e : Entrees(APath, QStringLiteral("*.*"), GTout | QDir::Dirs))
        if (e.isDir() && !CommenceParPoint(e)) r << e.fileName();
    return r;
}

QStringList TDirectory::GetFiles(const QString &APath, const QString &AMasque,
                                 bool AFichiersSeulement) {
    QStringList r;
    for (const QFileInfo &e : Entrees(APath, AMasque, GTout))
        if (!AFichiersSeulement || !e.isDir()) r << e.fileName();
    return r;
}

// APath must end with a slash, since names are appended to it directly: "/a/" and folder "b"
// recurse as "/a/b/". The results are paths built on APath, not bare names.
QStringList TDirectory::SearchFile(const QString &APath, const QString &ANom) {
    QStringList r;
    for (const QFileInfo &e : Entrees(APath, QStringLiteral("*.*"), GTout)) {
        if (e.isDir()) {
            r << SearchFile(APath + e.fileName() + u'/', ANom);
        } else if (e.fileName() == ANom) {
            r << APath + e.fileName();
            break;
        }
    }
    return r;
}

int TDirectory::FilesCount(const QString &APath) {
    return int(GetFiles(APath, QStringLiteral("*.*"), true).size());
}

// Folders are never counted themselves. Those starting with a dot are not entered, though files
// named that way count.
int TDirectory::AllFilesCount(const QString &APath, const QString &AMasque, bool ARecursif) {
    int n = 0;
    for (const QFileInfo &e : Entrees(APath, AMasque, GTout)) {
        if (!e.isDir())
            ++n;
        else if (ARecursif && !CommenceParPoint(e))
            n += AllFilesCount(e.filePath(), AMasque, true);
    }
    return n;
}

// An unlisted number gives an empty string, for which Exists and CreateDirectory answer false.
QString TDirectory::SpecialFolder(int ACSIDL, QObject *) {
    const auto emplacement = [](QStandardPaths::StandardLocation AEmplacement) {
        return QStandardPaths::writableLocation(AEmplacement);
    };
    switch (ACSIDL) {
    case 0x05: return DossierDocumentsUtilisateur();                 // documents
    case 0x0D: return emplacement(QStandardPaths::MusicLocation);    // music
    case 0x0E: return emplacement(QStandardPaths::MoviesLocation);   // videos
    case 0x10: return emplacement(QStandardPaths::DesktopLocation);  // desktop
    case 0x1A: return DossierConfigurationUtilisateur();             // roaming data
    case 0x1C:                                                       // local data
    case 0x23: return DossierDonneesUtilisateur();                   // common data
    case 0x27: return emplacement(QStandardPaths::PicturesLocation); // pictures
    case 0x28: return QDir::homePath();                              // profile
    default: return {};
    }
}
