#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServicesCoursAnnexes.h"

#include <cstdint>
#include <functional>
#include <span>

// The courses of class councils on their session's grid. A council placed over others
// unplaces the councils in its way when forced, and refuses with EErreurPoseConseilFairePlace
// otherwise; the other courses in its way stay where they are (the council is placed over
// them, they are cancelled under it). Placing and unplacing write through the council-course
// write, so the courses kept despite the council follow. Every course write goes through the
// low-level course service (the direct course services' own write): this folder lies below
// theirs.
class TServiceCoursConseilDeClasse : public TServiceDizudo, public IServiceCoursConseilDeClasse {
    TAV_INTERFACES(TServiceCoursConseilDeClasse, TServiceDizudo, IServiceCoursConseilDeClasse)
    TAV_CLASSE(TServiceCoursConseilDeClasse, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // A council not yet to be placed becomes APoser at 65535, a locked one only with
    // AForcerSiVerrouile; any other course is left as it is.
    void Depositionner(uint32_t ANumeroCours, bool AForcerSiVerrouile) override;
    // The substitution's co-teaching maintenance is held for the whole array.
    TPtr<IResultat> DepositionnerTableau(std::span<const uint32_t> ATableauCours,
                                         bool AForcerSiVerrouile,
                                         TypeOptionOperationTableau AOption) override;
    // Impose to Pose, and back; no transaction of their own.
    void Deverrouiller(uint32_t ANumeroCours) override;
    TPtr<IResultat> DeverrouillerTableau(std::span<const uint32_t> ATableauCours,
                                         TypeOptionOperationTableau AOption) override;
    void Verrouiller(uint32_t ANumeroCours) override;
    TPtr<IResultat> VerrouillerTableau(std::span<const uint32_t> ATableauCours,
                                       TypeOptionOperationTableau AOption) override;
    // The refusals (not a council, state and place that disagree, courses in the way) come
    // inside the transaction: the council keeps its place, state and duration.
    void Placer(uint32_t ANumeroCours, TypeEtatCours AEtatConseil, uint32_t APlace, uint32_t ADuree,
                bool AForcer) override;

protected:
    void DefinirProxies() override;

private:
    // What stands in the council's way at the place goes, or the refusal when not forced.
    void FairePlace(uint32_t ACours, uint32_t APlace, uint32_t ADuree, bool AForcer);
    // Changes the council's state from AAvant to AApres, any other course left as it is.
    void ChangerVerrou(uint32_t ACours, TypeEtatCours AAvant, TypeEtatCours AApres);
    TPtr<IResultat> ParcourirCours(const std::function<void(uint32_t)> &AElement,
                                   std::span<const uint32_t> ATableauCours,
                                   TypeOptionOperationTableau AOption);
};
