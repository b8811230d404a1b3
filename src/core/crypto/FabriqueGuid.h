#pragma once

#include "core/objets/Guid.h"
#include "core/socle/ClasseFinalisable.h"

#include <QString>

// New GUIDs (random, version 4) from the system's random source; a failure of the source
// raises.
class TKvFactoryGUID : public TClasseNonInstanciable {
public:
    static TGUID NouveauGUID();
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case digits.
    static QString CreateGUID();
    // 32 upper-case hexadecimal digits of the 16 bytes in memory order (the first three
    // fields therefore least significant byte first).
    static QString CreateGUIDHexa();
};
