/*
 * Declares the contract through which the calculation changes courses without depending on the
 * service that implements it. A caller obtains the interface from the base with AccesServiceCours,
 * then passes course numbers, usually with the weeks concerned and the date of effect, and reads
 * back refusals, a placement result or the numbers created. List operations answer for several
 * courses at once, and many have a form for one course that answers with its codes alone.
 * Compaction holds, operation notifications and resolution brackets span several calls, so the
 * caller must close what it opens.
 */
#pragma once

#include "calc/contrats/ContexteModificationPeriode.h"
#include "calc/contrats/SubstitutionRessources.h"

#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/ImpMonoBloc.h"
#include "school/cours/ImpSeancesProfs.h"
#include "school/cours/ModaliteDElection.h"
#include "school/cours/ModeRepartition.h"
#include "school/cours/OperationCours.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/cours/RaisonEchec.h"
#include "school/cours/SemaineFrequence.h"
#include "school/cours/StatusExportationDorvane.h"
#include "school/cours/StatutExportationSTSWEB.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/enseignements/ReaffectabiliteSalle.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>
#include <span>

// A forward declaration is enough, because the base is only named by reference here; a source file
// that uses its members must include its header.
class TBaseXi;

// The course service with its rules (closures, locks, arrangements, substitutes), as the
// calculation and the direct course services call it. Refusals are answered, never raised.
// The course services implement it; the calculation finds it in the base's extension
// dictionary (AccesServiceCours).
struct IServiceCours : IInterface {
    // The identity under which the interface is looked up. The implementer and its callers must be
    // built against the same declaration, since calls go by the order of the virtual methods:
    // inserting or moving one shifts those after it.
    TAV_GUID("{CAB25FC5-075B-4D99-B885-4C9F9277C09A}")
    // Unplaces the courses over ADomaine; the refusals by position.
    virtual TypeRefusMultiple Deposer(const TypeDateEffet &ADateEffet,
                                      std::span<const uint32_t> AListeCours, TypeDomaine ADomaine,
                                      const TypeOptionsDeposeCours &AOptions) = 0;
    // Gives the courses the resources over ADomaine (the course-resource service's change);
    // the refusals by position.
    virtual TypeRefusMultiple AjouterRessources(const TypeDateEffet &ADateEffet,
                                                std::span<const uint32_t> AListeCours,
                                                TypeGenreRessource AGenre,
                                                std::span<const uint32_t> ARessources,
                                                TypeDomaine ADomaine) = 0;
    // Switches the violation records of the courses.
    virtual void ActiverViolations(std::span<const uint32_t> AListeCours,
                                   TypeOptionViolation AOption) = 0;

