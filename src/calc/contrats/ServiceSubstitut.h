/*
 * Declares the contract that arranges courses over chosen weeks: cancelling and restoring them,
 * moving them, replacing their resources and undoing all this. Operations generally name a course
 * by its number and the weeks by a TypeDomaine, and those that make a course answer its number.
 * The forms ending in Seances take pairs of course and weeks instead, so that each course can have
 * its own weeks, and nearly all hand back the pairs that failed. The enumerations and their
 * descriptions come before the macro list, whose parameters use them. Two pairs of lock and unlock
 * calls bracket longer work, and a lock taken must be released.
 */
#pragma once

#include "calc/contrats/DescriptionDateEffet.h"
#include "calc/contrats/DescriptionsRefusCours.h"
#include "calc/contrats/OptionOperationTableau.h"

#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/cours/StatutCours.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/types/CompagnonsDomaine.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/AssociationCardinalDomaine.h"
#include "core/conteneurs/CardinalDomaine.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// A forward declaration is enough, because AccesServiceSubstitut takes the base by reference. It
// keeps the definition of the base out of the many sources that only need the contract.
class TBaseXi;

// One set of lessons of a course: the course and its weeks.
TAV_INFO_TYPE_ENREGISTREMENT(TypeCardinalDomaine, TAV_CHAMP(Numero), TAV_CHAMP(Domaine))
// The zone a resource is replaced over.
TAV_INFO_TYPE_ENREGISTREMENT(TypePlaceEtDuree, TAV_CHAMP(Place), TAV_CHAMP(Duree),
                             TAV_CHAMP(Periode), TAV_CHAMP(Domaine))

// How far a substitute's change may take weeks from others.
enum TypeForcageSubstitut : uint8_t {
    // The zero value, so a zero-initialised argument takes nothing from other courses. The three
    // values form a scale of growing force, and the locked weeks are what separates the last two.
    cForcerNon,
    // Takes weeks from others but stops at the locked ones. With weeks 10 to 12 wanted and 11
    // locked, the force reaches 10 and 12 but not 11. The removal methods show the same split:
    // EnleverDomaineSubstitutSaufVerrouille answers a bool, while
    // EnleverDomaineSubstitutMemeVerrouille answers nothing.
    cForcerCyclesSaufVerrouilles,
    // Reaches the locked weeks too, so week 11 of the example above is no longer protected. The
    // operations taking a TypeForcageSubstitut pass it as AForcer; AnnulerCours has no such
    // parameter and expresses this choice in its option set.
    cForcerCyclesMemeVerrouilles
};
// The names are given without values, so they pair with the enumerators by position: the second
// string stands for 1. Inserting or reordering an enumerator without the same change here would
// give a value the wrong name. A type needs such a description for its values to cross a proxy.
TAV_INFO_TYPE_ENUMERATION(TypeForcageSubstitut, u"cForcerNon", u"cForcerCyclesSaufVerrouilles",
                          u"cForcerCyclesMemeVerrouilles")

// What a course made from another stands for.
enum TypeRoleSubstitut : uint8_t {
    // The plain case, and the zero value. The role reaches the service through CreerSubstitutPlace
    // alone, beside the place, the duration and the forcing; PlacerSubstitut and ScinderSubstitut
    // also answer a course number but take no role.
    cRolePourSubstitut,
    // A study hall. The same arrangement has methods of its own, MettreEnPermanence for a course
    // and MettreSubstitutEnPermanence for an existing substitute, and neither takes a role: the
    // method called already says it.
    cRolePourPermanence,
    // A study hall made without the teachers. It is a value of its own and not a flag added to
    // cRolePourPermanence, so code asking whether a role is a study hall has to compare with both.
    cRolePourPermanenceSansProfs,
    // A study hall taken away, although its value, 3, follows directly those of the two study
    // halls, 1 and 2. A range test written as "from cRolePourPermanence on" would wrongly count
    // it, and the history role after it.
    cRolePourPermanenceEnlevee,
    // A course kept as history and not as a current arrangement. SupprimerAmenagementsSurDomaine
    // makes the same distinction with AAvecHistoriques, which says whether the histories are
    // deleted along with the rest.
    cRolePourHistorique
};
// Five strings for five roles, the last falling on value 4. A new role is best added at the end of
// both lists: placed in the middle, it would shift the values after it, and a program built with
// the earlier numbering would read one role as another.
TAV_INFO_TYPE_ENUMERATION(TypeRoleSubstitut, u"cRolePourSubstitut", u"cRolePourPermanence",
                          u"cRolePourPermanenceSansProfs", u"cRolePourPermanenceEnlevee",
                          u"cRolePourHistorique")

