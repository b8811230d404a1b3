/*
 * Limits the teaching weight a class or class part carries per morning, afternoon and day, by
 * running the half-day cumul on weighted places instead of plain ones. Initialiser works out the
 * weight of each place of the evaluated course and scales the limits to the same unit. The two
 * Contribution methods then replace counts of places by sums of weights, for the evaluated course
 * and for a cousin. Finaliser raises the diagnostics and only then drops the stored weights.
 */
#include "calc/contraintes/ContraintePoidsPedagogiques.h"

#include "calc/noyau/CachePoidsCours.h"
#include "calc/noyau/MasqueCours.h"
#include "school/base/BaseViVur.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>

namespace {
// A count of weighted places; a negative sum counts nothing.
uint32_t EnPlaces(int64_t ASomme) { return uint32_t(std::clamp<int64_t>(ASomme, 0, UINT32_MAX)); }
// A limit given per sequence, in weighted places; one below 1 is off.
uint32_t LimiteEnPlaces(int32_t ALimite, uint32_t APlacesParSequence) {
    // With a limit of 3 and 2 places per sequence the threshold is 6. The product is taken in 64
    // bits so that a large limit is capped and does not overflow.
    return ALimite < 1 ? 0 : EnPlaces(int64_t(ALimite) * APlacesParSequence);
}
} // namespace

const TypeDiagnostics &TContraintePoidsPedagogiques::Diagnostics() {
    // Built once and returned by reference, so the constructor can pass it on without a temporary
    // set.
    static const TypeDiagnostics r{DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
                                   DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir};
    return r;
}

TContraintePoidsPedagogiques::TContraintePoidsPedagogiques(TBaseViVur &ABase)
    : TContrainteCumulDemiJournee(ABase, Diagnostics(), DiagPoidsPedagogiquesJournee, false) {}

TContraintePoidsPedagogiques::~TContraintePoidsPedagogiques() = default;

bool TContraintePoidsPedagogiques::Applicable(TypeDomaine ADomaine) const {
    if (!TContrainteCumulDemiJournee::Applicable(ADomaine)) return false;
    TParametresCalculateur &p = *FBaseViVur.ParametresCalculateur;
    // A limit below 1 is off, and with all three off there would be no threshold to check.
    if (p.GetInfosPoidsLimiteMatin() < 1 && p.GetInfosPoidsLimiteApMidi() < 1 &&
        p.GetInfosPoidsLimiteJournee() < 1)
        return false;
    const TypeGenreRessource g = ContexteCours()->RessourceAEvaluer.Genre;
    return g == TypeGenreRessource::Classe || g == TypeGenreRessource::PartieDivision;
}

int32_t TContraintePoidsPedagogiques::Poids(uint32_t ACours) const {
    const TContexteContraintesCours &c = *ContexteCours();
    // The weight depends on the evaluated resource as well as on the course, so one course may
    // weigh differently for a class and for one of its parts.
    return CachePoidsCours(FBaseViVur)
        .GetPoids(c.RessourceAEvaluer.Genre, c.RessourceAEvaluer.Numero, ACours,
                  !c.AvecOption(oeAvecRessourceARemplacer));
}

void TContraintePoidsPedagogiques::Initialiser(TValeursPlaces &AValeursPlaces,
                                               TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    for (uint32_t y = 1; y <= 62; ++y) {
        std::vector<int32_t> &poids = FMasquePoidsCoursAEvaluer[y - 1];
        // Emptied before the domain test, so a cycle left out this time cannot keep the weights of
        // an earlier evaluation; an empty list reads as weight 0.
        poids.clear();
        if (!ADomaine.Contient(y)) continue;
        poids.assign(duree, 0);
        // Places without a mask, beyond its length or outside its domain in this cycle keep the
        // weight 0 set just above.
        for (uint32_t k = 0; masque && k < duree && k < masque->Duree(); ++k) {
            if (!masque->GetDomaine(k).Contient(y)) continue;
            uint32_t n = masque->GetNumeroCoursCycle(y, k);
            // The father itself stands there.
            if (n >= TMasqueCours::CoursMultiples) n = c.CoursAEvaluer.Numero;
            if (n != 0) poids[k] = Poids(n);
        }
    }
    TParametresCalculateur &p = *FBaseViVur.ParametresCalculateur;
    const uint32_t pps = FBaseViVur.ParametresGrille->GetPlacesParSequence();
    // The thresholds are in weighted places, the unit in which both Contribution methods return
    // their sums. No tolerance is given between fortnight weeks.
    InitialiserSeuils(LimiteEnPlaces(p.GetInfosPoidsLimiteMatin(), pps),
                      LimiteEnPlaces(p.GetInfosPoidsLimiteApMidi(), pps),
                      LimiteEnPlaces(p.GetInfosPoidsLimiteJournee(), pps), ADomaine, false);
    InstancierCumuls();
}

