/*
 * Keeps the result of evaluating one course: a value per cycle and start place, the cycles
 * forbidden at each place, and the causes and blockers behind them. Initialiser resets the table
 * and forbids the starts that would run past the end of a day. Range writers walk the places with
 * ParcourirPlage and hand each one to a per-place action, which updates the domains, the cause
 * cells, the blockers and the diagnostics together. For a blue range the just-forbidden sets are
 * cleared first, filled by the actions, then read by NotifierPlageBleue. ValiderSurContexte closes
 * the evaluation by recording its course, which EstValidePourCoursSurPlaceUnique later compares
 * with a request.
 */
#include "calc/noyau/ValeursPlaces.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursIntermediaires.h"
#include "calc/traces/TracesCalculateur.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"

#include <algorithm>
#include <bit>
#include <type_traits>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

// Bits 1 to 62. Bits 0 and 63 stand for no cycle of the table, so domains are clipped with this
// mask before their bits serve as cell indexes.
constexpr uint64_t CyclesDesValeurs = 0x7FFFFFFFFFFFFFFEull;

// Whether a cause may be put in a cause cell. DiagAucun and causes numbered 80 or more are left
// out of the cells, yet the actions still pass them to FDiagnostics.
bool EstCause(TypeDiagnostic ACause) { return ACause != DiagAucun && int(ACause) < 80; }

// Causes for which NotifierPlageBleue reports the whole requested domain, without checking which
// start places were just forbidden.
const TypeDiagnostics CausesPlageBleueEntiere{
    DiagIndisponibiliteSoupleClasse,  DiagIndisponibiliteSoupleProf,
    DiagIndisponibiliteSoupleSalle,   DiagIndisponibiliteSoupleCours,
    DiagIndisponibiliteCours,         DiagChoixSemaineCours,
    DiagIndisponibiliteDureRessource, DiagPeriodeCloturee,
    DiagIndisponibiliteEtablissement, DiagIndisponibiliteSouplePersonnel,
    DiagIndisponibiliteSoupleMateriel};

// The trace stack holds the place and the cause while an action runs.
class TPileTrace {
public:
    // The trace object is looked up only when tracing is on; otherwise FTraces is nil and the
    // whole scope costs one test at each end.
    TPileTrace(TypeTracesCalculateur AMasque, int32_t APlace, TypeDiagnostic ACause)
        : FTraces(OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr), FMasque(AMasque) {
        if (!FTraces) [[likely]]
            return;
        FTraces->PushPlaceEnTest(FMasque, uint32_t(APlace));
        FTraces->PushDiagnosticEnTest(FMasque, ACause);
    }
    // Tests the pointer kept at construction, not the option again, so pushes and pops stay paired
    // even if tracing is switched while the action runs. The pops go in the reverse order of the
    // pushes.
    ~TPileTrace() {
        if (!FTraces) [[likely]]
            return;
        FTraces->PopDiagnosticEnTest(FMasque);
        FTraces->PopPlaceEnTest(FMasque);
    }

private:
    TTracesCalculateur *FTraces;
    TypeTracesCalculateur FMasque;
};

} // namespace

const TypeDiagnostics &DiagnosticsIndisponibilite() { return CausesPlageBleueEntiere; }

// --- TValeursPlaces

TValeursPlaces::TValeursPlaces(const TypeInfoGrilleCalcul &AInfosBase)
    : TValeursCycleParPlacePlus(AInfosBase), FDomaines(size_t(NombrePlaces())),
      FDiagnosticsParPlace(size_t(NombrePlaces()) * 62), FGenantsParPlace(NombrePlaces()),
      FGenantsCollectifsParPlace(NombrePlaces()) {}

// Takes only the grid dimensions of the model, not its values; a nil model gives the dimensions of
// a default TypeInfoGrilleCalcul.
TValeursPlaces::TValeursPlaces(const TValeursPlaces *AModele)
    : TValeursPlaces(AModele ? AModele->InfoBase() : TypeInfoGrilleCalcul()) {}

TValeursPlaces::~TValeursPlaces() = default;

// Clears only the cycles marked in FDiagsSales, so every write to a cause cell must set the bit of
// its cycle, or the cause would survive into the next evaluation.
void TValeursPlaces::ViderDiagnostics() {
    const size_t n = size_t(NombrePlaces());
    for (uint64_t b = FDiagsSales & CyclesDesValeurs; b; b &= b - 1) {
        // Cells are stored cycle after cycle, n places each, starting at cycle 1. With n = 50,
        // cycle 3 occupies cells 100 to 149.
        auto debut = FDiagnosticsParPlace.begin() + ptrdiff_t(size_t(std::countr_zero(b) - 1) * n);
        std::fill(debut, debut + ptrdiff_t(n), TypeCelluleDiagnostics());
    }
    FDiagsSales = 0;
}

// Starts a new evaluation: the contents of the last one are dropped before any prohibition is
// written. ADomaine becomes the evaluated domain, against which later requests are compared.
void TValeursPlaces::Initialiser(TContexteContraintes *AContexte, TDiagnostics *ADiagnostics,
                                 TDiagnostics *ADiagsAssouplis, TypeDomaine ADomaine,
                                 bool AAvecSurDiagnostic) {
    Vider();
    std::fill(FDomaines.begin(), FDomaines.end(), TypeDomainesPlace());
    // An empty interval, first above last, so that ViderPlacesJusteNotifiees has nothing to walk
    // until a prohibition is noted.
    FJustePremiere = INT32_MAX;
    FJusteDerniere = -1;
    FGenantsParPlace.Vider();
    FGenantsCollectifsParPlace.Vider();
    Contexte = AContexte;
    FDiagnostics = ADiagnostics;
    NoterInterdictionsSimples();
    FDiagsAssouplis = ADiagsAssouplis;
    FAvecSurdiagnostic = false;
    FAvecSurdiagnosticSiActif = AAvecSurDiagnostic;
    if (FDiagnostics) FDiagnostics->Initialiser(AContexte);
    ViderDiagnostics();
    // Course 0 marks a result not yet validated; ValiderSurContexte puts the real number once the
    // evaluation is done.
    CoursEvalue.Numero = 0;
    CoursEvalue.Domaine = ADomaine;
    CoursEvalue.DiagnosticsNonAppliques = TypeDiagnostics();
    // With no context there is no course length to work from, and with oeAvecPlaceUnique the
    // end-of-day prohibitions are not laid down at all.
    if (!AContexte || AContexte->AvecOption(oeAvecPlaceUnique)) return;
    // Signed 64-bit copies, because b - duree + 1 below may go negative when the course is longer
    // than a day.
    const int64_t duree = AContexte->CoursAEvaluer.Duree;
    const int64_t ppj = FInfoBase.PlacesParJour;
    // A course of one place cannot run over the end of a day. A day of zero places must stop here,
    // since the loop below advances by ppj and would never end.
    if (duree < 2 || ppj == 0) return;
    // b is the first place after a day. With 10 places a day and a length of 3, b = 10 forbids
    // starts 8 and 9, while 7 still fits on 7, 8 and 9. With a length of 12 the lower bound is b -
    // ppj, so the day is forbidden whole without touching the day before.
    for (int64_t b = ppj; b <= int64_t(FInfoBase.PlacesParCycle); b += ppj)
        for (int64_t p = std::max<int64_t>(b - duree + 1, b - ppj); p <= b - 1; ++p)
            InterdirePlace(ADomaine, int32_t(p), DiagHorsGrille, DiagnoPourCours);
}

