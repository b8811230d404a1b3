/*
 * Sorts the places a course could take into those where it fits and those where other courses must
 * go first. Each place and week kind is filtered by its diagnostics, scored, and put in one of
 * four buckets as a (negated score, signed key) pair. Decoder then sorts each bucket and appends
 * it to a result list, so the bucket outranks the score. The functions read the base and the
 * values without changing them; the values must already be computed for the course.
 */
#include "calc/resolution/PlacesCandidates.h"

#include "calc/noyau/ValeursPlaces.h"
#include "calc/resolution/EvaluationCours.h"

#include "school/base/BaseViVur.h"

#include <algorithm>

namespace {

// Bounds are inclusive and run over the numeric values of the enum, so a kind inserted between two
// bounds joins the set. A single kind is written with equal bounds.
TypeDiagnostics Intervalles(std::initializer_list<std::pair<int, int>> AIntervalles) {
    TypeDiagnostics r;
    for (auto [debut, fin] : AIntervalles)
        for (int d = debut; d <= fin; ++d) r.Inclure(TypeDiagnostic(d));
    return r;
}

// (value, key) pairs read back by ascending value, then ascending key.
using TypeScores = std::vector<std::pair<int64_t, int64_t>>;

// Scores arrive negated, so the ascending sort puts the best first. Place 4 is stored as key 5, or
// -5 for week B, and both read back as 4; the shift by one lets place 0 carry a sign too. Entries
// are appended, which lets two buckets share one list.
void Decoder(TypeScores &AScores, bool ASeulementAB, TypePlacesCandidates &AListe) {
    std::sort(AScores.begin(), AScores.end());
    for (auto [valeur, cle] : AScores) {
        TypePlaceCandidate c;
        if (cle < 1) {
            c.Place = uint32_t(-cle - 1);
            c.Semaine = TypeGenrePeriode::SemaineB;
        } else {
            c.Place = uint32_t(cle - 1);
            // A positive key does not tell A from AB; the flag settles it for the whole list.
            c.Semaine = ASeulementAB ? TypeGenrePeriode::SemaineAB : TypeGenrePeriode::SemaineA;
        }
        AListe.push_back(c);
    }
}

} // namespace

const TypeDiagnostics &DiagnosticsDursRecherche() {
    static const TypeDiagnostics d{DiagRecreation,
                                   DiagIndisponibiliteSoupleClasse,
                                   DiagIndisponibiliteSoupleProf,
                                   DiagIndisponibiliteSoupleSalle,
                                   DiagIndisponibiliteSoupleCours,
                                   DiagDemiPensionMaximaDepasses,
                                   DiagIndisponibiliteCours,
                                   DiagChoixSemaineCours,
                                   DiagIndisponibiliteDureRessource,
                                   DiagOccupeVerrouilleDure,
                                   DiagPeriodeCloturee,
                                   DiagIndisponibiliteEtablissement,
                                   DiagHorsGrille,
                                   DiagJourFerie,
                                   DiagIndisponibiliteSouplePersonnel,
                                   DiagIndisponibiliteSoupleMateriel};
    return d;
}

const TypeDiagnostics &DiagnosticsSouplesRecherche() {
    static const TypeDiagnostics d =
        Intervalles({{DiagMaximumHoraireRessourceJourneeAB, DiagMatieresIncompatiblesDeuxJours},
                     {DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ},
                     {DiagPoidsPedagogiquesJournee, DiagSitesIncompatiblesDureeTrajet},
                     {DiagDemiPensionPasDeService, DiagDemiPensionPasDeService},
                     {DiagPicOccupation, DiagPicOccupation},
                     {DiagOrdreHebdo, DiagOrdreHebdo},
                     {DiagJoursEcourtesGarantis, DiagJoursEcourtesGarantis},
                     {DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee},
                     {DiagMatieresEcartDj, DiagMatieresEcartDj}});
    return d;
}

int32_t IndiceSemaineRecherche(TypeGenrePeriode ASemaine) {
    switch (ASemaine) {
    case TypeGenrePeriode::SemaineA: return 0;
    case TypeGenrePeriode::SemaineB: return 1;
    default: return 2;
    }
}

// An empty set answers true.
bool GenantsDeplacables(TBaseViVur &ABase, const TypeEnsembleCardinal &AGenants,
                        const TypeEnsembleCardinal &AExclus) {
    for (uint32_t g : AGenants.Items())
        if (AExclus.Contains(g) || ABase.XiCours->GetExistant(g).Etat == Impose) return false;
    return true;
}

