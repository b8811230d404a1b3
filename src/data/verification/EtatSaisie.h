#pragma once

#include <functional>

// What the verifications ask of the user's input. The window layer installs the
// platform's tests; without them nothing waits and no key is down.

// Keyboard, mouse or raw input waits in the thread's queue.
bool EntreeUtilisateurEnAttente();
// The Ctrl key is held down.
bool ToucheControleEnfoncee();

// Each answers the previous test.
std::function<bool()> DefinirTestEntreeUtilisateur(std::function<bool()> ATest);
std::function<bool()> DefinirTestToucheControle(std::function<bool()> ATest);
