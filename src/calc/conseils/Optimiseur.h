#pragma once

// The optimisation loop over placed councils: the council search run again and again, each
// time one step wider and deeper, a solution kept only when the caller judges it better. It
// stands between the search and the caller's controller: the search reports to it, and it
// forwards to the caller while it follows which councils are exhausted and refuses the
// solutions that would move a council outside the set.

#include "calc/conseils/PlacementConseil.h"
#include "calc/resolution/Squelette.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include <cstdint>
#include <functional>

// Told after each iteration, when the caller's controller answers it too.
class IControleOptimiseur {
public:
    virtual ~IControleOptimiseur() = default;
    virtual void FinTourOptimisation() = 0;
};

class TOptimiseur : public IControleResoluteur {
public:
    // An iteration's depth limit never passes the number of councils of the set: no chain
    // can displace more distinct councils, and the run then ends after that iteration
    // whatever the caller answers.
    void Optimiser(const TCardinalDynArray &AConseils,
                   IPlaceurResoluteur<TypePlacementConseil> &APlaceur,
                   IControleResoluteur &AControleur, int32_t ADecalageLargeur,
                   TBatchPoses<TypePlacementConseil> *ABatch,
                   std::function<void()> ASurAmelioration);

    // 0 for a solution that moves a council outside the set, else the caller's answer.
    int32_t AccepterSolution(const TCardinalDynArray &ACoursPlaces) override;
    void DebutTour() override { FControleur->DebutTour(); }
    void DebutPasse(int32_t AProfondeur, int32_t ARang, int32_t ANombre, uint32_t ACours,
                    int32_t ANbNoeuds) override {
        FControleur->DebutPasse(AProfondeur, ARang, ANombre, ACours, ANbNoeuds);
    }
    void NoeudExplore() override { FControleur->NoeudExplore(); }
    // A forced commit raises ENotSupportedException "Ne pas forcer le commit en
    // optimisation !".
    void FinCours(uint32_t ACours, TypeRaisonInterruption ARaison, TypeProfondeur AProfondeur,
                  const QString &ATexte, const TCardinalDynArray &ADeplaces) override;
    TPtr<ITransactionBase> NouvelleTransaction() override {
        return FControleur->NouvelleTransaction();
    }
    bool InterruptionDemandee() override { return FControleur->InterruptionDemandee(); }
    // A search under the optimiser writes no trace.
    ITracable *Traceur() override { return nullptr; }

    const TypeEnsembleCardinal &Epuises() const { return FEpuises; }
    const TypeEnsembleCardinal &Deplaces() const { return FDeplaces; }
    // Iterations of the last run.
    int32_t NbTours() const { return FNbTours; }

private:
    TypeEnsembleCardinal FConseils;
    TypeEnsembleCardinal FEpuises;
    TypeEnsembleCardinal FDeplaces;
    IControleResoluteur *FControleur = nullptr;
    std::function<void()> FSurAmelioration;
    int32_t FNbTours = 0;
};
