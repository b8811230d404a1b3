#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// What the program says to a debugger. A debugger is attached when the kernel names a tracer
// of the process (TracerPid in /proc/self/status); without one, debugger output goes nowhere
// and a break request is ignored, as a break would otherwise end the program.

// True when the process is traced now (asked of the kernel at each call: a debugger may
// attach or detach at any time).
bool DebogueurAttache();
// The answer from the text of /proc/self/status: a TracerPid line with a number other than 0.
bool DebogueurAttacheSelonStatut(const QByteArray &AStatut);

// Where the debugger output goes: one line at a time, without its line end.
using TSortieDebogueur = std::function<void(const QString &ALigne)>;
// Replaces the output (the standard error while a debugger is attached); answers the former
// one. An empty output restores the standard one. For tests.
TSortieDebogueur DefinirSortieDebogueur(TSortieDebogueur ASortie);

// One line to the debugger output; a final line end of the text is not doubled. Any thread.
void TraceDebogueur(const QString &ATexte);

// Stops in the debugger (SIGTRAP) when one is attached; otherwise does nothing.
void PointArretDebogueur();
