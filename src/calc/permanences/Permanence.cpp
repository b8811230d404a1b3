/*
 * Works out, place by place over a cycle, which classes and class parts are free, and keeps the
 * result as ranges with headcount statistics. A run empties the previous state, gathers the
 * selected resources, computes their presence limits, then builds one range per retained place and
 * registers it. The one-cycle calculation leaves places out and may merge equal neighbours; the
 * date-domain one keeps empty ranges too and can later be brought up to date from the courses that
 * changed. Ranges are owned in one list and found through a map of bare pointers, so both must
 * change together. Statistics are cached, with a zero count of maxima meaning they are not
 * computed.
 */
#include "calc/permanences/Permanence.h"

#include "calc/permanences/PlagePermanence.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesEffectif.h"
#include "school/requetes/RequetesJourFerie.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/types/DemiJournee.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {
// Resource numbers below this are looked up directly; a damaged larger one goes by the map.
constexpr uint32_t cAccesDirectMax = 1u << 20;
// Merging, grouping and removal walk this list, so a range registered under a period absent from
// it would be passed over by them.
constexpr TypeGenrePeriode KPeriodes[] = {TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB,
                                          TypeGenrePeriode::SemaineAB, TypeGenrePeriode::SemaineQ};
} // namespace

TPermanenceCommun::TPermanenceCommun(TBaseViVur &AXiB, TypeDomaine ADomaine,
                                     TypeGetterDateEffet AGetterDateEffet)
    : FXiB(AXiB), FDomaine(ADomaine), FDateEffet(std::move(AGetterDateEffet)) {
    // The current cycle follows the domain's first one. An empty or non-positive answer falls back
    // to cycle 1.
    const int32_t premier = ADomaine.PremierCycle();
    FCycle = premier > 0 ? uint32_t(premier) : 1;
}

// Defined here because the header only forward-declares TPlagePermanence, and deleting through
// unique_ptr needs the complete type.
TPermanenceCommun::~TPermanenceCommun() = default;

void TPermanenceCommun::SetDomaine(TypeDomaine ADomaine) {
    FDomaine = ADomaine;
    const int32_t premier = ADomaine.PremierCycle();
    FCycle = premier > 0 ? uint32_t(premier) : 1;
}

void TPermanenceCommun::SetOptionsPlage(TypeOptionsPlagePermanence AOptions) {
    // Exit permission takes over the whole set: {ppcDemiPension, ppcAutorisationSortie} becomes
    // {ppcIndisponibilite, ppcAutorisationSortie}, so half-board is dropped and unavailability is
    // added even if it was not asked for.
    FOptionsPlage = AOptions.Contient(ppcAutorisationSortie)
                        ? TypeOptionsPlagePermanence{ppcIndisponibilite, ppcAutorisationSortie}
                        : AOptions;
}

bool TPermanenceCommun::GetPlage(uint32_t APlace, TypeGenrePeriode APeriode,
                                 TPlagePermanence *&APlage) const {
    // APlage is written on both outcomes, null when nothing is registered. A merged range is found
    // from each place it covers.
    const auto i = FPlages.find({APlace, APeriode});
    APlage = i == FPlages.end() ? nullptr : i->second;
    return APlage != nullptr;
}

bool TPermanenceCommun::GetNextRessource(int32_t &APosition, TypeGenreRessource &AGenre,
                                         uint32_t &ANumero) const {
    // Start with APosition at -1. With 2 classes and 3 parts, positions 0 and 1 are classes and 2
    // to 4 are parts, position 2 reading part index 2 - 2 = 0. The call after position 4 resets to
    // -1 and returns false, so one more call would start the walk again.
    const int32_t suivante = APosition + 1;
    if (APosition >= -1 && suivante < FClasses.Count()) {
        AGenre = TypeGenreRessource::Classe;
        ANumero = FClasses[suivante];
    } else if (APosition >= -1 && suivante < FClasses.Count() + FParties.Count()) {
        AGenre = TypeGenreRessource::PartieDivision;
        ANumero = FParties[suivante - FClasses.Count()];
    } else {
        APosition = -1;
        return false;
    }
    APosition = suivante;
    return true;
}

