#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// The distinction awarded with the national diploma.
enum TypeMentionBrevet : uint8_t { tmbAucune, tmbAssezBien, tmbBien, tmbTresBien };
TAV_INFO_TYPE_ENUMERATION(TypeMentionBrevet, u"tmbAucune", u"tmbAssezBien", u"tmbBien",
                          u"tmbTresBien")

// Empty for tmbAucune.
QString LibelleMentionBrevet(TypeMentionBrevet AMention);
