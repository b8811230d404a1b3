/*
 * Records why a check failed and answers questions about the record. A TVEchec is built from the
 * diagnostics under test, from which it derives its index and a main set without secondaries; the
 * check then fills in loads, courses and class parts. The leftover loads must be set before the
 * remaining places are computed. TVerificateurEchecAcces copies the values of a filled failure for
 * reading.
 */
#include "calc/coherence/EchecVerificateur.h"

#include "calc/coherence/CoursVerificateur.h"
#include "calc/coherence/Verificateur.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"

#include <algorithm>

// The members that only choose a form of a guarantee. They are hidden from the main set but kept
// in FDiagnosticsAvecSecondaires.
TypeDiagnostics TVEchec::Secondaires() {
    return {DiagMaximumHoraireRessourceMatinOuSoirAB,
            DiagMaximumHoraireRessourceJourneeQ,
            DiagMaximumHoraireRessourceMatinQ,
            DiagMaximumHoraireRessourceSoirQ,
            DiagMaximumHoraireRessourceMatinOuSoirQ,
            DiagMaximumHoraireMatiereMatinQ,
            DiagMaximumHoraireMatiereSoirQ};
}

// One of two base values, with or without weights, combined with a flag for each family that has
// at least one member in the set. A morning weight limit with DiagRecreation gives
// IndiceEchecPoids | IndiceEchecRecreation. Secondaries and subject constraints add no flag.
uint32_t TVEchec::IndiceDeDiagnostics(const TypeDiagnostics &ADiagnostics) {
    auto un = [&](std::initializer_list<TypeDiagnostic> AMembres) {
        return std::any_of(AMembres.begin(), AMembres.end(),
                           [&](TypeDiagnostic d) { return ADiagnostics.Contient(d); });
    };
    uint32_t r = un({DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
                     DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir})
                     ? IndiceEchecPoids
                     : IndiceEchecSansPoids;
    if (un({DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
            DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleCours,
            DiagIndisponibiliteSouplePersonnel, DiagIndisponibiliteSoupleMateriel,
            DiagIndisponibiliteCours, DiagChoixSemaineCours, DiagIndisponibiliteDureRessource,
            DiagPeriodeCloturee, DiagIndisponibiliteEtablissement}))
        r |= IndiceEchecIndisponibilites;
    if (un({DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
            DiagMaximumHoraireRessourceSoirAB}))
        r |= IndiceEchecMaxHoraire;
    if (un({DiagDemiJourneeTravaillee})) r |= IndiceEchecDemiJourneeTravaillee;
    if (un({DiagPlageHoraireGarantie})) r |= IndiceEchecPlageHoraireGarantie;
    if (un({DiagJoursEcourtesGarantis})) r |= IndiceEchecJoursEcourtes;
    if (un({DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses,
            DiagDemiPensionPasDeServiceSeul}))
        r |= IndiceEchecDemiPension;
    if (un({DiagRecreation})) r |= IndiceEchecRecreation;
    return r;
}

// The index is computed on the full set and the main diagnostics on the reduced one. Without a
// driver the test mode is VTestNone.
TVEchec::TVEchec(TVerificateur *AVerificateur, const TypeDiagnostics &ADiagnostics)
    : TVElementDeVerificateur(AVerificateur, eTypeEltEchec),
      FDiagnosticsAvecSecondaires(ADiagnostics), FDiagnostics(ADiagnostics - Secondaires()),
      FIndice(IndiceDeDiagnostics(ADiagnostics)),
      FModeTest(AVerificateur ? AVerificateur->ModeTest() : VTestNone) {}

// Compares totals only, so true means enough places in number, not that each course fits in one
// piece. Example: 5 and 3 places unused, leftovers of 1 in A, 0 in B, 2 weekly and 3 for SemaineQ.
// Then r0 = 4, r1 = 3, r2 = 3 - 2 = 1 and r3 = 2 + 1 - 3 = 0, which passes; a fourth SemaineQ
// place would make r3 = -1.
bool TVEchec::CalculPlacesRestantesParFrequence(
    const std::array<int32_t, 2> &ATabDureeNonUtilisee) const {
    auto u = [&](TypeGenrePeriode f) { return int64_t(GetChargeCoursNonPlaceFrequence(false, f)); };
    const int64_t ab = u(TypeGenrePeriode::SemaineAB);
    const int64_t r0 = ATabDureeNonUtilisee[0] - u(TypeGenrePeriode::SemaineA);
    const int64_t r1 = ATabDureeNonUtilisee[1] - u(TypeGenrePeriode::SemaineB);
    // A weekly course needs its places in both weeks, so the tighter week decides.
    const int64_t r2 = std::min(r0, r1) - ab;
    // A SemaineQ load may go to either week, so it is held against the sum of what both have left
    // after the weekly courses.
    const int64_t r3 = std::max<int64_t>(r0 - ab, 0) + std::max<int64_t>(r1 - ab, 0) -
                       u(TypeGenrePeriode::SemaineQ);
    return r0 >= 0 && r1 >= 0 && r2 >= 0 && r3 >= 0;
}