TypeGenrePeriode TPermanenceCommun::GenrePeriodeDuCycle(uint32_t ACycle) const {
    TParametresAnnee &annee = *FXiB.ParametresAnnee;
    // Week A is tested first, so a cycle found in both frequencies counts as A.
    if (annee.GetDomaineFrequence(TypeFrequencePlace::QZ1).Contient(ACycle))
        return TypeGenrePeriode::SemaineA;
    if (annee.GetDomaineFrequence(TypeFrequencePlace::QZ2).Contient(ACycle))
        return TypeGenrePeriode::SemaineB;
    return TypeGenrePeriode::SemaineQ;
}

TInfosRessource *TPermanenceCommun::GetInfosRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    const bool classe = AGenre == TypeGenreRessource::Classe;
    if (!classe && AGenre != TypeGenreRessource::PartieDivision) return nullptr;
    // The ranges ask at every place for every resource: a direct index before the map.
    std::vector<TInfosRessource *> &acces = classe ? FAccesClasses : FAccesParties;
    // A null slot means the number has not been asked for through this index yet, and the map then
    // decides.
    if (ANumero < acces.size() && acces[ANumero]) return acces[ANumero];
    // The map entry owns the object. Later insertions in a std::map do not move it, so the bare
    // pointer put in the index stays good until the entry is replaced or erased.
    std::unique_ptr<TInfosRessource> &r = (classe ? FInfosClasses : FInfosParties)[ANumero];
    if (!r)
        r = std::make_unique<TInfosRessource>(
            *this, AGenre, ANumero, GetGenrePeriodeCalcul() != TypeGenrePeriode::SemaineAB);
    if (ANumero < cAccesDirectMax) {
        // The index grows to the number itself: asking for 500 when it holds 100 slots makes it
        // 501 long, the new slots null.
        if (acces.size() <= ANumero) acces.resize(size_t(ANumero) + 1, nullptr);
        acces[ANumero] = r.get();
    }
    return r.get();
}

const TypeEnsembleCardinal &TPermanenceCommun::Ressources(TypeGenreRessource AGenre) const {
    // Static because the function returns a reference, which must outlive the call when the genre
    // is neither class nor part.
    static const TypeEnsembleCardinal vide;
    return AGenre == TypeGenreRessource::Classe           ? FClasses
           : AGenre == TypeGenreRessource::PartieDivision ? FParties
                                                          : vide;
}

bool TPermanenceCommun::RessourcePresenteSurJour(TypeGenreRessource AGenre, uint32_t ANumero,
                                                 uint32_t APlace) {
    // A genre other than class or part gives a null pointer here, and the answer is then false.
    const TInfosRessource *i = GetInfosRessource(AGenre, ANumero);
    return i && i->PresenteSurJour(APlace);
}

bool TPermanenceCommun::RessourcePlaceDansLimitesJour(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      uint32_t APlace) {
    const TInfosRessource *i = GetInfosRessource(AGenre, ANumero);
    return i && i->PlaceDansLimitesJour(APlace);
}

int32_t TPermanenceCommun::Effectif(TypeGenreRessource AGenre, uint32_t ANumero) {
    // One lookup both finds and reserves the entry, so the request runs only for a resource not
    // met since the last reset. The unsigned answer is capped at INT32_MAX before the cast, which
    // would otherwise turn a huge count negative.
    const auto [i, nouveau] = FEffectifs.try_emplace({AGenre, ANumero}, 0);
    if (nouveau)
        i->second = int32_t(std::min<uint32_t>(
            FXiB.RequetesEffectif->EffectifDeRessource(AGenre, ANumero), uint32_t(INT32_MAX)));
    return i->second;
}

void TPermanenceCommun::Enregistrer(std::unique_ptr<TPlagePermanence> APlage, uint32_t APlace,
                                    TypeGenrePeriode APeriode) {
    // The bare pointer is taken before the move, which leaves APlage null. Registering over an
    // existing key redirects the map but does not free the range that was there.
    FPlages[{APlace, APeriode}] = APlage.get();
    FPlagesPossedees.push_back(std::move(APlage));
}

