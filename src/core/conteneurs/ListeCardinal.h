#pragma once

#include "core/conteneurs/Liste.h"

class TObjetInterfacable;

using TypeListeCardinal = TypeListe<uint32_t>;
using TypeListeInteger = TypeListe<int32_t>;
using TypeListeBoolean = TypeListe<bool>;
// References not owned: removing one does not free its object.
using TypeListeObjet = TypeListe<TObjetInterfacable *>;
// Interface references, each holding one count on its object.
using TypeListeInterface = TypeListe<TPtr<IInterface>>;

extern template class TypeListe<uint32_t>;
extern template class TypeListe<int32_t>;