// Stamps the result with the course, unique place and inactive diagnostics of the context, then
// lets go of the context. A second call finds no context and leaves the stamp as it is.
void TValeursPlaces::ValiderSurContexte() {
    if (Contexte) {
        CoursEvalue.Numero = Contexte->CoursAEvaluer.Numero;
        CoursEvalue.PlaceUnique = Contexte->CoursAEvaluer.PlaceUnique;
        CoursEvalue.DiagnosticsNonAppliques = Contexte->DiagnosticsInactifs();
    }
    Contexte = nullptr;
}

// Number 0 makes the result unusable for a request about a real course, without clearing the
// values themselves.
void TValeursPlaces::InvaliderSaufCours(uint32_t ANumeroCoursPlace) {
    if (CoursEvalue.Numero != ANumeroCoursPlace) CoursEvalue.Numero = 0;
}

// Whether this result can answer a request without a new evaluation. The course, the inactive
// diagnostics and the unique place must agree, and the requested cycles must all have been
// evaluated: an evaluated domain {1,2,3} serves a request for {2,3} but not for {3,4}.
bool TValeursPlaces::EstValidePourCoursSurPlaceUnique(
    uint32_t ANumeroCoursAEvaluer, TypeDomaine ADomaine, TypeDomaine ADomaineCalculateur,
    const TypeDiagnostics &ADiagnosticsNonAppliques, uint32_t APlaceUnique) const {
    // Cycles outside the calculator's domain are taken out of the request first, so asking for
    // them does not cause a refusal.
    const uint64_t demande = ADomaine.Valeur & ADomaineCalculateur.Valeur;
    return CoursEvalue.Numero == ANumeroCoursAEvaluer &&
           (demande & ~CoursEvalue.Domaine.Valeur) == 0 &&
           CoursEvalue.DiagnosticsNonAppliques == ADiagnosticsNonAppliques &&
           (CoursEvalue.PlaceUnique == APlaceUnique ||
            CoursEvalue.PlaceUnique == FInfoBase.PlacesParCycle) &&
           (!Contexte || Contexte->CoursAEvaluer.Numero == ANumeroCoursAEvaluer);
}

void TValeursPlaces::SetContrainteViolable(TViolable *) { FContrainteViolable = nullptr; }

// The counter comes bound to this table but belongs to the reserve: it is given back through
// LibererValeursIntermediaires, not deleted by the constraint.
TValeursIntermediaires *TValeursPlaces::InstancierValeursIntermediaires() {
    return TReserveVI::InstancierValeursIntermediaires(*this);
}

void TValeursPlaces::LibererValeursIntermediaires(TValeursIntermediaires *&AVI) {
    TReserveVI::LibererValeursIntermediaires(AVI);
}

// The reserve is shared by the process, so this also frees counters bound to other tables; no
// pointer to a counter may be used afterwards.
void TValeursPlaces::ViderValeursIntermediaires() { TReserveVI::ViderValeursIntermediaires(); }

// --- reading

TypeDomaine TValeursPlaces::DomaineImpossible(int32_t APlace) const {
    // Outside the table everything reads as forbidden, so both forms of Possible refuse the place
    // for a cycle of 0 to 63 or a domain that is not empty.
    return TypeDomaine(EstPlace(APlace) ? FDomaines[size_t(APlace)].Impossibles : ~uint64_t(0));
}

TypeDomaine TValeursPlaces::DomaineJusteImpossible(int32_t APlace) const {
    // The opposite default to DomaineImpossible: outside the table no writer has just forbidden
    // anything.
    return TypeDomaine(EstPlace(APlace) ? FDomaines[size_t(APlace)].JusteImpossibles : 0);
}

TypeDomaine TValeursPlaces::DomaineSuspect(int32_t APlace) const {
    return TypeDomaine(EstPlace(APlace) ? FDomaines[size_t(APlace)].Suspectes : ~uint64_t(0));
}

bool TValeursPlaces::Possible(uint32_t ACycle, int32_t APlace) const {
    // A cycle above 63 has no bit in a domain, so it cannot have been forbidden and reads as
    // possible, even at a place outside the table.
    if (ACycle > 63) return true;
    return !DomaineImpossible(APlace).Contient(ACycle);
}

// All the cycles asked for must be free: with cycle 3 forbidden, {1,2} is possible and {2,3} is
// not. An empty domain is never possible.
bool TValeursPlaces::Possible(TypeDomaine ADomaine, int32_t APlace) const {
    return !ADomaine.EstVide() && (ADomaine.Valeur & DomaineImpossible(APlace).Valeur) == 0;
}

// Stricter than Possible, as it also refuses cycles that are suspect without being forbidden. An
// empty domain passes here, whereas Possible refuses it.
bool TValeursPlaces::PossibleSansAssouplissement(TypeDomaine ADomaine, int32_t APlace) const {
    return (ADomaine.Valeur & DomaineSuspect(APlace).Valeur) == 0;
}

