#pragma once

// The ordered start-up of the units of the users base (what they register), called once by
// main and by the layer's tests, after the layers below.
void InitialiserUsers();

// The application level's part, once its global events exist and before any window: the
// default rights of users-base groups, then the connected user's rights object under its
// two interfaces. Retirer removes both, the rights first, while the events still exist.
void EnregistrerDroitsApplication();
void RetirerDroitsApplication();
