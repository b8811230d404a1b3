#pragma once

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>

class TCustomXi;

// The kinds of change a table announces.
using TypeOperation = uint8_t;
constexpr TypeOperation cNotifGenerique = 0;
// The records about to be created; a listener may still change them.
constexpr TypeOperation cNotifAvantCreation = 1;
constexpr TypeOperation cNotifApresCreation = 2;
// The numbers and their new records; the stored rows still hold the old ones.
constexpr TypeOperation cNotifAvantModification = 3;
constexpr TypeOperation cNotifApresModification = 4;
// The rows about to go, still readable.
constexpr TypeOperation cNotifAvantSuppression = 5;
constexpr TypeOperation cNotifApresSuppression = 6;

inline bool EstNotificationAvant(TypeOperation AOperation) {
    return AOperation == cNotifAvantCreation || AOperation == cNotifAvantModification ||
           AOperation == cNotifAvantSuppression;
}
inline bool ArticlesLisibles(TypeOperation AOperation) {
    return AOperation >= cNotifApresCreation && AOperation <= cNotifAvantSuppression;
}
inline bool EstNotificationApres(TypeOperation AOperation) {
    return AOperation == cNotifApresCreation || AOperation == cNotifApresModification ||
           AOperation == cNotifApresSuppression;
}

// Where a table sends the notices of its checked writes (the base's publisher). A table
// asks AEcouteurs first, so that nothing is built when nobody listens.
class INotificationXi {
public:
    virtual ~INotificationXi() = default;
    virtual bool AEcouteurs(const TCustomXi &ATable) const = 0;
    // ARecords: for kinds 1 and 3, one record per number, in the numbers' order; nil
    // otherwise.
    virtual void Notifier(TCustomXi &ATable, TypeOperation AOperation,
                          const TCardinalDynArray &ANumeros, const void *ARecords) = 0;
    // The table is going: its listeners go with it, so that a later table at the same
    // address starts with none.
    virtual void OublierTable(const TCustomXi &ATable) { (void)ATable; }
};
