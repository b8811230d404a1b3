#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>

#include <cstdint>

// The wish a parent or a teacher expresses for a meeting.
enum TypeVoeuRencontre : uint8_t { Facultatif, Souhaite, Indispensable, PasRencontre };
TAV_INFO_TYPE_ENUMERATION(TypeVoeuRencontre, u"Facultatif", u"Souhaite", u"Indispensable",
                          u"PasRencontre")

QString LibelleVoeuRencontre(TypeVoeuRencontre AVoeu);
// With AAvecOrigine, the label followed by ", " and who entered the wish: 0 the parent,
// 1 the teacher (another origin is taken as 0).
QString LibelleVoeuRencontreAvecOrigine(TypeVoeuRencontre AVoeu, bool AAvecOrigine,
                                        int32_t AOrigine);