enum TypeOptionAnnulationCours : uint8_t {
    // Concerns a cancellation caused by an absence. The reverse operations have a flag to match,
    // ASupprimerSubstitutsStandardSiAbsence, in DesannulerCours and DesannulerListeCours, so
    // whoever restores the course must decide what becomes of the substitutes.
    // DesannulerCoursSeances offers no such flag.
    cCreerSubstitutsAutomatiquesSiAbsence,
    // The one option that restricts: the other three widen what the cancellation may do. An empty
    // set is therefore not the strictest request, since it does not ask for the refusal on public
    // holidays.
    cInterdireAnnulationSousJoursFeries,
    // A permission. Without it in the set, the caller has not agreed to the cancelling of a parent
    // course, so a caller that may pass one as ACoursInitial has to decide on this option
    // beforehand.
    cAutoriserAnnulerCoursPere,
    // Does for AnnulerCours what the bool AAussiVerrouilles does for AnnulerOuSupprimer and
    // AnnulerOuSupprimerSeances, which do not take this option set. It belongs to another type
    // than cForcerCyclesMemeVerrouilles: its value is 3, which lies outside TypeForcageSubstitut,
    // so the two must not be exchanged by a cast.
    cForcerCyclesVerrouillees
};
// Describes one option taken alone. AnnulerCours receives a set of them, which is a distinct type
// and has its own description after the alias, naming this enumeration as its element type.
TAV_INFO_TYPE_ENUMERATION(TypeOptionAnnulationCours, u"cCreerSubstitutsAutomatiquesSiAbsence",
                          u"cInterdireAnnulationSousJoursFeries", u"cAutoriserAnnulerCoursPere",
                          u"cForcerCyclesVerrouillees")
using TypeOptionsAnnulationCours =
    TEnsembleDe<TypeOptionAnnulationCours, cCreerSubstitutsAutomatiquesSiAbsence,
                cForcerCyclesVerrouillees>;
// The bounds repeat as numbers the first and last enumerators given to TEnsembleDe:
// cCreerSubstitutsAutomatiquesSiAbsence is 0 and cForcerCyclesVerrouillees is 3. A fifth option
// would need its name in the description above, the new last enumerator in the alias and a 4 here;
// forgetting this line would leave the option outside the described range.
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsAnnulationCours, TypeOptionAnnulationCours, 0, 3)

enum TypeOptionModifRessourceSubstitut : uint8_t {
    // The set this option belongs to is taken by ModifierRessourceSubstitut,
    // SupprimerRessourcesSubstitut, PermuterSallesAvecGenantsSimples and PlacerSubstitut. The
    // removals over sessions, such as SupprimerRessourceSubstitutSeances, do not receive it, so
    // their callers cannot ask for any of these variations.
    cConserverPrecisionDroit,
    // Worded as a negative: leaving it out asks for the components of the substitute to be handled
    // as well. An empty set is thus the fuller treatment on this point, and adding the option
    // reduces the work done.
    cSansGererComposantesSubstitut,
    // Lifts the protection of the last resource. When two resources are left, removing one does
    // not call for it; removing the one that then remains does. PoserSubstitutTmp has no option
    // set and receives the same permission as the bool AAutoriserEnleverDerniereRessource.
    cAutoriserEnleverDerniereRessource,
    // Joins substitutes that touch one another. Once joined, they are no longer separate courses,
    // so a caller should go on with the number the operation answers and not with substitute
    // numbers noted before the call.
    cFusionnerSubstitutsContigus
};
// The strings are UTF-16 literals spelled like the identifiers, but nothing in the language ties
// the two: renaming an enumerator leaves its string unchanged, and the compiler does not see the
// difference.
TAV_INFO_TYPE_ENUMERATION(TypeOptionModifRessourceSubstitut, u"cConserverPrecisionDroit",
                          u"cSansGererComposantesSubstitut", u"cAutoriserEnleverDerniereRessource",
                          u"cFusionnerSubstitutsContigus")
