#include "core/containers/Conteneurs.h"

#include "core/containers/ArrayOfCardinal.h"
#include "core/containers/ArrayOfNumero.h"
#include "core/containers/ArrayOfString.h"

void InitialiserConteneurs() {
    DeclarerInterfacesArray();
    // The first class declared for an element type is the one found from that type.
    TArrayOfString::DeclarerMetaInfoClasse();
    TArrayOfCardinal::DeclarerMetaInfoClasse();
    TArrayOfCardinal_::DeclarerMetaInfoClasse();
    TArrayOfNumero::DeclarerMetaInfoClasse();
}
