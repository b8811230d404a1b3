#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/MappingCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/DomainePar.h"
#include "school/cours/ListesRessources.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/DateEffet.h"
#include "school/types/GAEV.h"
#include "school/types/GenreRessource.h"
#include "school/types/IntervalDateTime.h"

#include <cstdint>
#include <span>

// The one week ASemaine as a domain, empty for a week below 1.
inline TypeDomaine DomaineDeSemaine(int32_t ASemaine) {
    TypeDomaine d;
    if (ASemaine > 0) d.AjouterCycle(uint32_t(ASemaine));
    return d;
}

class TParametresAnnee;
class TParametresGrille;
class TXiCours;
class TXiPartieDeClasse;
class TXiPresenceEleve;
class TXiRelationCoursRessource;
class TXiRelationRessourceEleve;
class TXiRelationGroupeComposante;
class TXiSalle;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesEleve;
class TRequetesRessource;
class TRequetesPlaces;
class TRequetesSubstituts;
class TRequetesDatesCycles;
class TRequetesDomaines;

// What the courses of a pupil read, in the order of the base's list.
struct TReferencesCoursDEleve {
    TParametresAnnee &Annee;
    TParametresGrille &Grille;
    TXiCours &Cours;
    TXiPartieDeClasse &Parties;
    TXiPresenceEleve &Presences;
    TXiRelationCoursRessource &RelationsCours;
    TXiRelationRessourceEleve &RelationsEleves;
    TXiRelationGroupeComposante &Compositions;
    TXiSalle &Salles;
    TRequetesCours &RequetesCours;
    TRequetesCoursDeRessource &CoursDeRessource;
    TRequetesEleve &Eleves;
    TRequetesRessource &Ressources;
    TRequetesPlaces &Places;
    TRequetesSubstituts &Substituts;
    TRequetesDatesCycles &DatesCycles;
    TRequetesDomaines &Domaines;
};

