#pragma once

#include <QString>

// Creates the folder (mode 0700) unless it exists; false when it cannot be made or is not
// the user's own folder closed to others, which could let them read or plant files in it.
bool CreerDossierPrive(const QString &AChemin);
// The user's own folder of the family: "$XDG_RUNTIME_DIR/Orlek", or "Orlek-<uid>" in the
// temporary folder without a runtime folder. Empty when it is not private.
QString DossierPriveUtilisateur();
// Creates ANom in the user's own folder, exclusively (a file left by an earlier run is
// removed first, and no link is followed) with mode 0600, and answers its path. Raises
// the system error of the failing call.
QString CreerFichierPrive(const QString &ANom);