void TContraintePoidsPedagogiques::AppliquerCousin(uint32_t ARelation,
                                                   TValeursPlaces &AValeursPlaces,
                                                   TypeDomaine ADomaine,
                                                   const TypeDomaine *AGenants) {
    // ContributionCousin does not receive the relation and reads the course number from this
    // field, so it has to be set before the cumul starts.
    FCoursCousin = RelationDuCousin(ARelation).NumeroCours;
    if (CoursConcerneRessource(FCoursCousin, ADomaine))
        CumulerCousin(ARelation, ADomaine, AValeursPlaces, AGenants);
}

TypeDJEmpietees
TContraintePoidsPedagogiques::ContributionCoursAEvaluer(uint32_t ACycle,
                                                        const TypeDJEmpietees &AEmpietees) {
    TypeDJEmpietees r;
    const TMasqueCours *masque = ContexteCours()->CoursAEvaluerPlus.Masque;
    // Without a mask or a valid cycle the contribution is nil; the range test also protects the
    // index cycle - 1.
    if (!masque || ACycle < 1 || ACycle > 62) return r;
    const std::vector<int32_t> &w = FMasquePoidsCoursAEvaluer[ACycle - 1];
    const int64_t debut = masque->PlaceDebut(ACycle), fin = masque->PlaceFin(ACycle);
    const auto poids = [&](int64_t AOffset) {
        // Offsets outside the stored weights count 0, so the sums below may run past either end.
        return AOffset >= 0 && AOffset < int64_t(w.size()) ? int64_t(w[size_t(AOffset)]) : 0;
    };
    // The morning part is read from the first place of the course and the afternoon part back from
    // its last. The counts including holes set how far to go, as a hole takes up an offset but
    // weighs 0. With weights 2, 0, 3, two offsets of morning and one of afternoon, the sums are 2
    // and 3, and the day gets 5.
    if (AEmpietees.NbPlacesMatin != 0) {
        int64_t s = 0;
        for (int64_t i = 0; i < int64_t(AEmpietees.NbPlacesMatinPlusTrous); ++i)
            s += poids(debut + i);
        r.NbPlacesMatin = EnPlaces(s);
    }
    if (AEmpietees.NbPlacesSoir != 0) {
        int64_t s = 0;
        for (int64_t i = 0; i < int64_t(AEmpietees.NbPlacesSoirPlusTrous); ++i) s += poids(fin - i);
        r.NbPlacesSoir = EnPlaces(s);
    }
    if (AEmpietees.NbPlacesJournee != 0) {
        int64_t s = 0;
        for (int64_t i = debut; i <= fin; ++i) s += poids(i);
        r.NbPlacesJournee = EnPlaces(s);
    }
    // The midday zone weighs what the whole course weighs.
    if (AEmpietees.NbPlacesJoker != 0) r.NbPlacesJoker = r.NbPlacesJournee;
    return r;
}

TypeDJEmpietees TContraintePoidsPedagogiques::ContributionCousin(const TypeCours &, uint32_t,
                                                                 uint32_t,
                                                                 const TypeDJEmpietees &AEmpietees,
                                                                 TValeursPlaces &) {
    const int64_t w = Poids(FCoursCousin);
    // Starting from a copy keeps the counts that include holes in plain places; only the six
    // listed below become weights.
    TypeDJEmpietees r = AEmpietees;
    for (uint32_t *n : {&r.NbPlacesMatin, &r.NbPlacesJokerMatin, &r.NbPlacesJoker,
                        &r.NbPlacesJokerSoir, &r.NbPlacesSoir, &r.NbPlacesJournee})
        *n = EnPlaces(int64_t(*n) * w);
    // A cousin of weight 3 taking 2 morning places adds 6 to the morning. A negative weight adds
    // 0, so it cannot make room for other courses.
    return r;
}

void TContraintePoidsPedagogiques::Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    FinaliserCumuls(AValeursPlaces, ADomaine, DiagPoidsPedagogiquesJournee,
                    DiagPoidsPedagogiquesMatin, DiagPoidsPedagogiquesSoir,
                    DiagPoidsPedagogiquesMatinOuSoir, DiagnoPourRessource);
    // Cleared after the cumuls are finalised, so the weights remain readable until then. The lists
    // keep their memory for the next evaluation.
    for (auto &poids : FMasquePoidsCoursAEvaluer) poids.clear();
    TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}
