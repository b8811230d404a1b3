#pragma once

#include "core/conteneurs/AssociationCardinalCardinal.h"
#include "core/conteneurs/AssociationCardinalDomaine.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/ListeCardinalDomaine.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/StatutCours.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <array>
#include <cstdint>
#include <span>

class TParametresAnnee;
class TRequetesAbsenceRessource;
class TRequetesConseils;
class TRequetesCoursDeRessource;
class TRequetesDatesCycles;
class TRequetesGroupe;
class TRequetesPlaces;
class TRequetesRessource;
class TRequetesSessionsConseil;
class TXiAnnulationCours;
class TXiModificationCours;
class TXiPartieDeClasse;
class TXiRelationConseilCoursMaintenu;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;

// How a replacement course R relates to its normal course N, element by element. The span
// of a course runs from its place to place + duration - 1.
enum TypeElementComparaisonSubstitut : uint8_t {
    csMemePlace,   // same first and last place
    csDansLaPlace, // R's span inside N's (equal spans included)
    csMemeDuree,
    csDansLeDomaine,      // R's weeks among N's
    csMemesRessources,    // classes, parts, teachers, rooms, staff, equipment
    csMemesClasses,       // classes and parts
    csUnProfesseurChange, // as many teachers, exactly one differing on each side
    csSansCoursNormal,    // alone in the set
    csProfesseursInclus,
    csMemeMatiere,
    csEnglobePlace, // R's span covers N's without lying inside it
    csClassesIncluses,
    csMemesProfesseurs,
    csMemesSalles,
    csSallesIncluses,
    csMemesPersonnels,
    csPersonnelsInclus,
    csClasseCommune,
    csNombreProfesseursDifferent,
    csMemesMateriels,
    csMaterielsInclus
};
using TypeComparaisonSubstitut =
    TEnsembleDe<TypeElementComparaisonSubstitut, csMemePlace, csMaterielsInclus>;

// The kind of a replacement course, from its comparison set.
enum TypeGenreSubstitution : uint8_t {
    gsIdentique,
    gsDansLaPlace,
    gsDeplace,
    gsDeplaceRedimensionne,
    gsClassesInclusesMemePlace,
    gsClassesInclusesAutrePlace,
    gsSansCoursNormal,
    gsRessourcesReduites,
    gsChangementMatiere,
    gsAutre
};
using TypeGenresSubstitution = TEnsembleDe<TypeGenreSubstitution, gsIdentique, gsAutre>;

// Filters of a substitute list: without the replacements inside the normal slot, without
// the study halls.
enum TypeOptionSubstituts : uint8_t { osHorsDansLaPlace, osHorsPermanences };
using TypeOptionsSubstituts =
    TEnsembleDe<TypeOptionSubstituts, osHorsDansLaPlace, osHorsPermanences>;

// Why a course is not held for one resource.
enum TypeMotifNonAssure : uint8_t {
    mnaAbsenceRessource, // the resource's own absence
    mnaAccompagnement,   // a teacher accompanying that absence
    mnaAutreAbsence,
    mnaAutreCause,             // another cancellation, a council, a real replacement
    mnaRemplacementDansLaPlace // a shortened copy inside the slot
};
using TypeMotifsNonAssure =
    TEnsembleDe<TypeMotifNonAssure, mnaAbsenceRessource, mnaRemplacementDansLaPlace>;

// Any place, for the substitute walks.
inline constexpr uint32_t ToutePlace = 4294967295u;

