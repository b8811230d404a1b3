#pragma once

#include "core/serialisation/InfoType.h"

#include <cstdint>

// What a locker document is. Ordinals are the stored values.
enum TypeGenreDocumentCasier : uint8_t { GDC_DocCasier, GDC_DocPedagogique, GDC_DocPartage };
TAV_INFO_TYPE_ENUMERATION(TypeGenreDocumentCasier, u"GDC_DocCasier", u"GDC_DocPedagogique",
                          u"GDC_DocPartage")
