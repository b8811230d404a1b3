#pragma once

// The diagnosis of a council at one place, line by line, on the council sheet: the council
// is evaluated there and each symptom of a line's resource sets one bit of that line's word
// at every place the council would cover.

#include "calc/analyse/DiagnosticPlace.h"

#include "school/types/GenreRessource.h"
#include "school/types/ListeNumerosEtDomainesCycle.h"

#include <cstdint>
#include <map>
#include <utility>

class TBaseViVur;
namespace EvaluationConseils {
class TEvaluation;
}
struct TypeFicheConseil;

// Per resource, per symptom, the councils or courses in the way with their weeks, in the
// order the diagnostic gave them.
class TSymptomeEtGenantsParGenreRessourceExEtNumero {
public:
    using TypeSymptomesEtGenants = std::map<TypeSymptome, TypeNumerosEtDomainesCycle>;

    void Clear() { FParRessource.clear(); }
    // A symptom met again appends its items to those already held.
    void Add(TypeGenreRessourceEx AGenre, uint32_t ANumero, TypeSymptome ASymptome,
             const TypeNumerosEtDomainesCycle &AGenants);
    // Null when the resource has no entry.
    const TypeSymptomesEtGenants *GetSymptomesEtGenants(TypeGenreRessourceEx AGenre,
                                                        uint32_t ANumero) const;

private:
    std::map<std::pair<TypeGenreRessourceEx, uint32_t>, TypeSymptomesEtGenants> FParRessource;
};

// Bit 4 is never used; symptoms without a bit of their own take bit 7.
uint16_t BitDiagnosticRubrique(TypeSymptome ASymptome);

class TWrapperEvaluateurConseil {
public:
    explicit TWrapperEvaluateurConseil(TBaseViVur &ABase) : FBase(ABase) {}

    struct TypePlacement {
        uint32_t Place = 0;
        uint32_t NombrePlaces = 0;
    };
    // AEvaluation is the caller's evaluation of the council held over the sheet. The words
    // of the first place's day are cleared first, those of other days kept; a sheet whose
    // session has gone is left untouched.
    void RemplirFicheConseil(TypePlacement APlacement, TypeFicheConseil &AFiche,
                             EvaluationConseils::TEvaluation &AEvaluation);
    const TSymptomeEtGenantsParGenreRessourceExEtNumero &SymptomesEtGenants() const {
        return FSymptomesEtGenants;
    }

private:
    TBaseViVur &FBase;
    // Set only while the sheet is being filled.
    TypeFicheConseil *FFiche = nullptr;
    TSymptomeEtGenantsParGenreRessourceExEtNumero FSymptomesEtGenants;
};
