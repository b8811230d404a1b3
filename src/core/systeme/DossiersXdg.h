#pragma once

#include <QString>

// The product family's folder name, under every root folder of the program.
inline const QString NomDossierFamille = QStringLiteral("Orlek");

// The user's XDG folders, without a trailing separator. The program writes only under them
// (and under the temporary folder), never beside its executable.
QString DossierDonneesUtilisateur();       // $XDG_DATA_HOME, ~/.local/share
QString DossierConfigurationUtilisateur(); // $XDG_CONFIG_HOME, ~/.config
QString DossierEtatUtilisateur();          // $XDG_STATE_HOME, ~/.local/state
QString DossierDocumentsUtilisateur();     // XDG_DOCUMENTS_DIR, ~/Documents
// The machine's configuration folder: the first of $XDG_CONFIG_DIRS, /etc/xdg.
QString DossierConfigurationMachine();
// The first absolute entry of $XDG_DATA_DIRS, else /usr/local/share.
QString DossierDonneesMachine();
