#pragma once

// The evaluation of one council and the questions the rest of the system asks of it: the
// best place, whether a place is possible, its symptoms and for whom, whether it could be
// forced, and its score. Every query takes a council place, makes its own diagnostic or
// value and leaves the evaluation unchanged.

#include "calc/conseils/ContexteConseil.h"
#include "calc/conseils/DiagnosticPlaceConseil.h"
#include "calc/conseils/Evaluation.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <array>
#include <map>
#include <memory>

namespace EvaluationConseils {

// Per resource, the symptoms of its elements; (InvalideEx, 0) for the council itself.
using TypeSymptomesParRessource =
    std::map<std::pair<TypeGenreRessourceEx, uint32_t>, TypeSymptomes>;
// Per resource genre, the numbers whose unavailability may not be overridden.
using TypeIndisposNonLevables = std::array<TypeEnsembleCardinal, NombreGenresRessourceEx>;

class TEvaluationConseil : public TEvaluation {
public:
    using TEvaluation::TEvaluation;

    TContexteEvalConseil &ContexteConseil() const {
        return static_cast<TContexteEvalConseil &>(Contexte());
    }

    std::unique_ptr<TValeurPlace> CreerValeurPlace() override;
    std::unique_ptr<TDiagnosticPlace> CreerDiagnostic() override;

    // The grid's number of places when no place is possible. Of equal places the first
    // met (lower day, then lower slot) stays the best.
    uint32_t MeilleurePlace(int32_t &ANombrePossibles);
    uint32_t MeilleurePlace(bool &ATrouve);
    bool EstPlacePossible(uint32_t APlace);
    // Whether the place lies in the grid; ASymptomes then holds those present.
    bool SymptomesALaPlace(uint32_t APlace, TypeSymptomes &ASymptomes);
    bool AvecCoursPrioritaireObligatoire(uint32_t APlace);
    // The council itself is unavailable there.
    bool ConseilIndisponibleALaPlace(uint32_t APlace);
    // A resource is mandatory both here and at another council there; AVerrouille when
    // such a resource's other council is locked.
    bool AvecParticipantObligatoireDeuxFois(uint32_t APlace, bool &AVerrouille);
    // By overriding unavailabilities (but those of ANonLevables and the council's own) or
    // optional presences.
    bool PlaceForcable(uint32_t APlace, const TypeIndisposNonLevables &ANonLevables);
    bool CompterProfesseursGenes(uint32_t APlace, const TypeEnsembleCardinal &AProfesseurs,
                                 int32_t &ABloquants, int32_t &ALevables);
    // Higher is better; 0 outside the grid.
    int32_t ValeurALaPlace(uint32_t APlace);
    static TypeSymptomesParRessource SymptomesParRessource(const TDiagnosticPlace &ADiag);

private:
    TypeCoordGrille Coord(uint32_t APlace) const {
        return ContexteConseil().MasterConseil().PlaceEnCoord(APlace);
    }
    // Whether the place lies in the grid, with the symptoms of its resources.
    bool SymptomesParRessourceALaPlace(uint32_t APlace, TypeSymptomesParRessource &AParRessource);
};

} // namespace EvaluationConseils
