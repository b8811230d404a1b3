#pragma once

#include <QString>

// Called by the start-up and shut-down code of units ("Initialisation du module Times.").
// It records nothing; it is where a developer puts a breakpoint or a print. It sits at the
// bottom of the layer so that any unit may call it.
void TracerModule(const QString &ATexte);
