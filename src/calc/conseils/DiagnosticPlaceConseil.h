#pragma once

// Whether a council place is possible and how good it is. Only mandatory participants and
// the council itself block: a symptom of a participant who may be absent is shown, never
// enforced.

#include "calc/analyse/DiagnosticPlace.h"

#include <cstdint>
#include <vector>

namespace EvaluationConseils {

// The symptoms that make a council place impossible when they concern the council or one
// of its mandatory participants.
inline const TypeSymptomes KSymptomesBloquantsConseil{
    TypeSymptome::DiagSitesIncompatiblesDureeTrajet,
    TypeSymptome::DiagJourFerie,
    TypeSymptome::DiagConseilOccupeObligatoire_Cousine,
    TypeSymptome::DiagConseilIndisponible,
    TypeSymptome::DiagConseilObligatoireCoursGenantPrioritaire,
    TypeSymptome::DiagConseilNbMaxDepasse,
    TypeSymptome::DiagConseilSitesIncompatiblesDureeTrajet,
    TypeSymptome::DiagConseilNbJoursMaxDepasse};

class TDiagnosticPlaceConseil : public TDiagnosticPlace {
public:
    explicit TDiagnosticPlaceConseil(TypeDomaine ADomaine) : TDiagnosticPlace(ADomaine, false) {}

    // In their order: the elements of the council itself or of a mandatory evaluated
    // resource whose symptom is in ASymptomes.
    TypeListeDiagnostics ElementsGenants(const TypeSymptomes &ASymptomes) const;
    bool PlacePossible() const override;
    // Whether ElementsGenants (ASymptomes) would hold an element.
    bool AvecElementGenant(const TypeSymptomes &ASymptomes) const;
    // 0 for nothing but wishes, else 1.
    uint8_t CategoriserSymptomes(const TypeSymptomes &ASymptomes) const override;
    // Categories from 1 up are non-forcable.
    bool CategorieNonForcable(uint8_t ACategorie) const override { return ACategorie >= 1; }
};

// Whether a place is possible, and nothing more: the best place asks it of every start.
// It keeps no element and is complete from the first blocking one, so that the remaining
// constraints are not asked; the answer is that of TDiagnosticPlaceConseil.
class TDiagnosticPossibiliteConseil : public TDiagnosticPlaceConseil {
public:
    using TDiagnosticPlaceConseil::TDiagnosticPlaceConseil;

    void Clear() override;
    bool Complet() const override { return FBloque || TDiagnosticPlaceConseil::Complet(); }
    bool PlacePossible() const override { return !FBloque; }
    int32_t Ajouter(const TypeElementDiagnostic &AElement) override;
    void AjouterGenant(int32_t, uint32_t, TypeDomaine, int32_t) override {}

private:
    bool FBloque = false;
};

// Fewer courses in the way, then fewer councils, then the smaller gap term.
class TValeurPlaceConseil : public TValeurPlace {
public:
    uint32_t NbCours = 0;
    uint32_t NbConseils = 0;
    uint32_t Trous = 0;

    void Clear() override { NbCours = NbConseils = Trous = 0; }
    void CumulerCours(uint32_t ANombre) { NbCours += ANombre; }
    void CumulerConseils(uint32_t ANombre) { NbConseils += ANombre; }
    // Replaces the gap term: a² + b², b counting 0 when the run after reaches the day's end.
    void AjouterTrous(uint32_t AAvant, uint32_t AApres, bool AFinDeJournee) {
        const uint32_t b = AFinDeJournee ? 0 : AApres;
        Trous = AAvant * AAvant + b * b;
    }
    // Higher is better.
    int32_t ToInteger() const { return -int32_t(NbCours + NbConseils); }
    // Positive when A is the better place, negative when B is, 0 when they are equal.
    static int32_t Comparer(const TValeurPlaceConseil &A, const TValeurPlaceConseil &B);
    int32_t Comparer(const TValeurPlace &AAutre) const override;
    QString Dump() const override;
};

} // namespace EvaluationConseils