void TPermanenceCommun::ViderPlages() {
    // The map does not own what it points to, so it is emptied along with the owning list;
    // otherwise its entries would dangle.
    FPlages.clear();
    FPlagesPossedees.clear();
}

bool TPermanenceCommun::RetirerPlages(uint32_t APlace) {
    // A first pass checks the four periods before anything is touched, which makes the removal all
    // or nothing: freeing a range of duration 3 from one of its places would leave two other keys
    // pointing at it. A place without ranges passes and returns true.
    for (const TypeGenrePeriode periode : KPeriodes) {
        const auto i = FPlages.find({APlace, periode});
        if (i != FPlages.end() && i->second->Duree() != 1) return false;
    }
    for (const TypeGenrePeriode periode : KPeriodes) {
        const auto i = FPlages.find({APlace, periode});
        if (i == FPlages.end()) continue;
        TPlagePermanence *r = i->second;
        FPlages.erase(i);
        std::erase_if(FPlagesPossedees, [r](const auto &APlage) { return APlage.get() == r; });
    }
    return true;
}

void TPermanenceCommun::Reinitialiser() {
    // Clears results and resources but leaves the options, the domain and the cycle as set. The
    // direct indexes go with the maps they point into, and the headcounts are read afresh by the
    // next run.
    InvaliderStatistiques();
    ViderPlages();
    FInfosClasses.clear();
    FInfosParties.clear();
    FAccesClasses.clear();
    FAccesParties.clear();
    FEffectifs.clear();
    FClasses.Clear();
    FParties.Clear();
}

void TPermanenceCommun::AjouterRessourceEtLiees(TypeGenreRessource AGenre, uint32_t ANumero) {
    // Zero stands for no resource. The link is not symmetrical: class 7 with parts 21 and 22
    // brings in both parts, while part 21 alone brings in class 7 but not part 22.
    if (ANumero == 0) return;
    if (AGenre == TypeGenreRessource::Classe) {
        FClasses.Add(ANumero);
        for (uint32_t p : FXiB.XiPartieDeClasse->PartiesDeLaClasse(ANumero)) FParties.Add(p);
    } else if (AGenre == TypeGenreRessource::PartieDivision) {
        FParties.Add(ANumero);
        TypePartieDeClasse *p = nullptr;
        if (FXiB.XiPartieDeClasse->TrouverArticle(ANumero, p) && p->NumeroClasse)
            FClasses.Add(p->NumeroClasse);
    }
}

void TPermanenceCommun::AjouterSelection(const TypeSelectionPermanence &ASelection) {
    for (uint32_t c : ASelection.Classes) AjouterRessourceEtLiees(TypeGenreRessource::Classe, c);
    for (uint32_t p : ASelection.Parties)
        AjouterRessourceEtLiees(TypeGenreRessource::PartieDivision, p);
}

void TPermanenceCommun::AjouterRessourcesALaPlage(TPlagePermanenceClasse &APlage) {
    // The loop walks a copy of the set, so a change to FClasses during the calls cannot upset the
    // iteration.
    for (uint32_t c : TypeEnsembleCardinal(FClasses))
        APlage.AjouterRessource(TypeGenreRessource::Classe, c);
    for (uint32_t p : TypeEnsembleCardinal(FParties))
        APlage.AjouterRessource(TypeGenreRessource::PartieDivision, p);
}

void TPermanenceCommun::FusionnerPlagesIdentiques() {
    // At least 1, since it serves as a divisor below.
    const uint32_t ppj = std::max(1u, FXiB.ParametresGrille->GetPlacesParJour());
    const uint32_t ppc = FXiB.ParametresGrille->GetPlacesParCycle();
    for (uint32_t p = 1; p < ppc; ++p) {
        // The first place of a day is not compared with the last of the day before: with 10 places
        // per day, place 10 is never joined to place 9.
        if (p % ppj == 0) continue;
        for (const TypeGenrePeriode periode : KPeriodes) {
            TPlagePermanence *r = nullptr, *precedente = nullptr;
            // Because places go upwards, runs chain: if 4, 5 and 6 have equal contents, 5 joins 4,
            // then 6 finds that same range under 5 and joins it, for a duration of 3.
            if (!GetPlage(p, periode, r) || !GetPlage(p - 1, periode, precedente) ||
                r == precedente || !r->LesContenusSontLesMemes(precedente))
                continue;
            // The absorbed range's duration is read and its key redirected before it is freed.
            precedente->SetDuree(precedente->Duree() + r->Duree());
            FPlages[{p, periode}] = precedente;
            std::erase_if(FPlagesPossedees, [r](const auto &APlage) { return APlage.get() == r; });
        }
    }
}

