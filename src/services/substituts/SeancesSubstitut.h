#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "core/conteneurs/CardinalDomaine.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <functional>

class TServiceSubstitutDirect;

// One session's step of an operation on sessions: false when it fails without raising;
// ACoursResultat receives the course that now carries the change (0: the session's own).
using TEtapeSeance =
    std::function<bool(const TypeCardinalDomaine &ASeance, uint32_t &ACoursResultat)>;

struct TOptionsSeances {
    // The operation gives back the resulting sessions (ACoursEtDomainesResultat).
    bool AvecResultat = false;
    // A failed session is listed only while its course exists (not for the un-cancelling).
    bool SeulementCoursExistants = true;
};

// The array form of the operations of the substitution service whose name ends in Seances:
// one transaction whatever the option, each session of a copy of the input in order, its
// failure handed to a partial modification result over the courses. A failure that result
// does not absorb leaves every session (but a vanished one) in the failed lists and passes
// on. The out lists are given what they hold also when an exception leaves; the transaction
// then rolls back.
TPtr<IResultat> AppliquerSurSeances(TServiceSubstitutDirect &AService,
                                    const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                    const TEtapeSeance &AEtape, TOptionsSeances AOptions,
                                    TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                    TypeOptionOperationTableau AOption);