// The cycles on which the course can be evaluated at APlace. If nothing or everything is
// forbidden, the answer is simply the possible cycles; otherwise a fortnightly course tries one
// whole week type, and a course that may be split is reduced to whole calendar periods.
TypeDomaine TValeursPlaces::DomainePourEvaluation(TBaseViVur &ABaseViVur, int32_t APlace,
                                                  TypeDomaine ADomaineEvaluation,
                                                  bool AEstQuinzaine, uint32_t ANumeroCalendrier,
                                                  bool AFractionnable) const {
    const TypeDomaine imp = DomaineImpossible(APlace) * ADomaineEvaluation;
    const TypeDomaine poss = ADomaineEvaluation - imp;
    if (imp.EstVide() || poss.EstVide()) return poss;
    TypeDomainesFrequences frequences;
    ABaseViVur.ParametresAnnee->GetDomainesFrequences(frequences);
    const TypeDomaine semA = frequences[1], semB = frequences[2];
    // A week type with no forbidden cycle in the evaluated domain is taken whole. Week A is tried
    // first, so it wins when only cycles of neither type are forbidden.
    if (AEstQuinzaine) {
        if ((imp * semA).EstVide()) return ADomaineEvaluation * semA;
        if ((imp * semB).EstVide()) return ADomaineEvaluation * semB;
    }
    // The candidates start from the possible cycles: a forbidden cycle is never evaluated.
    TypeDomaine r[3] = {poss, AEstQuinzaine ? poss * semA : TypeDomaine(),
                        AEstQuinzaine ? poss * semB : TypeDomaine()};
    // The whole year stands among the periods only when the calendar has no other: it would
    // take every cycle away as soon as one is impossible.
    if (AFractionnable) {
        const TypeEnsembleCardinal periodes =
            ABaseViVur.XiRelationAlternancePeriodeCalendrierCalendrier->PeriodesDuCalendrier(
                ANumeroCalendrier, TypeModePeriodePredefinie::mppAutomatique);
        for (const uint32_t numero : periodes) {
            TypePeriodeCalendrier periode;
            // A period that cannot be read is passed over and takes no cycle away from the
            // candidates.
            if (!ABaseViVur.XiPeriodeCalendrier->Lire(numero, periode)) continue;
            // Each candidate keeps a period whole or loses it whole, judged on the cycles of its
            // own frequency. With a period 1..10, cycle 3 forbidden and 3 in week A, candidates 0
            // and 1 lose 1..10, while candidate 2 keeps its week B cycles. A period reaching
            // outside the evaluated domain is lost too, since those cycles are not in r.
            for (int i = 0; i < 3; ++i)
                if (!(periode.DomainePeriode * frequences[i] <= r[i]))
                    r[i] = r[i] - periode.DomainePeriode;
        }
    }
    TypeDomaine resultat = r[0];
    if (AEstQuinzaine) {
        // The mixed candidate is measured by its better week type, because a fortnightly course
        // uses only one. If r[0] has 4 cycles of A and 3 of B, r[1] needs at least 5 to replace
        // it. Without AFractionnable, r[1] and r[2] are exactly those two parts of r[0], so r[0]
        // stays.
        int32_t meilleur = std::max((r[0] * semA).NombreCycles(), (r[0] * semB).NombreCycles());
        for (int i = 1; i < 3; ++i)
            if (r[i].NombreCycles() > meilleur) {
                resultat = r[i];
                meilleur = r[i].NombreCycles();
            }
    }
    return resultat;
}

// The best domain over all the places, from the per-place form above. A place open on the whole
// domain ends the search; if the course is neither fortnightly nor splittable, no other domain is
// accepted and the result is empty.
TypeDomaine TValeursPlaces::DomainePourEvaluation(TBaseViVur &ABaseViVur,
                                                  TypeDomaine ADomaineEvaluation,
                                                  bool AEstQuinzaine, uint32_t ANumeroCalendrier,
                                                  bool AFractionnable) const {
    TypeDomainesFrequences frequences;
    ABaseViVur.ParametresAnnee->GetDomainesFrequences(frequences);
    const TypeDomaine tout = ADomaineEvaluation * frequences[0];
    const TypeDomaine a = ADomaineEvaluation * frequences[1],
                      b = ADomaineEvaluation * frequences[2];
    TypeDomaine meilleur;
    int32_t nombre = 0;
    bool trouve = false;
    for (int32_t p = 0; p < NombrePlaces(); ++p) {
        const TypeDomaine d = DomainePourEvaluation(ABaseViVur, p, tout, AEstQuinzaine,
                                                    ANumeroCalendrier, AFractionnable);
        // An empty domain offers nothing, and one equal to the current best cannot improve on it.
        if (d.EstVide() || d == meilleur) continue;
        if (d == tout) return tout;
        const bool semaineAB = d == a || d == b;
        // The first whole week A or B is taken even over a partial domain with more cycles; a
        // later one must have more cycles than the current best.
        if (AEstQuinzaine && semaineAB && (!trouve || d.NombreCycles() > nombre)) {
            meilleur = d;
            nombre = d.NombreCycles();
            trouve = true;
        }
        // Partial domains count only for a course that may be split, and must have strictly more
        // cycles, so on a tie the earlier place decides.
        if ((!AEstQuinzaine || !semaineAB) && AFractionnable && d.NombreCycles() > nombre) {
            meilleur = d;
            nombre = d.NombreCycles();
        }
    }
    return meilleur;
}

// --- increments

void TValeursPlaces::IncrementerCycleALaPlace(uint32_t ACycle, int32_t APlace,
                                              TypeDiagnostic ACause, TypeGenreDiagnostic AGenre,
                                              int32_t AValeur) {
    assert(EstPlace(APlace));
    const TPileTrace pile(MasqueTrace(tcEvaluationIncrementVP), APlace, ACause);
    // Done before the trace line below, which prints the value reached after the increment.
    IncrementerValeur(ACycle, APlace, AValeur);
    if (EstCause(ACause) && EstCycle(ACycle)) {
        DiagsCellule(ACycle, APlace).Inclure(ACause);
        // Marks the cycle for ViderDiagnostics. EstCycle was tested just above, so the shift stays
        // within 64 bits.
        FDiagsSales |= uint64_t(1) << ACycle;
    }
    if (EstTracable(tcEvaluationIncrementVP))
        TracerLigneFormatee(u"          incrément %p place %u sem %u val %d résultat %d diag %s"_s,
                            static_cast<const void *>(this), uint32_t(APlace), ACycle, AValeur,
                            GetValeur(ACycle, APlace), StrDiagnostic(ACause));
    // Reached even when the cause was not put in a cell: FDiagnostics receives the cause as given,
    // DiagAucun included.
    if (FDiagnostics)
        FDiagnostics->Ajouter(ACycle, uint32_t(APlace), ACause, AGenre == DiagnoPourRessource);
}

