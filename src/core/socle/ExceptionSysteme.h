#pragma once

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <QString>
#include <cstdint>

// The system's error codes are the errno values of the calls that failed.

// The usual template: the code (%0, eight hexadecimal digits), its text (%1) and the name of
// the failed call (%2).
TAV_RESSOURCE(ExceptionSysteme, RS_ErreurInterne_DSS, "Erreur interne (%2:s, 0x%0:.8x) : %1:s")

// The system's text for an error code, in French for the codes this program meets.
QString TexteErreurSysteme(uint32_t ACode);

// AFormat filled with ACode, its text and AContexte (arguments 0, 1 and 2).
QString FormaterErreurSysteme(const QString &AFormat, uint32_t ACode, const QString &AContexte);
// An exception of the base class with that message, for the caller to throw.
Exception ExceptionErreurSysteme(const QString &AFormat, uint32_t ACode, const QString &AContexte);

// The same with the calling thread's last error.
QString FormaterDerniereErreurSysteme(const QString &AFormat, const QString &AContexte);
Exception ExceptionDerniereErreurSysteme(const QString &AFormat, const QString &AContexte);

uint32_t DerniereErreurSysteme();
// 0 when AResultat holds, else the calling thread's last error.
uint32_t ErreurSiEchec(bool AResultat);

// The failure of an ICU call, reported like a failed system call with ICU's error name.
[[noreturn]] void LeverErreurIcu(const char *AFonction, int32_t ACodeIcu);
