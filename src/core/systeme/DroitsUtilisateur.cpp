/*
 * Reads the effective user id and the process's global environment.
 */
#include "core/systeme/DroitsUtilisateur.h"

#include <unistd.h>

extern char **environ;

bool EstAdministrateur() { return ::geteuid() == 0; }

char **BlocEnvironnementThread() { return environ; }
