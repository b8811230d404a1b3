/*
 * Counts down a value per cycle and place and, when a counter is exhausted, prohibits that place
 * in the attached IValeursAInterdire. A range decrement first prepares the state of the walk, then
 * visits the start places of its window, applies an action at each one and finally notifies the
 * whole range if something was exhausted. The counters come from the base table, while FSeuils
 * holds beside them the threshold below which each one counts as exhausted. The bit variants use
 * the same cells as sets of flags and ignore the thresholds. At the end, a global reserve lends
 * instances by number of places and takes them back for reuse.
 */
#include "calc/noyau/ValeursIntermediaires.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/noyau/CumulParPlace.h"
#include "calc/noyau/MasqueCours.h"
#include "calc/traces/TracesCalculateur.h"
#include "core/socle/ClasseFinalisable.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <climits>
#include <type_traits>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

// Bits 1 to 62, the cycles that have cells. The domain loops below must cut bits 0 and 63 first,
// because Cellule does not check its cycle and would index outside the table.
constexpr uint64_t CyclesCompteurs = 0x7FFFFFFFFFFFFFFEull;

// The result keeps the addresses of AGenants and APartiesLieesGenantes, not copies, so both must
// outlive every use of it.
TypeArgsEtendus Arguments(int32_t AValeur, const TGenants &AGenants, uint32_t AMat1, uint32_t AMat2,
                          const TCardinalDynArray &APartiesLieesGenantes) {
    TypeArgsEtendus r;
    r.Valeur = AValeur;
    r.Mat1 = AMat1;
    r.Mat2 = AMat2;
    r.Genants = &AGenants;
    r.PartiesLieesGenantes = &APartiesLieesGenantes;
    return r;
}

// Null until InitialiserValeursIntermediaires creates the reserve, and null again after Finaliser.
TReserveVI *GReserveVI = nullptr;

class TFinValeursIntermediaires : public TClasseFinalisable {
public:
    // Resetting the pointer after the delete matters: InitialiserValeursIntermediaires and
    // Instance both take a non-null pointer for a live reserve.
    static void Finaliser() {
        delete GReserveVI;
        GReserveVI = nullptr;
        TCumulParPlace::ViderReserve();
    }
};

// The trace of one decrement, pushed and popped around the line as the conditions ask.
struct TTraceDecrement {
    // Decided once at construction, so that the destructor pops exactly when the constructor
    // pushed, even if the trace option changes in between.
    bool Actif;
    explicit TTraceDecrement(int32_t APlace, TypeDiagnostic ACause)
        : Actif(OptionsLibrairies.trace.actif && TracesCalculateur()) {
        if (!Actif) return;
        TracesCalculateur()->PushPlaceEnTest(MasqueTrace(tcEvaluationDecrementVI),
                                             uint32_t(APlace));
        TracesCalculateur()->PushDiagnosticEnTest(MasqueTrace(tcEvaluationDecrementVI), ACause);
    }
    // Pops in the reverse order of the pushes: the diagnostic went in last and comes out first.
    ~TTraceDecrement() {
        if (!Actif) return;
        TracesCalculateur()->PopDiagnosticEnTest(MasqueTrace(tcEvaluationDecrementVI));
        TracesCalculateur()->PopPlaceEnTest(MasqueTrace(tcEvaluationDecrementVI));
    }
    // To be asked once the object is built, so that the place and the diagnostic under test are
    // already pushed when EstTracable answers.
    bool Ecrire() const { return Actif && EstTracable(tcEvaluationDecrementVI); }
};

} // namespace

// --- TValeursIntermediaires ---

// Calls AWalk once with std::true_type when the dynamic class is this one, whose per-place
// actions the walks may then call directly (inlined, no virtual call per place), else with
// std::false_type: a subclass keeps its overrides.
template <class W> decltype(auto) TValeursIntermediaires::SelonActions(W &&AWalk) {
    // By the address of the type: type_info's == compares the names of two different
    // classes as strings, which a subclass paid at every call; a second copy of the type
    // would only take the long way.
    if (&typeid(*this) == &typeid(TValeursIntermediaires)) return AWalk(std::true_type());
    // Both calls instantiate AWalk, and the deduced return type must be the same for the two, so a
    // walk has to return one type whatever its branch.
    return AWalk(std::false_type());
}

// The base is built first, from the grid, which is why NombrePlaces() can already size the
// thresholds here.
TValeursIntermediaires::TValeursIntermediaires(IValeursAInterdire &AValeursPlaces)
    : TValeursCycleParPlacePlus(AValeursPlaces.InfoGrille()), FValeursPlaces(&AValeursPlaces),
      FSeuils(NombrePlaces()) {}

// The value table is only referred to, never owned: the pointer is dropped and nothing is deleted
// through it.
TValeursIntermediaires::~TValeursIntermediaires() { FValeursPlaces = nullptr; }

