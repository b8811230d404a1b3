#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/objets/Interface.h"
#include "school/types/DateEffet.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenrePeriode.h"

#include <cstdint>

class TValeursPlacesAssouplies;

// The courses in the way of a course the solver cannot place: the violations it would take
// part in at a place, and the sets of courses that, moved together, would clear them all.
struct ICoursComplices : IInterface {
    TAV_GUID("{6C1D2B7E-3A9F-4E55-9B0C-71E2D84F5A13}")
    // True when the course simulated at APlace on the weeks of AFrequence takes part in at
    // least one violation (only forced ones with ASeulementSiViolationForcee).
    virtual bool ChercherPourCoursNumeroEvalue(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                               const TypeDiagnostics &ADiagnostics,
                                               TValeursPlacesAssouplies &AValeursPlaces,
                                               uint32_t APlace, TypeGenrePeriode AFrequence,
                                               bool ASeulementSiViolationForcee,
                                               bool AModeAutomatique) = 0;
    // The sets of at most ANbMaxGenants courses from the last search, easiest first.
    virtual int32_t TrouverEtTrierEnsemblesGenants(int32_t ANbMaxGenants,
                                                   TValeursPlacesAssouplies &AValeursPlaces) = 0;
    // A copy of set AIndice's courses (0-based).
    virtual TypeEnsembleCardinal GetEnsemblesGenants(int32_t AIndice) const = 0;
};

// Makes the search object of one calculation; registered in the base's extension dictionary.
struct ICreateurCoursComplices : IInterface {
    TAV_GUID("{0E84C5A2-5F7B-4D3C-A1E9-2B6F93D07C48}")
    virtual TPtr<ICoursComplices> CreerCoursComplices(const TypeDateEffet &ADateEffet,
                                                      TypeDomaine ADomaineAffichage) = 0;
};