void TPermanenceCommun::RegrouperPlages(uint32_t ADureeMax) {
    // A group needs at least two places, so a limit of 0 or 1 changes nothing.
    if (ADureeMax < 2) return;
    TParametresGrille &g = *FXiB.ParametresGrille;
    const uint32_t ppj = std::max(1u, g.GetPlacesParJour());
    const uint32_t ppc = g.GetPlacesParCycle();
    for (const TypeGenrePeriode periode : KPeriodes) {
        uint32_t p = 0;
        while (p + 1 < ppc) {
            uint32_t n = 0;
            TPlagePermanence *r = nullptr;
            if (GetPlage(p, periode, r))
                for (uint32_t k = 1; k < ADureeMax; ++k) {
                    // Growth stops at the day's end and, with full afternoon hours, at the place
                    // where the half-board window ends, so a group does not run across it.
                    const uint32_t q = p + k;
                    if (q % ppj == 0) break;
                    if (g.GetAvecHeuresPleinesApresMidi() && q % ppj == g.GetFinDemiPension())
                        break;
                    TPlagePermanence *s = nullptr;
                    // The intersection is tested last because it narrows r; a missing range or one
                    // already equal to r ends the group before that.
                    if (!GetPlage(q, periode, s) || s == r || !r->IntersectionPlage(s)) break;
                    r->SetDuree(r->Duree() + s->Duree());
                    FPlages[{q, periode}] = r;
                    std::erase_if(FPlagesPossedees,
                                  [s](const auto &APlage) { return APlage.get() == s; });
                    ++n;
                }
            // Skips the places just absorbed. With a limit of 3, a group starting at 8 that takes
            // in 9 and 10 has n = 2, and the next group starts at 11.
            p += n + 1;
        }
    }
}

void TPermanenceCommun::AjouterCycleAuDomaine(uint32_t ACycle) {
    FCycle = ACycle;
    // The domain takes cycles 1 to 62 only, while the current cycle keeps whatever number was
    // given.
    if (ACycle >= 1 && ACycle <= 62) FDomaine.AjouterCycle(ACycle);
}

bool TPermanenceCommun::EstJourLibre(int32_t AJour) const {
    return FXiB.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::Matin, AJour) &&
           FXiB.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, AJour);
}

void TPermanenceCommun::FixerCycleSeul(uint32_t ACycle) {
    // The previous domain is discarded, so a cycle outside 1 to 62 leaves it empty.
    FDomaine = TypeDomaine();
    if (ACycle >= 1 && ACycle <= 62) FDomaine.AjouterCycle(ACycle);
    FCycle = ACycle;
}

// --- statistics ---

bool IOptimiseurEvaluationPermanence::EstMeilleure(
    const IOptimiseurEvaluationPermanence &AAutre) const {
    // The criteria are strictly ordered: a maximum of 120 beats 130 whatever the means, and the
    // count of maxima matters only when the maxima are equal.
    if (EffectifMaxStocke() != AAutre.EffectifMaxStocke())
        return EffectifMaxStocke() < AAutre.EffectifMaxStocke();
    if (NombreEffectifMaxStocke() != AAutre.NombreEffectifMaxStocke())
        return NombreEffectifMaxStocke() < AAutre.NombreEffectifMaxStocke();
    // With the first two equal, mean 40 and deviation 5 (45) beat mean 30 and deviation 16 (46).
    // Equal sums return false, so neither of two equal candidates is better.
    return AAutre.MoyenneStockee() + AAutre.EcartTypeStocke() >
           MoyenneStockee() + EcartTypeStocke();
}

void TPermanenceCommun::InvaliderStatistiques() {
    FMoyenne = FEcartType = 0;
    // The largest value lets the first counted range set the minimum. It also remains as the
    // minimum when no range counts.
    FEffectifMin = 0xFFFFFFFFu;
    FEffectifMax = FNombreEffectifMax = 0;
}

