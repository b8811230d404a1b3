#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// The support of a teacher's post. Ordinals are the stored values.
enum TypeSupport : uint8_t { Principal, Secondaire, Gele };
TAV_INFO_TYPE_ENUMERATION(TypeSupport, u"Principal", u"Secondaire", u"Gele")

// "P" or "Principal", "S" or "Secondaire", case ignored and untrimmed; any other text is Gele.
TypeSupport SupportDeStr(const QString &ATexte);
QString StrSupport(TypeSupport ASupport);
