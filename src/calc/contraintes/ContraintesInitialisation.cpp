/*
 * Prepares, for each evaluated day and week, the limits between morning and afternoon and the
 * state of the half-board services, then offers the helpers that measure how a course encroaches
 * on them. The two constraints write into the shared course context; the limits stored in DJAvant
 * are read by the subject constraints when they place their scores, so they must be set
 * beforehand. The free functions work on limits and masks passed to them and keep no state. In all
 * of them FinMatin is the first place after the morning and DebutSoir the first place of the
 * afternoon.
 */
#include "calc/contraintes/ContraintesInitialisation.h"

#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/cours/JourDeCycle.h"
#include "school/occupation/RequetesCacheOccupation.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The key of the precomputed occurrences under which the half-board pupils of the course are
// given.
constexpr uint32_t CleElevesDemiPension = 4294967295u;

} // namespace

TypeDemiPension DemiPensionDeGrille(TBaseViVur &ABase) {
    TypeDemiPension r;
    ABase.ParametresGrille->GetDemiPension(r);
    return r;
}

// --- half-days

TContrainteInitialisationInfosDJ::TContrainteInitialisationInfosDJ(
    TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics)
    : TContrainteCours(ABase, ADiagnostics, DiagAucun) {}

void TContrainteInitialisationInfosDJ::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                                        TypeDomaine ADomaine) {
    TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
    TContexteContraintesCours &c = *ContexteCours();
    c.ViderInfosDJ();
    TParametresGrille &grille = *FBaseViVur.ParametresGrille;
    // By default the morning runs to the end of the half-board period and the afternoon starts at
    // its beginning, so the two overlap there. With a period from 4 up to 6 excluded, places 4 and
    // 5 belong to both half-days.
    const TypeLimitesDJ defaut{grille.GetFinDemiPension(), grille.GetDebutDemiPension()};
    // The bound keeps the day index within the context's own day limit. Days that are not
    // evaluated keep the state left by ViderInfosDJ.
    const uint32_t jours = std::min(c.InfoBase.JoursOuvresParCycle, NombreJoursContexte);
    for (uint32_t j = 0; j < jours; ++j) {
        if (!c.JourEstAEvaluer(j)) continue;
        PourChaqueSemaine(ADomaine, [&](uint32_t s) { c.InfosDJ(j, s).DJAvant = defaut; });
    }
}

// --- half-board services

TContrainteInitialisationInfosDP::TContrainteInitialisationInfosDP(
    TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics)
    : TContrainteCours(ABase, ADiagnostics, DiagAucun) {}

bool TContrainteInitialisationInfosDP::Applicable(TypeDomaine ADomaine) const {
    return TContrainteCours::Applicable(ADomaine) &&
           FBaseViVur.ParametresGrille->GetActivationDemiPension();
}

