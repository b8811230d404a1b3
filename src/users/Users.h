#pragma once

#include "core/systeme/InformationApplication.h"

#include <QString>

// The ordered start-up of the units of the users base (what they register), called once by
// main and by the layer's tests, after the layers below.
void InitialiserUsers();

// The application level's part, once its global events exist and before any window: the
// default rights of users-base groups, then the connected user's rights object under its
// two interfaces. Retirer removes both, the rights first, while the events still exist.
void EnregistrerDroitsApplication();
void RetirerDroitsApplication();

// The application's users base: the ".profils" file of ADossier is read, or made with its
// default rows when there is none, and its manager registered under
// IGestionBaseUtilisateurs and IGestionNetBaseUtilisateurs, for the school bases the
// application makes. A refusal raises "Problème sur le fichier des profils utilisateurs"
// with the reason on the next line; nothing is registered then. Nothing when one is open.
void OuvrirBaseUtilisateursApplication(const TPtr<IInformationApplication> &AContexte,
                                       const QString &ADossier);
// The manager withdrawn, then its base closed.
void FermerBaseUtilisateursApplication();