// Lowers the threshold along with a value set beneath it, so that a counter that starts low is not
// exhausted from the outset. With a threshold of 1, setting 0 brings the threshold to 0: the
// counter is then exhausted at -1, not at 0. A higher value leaves the threshold where it is.
void TValeursIntermediaires::SetValeur(uint32_t ACycle, int32_t APlace, int32_t AVal) {
    if (!EstCycle(ACycle) || !EstPlace(APlace)) return;
    TValeursCycleParPlace::SetValeur(ACycle, APlace, AVal);
    if (AVal < FSeuils.GetValeur(ACycle, APlace)) FSeuils.SetValeur(ACycle, APlace, AVal);
}

// Domain form of SetValeur. One comparison, with the largest threshold of the domain, decides for
// all its cycles, and the write then covers all of them too.
void TValeursIntermediaires::SetValeurSurDomaine(TypeDomaine ADomaine, int32_t APlace,
                                                 int32_t AVal) {
    if (!EstPlace(APlace)) return;
    TValeursCycleParPlace::SetValeurSurDomaine(ADomaine, APlace, AVal);
    // The comparison is made only on a domain that still has a cycle after the cut, because the
    // maximum over an empty domain is no threshold.
    const TypeDomaine d(ADomaine.Valeur & CyclesCompteurs);
    if (!d.EstVide() && AVal < FSeuils.GetValeurMaxSurDomaine(d, APlace))
        FSeuils.SetValeurSurDomaine(d, APlace, AVal);
}

// Restarts the thresholds at 1, whatever AValeur is: a counter is then exhausted when it goes from
// 1 to 0. Vider passes through here as well, with an empty domain, so clearing the values also
// resets the thresholds.
void TValeursIntermediaires::InitialiserValeurs(int32_t AValeur, TypeDomaine ADomaine) {
    TValeursCycleParPlace::InitialiserValeurs(AValeur, ADomaine);
    FSeuils.InitialiserValeurs(1, ADomaine);
}

int32_t TValeursIntermediaires::GetSeuil(uint32_t ACycle, int32_t APlace) const {
    return FSeuils.GetValeur(ACycle, APlace);
}

// Sets bits with an OR, not a sum: adding the same bit twice leaves it set once, and one
// DecrementerBits then removes it. The range is clipped to the table, so negative or too large
// bounds are accepted.
void TValeursIntermediaires::IncrementerBits(uint32_t ACycle, int32_t ADebut, int32_t AFin,
                                             uint32_t AValeur) {
    if (AValeur == 0 || ADebut > AFin || !EstCycle(ACycle)) return;
    const int32_t debut = std::max(ADebut, 0), fin = std::min(AFin, NombrePlaces() - 1);
    for (int32_t p = debut; p <= fin; ++p) {
        int32_t *v = Cellule(ACycle, p);
        *v = int32_t(uint32_t(*v) | AValeur);
    }
    // The cells were written directly through Cellule, so the cycle must be marked by hand;
    // otherwise the next clear would skip it and leave the bits in place. An empty clipped range
    // wrote nothing and marks nothing.
    if (debut <= fin) Salir(ACycle);
}

// How far the counter lies below 1: a value of 0 gives 1 and -3 gives 4. With
// DiviserLesDepassements, an excess of at least 1 is divided by 4 and rounded up, so 4 gives 1 and
// 5 gives 2.
int32_t TValeursIntermediaires::ValeurDepassement(uint32_t ACycle, int32_t APlace) const {
    const int32_t v = GetValeur(ACycle, APlace);
    // The low saturation -2147483646 gives exactly 2147483647. One less, the mark, would overflow,
    // so it is answered with Max directly.
    const int32_t x = v > ValeurPlace::Marque ? 1 - v : ValeurPlace::Max;
    return DiviserLesDepassements ? (x - 1) / 4 + 1 : x;
}

// The form a subclass may override; the walks call DecrementerCycleIci directly when the object is
// of this very class. A change of behaviour belongs in DecrementerCycleIci, so that both routes
// keep the same effect.
bool TValeursIntermediaires::DecrementerCycleALaPlace(uint32_t ACycle, int32_t APlace,
                                                      TypeDiagnostic ACauseDiagno,
                                                      TypeGenreDiagnostic AGenreDiagno,
                                                      const TypeArgsEtendus &AArgs) {
    return DecrementerCycleIci(ACycle, APlace, ACauseDiagno, AGenreDiagno, AArgs);
}