// Without distribution the fillings and n are all 0, so each active service of a handled day gets
// a rate of 0 and ends up both not full and of priority.
void TContrainteInitialisationInfosDP::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                                        TypeDomaine ADomaine) {
    TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
    TContexteContraintesCours &c = *ContexteCours();
    c.ViderInfosDP();
    TParametresGrille &grille = *FBaseViVur.ParametresGrille;
    const bool repartitionGrille = grille.GetActivationRepartitionDemiPension();
    const bool repartition =
        repartitionGrille || FBaseViVur.ParametresCalculateur->GetRepartitionServicesDP();
    int32_t n = 0;
    if (!repartition) {
        for (auto &s : FRemplissageDP)
            for (auto &sem : s) sem.fill(0);
    } else {
        // One block: the cache's counts over the domain, the evaluated course left out.
        static TypeComptagesDemiPension comptages;
        FBaseViVur.RequetesCacheOccupation->OccupationDemiPension(comptages, ADomaine,
                                                                  c.CoursAEvaluer.Numero);
        // The copy is a raw one. Beyond equal sizes, both types must keep the order service, week,
        // day, with week s stored at s - 1, as the loops below read it.
        static_assert(sizeof(comptages) == sizeof(FRemplissageDP));
        std::memcpy(&FRemplissageDP, &comptages, sizeof(FRemplissageDP));
        // Without this key n stays 0, which changes the test for a full service further down.
        if (c.NbOccurrencesSallesNecessairesPrecalculees.ExisteCle(CleElevesDemiPension))
            n = int32_t(
                c.NbOccurrencesSallesNecessairesPrecalculees.GetValeur(CleElevesDemiPension));
        // The half-board pupils of a course are counted once the pupil-course query gives them.
        if (c.AvecOption(oeAvecRessourceARemplacer) &&
            c.RessourceARemplacer.Genre == TypeGenreRessource::Classe &&
            c.RessourceARemplacer.Numero == 0)
            ++n;
    }
    const uint32_t jours = std::min(c.InfoBase.JoursOuvresParCycle, NombreJoursContexte);
    for (uint32_t j = 0; j < jours; ++j) {
        if (!c.JourEstAEvaluer(j) || !FBaseViVur.XiJourDeCycle->ConcerneParDemiPension(int32_t(j)))
            continue;
        PourChaqueSemaine(ADomaine, [&](uint32_t s) {
            TypeInfosDP &info = c.InfosDP(j, s);
            info.ServicesNonPleins = 0;
            info.ServicesPrioritaires = 0;
            int64_t plusGrand = 0;
            // The largest filling is taken over all four services, including inactive ones.
            for (int32_t k = 0; k < 4; ++k)
                plusGrand = std::max<int64_t>(plusGrand, FRemplissageDP[size_t(k)][s - 1][j]);
            int64_t tauxMin = 100;
            for (int32_t k = 0; k < 4; ++k) {
                if (!grille.GetServiceDemiPensionActif(k)) continue;
                // A grid capacity is raised to at least 1 so that the division is defined.
                // Otherwise the capacity exceeds every filling plus n: fillings 30 and 10 with n =
                // 20 give 51, hence rates of 98 and 59, and no service counts as full.
                const int64_t capacite =
                    repartitionGrille
                        ? std::max<int64_t>(1, grille.GetEffectifServiceDemiPension(k))
                        : 1 + n + plusGrand;
                const int64_t taux = std::llround(double(FRemplissageDP[size_t(k)][s - 1][j] + n) *
                                                  100.0 / double(capacite));
                // With no pupils to add, even an overfull service stays open. With a capacity of
                // 100 and n = 20, a filling of 80 gives 100 and passes, while 90 gives 110 and
                // does not.
                if (taux <= 100 || n == 0) info.ServicesNonPleins |= 1u << k;
                // A lower rate restarts the mask and an equal one joins it: rates 80, 60 and 60
                // for services 0 to 2 leave bits 1 and 2. Since the minimum starts at 100, a
                // service above 100 never gets priority.
                if (taux < tauxMin) {
                    tauxMin = taux;
                    info.ServicesPrioritaires = 1u << k;
                } else if (taux == tauxMin) {
                    info.ServicesPrioritaires |= 1u << k;
                }
            }
        });
    }
}

// --- half-day helpers

TypeLimitesDJ LimitesDemiJourneesServices(const TypeDemiPension &ADemiPension, uint32_t AServices,
                                          uint32_t APlace, uint32_t ADuree) {
    // Starts from the overlapping limits; each service kept then narrows both sides. For a period
    // 4 to 8 with services 4-6 and 6-8, a course at place 3 lasting 2 touches the first, so only
    // the second counts, giving FinMatin 6 and DebutSoir 8.
    TypeLimitesDJ r{ADemiPension.FFinDemiPension, ADemiPension.FDebutDemiPension};
    for (uint32_t s = 0; s < 4; ++s) {
        if (!(AServices & (1u << s))) continue;
        const TypeServiceDemiPension &service = ADemiPension.FServices[s];
        // Ends are excluded, so a course that stops where a service starts does not touch it. A
        // duration of 0 skips the test and keeps every service of the mask.
        if (ADuree != 0 && APlace < service.FFinService && APlace + ADuree > service.FDebutService)
            continue;
        r.FinMatin = std::min(r.FinMatin, service.FDebutService);
        r.DebutSoir = std::max(r.DebutSoir, service.FFinService);
    }
    return r;
}

void BornesServicesDemiPension(TBaseViVur &ABase, uint32_t &ABas, uint32_t &AHaut) {
    const TypeDemiPension dp = DemiPensionDeGrille(ABase);
    // These starting values lie inside the period and are only pushed outwards. For a period 4 to
    // 8, services 4-6 and 6-8 give 4 and 8; with no active service the results stay 7 and 4.
    ABas = dp.FFinDemiPension - 1;
    AHaut = dp.FDebutDemiPension;
    for (const TypeServiceDemiPension &s : dp.FServices) {
        if (!s.FServiceActif) continue;
        ABas = std::min(ABas, s.FDebutService);
        AHaut = std::max(AHaut, s.FFinService);
    }
}

