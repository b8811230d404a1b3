#pragma once

#include "calc/contrats/DescriptionDateEffet.h"
#include "calc/contrats/DescriptionsRefusCours.h"
#include "calc/contrats/OptionOperationTableau.h"

#include "school/cours/Cours.h"
#include "school/enseignements/ReaffectabiliteSalle.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// The further course services the calculation core and its verifiers call, registered in
// the base by the services that implement them. Each lists the operations called so far;
// whoever needs another adds it here.

// Course and relation writes of the verifiers' corrections, without the course rules.
#define TAV_METHODES_IServiceCorrectionCoursDirect(METHODE)                                        \
    METHODE(void, DoModifierCours_Corr, (ENTREE, uint32_t, ANumeroCours),                          \
            (VAR, TypeCours, AContenuCours))                                                       \
    METHODE(uint32_t, DoCreerRelationCoursRessource_Corr,                                          \
            (VAR, TypeRelationCoursRessource, AContenuRelation))
TAV_INTERFACE_DECRITE(IServiceCorrectionCoursDirect, IInterface,
                      "{4D16A8B7-21A7-46D5-8F7D-3D0C7ADD5925}",
                      TAV_METHODES_IServiceCorrectionCoursDirect)

// The resources of courses (relations and their precisions). Refusals of single courses
// come back by position in the caller's list.
#define TAV_METHODES_IServiceRessourceCoursDirect(METHODE)                                         \
    METHODE(void, ModifierPrecisionDeRelation, (ENTREE, uint32_t, ANumeroRelationCoursRessource),  \
            (CONST, TypePrecisionsRelation, APrecisions), (ENTREE, uint32_t, ANumeroMatiere),      \
            (ENTREE, uint32_t, ANumeroAlternance), (ENTREE, uint32_t, ANumeroPonderation),         \
            (CONST, QString, ANomGroupe))                                                          \
    METHODE(TypeRefusMultiple, ModifierRessources, (CONST, TypeDateEffet, ADateEffet),             \
            (OUVERT, uint32_t, AListeCours), (ENTREE, TypeGenreRessource, AGenreRessources),       \
            (OUVERT, uint32_t, ARessourcesRemplacees),                                             \
            (OUVERT, uint32_t, ARessourcesRemplacantes), (CONST, TypeDomaine, ADomaine),           \
            (CONST, TypeOptionsModifRessource, AOptions),                                          \
            (SORTIE, TCardinalDynArray, ARcrsCreees),                                              \
            (SORTIE, TCardinalDynArray, AIdentsRcrsSupprimees))                                    \
    METHODE(bool, PermuterSallesAvecGenantsSimples, (CONST, TypeDateEffet, ADateEffet),            \
            (ENTREE, uint32_t, ANumeroCours), (ENTREE, uint32_t, ANumeroSalleRemplacee),           \
            (ENTREE, uint32_t, ANumeroSalleRemplacante), (CONST, TypeDomaine, ADomaine),           \
            (CONST, TypeOptionsModifRessource, AOptions))                                          \
    METHODE(TypeRefusMultiple, SupprimerRessourcesMultiCours, (CONST, TypeDateEffet, ADateEffet),  \
            (OUVERT, uint32_t, ANosCours), (ENTREE, TypeGenreRessource, AGenreRessource),          \
            (OUVERT, uint32_t, ARessourcesARetirer), (CONST, TypeDomaine, ADomaine))               \
    METHODE(TypeRefusMultiple, AjouterProfsPrincipaux, (CONST, TypeDateEffet, ADateEffet),         \
            (OUVERT, uint32_t, ANosCours))                                                         \
    METHODE(void, RetablirGroupesDeSalles, (CONST, TypeDateEffet, ADateEffet),                     \
            (OUVERT, uint32_t, ASalles), (OUVERT, uint32_t, ANosCours),                            \
            (CONST, TypeDomaine, ADomaine))                                                        \
    METHODE(void, ModifierMatiereProfDansCours, (ENTREE, uint32_t, ANumeroCours),                  \
            (ENTREE, uint32_t, ANumeroProf), (ENTREE, uint32_t, ANumeroMatiere))                   \
    METHODE(void, SetRSallesReaffectables, (OUVERT, uint32_t, ARelationsCoursSalle),               \
            (ENTREE, TypeReaffectabiliteSalle, AReaffectable))
TAV_INTERFACE_DECRITE(IServiceRessourceCoursDirect, IInterface,
                      "{C8F359AE-B6D9-4C17-90A2-D5CD00978D2F}",
                      TAV_METHODES_IServiceRessourceCoursDirect)

