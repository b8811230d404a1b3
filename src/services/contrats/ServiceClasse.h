/*
 * Declares two service interfaces, each written as a macro list of operations that takes the macro
 * to apply to each entry and is then handed to TAV_INTERFACE_DECRITE. Operations on one class take
 * its number and return nothing, and a creation gives the new number back through an output
 * parameter. The operations that return an IResultat take a TypeOptionOperationTableau as their
 * last parameter, and nearly all of them work on an array of class numbers. Deletions of classes
 * also carry the kinds of data that block them and the course statuses whose deletion is forced.
 * The two set types declared first serve the orientation entries of the class list.
 */
#pragma once

// The class service and the class-history service, the only writers of classes and of the
// class-history rows; every operation stands in its declaration order, which never moves.

#include "services/contrats/TypesDonneesSuppression.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/classes/ContraintesClasse.h"
#include "school/classes/SaisieOrientations.h"
#include "school/cours/StatutCours.h"
#include "school/types/GenreNotation.h"
#include "school/types/Positionnement.h"

#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/graphisme/Couleurs.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

using TypeSetDateSaisieOrientation =
    TEnsembleDe<TypeDateSaisieOrientation, DSO_Debut1iereDemandeFamille, DSO_Decision>;
TAV_INFO_TYPE_ENSEMBLE(TypeSetDateSaisieOrientation, TypeDateSaisieOrientation,
                       DSO_Debut1iereDemandeFamille, DSO_Decision)
using TypeSetPublierSaisieOrientation =
    TEnsembleDe<TypePublierSaisieOrientation, PSO_DemandeFamille, PSO_Decision>;
// The element type and bounds here repeat those of the alias above and must change with them. This
// set is a different type from the set of dates, because its elements come from another
// enumeration, so the two can't be swapped by mistake in a call. One bool accompanies the whole
// set in the operations that take it: asking for PSO_DemandeFamille to be published and
// PSO_Decision not to be takes two calls, one with true and one with false.
TAV_INFO_TYPE_ENSEMBLE(TypeSetPublierSaisieOrientation, TypePublierSaisieOrientation,
                       PSO_DemandeFamille, PSO_Decision)