void EnumererPlacesCandidates(TBaseViVur &ABase, uint32_t ANumeroCours,
                              const TValeursPlaces &AValeurs, const TypeDiagnostics &AAutorises,
                              const std::vector<TypeGenrePeriode> &ASemaines,
                              const TypeDomainesSemaines &ADomaines, uint32_t APlaceMin,
                              uint32_t APlaceMax, const TypeEnsembleCardinal &AExclus,
                              const TypeCoursADeposer &ACours, bool AIndirects,
                              bool ASansPenaliteGenants, TypePlacesCandidates &ALibres,
                              TypePlacesCandidates &AAvecGenants) {
    // Cleared first, so both lists are empty when no place qualifies.
    ALibres.clear();
    AAvecGenants.clear();
    const uint32_t duree = ABase.XiCours->GetExistant(ANumeroCours).Duree;
    const TypeDiagnostics &durs = DiagnosticsDursRecherche();
    const TypeDiagnostics &souples = DiagnosticsSouplesRecherche();
    TypeScores m1, m2, m3, m4;
    bool seulementAB = true;
    // This fixed order holds whatever the order inside ASemaines.
    for (TypeGenrePeriode s :
         {TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB, TypeGenrePeriode::SemaineAB}) {
        if (std::find(ASemaines.begin(), ASemaines.end(), s) == ASemaines.end()) continue;
        if (s != TypeGenrePeriode::SemaineAB) seulementAB = false;
        const TypeDomaine d = ADomaines[size_t(IndiceSemaineRecherche(s))];
        if (d.EstVide()) continue;
        // Signed 64-bit, because an unsigned counter would wrap past 0 and the loop would not end
        // with APlaceMin at 0.
        for (int64_t p = int64_t(APlaceMax); p >= int64_t(APlaceMin); --p) {
            const uint32_t place = uint32_t(p);
            // Only the same week kind is skipped: the course may keep its place and change weeks.
            if (place == ACours.AnciennePlace && s == ACours.AnciennePeriode) continue;
            TypeDiagnostics diag = AValeurs.DiagnosticsALaPlace(int32_t(place), d) - AAutorises;
            // Must precede the test on hard kinds, as the locked occupation is one of them and
            // would drop the place.
            if (diag.Contient(DiagPicOccupation)) diag.Exclure(DiagOccupeVerrouilleDure);
            if (!(diag * durs).EstVide()) continue;
            const int64_t cle = s == TypeGenrePeriode::SemaineB ? -(p + 1) : p + 1;
            // A mean of 12 at distance 3 gives 11997, so the distance mostly decides between equal
            // means. With two courses in the way the penalty below brings it to -1988003.
            int64_t score = 1000 * int64_t(AValeurs.GetValeurMoyenneSurDomaine(d, int32_t(place))) -
                            int64_t(DistancePlace(ABase, place, duree));
            // A fit without relaxation gets its own bucket and so precedes a relaxed one even with
            // a lower score.
            if (AValeurs.PossibleSansAssouplissement(d, int32_t(place))) {
                m1.emplace_back(-score, cle);
                continue;
            }
            if (AValeurs.Possible(d, int32_t(place))) {
                m2.emplace_back(-score, cle);
                continue;
            }
            const bool souple = !(diag * souples).EstVide();
            // A soft diagnosis needs indirect removals, so the place is useless when they are not
            // allowed.
            if (!AIndirects && souple) continue;
            const TypeEnsembleCardinal g1 =
                AValeurs.GenantsParPlace().GetGenants(int32_t(place), d);
            const TypeEnsembleCardinal g2 =
                AValeurs.GenantsCollectifsParPlace().GetGenants(int32_t(place), d);
            if (!GenantsDeplacables(ABase, g1, AExclus)) continue;
            // A course present in both sets is counted twice.
            if (!ASansPenaliteGenants) score -= 1000000 * int64_t(g1.Count() + g2.Count());
            (g2.Count() == 0 && !souple ? m3 : m4).emplace_back(-score, cle);
        }
    }
    // The order of these calls is the ranking between buckets: within a list, the first bucket's
    // places come before the second's whatever their scores.
    Decoder(m1, seulementAB, ALibres);
    Decoder(m2, seulementAB, ALibres);
    Decoder(m3, seulementAB, AAvecGenants);
    Decoder(m4, seulementAB, AAvecGenants);
}
