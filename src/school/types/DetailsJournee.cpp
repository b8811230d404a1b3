/*
 * Derives the ordered dates and their bounds by passing the keys through a date set, since a QHash
 * iterates in arbitrary order.
 */
#include "school/types/DetailsJournee.h"

#include "school/types/EnsembleDateTime.h"

QList<TDateTime> TDetailsJournee::KeysOrdonnees() const {
    TypeEnsembleDateTime dates;
    for (auto it = cbegin(); it != cend(); ++it) dates.Add(it.key());
    return dates.Items();
}

// Rebuilds the whole ordered list at each call.
TDateTime TDetailsJournee::BorneDateInf() const {
    const QList<TDateTime> dates = KeysOrdonnees();
    return dates.isEmpty() ? 0.0 : dates.first();
}

TDateTime TDetailsJournee::BorneDateSup() const {
    const QList<TDateTime> dates = KeysOrdonnees();
    return dates.isEmpty() ? 0.0 : dates.last();
}
