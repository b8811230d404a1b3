#pragma once

// The arrangements of the children of a father course whose children are volatile: each
// child gets a place relative to the father's start and a week kind, so that two kin
// children (sharing a resource) never overlap on a common week. Depth-first enumeration,
// pruned by kinship, within three limits.

#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contrats/AgencementsFilsVolatiles.h"

#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/Diagnostic.h"

#include "school/types/DateEffet.h"
#include "school/types/GenrePeriode.h"

#include <cstdint>
#include <functional>
#include <set>
#include <utility>

class TBaseViVur;
class TDiagnostics;
class TValeursPlaces;

// The limits of the enumeration, as the evaluator settings give them.
struct TypeLimitesAgencements {
    int32_t MaxFils = 30;          // a father with more children is not counted
    int32_t MaxAgencements = 240;  // the counting and applying walks stop beyond it
    int32_t MaxCombinatoire = 300; // nodes of one enumeration, leaves included
};
TypeLimitesAgencements &LimitesAgencements();

// The kin pairs of the children of one father (named apart from the per-place kinship of
// DiagnosticPlace.h): a scratch store of the calculation, not a
// journalled table, since it is rebuilt for every father and never undone.
class TCousinageFilsVolatils {
public:
    explicit TCousinageFilsVolatils(TBaseViVur &ABase) : FBase(ABase) {}
    // Not emptied first: one object serves one father.
    void InitialiserCousinageFilsDuPereNumero(const TypeDateEffet &ADateEffet,
                                              uint32_t ANumeroPere);
    bool CousinageEntreFils(uint32_t ANumero1, uint32_t ANumero2) const;

private:
    bool RessourceCommuneEntreFils(const TypeDateEffet &ADateEffet, uint32_t AFils1,
                                   uint32_t AFils2) const;
    TBaseViVur &FBase;
    std::set<std::pair<uint32_t, uint32_t>> FTableCousinageFils;
};

struct UTDonneesFils {
    uint32_t NumeroFils = 0;
    uint32_t Duree = 0;
    TypeGenrePeriode Quinzaine = TypeGenrePeriode::SemaineAB;
};

// True stops the enumeration.
using TVisiteurAgencement = std::function<bool(const TypeAgencementPere &)>;

// Calls the visitor for each complete arrangement; true when the visitor stopped it or the
// node budget ran out ("*** Interruption, combinatoire trop grande par agencement" traced).
// A father that does not exist raises the course table's EExceptionArticleInexistant.
bool ParcourirAgencements(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ANumeroPere,
                          const TVisiteurAgencement &AVisiteur);
// The number of arrangements, or -1 when the father has more than 30 children or the count
// passes 240 or the node budget.
int32_t NbAgencementsPossiblesPourCoursNumero(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                              uint32_t ANumeroCours);
bool TropDAgencementsPourCoursNumero(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                     uint32_t ANumeroCours);

TypeDispositionFils DispositionDuFils(TBaseViVur &ABase, uint32_t AFils);
TypeAgencementPere AgencementActuelDuPere(TBaseViVur &ABase, uint32_t APere);
// Same relative place and week kind at each position (numbers not compared).
bool AgencementsIdentiques(const TypeAgencementPere &A, const TypeAgencementPere &B);
// Moves the children to the arrangement through the course service, all or nothing.
void AppliquerAgencement(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ANumeroPere,
                         const TypeAgencementPere &AAgencement);

// Applies each arrangement but the current one in turn, the base showing it while the
// visitor runs (true stops); the father is taken off its place first; everything runs in a
// transaction that is rolled back, so the base ends as it began.
bool ParcourirCoursPereVolatile(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                uint32_t ANumeroCours, const std::function<bool()> &AVisiteur);

// The step counter of a progress display: given, the arrangements are counted first.
struct TypeCompteurEtapes {
    int32_t Total = 0;
    int32_t Avance = 0;
};

// The values of an unanchored father: its constraints applied once per arrangement, each
// place and week kind keeping the best value over the arrangements (an arrangement that
// needs a relaxation there never wins it; on equal values the earlier keeps it), with the
// arrangement that gave it. With a step counter and too many arrangements the father is
// anchored (a lasting change) and keeps its current arrangement. AInterrompu (may be empty)
// is asked before the start and before each arrangement.
TypeMeilleureDispositionsFilsVolatiles AppliquerContraintesCoursPereVolatile(
    TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeDomaine ADomaine,
    TypeModeEvaluationCours AModeEvaluation, TDiagnostics *AAvecDiagnostic,
    TDiagnostics *AAvecDiagAssoupli, const TypeDiagnostics &AContraintesANePasAppliquer,
    TValeursPlaces &AValeursPlaces, TypeModeAuto AModeAutomatique, TypeCompteurEtapes *AProgress,
    const std::function<bool()> &AInterrompu);
