/*
 * Works out the default folder for a block's files and creates a folder when asked.
 */
#include "school/parametres/RepertoireBloc.h"

#include "core/systeme/Path.h"
#include "data/parametres/ParametresBase.h"
#include "data/parametres/PersistanceParametresBase.h"

#include <QDir>

#include <algorithm>

QString RepertoireParDefautDeBloc(const TParametresBase &ABloc, const QString &AGenre,
                                  const QString &ASousRepertoire,
                                  bool ASousRepertoireSousConfigure) {
    const QString configure = ABloc.RepertoireDeGenre(AGenre);
    // A configured folder wins; ASousRepertoireSousConfigure has no effect once this branch is
    // passed.
    if (!configure.isEmpty())
        return ASousRepertoireSousConfigure ? TPath::Make(configure, ASousRepertoire) : configure;
    const QString fichier = ABloc.Persistance() ? ABloc.Persistance()->NomFichierBase() : QString();
    // A file of the other system keeps its back-slashes.
    const qsizetype separateur = std::max(fichier.lastIndexOf(u'\\'), fichier.lastIndexOf(u'/'));
    // With no separator the position is -1 and the folder is empty; "D:/bases/x.dat" has its last
    // one at 8 and gives "D:/bases".
    return TPath::Make(separateur < 0 ? QString() : fichier.left(separateur), ASousRepertoire);
}

bool CreerRepertoireDeBloc(const QString &ARepertoire) {
    // mkpath also succeeds when the folder already exists.
    return !ARepertoire.isEmpty() && QDir().mkpath(ARepertoire);
}
