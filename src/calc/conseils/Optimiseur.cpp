/*
 * Repeats a council search with growing width and depth until every council is exhausted, the
 * depth limit reaches the set's size or the caller interrupts. Optimiser hands itself to each pass
 * as controller, so the pass reports to AccepterSolution and FinCours, which use the shared sets
 * and forward to the caller's controller. That controller is held only during a run, so these
 * callbacks need one under way.
 */
#include "calc/conseils/Optimiseur.h"

#include "calc/contrats/CrochetsAffichage.h"
#include "calc/grille/InfoGrilleBloc.h"

#include <algorithm>
#include <utility>

void TOptimiseur::Optimiser(const TCardinalDynArray &AConseils,
                            IPlaceurResoluteur<TypePlacementConseil> &APlaceur,
                            IControleResoluteur &AControleur, int32_t ADecalageLargeur,
                            TBatchPoses<TypePlacementConseil> *ABatch,
                            std::function<void()> ASurAmelioration) {
    FNbTours = 0;
    if (AConseils.isEmpty()) return;
    FControleur = &AControleur;
    IControleOptimiseur *tours = dynamic_cast<IControleOptimiseur *>(&AControleur);
    FConseils = TypeEnsembleCardinal(std::span<const uint32_t>(AConseils));
    FEpuises.Clear();
    FDeplaces.Clear();
    FSurAmelioration = std::move(ASurAmelioration);
    // The destructor also runs when FinCours throws out of a pass, so no pointer to the caller's
    // controller outlives the run; the exhausted and displaced sets stay readable.
    struct TFin {
        TOptimiseur &O;
        ~TFin() {
            O.FConseils.Clear();
            O.FControleur = nullptr;
            O.FSurAmelioration = nullptr;
        }
    } fin{*this};

    const int32_t plafond = FConseils.Count();
    int32_t decalage = ADecalageLargeur;
    for (;;) {
        const int32_t largeur = decalage + 2;
        // With an offset of 0 and 5 councils, widths 2, 3 and 4 get limits 3, 4 and 5, so the
        // third iteration is the last at the latest.
        const TypeProfondeur limite = std::min(largeur + 1, plafond);
        ++FNbTours;
        TPasseResoluteur<TypePlacementConseil>::Lancer(AConseils, APlaceur, *this, largeur, limite,
                                                       ABatch);
        TraiterMessagesEnAttente();
        if (AControleur.InterruptionDemandee()) break;
        if (tours) tours->FinTourOptimisation();
        ++decalage;
        bool tousEpuises = true;
        for (uint32_t c : FConseils) tousEpuises = tousEpuises && FEpuises.Contains(c);
        if (tousEpuises || limite >= plafond) break;
    }
}

int32_t TOptimiseur::AccepterSolution(const TCardinalDynArray &ACoursPlaces) {
    for (uint32_t c : ACoursPlaces)
        if (!FConseils.Contains(c)) return 0;
    return FControleur->AccepterSolution(ACoursPlaces);
}

void TOptimiseur::FinCours(uint32_t ACours, TypeRaisonInterruption ARaison,
                           TypeProfondeur AProfondeur, const QString &ATexte,
                           const TCardinalDynArray &ADeplaces) {
    // A success cancels the earlier verdicts: the loop can then stop on exhaustion only once each
    // council has come up empty again.
    if (ARaison == cResolSucces) FEpuises.Clear();
    if (ARaison == cResolCommit)
        throw ENotSupportedException(QStringLiteral("Ne pas forcer le commit en optimisation !"));
    if (ARaison == cResolPasseVide) FEpuises.Add(ACours);
    FDeplaces.Add(std::span<const uint32_t>(ADeplaces));
    FControleur->FinCours(ACours, ARaison, AProfondeur, ATexte, ADeplaces);
    if (ARaison == cResolSucces && FSurAmelioration) FSurAmelioration();
}
