#pragma once

#include "calc/contrats/DescriptionDateEffet.h"
#include "calc/contrats/DescriptionsRefusCours.h"
#include "calc/contrats/OptionOperationTableau.h"

#include "school/cours/Cours.h"
#include "school/enseignements/ReaffectabiliteSalle.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// The further course services the calculation core and its verifiers call, registered in
// the base by the services that implement them. Each lists the operations called so far;
// whoever needs another adds it here.

// Course and relation writes of the verifiers' corrections and of the imports, without the
// course rules: each is one low-level write in a transaction of its own, whatever the write
// raises passing unchanged with nothing of it left.
#define TAV_METHODES_IServiceCorrectionCoursDirect(METHODE)                                        \
    METHODE(uint32_t, DoCreerCours_Corr, (VAR, TypeCours, AContenuCours))                          \
    METHODE(void, DoModifierCours_Corr, (ENTREE, uint32_t, ANumeroCours),                          \
            (VAR, TypeCours, AContenuCours))                                                       \
    METHODE(void, DoSupprimerCours_Corr, (ENTREE, uint32_t, ANumeroCours))                         \
    METHODE(uint32_t, DoCreerRelationCoursRessource_Corr,                                          \
            (VAR, TypeRelationCoursRessource, AContenuRelation))                                   \
    METHODE(void, DoModifierRelationCoursRessource_Corr, (ENTREE, uint32_t, ANumeroRelation),      \
            (VAR, TypeRelationCoursRessource, AContenuRelation))                                   \
    METHODE(void, DoSupprimerRelationCoursRessource_Corr, (ENTREE, uint32_t, ANumeroRelation))