// Decrements one counter, then prohibits its place if the test says it is exhausted. The answer is
// that of the counter alone: it is true even when no value table is attached and nothing could be
// prohibited.
bool TValeursIntermediaires::DecrementerCycleIci(uint32_t ACycle, int32_t APlace,
                                                 TypeDiagnostic ACauseDiagno,
                                                 TypeGenreDiagnostic AGenreDiagno,
                                                 const TypeArgsEtendus &AArgs) {
    const bool epuise = DecrementerEtTester(ACycle, APlace, AArgs.Valeur);
    // Traced after the decrement, because TracerDecrement reads the result back from the cell, and
    // before the prohibition, so that the line comes ahead of whatever InterdirePlace does.
    if (OptionsLibrairies.trace.actif) [[unlikely]]
        TracerDecrement(ACycle, APlace, ACauseDiagno, AArgs.Valeur);
    if (epuise && FValeursPlaces)
        FValeursPlaces->InterdirePlace(ACycle, APlace, ACauseDiagno, AGenreDiagno, false,
                                       AArgs.GenantsOuVides(), AArgs.Mat1, AArgs.Mat2,
                                       AArgs.PartiesOuVides());
    return epuise;
}

// Out of the decrement itself, which stays small enough to run at the pace of its callers.
void TValeursIntermediaires::TracerDecrement(uint32_t ACycle, int32_t APlace,
                                             TypeDiagnostic ACauseDiagno, int32_t AValeur) const {
    const TTraceDecrement trace(APlace, ACauseDiagno);
    if (trace.Ecrire())
        TracerLigneFormatee(
            u"          décrément VI %p place %u sem %d val %d résultat %d diag %s"_s,
            static_cast<const void *>(this), uint32_t(APlace), int32_t(ACycle), AValeur,
            GetValeur(ACycle, APlace), StrDiagnostic(ACauseDiagno));
}

