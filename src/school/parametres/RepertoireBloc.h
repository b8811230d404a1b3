#pragma once

#include <QString>

class TParametresBase;

// The default folder of a block's files (archives, backups): the base's folder manager's
// folder for AGenre, with ASousRepertoire under it when ASousRepertoireSousConfigure;
// without one, ASousRepertoire in the base file's folder, or alone without a base file.
QString RepertoireParDefautDeBloc(const TParametresBase &ABloc, const QString &AGenre,
                                  const QString &ASousRepertoire,
                                  bool ASousRepertoireSousConfigure);
// The folder made with its missing parents; false when it is empty or cannot be made, so a
// failed creation never passes silently.
bool CreerRepertoireDeBloc(const QString &ARepertoire);