void TPermanenceCommun::SetEntiteCalculee(TypeOptionEntiteCalculee AEntite) {
    if (AEntite == FEntiteCalculee) return;
    FEntiteCalculee = AEntite;
    // Statistics not yet computed are left for the first read, which will use the new entity.
    if (FNombreEffectifMax != 0) {
        InvaliderStatistiques();
        CalculerStatistiques();
    }
}

void TPermanenceCommun::CalculerStatistiques() {
    InvaliderStatistiques();
    double somme = 0, carres = 0;
    uint32_t n = 0;
    for (const auto &[cle, plage] : FPlages) {
        if (!plage->PrendreEnCompteDansCalculMoyenne()) continue;
        // A negative count is taken as 0 before the unsigned conversion, which would otherwise
        // make it a huge maximum.
        const uint32_t v = uint32_t(std::max(0, plage->NombreDEntitesConcernees()));
        ++n;
        FEffectifMin = std::min(FEffectifMin, v);
        // For 10, 20, 20 the maximum goes to 10 (count 1), 20 (count 1), then 20 (count 2). A
        // value of 0 equals the starting maximum and is counted too, so ranges that are all at
        // zero still leave a non-zero count, the sign that the statistics exist.
        if (v == FEffectifMax)
            ++FNombreEffectifMax;
        else if (v > FEffectifMax) {
            FEffectifMax = v;
            FNombreEffectifMax = 1;
        }
        somme += v;
        carres += double(v) * v;
    }
    // Nothing counted: the reset values stay, and the divisions by n are avoided.
    if (n == 0) return;
    FMoyenne = somme / n;
    // Mean of squares less square of mean: 10, 20, 20 give 300 - 277.78 = 22.22, a deviation of
    // about 4.71. Rounding can push equal values slightly below zero, where the square root would
    // give NaN, hence the test.
    const double variance = carres / n - FMoyenne * FMoyenne;
    FEcartType = variance > 0 ? std::sqrt(variance) : 0;
}

void TPermanenceCommun::GetStatistiques(double &AMoyenne, double &AEcartType, uint32_t &AMin,
                                        uint32_t &AMax, uint32_t &ANombreMax) {
    StatistiquesAJour();
    AMoyenne = FMoyenne;
    AEcartType = FEcartType;
    AMin = FEffectifMin;
    AMax = FEffectifMax;
    ANombreMax = FNombreEffectifMax;
}

void TPermanenceCommun::StatistiquesAJour() {
    // When no range counts, the number stays 0 and each read walks the ranges again.
    if (FNombreEffectifMax == 0) CalculerStatistiques();
}
// clang-format off
double TPermanenceCommun::Moyenne() { StatistiquesAJour(); return FMoyenne; }
double TPermanenceCommun::EcartType() { StatistiquesAJour(); return FEcartType; }
uint32_t TPermanenceCommun::EffectifMin() { StatistiquesAJour(); return FEffectifMin; }
uint32_t TPermanenceCommun::EffectifMax() { StatistiquesAJour(); return FEffectifMax; }
uint32_t TPermanenceCommun::NombreEffectifMax() { StatistiquesAJour(); return FNombreEffectifMax; }
// clang-format on

// --- TPermanenceClasseCycle ---

TPermanenceClasseCycle::TPermanenceClasseCycle(TBaseViVur &AXiB, uint32_t ACycle,
                                               TypeGetterDateEffet AGetterDateEffet)
    : TPermanenceCommun(AXiB, TypeDomaine(), std::move(AGetterDateEffet)) {
    // The base receives an empty domain first; this call, resolved to this class's own version
    // during construction, then sets both the domain and the cycle.
    SetCycle(ACycle);
}

void TPermanenceClasseCycle::SetCycle(uint32_t ACycle) { FixerCycleSeul(ACycle); }

TypeGenrePeriode TPermanenceClasseCycle::GetGenrePeriodeCalcul() const {
    return GenrePeriodeDuCycle(FCycle);
}