TypeDomaine TValeursIntermediaires::DecrementerDomaineALaPlace(TypeDomaine ADomaine, int32_t APlace,
                                                               TypeDiagnostic ACauseDiagno,
                                                               TypeGenreDiagnostic AGenreDiagno,
                                                               const TypeArgsEtendus &AArgs) {
    return DecrementerDomaineIci(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
}

// Decrements every cycle of the domain at APlace before it prohibits anything, then hands all the
// exhausted cycles to a single InterdirePlace. The prohibition therefore sees the counters of the
// whole domain already updated.
TypeDomaine TValeursIntermediaires::DecrementerDomaineIci(TypeDomaine ADomaine, int32_t APlace,
                                                          TypeDiagnostic ACauseDiagno,
                                                          TypeGenreDiagnostic AGenreDiagno,
                                                          const TypeArgsEtendus &AArgs) {
    TypeDomaine epuises;
    // b &= b - 1 clears the lowest set bit, so the cycles come in ascending order: a domain of
    // bits 2 and 4 (binary 10100) gives cycle 2, then cycle 4, then stops at 0.
    for (uint64_t b = ADomaine.Valeur & CyclesCompteurs; b; b &= b - 1) {
        const uint32_t c = uint32_t(std::countr_zero(b));
        if (DecrementerEtTester(c, APlace, AArgs.Valeur)) epuises.AjouterCycle(c);
    }
    if (OptionsLibrairies.trace.actif && !ADomaine.EstVide()) [[unlikely]]
        TracerDecrementDomaine(ADomaine, APlace, ACauseDiagno, AArgs.Valeur);
    if (!epuises.EstVide() && FValeursPlaces)
        FValeursPlaces->InterdirePlace(epuises, APlace, ACauseDiagno, AGenreDiagno, false,
                                       AArgs.GenantsOuVides(), AArgs.Mat1, AArgs.Mat2,
                                       AArgs.PartiesOuVides());
    return epuises;
}

// Removes the bits of AArgs.Valeur from one cell. The cycle and the place are only asserted, so
// the caller must have filtered them, as ParcourirCycle and Fenetre do. Salir is not needed:
// clearing bits cannot turn a zero cell into a non-zero one.
bool TValeursIntermediaires::DecrementerBitsCycleALaPlace(uint32_t ACycle, int32_t APlace,
                                                          TypeDiagnostic ACauseDiagno,
                                                          TypeGenreDiagnostic AGenreDiagno,
                                                          const TypeArgsEtendus &AArgs) {
    assert(EstCycle(ACycle) && EstPlace(APlace));
    int32_t *v = Cellule(ACycle, APlace);
    const uint32_t avant = uint32_t(*v), apres = avant & ~uint32_t(AArgs.Valeur);
    *v = int32_t(apres);
    // Exhausted means that this call removed the last bit. From binary 110, removing 010 leaves
    // 100 and answers false; removing 100 next leaves 0 and answers true. Removing bits from a
    // cell already at 0 answers false, so the same exhaustion is not reported twice.
    const bool epuise = avant != 0 && apres == 0;
    if (OptionsLibrairies.trace.actif) [[unlikely]]
        TracerDecrementBits(ACycle, APlace, ACauseDiagno, uint32_t(AArgs.Valeur), avant, apres);
    if (epuise && FValeursPlaces)
        FValeursPlaces->InterdirePlace(ACycle, APlace, ACauseDiagno, AGenreDiagno, false, {}, 0, 0,
                                       {});
    return epuise;
}

// Domain form of the bit decrement: each cycle is tested for the loss of its last bit, and the
// exhausted ones share one prohibition after the loop.
TypeDomaine TValeursIntermediaires::DecrementerBitsDomaineALaPlace(TypeDomaine ADomaine,
                                                                   int32_t APlace,
                                                                   TypeDiagnostic ACauseDiagno,
                                                                   TypeGenreDiagnostic AGenreDiagno,
                                                                   const TypeArgsEtendus &AArgs) {
    assert(EstPlace(APlace));
    TypeDomaine epuises;
    for (uint64_t b = ADomaine.Valeur & CyclesCompteurs; b; b &= b - 1) {
        const uint32_t c = uint32_t(std::countr_zero(b));
        int32_t *v = Cellule(c, APlace);
        const uint32_t avant = uint32_t(*v), apres = avant & ~uint32_t(AArgs.Valeur);
        *v = int32_t(apres);
        if (avant != 0 && apres == 0) epuises.AjouterCycle(c);
    }
    if (!epuises.EstVide() && FValeursPlaces)
        FValeursPlaces->InterdirePlace(epuises, APlace, ACauseDiagno, AGenreDiagno, false, {}, 0, 0,
                                       {});
    return epuises;
}

void TValeursIntermediaires::TracerDecrementDomaine(TypeDomaine ADomaine, int32_t APlace,
                                                    TypeDiagnostic ACauseDiagno,
                                                    int32_t AValeur) const {
    const TTraceDecrement trace(APlace, ACauseDiagno);
    if (trace.Ecrire())
        TracerLigneFormatee(
            u"          décrément VI %p place %u dom %s val %d résultatMin %d diag %s"_s,
            static_cast<const void *>(this), uint32_t(APlace), ADomaine.ToString(), AValeur,
            GetValeurMoyenneSurDomaine(ADomaine, APlace), StrDiagnostic(ACauseDiagno));
}

// Takes the bits before and after as arguments, since the cell already holds the result and the
// earlier state can no longer be read from it.
void TValeursIntermediaires::TracerDecrementBits(uint32_t ACycle, int32_t APlace,
                                                 TypeDiagnostic ACauseDiagno, uint32_t ABits,
                                                 uint32_t AAvant, uint32_t AApres) const {
    const TTraceDecrement trace(APlace, ACauseDiagno);
    if (trace.Ecrire())
        TracerLigneFormatee(u"          décrément bits VI %p place %u sem %u valbits $%x "
                            u"avant $%x résultat $%x diag %s"_s,
                            static_cast<const void *>(this), uint32_t(APlace), ACycle, ABits,
                            AAvant, AApres, StrDiagnostic(ACauseDiagno));
}

// To be called before each range walk: ParcourirPlage ignores its exclusion table when
// FAvecSurdiagnostic is set, so an outdated flag would change which places are visited. Without a
// value table the flag keeps its last state.
void TValeursIntermediaires::PreparerPlage(bool AGererPlageBleue) {
    if (!FValeursPlaces) return;
    FAvecSurdiagnostic = FValeursPlaces->AvecSurdiagnostic();
    if (AGererPlageBleue) FValeursPlaces->ViderPlacesJusteNotifiees();
}

// Adapts signed bounds and an action on the place alone to the unsigned cycle walk. It answers
// true when the action did so for at least one place.
template <class Action>
bool TValeursIntermediaires::ParcourirCycle(uint32_t ACycle, int32_t ADebut, int32_t AFin,
                                            uint32_t ADuree, const TMasqueCours *AMasque,
                                            const TTableauDomaine *AExclus, Action AAction) {
    // These tests must come before the casts: an AFin of -1 would become 4294967295 and stretch
    // the range to the end of the table. A negative ADebut is simply raised to 0.
    if (AFin < 0 || ADebut > AFin || !EstCycle(ACycle)) return false;
    return ParcourirPlage(ACycle, uint32_t(std::max(ADebut, 0)), uint32_t(AFin), ADuree, AMasque,
                          AExclus, [&](uint32_t, int32_t p) { return AAction(p); });
}

// Prohibits a cycle at a place unless DomaineJusteImpossible already holds it, in which case it
// answers false and does nothing. Without a value table there is nothing to consult, and the cycle
// counts as exhausted.
bool TValeursIntermediaires::EpuiserCycle(uint32_t ACycle, int32_t APlace,
                                          TypeDiagnostic ACauseDiagno,
                                          TypeGenreDiagnostic AGenreDiagno,
                                          const TGenants &AGenants, uint32_t APourMat1,
                                          uint32_t APourMat2,
                                          const TCardinalDynArray &APartiesLieesGenantes) {
    if (!FValeursPlaces) return true;
    if (FValeursPlaces->DomaineJusteImpossible(APlace).Contient(ACycle)) return false;
    FValeursPlaces->InterdirePlace(ACycle, APlace, ACauseDiagno, AGenreDiagno, false, AGenants,
                                   APourMat1, APourMat2, APartiesLieesGenantes);
    return true;
}

// Decrements the counter of a single start place, with no window, mask or exclusions. An invalid
// cycle or place answers false before any state is touched, including the places notified earlier.
bool TValeursIntermediaires::DecrementerValPlaceComplet(
    uint32_t ACycle, int32_t APlace, int32_t AValeur, TypeDiagnostic ACauseDiagno,
    TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, const TGenants &AGenants,
    uint32_t APourMat1, uint32_t APourMat2, const TCardinalDynArray &APartiesLieesGenantes) {
    if (!EstCycle(ACycle) || !EstPlace(APlace)) return false;
    if (AGererPlageBleue && FValeursPlaces) FValeursPlaces->ViderPlacesJusteNotifiees();
    const TypeArgsEtendus args =
        Arguments(AValeur, AGenants, APourMat1, APourMat2, APartiesLieesGenantes);
    const bool r = SelonActions([&](auto ADeBase) {
        if constexpr (decltype(ADeBase)::value)
            return DecrementerCycleIci(ACycle, APlace, ACauseDiagno, AGenreDiagno, args);
        else
            return DecrementerCycleALaPlace(ACycle, APlace, ACauseDiagno, AGenreDiagno, args);
    });
    // The notification comes last and only for an exhausted counter. Its range is the one place,
    // from APlace to APlace with a duration of 0.
    if (r && AGererPlageBleue && FValeursPlaces && FValeursPlaces->AvecDiagnostics())
        FValeursPlaces->NotifierPlageBleue(TypeDomaine(uint64_t(1) << ACycle), uint32_t(APlace),
                                           uint32_t(APlace), 0, ACauseDiagno, AGenreDiagno);
    return r;
}

// Decrements a fixed value over the window of a range and returns the union of the cycles
// exhausted at one place or more. An unmasked walk without effective exclusions, trace or
// overridden actions can take the run over memory of DecrementerFenetre; the others visit the
// places one by one. Both routes must keep giving the same counters and prohibitions.
TypeDomaine TValeursIntermediaires::DecrementerVal(
    TypeDomaine ADomaine, int32_t ADebut, int32_t AFin, uint32_t ADuree,
    const TMasqueCours *AMasque, int32_t AValeur, const TTableauDomaine *AExclus,
    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
    const TGenants &AGenants, uint32_t APourMat1, uint32_t APourMat2,
    const TCardinalDynArray &APartiesLieesGenantes) {
    const TypeDomaine domaine(ADomaine.Valeur & CyclesCompteurs);
    if (domaine.EstVide()) return {};
    // Must precede the choice of route below, which reads FAvecSurdiagnostic: with that flag set,
    // an exclusion table has no effect and does not rule out the fast route.
    PreparerPlage(AGererPlageBleue);
    TypeDomaine r;
    if (AFin >= 0 && ADebut <= AFin) {
        const TypeArgsEtendus args =
            Arguments(AValeur, AGenants, APourMat1, APourMat2, APartiesLieesGenantes);
        if (!AMasque && (!AExclus || FAvecSurdiagnostic) && !OptionsLibrairies.trace.actif &&
            ActionsPropres())
            r = DecrementerFenetre(domaine,
                                   Fenetre(uint32_t(std::max(ADebut, 0)), uint32_t(AFin), ADuree),
                                   ACauseDiagno, AGenreDiagno, args);
        else
            r = SelonActions([&](auto ADeBase) {
                // Each place takes the union of the mask's offsets inside the range. A course on
                // cycle 3 at its first place and on cycle 5 at its second, both in the range, is
                // decremented once on each of the two cycles.
                return ParcourirPlage(
                    domaine, uint32_t(std::max(ADebut, 0)), uint32_t(AFin), ADuree, AMasque,
                    AExclus,
                    [&](TypeDomaine d, int32_t p) {
                        // The mask or the exclusions may leave no cycle at this place; the action
                        // is then not called at all, which also spares an override an empty
                        // domain.
                        if (d.EstVide()) return TypeDomaine();
                        if constexpr (decltype(ADeBase)::value)
                            return DecrementerDomaineIci(d, p, ACauseDiagno, AGenreDiagno, args);
                        else
                            return DecrementerDomaineALaPlace(d, p, ACauseDiagno, AGenreDiagno,
                                                              args);
                    },
                    TypeMasquePlage::UnionDesDecalages);
            });
    }
    // The notification covers the whole domain asked and the whole range, not just the cycles in
    // r, which only decide whether it is sent.
    if (AGererPlageBleue && !r.EstVide() && FValeursPlaces && FValeursPlaces->AvecDiagnostics())
        FValeursPlaces->NotifierPlageBleue(domaine, uint32_t(ADebut), uint32_t(AFin), ADuree,
                                           ACauseDiagno, AGenreDiagno);
    return r;
}

// The fast route of DecrementerVal. ADomaine must be non-empty and already cut to cycles 1 to 62,
// and the window clipped to the table as Fenetre does, because the cells are reached here without
// any check.
TypeDomaine TValeursIntermediaires::DecrementerFenetre(TypeDomaine ADomaine, TypeFenetre AFenetre,
                                                       TypeDiagnostic ACauseDiagno,
                                                       TypeGenreDiagnostic AGenreDiagno,
                                                       const TypeArgsEtendus &AArgs) {
    if (AFenetre.EstVide()) return {};
    // The loops add, so the decrement changes sign. The opposite of INT32_MIN does not fit in 32
    // bits; INT32_MAX replaces it.
    const int32_t increment = AArgs.Valeur == INT32_MIN ? INT32_MAX : -AArgs.Valeur;
    // Marks each cycle once before the loops, which write the cells directly. The early return
    // above guarantees that at least one place follows.
    for (uint64_t b = ADomaine.Valeur; b; b &= b - 1) Salir(uint32_t(std::countr_zero(b)));
    uint64_t r = 0;
    // At each place the cycles exhausted there, then their prohibition, in place order.
    const auto epuiser = [&](int32_t APlace, uint64_t AEpuises) {
        // Accumulated even without a value table, so the returned domain does not depend on one
        // being attached.
        r |= AEpuises;
        if (FValeursPlaces)
            FValeursPlaces->InterdirePlace(TypeDomaine(AEpuises), APlace, ACauseDiagno,
                                           AGenreDiagno, false, AArgs.GenantsOuVides(), AArgs.Mat1,
                                           AArgs.Mat2, AArgs.PartiesOuVides());
    };
    // A cycle that was just prohibited at this place is neither prohibited again nor counted in
    // the result. Without a value table the answer is false, so the exhaustion still counts.
    const auto justeInterdit = [&](int32_t APlace, uint32_t ACycle) {
        return FValeursPlaces && FValeursPlaces->DomaineJusteImpossible(APlace).Contient(ACycle);
    };
    // Not std::has_single_bit: without a popcount instruction it is a library call.
    if ((ADomaine.Valeur & (ADomaine.Valeur - 1)) == 0) {
        // One cycle: the counters and thresholds of the window are two runs of memory.
        const uint32_t c = uint32_t(std::countr_zero(ADomaine.Valeur));
        // Place 0 is the start of the cycle's run, and v[p] and seuils[p] then speak of the same
        // place. The window is not empty, so the table has at least that one cell.
        int32_t *v = Cellule(c, 0);
        const int32_t *seuils = FSeuils.SeuilsDuCycle(c);
        // The saturating step with its bound worked out once: selects, not branches, per cell.
        const auto parcourir = [&](auto AAvancer) {
            for (int32_t p = AFenetre.Premiere; p <= AFenetre.Derniere; ++p) {
                // The new value is stored before the test, so that a prohibition that reads the
                // counter finds it already decremented.
                const int32_t n = AAvancer(v[p]);
                v[p] = n;
                // Strictly below: with a threshold of 1, going from 3 to 1 exhausts nothing, while
                // going from 3 to 0 does. A marked cell keeps its mark but is compared like the
                // others.
                if (n < seuils[p]) [[unlikely]]
                    if (!justeInterdit(p, c)) epuiser(p, ADomaine.Valeur);
            }
        };
        using namespace ValeurPlace;
        // The sign is settled outside the loop, so each loop has one bound and one saturation. An
        // increment of 0 still walks the window: no value changes, but counters already below
        // their threshold are reported.
        if (increment < 0)
            parcourir([borne = Marque - increment, increment](int32_t a) {
                // For a decrement of 3 the bound is -2147483644: that value and those below it
                // become Min, and -2147483643 reaches Min by plain addition. The sum can thus
                // neither overflow nor land on the mark.
                return a == Marque ? a : a <= borne ? Min : a + increment;
            });
        else if (increment > 0)
            parcourir([borne = Max - increment, increment](int32_t a) {
                // A negative decrement raises the counter. For an increment of 3 the bound is
                // 2147483644, from which the result is Max.
                return a == Marque ? a : a >= borne ? Max : a + increment;
            });
        else
            parcourir([](int32_t a) { return a; });
        return TypeDomaine(r);
    }
    // Several cycles: places outside, cycles inside, so that each place gets a single prohibition
    // for all the cycles exhausted there. Swapping the loops would split it and change the order
    // of the prohibitions.
    for (int32_t p = AFenetre.Premiere; p <= AFenetre.Derniere; ++p) {
        uint64_t epuises = 0;
        for (uint64_t b = ADomaine.Valeur; b; b &= b - 1) {
            const uint32_t c = uint32_t(std::countr_zero(b));
            int32_t *v = Cellule(c, p);
            *v = ValeurPlace::Incrementer(*v, increment);
            if (*v < FSeuils.Seuil(c, p) && !justeInterdit(p, c)) epuises |= uint64_t(1) << c;
        }
        // Places where nothing was exhausted are skipped, so InterdirePlace never receives an
        // empty domain from here.
        if (epuises) epuiser(p, epuises);
    }
    return TypeDomaine(r);
}

// Variant whose decrement differs from place to place: the value and the courses in the way are
// read from AValeurs at each start place of the window. The value 0 and the empty list given to
// Arguments only fill the structure until the first place replaces them.
bool TValeursIntermediaires::DecrementerVal(
    uint32_t ACycle, int32_t ADebut, int32_t AFin, uint32_t ADuree, const TMasqueCours *AMasque,
    TCumulParPlace &AValeurs, const TTableauDomaine *AExclus, TypeDiagnostic ACauseDiagno,
    TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, uint32_t APourMat1, uint32_t APourMat2,
    const TCardinalDynArray &APartiesLieesGenantes) {
    PreparerPlage(AGererPlageBleue);
    TypeArgsEtendus args =
        Arguments(0, TypeArgsEtendus::GenantsVides(), APourMat1, APourMat2, APartiesLieesGenantes);
    args.Cumul = &AValeurs;
    // Declared outside the walk because args keeps its address: the object must still be alive
    // while the action and the prohibition read it.
    TGenants genants;
    const bool r = SelonActions([&](auto ADeBase) {
        return ParcourirCycle(ACycle, ADebut, AFin, ADuree, AMasque, AExclus, [&](int32_t p) {
            // GetGenants takes the place first and GetValeur the cycle first. Both are integers,
            // so the compiler would accept a swap without a word.
            genants = AValeurs.GetGenants(p, ACycle);
            args.Genants = &genants;
            args.Valeur = AValeurs.GetValeur(ACycle, p);
            if constexpr (decltype(ADeBase)::value)
                return DecrementerCycleIci(ACycle, p, ACauseDiagno, AGenreDiagno, args);
            else
                return DecrementerCycleALaPlace(ACycle, p, ACauseDiagno, AGenreDiagno, args);
        });
    });
    if (AGererPlageBleue && r && FValeursPlaces && FValeursPlaces->AvecDiagnostics())
        FValeursPlaces->NotifierPlageBleue(TypeDomaine(uint64_t(1) << ACycle), uint32_t(ADebut),
                                           uint32_t(AFin), ADuree, ACauseDiagno, AGenreDiagno);
    return r;
}

// Removes the same bits at every start place of the window. An exhausted cell prohibits its place
// without naming any course in the way.
bool TValeursIntermediaires::DecrementerBits(uint32_t ACycle, int32_t ADebut, int32_t AFin,
                                             uint32_t ADuree, const TMasqueCours *AMasque,
                                             uint32_t AValeur, const TTableauDomaine *AExclus,
                                             TypeDiagnostic ACauseDiagno,
                                             TypeGenreDiagnostic AGenreDiagno,
                                             bool AGererPlageBleue) {
    PreparerPlage(AGererPlageBleue);
    TypeArgsEtendus args;
    // The bits travel through the signed field and are cast back by the action. The round trip
    // keeps all 32 of them, even when bit 31 makes the value negative.
    args.Valeur = int32_t(AValeur);
    const bool r = SelonActions([&](auto ADeBase) {
        return ParcourirCycle(ACycle, ADebut, AFin, ADuree, AMasque, AExclus, [&](int32_t p) {
            // The qualified name calls this class's own body without virtual dispatch; the other
            // branch leaves an override its turn.
            if constexpr (decltype(ADeBase)::value)
                return TValeursIntermediaires::DecrementerBitsCycleALaPlace(ACycle, p, ACauseDiagno,
                                                                            AGenreDiagno, args);
            else
                return DecrementerBitsCycleALaPlace(ACycle, p, ACauseDiagno, AGenreDiagno, args);
        });
    });
    if (AGererPlageBleue && r && FValeursPlaces && FValeursPlaces->AvecDiagnostics())
        FValeursPlaces->NotifierPlageBleue(TypeDomaine(uint64_t(1) << ACycle), uint32_t(ADebut),
                                           uint32_t(AFin), ADuree, ACauseDiagno, AGenreDiagno);
    return r;
}

// A range of one place, yet ADuree can widen it to several starts: with 20 places a day, place 10
// and a duration of 3 decrement starts 8, 9 and 10, whose courses all cover place 10.
TypeDomaine TValeursIntermediaires::DecrementerValSurPlace(
    TypeDomaine ADomaine, int32_t APlace, uint32_t ADuree, const TMasqueCours *AMasque,
    int32_t AValeur, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    return DecrementerVal(ADomaine, APlace, APlace, ADuree, AMasque, AValeur, nullptr, ACauseDiagno,
                          AGenreDiagno, true);
}

// Decrements only the counter at APlace itself, unlike DecrementerValSurPlace. The duration and
// the mask serve the prohibition alone, and with AAvecInterdiction false the call just counts and
// answers.
bool TValeursIntermediaires::DecrementerValSurPlaceLimitee(
    uint32_t ACycle, int32_t APlace, uint32_t ADuree, const TMasqueCours *AMasque, int32_t AValeur,
    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, const TGenants &AGenants,
    bool AAvecInterdiction) {
    if (!EstCycle(ACycle) || !EstPlace(APlace)) return false;
    if (AAvecInterdiction && FValeursPlaces) FValeursPlaces->ViderPlacesJusteNotifiees();
    const bool r = DecrementerEtTester(ACycle, APlace, AValeur);
    if (AAvecInterdiction && r && FValeursPlaces) {
        FValeursPlaces->InterdireSurPlace(ACycle, APlace, ADuree, AMasque, ACauseDiagno,
                                          AGenreDiagno, AGenants);
        // For these two causes the same places are prohibited a second time, under
        // DiagPicOccupation, after the cause itself.
        if (ACauseDiagno == DiagOccupe || ACauseDiagno == DiagOccupeVerrouilleDure)
            FValeursPlaces->InterdireSurPlace(ACycle, APlace, ADuree, AMasque, DiagPicOccupation,
                                              AGenreDiagno, AGenants);
    }
    return r;
}

// --- TReserveVI ---

TReserveVI::TReserveVI() { FInstances.reserve(4); }

// The body runs before the members are destroyed, so the count still includes the instances held.
TReserveVI::~TReserveVI() {
    if (EstTracable(tcProfilage))
        TracerLigneFormatee(u"TReserveVI.Count à la destruction = %d"_s, Count());
}

// Finds a free instance with exactly the right number of places. Free means that no value table is
// attached; attaching AValPlaces is what marks it as taken.
TValeursIntermediaires *TReserveVI::ChercherInstance(IValeursAInterdire &AValPlaces) {
    const int32_t n = AValPlaces.NombrePlacesValeurs();
    for (const auto &vi : FInstances) {
        // The instances are kept in ascending size, so the first larger one ends the search.
        if (vi->NombrePlaces() > n) return nullptr;
        if (vi->NombrePlaces() == n && !vi->ValeursPlaces()) {
            vi->SetValeursPlaces(&AValPlaces);
            return vi.get();
        }
    }
    return nullptr;
}

// Inserts before the first larger instance, which keeps the order ChercherInstance relies on: a
// new 70 among 35, 70 and 105 goes just before 105. The vector holds owning pointers, so the
// addresses already lent stay valid when it grows or shifts.
TValeursIntermediaires *
TReserveVI::AjouterInstance(std::unique_ptr<TValeursIntermediaires> AInstance) {
    const int32_t n = AInstance->NombrePlaces();
    const auto ou = std::find_if(FInstances.begin(), FInstances.end(),
                                 [n](const auto &vi) { return vi->NombrePlaces() > n; });
    return FInstances.insert(ou, std::move(AInstance))->get();
}

// Destroys every instance, lent ones included, so no borrower may use its pointer afterwards.
void TReserveVI::Vider() { FInstances.clear(); }

TReserveVI *TReserveVI::Instance() { return GReserveVI; }

// Lends an instance, reused if one of the right size is free, created otherwise. The reserve keeps
// ownership: the borrower gives it back through LibererValeursIntermediaires and must not delete
// it.
TValeursIntermediaires *
TReserveVI::InstancierValeursIntermediaires(IValeursAInterdire &AValPlaces) {
    InitialiserValeursIntermediaires();
    if (TValeursIntermediaires *vi = GReserveVI->ChercherInstance(AValPlaces)) return vi;
    return GReserveVI->AjouterInstance(std::make_unique<TValeursIntermediaires>(AValPlaces));
}

// Detaching the value table is what makes the instance free for ChercherInstance; it stays in the
// reserve. The caller's pointer is set to null, so a second call with it returns at once.
void TReserveVI::LibererValeursIntermediaires(TValeursIntermediaires *&AVI) {
    if (!AVI) return;
    AVI->SetValeursPlaces(nullptr);
    AVI = nullptr;
}

// Empties the reserve but keeps the reserve object, which can be filled again without a new
// registration.
void TReserveVI::ViderValeursIntermediaires() {
    if (!GReserveVI) return;
    if (EstTracable(tcProfilage))
        TracerLigneFormatee(u"UReserveVI.Count avant clear = %d"_s, GReserveVI->Count());
    GReserveVI->Vider();
}

// Creates the reserve on the first call and does nothing while it exists. The finaliser is
// registered only along with a creation, so repeated calls do not register it again.
void InitialiserValeursIntermediaires() {
    if (GReserveVI) return;
    GReserveVI = new TReserveVI();
    TClasseFinalisable::EnregistrerClasse<TFinValeursIntermediaires>();
}
