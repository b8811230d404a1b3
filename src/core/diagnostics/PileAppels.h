#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The call stack of the running thread, read from the return addresses on the stack. Each
// frame names its function (demangled) and its place in its module file:
//   "TPersistance::Lire(bool)+0x1c (tav+0x12a5f0)"
// A function the module does not export (a static or anonymous-namespace function, or any
// function of a program linked without its symbols exported) shows only the module offset,
// which addr2line turns into a source line. This stands for the linker's map file.

// The frames from the caller of PileDAppels outwards, ASauter of them left out first, at
// most AProfondeur of them (all for a negative depth).
QStringList PileDAppels(int32_t AProfondeur = -1, int32_t ASauter = 0);
// The same frames, one per line (CR LF between them).
QString TextePileDAppels(int32_t AProfondeur = -1, int32_t ASauter = 0);