// The courses a pupil attends through his classes, class parts and groups as his memberships
// change over the year, and the pupils of a course. No cache: every answer is read from the
// tables at the call.
class TRequetesCoursDEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCoursDEleve, TRequetesViVUR)
public:
    explicit TRequetesCoursDEleve(const TReferencesCoursDEleve &AReferences) : F(AReferences) {}

    // --- courses of a pupil ---
    // Ascending. Candidates come from his classes and parts only, groups never; a placed
    // course is kept when he attends it in one of its weeks between the dates, an unplaced
    // one whenever one of his resources holds it.
    void CoursDEleveEntreDates(TCardinalDynArray &ACours, uint32_t AEleve, TDateTime ADebut,
                               TDateTime AFin, TypeEnsembleStatut AStatuts,
                               TypeParentesCours AParentesExclues, TypeEtatsCours AEtats,
                               TypeOptionElevesGAEV AOption) const;
    void CoursDEleveSurDomaine(TCardinalDynArray &ACours, uint32_t AEleve, TypeDomaine ADomaine,
                               TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues,
                               TypeEtatsCours AEtats, TypeOptionElevesGAEV AOption) const;
    void CoursPlacesDEleveEntreDates(TCardinalDynArray &ACours, uint32_t AEleve, TDateTime ADebut,
                                     TDateTime AFin, TypeEnsembleStatut AStatuts,
                                     TypeParentesCours AParentesExclues,
                                     TypeOptionElevesGAEV AOption) const;
    // Through a group first, then a class, then a part: the first genre he belongs to at the
    // date and the course holds in its week decides.
    bool EleveDansCoursALaDate(uint32_t AEleve, uint32_t ACours, TDateTime ADate,
                               TypeOptionElevesGAEV AOption) const;
    bool EleveDansCoursSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine,
                               TypeOptionElevesGAEV AOption) const;
    bool EleveDansCoursSurDomaine(uint32_t AEleve, uint32_t ACours, TypeDomaine ADomaine,
                                  TypeOptionElevesGAEV AOption) const;
    // The weeks of the placed course whose slot meets the year places; with ACauses those in
    // which it is held for them, with AVerifierPresence those he attends.
    bool SemainesDuCoursPourEleve(uint32_t AEleve, uint32_t ACours, int32_t APlace1,
                                  int32_t APlace2, TypeCausesAnnulationCours ACauses,
                                  bool AVerifierPresence, TypeOptionElevesGAEV AOption,
                                  TypeDomaine &ASemaines) const;
    void CoursDElevePendantPlages(TCardinalDynArray &ACours, uint32_t AEleve, int32_t APlace1,
                                  int32_t APlace2, TypeCausesAnnulationCours ACauses,
                                  TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues,
                                  TypeOptionElevesGAEV AOption) const;
    // AMapping is emptied first. With AAvecPresences a presence row's weeks replace those of
    // its course.
    void CoursEtSemainesDElevePendantPlages(MappingCardinalDomaine &AMapping, uint32_t AEleve,
                                            int32_t APlace1, int32_t APlace2,
                                            TypeEnsembleStatut AStatuts,
                                            TypeCausesAnnulationCours ACauses,
                                            TypeOptionElevesGAEV AOption,
                                            bool AAvecPresences) const;
    // Of several, the first held one (a replacement over its cancelled normal course).
    uint32_t CoursDeLEleveALaPlace(uint32_t AEleve, int32_t APlace) const;
    // The rows whose first place falls on the grid in a week of the domain; ascending.
    void PresencesDeLEleveSurDomaine(TCardinalDynArray &APresences, uint32_t AEleve,
                                     TypeDomaine ADomaine) const;

    // --- the pupil in one course, the pupils of a course ---
    // His classes and parts in the course with their weeks. False, with AResultat emptied,
    // when two of them overlap in time (AChevauchement set).
    bool RessourcesDEleveDansCours(uint32_t ACours, uint32_t AEleve, TypeDomaine ADomaine,
                                   TypeOptionElevesGAEV AOption, TDomaineParRessource &AResultat,
                                   bool &AChevauchement) const;
    // The same resources as sets, overlapping or not; always true.
    bool EnsemblesRessourcesDEleveDansCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                            uint32_t AEleve, TypeDomaine ADomaine,
                                            TypeEnsemblesRessources &AEnsembles,
                                            TypeOptionElevesGAEV AOption) const;
    // The resources of AGenreVoulu the course gathers in the weeks his own classes and parts
    // are in it; with AConserver added to what AEnsembles holds.
    void RessourcesDuCoursPourEleve(TypeGenreRessource AGenreVoulu, bool AAvecComposantes,
                                    uint32_t ACours, uint32_t AEleve, TypeDomaine ADomaine,
                                    bool AConserver, TypeOptionElevesGAEV AOption,
                                    TypeEnsemblesRessources &AEnsembles) const;
    // Through its classes and parts (groups not expanded); with AAvecPresences the pupils
    // present at its slot on each day too. Ascending.
    void ElevesDuCoursEntreDates(TCardinalDynArray &AEleves, uint32_t ACours, TDateTime ADebut,
                                 TDateTime AFin, TypeOptionElevesGAEV AOption,
                                 bool AAvecPresences) const;
    // The pupils of the resource's side of the course (a group: its components; a class,
    // with AAvecParties its parts; a part, its class's parts, with AAvecClasse the class).
    void ElevesDuCoursDansRessource(TCardinalDynArray &AEleves, uint32_t ACours,
                                    TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecParties,
                                    bool AAvecClasse, TypeOptionElevesGAEV AOption,
                                    TypeDomaine ADomaine, TDateTime ADateReference) const;
    // A duration (days) of the course weeks he attends through the resource; the weeks
    // counted enter ASemainesCours, and a week already there is not counted again.
    double DureeEleveDansCoursDeRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                          uint32_t ANumero, TypeDomaine ADomaine,
                                          TypeEnsembleStatut AStatuts,
                                          TypeParentesCours AParentesExclues,
                                          TypeCausesAnnulationCours ACauses,
                                          TDomaineParCardinal &ASemainesCours) const;
    // A class of AClassesADetailler brings its parts; each course week counts once.
    double DureeEleveDansSesCours(uint32_t AEleve,
                                  std::span<const TypeGenreRessourceEtNumero> ARessources,
                                  std::span<const uint32_t> AClassesADetailler,
                                  TypeDomaine ADomaine, TypeEnsembleStatut AStatuts,
                                  TypeParentesCours AParentesExclues,
                                  TypeCausesAnnulationCours ACauses) const;

    // --- the course's values for the pupil ---
    // Those of his classes and parts in the course; when they disagree, the course's own.
    // With AAvecPresences, a pupil attached only through a presence row gets the course's
    // subject.
    uint32_t MatiereDuCoursPourEleve(uint32_t ACours, uint32_t AEleve, TypeDomaine ADomaine,
                                     TypeOptionElevesGAEV AOption, bool AAvecPresences) const;
    uint32_t PonderationDuCoursPourEleve(uint32_t ACours, uint32_t AEleve, TypeDomaine ADomaine,
                                         TypeOptionElevesGAEV AOption) const;
    uint32_t AlternanceDuCoursPourEleve(uint32_t ACours, uint32_t AEleve, TypeDomaine ADomaine,
                                        bool ASansAlternanceImplicite,
                                        TypeOptionElevesGAEV AOption) const;
    // On a disagreement the course's site, else its first room's with one, else the first
    // resource's (by genre, then number).
    uint32_t SiteDuCoursPourEleve(uint32_t ACours, uint32_t AEleve, TypeDomaine ADomaine,
                                  TypeOptionElevesGAEV AOption) const;
    // Hours weighted as the resource's courses count them; AAlternance as the courses of a
    // resource take it.
    double DureePondereeEleveDansCoursDeRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                                  uint32_t ANumero, TypeDomaine ADomaine,
                                                  TypeParentesCours AParentesExclues,
                                                  TDomaineParCardinal &ASemainesCours,
                                                  uint32_t AAlternance) const;
    double DureePondereeEleveDansSesCours(uint32_t AEleve,
                                          std::span<const TypeGenreRessourceEtNumero> ARessources,
                                          std::span<const uint32_t> AClassesADetailler,
                                          TypeDomaine ADomaine, TypeParentesCours AParentesExclues,
                                          uint32_t AAlternance) const;