// In which weeks a course is not held as planned, and why: its cancellation rows, the
// substitutes standing for it, the council sessions it hinders, the class councils that
// displace it and the public holidays of its day, each counted for the causes asked. Also
// the nominal courses a course stands for, its historised weeks, its weeks between dates,
// who made it not held, and base-wide collections. Every answer is read from the tables at
// the call; nothing is cached.
class TRequetesSubstituts : public TRequetesViVUR {
    TAV_CLASSE(TRequetesSubstituts, TRequetesViVUR)
public:
    TRequetesSubstituts(TXiCours &ACours, TXiRelationCoursSubstitut &ASubstituts,
                        TXiRelationCoursRessource &ARelations, TXiAnnulationCours &AAnnulations,
                        TXiModificationCours &AModifications,
                        TXiRelationConseilCoursMaintenu &ACoursMaintenus,
                        TXiPartieDeClasse &AParties, TRequetesRessource &ARessources,
                        TRequetesCoursDeRessource &ACoursDeRessource, TRequetesGroupe &AGroupes,
                        TRequetesPlaces &APlaces, TParametresAnnee &AAnnee,
                        TRequetesSessionsConseil &ASessions, TRequetesConseils &AConseils,
                        TRequetesDatesCycles &ADatesCycles, TRequetesAbsenceRessource &AAbsences);

