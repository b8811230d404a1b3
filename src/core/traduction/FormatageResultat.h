#pragma once

#include "core/objets/ObjetInterfacable.h"

#include <QString>
#include <cstdint>

struct IResultat;

// Bit 0 of FormaterResultat's options: the details on one line, in brackets.
inline constexpr uint32_t OptionFormatageCompact = 1;

// The result's message, then its details (every descendant, depth first), each by its
// message; without details, the message alone.
void FormaterResultat(QString &ATexte, const TPtr<IResultat> &AResultat, uint32_t AOptions);
// Shows the result in its full form and answers as AfficherMessageSimple does; a
// cancellation shows nothing and answers 1 when ASilencieuxPossible.
int32_t AfficherResultat(const TPtr<IResultat> &AResultat, const QString &ATitre,
                         bool ASilencieuxPossible, bool AOption);