TAV_INTERFACE_DECRITE(IServiceCorrectionCoursDirect, IInterface,
                      "{66B868E9-6D00-44B4-8516-45E2E79E735E}",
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
    METHODE(TypeResultatPlacement, ModifierRessource, (CONST, TypeDateEffet, ADateEffet),          \
            (ENTREE, uint32_t, ANumeroCours), (ENTREE, TypeGenreRessource, AGenreRessource),       \
            (ENTREE, uint32_t, ANumeroRessourceRemplacee),                                         \
            (ENTREE, uint32_t, ANumeroRessourceRemplacante), (ENTREE, uint32_t, APlace),           \
            (ENTREE, TypeGenrePeriode, AQuinzaine), (ENTREE, uint32_t, ADuree),                    \
            (CONST, TypeDomaine, ADomaine), (CONST, TypeOptionsModifRessource, AOptions),          \
            (CONST, TypeOptionsPlacementCours, AOptionsPlacement))                                 \
    METHODE(bool, PermuterSallesAvecGenantsSimples, (CONST, TypeDateEffet, ADateEffet),            \
            (ENTREE, uint32_t, ANumeroCours), (ENTREE, uint32_t, ANumeroSalleRemplacee),           \
            (ENTREE, uint32_t, ANumeroSalleRemplacante), (CONST, TypeDomaine, ADomaine),           \
            (CONST, TypeOptionsModifRessource, AOptions))                                          \
    METHODE(TypeRefusMultiple, SupprimerRessourcesMultiCours, (CONST, TypeDateEffet, ADateEffet),  \
            (OUVERT, uint32_t, ANosCours), (ENTREE, TypeGenreRessource, AGenreRessource),          \
            (OUVERT, uint32_t, ARessourcesARetirer), (CONST, TypeDomaine, ADomaine))               \
    METHODE(TypeRefus, DifferencierGaevDesCours, (CONST, TypeDateEffet, ADateEffet),               \
            (OUVERT, uint32_t, ANosCours), (ENTREE, uint32_t, ANumeroGroupeRemplace),              \
            (CONST, QString, ANouveauNom), (ENTREE, bool, AGroupeCreeDansTAV))                     \
    METHODE(TypeRefus, DifferencierGaev, (CONST, TypeDateEffet, ADateEffet),                       \
            (ENTREE, uint32_t, ANumeroCours), (ENTREE, uint32_t, ANumeroGroupeRemplace),           \
            (VAR, uint32_t, ANumeroGroupeRemplacant), (CONST, QString, ANouveauNom),               \
            (ENTREE, bool, AGroupeCreeDansTAV))                                                    \
    METHODE(TypeRefusMultiple, AjouterProfsPrincipaux, (CONST, TypeDateEffet, ADateEffet),         \
            (OUVERT, uint32_t, ANosCours))                                                         \
    METHODE(void, RetablirGroupesDeSalles, (CONST, TypeDateEffet, ADateEffet),                     \
            (OUVERT, uint32_t, ASalles), (OUVERT, uint32_t, ANosCours),                            \
            (CONST, TypeDomaine, ADomaine))                                                        \
    METHODE(TypeRefus, SetDomaineRelationCoursRessource, (CONST, TypeDateEffet, ADateEffet),       \
            (ENTREE, uint32_t, ANumeroRelation), (CONST, TypeDomaine, ADomaine),                   \
            (CONST, TypeOptionsModifRessource, AOptions))                                          \
    METHODE(void, ModifierMatiereProfDansCours, (ENTREE, uint32_t, ANumeroCours),                  \
            (ENTREE, uint32_t, ANumeroProf), (ENTREE, uint32_t, ANumeroMatiere))                   \
    METHODE(void, SetRSallesReaffectables, (OUVERT, uint32_t, ARelationsCoursSalle),               \
            (ENTREE, TypeReaffectabiliteSalle, AReaffectable))
TAV_INTERFACE_DECRITE(IServiceRessourceCoursDirect, IInterface,
                      "{C8F359AE-B6D9-4C17-90A2-D5CD00978D2F}",
                      TAV_METHODES_IServiceRessourceCoursDirect)

// The courses of class councils. Placer puts one at APlace of its session's grid (ADuree 0
// keeps its duration), or off the grid for an unplaced state at 65535; without AForcer the
// councils and courses in its way refuse it with EErreurPoseConseilFairePlace. Depositionner,
// Verrouiller and Deverrouiller change a council only (a locked one is unplaced only with
// AForcerSiVerrouile) and leave any other course as it is, without error. The array forms
// answer nil when every element went through, else the refusals by course.
#define TAV_METHODES_IServiceCoursConseilDeClasse(METHODE)                                         \
    METHODE(void, Depositionner, (ENTREE, uint32_t, ANumeroCours),                                 \
            (ENTREE, bool, AForcerSiVerrouile))                                                    \
    METHODE(TPtr<IResultat>, DepositionnerTableau, (OUVERT, uint32_t, ATableauCours),              \
            (ENTREE, bool, AForcerSiVerrouile), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, Deverrouiller, (ENTREE, uint32_t, ANumeroCours))                                 \
    METHODE(TPtr<IResultat>, DeverrouillerTableau, (OUVERT, uint32_t, ATableauCours),              \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Verrouiller, (ENTREE, uint32_t, ANumeroCours))                                   \
    METHODE(TPtr<IResultat>, VerrouillerTableau, (OUVERT, uint32_t, ATableauCours),                \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Placer, (ENTREE, uint32_t, ANumeroCours), (ENTREE, TypeEtatCours, AEtatConseil), \
            (ENTREE, uint32_t, APlace), (ENTREE, uint32_t, ADuree), (ENTREE, bool, AForcer))
TAV_INTERFACE_DECRITE(IServiceCoursConseilDeClasse, IInterface,
                      "{1EA36FDF-26BA-46FF-A847-B04CE355014E}",
                      TAV_METHODES_IServiceCoursConseilDeClasse)

// The week frequencies of complex courses. AffecterDomainesFrequences stores the year's
// week-A and week-B domains and adapts the courses; ACoursDepositionnes receives the courses
// the change unplaces (deleting those left without weeks when asked).
// MajDomainesFrequencesApresModifCyclesFeries brings them in line with a change of the weeks
// wholly off. AffecterDomainesFrequencesEtHebdomadaire also replaces the every-week domain (the
// base verifier's frequency checks rebuild all three).
#define TAV_METHODES_IServiceGestionFrequences(METHODE)                                            \
    METHODE(void, AffecterDomainesFrequences, (CONST, TypeDateEffet, ADateEffet),                  \
            (CONST, TypeDomaine, ADomaineQz1), (CONST, TypeDomaine, ADomaineQz2),                  \
            (ENTREE, bool, ASupprimerCoursVides),                                                  \
            (SORTIE, TCardinalDynArray, ACoursDepositionnes))                                      \
    METHODE(void, AffecterDomainesFrequencesEtHebdomadaire, (CONST, TypeDateEffet, ADateEffet),    \
            (CONST, TypeDomaine, ADomaineHebdomadaire), (CONST, TypeDomaine, ADomaineQz1),         \
            (CONST, TypeDomaine, ADomaineQz2), (ENTREE, bool, ASupprimerCoursVides),               \
            (SORTIE, TCardinalDynArray, ACoursDepositionnes))                                      \
    METHODE(                                                                                       \
        void, MajDomainesFrequencesApresModifCyclesFeries, (CONST, TypeDateEffet, ADateEffet),     \
        (CONST, TypeDomaine, AAnciensCyclesFeries), (CONST, TypeDomaine, ANouveauxCyclesFeries),   \
        (ENTREE, bool, ARepercuterSurAlternanceFrequences),                                        \
        (ENTREE, bool, ASupprimerCoursADomaineCoursVide), (SORTIE, bool, ADesCoursDepositionnes))
TAV_INTERFACE_DECRITE(IServiceGestionFrequences, IInterface,
                      "{5A36B6E8-24A0-44B2-826C-92DCF79C7987}",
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
