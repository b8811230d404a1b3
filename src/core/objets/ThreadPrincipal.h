#pragma once

// The program's main thread: the one that started the core. The extension registry and
// the user messages belong to it.
void EnregistrerThreadPrincipal();
bool EstThreadPrincipal();