#define TAV_METHODES_IServiceClasse(METHODE)                                                       \
    METHODE(void, Creer, (CONST, QString, ANom), (ENTREE, bool, ACreationClasseParDefaut),         \
            (ENTREE, bool, AAvecCreationServicePrimaire), (ENTREE, uint32_t, ANumeroProfesseur),   \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, CreerInfosCompletAvecContraintes, (CONST, QString, ANom),                        \
            (CONST, QString, AInfos), (ENTREE, uint32_t, AEffectif),                               \
            (ENTREE, uint32_t, ANumeroCalendrierPreferentiel), (ENTREE, uint32_t, ANumeroNiveau),  \
            (ENTREE, uint32_t, ANumeroDivisionGEP), (CONST, QString, ANomDivisionGEP),             \
            (ENTREE, uint32_t, ANumeroEtablissementBase), (ENTREE, TColor, ACouleur),              \
            (VAR, TypeContraintesClasse, AContraintesClasse),                                      \
            (ENTREE, TypeGenreNotation, AGenreNotation),                                           \
            (CONST, TIntegerDynArray, ATableauIndicesJoursDemiPension),                            \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroClasse), (CONST, QString, ANom))          \
    METHODE(void, ModifierInfos, (ENTREE, uint32_t, ANumeroClasse), (CONST, QString, AInfos))      \
    METHODE(TPtr<IResultat>, ModifierInfosTableau, (OUVERT, uint32_t, ATableauClasses),            \
            (CONST, QString, AInfos), (ENTREE, TypeOptionOperationTableau, AOption))               \
    METHODE(void, ModifierEffectif, (ENTREE, uint32_t, ANumeroClasse),                             \
            (ENTREE, uint32_t, AEffectif))                                                         \
    METHODE(TPtr<IResultat>, ModifierEffectifTableau, (OUVERT, uint32_t, ATableauClasses),         \
            (ENTREE, uint32_t, AEffectif), (ENTREE, TypeOptionOperationTableau, AOption))          \
    METHODE(void, ModifierTravailEnDemiJournee, (ENTREE, uint32_t, ANumeroClasse),                 \
            (ENTREE, bool, ATravailEnDemiJournee))                                                 \
    METHODE(TPtr<IResultat>, ModifierTravailEnDemiJourneeTableau,                                  \
            (OUVERT, uint32_t, ATableauClasses), (ENTREE, bool, ATravailEnDemiJournee),            \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierMaxHeuresParJour, (ENTREE, uint32_t, ANumeroClasse),                     \
            (ENTREE, uint32_t, AMaxHeuresParJour))                                                 \
    METHODE(TPtr<IResultat>, ModifierMaxHeuresParJourTableau, (OUVERT, uint32_t, ATableauClasses), \
            (ENTREE, uint32_t, AMaxHeuresParJour), (ENTREE, TypeOptionOperationTableau, AOption))  \
    METHODE(void, ModifierMaxHeuresMatin, (ENTREE, uint32_t, ANumeroClasse),                       \
            (ENTREE, uint32_t, AMaxHeuresMatin))                                                   \
    METHODE(TPtr<IResultat>, ModifierMaxHeuresMatinTableau, (OUVERT, uint32_t, ATableauClasses),   \
            (ENTREE, uint32_t, AMaxHeuresMatin), (ENTREE, TypeOptionOperationTableau, AOption))    \
    METHODE(void, ModifierMaxHeuresApresMidi, (ENTREE, uint32_t, ANumeroClasse),                   \
            (ENTREE, uint32_t, AMaxHeuresApresMidi))                                               \
    METHODE(TPtr<IResultat>, ModifierMaxHeuresApresMidiTableau,                                    \
            (OUVERT, uint32_t, ATableauClasses), (ENTREE, uint32_t, AMaxHeuresApresMidi),          \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierMaxMatinsTravailles, (ENTREE, uint32_t, ANumeroClasse),                  \
            (ENTREE, uint32_t, AMaxMatinsTravailles))                                              \
    METHODE(TPtr<IResultat>, ModifierMaxMatinsTravaillesTableau,                                   \
            (OUVERT, uint32_t, ATableauClasses), (ENTREE, uint32_t, AMaxMatinsTravailles),         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierMaxApresMidisTravailles, (ENTREE, uint32_t, ANumeroClasse),              \
            (ENTREE, uint32_t, AMaxApresMidisTravailles))                                          \
    METHODE(TPtr<IResultat>, ModifierMaxApresMidisTravaillesTableau,                               \
            (OUVERT, uint32_t, ATableauClasses), (ENTREE, uint32_t, AMaxApresMidisTravailles),     \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierCalendrierPreferentiel, (ENTREE, uint32_t, ANumeroClasse),               \
            (ENTREE, uint32_t, ANumeroCalendrierPreferentiel))                                     \
    METHODE(TPtr<IResultat>, ModifierCalendrierPreferentielTableau,                                \
            (OUVERT, uint32_t, ATableauClasses),                                                   \
            (ENTREE, uint32_t, ANumeroCalendrierPreferentiel),                                     \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, InitialiserNiveau, (ENTREE, uint32_t, ANumeroClasse),                            \
            (ENTREE, bool, AAvecRepercutionSurGroupe))                                             \
    METHODE(void, ModifierNiveau, (ENTREE, uint32_t, ANumeroClasse),                               \
            (ENTREE, uint32_t, ANumeroNiveau), (ENTREE, bool, AAvecRepercutionSurGroupe),          \
            (ENTREE, bool, AAvecCreationServicePrimaire), (ENTREE, uint32_t, ANumeroProfesseur))   \
    METHODE(TPtr<IResultat>, ModifierNiveauTableau, (OUVERT, uint32_t, ATableauClasses),           \
            (ENTREE, uint32_t, ANumeroNiveau), (ENTREE, bool, AAvecRepercutionSurGroupe),          \
            (ENTREE, bool, AAvecCreationServicePrimaire), (ENTREE, uint32_t, ANumeroProfesseur),   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierDivisionGEP, (ENTREE, uint32_t, ANumeroClasse),                          \
            (ENTREE, uint32_t, ANumeroDivisionGEP), (ENTREE, bool, AUpdateNomDivisionGEP))         \
    METHODE(void, ModifierNomDivisionGEP, (ENTREE, uint32_t, ANumeroClasse),                       \
            (CONST, QString, ANomDivisionGEP))                                                     \
    METHODE(void, ModifierEtablissement, (ENTREE, uint32_t, ANumeroClasse),                        \
            (ENTREE, uint32_t, ANumeroEtablissementBase))                                          \
    METHODE(TPtr<IResultat>, ModifierEtablissementTableau, (OUVERT, uint32_t, ATableauClasses),    \
            (ENTREE, uint32_t, ANumeroEtablissementBase),                                          \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierJoursEcourtesMatin, (ENTREE, uint32_t, ANumeroClasse),                   \
            (ENTREE, uint32_t, AJoursEcourtesMatin))                                               \
    METHODE(TPtr<IResultat>, ModifierJoursEcourtesMatinTableau,                                    \
            (OUVERT, uint32_t, ATableauClasses), (ENTREE, uint32_t, AJoursEcourtesMatin),          \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierHeuresEcourteesMatin, (ENTREE, uint32_t, ANumeroClasse),                 \
            (ENTREE, uint32_t, AHeuresEcourteesMatin))                                             \
    METHODE(TPtr<IResultat>, ModifierHeuresEcourteesMatinTableau,                                  \
            (OUVERT, uint32_t, ATableauClasses), (ENTREE, uint32_t, AHeuresEcourteesMatin),        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierJoursEcourtesApresMidi, (ENTREE, uint32_t, ANumeroClasse),               \
            (ENTREE, uint32_t, AJoursEcourtesApresMidi))                                           \
    METHODE(TPtr<IResultat>, ModifierJoursEcourtesApresMidiTableau,                                \
            (OUVERT, uint32_t, ATableauClasses), (ENTREE, uint32_t, AJoursEcourtesApresMidi),      \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierHeuresEcourteesApresMidi, (ENTREE, uint32_t, ANumeroClasse),             \
            (ENTREE, uint32_t, AHeuresEcourteesApresMidi))                                         \
    METHODE(TPtr<IResultat>, ModifierHeuresEcourteesApresMidiTableau,                              \
            (OUVERT, uint32_t, ATableauClasses), (ENTREE, uint32_t, AHeuresEcourteesApresMidi),    \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierJoursConcernesDemiPension, (ENTREE, uint32_t, ANumeroClasse),            \
            (CONST, TIntegerDynArray, ATableauIndicesJours))                                       \
    METHODE(TPtr<IResultat>, ModifierJoursConcernesDemiPensionTableau,                             \
            (OUVERT, uint32_t, ATableauClasses), (CONST, TIntegerDynArray, ATableauIndicesJours),  \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, AjouterOuRetirerJoursDansJoursConcernesDemiPension,                              \
            (ENTREE, uint32_t, ANumeroClasse), (CONST, TIntegerDynArray, ATableauIndicesJours),    \
            (ENTREE, bool, AAjout))                                                                \
    METHODE(TPtr<IResultat>, AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau,            \
            (OUVERT, uint32_t, ATableauClasses), (CONST, TIntegerDynArray, ATableauIndicesJours),  \
            (ENTREE, bool, AAjout), (ENTREE, TypeOptionOperationTableau, AOption))                 \
    METHODE(void, ModifierCouleur, (ENTREE, uint32_t, ANumeroClasse), (ENTREE, TColor, ACouleur))  \
    METHODE(TPtr<IResultat>, ModifierCouleurTableau, (OUVERT, uint32_t, ATableauClasses),          \
            (ENTREE, TColor, ACouleur), (ENTREE, TypeOptionOperationTableau, AOption))             \
    METHODE(TPtr<IResultat>, ModifierCouleurAutoTableau, (OUVERT, uint32_t, ATableauClasses),      \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierSallePreferentielle, (ENTREE, uint32_t, ANumeroClasse),                  \
            (ENTREE, uint32_t, ANumeroSallePreferentielle))                                        \
    METHODE(TPtr<IResultat>, ModifierSallePreferentielleTableau,                                   \
            (OUVERT, uint32_t, ATableauClasses), (ENTREE, uint32_t, ANumeroSallePreferentielle),   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, AffecterContraintesInitiales, (ENTREE, uint32_t, ANumeroClasse))                 \
    METHODE(TPtr<IResultat>, AffecterMaquettePourLeNiveau, (OUVERT, uint32_t, ADesClasses),        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierGenreNotation, (ENTREE, uint32_t, ANumeroClasse),                        \
            (ENTREE, TypeGenreNotation, AGenreNotation))                                           \
    METHODE(TPtr<IResultat>, ModifierGenreNotationTableau, (OUVERT, uint32_t, ATableauClasses),    \
            (ENTREE, TypeGenreNotation, AGenreNotation),                                           \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierAttributBulletinPersonnalise, (ENTREE, uint32_t, ANumeroClasse),         \
            (ENTREE, bool, ABulletinPersonnalise))                                                 \
    METHODE(void, ModifierExamenScolaire, (ENTREE, uint32_t, ANumeroClasse),                       \
            (ENTREE, uint32_t, ANumeroExamenScolaire))                                             \
    METHODE(TPtr<IResultat>, ModifierExamenScolaireTableau, (OUVERT, uint32_t, ATableauClasses),   \
            (ENTREE, uint32_t, ANumeroExamenScolaire),                                             \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierFiliere, (ENTREE, uint32_t, ANumeroClasse),                              \
            (ENTREE, uint32_t, ANumeroFiliere))                                                    \
    METHODE(TPtr<IResultat>, ModifierFiliereTableau, (OUVERT, uint32_t, ATableauClasses),          \
            (ENTREE, uint32_t, ANumeroFiliere), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, ModifierDatesSaisieOrientations, (ENTREE, uint32_t, ANumeroClasse),              \
            (CONST, TypeSetDateSaisieOrientation, AEnsembleDates), (CONST, TDateTime, ADate))      \
    METHODE(TPtr<IResultat>, ModifierDatesSaisieOrientationsTableau,                               \
            (OUVERT, uint32_t, ATableauClasses),                                                   \
            (CONST, TypeSetDateSaisieOrientation, AEnsembleDates), (CONST, TDateTime, ADate),      \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierPublierSaisieOrientations, (ENTREE, uint32_t, ANumeroClasse),            \
            (CONST, TypeSetPublierSaisieOrientation, AEnsemblePublier), (ENTREE, bool, APublier))  \
    METHODE(TPtr<IResultat>, ModifierPublierSaisieOrientationsTableau,                             \
            (OUVERT, uint32_t, ATableauClasses),                                                   \
            (CONST, TypeSetPublierSaisieOrientation, AEnsemblePublier), (ENTREE, bool, APublier),  \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierAttributRelevePersonnalise, (ENTREE, uint32_t, ANumeroClasse),           \
            (ENTREE, bool, ARelevePersonnalise))                                                   \
    METHODE(TPtr<IResultat>, ModifierAttributRelevePersonnaliseTableau,                            \
            (OUVERT, uint32_t, ATableauClasses), (ENTREE, bool, ARelevePersonnalise),              \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierPublierBrevet, (ENTREE, uint32_t, ANumeroClasse),                        \
            (ENTREE, bool, APublierBrevet))                                                        \
    METHODE(TPtr<IResultat>, ModifierPublierBrevetTableau, (OUVERT, uint32_t, ATableauClasses),    \
            (ENTREE, bool, APublierBrevet), (ENTREE, TypeOptionOperationTableau, AOption))         \
    METHODE(void, ModifierDatePublierBrevet, (ENTREE, uint32_t, ANumeroClasse),                    \
            (CONST, TDateTime, ADatePublierBrevet))                                                \
    METHODE(TPtr<IResultat>, ModifierDatePublierBrevetTableau,                                     \
            (OUVERT, uint32_t, ATableauClasses), (CONST, TDateTime, ADatePublierBrevet),           \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierPublierCompetence, (ENTREE, uint32_t, ANumeroClasse),                    \
            (ENTREE, bool, APublierCompetence))                                                    \
    METHODE(void, ModifierMaquetteReleve, (ENTREE, uint32_t, ANumeroClasse),                       \
            (ENTREE, uint32_t, ANumeroMaquetteReleve))                                             \
    METHODE(void, ModifierMaquetteBulletinCompetence, (ENTREE, uint32_t, ANumeroClasse),           \
            (ENTREE, uint32_t, ANumeroMaquetteBulletinCompetence))                                 \
    METHODE(TPtr<IResultat>, ModifierMaquetteBulletinCompetenceTableau,                            \
            (OUVERT, uint32_t, ATableauClasses),                                                   \
            (ENTREE, uint32_t, ANumeroMaquetteBulletinCompetence),                                 \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierCDI, (ENTREE, uint32_t, ANumeroClasse), (ENTREE, uint32_t, ANumeroCDI))  \
    METHODE(TPtr<IResultat>, ModifierCDITableau, (OUVERT, uint32_t, ATableauClasses),              \
            (ENTREE, uint32_t, ANumeroCDI), (ENTREE, TypeOptionOperationTableau, AOption))         \
    METHODE(void, ModifierSuffixePourGroupe, (ENTREE, uint32_t, ANumeroClasse),                    \
            (CONST, QString, ASuffixe))                                                            \
    METHODE(void, ModifierCodeLongItalie, (ENTREE, uint32_t, ANumeroClasse),                       \
            (CONST, QString, ACodeLongItalie))                                                     \
    METHODE(void, ModifierCodeCourtItalie, (ENTREE, uint32_t, ANumeroClasse),                      \
            (CONST, QString, ACodeCourtItalie))                                                    \
    METHODE(TPtr<IResultat>, ReInitialiserContraintesTableau, (OUVERT, uint32_t, ATableauClasses), \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, TransfererDEtablissementsVersEtablissement,                                      \
            (ENTREE, uint32_t, ANumeroEtablissementDest),                                          \
            (OUVERT, uint32_t, ATableauEtablissements))                                            \
    METHODE(void, PartitionnerALEleve, (ENTREE, uint32_t, ANumeroClasse))                          \
    METHODE(TPtr<IResultat>, PartitionnerALEleveTableau, (OUVERT, uint32_t, ATableauClasses),      \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, AffecterCompetencesParDefaut, (OUVERT, uint32_t, ATableauClasses))               \
    METHODE(void, ModifierPositionnement, (ENTREE, uint32_t, ANumeroClasse),                       \
            (ENTREE, TypePositionnement, APositionnement),                                         \
            (ENTREE, bool, AReinitPositionnementServices), (SORTIE, int32_t, ANbServNonModif))     \
    METHODE(TPtr<IResultat>, ModifierPositionnementTableau, (OUVERT, uint32_t, ATableauClasses),   \
            (ENTREE, TypePositionnement, APositionnement),                                         \
            (ENTREE, bool, AReinitPositionnementServices), (SORTIE, QString, AMessageErr),         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroClasse),                                    \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes),                       \
            (ENTREE, TypeEnsembleStatut, AForcerSuppressionCoursDeStatut))                         \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauClasses),                \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes),                       \
            (ENTREE, TypeEnsembleStatut, AForcerSuppressionCoursDeStatut),                         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SupprimerToutes,                                                      \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes),                       \
            (ENTREE, TypeEnsembleStatut, AForcerSuppressionCoursDeStatut),                         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ReinitialiserLesDatesDePublication)                                              \
    METHODE(void, ModifierIdOnde, (ENTREE, uint32_t, ANumeroClasse), (CONST, QString, AIdOnde))
TAV_INTERFACE_DECRITE(IServiceClasse, IInterface, "{9B3E61D4-2A7C-4F85-B0D9-C64E18A5F273}",
                      TAV_METHODES_IServiceClasse)

// The classes known only by their name and level, under which past years' history waits.
#define TAV_METHODES_IServiceClasseHistorique(METHODE)                                             \
    METHODE(void, Creer, (CONST, QString, ANom), (ENTREE, uint32_t, ANumeroNiveau),                \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroClasseHistorique))                          \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauClassesHistoriques),     \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceClasseHistorique, IInterface,
                      "{4C8A2E71-9B36-4F05-A1D7-E53F0B6C9284}",
                      TAV_METHODES_IServiceClasseHistorique)
