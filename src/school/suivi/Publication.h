#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The audiences a memo is published to. Ordinals are the stored values, bit n of the set.
enum TypePublication : uint8_t { tp_DirIzirorar, tp_Enseignant, tp_Responsable, tp_Eleve };
TAV_INFO_TYPE_ENUMERATION(TypePublication, u"tp_DirIzirorar", u"tp_Enseignant", u"tp_Responsable",
                          u"tp_Eleve")
using TypesPublication = TEnsembleDe<TypePublication, tp_DirIzirorar, tp_Eleve>;
TAV_INFO_TYPE_ENSEMBLE(TypesPublication, TypePublication, 0, 3)

// Adds (true) or removes (false) school life, or the teachers.
inline void DefinirPublicationDirIzirorar(TypesPublication &APublications, bool APublier) {
    APublier ? APublications.Inclure(tp_DirIzirorar) : APublications.Exclure(tp_DirIzirorar);
}
inline void DefinirPublicationEnseignant(TypesPublication &APublications, bool APublier) {
    APublier ? APublications.Inclure(tp_Enseignant) : APublications.Exclure(tp_Enseignant);
}
