#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The national documents a setting applies to: the diploma sheet and the three kinds of
// school record booklet. Ordinals are the stored values.
enum TypeDocumentConcerne : uint8_t {
    Doc_FicheBrevet,
    Doc_LivretScolaireStandard,
    Doc_LivretScolaireGeneral,
    Doc_LivretScolairePro
};
using TypesDocumentsConcernes =
    TEnsembleDe<TypeDocumentConcerne, Doc_FicheBrevet, Doc_LivretScolairePro>;
TAV_INFO_TYPE_ENUMERATION(TypeDocumentConcerne, u"Doc_FicheBrevet", u"Doc_LivretScolaireStandard",
                          u"Doc_LivretScolaireGeneral", u"Doc_LivretScolairePro")
TAV_INFO_TYPE_ENSEMBLE(TypesDocumentsConcernes, TypeDocumentConcerne, 0, 3)
