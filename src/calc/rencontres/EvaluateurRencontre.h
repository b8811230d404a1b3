#pragma once

// The values of every place of a meeting session for one parent-teacher meeting: the meeting
// constraints applied to a table of place values, the best place, the meeting's urgency
// (NonUrgence, the lower the more urgent) and the questions of the solver and the meeting
// service. Place 1440 stands for none.

#include "calc/rencontres/JeuDeContraintesRencontres.h"

#include "school/types/Diagnostic.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <array>
#include <cstdint>
#include <memory>

class TBaseViVur;
class TDiagnostics;
class TValeursPlaces;

class TEvaluateurRencontre {
public:
    static constexpr uint32_t PlaceAucune = 1440;
    static constexpr int32_t CoefficientDureeSansPlace = -10;
    static constexpr int32_t CoefficientEcart = 10;
    static constexpr int32_t CoefficientNombrePlaces = 1;
    // By priority rank 1 to 8 (index rank - 1).
    static constexpr std::array<int32_t, 8> BonusPriorite = {-5000000, -4000000, -3000000, -2000000,
                                                             -1000000, 0,        1000000,  2000000};

    explicit TEvaluateurRencontre(TBaseViVur &ABase);
    ~TEvaluateurRencontre();
    TEvaluateurRencontre(const TEvaluateurRencontre &) = delete;
    TEvaluateurRencontre &operator=(const TEvaluateurRencontre &) = delete;

    // Over every place with the meeting's own duration, no callback, the urgency kept. The
    // values are the evaluator's; the diagnostics too, nil unless asked. The meeting's row
    // must exist (EExceptionArticleInexistant).
    uint32_t EvaluerRencontre(uint32_t ARencontre, bool AAvecDiagnostics,
                              const TypeDiagnostics &AFiltre, TValeursPlaces *&AValeurs,
                              TDiagnostics *&ADiagnostics);
    uint32_t EvaluerRencontreAvecDuree(uint32_t ARencontre, uint32_t ADuree, bool AAvecDiagnostics,
                                       const TypeDiagnostics &AFiltre);
    // Between APremiere and ADerniere with the meeting's own duration; AMajUrgence writes
    // the new NonUrgence into the row when it changed.
    uint32_t MeilleurePlaceRencontre(uint32_t ARencontre, uint32_t APremiere, uint32_t ADerniere,
                                     const TRappelGene &ARappel, const TypeDiagnostics &AFiltre,
                                     bool AMajUrgence);

    // True for an absent meeting or guardian; false for a meeting not placed. Otherwise
    // whether the guardian is busy or hard unavailable at the meeting's place.
    bool PlaceRencontreImpossiblePourResponsable(uint32_t ARencontre, uint32_t AResponsable);
    // Whether a person of the meeting is hard unavailable at APlace.
    bool PresenceIndisponibiliteDure(uint32_t ARencontre, uint32_t APlace);

    // The meetings of its session sharing its teacher or a guardian, ascending, whatever
    // their state.
    static TCardinalDynArray CousinsRencontre(TBaseViVur &ABase, uint32_t ARencontre,
                                              bool AAvecElleMeme);
    // Adds to ARencontres the cousins overlapping [APlace, APlace + ADuree - 1] (ADuree 0: the
    // meeting's own); false at the first locked one unless AForcerVerrous, what was added so
    // far kept.
    static bool RencontresADeposer(TBaseViVur &ABase, uint32_t ARencontre, uint32_t APlace,
                                   uint32_t ADuree, bool AForcerVerrous,
                                   TypeEnsembleCardinal &ARencontres);

    TValeursPlaces &Valeurs() const { return *FValeurs; }
    TDiagnostics &Diagnostics() const { return *FDiagnostics; }
    TJeuDeContraintesRencontres &JeuDeContraintes() const { return *FJeu; }

private:
    uint32_t EvaluerPlaces(uint32_t ARencontre, uint32_t ADuree, uint32_t APremiere,
                           uint32_t ADerniere, const TRappelGene &ARappel, bool AAvecDiagnostics,
                           const TypeDiagnostics &AFiltre, bool AMajUrgence);

    TBaseViVur &FBase;
    std::unique_ptr<TJeuDeContraintesRencontres> FJeu;
    std::unique_ptr<TValeursPlaces> FValeurs;
    std::unique_ptr<TDiagnostics> FDiagnostics;
};
