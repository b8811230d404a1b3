#include "calc/conseils/DiagnosticPlaceConseil.h"

namespace EvaluationConseils {

namespace {
const TypeSymptomes KVoeux{TypeSymptome::DiagAucun, TypeSymptome::DiagVoeuCours,
                           TypeSymptome::DiagVoeuRessource};

int32_t Signe(uint32_t A, uint32_t B) { return A < B ? 1 : A > B ? -1 : 0; }
} // namespace

TypeListeDiagnostics
TDiagnosticPlaceConseil::ElementsGenants(const TypeSymptomes &ASymptomes) const {
    TypeListeDiagnostics r;
    for (const TypeElementDiagnostic &e : TousElements()) {
        if (!ASymptomes.Contient(e.Symptome)) continue;
        const auto *ressource = static_cast<const TRessourceEvalueeConseil *>(e.Ressource);
        if (!ressource || ressource->EstObligatoire()) r.push_back(e);
    }
    return r;
}

bool TDiagnosticPlaceConseil::PlacePossible() const {
    if ((Symptomes() - KVoeux).EstVide()) return true;
    return ElementsGenants(KSymptomesBloquantsConseil).empty();
}

uint8_t TDiagnosticPlaceConseil::CategoriserSymptomes(const TypeSymptomes &ASymptomes) const {
    return (ASymptomes - KVoeux).EstVide() ? 0 : 1;
}

int32_t TValeurPlaceConseil::Comparer(const TValeurPlaceConseil &A, const TValeurPlaceConseil &B) {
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