using TypeOptionsModifRessourceSubstitut =
    TEnsembleDe<TypeOptionModifRessourceSubstitut, cConserverPrecisionDroit,
                cFusionnerSubstitutsContigus>;
// Here 0 is cConserverPrecisionDroit and 3 is cFusionnerSubstitutsContigus. The bounds equal those
// of the cancellation options by coincidence of count only. The element types differ, so neither
// description can stand for the other, and extending one set leaves this pair of numbers as it is.
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsModifRessourceSubstitut, TypeOptionModifRessourceSubstitut, 0, 3)

// How the replacement of a resource makes room for the replacing one.
enum TypeOptionForcageRemplacement : uint8_t {
    // First step of a scale used by RemplacerRessource, separate from TypeForcageSubstitut. Both
    // start at zero with no forcing, but then they part: 2 is cRemplacerForcerSansTrouer here and
    // cForcerCyclesMemeVerrouilles there, so a value must be translated and never cast from one to
    // the other.
    cRemplacerSansForcer,
    // A narrow force: it applies to those who replace a replacing resource and to nobody else. An
    // ordinary course that already occupies the replacing resource remains an obstacle, as it is
    // without forcing.
    cRemplacerJusteForcerRemplacantsDeRemplacants,
    // Forces beyond the single case of the previous value, yet keeps a limit: making room must not
    // punch a hole in what gives way. A replacement possible only at that price is not covered by
    // this value.
    cRemplacerForcerSansTrouer,
    // The strongest value, which drops the limit of cRemplacerForcerSansTrouer. The cost falls on
    // the courses that give way and not on the one being changed, so the caller should pass it
    // only when that effect on others is accepted.
    cRemplacerForcerEtTrouer
};
// The strings follow the growing force, from 0 to 3. Names matter here more than numbers, since 0
// to 2 are also values of TypeForcageSubstitut and a bare number would not tell which scale is
// meant.
TAV_INFO_TYPE_ENUMERATION(TypeOptionForcageRemplacement, u"cRemplacerSansForcer",
                          u"cRemplacerJusteForcerRemplacantsDeRemplacants",
                          u"cRemplacerForcerSansTrouer", u"cRemplacerForcerEtTrouer")

// What follows the replacement of a teacher over a zone: nothing, the new course cancelled,
// automatic substitutes for the absence, or a study hall.
enum TypeGenreAnnulationRemplacementProfesseur : uint8_t {
    // The neutral value, zero. RemplacerRessource has the parameter ATypeAnnulation whatever its
    // AGenreRessource, although this enumeration concerns teachers; this is the value that asks
    // for nothing more, for instance when a room is replaced.
    GARPAucune,
    // The course cancelled is the new one, so the replacement has to exist before this step can
    // apply. The order cannot be turned round: cancelling first would leave no new course to carry
    // the cancellation.
    GARPAnnulerCours,
    // Makes sense only with an absence, whose number travels in the same call as ANoAbsence.
    // AnnulerCours offers the comparable effect through cCreerSubstitutsAutomatiquesSiAbsence,
    // there as one option among others that can be combined.
    GARPSubstitutAutomatique,
    // Ends in the kind of arrangement MettreEnPermanence makes from a course. As this is an
    // enumeration and not a set, the outcomes exclude one another: one call cannot ask for both a
    // cancellation and a study hall.
    GARPPermanence
};
// Four names for the values 0 to 3, prefix included, so that the described name is exactly the
// identifier used in the code. The order matters as for the other enumerations, since a swap of
// two strings would still compile.
TAV_INFO_TYPE_ENUMERATION(TypeGenreAnnulationRemplacementProfesseur, u"GARPAucune",
                          u"GARPAnnulerCours", u"GARPSubstitutAutomatique", u"GARPPermanence")

// How the postponement of a day's courses treats the courses lying only partly inside the
// selected places.
enum TypeReportCours : uint8_t { cReporterEntierement, cTronquerEtReporter, cNePasReporter };
// Take a course on places 4 to 7 when only 6 and 7 are selected: cReporterEntierement postpones
// all four places, cTronquerEtReporter only 6 and 7, and cNePasReporter does not postpone it. A
// course lying wholly inside the selection is not affected by this choice. ReporterDesCours
// receives it as ATypeReport, apart from ATypeReportGAEV.
TAV_INFO_TYPE_ENUMERATION(TypeReportCours, u"cReporterEntierement", u"cTronquerEtReporter",
                          u"cNePasReporter")

