#pragma once

#include "core/objets/Interface.h"

#include <QString>

// The folder manager of a base, found in its extension dictionary.
struct IGestionnaireRepertoire : IInterface {
    TAV_GUID("{4F55F1EC-12C3-482D-8903-7275E8EBFC4F}")
    // The folder of a kind ("ARCHIVAGE", "SAUVEGARDE"); empty when it has none.
    virtual QString GetRepertoire(const QString &AGenre) = 0;
};
