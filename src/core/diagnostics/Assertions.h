#pragma once

#include <QString>
#include <cstdint>

// Developer checks. Neither raises: a check must never change what the program does beyond
// showing or stopping.

// A false developer assertion: what happens is the assertion option of the calling thread
// (OptionsLibrairies.assertions: OptionAssertThreadPrincipal on the main thread,
// OptionAssertAutreThread elsewhere): nothing (cAssertStd), a break into the debugger
// (cAssertAsmInt3), or the text and the call stack in a box (cAssertDialogue; a box can be
// shown on the main thread only). The text and the stack go to the debugger output too.
void AssertionDeveloppeur(const QString &ATexte);

// When ACondition holds and the developer mode is on (OptionsLibrairies.debug): AMessage and
// the caller's call stack (AProfondeurPile frames, all for a negative depth) in a box titled
// "DEBUG" with OK and Cancel; OK stops in the debugger, Cancel goes on.
void ControleDebug(const QString &AMessage, bool ACondition, int32_t AProfondeurPile);
