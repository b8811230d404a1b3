#include "core/conteneurs/Conteneurs.h"

#include "core/conteneurs/ArrayOfCardinal.h"
#include "core/conteneurs/ArrayOfNumero.h"
#include "core/conteneurs/ArrayOfString.h"

void InitialiserConteneurs() {
    DeclarerInterfacesArray();
    // The first class declared for an element type is the one found from that type.
    TArrayOfString::DeclarerMetaInfoClasse();
    TArrayOfCardinal::DeclarerMetaInfoClasse();
    TArrayOfCardinal_::DeclarerMetaInfoClasse();
    TArrayOfNumero::DeclarerMetaInfoClasse();
}