    // --- courses not held as planned ---
    // The weeks of ADomaine in which the course is not held for one of ACauses. The second
    // form leaves out the absence rows whose absence is in AAbsencesIgnorees. Substitutes
    // count on the normal course's side only: a history substitute for cacHistorique, any
    // other for cacSubstitut.
    TypeDomaine DomaineCoursNonAssure(uint32_t ACours, TypeDomaine ADomaine,
                                      TypeCausesAnnulationCours ACauses);
    TypeDomaine DomaineCoursNonAssure(uint32_t ACours, TypeDomaine ADomaine,
                                      TypeCausesAnnulationCours ACauses,
                                      std::span<const uint32_t> AAbsencesIgnorees);
    // Stops at the first source that meets ADomaine.
    bool EstCoursNonAssure(uint32_t ACours, TypeDomaine ADomaine,
                           TypeCausesAnnulationCours ACauses);
    bool EstCoursNonAssure(uint32_t ACours, TypeDomaine ADomaine, TypeCausesAnnulationCours ACauses,
                           std::span<const uint32_t> AAbsencesIgnorees);
    // True over the empty domain.
    bool EstCoursNonAssureSurToutLeDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                           TypeCausesAnnulationCours ACauses);

    // --- history ---
    // The weeks of ADomaine given to history substitutes, with those of the course's own
    // history row (cacHistorique, cause number 0).
    TypeDomaine DomaineHistorise(uint32_t ACours, TypeDomaine ADomaine) const;
    TypeDomaine DomaineHistoriseTotal(uint32_t ACours) const;
    // A normal course's weeks less its historised ones; another status keeps its weeks.
    // Empty for an absent course.
    TypeDomaine DomaineCoursHorsHistorique(uint32_t ACours) const;
    // A normal or history course, not a father, whose weeks and historised weeks cover
    // ADomaine.
    bool EstCoursAnnulable(uint32_t ACours, TypeDomaine ADomaine) const;
    // The nominal courses the course stands for, each with its weeks; ANominaux is emptied
    // first. An absent course raises EExceptionArticleInexistant, a council course
    // EArgumentException. A chain of history courses that comes back on itself (a damaged
    // file) stops at the course met again.
    void ChercherCoursNominaux(TypeListeCardinalDomaine &ANominaux, uint32_t ACours,
                               TypeDomaine ADomaine) const;

    // --- weeks between dates (both dates included) ---
    // The weeks of the course's own domain whose date of its place lies in [ADebut, AFin].
    TypeDomaine SemainesDuCoursEntreDates(uint32_t ACours, TDateTime ADebut, TDateTime AFin);
    TypeDomaine SemainesAnnulationEntreDates(uint32_t AAnnulation, TDateTime ADebut,
                                             TDateTime AFin);
    TypeDomaine DomaineCoursNonAssureEntreDates(uint32_t ACours, TDateTime ADebut, TDateTime AFin,
                                                TypeCausesAnnulationCours ACauses);
    // Unites into each association given (nil ones are skipped): the replacement courses
    // with their weeks, the cancellation rows of ACauses with theirs, the substitutes of the
    // normal and history courses with the weeks they replace.
    void CollecterNonAssuresEntreDates(TAssociationCardinalDomaine *ARemplacements,
                                       TAssociationCardinalDomaine *AAnnulations,
                                       TAssociationCardinalDomaine *ASubstituts,
                                       TypeCausesAnnulationCours ACauses, TDateTime ADebut,
                                       TDateTime AFin);

    // --- authors and dates ---
    // The earliest dated change that makes the course not held in the week: a cancellation
    // row, or a substitution by a replacement course; on equal dates the first met stays,
    // cancellations first. False, with date 0, for a week outside 1 to 62 or without any.
    bool AuteurNonAssureSemaine(uint32_t ACours, uint32_t ASemaine, TDateTime &ADate,
                                TypeIndividuAuteur &AAuteur,
                                TypeCauseAnnulationCours &ACause) const;
    // The latest of the course's last modification and of the changes making it not held
    // over ADomaine; 0 when none.
    TDateTime DateDerniereModification(uint32_t ACours, TypeDomaine ADomaine) const;
    // Every week of ADomaine is cancelled by an absence; true over the empty domain.
    bool EstAnnuleParAbsenceToutesSemaines(uint32_t ACours, TypeDomaine ADomaine) const;

    // --- base-wide ---
    // One of the resource's own courses is replaced, or not held for another reason than
    // history or holidays, over ADomaine.
    bool RessourceAvecCoursNonAssures(const TypeGenreRessourceEtNumero &ARessource,
                                      TypeDomaine ADomaine);
    // The courses of those statuses and not of those kinships that still meet ADomaine once
    // their historised weeks are taken out (placed ones by their weeks, others by their
    // potential weeks); ascending.
    TCardinalDynArray CoursSurDomaineHorsHistorique(TypeEnsembleStatut AStatuts,
                                                    TypeParentesCours AParentesExclues,
                                                    TypeDomaine ADomaine) const;

    // --- replacement courses against their normal course ---
    // {csSansCoursNormal} for a course without normal course, read without raising;
    // otherwise both courses are read with the raising read.
    TypeComparaisonSubstitut ComparaisonAvecCoursNormal(uint32_t ARemplacement,
                                                        TypeDomaine ADomaine) const;
    static TypeGenreSubstitution GenreDeSubstitution(TypeComparaisonSubstitut AComparaison);
    // A replacement course (raising read) of one of those kinds.
    bool EstRemplacementDesGenres(uint32_t ACours, TypeDomaine ADomaine,
                                  TypeGenresSubstitution AGenres) const;
    bool EstRemplacementDansLaPlace(uint32_t ACours, TypeDomaine ADomaine) const;
    // Same place, duration, classes, subject, teachers, rooms and equipment, less the
    // comparisons not required and the genres ignored (rooms, equipment); staff never count.
    // False for an absent course.
    bool EstRemplacementIdentique(uint32_t ACours, TypeDomaine ADomaine,
                                  TypeGenresRessource AGenresIgnores,
                                  TypeComparaisonSubstitut ANonRequises) const;
    bool EstRemplacementInclus(uint32_t ACours, TypeDomaine ADomaine) const;
    // The substitutes of the normal course whose rows meet ADomaine, in the relation table's
    // order, never the history ones.
    TCardinalDynArray SubstitutsFiltres(uint32_t ANormal, TypeDomaine ADomaine,
                                        TypeOptionsSubstituts AOptions) const;
    uint32_t DureeDesSubstituts(uint32_t ANormal, TypeDomaine ADomaine,
                                TypeOptionsSubstituts AOptions) const;
    bool EstSansSubstitut(uint32_t ANormal, TypeDomaine ADomaine,
                          TypeOptionsSubstituts AOptions) const;
    // Some substitute covering APlace (ToutePlace: any) passes the test; with ATous, every
    // one does and there is at least one.
    bool EstRemplaceParPermanence(uint32_t ANormal, TypeDomaine ADomaine, bool ATous,
                                  uint32_t APlace) const;
    bool EstRemplaceAvecMemesClasses(uint32_t ANormal, TypeDomaine ADomaine, bool ATous,
                                     uint32_t APlace) const;
    bool EstRemplaceParMemeMatiere(uint32_t ANormal, TypeDomaine ADomaine, bool ATous,
                                   uint32_t APlace) const;
    // The nominal course of the course followed by its substitutes over the nominal weeks,
    // written to ANominales. Empty (ANominales untouched) for an absent course.
    TCardinalDynArray CoursNormalEtSubstituts(uint32_t ACours, TypeDomaine ADomaine,
                                              TypeDomaine &ANominales) const;
    // The courses shown together: the normal course and its moved or re-dated replacements;
    // empty unless at least two.
    TCardinalDynArray CoursLiesParSubstitution(uint32_t ACours, TypeDomaine ADomaine) const;
    bool EstSubstitutHorsCoursNormal(uint32_t ASubstitut) const;
    bool ASubstitutHorsCours(uint32_t ANormal, TypeDomaine ADomaine) const;
    bool EstSubstitutHorsDomaineRelation(uint32_t ASubstitut) const;
    // Per genre, the resources the substitutes (ASubstitut, or all for -1) bring beyond the
    // normal course's.
    TypeEnsemblesRessources RessourcesAjouteesParSubstituts(uint32_t ANormal, TypeDomaine ADomaine,
                                                            int64_t ASubstitut) const;
    bool ASubstitutAvecRessources(uint32_t ANormal, TypeDomaine ADomaine) const;
    // The normal course's teachers the replacement does not have, ascending.
    TCardinalDynArray ProfesseursRemplaces(uint32_t ARemplacement, TypeDomaine ADomaine) const;
    bool EstRemplacementOrphelin(uint32_t ACours) const;
    bool EstRemplacementSansNormal(uint32_t ACours) const;
    bool ContientRemplacementVerrouSouple(std::span<const uint32_t> ACours) const;
    bool EstCoursEnCoEnseignement(uint32_t ACours) const;
    // The substitutes of the course's normal course in the week that a council keeps.
    TCardinalDynArray SubstitutsMaintenusEnConseil(uint32_t ACours, uint32_t ASemaine) const;
    uint32_t DureeSubstitutsMaintenusEnConseil(uint32_t ACours, uint32_t ASemaine) const;
    // Displaced by a class council in the week, cancelled by no row, and replaced only by
    // courses kept during the council.
    bool EstSupprimeParConseil(uint32_t ACours, uint32_t ASemaine);
    // Whether anything is not held as planned over ADomaine; without ATousGenres, what only
    // reflects absences is left out.
    bool ExisteCoursNonAssures(TypeDomaine ADomaine, bool ATousGenres) const;
    // Whether new weeks of the three week kinds (AB, A, B) would leave a substitution outside
    // its normal course's weeks.
    bool SubstitutionsHorsDomainesPeriodes(const std::array<TypeDomaine, 3> &ANouveaux);

    // --- replacing resources ---
    // The replacement modes: 0, teachers not of the normal course; 1, also a teacher of the
    // normal course teaching a replacement placed outside its slot; 2, strict: as many
    // teachers as the normal course, exactly one of them new.
    // Reads the replacement course with the raising read.
    bool EstRemplacantDuCours(uint32_t AProfesseur, uint32_t ARemplacement, TypeDomaine ADomaine,
                              uint8_t AMode) const;
    TCardinalDynArray CoursRemplacesParProfesseur(uint32_t AProfesseur, TypeDomaine ADomaine,
                                                  uint8_t AMode) const;
    // Unites into AAssociation each replacement course with the weeks the teacher replaces
    // in it between the dates; AAbsencesSeulement keeps the weeks of the normal course's
    // absence rows.
    void SemainesDeRemplacementDuProfesseur(uint32_t AProfesseur, TDateTime ADebut, TDateTime AFin,
                                            uint8_t AMode, bool AAbsencesSeulement,
                                            TAssociationCardinalDomaine &AAssociation);
    // The replacing resources of genre AGenre (Professeur or Personnel) and the subjects
    // the teachers teach in them, ascending; (teacher, replacement) pairs into ACouples when
    // given, (0, study hall) for a study hall without teacher in mode 2.
    void RemplacantsDuCoursSelonMode(uint32_t ACours, TypeDomaine ADomaine, uint8_t AMode,
                                     TypeGenreRessource AGenre,
                                     TMultiAssociationCardinalCardinal *ACouples,
                                     TCardinalDynArray &ARessources,
                                     TCardinalDynArray &AMatieres) const;
    TCardinalDynArray RessourcesRemplacantes(uint32_t ACours, TypeDomaine ADomaine,
                                             TypeGenreRessource AGenre,
                                             bool ANouveauxSeulement) const;
    TCardinalDynArray RemplacantsStricts(uint32_t ACours, TypeDomaine ADomaine) const;
    bool ARemplacant(uint32_t ACours, TypeDomaine ADomaine, bool ANouveauxSeulement) const;
    // Whether the resource takes part in a replacement course over those places that is more
    // than a reduced copy; AAvecAutres, whether that course holds other resources.
    bool RessourceDansRemplacement(TypeGenreRessource AGenre, uint32_t ANumero,
                                   TypeDomaine ADomaine, uint32_t APremierePlace,
                                   uint32_t ADernierePlace, bool &AAvecAutres) const;
    void RemplacementsDeRessource(TCardinalDynArray &ATous, TypeGenreRessource AGenre,
                                  uint32_t ANumero, TypeDomaine ADomaine, uint32_t APremierePlace,
                                  uint32_t ADernierePlace, TCardinalDynArray &APartages) const;
    // Another replacement course of one of the course's classes or parts falls on its slot.
    bool EstClasseOccupeeParRemplacement(uint32_t ACours, TypeDomaine ADomaine) const;
    TypeMotifsNonAssure MotifsNonAssurePourRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                                     uint32_t ANumero, TypeDomaine ADomaine);

