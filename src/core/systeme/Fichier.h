#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <QString>
#include <cstdint>

// File helpers of the system.
class TFile : public TClasseNonInstanciable {
public:
    // Whether the process can really create and write a file in the folder, whatever its
    // permission bits say: a probe file is created there (exclusively, one byte written)
    // and removed. False for a folder that does not exist.
    static bool DroitReelDEcrireDansRepertoire(const QString &ARepertoire);
    // A network path in the UNC form: two backslashes then a server name ("\\serveur\partage").
    // A path led by "//" is local here.
    static bool EstCheminUNC(const QString &AChemin);
    // The size in bytes; raises the system-error exception when the file cannot be examined.
    static int64_t GetSize(const QString &AChemin);
    // The size with its unit, "%.*f%s": divided by 1024 as long as the result stays at least
    // 1, four times at most; 2 decimals below 10, 1 below 100, none from 100; then "o.",
    // "Ko", "Mo", "Go" or "To" with no blank ("1,50Ko" in the French locale).
    static QString TailleEnChaine(int64_t AOctets);
    // A new empty file in the temporary folder, named APrefixe, six random characters and
    // AExtension (".tmp"), given in ANomFichier. A prefix or an extension holding a separator
    // raises EArgumentException; a failure of the system, its exception.
    static void CreerFichierTemporaire(QString &ANomFichier, const QString &APrefixe,
                                       const QString &AExtension);
};
