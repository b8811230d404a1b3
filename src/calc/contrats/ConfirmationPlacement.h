#pragma once

#include "core/objets/Interface.h"

#include <QString>

// The question put to the user before a calculation that places courses deletes timetable
// changes made week by week. The windows implement it and register it in the base's
// extension dictionary; without one the placement goes ahead, as in batch runs and tests.
struct IConfirmationPlacement : IInterface {
    TAV_GUID("{43809ABD-52F6-41F1-A09C-E5D5C39FE0E1}")
    // The yes/no question: AQuestion first, then ATexte. False when the user answered No;
    // closing the question any other way is an acceptance.
    virtual bool ConfirmerPlacement(const QString &AQuestion, const QString &ATexte) = 0;
};
