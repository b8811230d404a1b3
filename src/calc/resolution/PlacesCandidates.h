#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/cours/Cours.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenrePeriode.h"

#include <array>
#include <cstdint>
#include <vector>

class TBaseViVur;
class TValeursPlaces;

// One course waiting to be (re)placed by the best-place search.
struct TypeCoursADeposer {
    uint32_t NiveauDepose = 0; // 1 for the course placed, one more per generation removed
    uint32_t Numero = 0;
    uint32_t NumeroPere = 0;
    uint32_t AnciennePlace = 0; // for place and arrange: the place asked for
    uint32_t Duree = 0;
    TypeDomaine DomaineTraitement;
    TypeEtatCours AncienEtat = APoser;
    TypeGenrePeriode AnciennePeriode = TypeGenrePeriode::SemaineQ;
    bool ToujoursPose = false;
    int32_t DeposesAutorisees = -1; // -1: not yet computed
    int32_t Complexite = 0;
};
// The course of a node is the last entry; the others are its brothers.
using TypeListeCoursDeposes = std::vector<TypeCoursADeposer>;

struct TypePlaceCandidate {
    uint32_t Place = 0;
    TypeGenrePeriode Semaine = TypeGenrePeriode::SemaineAB;
    friend bool operator==(const TypePlaceCandidate &, const TypePlaceCandidate &) = default;
};
using TypePlacesCandidates = std::vector<TypePlaceCandidate>;

// The kinds that forbid a place whatever the search removes or relaxes.
const TypeDiagnostics &DiagnosticsDursRecherche();
// The soft kinds that removing courses in the way may clear.
const TypeDiagnostics &DiagnosticsSouplesRecherche();

// Per week kind the domain it is tried on: SemaineA, SemaineB, SemaineAB.
using TypeDomainesSemaines = std::array<TypeDomaine, 3>;
// The index of a week kind in TypeDomainesSemaines (SemaineQ counts as SemaineAB).
int32_t IndiceSemaineRecherche(TypeGenrePeriode ASemaine);

// The places of one node of the best-place search, best first: ALibres where the course fits
// as it is (without relaxation, then with), AAvecGenants where courses are in the way (those
// with direct obstacles only and no soft diagnosis first). A place scores 1000 x its mean
// value minus its distance in the day; each course in the way costs a million unless
// ASansPenaliteGenants. Places are scanned from APlaceMax down to APlaceMin for each kind of
// ASemaines (in the order A, B, AB); the own place (ACours.AnciennePlace and
// AnciennePeriode) is skipped, a place with a hard diagnosis outside AAutorises is dropped
// and so is one where a course of AExclus or an imposed course is in the way. At a full tie
// week-B places come first, from the last place backwards.
void EnumererPlacesCandidates(TBaseViVur &ABase, uint32_t ANumeroCours,
                              const TValeursPlaces &AValeurs, const TypeDiagnostics &AAutorises,
                              const std::vector<TypeGenrePeriode> &ASemaines,
                              const TypeDomainesSemaines &ADomaines, uint32_t APlaceMin,
                              uint32_t APlaceMax, const TypeEnsembleCardinal &AExclus,
                              const TypeCoursADeposer &ACours, bool AIndirects,
                              bool ASansPenaliteGenants, TypePlacesCandidates &ALibres,
                              TypePlacesCandidates &AAvecGenants);

// False when a course of AGenants is in AExclus or imposed.
bool GenantsDeplacables(TBaseViVur &ABase, const TypeEnsembleCardinal &AGenants,
                        const TypeEnsembleCardinal &AExclus);