void TValeursPlaces::IncrementerDomaineALaPlace(TypeDomaine ADomaine, int32_t APlace,
                                                TypeDiagnostic ACause, TypeGenreDiagnostic AGenre,
                                                int32_t AValeur) {
    assert(EstPlace(APlace));
    const TPileTrace pile(MasqueTrace(tcEvaluationIncrementVP), APlace, ACause);
    IncrementerValeur(ADomaine, APlace, AValeur);
    // The cells exist only for cycles 1 to 62, so a bit 0 or 63 in the domain must not reach
    // DiagsCellule.
    const uint64_t cycles = ADomaine.Valeur & CyclesDesValeurs;
    if (EstCause(ACause) && cycles) {
        for (uint64_t b = cycles; b; b &= b - 1)
            DiagsCellule(uint32_t(std::countr_zero(b)), APlace).Inclure(ACause);
        FDiagsSales |= cycles;
    }
    if (EstTracable(tcEvaluationIncrementVP))
        TracerLigneFormatee(
            u"          incrément %p place %u dom %s val %d résultatMin %d diag %s"_s,
            static_cast<const void *>(this), uint32_t(APlace), ADomaine.ToString(), AValeur,
            GetValeurMoyenneSurDomaine(ADomaine, APlace), StrDiagnostic(ACause));
    // An empty domain is not reported; any other is passed whole, without the clipping applied to
    // the cells.
    if (FDiagnostics && !ADomaine.EstVide())
        FDiagnostics->Ajouter(ADomaine, uint32_t(APlace), ACause, AGenre == DiagnoPourRessource);
}

void TValeursPlaces::IncrementerPlace(uint32_t ACycle, int32_t APlace, int32_t AValeur,
                                      TypeDiagnostic ACauseDiagno,
                                      TypeGenreDiagnostic AGenreDiagno) {
    // The per-place actions only assert the place and then write, so a place outside the table has
    // to be stopped here.
    if (!EstPlace(APlace)) return;
    IncrementerCycleALaPlace(ACycle, APlace, ACauseDiagno, AGenreDiagno, AValeur);
}

void TValeursPlaces::IncrementerPlace(TypeDomaine ADomaine, int32_t APlace, int32_t AValeur,
                                      TypeDiagnostic ACauseDiagno,
                                      TypeGenreDiagnostic AGenreDiagno) {
    if (!EstPlace(APlace)) return;
    IncrementerDomaineALaPlace(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AValeur);
}

void TValeursPlaces::Incrementer(uint32_t ACycle, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                 const TMasqueCours *AMasque, int32_t AValeur,
                                 const TTableauDomaine *AExclus, TypeDiagnostic ACauseDiagno,
                                 TypeGenreDiagnostic AGenreDiagno) {
    ParcourirPlage(ACycle, ADebut, AFin, ADuree, AMasque, AExclus, [&](uint32_t c, int32_t p) {
        IncrementerCycleALaPlace(c, p, ACauseDiagno, AGenreDiagno, AValeur);
        // Nothing to report: the walk's result is dropped here, while InterdireParAction returns
        // it to its caller.
        return false;
    });
}

void TValeursPlaces::Incrementer(TypeDomaine ADomaine, uint32_t ADebut, uint32_t AFin,
                                 uint32_t ADuree, const TMasqueCours *AMasque, int32_t AValeur,
                                 const TTableauDomaine *AExclus, TypeDiagnostic ACauseDiagno,
                                 TypeGenreDiagnostic AGenreDiagno) {
    ParcourirPlage(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](TypeDomaine d, int32_t p) {
        IncrementerDomaineALaPlace(d, p, ACauseDiagno, AGenreDiagno, AValeur);
        return TypeDomaine();
    });
}

void TValeursPlaces::IncrementerSurPlace(TypeDomaine ADomaine, uint32_t APlace, uint32_t ADuree,
                                         const TMasqueCours *AMasque, int32_t AValeur,
                                         TypeDiagnostic ACauseDiagno,
                                         TypeGenreDiagnostic AGenreDiagno) {
    Incrementer(ADomaine, APlace, APlace, ADuree, AMasque, AValeur, nullptr, ACauseDiagno,
                AGenreDiagno);
}

// --- prohibitions

void TValeursPlaces::EnregistrerGenants(const TGenants &AGenants, int32_t APlace,
                                        TypeDomaine ADomaine, TypeDiagnostic ACause) {
    // Files the blockers of a prohibition by place and cycles. A single blocker goes to
    // FGenantsParPlace and the members of a group to FGenantsCollectifsParPlace, so that readers
    // can tell a course blocking alone from several blocking together.
    if (!AGenants.NonVide()) return;
    const bool occupation = ACause == DiagOccupe || ACause == DiagOccupeVerrouilleDure;
    // GetUnique is asked of a copy, which leaves the caller's selection untouched. Its answer 0
    // means there is no single blocker, and the enumeration below takes over.
    TGenants selection = AGenants;
    if (const uint32_t unique = selection.GetUnique()) {
        FGenantsParPlace.AjouterGenant(unique, APlace, ADomaine, occupation);
        return;
    }
    for (TEnumerateurGenants e = AGenants.GetEnumerator(); e.MoveNext();)
        FGenantsCollectifsParPlace.AjouterGenant(e.Current(), APlace, ADomaine, occupation);
}