void TVEchec::SetNumerosCoursAPlacerEtPartiesDeClasse(const TVListe &ATListeCours) {
    FTabNumeroCoursAPlacer.Clear();
    FTabNumeroPartieDeClasse.Clear();
    for (int32_t i = 0; i < ATListeCours.Count(); ++i) {
        const auto *c = dynamic_cast<const TVCours *>(ATListeCours.Items(i));
        if (!c) continue;
        FTabNumeroCoursAPlacer.Add(c->NumeroXi());
        // A number of 0 means the course has no class part to list.
        if (c->FNumeroXiClique != 0) FTabNumeroPartieDeClasse.Add(c->FNumeroXiClique);
    }
    if (FTabNumeroPartieDeClasse.Count() == 0 || !FVerificateur) return;
    const TXiPartieDeClasse &parties = *FVerificateur->Base().XiPartieDeClasse;
    // The class is the one of the first part listed.
    const uint32_t classe = parties.GetNumeroClasse(FTabNumeroPartieDeClasse.GetVal(0));
    int32_t nombre = 0;
    for (const uint32_t p : parties.TousLesNumeros())
        if (parties.GetNumeroClasse(p) == classe) ++nombre;
    // An empty list stands for the whole class: with 3 parts in the class, 3 entries are cleared
    // while 2 are kept to name the parts.
    if (nombre == FTabNumeroPartieDeClasse.Count()) FTabNumeroPartieDeClasse.Clear();
}

TVerificateurEchecAcces::TVerificateurEchecAcces(const TVEchec &ATEchec)
    : TypeNumerosEchec(ATEchec), FVerificateur(ATEchec.Verificateur()),
      FDiagnostics(ATEchec.FDiagnostics), FIndice(ATEchec.FIndice), FModeTest(ATEchec.FModeTest),
      FGenreRessource(ATEchec.FGenreRessource), FNumeroXi(ATEchec.FNumeroXi),
      FNbreOccurence(ATEchec.FNbreOccurence), FDomaine(ATEchec.FDomaine),
      FFrequence(ATEchec.FFrequence), FCharge(ATEchec.FCharge),
      FChargeNonPlacee(ATEchec.FChargeNonPlacee),
      FChargePoidsNonPlacee(ATEchec.FChargePoidsNonPlacee),
      FPlacesNonUtilisees(ATEchec.FPlacesNonUtilisees),
      FGenreRessourceService(ATEchec.FGenreRessourceService) {
    // Both load tables are read through the getters, frequency by frequency; the first index is 0
    // without weights and 1 with them.
    for (int f = 0; f < 4; ++f) {
        const auto frequence = TypeGenrePeriode(f);
        for (const bool poids : {false, true})
            FTabChargeCoursNonPlaceFrequence[poids][size_t(f)] =
                ATEchec.GetChargeCoursNonPlaceFrequence(poids, frequence);
        FTabChargeCoursAPlacerFrequence[size_t(f)] =
            ATEchec.GetChargeCoursAPlacerFrequence(frequence);
    }
}

TypeVPresenceIndispo
TVerificateurEchecAcces::PresenceIndisponibilites(const TypeDiagnostics &ADiagnostics) {
    // Only these two members count and the rest of the set is ignored, so DiagIndisponibiliteCours
    // with DiagRecreation gives eVIndispoCoursSeulement.
    const bool cours = ADiagnostics.Contient(DiagIndisponibiliteCours);
    const bool ressource = ADiagnostics.Contient(DiagIndisponibiliteDureRessource);
    if (cours && ressource) return eVIndispoCoursEtRessources;
    if (cours) return eVIndispoCoursSeulement;
    if (ressource) return eVIndispoRessourcesSeulement;
    return eVIndispoAucune;
}