bool TPermanenceCommun::EstRessourceAbsente(TypeGenreRessource AGenre, uint32_t ANumero,
                                            uint32_t APlace) const {
    // The place within the cycle is turned into a place of the year, and the absence is asked over
    // that single place. A negative position has no counterpart in the year and counts as not
    // absent.
    const int32_t annuelle =
        FXiB.RequetesPlaces->PlaceAnnuelleDePlace(int32_t(APlace), int32_t(FCycle));
    if (annuelle < 0) return false;
    return FXiB.RequetesAbsenceRessource->EstRessourceAbsenteSurIntervalle(
        AGenre, ANumero, uint32_t(annuelle), uint32_t(annuelle), true);
}

bool TPermanenceCommun::EstPlaceFerieeOuHorsAnnee(uint32_t APlace) const {
    return FXiB.RequetesJourFerie->EstPlaceFerieEnSemaine(int32_t(APlace), int32_t(FCycle), true);
}

bool TPermanenceCommun::EstPlaceDansDemiJourneeLibre(uint32_t APlace) const {
    return FXiB.RequetesPlaces->EstPlaceLibreParDemiJournee(int32_t(APlace));
}

bool TPermanenceCommun::EstCycleDeLAnnee() const {
    // Numbers from 64 upwards are refused before the year's domain is consulted.
    return FCycle < 64 &&
           FXiB.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::H).Contient(FCycle);
}

bool TPermanenceClasseCycle::Calculer(const TypeSelectionPermanence &ASelection) {
    // Resetting before the tests means a refused run leaves no ranges from the previous one. The
    // selection must come before the presences, which walk the gathered sets, and merging comes
    // last because it compares finished ranges.
    Reinitialiser();
    if (FOptionsLibre.EstVide() || !EstCycleDeLAnnee()) return false;
    AjouterSelection(ASelection);
    CalculerPresences();
    ConstruirePlages();
    if (FFusionnerPlages) FusionnerPlagesIdentiques();
    return true;
}

void TPermanenceCommun::CalculerPresences() {
    const TypeGenrePeriode periode = GetGenrePeriodeCalcul();
    // This option is passed on to the limits, so changing it requires a new run.
    const bool presencesSeulement = FOptionsPlage.Contient(ppcDebutFinJournee);
    for (uint32_t c : TypeEnsembleCardinal(FClasses))
        GetInfosRessource(TypeGenreRessource::Classe, c)
            ->CalculerLimitesPresences(periode, presencesSeulement);
    for (uint32_t p : TypeEnsembleCardinal(FParties))
        GetInfosRessource(TypeGenreRessource::PartieDivision, p)
            ->CalculerLimitesPresences(periode, presencesSeulement);
}

void TPermanenceClasseCycle::ConstruirePlages() {
    TParametresGrille &g = *FXiB.ParametresGrille;
    const uint32_t ppj = std::max(1u, g.GetPlacesParJour());
    const uint32_t ppc = g.GetPlacesParCycle();
    for (uint32_t place = 0; place < ppc; ++place) {
        if (EstPlaceFerieeOuHorsAnnee(place) || EstPlaceDansDemiJourneeLibre(place)) continue;
        const uint32_t dansJour = place % ppj;
        // The window includes its start and excludes its end: from 4 to 6, places 4 and 5 of the
        // day are left out and 6 is kept.
        if (!FOptionsPlage.Contient(ppcDemiPension) && dansJour >= g.GetDebutDemiPension() &&
            dansJour < g.GetFinDemiPension())
            continue;
        // Registered under SemaineAB even though the timetables are read with the cycle's own
        // period, so GetPlage must be asked for SemaineAB here too.
        auto r = std::make_unique<TPlagePermanenceClasseCycle>(place, 1,
                                                               TypeGenrePeriode::SemaineAB, this);
        AjouterRessourcesALaPlage(*r);
        // A range nobody entered is freed at the end of this turn, and GetPlage then returns false
        // for its place.
        if (r->NombreTotalDeRessources() > 0)
            Enregistrer(std::move(r), place, TypeGenrePeriode::SemaineAB);
    }
}

// --- TPermanenceClasseDomaine ---