void TValeursPlaces::TracerInterdiction(int32_t APlace, uint32_t ACycle, TypeDomaine ADomaine,
                                        bool AParDomaine, TypeDiagnostic ACause,
                                        const TypeArgsEtendus *AArgs) const {
    const uint32_t m1 = AArgs ? AArgs->Mat1 : 0, m2 = AArgs ? AArgs->Mat2 : 0;
    if (AParDomaine)
        TracerLigneFormatee(u"         !interdiction %p place %u dom %s diag %s  mats %u/%u"_s,
                            static_cast<const void *>(this), uint32_t(APlace), ADomaine.ToString(),
                            StrDiagnostic(ACause), m1, m2);
    else
        TracerLigneFormatee(u"         !interdiction %p place %u sem %u diag %s  mats %u/%u"_s,
                            static_cast<const void *>(this), uint32_t(APlace), ACycle,
                            StrDiagnostic(ACause), m1, m2);
}

// Calls AWalk once with std::true_type when the dynamic class is this one, whose per-place
// prohibitions the writers may then call directly (inlined, no virtual call per place), else
// with std::false_type: a subclass keeps its overrides.
template <class W> decltype(auto) TValeursPlaces::SelonActions(W &&AWalk) {
    // By the address of the type: type_info's == compares the names of two different
    // classes as strings, which a subclass paid at every call; a second copy of the type
    // would only take the long way.
    if (ActionsDeBase()) return AWalk(std::true_type());
    return AWalk(std::false_type());
}

// Forbids one cycle at one place and records why. The two forms of the action share this body:
// SelonActions calls it directly for this very class, and InterdireCycleALaPlace offers it to
// subclasses.
bool TValeursPlaces::InterdireCycleIci(uint32_t ACycle, int32_t APlace, TypeDiagnostic ACauseDiagno,
                                       TypeGenreDiagnostic AGenreDiagno,
                                       const TypeArgsEtendus *AArgs) {
    assert(EstPlace(APlace));
    // Where asserts are compiled out, a bad place is refused with false instead of indexing
    // outside the table.
    if (!EstPlace(APlace)) return false;
    const TPileTrace pile(MasqueTrace(tcEvaluationInterdiction), APlace, ACauseDiagno);
    // The mask returned for the cycle is used again below, to mark the cause cells as dirty and as
    // the domain of the blockers.
    const uint64_t bit = MarquerInterdite(ACycle, APlace);
    if (EstCause(ACauseDiagno) && EstCycle(ACycle)) {
        DiagsCellule(ACycle, APlace).Inclure(ACauseDiagno);
        FDiagsSales |= bit;
    }
    // An empty selection records nothing: the call is skipped.
    if (AArgs && AArgs->Genants && AArgs->Genants->NonVide())
        EnregistrerGenants(*AArgs->Genants, APlace, TypeDomaine(bit), ACauseDiagno);
    // Without AArgs the shorter call is made, as there are then no subjects or linked parts to
    // pass on.
    if (FDiagnostics) {
        if (AArgs)
            FDiagnostics->Ajouter(ACycle, uint32_t(APlace), ACauseDiagno,
                                  AGenreDiagno == DiagnoPourRessource, AArgs->Mat1, AArgs->Mat2,
                                  AArgs->PartiesOuVides());
        else
            FDiagnostics->Ajouter(ACycle, uint32_t(APlace), ACauseDiagno,
                                  AGenreDiagno == DiagnoPourRessource);
    }
    if (EstTracable(tcEvaluationInterdiction))
        TracerInterdiction(APlace, ACycle, TypeDomaine(), false, ACauseDiagno, AArgs);
    // True says that the prohibition was applied, not that it is new: a cycle already forbidden
    // gives true as well.
    return true;
}

bool TValeursPlaces::InterdireCycleALaPlace(uint32_t ACycle, int32_t APlace,
                                            TypeDiagnostic ACauseDiagno,
                                            TypeGenreDiagnostic AGenreDiagno,
                                            const TypeArgsEtendus *AArgs) {
    return InterdireCycleIci(ACycle, APlace, ACauseDiagno, AGenreDiagno, AArgs);
}

TypeDomaine TValeursPlaces::InterdireDomaineIci(TypeDomaine ADomaine, int32_t APlace,
                                                TypeDiagnostic ACauseDiagno,
                                                TypeGenreDiagnostic AGenreDiagno,
                                                const TypeArgsEtendus *AArgs) {
    // The domain comes back unchanged even when nothing was written, so a result that is not empty
    // does not prove that the place was valid.
    if (ADomaine.EstVide() || !EstPlace(APlace)) return ADomaine;
    const TPileTrace pile(MasqueTrace(tcEvaluationInterdiction), APlace, ACauseDiagno);
    const uint64_t cycles = ADomaine.Valeur & CyclesDesValeurs;
    TypeDomainesPlace &d = FDomaines[size_t(APlace)];
    // A prohibition is also suspect, which keeps PossibleSansAssouplissement at least as strict as
    // Possible. The two Juste sets repeat it for the current call only, until
    // ViderPlacesJusteNotifiees.
    d.Impossibles |= cycles;
    d.Suspectes |= cycles;
    d.JusteImpossibles |= cycles;
    d.JusteSuspectes |= cycles;
    // Puts the place within the interval that ViderPlacesJusteNotifiees walks; a place left out
    // would keep its Juste bits and distort the next blue range.
    NoterJustes(APlace, APlace);
    if (EstCause(ACauseDiagno) && cycles) {
        for (uint64_t b = cycles; b; b &= b - 1)
            DiagsCellule(uint32_t(std::countr_zero(b)), APlace).Inclure(ACauseDiagno);
        FDiagsSales |= cycles;
    }
    // The blockers are filed under the clipped cycles, the ones really forbidden, while
    // FDiagnostics below receives ADomaine as given.
    if (AArgs && AArgs->Genants && AArgs->Genants->NonVide())
        EnregistrerGenants(*AArgs->Genants, APlace, TypeDomaine(cycles), ACauseDiagno);
    if (FDiagnostics) {
        if (AArgs)
            FDiagnostics->Ajouter(ADomaine, uint32_t(APlace), ACauseDiagno,
                                  AGenreDiagno == DiagnoPourRessource, AArgs->Mat1, AArgs->Mat2,
                                  AArgs->PartiesOuVides());
        else
            FDiagnostics->Ajouter(ADomaine, uint32_t(APlace), ACauseDiagno,
                                  AGenreDiagno == DiagnoPourRessource);
    }
    if (EstTracable(tcEvaluationInterdiction))
        TracerInterdiction(APlace, 0, ADomaine, true, ACauseDiagno, AArgs);
    return ADomaine;
}

