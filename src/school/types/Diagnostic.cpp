/*
 * Gathers the subject diagnostics into one shared set, converts the diagnostics to ignore to and
 * from a small integer, and merges two reports. Both conversions walk the same table, whose
 * positions are the bit numbers, so reordering it would change the meaning of integers already
 * packed.
 */
#include "school/types/Diagnostic.h"

namespace {

// The diagnostic of each bit of the packed form.
constexpr TypeDiagnostic DiagnosticsPackes[] = {DiagIndisponibiliteSoupleClasse,
                                                DiagIndisponibiliteSoupleProf,
                                                DiagIndisponibiliteSoupleSalle,
                                                DiagIndisponibiliteSoupleCours,
                                                DiagRecreation,
                                                DiagIndisponibiliteSouplePersonnel,
                                                DiagIndisponibiliteSoupleMateriel};

} // namespace

// Built on the first call and shared by later ones. The members are listed one by one because
// their ordinals are not contiguous: DiagRecreation, 20, lies between two of the groups and is
// left out.
const TypeDiagnostics &DiagnosticsMatiere() {
    static const TypeDiagnostics d{DiagSuccessionMatiere,
                                   DiagMatieresIncompatiblesJournee,
                                   DiagMatieresIncompatiblesMatin,
                                   DiagMatieresIncompatiblesSoir,
                                   DiagMatieresIncompatiblesMatinOuSoir,
                                   DiagMatieresIncompatiblesDeuxJours,
                                   DiagMaximumHoraireMatiereJourneeAB,
                                   DiagMaximumHoraireMatiereMatinAB,
                                   DiagMaximumHoraireMatiereSoirAB,
                                   DiagMaximumHoraireMatiereMatinOuSoirAB,
                                   DiagMaximumHoraireMatiereJourneeQ,
                                   DiagMaximumHoraireMatiereMatinQ,
                                   DiagMaximumHoraireMatiereSoirQ,
                                   DiagMaximumHoraireMatiereMatinOuSoirQ,
                                   DiagOrdreHebdo,
                                   DiagEnchainementImposeDemiJournee,
                                   DiagEnchainementImposeJournee,
                                   DiagMatieresEcartDj};
    return d;
}

// A set of DiagIndisponibiliteSoupleProf (bit 1) and DiagRecreation (bit 4) gives 2 + 16 = 18.
int64_t TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(const TypeDiagnostics &AEnsemble) {
    int64_t r = 0;
    for (size_t bit = 0; bit < std::size(DiagnosticsPackes); ++bit)
        if (AEnsemble.Contient(DiagnosticsPackes[bit])) r |= int64_t(1) << bit;
    return r & Masque;
}

// Masking first drops foreign bits: 146 becomes 18, hence the soft teacher unavailability and the
// recess, while -1 becomes 127 and gives all seven diagnostics.
TypeDiagnostics TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(int64_t AValeur) {
    AValeur &= Masque;
    TypeDiagnostics r;
    for (size_t bit = 0; bit < std::size(DiagnosticsPackes); ++bit)
        if (AValeur & (int64_t(1) << bit)) r.Inclure(DiagnosticsPackes[bit]);
    return r;
}

// Not symmetric: for a diagnostic held by both, B's four subject numbers replace A's as a block,
// even when they are 0.
TypeDiagnosticsEtDetailMatieres operator+(const TypeDiagnosticsEtDetailMatieres &A,
                                          const TypeDiagnosticsEtDetailMatieres &B) {
    TypeDiagnosticsEtDetailMatieres r = A;
    r.Diagnostics = A.Diagnostics + B.Diagnostics;
    for (int d = 0; d < NombreDiagnostics; ++d)
        if (B.Diagnostics.Contient(TypeDiagnostic(d))) r.DetailMatieres[d] = B.DetailMatieres[d];
    return r;
}