TPermanenceClasseDomaine::TPermanenceClasseDomaine(TBaseViVur &AXiB, TypeDomaine ADomaine,
                                                   TypeGetterDateEffet AGetterDateEffet)
    : TPermanenceCommun(AXiB, ADomaine, std::move(AGetterDateEffet)) {}

void TPermanenceClasseDomaine::SetCycle(uint32_t ACycle) { AjouterCycleAuDomaine(ACycle); }

std::unique_ptr<TPlagePermanence> TPermanenceClasseDomaine::NouvellePlage(uint32_t APlace) {
    auto r = std::make_unique<TPlagePermanenceClasseDomaine>(APlace, 1, TypeGenrePeriode::SemaineAB,
                                                             this);
    AjouterRessourcesALaPlage(*r);
    return r;
}

bool TPermanenceClasseDomaine::Calculer(const TypeSelectionPermanence &ASelection) {
    Reinitialiser();
    // Lowered until the run completes, so that a run refused for lack of free options also makes
    // Actualiser refuse.
    FCalcule = false;
    // ASelection may be FSelection itself when Actualiser falls back here, which is why the reset
    // must leave FSelection alone.
    FSelection = ASelection;
    FOptionsPlageCalcul = FOptionsPlage;
    FOptionsLibreCalcul = FOptionsLibre;
    if (FOptionsLibre.EstVide()) return false;
    AjouterSelection(ASelection);
    CalculerPresences();
    const uint32_t ppc = FXiB.ParametresGrille->GetPlacesParCycle();
    for (uint32_t place = 0; place < ppc; ++place) {
        // Unlike the one-cycle calculation, holidays and the half-board window are not filtered
        // out here.
        if (EstPlaceDansDemiJourneeLibre(place)) continue;
        Enregistrer(NouvellePlage(place), place, TypeGenrePeriode::SemaineAB);
    }
    // Computed at once because the stored getters used in comparisons return the fields without
    // refreshing them.
    CalculerStatistiques();
    FSuivi.Photographier(FXiB);
    // Every resource read so far, also those the ranges read on their own: the same courses
    // their timetables are drawn from.
    FSuivi.Indexer(FXiB, FDomaine, FInfosClasses, FInfosParties);
    FCalcule = true;
    return true;
}