TypeDomaine TValeursPlaces::InterdireDomaineALaPlace(TypeDomaine ADomaine, int32_t APlace,
                                                     TypeDiagnostic ACauseDiagno,
                                                     TypeGenreDiagnostic AGenreDiagno,
                                                     const TypeArgsEtendus *AArgs) {
    return InterdireDomaineIci(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
}

bool TValeursPlaces::InterdirePlaceParAction(uint32_t ACycle, int32_t APlace,
                                             TypeDiagnostic ACauseDiagno,
                                             TypeGenreDiagnostic AGenreDiagno,
                                             bool AGererPlageBleue, const TGenants &AGenants,
                                             uint32_t APourMat1, uint32_t APourMat2,
                                             const TCardinalDynArray &APartiesLieesGenantes) {
    // Before the action, so that NotifierPlageBleue sees only what this call forbids and not what
    // an earlier one left behind.
    if (AGererPlageBleue) ViderPlacesJusteNotifiees();
    // Holds the addresses of the caller's blockers and parts, so it is valid only during this
    // call.
    const TypeArgsEtendus args{0, nullptr, APourMat1, APourMat2, &AGenants, &APartiesLieesGenantes};
    const bool r = SelonActions([&](auto ADeBase) {
        if constexpr (decltype(ADeBase)::value)
            return InterdireCycleIci(ACycle, APlace, ACauseDiagno, AGenreDiagno, &args);
        else
            return InterdireCycleALaPlace(ACycle, APlace, ACauseDiagno, AGenreDiagno, &args);
    });
    // The domain is empty for a cycle above 63, where the shift would be undefined, and
    // NotifierPlageBleue then returns at once. The length 0 makes it use the length of the
    // context's course.
    if (AGererPlageBleue && FDiagnostics)
        NotifierPlageBleue(TypeDomaine(ACycle <= 63 ? uint64_t(1) << ACycle : 0), uint32_t(APlace),
                           uint32_t(APlace), 0, ACauseDiagno, AGenreDiagno);
    return r;
}

TypeDomaine TValeursPlaces::InterdirePlace(TypeDomaine ADomaine, int32_t APlace,
                                           TypeDiagnostic ACauseDiagno,
                                           TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                           const TGenants &AGenants, uint32_t APourMat1,
                                           uint32_t APourMat2,
                                           const TCardinalDynArray &APartiesLieesGenantes) {
    // A prohibition needs a cause: with DiagAucun nothing is forbidden, and the empty result says
    // so.
    if (ACauseDiagno == DiagAucun || !EstPlace(APlace)) return TypeDomaine();
    if (!InterdictionSeule(AGenants))
        return InterdirePlaceParAction(ADomaine, APlace, ACauseDiagno, AGenreDiagno,
                                       AGererPlageBleue, AGenants, APourMat1, APourMat2,
                                       APartiesLieesGenantes);
    // The short path writes the domains through EcrireInterdiction alone. It files no blockers and
    // notifies no blue range, so InterdictionSeule may accept only calls that need neither.
    if (AGererPlageBleue) ViderPlacesJusteNotifiees();
    const uint64_t cycles = ADomaine.Valeur & CyclesDesValeurs;
    if (!ADomaine.EstVide()) EcrireInterdiction(cycles, cycles, APlace, APlace, ACauseDiagno);
    return ADomaine;
}

TypeDomaine TValeursPlaces::InterdirePlaceParAction(
    TypeDomaine ADomaine, int32_t APlace, TypeDiagnostic ACauseDiagno,
    TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, const TGenants &AGenants,
    uint32_t APourMat1, uint32_t APourMat2, const TCardinalDynArray &APartiesLieesGenantes) {
    if (AGererPlageBleue) ViderPlacesJusteNotifiees();
    const TypeArgsEtendus args{0, nullptr, APourMat1, APourMat2, &AGenants, &APartiesLieesGenantes};
    const TypeDomaine r = SelonActions([&](auto ADeBase) {
        if constexpr (decltype(ADeBase)::value)
            return InterdireDomaineIci(ADomaine, APlace, ACauseDiagno, AGenreDiagno, &args);
        else
            return InterdireDomaineALaPlace(ADomaine, APlace, ACauseDiagno, AGenreDiagno, &args);
    });
    if (AGererPlageBleue && FDiagnostics)
        NotifierPlageBleue(ADomaine, uint32_t(APlace), uint32_t(APlace), 0, ACauseDiagno,
                           AGenreDiagno);
    return r;
}

// A plain entry to EcrireInterdiction: neither places nor cycles are checked here, so the caller
// passes a window already inside the table.
void TValeursPlaces::InterdireFenetre(uint64_t ACycles, uint64_t ADiags, int32_t APremiere,
                                      int32_t ADerniere, TypeDiagnostic ACause) {
    EcrireInterdiction(ACycles, ADiags, APremiere, ADerniere, ACause);
}

bool TValeursPlaces::InterdireParAction(uint32_t ACycle, uint32_t ADebut, uint32_t AFin,
                                        uint32_t ADuree, const TMasqueCours *AMasque,
                                        const TTableauDomaine *AExclus, TypeDiagnostic ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                        const TGenants &AGenants, uint32_t APourMat1,
                                        uint32_t APourMat2,
                                        const TCardinalDynArray &APartiesLieesGenantes) {
    // Once for the range, not per place: the Juste sets must build up over the whole walk, as a
    // grid place is notified from several start places.
    if (AGererPlageBleue) ViderPlacesJusteNotifiees();
    const TypeArgsEtendus args{0, nullptr, APourMat1, APourMat2, &AGenants, &APartiesLieesGenantes};
    // The dynamic class is tested once around the walk, so the choice between direct and virtual
    // call is not made again at each place.
    const bool r = SelonActions([&](auto ADeBase) {
        return ParcourirPlage(
            ACycle, ADebut, AFin, ADuree, AMasque, AExclus, [&](uint32_t c, int32_t p) {
                if constexpr (decltype(ADeBase)::value)
                    return InterdireCycleIci(c, p, ACauseDiagno, AGenreDiagno, &args);
                else
                    return InterdireCycleALaPlace(c, p, ACauseDiagno, AGenreDiagno, &args);
            });
    });
    if (AGererPlageBleue && FDiagnostics)
        NotifierPlageBleue(TypeDomaine(ACycle <= 63 ? uint64_t(1) << ACycle : 0), ADebut, AFin,
                           ADuree, ACauseDiagno, AGenreDiagno);
    return r;
}

TypeDomaine TValeursPlaces::InterdireParAction(
    TypeDomaine ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
    const TMasqueCours *AMasque, const TTableauDomaine *AExclus, TypeDiagnostic ACauseDiagno,
    TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue, const TGenants &AGenants,
    uint32_t APourMat1, uint32_t APourMat2, const TCardinalDynArray &APartiesLieesGenantes) {
    // Same order as the cycle form: clear, walk, then notify with the original range and length.
    if (AGererPlageBleue) ViderPlacesJusteNotifiees();
    const TypeArgsEtendus args{0, nullptr, APourMat1, APourMat2, &AGenants, &APartiesLieesGenantes};
    const TypeDomaine r = SelonActions([&](auto ADeBase) {
        return ParcourirPlage(
            ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](TypeDomaine d, int32_t p) {
                if constexpr (decltype(ADeBase)::value)
                    return InterdireDomaineIci(d, p, ACauseDiagno, AGenreDiagno, &args);
                else
                    return InterdireDomaineALaPlace(d, p, ACauseDiagno, AGenreDiagno, &args);
            });
    });
    if (AGererPlageBleue && FDiagnostics)
        NotifierPlageBleue(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
    return r;
}

bool TValeursPlaces::InterdireSurPlace(uint32_t ACycle, int32_t APlace, uint32_t ADuree,
                                       const TMasqueCours *AMasque, TypeDiagnostic ACauseDiagno,
                                       TypeGenreDiagnostic AGenreDiagno, const TGenants &AGenants) {
    // Checked while the place is still signed: converted below, -1 would become 4294967295. The
    // blue range is always handled for this single place.
    if (!EstPlace(APlace)) return false;
    return Interdire(ACycle, uint32_t(APlace), uint32_t(APlace), ADuree, AMasque, nullptr,
                     ACauseDiagno, AGenreDiagno, true, AGenants);
}

TypeDomaine TValeursPlaces::InterdireSurPlace(TypeDomaine ADomaine, uint32_t APlace,
                                              uint32_t ADuree, const TMasqueCours *AMasque,
                                              TypeDiagnostic ACauseDiagno,
                                              TypeGenreDiagnostic AGenreDiagno,
                                              const TGenants &AGenants) {
    return Interdire(ADomaine, APlace, APlace, ADuree, AMasque, nullptr, ACauseDiagno, AGenreDiagno,
                     true, AGenants);
}

void TValeursPlaces::InterdireSurPlageCoursPermutable(TypeDomaine ADomaine, uint32_t ADebut,
                                                      uint32_t AFin, TypeDiagnostic ACauseDiagno,
                                                      TypeGenreDiagnostic) {
    // Only FDiagnostics is told of the range; no value and no forbidden domain changes, so the
    // places stay possible.
    if (!ADomaine.EstVide() && ACauseDiagno != DiagAucun && FDiagnostics)
        FDiagnostics->AjouterPourPlage(ADomaine, ADebut, AFin, ACauseDiagno);
}

// --- blue ranges

void TValeursPlaces::ViderPlacesJusteNotifiees() {
    // The last place is clipped to the table and the first to 0, so whatever interval was noted,
    // the indexes stay valid. Only the Juste sets are cleared; the lasting prohibitions remain.
    const int32_t derniere = std::min(FJusteDerniere, int32_t(FDomaines.size()) - 1);
    for (int32_t p = std::max(FJustePremiere, 0); p <= derniere; ++p)
        FDomaines[size_t(p)].JusteImpossibles = FDomaines[size_t(p)].JusteSuspectes = 0;
    FJustePremiere = INT32_MAX;
    FJusteDerniere = -1;
}

void TValeursPlaces::NotifierPlageBleue(TypeDomaine ADomaine, uint32_t ADebut, uint32_t AFin,
                                        uint32_t ADuree, TypeDiagnostic ACauseDiagno,
                                        TypeGenreDiagnostic) {
    if (ADomaine.EstVide() || !FDiagnostics) return;
    uint32_t duree = ADuree;
    // Length 0 means that the caller gave none. It stays 0 if the context has already been
    // released by ValiderSurContexte.
    if (duree == 0 && Contexte) duree = Contexte->CoursAEvaluer.Duree;
    const bool entiere = CausesPlageBleueEntiere.Contient(ACauseDiagno);
    // The second test, with the break at the end, stops the loop when AFin is the largest uint32_t
    // and q would wrap to 0.
    for (uint32_t q = ADebut; q <= AFin && q >= ADebut; ++q) {
        // Both sets start full and are intersected over the starts whose course covers q, so a
        // cycle is notified only if each of those starts was just forbidden. With domain {1,2,3}
        // and two starts just forbidden on {1,2} and {2,3}, only cycle 2 remains.
        uint64_t imp = ADomaine.Valeur, sus = ADomaine.Valeur;
        if (!entiere) {
            const TypeFenetre f = Fenetre(q, q, duree);
            for (int32_t p = f.Premiere; p <= f.Derniere; ++p) {
                imp &= FDomaines[size_t(p)].JusteImpossibles;
                sus &= FDomaines[size_t(p)].JusteSuspectes;
            }
        }
        FDiagnostics->AjouterPourPlage(TypeDomaine(imp), q, q, ACauseDiagno);
        // The relaxed diagnostics receive only the difference: with suspects {2,3} and forbidden
        // {2}, they are told of cycle 3.
        if (FDiagsAssouplis)
            FDiagsAssouplis->AjouterPourPlage(TypeDomaine(sus & ~imp), q, q, ACauseDiagno);
        if (q == UINT32_MAX) break;
    }
}

// --- refinement

void TValeursPlaces::Raffiner(TBaseViVur &ABaseViVur, TypeDomaine ADomaine,
                              TypeGenrePeriode APeriodeCours) {
    // Favours a place that is the only one possible in its day, by adding a bonus to its value. It
    // reads the prohibitions, so it belongs after the constraints have written theirs.
    if (!ABaseViVur.ParametresCalculateur->GetPrioritePlaceUnique()) return;
    const uint32_t ppj = FInfoBase.PlacesParJour;
    // The number of places per day is a divisor below.
    if (ppj == 0) return;
    TypeDomainesFrequences frequences;
    ABaseViVur.ParametresAnnee->GetDomainesFrequences(frequences);
    const TypeDomaine dT = ADomaine * frequences[0], dA = ADomaine * frequences[1],
                      dB = ADomaine * frequences[2];
    const int32_t bonus = OptionsDizudo.evaluateur.coeff_place_unique;
    const auto traiter = [&](TypeDomaine d) {
        if (d.EstVide()) return;
        // Rounded up, so that an incomplete last day has its entry: 45 places at 10 a day give 5
        // days, and place 44 falls in day 4.
        const uint32_t jours = (uint32_t(NombrePlaces()) + ppj - 1) / ppj;
        std::vector<int32_t> uniques(jours, -1);
        std::vector<uint8_t> nombres(jours, 0);
        for (int32_t p = 0; p < NombrePlaces(); ++p) {
            // The place must be free on the whole of d and without counting on a relaxation, so a
            // suspect cycle is enough to leave it out.
            if (!PossibleSansAssouplissement(d, p)) continue;
            const uint32_t j = uint32_t(p) / ppj;
            // Stopping at 2 is enough to tell one place from several, and keeps the 8-bit count
            // from wrapping on a long day.
            if (nombres[j] < 2) ++nombres[j];
            // Holds the last possible place seen, which is the only one when the count is 1; the
            // loop below reads it in no other case.
            uniques[j] = p;
        }
        for (uint32_t j = 0; j < jours; ++j)
            if (nombres[j] == 1)
                IncrementerSurPlace(d, uint32_t(uniques[j]), 1, nullptr, bonus, DiagAucun,
                                    DiagnoPourCours);
    };
    // One domain or two changes who gets the bonus. Suppose place 3 is free only in week A and
    // place 4 in both. Over dT, 4 is the only place and gains the bonus on every cycle of dT;
    // taken apart, week A has two places and gains nothing, while week B gives the bonus to 4.
    if (APeriodeCours == TypeGenrePeriode::SemaineAB)
        traiter(dT);
    else {
        traiter(dA);
        traiter(dB);
    }
}

// --- copies

void TValeursPlaces::Copier(const TValeursPlaces &ASource) {
    // Copies the results of another evaluation. The context and the attached diagnostics are not
    // taken over: this table keeps its own.
    CopierValeurs(ASource);
    const size_t n = std::min(FDomaines.size(), ASource.FDomaines.size());
    for (size_t p = 0; p < n; ++p) {
        // Only the lasting sets are copied. The Juste sets belong to a call in progress, so this
        // table's own are cleared below instead.
        FDomaines[p].Impossibles = ASource.FDomaines[p].Impossibles;
        FDomaines[p].Suspectes = ASource.FDomaines[p].Suspectes;
    }
    ViderPlacesJusteNotifiees();
    // Comes before the size test: if the tables differ in size the source's causes cannot be taken
    // over, and the old ones must not remain beside the new values.
    ViderDiagnostics();
    if (FDiagnosticsParPlace.size() == ASource.FDiagnosticsParPlace.size()) {
        FDiagnosticsParPlace = ASource.FDiagnosticsParPlace;
        // Goes with the cells just copied, so that the next ViderDiagnostics finds every cycle the
        // source had marked.
        FDiagsSales = ASource.FDiagsSales;
    }
    FGenantsParPlace.Copier(ASource.FGenantsParPlace);
    FGenantsCollectifsParPlace.Copier(ASource.FGenantsCollectifsParPlace);
    // The identity of the evaluated course comes along, so the copy can answer the same requests
    // as its source.
    CoursEvalue = ASource.CoursEvalue;
    NombreJoursASucrer = ASource.NombreJoursASucrer;
    PourNbRessources = ASource.PourNbRessources;
}

void TValeursPlaces::CopierValeursDe(const TValeursPlaces &ASource, TypeDomaine ADomaine,
                                     int32_t APlace) {
    // The two tables may differ in size, so the place must exist in both.
    if (!EstPlace(APlace) || !ASource.EstPlace(APlace)) return;
    // A single value is read for the domain and written to its cycles, so differences between
    // those cycles in the source are not kept.
    SetValeurSurDomaine(ADomaine, APlace, ASource.GetValeurMoyenneSurDomaine(ADomaine, APlace));
    const uint64_t d = ADomaine.Valeur;
    TypeDomainesPlace &cible = FDomaines[size_t(APlace)];
    const TypeDomainesPlace &source = ASource.FDomaines[size_t(APlace)];
    // Replaces the bits of ADomaine and keeps the others. With target {1,5}, source {2,5} and
    // domain {1,2}, {5} is kept and {2} is taken, giving {2,5}.
    cible.Impossibles = (cible.Impossibles & ~d) | (source.Impossibles & d);
    cible.Suspectes = (cible.Suspectes & ~d) | (source.Suspectes & d);
    // The causes are copied for all 62 cycles of the place, not only those of ADomaine, and so the
    // blockers below are copied by place alone.
    for (uint32_t c = 1; c <= 62; ++c) DiagsCellule(c, APlace) = ASource.DiagsCellule(c, APlace);
    // A union, because this table's other places keep their own causes. A bit too many only costs
    // a needless clearing, whereas a missing one would leave causes behind.
    FDiagsSales |= ASource.FDiagsSales;
    FGenantsParPlace.CopierALaPlace(ASource.FGenantsParPlace, APlace);
    FGenantsCollectifsParPlace.CopierALaPlace(ASource.FGenantsCollectifsParPlace, APlace);
    NombreJoursASucrer = ASource.NombreJoursASucrer;
    PourNbRessources = ASource.PourNbRessources;
}
