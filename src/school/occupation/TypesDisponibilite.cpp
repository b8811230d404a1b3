/*
 * Allocates, frees and clears the fixed-size diagnostic arrays through raw pointers that the
 * caller holds.
 */
#include "school/occupation/TypesDisponibilite.h"

#include "core/socle/Exceptions.h"

#include <algorithm>

void AllouerDiagnosticsConseil(TypeDiagnosticRessourceConseil &ADiagnostics, uint32_t ANombre) {
    if (ANombre > NombreMaxPlacesCycle) LeverErreurEtendue();
    // The pointer must be null or own an array from here. A refused count has already left, so the
    // old array survives it.
    delete ADiagnostics;
    ADiagnostics = new TypeSimpleDiagRessourceConseil{};
}

void LibererDiagnosticsConseil(TypeDiagnosticRessourceConseil &ADiagnostics) {
    delete ADiagnostics;
    ADiagnostics = nullptr;
}

void EffacerDiagnosticsConseil(TypeDiagnosticRessourceConseil ADiagnostics, uint32_t AIndice,
                               uint32_t ANombre) {
    if (!ADiagnostics || AIndice >= NombreMaxPlacesCycle) return;
    // The count is cut before the addition: AIndice 16380 with ANombre 10 gives min(10, 4), so fin
    // is 16384.
    const uint32_t fin = AIndice + std::min(ANombre, NombreMaxPlacesCycle - AIndice);
    std::fill(ADiagnostics->begin() + AIndice, ADiagnostics->begin() + fin,
              TypeDiagnosticsConseil{});
}
