/*
 * Adapts TypeDomaine to generic code that knows values only by untyped address. Each routine casts
 * that address back, so it must point to a live TypeDomaine.
 */
#include "school/types/CompagnonsDomaine.h"

#include "core/serialisation/Formateur.h"

int32_t TComparerDomaine::ComparerDomaines(const void *a, const void *b) {
    return TypeDomaine::Comparer(*static_cast<const TypeDomaine *>(a),
                                 *static_cast<const TypeDomaine *>(b));
}

void TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation AMode, void *AContenu,
                                           IFormatter *AFormateur) {
    TypeDomaine &domaine = *static_cast<TypeDomaine *>(AContenu);
    // Reading overwrites the domain in place; a mode other than these two touches neither the
    // domain nor the formatter.
    switch (AMode) {
    case TypeModeSerialisation::mSerialise: AFormateur->WriteUInt64(domaine.Valeur); break;
    case TypeModeSerialisation::mDeserialise: domaine.Valeur = AFormateur->ReadUInt64(); break;
    }
}

QString TStringReprDomaine::ToStringRepr(const void *AContenu) {
    return static_cast<const TypeDomaine *>(AContenu)->ToString();
}
