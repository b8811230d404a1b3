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
    TBaseViVur &FBase;
    uint32_t FSession;
    TypeDomaine FDomaine;
    TypeGenreRessourceEx FGenreRessource;
    TypeDateEffet FDateEffet;
};
