#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <QStringList>
#include <functional>

class QObject;

// Folder operations. Failures come back as false or empty lists, never as exceptions.
// Masks are wildcards ("*", "?") matched with this platform's case-sensitive rule; "*.*"
// stands for every name, as it always has in the program's masks.
class TDirectory : public TClasseNonInstanciable {
public:
    // Creates the folder and its missing parents; true when it then exists.
    static bool CreateDirectory(const QString &APath);
    // Copies the files without overwriting existing ones (AProgression, when given, is told
    // once per file) and the sub-folders whose names do not start with "."; empty sub-trees
    // are reproduced only with ACreerDossiersVides.
    static void CopyDirectory(const QString &ASource, const QString &ADestination,
                              bool ACreerDossiersVides,
                              const std::function<void()> &AProgression = {});
    // Deletes the entries matching AMasque, read-only ones included; stops at the first
    // failure.
    static bool DeleteContent(const QString &APath, const QString &AMasque);
    static bool Delete(const QString &APath, bool ARecursif);
    static bool Exists(const QString &APath);
    // Names of the sub-folders not starting with ".", sorted by name.
    static QStringList GetDirectories(const QString &APath);
    // Names of the matching entries, sorted by name: every file, and the folders too unless
    // AFichiersSeulement.
    static QStringList GetFiles(const QString &APath, const QString &AMasque,
                                bool AFichiersSeulement);
    // Full paths of the files named exactly ANom in APath (which ends with a separator) and
    // its sub-folders; a match ends the search of its own folder.
    static QStringList SearchFile(const QString &APath, const QString &ANom);
    static int FilesCount(const QString &APath);
    // Matching files of APath and, with ARecursif, of its matching sub-folders whose names
    // do not start with ".".
    static int AllFilesCount(const QString &APath, const QString &AMasque, bool ARecursif);
    // The user's folder of a shell folder number (5 the documents, 0x23 the common data...),
    // without trailing separator; empty for a number this platform has no folder for.
    static QString SpecialFolder(int ACSIDL, QObject *AFenetre = nullptr);
};