// What the postponement does with the courses of groups of variable headcount: not decided
// yet (the operation refuses and asks), cancel them, or postpone them too.
enum TypeReportGAEV : uint8_t { cReportGAEVinconnu, cAnnulerGAEVaReporter, cReporterAussiGAEV };
// The undecided value is zero, so an argument left at its initial value leads to the question and
// not to a silent cancellation. A caller can thus start ReporterDesCours with 0, read the
// TypeRefus it answers, and call again with 1 to cancel or 2 to postpone once the choice is known.
TAV_INFO_TYPE_ENUMERATION(TypeReportGAEV, u"cReportGAEVinconnu", u"cAnnulerGAEVaReporter",
                          u"cReporterAussiGAEV")

// The resources of each genre, indexed by the genre. The sets themselves have no description
// (they cannot cross a proxy): the operations taking them are called in process only.
static_assert(sizeof(TypeEnsemblesRessources) ==
              sizeof(TypeEnsembleCardinal[NombreGenresRessource]));
// Gives the generic lookup TInfoTypeDe an answer for this type, needed by ASaufRessources in
// TransfererRelationsCoursRessourceSauf. It must stay before the interface: C++ wants an explicit
// specialization declared before the first use that would instantiate the general template. The
// type is described as a plain array indexed by TypeGenreRessource, which is why its size is
// checked against that array just above. The check compares sizes only: it stops the build if the
// number of sets differs, but it would not notice sets stored in another order than the genres.
template <> struct TInfoTypeDe<TypeEnsemblesRessources> {
    static const TInfoType *Info() {
        return DetailInfoType::TableauIndexe<TypeEnsembleCardinal[NombreGenresRessource],
                                             TypeGenreRessource>();
    }
};