bool TPermanenceClasseDomaine::Actualiser() {
    if (!FCalcule) return false;
    // The options affect the ranges everywhere, so a difference from those of the last run cannot
    // be handled day by day.
    if (FOptionsPlage != FOptionsPlageCalcul || FOptionsLibre != FOptionsLibreCalcul)
        return Calculer(FSelection);
    const TSuiviCoursPermanence::TypeChangements changes = FSuivi.Changements(FXiB);
    if (changes.Entier) return Calculer(FSelection);
    const std::set<TypeRessourcePermanence> &ressources = changes.Ressources;
    // Nothing moved, so the ranges and their statistics stand as they are.
    if (ressources.empty() && changes.Jours.empty()) return true;
    // What was read again or had its limits redone: the ranges examine again the classes
    // whose contents at a place read any of it.
    std::set<TypeRessourcePermanence> refaites;
    std::set<uint32_t> classes;
    // The timetables read again, the old beside the new while the ranges' counts change over.
    std::vector<std::pair<std::unique_ptr<TInfosRessource>, const TInfosRessource *>> relues;
    for (const auto &[genre, numero] : ressources) {
        auto &infos = genre == TypeGenreRessource::Classe ? FInfosClasses : FInfosParties;
        std::unique_ptr<TInfosRessource> &i = infos[numero];
        std::unique_ptr<TInfosRessource> ancienne = std::move(i);
        // False matches what GetInfosRessource passes for this SemaineAB calculation; the two must
        // stay in step.
        i = std::make_unique<TInfosRessource>(*this, genre, numero, false);
        // The old timetable is kept alive for the count exchange below, and only for resources of
        // the calculation. One with no previous entry has nothing to subtract. The direct index is
        // then cleared, since it may still point at the replaced object.
        if (ancienne && Ressources(genre).Contains(numero))
            relues.emplace_back(std::move(ancienne), i.get());
        (genre == TypeGenreRessource::Classe ? FAccesClasses : FAccesParties).clear();
        if (genre == TypeGenreRessource::Classe) classes.insert(numero);
        refaites.insert({genre, numero});
    }
    // A class's limits read its own timetable, a part's its own and its class's: those are
    // redone, for the resources of the calculation as a whole calculation does.
    const TypeGenrePeriode periode = GetGenrePeriodeCalcul();
    const bool presencesSeulement = FOptionsPlage.Contient(ppcDebutFinJournee);
    for (const auto &[numero, infos] : FInfosClasses)
        if (classes.contains(numero) && FClasses.Contains(numero))
            infos->CalculerLimitesPresences(periode, presencesSeulement);
    for (const auto &[numero, infos] : FInfosParties)
        if (FParties.Contains(numero) &&
            (classes.contains(infos->NumeroClasseDePartie()) ||
             ressources.contains({TypeGenreRessource::PartieDivision, numero}))) {
            // A part whose class was read again joins refaites even if its own courses did not
            // move, so that classes linked to it are examined as well.
            infos->CalculerLimitesPresences(periode, presencesSeulement);
            refaites.insert({TypeGenreRessource::PartieDivision, numero});
        }
    // A class's contents read the class, its parts and the parts linked to those.
    std::set<uint32_t> aRevoir;
    // If part 31 of class 3 changed, class 3 is examined; if part 51 of class 5 lists 31 among its
    // linked parts, the loop after this one adds class 5.
    for (const auto &[genre, numero] : refaites)
        if (genre == TypeGenreRessource::Classe)
            aRevoir.insert(numero);
        else if (const TInfosRessource *p = GetInfosRessource(genre, numero))
            aRevoir.insert(p->NumeroClasseDePartie());
    for (const auto &[numero, infos] : FInfosParties)
        for (uint32_t liee : infos->TableauDesParties())
            if (refaites.contains({TypeGenreRessource::PartieDivision, liee}))
                aRevoir.insert(infos->NumeroClasseDePartie());
    TypeEnsembleCardinal partiesARevoir;
    for (uint32_t c : aRevoir)
        if (const TInfosRessource *i = GetInfosRessource(TypeGenreRessource::Classe, c))
            partiesARevoir.Add(i->TableauDesParties());
    TParametresGrille &g = *FXiB.ParametresGrille;
    const uint32_t ppj = std::max(1u, g.GetPlacesParJour());
    const uint32_t ppc = g.GetPlacesParCycle();
    for (uint32_t jour : changes.Jours)
        for (uint32_t place = jour * ppj; place < (jour + 1) * ppj && place < ppc; ++place) {
            const auto i = FPlages.find({place, TypeGenrePeriode::SemaineAB});
            if (i == FPlages.end()) continue;
            // The owning slot is looked up so the new range can take the old one's position,
            // keeping map and list in agreement.
            const auto possedee =
                std::find_if(FPlagesPossedees.begin(), FPlagesPossedees.end(),
                             [&](const auto &APlage) { return APlage.get() == i->second; });
            const auto *avant = dynamic_cast<const TPlagePermanenceClasseDomaine *>(i->second);
            if (possedee == FPlagesPossedees.end() || !avant) return Calculer(FSelection);
            auto r = std::make_unique<TPlagePermanenceClasseDomaine>(
                place, 1, TypeGenrePeriode::SemaineAB, this);
            // The order matters: the new range starts from the old one, exchanges the counts of
            // the timetables read again, then examines the affected classes against the new
            // timetables and limits.
            r->Reprendre(*avant, aRevoir, partiesARevoir);
            for (const auto &[ancienne, nouvelle] : relues) {
                // The old timetable's share leaves with -1 and the new one's enters with +1, which
                // is why both objects must exist at this point.
                r->Compter(*ancienne, -1);
                r->Compter(*nouvelle, 1);
            }
            for (uint32_t c : aRevoir)
                if (FClasses.Contains(c)) r->ExaminerClasse(c);
            // The map is redirected before the move empties r. The move then frees the old range,
            // so avant must not be used afterwards.
            i->second = r.get();
            *possedee = std::move(r);
        }
    // The index is rebuilt from the timetables just read, ready for the next update.
    FSuivi.Indexer(FXiB, FDomaine, FInfosClasses, FInfosParties);
    CalculerStatistiques();
    return true;
}
