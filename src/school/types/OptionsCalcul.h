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

enum TypeTypeOptim : uint8_t { ttoProfs, ttoClasses };
using TypeOrdreOptim = uint8_t; // 1 to 3
enum TypeChoixOptim : uint8_t { tcoDJLibres, tcoTrous, tcoIsoles, tcoMemesHoraires, tcoAucun };
// The choices of one optimisation type by rank: element r - 1 holds rank r.
using TypeListePrioOptim = std::array<TypeChoixOptim, 3>;

using TypeOrdreOptimConseil = uint8_t; // 1 to 4
enum TypeChoixOptimConseil : uint8_t {
    tcocJoursLibres,
    tcocTrous,
    tcocSuperpositionsCours,
    tcocSuperpositionsConseils,
    tcocAucun
};
// Element r - 1 holds rank r.
using TypeListePrioOptimConseil = std::array<TypeChoixOptimConseil, 4>;

enum TypeGenreSuperpositionConseil : uint8_t { tgscAucun, tgscSuperposer, tgscEclater };

using TypeOrdreCriteresMultiCalcul = uint8_t; // 1 to 9
// A range of the multi-calculation.
struct TypeBornesMultiCalcul {
    int32_t Debut = 0;
    int32_t Fin = 0;
    int32_t Pas = 0;
};

enum TypeOptionCalculQuinzaines : uint8_t {
    oqRepartirQuinzaineMemeMatiere,
    oqMaxHoraireMatiereStrictChaqueQuinzaine,
    oqMaxHoraireProfStrictChaqueQuinzaine,
    oqMaxHoraireClasseStrictChaqueQuinzaine
};
// One byte each.
using TypeOptionsCalculQuinzaines =
    TEnsembleDe<TypeOptionCalculQuinzaines, oqRepartirQuinzaineMemeMatiere,
                oqMaxHoraireClasseStrictChaqueQuinzaine>;
using TMethodesOptionsCalculQuinzaines = TMethodesSetOf<TypeOptionsCalculQuinzaines>;

enum TypeGenreRegroupementRencontre : uint8_t { rrProfs, rrResponsables };
using TypeRegroupementRencontre =
    TEnsembleDe<TypeGenreRegroupementRencontre, rrProfs, rrResponsables>;
using TMethodesRegroupementRencontre = TMethodesSetOf<TypeRegroupementRencontre>;

enum TypeStrategieCliques : uint8_t {
    cCliquesIgnorer,
    cCliquesParJour,
    cCliquesExactes,
    cCliquesParJourSaufTavSemaine
};
TAV_INFO_TYPE_ENUMERATION(TypeStrategieCliques, u"cCliquesIgnorer", u"cCliquesParJour",
                          u"cCliquesExactes", u"cCliquesParJourSaufTavSemaine")