private:
    // With AAuPremier, stops once a week of ADomaine is found (what EstCoursNonAssure needs).
    TypeDomaine NonAssure(uint32_t ACours, TypeDomaine ADomaine, TypeCausesAnnulationCours ACauses,
                          const std::span<const uint32_t> *AAbsencesIgnorees, bool AAuPremier);
    bool EstSubstitutHistorique(uint32_t ACours) const;
    // Some class or part of N is one of R's, or a part of N lies in a class of R.
    bool PartagentUneClasse(const TypeEnsemblesRessources &AN,
                            const TypeEnsemblesRessources &AR) const;
    // The considered replacement courses of a resource over the places.
    template <class F>
    void PourRemplacementsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                      TypeDomaine ADomaine, uint32_t APremierePlace,
                                      uint32_t ADernierePlace, F &&AVisite) const;
    // The walk shared by the EstRemplacePar* tests.
    template <class T>
    bool EstRemplaceSelon(uint32_t ANormal, TypeDomaine ADomaine, bool ATous, uint32_t APlace,
                          T &&ATest) const;
    TypeEnsemblesRessources RessourcesDuCours(uint32_t ACours, TypeDomaine ADomaine) const;
    void AjouterNominaux(TypeListeCardinalDomaine &ANominaux, uint32_t ACours, TypeDomaine ADomaine,
                         TCardinalDynArray &AVus) const;

    TXiCours &FCours;
    TXiRelationCoursSubstitut &FSubstituts;
    TXiRelationCoursRessource &FRelations;
    TXiAnnulationCours &FAnnulations;
    TXiModificationCours &FModifications;
    TXiRelationConseilCoursMaintenu &FCoursMaintenus;
    TXiPartieDeClasse &FParties;
    TRequetesRessource &FRessources;
    TRequetesCoursDeRessource &FCoursDeRessource;
    TRequetesGroupe &FGroupes;
    TRequetesPlaces &FPlaces;
    TParametresAnnee &FAnnee;
    TRequetesSessionsConseil &FSessions;
    TRequetesConseils &FConseils;
    TRequetesDatesCycles &FDatesCycles;
    TRequetesAbsenceRessource &FAbsences;
};
