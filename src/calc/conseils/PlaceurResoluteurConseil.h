#pragma once

// The council placer of the search skeleton: what a council placement is, how it is played
// on the base, which councils are in its way, which places a council may take and in what
// order, and which displaced council to re-place next. It reads the base only through the
// council evaluator and writes it only through the council-course service, each move and
// each trial inside its own transaction of the in-memory base.

#include "calc/conseils/DiagnosticPlaceConseil.h"
#include "calc/conseils/EvaluationConseil.h"
#include "calc/conseils/PlacementConseil.h"
#include "calc/resolution/Squelette.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TBaseViVur;
struct IServiceCoursConseilDeClasse;

// A candidate with its value while the candidates are sorted.
struct TypeTriPlacementConseil {
    TypePlacementConseil Placement;
    int32_t Valeur = 0;
};

// Fewer councils moved first, then the higher value, then the earlier day and slot; 0 only
// between equal candidates.
int32_t ComparerTriPlacementConseil(const TypeTriPlacementConseil &A,
                                    const TypeTriPlacementConseil &B);

// Sets, before each listing of candidates, how many councils one candidate may move out at
// the depth explored.
using TProcReglerNbMaxGenants = std::function<void(int32_t AProfondeur, int32_t &AMaximum)>;

// What a placer did, for the benchmarks and the closing figures.
struct TypeCompteursPlaceurConseil {
    int64_t Listes = 0;
    int64_t Essais = 0; // trial transactions of candidates that move councils
    int64_t Poses = 0;
    int64_t Refus = 0;
};

class TPlaceurResoluteurConseil : public IPlaceurResoluteur<TypePlacementConseil> {
public:
    // A pass whose candidates pass this count ends as the depth limit ends it: the width
    // of a pass is otherwise bounded only by memory, and the allocator must not be the one
    // to stop it.
    static constexpr int64_t KNbMaxNoeudsParPasse = 200000;

    TPlaceurResoluteurConseil(TBaseViVur &ABase, uint32_t ASession,
                              TProcReglerNbMaxGenants AReglerNbMaxGenants,
                              int64_t ANbMaxNoeudsParPasse = KNbMaxNoeudsParPasse);
    ~TPlaceurResoluteurConseil() override;

    IReplacement<TypePlacementConseil> SituationInitiale(uint32_t ACours) override;
    // Automatic tasks and display notifications held back for the run.
    void Debut() override;
    void Fin() override;
    TPtr<ITransactionBase> Poser(uint32_t ACours, const TypePlacementConseil &APlacement,
                                 uint32_t &AFractionne, bool &AFractionneAPlacer) override;
    std::unique_ptr<IEnumerateurPlacements<TypePlacementConseil>>
    EnumererPlacements(uint32_t ACours, const TypeEnsembleCardinal &ADejaPlaces,
                       const TypePlacementConseil &APlacementCourant,
                       TypeProfondeur AProfondeur) override;
    // The council with the fewest days holding a possible place, or, failing that, with
    // the smaller mandatory presence (mandatory participants times slots).
    uint32_t ChoisirCours(const TCardinalDynArray &ACours) override;
    bool PlacementsEquivalents(const TypePlacementConseil &, const TypePlacementConseil &,
                               QString &) override {
        return false;
    }
    bool BlocageTardif() override { return true; }
    // Starts the node count of the pass about to be solved.
    void SelectionnerCache(uint32_t ACours, int32_t APosition) override;
    QString DescriptionCours(uint32_t ACours) override;
    // "(day,slot)", then " déposé n" and ", n" for each council moved out.
    QString DescriptionPlacement(const TypePlacementConseil &APlacement) override;
    TCardinalDynArray GetGenants(const TypePlacementConseil &APlacement) override {
        return APlacement.Genants;
    }
    bool MemePlacement(const TypePlacementConseil &A, const TypePlacementConseil &B) override {
        return A == B;
    }
    TypePlacementConseil PlacementDeDepose(const TypePlacementConseil &) override {
        return TypePlacementConseil::Depose();
    }

    const TypeGrille &Grille() const { return FGrille; }
    const TypeCompteursPlaceurConseil &Compteurs() const { return FCompteurs; }

protected:
    // The candidate at ACoord, with its value and the councils it moves out; false when it
    // is rejected. The base is left as it was.
    bool EvaluerCandidat(uint32_t ACours, const TypeEnsembleCardinal &ADejaPlaces,
                         EvaluationConseils::TEvaluationConseil &AEvaluation,
                         const TypeCoordGrille &ACoord, bool ASeulementPossibles,
                         TypeTriPlacementConseil &ACandidat);
    std::unique_ptr<IEnumerateurPlacements<TypePlacementConseil>>
    Enumerateur(std::vector<TypeTriPlacementConseil> ACandidats);
    EvaluationConseils::TDiagnosticPlaceConseil &Diagnostic(const TypeDomaine &ADomaine);

    TBaseViVur &FBase;
    uint32_t FSession;
    int32_t FNbMaxGenants = 0;
    TProcReglerNbMaxGenants FReglerNbMaxGenants;
    TPtr<EvaluationConseils::TEvaluationConseil> FEvaluationMaster;
    bool FEvaluationMasterPerimee = true;
    EvaluationConseils::TValeurPlaceConseil FValeurPlace;
    std::unique_ptr<EvaluationConseils::TDiagnosticPlaceConseil> FDiagnostic;
    TypeGrille FGrille;

private:
    class TEnumerateur;

    void ListerPlacementsCandidats(uint32_t ACours, const TypeEnsembleCardinal &ADejaPlaces,
                                   const TypePlacementConseil &APlacementCourant,
                                   bool ASeulementPossibles,
                                   std::vector<TypeTriPlacementConseil> &ACandidats);
    bool GenantsDeplacables(const TypeEnsembleCardinal &AGenants,
                            const TypeEnsembleCardinal &ADejaPlaces) const;
    // The value of the place once the councils in the way are off; false when the place is
    // still not possible.
    bool EvaluerPlaceApresDepose(uint32_t ACours, const TypeCoordGrille &ACoord, int32_t &AValeur);
    TPtr<IServiceCoursConseilDeClasse> Service() const;
    void CompterNoeud();

    int64_t FNbMaxNoeudsParPasse;
    int64_t FNoeudsPasse = 0;
    TypeCompteursPlaceurConseil FCompteurs;
};

// Puts one council at one chosen place, moving up to 100 councils out of it, and then
// re-places the councils it displaced as an ordinary search does.
class TPlacerAmenagerConseil : public TPlaceurResoluteurConseil {
public:
    static constexpr int32_t KNbMaxGenantsCible = 100;

    // APlace is a place of the session.
    TPlacerAmenagerConseil(TBaseViVur &ABase, uint32_t ASession,
                           TProcReglerNbMaxGenants AReglerNbMaxGenants, uint32_t APlace);

    std::unique_ptr<IEnumerateurPlacements<TypePlacementConseil>>
    EnumererPlacements(uint32_t ACours, const TypeEnsembleCardinal &ADejaPlaces,
                       const TypePlacementConseil &APlacementCourant,
                       TypeProfondeur AProfondeur) override;

    const TypeCoordGrille &CoordCible() const { return FCoordCible; }

private:
    TypeCoordGrille FCoordCible;
};
