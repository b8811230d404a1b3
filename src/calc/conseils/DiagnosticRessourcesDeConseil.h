#pragma once

// The marks of the candidate resources of a council: what each would hamper at the
// council's current place. The candidates are tried on a copy of the council's course in a
// transaction of the base that is always rolled back.

#include "calc/analyse/DiagnosticPlace.h"

#include "core/conteneurs/Domaine.h"
#include "school/types/DateEffet.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <map>
#include <span>

class TBaseViVur;

class TDiagnosticRessourcesDeConseil {
public:
    // Every candidate has an entry; DetailMatieres stays empty.
    using TypeDiagsCandidates = std::map<uint32_t, TypeDiagnosticsEtDetailMatieres>;

    // ADateEffet is kept for the frame and not read by the queries.
    TDiagnosticRessourcesDeConseil(TBaseViVur &ABase, uint32_t ASession,
                                   TypeGenreRessourceEx AGenreRessource, TypeDomaine ADomaine,
                                   const TypeDateEffet &ADateEffet);

    // ACours is the council's course; ARessourceRemplacee the resource being replaced, 0
    // when one is added. A course that is no council's of the session raises the tables'
    // missing-article error. Other kinds than teachers, rooms, pupils, guardians and staff
    // give no candidate.
    TypeDiagsCandidates GetDiagsToutesCandidates(uint32_t ACours, uint32_t ARessourceRemplacee);

    // The diagnostics the frame offers as filters for councils.
    static TypeDiagnostics DiagnosticsProposes(TBaseViVur &ABase, uint32_t ASession);
    // DiagAucun for the symptoms the frame never shows.
    static TypeDiagnostic DiagnosticDeSymptome(TypeSymptome ASymptome);

private:
    // Each room in turn in the council itself (the replaced one taken out first), marked with
    // what it adds to the council's own diagnostics at its place; a room already busy or
    // refused by the council service is left as the copy found it.
    void SimulerSalles(uint32_t ACours, std::span<const uint32_t> ASalles,
                       uint32_t ARessourceRemplacee, TypeDiagsCandidates &ADiags);
    // Every shown diagnostic of the council's evaluation at the place, whatever its resource.
    TypeDiagnostics DiagnosticsALaPlace(uint32_t ACours, uint32_t APlace);

    TBaseViVur &FBase;
    uint32_t FSession;
    TypeDomaine FDomaine;
    TypeGenreRessourceEx FGenreRessource;
    TypeDateEffet FDateEffet;
};
