#pragma once

// The process runs with the system administrator's rights (root).
bool EstAdministrateur();

// The process's environment block (the process's, as threads share it here).
char **BlocEnvironnementThread();