private:
    bool RessourcesDEleveDansCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                   uint32_t AEleve, TypeDomaine ADomaine,
                                   TypeOptionElevesGAEV AOption, bool AUnique,
                                   bool AArretSurChevauchement, TDomaineParRessource &AResultat,
                                   bool &AChevauchement) const;
    TCardinalDynArray RessourcesDEleveSurDomaine(TypeGenreRessource AGenre, uint32_t AEleve,
                                                 TypeDomaine ADomaine,
                                                 TypeOptionElevesGAEV AOption) const;
    // The periods the overlap test takes for a resource, as the option chooses them.
    TIntervalDatetimeDynArray IntervallesPourChevauchement(uint32_t AEleve,
                                                           TypeGenreRessourceEtNumero ARessource,
                                                           const TypeIntervalDateTime &APeriode,
                                                           TypeOptionElevesGAEV AOption) const;
    // The value of the first of his resources in the course, or AValeurCours() at the first
    // that differs (with AToutesComparees, every later one is compared with the answer).
    template <class V, class C>
    uint32_t ValeurPourEleve(uint32_t ACours, uint32_t AEleve, TypeDomaine ADomaine,
                             TypeOptionElevesGAEV AOption, bool AToutesComparees, V AValeur,
                             C AValeurCours) const;
    // Each resource followed by its associated resources, in order; a class brings its parts
    // only when AClassesADetailler lists it.
    QList<TypeGenreRessourceEtNumero>
    RessourcesAssociees(std::span<const TypeGenreRessourceEtNumero> ARessources,
                        std::span<const uint32_t> AClassesADetailler) const;
    bool EstNonAssure(uint32_t ACours, int32_t ASemaine, TypeCausesAnnulationCours ACauses) const;
    int32_t SemaineDeDate(TDateTime ADate) const;
    int32_t SemaineDePlaceAnnuelle(int32_t APlace) const;

    TReferencesCoursDEleve F;
};