// The week arrangements of courses: substitutes, cancellations, history. The substitute
// services implement it; the course services and the calculation find it in the base
// (AccesServiceSubstitut). The co-teaching lock is a counted lock: while it is held, the
// courses kept for co-teaching are not brought up to date (a session asked meanwhile waits
// for the last release, and the answer is then empty). A room argument of 4294967295 drops the
// rooms; a resulting course of 0 means none was made. An association given as nil counts as
// empty. A postponement answers without CODE_REFUS_OK when it changed nothing.
#define TAV_METHODES_IServiceSubstitut(METHODE)                                                    \
    METHODE(void, SupprimerAmenagementsAuCycle, (ENTREE, uint32_t, ANumeroCours),                  \
            (ENTREE, bool, AConserverLesAnnulations), (ENTREE, bool, AConserverLesMemos),          \
            (ENTREE, bool, AConserverAnnulationsPourFairePlace),                                   \
            (ENTREE, bool, AConserverSubstituts), (ENTREE, TypeDomaine, ADomaineConcerne))         \
    METHODE(void, VerrouillerMajAnnulationsPourFairePlace)                                         \
    METHODE(void, DeverrouillerMajAnnulationsPourFairePlace)                                       \
    METHODE(void, MettreAJourAnnulationsPourFairePlace, (CONST, TypeDomaine, ADomaine))            \
    METHODE(void, AnnulerCours, (ENTREE, uint32_t, ACoursInitial),                                 \
            (ENTREE, TypeDomaine, ADomaine),                                                       \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation),                                            \
            (ENTREE, TypeOptionsAnnulationCours, AOptions))                                        \
    METHODE(TPtr<IResultat>, AnnulerOuSupprimer, (OUVERT, uint32_t, ANumerosCours),                \
            (ENTREE, TypeDomaine, ADomaine),                                                       \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation), (ENTREE, bool, AAussiVerrouilles),         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(uint32_t, CreerSubstitutTmp, (ENTREE, uint32_t, ACoursModele),                         \
            (ENTREE, TypeDomaine, ADomaineModele), (ENTREE, TypeDomaine, ADomainePotentiel),       \
            (ENTREE, uint32_t, ADuree))                                                            \
    METHODE(uint32_t, CreerSubstitutTmpAvecDroitSuppression, (ENTREE, uint32_t, ACoursModele),     \
            (ENTREE, TypeDomaine, ADomaineModele), (ENTREE, TypeDomaine, ADomainePotentiel),       \
            (ENTREE, uint32_t, ADuree), (ENTREE, TypePrecisionDroitPour, ADroitPour))              \
    METHODE(void, PermuterSubstituts, (ENTREE, uint32_t, ANumeroSource),                           \
            (ENTREE, uint32_t, ANumeroCible), (ENTREE, bool, ASourceSansSalles),                   \
            (ENTREE, bool, ACibleSansSalles), (ENTREE, TypeDomaine, ADomainePermutation),          \
            (SORTIE, uint32_t, ARemplacantSource), (SORTIE, uint32_t, ARemplacantCible))           \
    METHODE(uint32_t, ModifierRessourceSubstitut, (ENTREE, uint32_t, ACoursModele),                \
            (ENTREE, TypeGenreRessource, AGenreRessource),                                         \
            (ENTREE, uint32_t, ANumeroRessourceRemplacee),                                         \
            (ENTREE, uint32_t, ANumeroRessourceRemplacante),                                       \
            (ENTREE, uint32_t, ASalleRemplacante), (ENTREE, TypeDomaine, ADomaineRemplace),        \
            (ENTREE, TypeDomaine, ADomaineRemplacant), (ENTREE, uint32_t, APlace),                 \
            (ENTREE, uint32_t, ADuree), (ENTREE, TypeForcageSubstitut, AForcer),                   \
            (ENTREE, TypeOptionsModifRessourceSubstitut, AOptions))                                \
    METHODE(void, SupprimerRessourcesSubstitut, (ENTREE, uint32_t, ANoCoursModele),                \
            (ENTREE, TypeGenreRessource, AGenreRessource), (OUVERT, uint32_t, ANosRessources),     \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, TypeForcageSubstitut, AForcer),              \
            (ENTREE, TypeOptionsModifRessourceSubstitut, AOptions))                                \
    METHODE(bool, PermuterSallesAvecGenantsSimples, (ENTREE, uint32_t, ANoCoursModele),            \
            (ENTREE, uint32_t, ANoSalleRemplacee), (ENTREE, uint32_t, ANoSalleRemplacante),        \
            (ENTREE, TypeDomaine, ADomaine),                                                       \
            (ENTREE, TypeOptionsModifRessourceSubstitut, AOptions),                                \
            (SORTIE, TCardinalDynArray, ACoursGenants))                                            \
    METHODE(bool, SupprimerRessourceSubstitutSeances,                                              \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (ENTREE, TypeGenreRessource, AGenreRessource), (ENTREE, uint32_t, ANumeroRessource),   \
            (ENTREE, TypeForcageSubstitut, AForcer),                                               \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesResultat),                       \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(bool, SupprimerRessourcesSubstitutSeances,                                             \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (ENTREE, TypeGenreRessource, AGenreRessource), (OUVERT, uint32_t, ANosRessources),     \
            (ENTREE, TypeForcageSubstitut, AForcer),                                               \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesResultat),                       \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec))                        \
    METHODE(bool, ModifierMatiereSeances, (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),  \
            (ENTREE, uint32_t, ANoMatiere), (ENTREE, uint32_t, APourProfNumero),                   \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesResultat),                       \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, FairePlaceRessource, (ENTREE, TypeStatutCours, AStatut),                         \
            (ENTREE, TypeGenreRessource, AGenre), (ENTREE, uint32_t, ARessource),                  \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, uint32_t, APlace),                           \
            (ENTREE, uint32_t, ADuree), (ENTREE, uint32_t, APourCoursNormal),                      \
            (ENTREE, TypeForcageSubstitut, AForcer))                                               \
    METHODE(void, EnleverDomaineSubstitutMemeVerrouille, (ENTREE, uint32_t, ASubstitut),           \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, uint32_t, ADeposePar))                       \
    METHODE(void, MaintenirAbsencesDeCoursDeCoEnseignementAVenir,                                  \
            (CONST, TypeDateEffet, ADateEffet), (ENTREE, uint32_t, ANumeroCours),                  \
            (CONST, TypeDomaine, ADomaine))                                                        \
    METHODE(TPtr<IResultat>, MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau,                \
            (CONST, TypeDateEffet, ADateEffet), (OUVERT, uint32_t, ATableauCours),                 \
            (CONST, TypeDomaine, ADomaine), (ENTREE, TypeOptionOperationTableau, AOption))         \
    METHODE(void, FairePlaceTousSubstituts, (ENTREE, TypeDomaine, ADomaine))                       \
    METHODE(void, FairePlaceTableauSubstituts, (OUVERT, uint32_t, ATableauCours),                  \
            (ENTREE, TypeDomaine, ADomaine))                                                       \
    METHODE(bool, DesannulerCours, (ENTREE, uint32_t, ACoursInitial),                              \
            (ENTREE, TypeDomaine, ADomaine),                                                       \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation),                                            \
            (ENTREE, bool, ASupprimerSubstitutsStandardSiAbsence))                                 \
    METHODE(uint32_t, CreerSubstitutPlace, (ENTREE, uint32_t, ACoursNormal),                       \
            (ENTREE, TypeDomaine, ADomaineAnnule), (ENTREE, TypeDomaine, ADomaineSubstitue),       \
            (ENTREE, uint32_t, APlace), (ENTREE, uint32_t, ADuree),                                \
            (ENTREE, TypeForcageSubstitut, AForcer), (ENTREE, TypeRoleSubstitut, ARole),           \
            (ENTREE, bool, AEnleverRessourcesGenantes))                                            \
    METHODE(void, LibererSubstitutTmp, (ENTREE, uint32_t, ASubstitut))                             \
    METHODE(uint32_t, PlacerSubstitut, (ENTREE, uint32_t, ANoCoursModele),                         \
            (ENTREE, TypeDomaine, ADomaineRemplace), (ENTREE, TypeDomaine, ADomaineRemplacant),    \
            (ENTREE, uint32_t, APlace), (ENTREE, uint32_t, ADuree),                                \
            (ENTREE, TypeForcageSubstitut, AForcer),                                               \
            (ENTREE, TypeOptionsModifRessourceSubstitut, AOptions))                                \
    METHODE(uint32_t, ScinderSubstitut, (ENTREE, uint32_t, ANoCoursModele),                        \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, uint32_t, APlace),                           \
            (ENTREE, uint32_t, ADuree), (ENTREE, TypeForcageSubstitut, AForcer))                   \
    METHODE(bool, SubstitutTmpEstPlacable, (ENTREE, uint32_t, ASubstitut),                         \
            (ENTREE, uint32_t, APlace), (ENTREE, uint32_t, ACoursGenantAccepte),                   \
            (ENTREE, TypeDomaine, ADomaineOuCoursGenantAccepte))                                   \
    METHODE(uint32_t, CreerSubstitutComplementaire, (ENTREE, uint32_t, ACoursInitial),             \
            (ENTREE, int32_t, ACycle), (ENTREE, TypeForcageSubstitut, AForcer))                    \
    METHODE(uint32_t, PoserSubstitutTmp, (ENTREE, uint32_t, ANumeroSubstitut),                     \
            (VAR, uint32_t, ANoCoursRef), (ENTREE, TypeDomaine, ADomaineRemplace),                 \
            (ENTREE, uint32_t, APlace), (ENTREE, bool, AAutoriserEnleverDerniereRessource),        \
            (ENTREE, TypeForcageSubstitut, AForcer),                                               \
            (ENTREE, TypeDomaine, AReannulationImmediate))                                         \
    METHODE(bool, EnleverDomaineSubstitutSaufVerrouille, (ENTREE, uint32_t, ASubstitut),           \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, uint32_t, ADeposePar))                       \
    METHODE(void, SupprimerSubstitutsRattachesAuCours, (ENTREE, uint32_t, ANumeroCours),           \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, TypeForcageSubstitut, AForcer))              \
    METHODE(TCardinalDynArray, RemplacantsSurPlacePourCours, (ENTREE, uint32_t, ANoCoursInitial),  \
            (ENTREE, TypeDomaine, ADomaine))                                                       \
    METHODE(uint32_t, MettreEnPermanence, (ENTREE, uint32_t, ACours),                              \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, uint32_t, APlace),                           \
            (ENTREE, uint32_t, ADuree))                                                            \
    METHODE(uint32_t, MettreEnNonPermanence, (ENTREE, uint32_t, ACours),                           \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, uint32_t, APlace),                           \
            (ENTREE, uint32_t, ADuree))                                                            \
    METHODE(bool, MettreEnPermanenceSeances,                                                       \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesResultat),                       \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, EnleverPermanence, (ENTREE, uint32_t, ASubstitut),                               \
            (ENTREE, TypeDomaine, ADomaine))                                                       \
    METHODE(void, MettreSubstitutEnPermanence, (ENTREE, uint32_t, ASubstitut),                     \
            (ENTREE, TypeDomaine, ADomaine))                                                       \
    METHODE(void, ModifierPonderationSubstitut, (ENTREE, uint32_t, ASubstitut),                    \
            (ENTREE, uint32_t, APonderation), (ENTREE, TypeDomaine, ADomaine))                     \
    METHODE(void, SupprimerAmenagementsSurDomaine, (ENTREE, TypeDomaine, ADomaine),                \
            (ENTREE, bool, AAvecHistoriques))                                                      \
    METHODE(uint32_t, TransfererElevesVersCours, (ENTREE, uint32_t, ACoursSource),                 \
            (ENTREE, uint32_t, ACoursCible), (ENTREE, TypeDomaine, ADomaineSource),                \
            (ENTREE, TypeDomaine, ADomaineCible), (ENTREE, uint32_t, ASalleRemplacante),           \
            (ENTREE, TypeForcageSubstitut, AForcer))                                               \
    METHODE(void, TransfererRelationsCoursRessource, (ENTREE, uint32_t, ANoSource),                \
            (ENTREE, uint32_t, ANoCible), (ENTREE, TypeDomaine, ADomaineDepart),                   \
            (ENTREE, TypeDomaine, ADomaineCible), (ENTREE, bool, ACibleEstLocalTmp))               \
    METHODE(void, TransfererRelationsCoursRessourceSauf, (ENTREE, uint32_t, ANoSource),            \
            (ENTREE, uint32_t, ANoCible), (ENTREE, TypeDomaine, ADomaineDepart),                   \
            (ENTREE, TypeDomaine, ADomaineCible),                                                  \
            (CONST, TypeEnsemblesRessources, ASaufRessources), (ENTREE, bool, ACibleEstLocalTmp))  \
    METHODE(void, RemplacementCoursRefEnAnnulationCoursNormal, (ENTREE, uint32_t, ACoursRef),      \
            (ENTREE, TypeDomaine, ADomaineRemplacement), (SORTIE, uint32_t, ACoursNormal),         \
            (SORTIE, TypeDomaine, ADomaineAnnulation))                                             \
    METHODE(TypeDomaine, DomaineNonVerrouille, (ENTREE, TypeDomaine, ADomaine))                    \
    METHODE(TCardinalDynArray, DeplacerCoursSolidairement, (OUVERT, uint32_t, AListeCours),        \
            (OUVERT, uint32_t, ACoursPotentiellementAnnules),                                      \
            (ENTREE, TypeDomaine, ADomaineRemplace), (ENTREE, TypeDomaine, ADomaineRemplacant),    \
            (ENTREE, int32_t, ADeltaPlace), (ENTREE, bool, AGarderPotentielsAnnules),              \
            (ENTREE, TypeForcageSubstitut, AForcer), (ENTREE, bool, ADupliquerCours))              \
    METHODE(TypeRefus, ReporterDesCours, (OUVERT, uint32_t, ARessources),                          \
            (ENTREE, TypeGenreRessource, AGenreRessource), (OUVERT, uint32_t, APlacesSelections),  \
            (ENTREE, TypeReportGAEV, ATypeReportGAEV), (ENTREE, TDateTime, ADateAnnulation),       \
            (ENTREE, TDateTime, ADateReport), (ENTREE, int32_t, APlaceJourReport),                 \
            (ENTREE, bool, AAnnulerCoursCibles), (ENTREE, TypeForcageSubstitut, AForcer),          \
            (ENTREE, TypeReportCours, ATypeReport), (ENTREE, bool, ADupliquerCours))               \
    METHODE(TypeRefusMultiple, AnnulerReportEntreDeuxDates, (OUVERT, uint32_t, ARessources),       \
            (ENTREE, TypeGenreRessource, AGenreRessource),                                         \
            (ENTREE, TDateTime, ADateSourceReporte), (ENTREE, TDateTime, ADateCibleReport),        \
            (ENTREE, bool, AConserverLesAnnulations))                                              \
    METHODE(void, SupprimerCoursDeSubstitutionEtAnnulations,                                       \
            (ENTREE, TAssociationCardinalDomaine *, ACoursEtDomaines),                             \
            (ENTREE, TAssociationCardinalDomaine *, AAnnulationsEtDomaines))                       \
    METHODE(void, SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates,                          \
            (CONST, TDateTime, ADateMin), (CONST, TDateTime, ADateMax),                            \
            (CONST, TypeCausesAnnulationCours, AFiltreAnnulation))                                 \
    METHODE(void, TransformerCoursDeSubstitutionEnExceptionnels,                                   \
            (ENTREE, TAssociationCardinalDomaine *, ACoursEtDomaines))                             \
    METHODE(uint32_t, RemplacerRessource, (ENTREE, uint32_t, ANoCours),                            \
            (ENTREE, TypeGenreRessource, AGenreRessource), (ENTREE, uint32_t, ANoRemplace),        \
            (ENTREE, TypeGenreAnnulationRemplacementProfesseur, ATypeAnnulation),                  \
            (ENTREE, uint32_t, ANoRemplacant), (ENTREE, uint32_t, ANoAbsence),                     \
            (ENTREE, TypeDomaine, ADomaineInitial), (CONST, TypePlaceEtDuree, AZonePossible),      \
            (ENTREE, TypeOptionForcageRemplacement, AOptionForcage))                               \
    METHODE(uint32_t, ModifierMatiere, (ENTREE, uint32_t, ACoursModele),                           \
            (ENTREE, uint32_t, AMatiere), (ENTREE, uint32_t, APourProf),                           \
            (ENTREE, TypeDomaine, ADomaine))                                                       \
    METHODE(TPtr<IResultat>, DesannulerListeCours, (OUVERT, uint32_t, ANumerosCours),              \
            (ENTREE, TypeDomaine, ADomaine),                                                       \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation),                                            \
            (ENTREE, bool, ASupprimerSubstitutsStandardSiAbsence),                                 \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, AnnulerOuSupprimerSeances,                                            \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation), (ENTREE, bool, AAussiVerrouilles),         \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, DesannulerCoursSeances,                                               \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation),                                            \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(bool, ModifierDureeSeances, (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),    \
            (ENTREE, uint32_t, ADuree),                                                            \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesResultat),                       \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(bool, ModifierPonderationSeances,                                                      \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (ENTREE, uint32_t, ANumeroPonderation),                                                \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesResultat),                       \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(bool, MettreSubstitutEnPermanenceSeances,                                              \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(bool, EnleverPermanenceSeances,                                                        \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, VerrouillerMaintienDeCoursCoEnseignement)                                        \
    METHODE(void, DeverrouillerMaintienDeCoursCoEnseignement)                                      \
    METHODE(TCardinalDynArray, CreerMaintienDeCoursCoEnseignementAnnuleParSession,                 \
            (ENTREE, uint32_t, ANumeroSessionConseil))                                             \
    METHODE(void, SetVerrouSouple, (ENTREE, uint32_t, ANumeroSubstitut),                           \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, bool, AVerrou))                              \
    METHODE(TPtr<IResultat>, SetVerrouSoupleTableau, (OUVERT, uint32_t, ATableauSubstitut),        \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, bool, AVerrou),                              \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SetVerrouSoupleTableauSeances,                                        \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines), (ENTREE, bool, AVerrou),       \
            (ENTREE, TypeOptionOperationTableau, AOption))
// The number answered by CreerSubstitutTmp serves the calls on temporary substitutes:
// SubstitutTmpEstPlacable tests a place, PoserSubstitutTmp puts it down, LibererSubstitutTmp lets
// it go. PoserSubstitutTmp may also change ANoCoursRef, passed as VAR, so the caller must read it
// back. DeplacerCoursSolidairement takes a signed ADeltaPlace, not a place: with -2, a course at
// place 10 is aimed at 8. The sessions forms fill separate arrays for results and failures, to be
// read along with the bool. A parameter type containing a comma needs an alias, as the
// preprocessor would split it in two.
TAV_INTERFACE_DECRITE(IServiceSubstitut, IInterface, "{08AD1C55-5D97-4757-8F5C-C6963A5D0C78}",
                      TAV_METHODES_IServiceSubstitut)

// The substitute service of the base; raises EProxyNonRecense_GraveNePasIgnorer without one.
TPtr<IServiceSubstitut> AccesServiceSubstitut(const TBaseXi &ABase);