// The courses of class councils. Placer puts one at APlace of its session's grid (ADuree 0
// keeps its duration). DepositionnerTableau takes councils off the grid: nil when every one
// was, else the refusals (a locked council stays unless AForcerSiVerrouile).
#define TAV_METHODES_IServiceCoursConseilDeClasse(METHODE)                                         \
    METHODE(void, Depositionner, (ENTREE, uint32_t, ANumeroCours), (ENTREE, bool, AForcer))        \
    METHODE(void, Placer, (ENTREE, uint32_t, ANumeroCours), (ENTREE, TypeEtatCours, AEtat),        \
            (ENTREE, uint32_t, APlace), (ENTREE, uint32_t, ADuree), (ENTREE, bool, AForcer))       \
    METHODE(TPtr<IResultat>, DepositionnerTableau, (OUVERT, uint32_t, ATableauCours),              \
            (ENTREE, bool, AForcerSiVerrouile), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceCoursConseilDeClasse, IInterface,
                      "{59599289-C1B3-4880-ACDE-586A420248D4}",
                      TAV_METHODES_IServiceCoursConseilDeClasse)

// The week frequencies of complex courses. AffecterDomainesFrequences stores the year's
// week-A and week-B domains and adapts the courses; ACoursDepositionnes receives the courses
// the change unplaces (deleting those left without weeks when asked).
// MajDomainesFrequencesApresModifCyclesFeries brings them in line with a change of the weeks
// wholly off.
#define TAV_METHODES_IServiceGestionFrequences(METHODE)                                            \
    METHODE(void, AffecterDomainesFrequences, (CONST, TypeDateEffet, ADateEffet),                  \
            (CONST, TypeDomaine, ADomaineQz1), (CONST, TypeDomaine, ADomaineQz2),                  \
            (ENTREE, bool, ASupprimerCoursVides),                                                  \
            (SORTIE, TCardinalDynArray, ACoursDepositionnes))                                      \
    METHODE(                                                                                       \
        void, MajDomainesFrequencesApresModifCyclesFeries, (CONST, TypeDateEffet, ADateEffet),     \
        (CONST, TypeDomaine, AAnciensCyclesFeries), (CONST, TypeDomaine, ANouveauxCyclesFeries),   \
        (ENTREE, bool, ARepercuterSurAlternanceFrequences),                                        \
        (ENTREE, bool, ASupprimerCoursADomaineCoursVide), (SORTIE, bool, ADesCoursDepositionnes))
TAV_INTERFACE_DECRITE(IServiceGestionFrequences, IInterface,
                      "{ACF354F1-1356-47CF-B64B-4A8D6179DAF2}",
                      TAV_METHODES_IServiceGestionFrequences)

// The integrity of groups, their components and their courses. The analyses answer a set of
// TypeCauseRefusGAEV, one bit per cause by ordinal: AnalyserMiseEnGAEVDuCours every cause a
// switch of the course to variable-size groups meets, with the other normal courses it
// concerns; AnalyserMiseEnGAEVDesCours the same over courses, sorted by what refuses them.
// ComposanteCompatibleAvecGroupe: whether the class or class part may join the group (same
// variable-size state, one part per class in a variable-size group); RessourceCompatibleAvecCours
// whether a resource may take another's place in the course over the weeks.
#define TAV_METHODES_IServiceIntegriteGAEV(METHODE)                                                \
    METHODE(uint16_t, AnalyserMiseEnGAEVDuCours, (CONST, TypeDateEffet, ADateEffet),               \
            (ENTREE, uint32_t, ANumeroCours), (SORTIE, TCardinalDynArray, ATableauCoursConcernes)) \
    METHODE(uint16_t, AnalyserMiseEnGAEVDesCours, (CONST, TypeDateEffet, ADateEffet),              \
            (OUVERT, uint32_t, ATableauCours),                                                     \
            (SORTIE, TCardinalDynArray, ATableauCoursSansRefus),                                   \
            (SORTIE, TCardinalDynArray, ATableauCoursAvecSuppressionSubstituts),                   \
            (SORTIE, TCardinalDynArray, ATableauCoursConcernes))                                   \
    METHODE(void, CoursConcernesParRetraitGAEV, (OUVERT, uint32_t, ATableauCours),                 \
            (SORTIE, TCardinalDynArray, ATableauCoursConcernes))                                   \
    METHODE(bool, ComposanteCompatibleAvecGroupe, (ENTREE, uint32_t, ANumeroGroupe),               \
            (ENTREE, TypeGenreRessource, AGenreComposante), (ENTREE, uint32_t, ANumeroComposante)) \
    METHODE(bool, RessourceCompatibleAvecCours, (ENTREE, TypeGenreRessource, AGenreRessource),     \
            (ENTREE, uint32_t, ANumeroRessource), (ENTREE, uint32_t, ANumeroCours),                \
            (ENTREE, uint32_t, ANumeroRessourceRemplacee), (ENTREE, TypeDomaine, ADomaine))
TAV_INTERFACE_DECRITE(IServiceIntegriteGAEV, IInterface, "{E469ED15-A2FC-494C-9934-DC73C0013DB7}",
                      TAV_METHODES_IServiceIntegriteGAEV)
