#pragma once

#include "core/dates/Times.h"
#include "school/types/DemiJournee.h"

#include <QHash>
#include <QList>

// The half-days concerned on each date.
class TDetailsJournee : public QHash<TDateTime, TypeSetDemiJournee> {
public:
    // The dates, each once, increasing.
    QList<TDateTime> KeysOrdonnees() const;
    // The first and last dates; 0 when there is none.
    TDateTime BorneDateInf() const;
    TDateTime BorneDateSup() const;
};
