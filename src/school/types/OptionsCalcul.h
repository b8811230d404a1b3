/*
 * Declares the vocabulary of the calculation settings: enumerations, the sets and fixed-size
 * arrays built on them, and one numeric range. Nothing is computed here. The arrays are addressed
 * by ordinal or by rank less one, and the registrations repeat names and bounds by hand, so an
 * enumeration, its registration and any array size that depends on it have to change together.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <array>
#include <cstdint>

// The criteria whose weights steer the placement.
enum class TypeGenreOption : uint8_t {
    Esthetique,
    Regroupement,
    TrouProf,
    TrouClasse,
    DemiHeureStupide,
    JourneeLibre,
    VoeuRessource,
    VoeuCours,
    RegroupementMatiere,
    CoursImpair,
    TrouQuinzaine
};
// The names follow the enumerators one for one. NombreGenresOption has to keep up with them:
// TrouQuinzaine, ordinal 10, uses the last of the 11 weights, and a twelfth criterion would index
// past the end.
TAV_INFO_TYPE_ENUMERATION(TypeGenreOption, u"Esthetique", u"Regroupement", u"TrouProf",
                          u"TrouClasse", u"DemiHeureStupide", u"JourneeLibre", u"VoeuRessource",
                          u"VoeuCours", u"RegroupementMatiere", u"CoursImpair", u"TrouQuinzaine")
constexpr int NombreGenresOption = 11;
// One weight per criterion, indexed by the criterion's ordinal.
using TypeOptions = std::array<int32_t, NombreGenresOption>;

// The families of constraints the calculation may relax.
enum TypeGenreAssouplissement : uint8_t {
    aspMaxHoraireProf,
    aspMaxHoraireClasse,
    aspPlageLibreGarantie,
    aspDemiJourneesTravailleesProf,
    aspDemiJourneesTravailleesClasse,
    aspSuccessionMatiere,
    aspMatieresIncompatiblesJournees,
    aspMaxHoraireMatiereAB,
    aspPoidsPedagogiqueJournee,
    aspJoursEcourtesGarantisProf,
    aspJoursEcourtesGarantisClasse
};
// Same order as the enumerators, ordinals 0 to 10; inserting a family in the middle would shift
// the ordinals of those after it.
TAV_INFO_TYPE_ENUMERATION(TypeGenreAssouplissement, u"aspMaxHoraireProf", u"aspMaxHoraireClasse",
                          u"aspPlageLibreGarantie", u"aspDemiJourneesTravailleesProf",
                          u"aspDemiJourneesTravailleesClasse", u"aspSuccessionMatiere",
                          u"aspMatieresIncompatiblesJournees", u"aspMaxHoraireMatiereAB",
                          u"aspPoidsPedagogiqueJournee", u"aspJoursEcourtesGarantisProf",
                          u"aspJoursEcourtesGarantisClasse")

enum TypeTypeOptim : uint8_t { ttoProfs, ttoClasses };
TAV_INFO_TYPE_ENUMERATION(TypeTypeOptim, u"ttoProfs", u"ttoClasses")
using TypeOrdreOptim = uint8_t; // 1 to 3
// Four real choices compete for three ranks. tcoAucun is ordinal 4, not 0, so a zero-initialised
// TypeListePrioOptim holds tcoDJLibres at each rank, and an unused rank must be set to tcoAucun
// explicitly.
enum TypeChoixOptim : uint8_t { tcoDJLibres, tcoTrous, tcoIsoles, tcoMemesHoraires, tcoAucun };
TAV_INFO_TYPE_ENUMERATION(TypeChoixOptim, u"tcoDJLibres", u"tcoTrous", u"tcoIsoles",
                          u"tcoMemesHoraires", u"tcoAucun")
// The choices of one optimisation type by rank: element r - 1 holds rank r.
using TypeListePrioOptim = std::array<TypeChoixOptim, 3>;

using TypeOrdreOptimConseil = uint8_t; // 1 to 4
// Here the four real choices can all be ranked at once. As above, the value for no choice is last,
// so zeroed elements mean tcocJoursLibres.
enum TypeChoixOptimConseil : uint8_t {
    tcocJoursLibres,
    tcocTrous,
    tcocSuperpositionsCours,
    tcocSuperpositionsConseils,
    tcocAucun
};
TAV_INFO_TYPE_ENUMERATION(TypeChoixOptimConseil, u"tcocJoursLibres", u"tcocTrous",
                          u"tcocSuperpositionsCours", u"tcocSuperpositionsConseils", u"tcocAucun")
// Element r - 1 holds rank r.
using TypeListePrioOptimConseil = std::array<TypeChoixOptimConseil, 4>;

// Unlike the two choice enumerations, the value for none comes first, so a zeroed variable means
// tgscAucun.
enum TypeGenreSuperpositionConseil : uint8_t { tgscAucun, tgscSuperposer, tgscEclater };
TAV_INFO_TYPE_ENUMERATION(TypeGenreSuperpositionConseil, u"tgscAucun", u"tgscSuperposer",
                          u"tgscEclater")

using TypeOrdreCriteresMultiCalcul = uint8_t; // 1 to 9
// A range of the multi-calculation.
struct TypeBornesMultiCalcul {
    int32_t Debut = 0;
    int32_t Fin = 0;
    // The default step is 0, so a loop that adds Pas would not advance until it has been given a
    // value.
    int32_t Pas = 0;
};

enum TypeOptionCalculQuinzaines : uint8_t {
    oqRepartirQuinzaineMemeMatiere,
    oqMaxHoraireMatiereStrictChaqueQuinzaine,
    oqMaxHoraireProfStrictChaqueQuinzaine,
    oqMaxHoraireClasseStrictChaqueQuinzaine
};
TAV_INFO_TYPE_ENUMERATION(TypeOptionCalculQuinzaines, u"oqRepartirQuinzaineMemeMatiere",
                          u"oqMaxHoraireMatiereStrictChaqueQuinzaine",
                          u"oqMaxHoraireProfStrictChaqueQuinzaine",
                          u"oqMaxHoraireClasseStrictChaqueQuinzaine")
// One byte each.
using TypeOptionsCalculQuinzaines =
    TEnsembleDe<TypeOptionCalculQuinzaines, oqRepartirQuinzaineMemeMatiere,
                oqMaxHoraireClasseStrictChaqueQuinzaine>;
// The bounds 0 and 3 repeat the ordinals of the first and last options of the set. A fifth option
// would need the 3 raised here and the last option replaced in the set type.
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsCalculQuinzaines, TypeOptionCalculQuinzaines, 0, 3)
using TMethodesOptionsCalculQuinzaines = TMethodesSetOf<TypeOptionsCalculQuinzaines>;

enum TypeGenreRegroupementRencontre : uint8_t { rrProfs, rrResponsables };
TAV_INFO_TYPE_ENUMERATION(TypeGenreRegroupementRencontre, u"rrProfs", u"rrResponsables")
using TypeRegroupementRencontre =
    TEnsembleDe<TypeGenreRegroupementRencontre, rrProfs, rrResponsables>;
// The bounds are again the first and last ordinals, here 0 for rrProfs and 1 for rrResponsables;
// being a set, it can hold both, one or neither.
TAV_INFO_TYPE_ENSEMBLE(TypeRegroupementRencontre, TypeGenreRegroupementRencontre, 0, 1)
using TMethodesRegroupementRencontre = TMethodesSetOf<TypeRegroupementRencontre>;

// A single strategy is chosen at a time, as no set type is built on this enumeration; a zeroed
// variable means cCliquesIgnorer.
enum TypeStrategieCliques : uint8_t {
    cCliquesIgnorer,
    cCliquesParJour,
    cCliquesExactes,
    cCliquesParJourSaufTavSemaine
};
TAV_INFO_TYPE_ENUMERATION(TypeStrategieCliques, u"cCliquesIgnorer", u"cCliquesParJour",
                          u"cCliquesExactes", u"cCliquesParJourSaufTavSemaine")
