/*
 * Decides whether a council place is possible and which of two places is better. One diagnostic
 * answers from the elements it has stored, the other from a flag raised as elements arrive; both
 * judge an element with EstGenant, which keeps their answers alike. TValeurPlaceConseil ranks
 * places by what stands in the way.
 */
#include "calc/conseils/DiagnosticPlaceConseil.h"

namespace EvaluationConseils {

namespace {
const TypeSymptomes KVoeux{TypeSymptome::DiagAucun, TypeSymptome::DiagVoeuCours,
                           TypeSymptome::DiagVoeuRessource};

// Reversed against the usual order because fewer is better: Signe(1, 3) gives 1.
int32_t Signe(uint32_t A, uint32_t B) { return A < B ? 1 : A > B ? -1 : 0; }
} // namespace

namespace {
bool EstGenant(const TypeElementDiagnostic &AElement, const TypeSymptomes &ASymptomes) {
    if (!ASymptomes.Contient(AElement.Symptome)) return false;
    const auto *ressource = static_cast<const TRessourceEvalueeConseil *>(AElement.Ressource);
    return !ressource || ressource->EstObligatoire();
}
} // namespace

TypeListeDiagnostics
TDiagnosticPlaceConseil::ElementsGenants(const TypeSymptomes &ASymptomes) const {
    TypeListeDiagnostics r;
    for (const TypeElementDiagnostic &e : Elements())
        if (EstGenant(e, ASymptomes)) r.push_back(e);
    return r;
}

bool TDiagnosticPlaceConseil::AvecElementGenant(const TypeSymptomes &ASymptomes) const {
    for (const TypeElementDiagnostic &e : Elements())
        if (EstGenant(e, ASymptomes)) return true;
    return false;
}

bool TDiagnosticPlaceConseil::PlacePossible() const {
    // Wishes are not among the blocking symptoms, so a place with nothing else is accepted without
    // walking its elements.
    if ((Symptomes() - KVoeux).EstVide()) return true;
    return !AvecElementGenant(KSymptomesBloquantsConseil);
}

uint8_t TDiagnosticPlaceConseil::CategoriserSymptomes(const TypeSymptomes &ASymptomes) const {
    // Sees symptoms without their resources, so a symptom of an optional participant gives 1 even
    // where PlacePossible accepts the place.
    return (ASymptomes - KVoeux).EstVide() ? 0 : 1;
}

void TDiagnosticPossibiliteConseil::Clear() {
    TDiagnosticPlaceConseil::Clear();
    // Ajouter never lowers the flag, so without this reset one blocked place would block those
    // evaluated after it.
    FBloque = false;
}

int32_t TDiagnosticPossibiliteConseil::Ajouter(const TypeElementDiagnostic &AElement) {
    FBloque = FBloque || EstGenant(AElement, KSymptomesBloquantsConseil);
    return -1;
}

int32_t TValeurPlaceConseil::Comparer(const TValeurPlaceConseil &A, const TValeurPlaceConseil &B) {
    // A criterion counts only when the earlier ones tie: 1 course and 5 councils beat 2 courses
    // and no council.
    if (const int32_t c = Signe(A.NbCours, B.NbCours)) return c;
    if (const int32_t c = Signe(A.NbConseils, B.NbConseils)) return c;
    return Signe(A.Trous, B.Trous);
}

int32_t TValeurPlaceConseil::Comparer(const TValeurPlace &AAutre) const {
    return Comparer(*this, static_cast<const TValeurPlaceConseil &>(AAutre));
}

QString TValeurPlaceConseil::Dump() const {
    return QStringLiteral("cours %1, conseils %2, trous %3")
        .arg(NbCours)
        .arg(NbConseils)
        .arg(Trous);
}

} // namespace EvaluationConseils
