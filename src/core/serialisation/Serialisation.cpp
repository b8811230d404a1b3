/*
 * Registers, through four calls made one after the other, the object interfaces, the formats, the
 * stream class and the serialisable exceptions.
 */
#include "core/serialisation/Serialisation.h"

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/ObjetSerialisable.h"

void InitialiserSerialisation() {
    DeclarerInterfacesObjetSerialisable();
    DeclarerInterfacesFormats();
    TFluxSerialisable::DeclarerMetaInfoClasse();
    DeclarerExceptionsSerialisables();
}
