#pragma once

#include "core/conteneurs/Domaine.h"

#include <QString>

#include <cstdint>

class TBaseViVur;

// What the user was told before a calculation that places courses over ADomaine.
enum TypeConfirmationAmenagements : uint8_t {
    cAucunAmenagement = 0,     // nothing would be deleted: no question asked
    cAmenagementsRefuses = 1,  // the user answered No: the calculation is not run
    cAmenagementsAcceptes = 2, // accepted; only week-by-week changes of courses were found
    cHistoriquesAcceptes = 3   // accepted; history courses meet ADomaine
};

// Whether placing courses over ADomaine deletes timetable changes made week by week (history
// courses meeting ADomaine, or courses not held as planned there), and if so the user's
// answer through the base's IConfirmationPlacement (accepted when none is registered).
// ASurPeriodeActive (0 or 1) picks the texts ending with "sur la période active.";
// ASuppressionCertaine, the texts of a certain deletion rather than a possible one.
TypeConfirmationAmenagements
ConfirmerSuppressionAmenagements(TBaseViVur &ABase, TypeDomaine ADomaine, uint8_t ASurPeriodeActive,
                                 const QString &AQuestion, bool ASuppressionCertaine);