// The values are matched to the fields by position, so this list must follow the declaration order
// of TypeDJEmpietees.
TypeDJEmpietees operator+(const TypeDJEmpietees &A, const TypeDJEmpietees &B) {
    return {A.NbPlacesMatinPlusTrous + B.NbPlacesMatinPlusTrous,
            A.NbPlacesMatin + B.NbPlacesMatin,
            A.NbPlacesJokerMatin + B.NbPlacesJokerMatin,
            A.NbPlacesJoker + B.NbPlacesJoker,
            A.NbPlacesJokerSoir + B.NbPlacesJokerSoir,
            A.NbPlacesSoirPlusTrous + B.NbPlacesSoirPlusTrous,
            A.NbPlacesSoir + B.NbPlacesSoir,
            A.NbPlacesJourneePlusTrous + B.NbPlacesJourneePlusTrous,
            A.NbPlacesJournee + B.NbPlacesJournee};
}

// Counts a block given by inclusive mask indices, ADecalage turning them into places. For held
// indices 0, 1 and 3, an offset of 3 and both limits at 5, the result is 2 morning, 1 afternoon
// and 3 day places; with gaps included it is 2, 2 and 4.
void CalculerDJEmpietees(TypeDJEmpietees &AResultat, const TypeDemiPension &ADemiPension,
                         uint32_t ADecalage, uint32_t ADebutBloc, uint32_t AFinBloc,
                         const std::vector<bool> &AMasque, const TypeLimitesDJ &ALimites,
                         bool ASansDecoupe) {
    AResultat = TypeDJEmpietees();
    if (AFinBloc < ADebutBloc) return;
    // An index beyond the mask counts as not held.
    auto tient = [&](uint32_t i) { return i < AMasque.size() && AMasque[i]; };
    const uint32_t F = ALimites.FinMatin, S = ALimites.DebutSoir;
    const uint32_t b = ADecalage + ADebutBloc, e = ADecalage + AFinBloc;
    const uint32_t n = AFinBloc - ADebutBloc + 1;
    bool decoupe = false;
    if (!ASansDecoupe) {
        // The search starts at the second place, the first being taken as held. The part before
        // the gap is known to be solid and is not searched again, while the rest may hold further
        // gaps and recurses with the search on.
        uint32_t trou = ADebutBloc + 1;
        while (trou <= AFinBloc && tient(trou)) ++trou;
        if (trou < AFinBloc) {
            decoupe = true;
            TypeDJEmpietees avant, apres;
            CalculerDJEmpietees(avant, ADemiPension, ADecalage, ADebutBloc, trou - 1, AMasque,
                                ALimites, true);
            uint32_t suite = trou;
            while (suite <= AFinBloc && !tient(suite)) ++suite;
            if (suite <= AFinBloc)
                CalculerDJEmpietees(apres, ADemiPension, ADecalage, suite, AFinBloc, AMasque,
                                    ALimites, false);
            AResultat = avant + apres;
        }
    }
    // These three cover the whole span, gaps included, and so replace the sums of the two parts.
    AResultat.NbPlacesMatinPlusTrous = F > b ? std::min(F - b, n) : 0;
    AResultat.NbPlacesSoirPlusTrous = e >= S ? std::min(e - S + 1, n) : 0;
    AResultat.NbPlacesJourneePlusTrous = n;
    // After a split the remaining counts are already the sums of the solid parts; going on would
    // overwrite them with values that include the gaps.
    if (decoupe) return;
    AResultat.NbPlacesMatin = AResultat.NbPlacesMatinPlusTrous;
    AResultat.NbPlacesSoir = AResultat.NbPlacesSoirPlusTrous;
    AResultat.NbPlacesJournee = AResultat.NbPlacesJourneePlusTrous;
    AResultat.NbPlacesJoker = F <= b && e < S ? n : 0;
    // Both counts below need FinMatin before DebutSoir, so they are 0 with the default overlapping
    // limits.
    const uint32_t debutDP = ADemiPension.FDebutDemiPension, finDP = ADemiPension.FFinDemiPension;
    AResultat.NbPlacesJokerMatin =
        F < S && F > b && e > debutDP ? std::min(std::min(e, finDP) - debutDP, n) : 0;
    // For a period ending at 8, limits 4 and 8, and a block from 6 to 9, the result is 2: places 6
    // and 7.
    AResultat.NbPlacesJokerSoir =
        F < S && e >= S && b < finDP ? std::min(finDP - std::max(b, debutDP), n) : 0;
}