    // Unplaces one course over ADomaine; the codes of what was refused, empty when done.
    virtual TypeRefus DeposerCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                   TypeDomaine ADomaine,
                                   const TypeOptionsDeposeCours &AOptions) = 0;
    // Places the course at APlace for the weeks of APeriode over ADomaine; ADuree 0 keeps
    // its own duration. The result names the split course and the cousins in the way.
    virtual TypeResultatPlacement Placer(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                         uint32_t APlace, TypeGenrePeriode APeriode,
                                         uint32_t ADuree, TypeDomaine ADomaine,
                                         const TypeOptionsPlacementCours &AOptions) = 0;
    // Keeps why the course could not be placed.
    virtual void StockerRaisonEchec(uint32_t ACours, TypeRaisonEchec ARaison) = 0;
    // Anchors the father (AAncrer) or frees it, as the anchoring commands do.
    virtual void AncrerPere(uint32_t APere, bool AAncrer) = 0;
    // The weeks of AEmplacement in which the course's cancellations keep it away, by the
    // service's own reckoning (every cause but the ones made to make room).
    virtual TypeDomaine DomaineAnnulation(uint32_t ACours,
                                          const TypePlaceEtDuree &AEmplacement) = 0;
    // A new normal course from AContenu (subject, alternation, weighting...), with the
    // resources, placed at AEmplacement; 0 when the service makes none. Used for the
    // hypothetical courses of the overlap analysis, inside a transaction the caller drops.
    virtual uint32_t CreerCoursPlace(const TypeDateEffet &ADateEffet, const TypeCours &AContenu,
                                     std::span<const TypeGenreRessourceEtNumero> ARessources,
                                     const TypePlaceEtDuree &AEmplacement) = 0;
    // One copy of the model, not placed, on ADomainePotentiel (without its rooms when asked);
    // ADuree 0 keeps the model's; 0 when none was made. The service raises when it made more.
    virtual uint32_t DupliquerUnique(uint32_t AModele, TypeDomaine ADomainePotentiel,
                                     uint32_t ADuree, bool ASansLesSalles) = 0;

    // --- the rest of the course facade, in its slot order ---
    // Creation: the after-event (2) on the courses made; nothing before.
    virtual TCardinalDynArray
    CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                      const TypeDomaine &ADomainePotentiel, uint32_t ADuree,
                      uint32_t ANumeroMatiere, std::span<const uint32_t> ANumerosRessources,
                      TypeGenreRessource AGenreRessources, uint32_t ANumeroCalendrier,
                      bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
                      std::span<const uint32_t> ASousFamilles) = 0;
    // Slot 3 once per resource, each with that resource alone; the courses made, in order.
    virtual TCardinalDynArray CreerCoursSimplesParRessource(
        int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
        const TypeDomaine &ADomainePotentiel, uint32_t ADuree, uint32_t ANumeroMatiere,
        std::span<const uint32_t> ANumerosRessources, TypeGenreRessource AGenreRessources,
        uint32_t ANumeroCalendrier, bool AAutoriserCreationVide, uint32_t AIdentifiantCours,
        std::span<const uint32_t> ASousFamilles) = 0;
    // Takes classes as the only resources, where CreerCoursSimples takes a genre with its numbers.
    // There is no count of courses to pass, so the caller must read the number made from the
    // returned array.
    virtual TCardinalDynArray CreerCoursSimplesAvecPPs(uint32_t ANumeroMatiere, uint32_t ADuree,
                                                       const TypeDomaine &ADomaine,
                                                       std::span<const uint32_t> AClasses,
                                                       uint32_t ANumeroCalendrier) = 0;
    // One course, never empty; 0 when none was made.
    virtual uint32_t CreerCoursSimpleUnique(TypeGenrePeriode AQuinzainesPotentielles,
                                            const TypeDomaine &ADomainePotentiel, uint32_t ADuree,
                                            uint32_t ANumeroMatiere,
                                            std::span<const uint32_t> ANumerosRessources,
                                            TypeGenreRessource AGenreRessources,
                                            uint32_t ANumeroCalendrier,
                                            uint32_t AIdentifiantCours) = 0;
    // A study-hall course placed at once, the pupils of the partial classes gathered in
    // study-hall parts; 0 when the placement refused (AResultatPlacement tells why).
    virtual uint32_t CreerCoursDePermanenceAvecPlacement(
        const TypeDateEffet &ADateEffet, uint32_t ANumeroMatiere, uint32_t APlace, uint32_t ADuree,
        TypeGenrePeriode APeriode, const TypeDomaine &ADomaine,
        std::span<const uint32_t> AClassesEntieres, std::span<const uint32_t> AClassesPartielles,
        std::span<const uint32_t> APartiesDeClasse, std::span<const uint32_t> AEleves,
        uint32_t ANumeroCalendrier, bool AForcerPlacement,
        TCardinalDynArray &APartiesPermanencesCreees,
        TypeResultatPlacement &AResultatPlacement) = 0;
    // Deletion: 5 before and 6 after on every listed course, the compaction and the
    // substitutes' updates held meanwhile.
    virtual TypeRefusMultiple Supprimer(const TypeDateEffet &ADateEffet,
                                        std::span<const uint32_t> AListeCours,
                                        const TypeOptionsSuppressionCours &AOptions) = 0;
    // The form of Supprimer for one course, with the same options; the answer holds codes
    // directly, with no position to match against a list.
    virtual TypeRefus SupprimerUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                      const TypeOptionsSuppressionCours &AOptions) = 0;
    // Limits the deletion to the weeks of ADomaine, where Supprimer takes no weeks at all. It has
    // no options parameter either, so the caller cannot pass here the deletion options it would
    // give to Supprimer.
    virtual TypeRefusMultiple SupprimerSurDomaine(const TypeDateEffet &ADateEffet,
                                                  std::span<const uint32_t> AListeCours,
                                                  const TypeDomaine &ADomaine) = 0;
    // One copy per model, no father, the model's duration.
    virtual TCardinalDynArray Dupliquer(std::span<const uint32_t> AListeCoursModeles,
                                        const TypeDomaine &ADomainePotentiel,
                                        bool ASansLesSalles) = 0;
    // Exactly one simple course from the model; 0 when none was made.
    virtual uint32_t DupliquerCoursEnSimple(uint32_t ANumeroCoursModele,
                                            const TypeDomaine &ADomainePotentiel) = 0;
    // APlaceRelative is a place relative to the father, not a place of the timetable grid, so an
    // absolute place must be converted before the call. The single number returned is that of the
    // son, which the caller needs for PoserFils.
    virtual uint32_t CreerFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroCoursPere,
                               TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative,
                               uint32_t ADuree, uint32_t ANumeroMatiere, uint32_t ANumeroAlternance,
                               uint32_t ANumeroPonderation, const TypeDomaine &ADomaine) = 0;
    // Only the son and the weeks are given: the father, the duration and the subject are not
    // parameters, so a caller that wants other values must use CreerFils instead.
    virtual uint32_t DupliquerFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroCoursFils,
                                   const TypeDomaine &ADomaine) = 0;
    // The imports of courses: with every teacher in each course, or one series per teacher.
    virtual TCardinalDynArray
    CreerCoursImportCoenseignement(uint32_t ADureeAGenerer, uint32_t ANumeroMatiereGenerique,
                                   std::span<const uint32_t> AClasses,
                                   std::span<const uint32_t> AProfs,
                                   std::span<const uint32_t> AMatieresPrecisees,
                                   uint32_t ANumeroModalite, const QString &ANomGroupeGEP) = 0;
    // The import with one series per teacher. ADurees is a list here, where the co-teaching import
    // takes a single duration to generate, and one subject number replaces its generic subject and
    // list of precise subjects.
    virtual TCardinalDynArray CreerCoursImportNonCoenseignement(uint32_t ANumeroMatiere,
                                                                std::span<const uint32_t> AClasses,
                                                                std::span<const uint32_t> AProfs,
                                                                std::span<const uint32_t> ADurees,
                                                                uint32_t ANumeroModalite,
                                                                const QString &ANomGroupeGEP) = 0;

    // Changes of a property (3 before, 4 after on the listed courses).
    virtual TypeRefusMultiple ModifierLibelle(std::span<const uint32_t> AListeCours,
                                              const TypeDomaine &ADomaine,
                                              uint32_t ANumeroLibelle) = 0;
    // Unlike ModifierLibelle, this needs a date of effect as well as the weeks; the two are
    // separate arguments and neither replaces the other.
    virtual TypeRefusMultiple ModifierSite(const TypeDateEffet &ADateEffet,
                                           std::span<const uint32_t> AListeCours,
                                           const TypeDomaine &ADomaine, uint32_t ANumeroSite) = 0;
    // AFractionnementFils is a choice the caller must make about splitting sons. The form for one
    // course has no such parameter, so the two are not interchangeable where sons are concerned.
    virtual TypeRefusMultiple ModifierPonderation(std::span<const uint32_t> AListeCours,
                                                  const TypeDomaine &ADomaine,
                                                  uint32_t ANumeroPonderation,
                                                  bool AFractionnementFils) = 0;
    // Takes the same splitting choice as ModifierPonderation, and likewise loses it in
    // ModifierAlternanceUnique. ANumeroAlternance is one value for the whole list; courses needing
    // different alternations take separate calls.
    virtual TypeRefusMultiple ModifierAlternance(std::span<const uint32_t> AListeCours,
                                                 const TypeDomaine &ADomaine,
                                                 uint32_t ANumeroAlternance,
                                                 bool AFractionnementFils) = 0;
    // ANumeroModalite is the number of a modality row, not to be confused with the
    // TypeModaliteDElection value that ModifierMatiere takes.
    virtual TypeRefusMultiple ModifierModalite(std::span<const uint32_t> AListeCours,
                                               const TypeDomaine &ADomaine,
                                               uint32_t ANumeroModalite) = 0;
    // AValeur is the state wanted, not a toggle: the same value goes to every course of the list,
    // whatever each one had before.
    virtual TypeRefusMultiple ModifierCoEnseignement(const TypeDateEffet &ADateEffet,
                                                     std::span<const uint32_t> AListeCours,
                                                     const TypeDomaine &ADomaine, bool AValeur) = 0;
    // Sets the wanted state over the given weeks, with a date of effect. It has no form for one
    // course, so a single course is passed as a list of one.
    virtual TypeRefusMultiple ModifierAvecInterClasse(const TypeDateEffet &ADateEffet,
                                                      std::span<const uint32_t> AListeCours,
                                                      const TypeDomaine &ADomaine,
                                                      bool AValeur) = 0;
    // Takes neither weeks nor a date of effect, so the caller cannot ask for a distribution mode
    // on part of a course's weeks.
    virtual TypeRefusMultiple ModifierModeRepartitionReel(std::span<const uint32_t> AListeCours,
                                                          TypeModeRepartition AMode) = 0;
    // Changes the calendar of the listed courses only. RemplacerCalendrier starts from a calendar
    // instead and takes no list, while ModifierDomaine can name a calendar together with a change
    // of weeks.
    virtual TypeRefusMultiple ModifierCalendrier(std::span<const uint32_t> AListeCours,
                                                 uint32_t ANumeroCalendrier) = 0;
    // The status is given for the course as a whole: there are no weeks to pass, unlike
    // ModifierStatutExportationSTS.
    virtual TypeRefusMultiple
    ModifierStatutExportationDorvane(std::span<const uint32_t> AListeCours,
                                     TypeStatusExportationDorvane AStatutExport) = 0;
    // The weeks come last here, after the value, whereas the other property changes put them right
    // after the list of courses.
    virtual TypeRefusMultiple ModifierStatutExportationSTS(std::span<const uint32_t> AListeCours,
                                                           TypeStatutExportationSTSWEB AValeur,
                                                           const TypeDomaine &ADomaine) = 0;
    // AMode has the plural type TypeImpsMonoBloc, whereas the printing of teachers' sessions takes
    // a value of TypeImpSeancesProfs; the two settings are changed by separate calls.
    virtual TypeRefusMultiple ModifierImpressionMonoBloc(std::span<const uint32_t> AListeCours,
                                                         TypeImpsMonoBloc AMode) = 0;
    // Has no weeks, no date of effect and no form for one course: the setting is given for whole
    // courses, by list.
    virtual TypeRefusMultiple ModifierImpressionSeancesProfs(std::span<const uint32_t> AListeCours,
                                                             TypeImpSeancesProfs AMode) = 0;
    // The list counterpart of StockerRaisonEchec. That one returns nothing, so a caller that must
    // know whether the reason was refused has to come through here or through
    // ModifierRaisonEchecUnique.
    virtual TypeRefusMultiple ModifierRaisonEchec(std::span<const uint32_t> AListeCours,
                                                  TypeRaisonEchec ARaison) = 0;
    // AFractionnable states whether the courses may be split; it splits nothing by itself, which
    // is the work of Fractionner and FractionnerPlusieursCours.
    virtual TypeRefusMultiple ModifierFractionnabilite(std::span<const uint32_t> AListeCours,
                                                       bool AFractionnable) = 0;
    // Has no weeks parameter, so a new subject for some weeks only cannot be asked for here. The
    // election modality travels with the subject and must be supplied on each call.
    virtual TypeRefusMultiple ModifierMatiere(const TypeDateEffet &ADateEffet,
                                              std::span<const uint32_t> AListeCours,
                                              uint32_t ANumeroMatiere,
                                              TypeModaliteDElection AModaliteDElection) = 0;
    // The lock is given for the courses as a whole; use ModifierVerrouSurDomaine to name the weeks
    // it concerns.
    virtual TypeRefusMultiple ModifierVerrou(std::span<const uint32_t> AListeCours,
                                             TypeVerrou AVerrou) = 0;
    // Because the weeks are named, a course may be concerned on only part of its own weeks. The
    // caller should not assume that the listed numbers still describe all the weeks in the same
    // state.
    virtual TypeRefusMultiple ModifierVerrouSurDomaine(std::span<const uint32_t> AListeCours,
                                                       const TypeDomaine &ADomaine,
                                                       TypeVerrou AVerrou) = 0;
    // A separate setting from TypeVerrou: it is a plain boolean with its own call, so changing one
    // through this interface does not express a change of the other.
    virtual TypeRefusMultiple SetVerrouSouple(std::span<const uint32_t> AListeCours, bool AVal) = 0;
    // Marks existing courses, or removes the mark. Creating a study-hall course together with its
    // parts and its placement goes through CreerCoursDePermanenceAvecPlacement.
    virtual TypeRefusMultiple ModifierEstPermanence(std::span<const uint32_t> AListeCours,
                                                    bool AEstPermanence) = 0;
    // Changes the choice of week without a place or a fortnight. When the course must also be
    // placed again, ModifierChoixSemaineEtReplacer takes both and answers with a placement result.
    virtual TypeRefus ModifierChoixSemaine(uint32_t ANumeroCours, TypeChoixSemaine AValeur,
                                           const TypeDomaine &ADomaine) = 0;
    // Unlike AncrerPere, which returns nothing, this reports a refusal, so a caller that depends
    // on the anchoring should test the codes. AAncrer false asks for the release.
    virtual TypeRefus AncrerSeancesPere(uint32_t ANumeroCours, bool AAncrer) = 0;
    // The single-course forms: the codes of the one course.
    virtual TypeRefus ModifierPonderationUnique(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                                                uint32_t ANumeroPonderation) = 0;
    // Drops the AFractionnementFils choice of the list form, so a caller that must decide about
    // the sons uses ModifierAlternance with a list of one.
    virtual TypeRefus ModifierAlternanceUnique(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                                               uint32_t ANumeroAlternance) = 0;
    // Keeps both the date of effect and the weeks of the list form; only the course argument and
    // the shape of the answer differ.
    virtual TypeRefus ModifierCoEnseignementUnique(const TypeDateEffet &ADateEffet,
                                                   uint32_t ANumeroCours,
                                                   const TypeDomaine &ADomaine, bool AValeur) = 0;
    // As in the list form, no weeks can be named: the mode is asked for the whole course.
    virtual TypeRefus ModifierModeRepartitionReelUnique(uint32_t ANumeroCours,
                                                        TypeModeRepartition AMode) = 0;
    // The election modality remains a required argument even for one course, since it is given
    // with the subject rather than taken from an earlier call.
    virtual TypeRefus ModifierMatiereUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                            uint32_t ANumeroMatiere,
                                            TypeModaliteDElection AModaliteDElection) = 0;
    // Names no weeks, so it is not a shortcut for ModifierVerrouSurDomaineUnique when only part of
    // the course is to be locked.
    virtual TypeRefus ModifierVerrouUnique(uint32_t ANumeroCours, TypeVerrou AVerrou) = 0;
    // The weeks to lock are stated explicitly; a caller meaning the whole course has
    // ModifierVerrouUnique and need not work out its domain.
    virtual TypeRefus ModifierVerrouSurDomaineUnique(uint32_t ANumeroCours,
                                                     const TypeDomaine &ADomaine,
                                                     TypeVerrou AVerrou) = 0;
    // AVal is the value to set, not a request to invert, so repeating a call asks for the same
    // state again.
    virtual TypeRefus SetVerrouSoupleUnique(uint32_t ANumeroCours, bool AVal) = 0;
    // Changes the study-hall mark alone: neither pupils nor parts are arguments, so gathering them
    // is not something this call can be asked to do.
    virtual TypeRefus ModifierEstPermanenceUnique(uint32_t ANumeroCours, bool AEstPermanence) = 0;
    // Use this rather than StockerRaisonEchec when the answer matters, as it returns the refusal
    // codes of the course.
    virtual TypeRefus ModifierRaisonEchecUnique(uint32_t ANumeroCours, TypeRaisonEchec ARaison) = 0;
    // Sets the permission to split on one course. FractionnementUtile answers a different
    // question, whether a split on given weeks would make anything.
    virtual TypeRefus ModifierFractionnabiliteUnique(uint32_t ANumeroCours,
                                                     bool AFractionnable) = 0;

    // Calendars, periods, alternations, parentage.
    virtual void MajDomainesTousCoursSurModificationPeriode(
        uint32_t ANumeroCalendrier, const TypeDomaine &AAncienDomaine1,
        const TypeDomaine &ANouveauDomaine1, const TypeDomaine &AAncienDomaine2,
        const TypeDomaine &ANouveauDomaine2, bool AForcerSuppressionSubstituts,
        TypeContexteModificationPeriode AContexteModification) = 0;
    // Each normal course of the calendar on the domain takes its automatic alternation; a
    // course whose change raises is passed over.
    virtual void AppliquerAlternancesAutomatiques(const TypeDomaine &ADomaine,
                                                  uint32_t ANumeroCalendrier,
                                                  bool ASeulementAutomatiques) = 0;
    // The order of the arguments carries the meaning: the calendar being replaced comes first, its
    // replacement second. Both are plain numbers, so a swap compiles without a warning.
    virtual TypeRefusMultiple RemplacerCalendrier(uint32_t ANumeroCalendrierInitial,
                                                  uint32_t ANumeroCalendrierRemplacant) = 0;
    // The list names the fathers, not the sons. ACoursSimplesFinaux receives the simple courses
    // that result, and the caller should go on with those numbers rather than with the sons it
    // knew before.
    virtual TypeRefusMultiple CoursFilsEnSimples(std::span<const uint32_t> AListeCoursPeres,
                                                 TCardinalDynArray &ACoursSimplesFinaux) = 0;
    // AAutoriserDepose is the caller's consent to courses being unplaced by the conversion. No
    // array of resulting numbers is given back, unlike CoursFilsEnSimples.
    virtual TypeRefusMultiple CoursPeresEnSimples(const TypeDateEffet &ADateEffet,
                                                  std::span<const uint32_t> AListeCoursPeres,
                                                  bool AAutoriserDepose,
                                                  const TypeDomaine &ADomaine) = 0;
    // The form for one father. The consent to unplacing is still explicit, so false must be passed
    // when the placement has to be kept.
    virtual TypeRefus CoursPeresEnSimplesUnique(const TypeDateEffet &ADateEffet,
                                                uint32_t ANumeroCoursPere, bool AAutoriserDepose,
                                                const TypeDomaine &ADomaine) = 0;
    // Returns several numbers for a single starting course. The caller must take them all from the
    // array, since no argument says beforehand how many copies to expect.
    virtual TCardinalDynArray DupliquerPermuter(uint32_t ANumeroCours,
                                                const TypeDomaine &ADomaine) = 0;
    // Whether splitting the courses on ADomaine would make anything.
    virtual bool FractionnementUtile(std::span<const uint32_t> ACours,
                                     const TypeDomaine &ADomaine) = 0;
    // Two answers come back: the refusal codes, and through ANumeroCree the number of the part
    // split off. Test the codes before using the number. For example, splitting weeks 3 to 5 off a
    // course held in weeks 1 to 10 is asked with a domain of weeks 3 to 5.
    virtual TypeRefus Fractionner(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                                  TypeModeAuto AModeAutomatique, uint32_t &ANumeroCree) = 0;
    // Returns the numbers but no refusals, so a course that could not be split has to be
    // recognised otherwise. The last argument is the consent to splits that need the course to be
    // unplaced.
    virtual TCardinalDynArray
    FractionnerPlusieursCours(std::span<const uint32_t> ATableauCours, const TypeDomaine &ADomaine,
                              bool AAutoriserFractionnementAvecDepose) = 0;
    // Compaction.
    virtual void BloquerCompactage() = 0;
    // Lifts the hold of BloquerCompactage while naming the courses concerned. Pass those touched
    // during the hold, as this is the only form of release that tells the service which courses
    // matter.
    virtual void DebloquerCompactagePourCours(std::span<const uint32_t> ACours) = 0;
    // The release without a list, for a caller that has no particular courses to name. Every path
    // out of the held section, an exception included, must reach one of the two releases.
    virtual void DebloquerCompactage() = 0;
    // Compaction can merge courses, so numbers kept from before the call must be checked again
    // before they are used. There is no return value to report what became of them.
    virtual void CompacterCours(std::span<const uint32_t> ACours) = 0;
    // True compacts the substitutes one by one, False all at once after the normal courses.
    virtual void CompacterTousLesCours(bool AUnParUn) = 0;
    // Excludes one course by its number from being compacted again. No matching call on this
    // interface turns it back on, so it should not be treated as a bracket like BloquerCompactage.
    virtual void DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) = 0;
    // Asks for two named courses to be compacted together, where CompacterCours takes a list. The
    // boolean is the whole answer: no refusal codes explain a false.
    virtual bool ForcerCompactageCours(uint32_t ANumeroCours1, uint32_t ANumeroCours2) = 0;
    // Takes the number of a son, not that of its father. As with ForcerCompactageCours, only a
    // boolean comes back.
    virtual bool CompacterFils(uint32_t ANumeroFils) = 0;

    // Placement. The place, duration, fortnight and weeks of APlacement.
    virtual TypeResultatPlacement PlacerSurPlace(const TypeDateEffet &ADateEffet,
                                                 uint32_t ANumeroCours,
                                                 const TypePlaceEtDuree &APlacement,
                                                 const TypeOptionsPlacementCours &AOptions) = 0;
    // Raises what the placement raises, EOperationNonApplicable included.
    virtual TypeResultatPlacement PoserFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroFils,
                                            uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine,
                                            uint32_t ADuree, const TypeDomaine &ADomaine,
                                            const TypeOptionsPlacementCours &AOptions) = 0;
    // Nothing for a course that is not a normal course.
    virtual TypeResultatPlacement ModifierChoixSemaineEtReplacer(const TypeDateEffet &ADateEffet,
                                                                 uint32_t ANumeroCours,
                                                                 TypeGenrePeriode AQuinzaine,
                                                                 TypeChoixSemaine AChoixSemaine,
                                                                 const TypeDomaine &ADomaine) = 0;
    // Unplacing options are needed because putting a course on hold takes it from its place. One
    // holding place serves the whole list; use MiseEnAttenteRepartie when the courses should be
    // spread out.
    virtual TypeRefusMultiple MiseEnAttente(const TypeDateEffet &ADateEffet,
                                            std::span<const uint32_t> AListeCours,
                                            const TypeDomaine &ADomaine,
                                            const TypeOptionsDeposeCours &AOptionsDepose,
                                            uint32_t APlaceMiseEnAttente) = 0;
    // The form for one course, with the same options and an explicit holding place; its refusal
    // codes need no matching with a list.
    virtual TypeRefus MiseEnAttenteUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                          const TypeDomaine &ADomaine,
                                          const TypeOptionsDeposeCours &AOptionsDepose,
                                          uint32_t APlaceMiseEnAttente) = 0;
    // Receives resource numbers by genre instead of a holding place, so the service chooses the
    // places and the caller cannot impose one.
    virtual TypeRefusMultiple
    MiseEnAttenteRepartie(const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
                          const TypeDomaine &ADomaine, const TypeOptionsDeposeCours &AOptionsDepose,
                          const TypeRecNumerosRessourcesParGenre &ARessources) = 0;
    // For courses already on hold: it takes no date of effect and no unplacing options, only the
    // new holding place, shared by the whole list.
    virtual TypeRefusMultiple ModifierPlaceMiseEnAttente(std::span<const uint32_t> AListeCours,
                                                         uint32_t APlaceMiseEnAttente) = 0;
    // Spreads the holding places again from the resources given by genre. It takes the weeks,
    // which ModifierPlaceMiseEnAttente does not, but still no date of effect.
    virtual TypeRefusMultiple
    ModifierPlaceMiseEnAttenteRepartie(std::span<const uint32_t> AListeCours,
                                       const TypeDomaine &ADomaine,
                                       const TypeRecNumerosRessourcesParGenre &ARessources) = 0;
    // Works by difference: the weeks added and the weeks removed are passed separately. To go from
    // weeks 1 to 10 to weeks 3 to 12, add 11 and 12 and remove 1 and 2. The same difference goes
    // to every listed course, so courses with different starting weeks do not end with the same
    // domain.
    virtual TypeRefusMultiple ModifierDomaine(const TypeDateEffet &ADateEffet,
                                              std::span<const uint32_t> AListeCours,
                                              const TypeDomaine &ADomainePotentielAjoute,
                                              const TypeDomaine &ADomainePotentielEnleve,
                                              uint32_t ANumeroCalendrier,
                                              TypeModeModifDomaine AMode) = 0;
    // The weeks added and removed are those that make the potential weeks ANouveauDomaine.
    virtual TypeRefus ModifierDomaineUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                            const TypeDomaine &ANouveauDomaine,
                                            uint32_t ANumeroCalendrier,
                                            TypeModeModifDomaine AMode) = 0;
    // Needs the place the courses had before the change, so the caller must read it before moving
    // them; afterwards it can no longer be taken from the courses themselves.
    virtual void MettreAJourViolations(std::span<const uint32_t> AListeCours,
                                       const TypeDomaine &ADomaineModifie,
                                       uint32_t AAnciennePlaceVraie,
                                       TypeModeAuto AModeAutomatique) = 0;
    // APrimaire is filled for the caller, who must keep it and hand it to NotifierFinOperation
    // with the same operation. A nested operation needs its own variable, or it would overwrite
    // the value of the outer one.
    virtual void NotifierDebutOperation(TypeOperationCours AOperation,
                                        const TypeIndividuAuteur &AModifiant, bool &APrimaire) = 0;
    // Takes APrimaire by value, as the matching start left it. The call must also be made when the
    // operation fails, since no object closes the notification on its own.
    virtual void NotifierFinOperation(TypeOperationCours AOperation, bool APrimaire) = 0;

    // Resources. An empty domain calls nothing.
    virtual TypeRefusMultiple ModifierRessources(
        const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
        TypeGenreRessource AGenreRessources, std::span<const uint32_t> ARessourcesRemplacees,
        std::span<const uint32_t> ARessourcesRemplacantes, const TypeDomaine &ADomaine,
        const TypeOptionsModifRessource &AOptions, TCardinalDynArray &ARcrsCreees,
        TCardinalDynArray &AIdentsRcrsSupprimees) = 0;
    // 0 replaced: a pure addition; 0 replacing: a pure removal.
    virtual TypeRefus
    ModifierRessourceUnique(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                            TypeGenreRessource AGenre, uint32_t ARemplacee, uint32_t ARemplacante,
                            const TypeDomaine &ADomaine, const TypeOptionsModifRessource &AOptions,
                            uint32_t &ARelationCreee, uint32_t &AIdentRelationSupprimee) = 0;
    // The same request as ModifierRessources without the two output arrays. Choose it only when
    // the relations created and removed are of no use afterwards, because nothing in the answer
    // names them.
    virtual TypeRefusMultiple ModifierRessourcesSansSuivi(
        const TypeDateEffet &ADateEffet, std::span<const uint32_t> AListeCours,
        TypeGenreRessource AGenreRessources, std::span<const uint32_t> ARessourcesRemplacees,
        std::span<const uint32_t> ARessourcesRemplacantes, const TypeDomaine &ADomaine,
        const TypeOptionsModifRessource &AOptions) = 0;
    // For one course and one pair of resources, without the numbers of the relations made and
    // removed. A caller that must refer to those relations later uses ModifierRessourceUnique.
    virtual TypeRefus
    ModifierRessourceUniqueSansSuivi(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                     TypeGenreRessource AGenre, uint32_t ARemplacee,
                                     uint32_t ARemplacante, const TypeDomaine &ADomaine,
                                     const TypeOptionsModifRessource &AOptions) = 0;
    // Combines a change of resource with a placement, hence two sets of options. The answer is a
    // placement result rather than refusal codes, so it is read like that of Placer.
    virtual TypeResultatPlacement
    ModifierRessource(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                      TypeGenreRessource AGenreRessource, uint32_t ANumeroRessourceRemplacee,
                      uint32_t ANumeroRessourceRemplacante, uint32_t APlace,
                      TypeGenrePeriode AQuinzaine, uint32_t ADuree, const TypeDomaine &ADomaine,
                      const TypeOptionsModifRessource &AOptions,
                      const TypeOptionsPlacementCours &AOptionsPlacement) = 0;
    // In one transaction of its own: the whole substitution or nothing. ACompacter compacts
    // the courses afterwards.
    virtual void AppliquerSubstitutionRessources(const TypeDateEffet &ADateEffet,
                                                 const TSubstitutionRessources &ASubstitution,
                                                 bool ACompacter) = 0;
    // Exchanges rooms with the courses in the way, so courses other than ANumeroCours may change
    // as well. The boolean names neither them nor a reason for failure.
    virtual bool PermuterSallesAvecGenantsSimples(const TypeDateEffet &ADateEffet,
                                                  uint32_t ANumeroCours,
                                                  uint32_t ANumeroSalleRemplacee,
                                                  uint32_t ANumeroSalleRemplacante,
                                                  const TypeDomaine &ADomaine,
                                                  const TypeOptionsModifRessource &AOptions) = 0;
    // Removes all the listed resources, of one genre, from all the listed courses over the weeks.
    // Resources of two genres take two calls, as AGenreRessource applies to the whole list.
    virtual TypeRefusMultiple SupprimerRessourcesMultiCours(
        const TypeDateEffet &ADateEffet, std::span<const uint32_t> ANosCours,
        TypeGenreRessource AGenreRessource, std::span<const uint32_t> ARessourcesARetirer,
        const TypeDomaine &ADomaine) = 0;
    // Starts from the number of a course-resource relation, not of a course or a resource; all
    // three are plain integers, so the compiler will not catch a mix-up. ADomaine is the domain to
    // set, not weeks to add.
    virtual TypeRefus
    SetDomaineRelationCoursRessource(const TypeDateEffet &ADateEffet, uint32_t ANumeroRelation,
                                     const TypeDomaine &ADomaine,
                                     const TypeOptionsModifRessource &AOptions) = 0;
    // Takes a course, a teacher and a subject, all plain numbers whose order matters. The subject
    // concerned is that of the teacher in this course; ModifierMatiere changes that of the course.
    virtual void ModifierMatiereProfDansCours(uint32_t ANumeroCours, uint32_t ANumeroProf,
                                              uint32_t ANumeroMatiere) = 0;
    // ACycle is signed, unlike the numbers of rows around it. Nothing is returned, so the call
    // itself tells the caller nothing about what changed.
    virtual void ModifierCycleDansDomaineAppel(uint32_t ANumeroCours, int32_t ACycle,
                                               bool ASaisieProprietaire) = 0;
    // Two domains are passed: the weeks of the roll call, and those entered by the teacher. They
    // have the same type and sit side by side, so keep their order.
    virtual void AjouterAppel(uint32_t ANumeroCours, const TypeDomaine &ADomaineAppel,
                              const TypeDomaine &ADomaineAppelSaisieProf) = 0;
    // One replaced group is treated across several courses and a single set of codes answers for
    // the call, not one per course. The number of the new group is not returned, unlike in
    // DifferencierGaev.
    virtual TypeRefus DifferencierGaevDesCours(const TypeDateEffet &ADateEffet,
                                               std::span<const uint32_t> ANosCours,
                                               uint32_t ANumeroGroupeRemplace,
                                               const QString &ANouveauNom,
                                               bool AGroupeCreeDansTAV) = 0;
    // ANumeroGroupeRemplacant is passed by reference, so it must be a variable, and its value
    // after the call is the group to use in place of the replaced one. Read the refusal codes
    // first.
    virtual TypeRefus DifferencierGaev(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                       uint32_t ANumeroGroupeRemplace,
                                       uint32_t &ANumeroGroupeRemplacant,
                                       const QString &ANouveauNom, bool AGroupeCreeDansTAV) = 0;
    // The teachers are not arguments: the caller gives only the courses, and the service has to
    // find which head teachers belong to each.
    virtual TypeRefusMultiple AjouterProfsPrincipaux(const TypeDateEffet &ADateEffet,
                                                     std::span<const uint32_t> ANosCours) = 0;
    // Both rooms and courses are lists over the same weeks, and no answer comes back. The spans do
    // not own their numbers, so the arrays behind them must live until the call returns.
    virtual void RetablirGroupesDeSalles(const TypeDateEffet &ADateEffet,
                                         std::span<const uint32_t> ASalles,
                                         std::span<const uint32_t> ANosCours,
                                         const TypeDomaine &ADomaine) = 0;
    // The numbers are those of course-room relations, not of rooms: the same room used by two
    // courses has two relations, and each can be given its own setting.
    virtual void SetRSallesReaffectables(std::span<const uint32_t> ARelationsCoursSalle,
                                         TypeReaffectabiliteSalle AReaffectable) = 0;
    // Makes one complex course out of the listed ones, which become its sons, and returns a single
    // number. The classes listed are those whose parts go in the father, while the groups go there
    // themselves. APlacementImpose is required, so the caller settles the place beforehand.
    virtual uint32_t SynchroniserEnCoursComplexe(
        const TypeDateEffet &ADateEffet, std::span<const uint32_t> AFutursFils,
        uint32_t ANumeroMatiereGenerique, std::span<const uint32_t> AClassesDontPartiesDansPere,
        std::span<const uint32_t> AGroupesDansPere, const TypePlaceEtDuree &APlacementImpose) = 0;
    // Takes one session out of its father. Neither a result nor a refusal comes back, so a caller
    // that needs the outcome must read the course again.
    virtual void IsolerSeance(const TypeDateEffet &ADateEffet, uint32_t ANumeroSeance) = 0;
    // The opposite direction from IsolerSeance: several simple courses are passed for one father,
    // but a single number is returned. Do not expect one number for each course given.
    virtual uint32_t IntegrerCommeSeance(const TypeDateEffet &ADateEffet, uint32_t ANumeroPere,
                                         std::span<const uint32_t> ANumerosCoursSimples) = 0;
    // A simulation, always undone: the weeks of APlacement in which the course, placed
    // there, would not be held for ACauses. cacPourFairePlace is refused.
    virtual TypeDomaine DomaineAnnulationSurPlace(uint32_t ANumeroCours,
                                                  const TypePlaceEtDuree &APlacement,
                                                  TypeCausesAnnulationCours ACauses) = 0;

    // --- the automatic placement's brackets ---
    // Counted: entered when a placement run starts, left when it ends, the two always paired.
    // While inside, the parts split off by the run keep their numbers (no compaction).
    virtual void DebuterResolution() = 0;
    // Must be reached for every DebuterResolution, also when the run is interrupted or raises.
    // With two nested runs, the first end leaves the count at 1 and compaction stays held; only
    // the second brings it to 0.
    virtual void TerminerResolution() = 0;
    // Sets (or clears) the mark of a course, as the split-off part the run leaves aside is
    // marked for the user.
    virtual void MarquerCours(uint32_t ANumeroCours, bool AMarque) = 0;

protected:
    // Protected, so that deleting the service through this interface does not compile; callers
    // hold it by TPtr and let the reference go.
    ~IServiceCours() = default;
};

// The course service of the base; raises EProxyNonRecense_GraveNePasIgnorer without one.
TPtr<IServiceCours> AccesServiceCours(const TBaseXi &ABase);
