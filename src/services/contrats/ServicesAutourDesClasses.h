/*
 * Describes seven service interfaces as method lists: each METHODE entry gives a return type, a
 * name and parameters as (passing mode, type, name), and TAV_INTERFACE_DECRITE takes the interface
 * name, its base, its identifier and that list. Callers pass rows by number, and a creation hands
 * the new row's number back through a SORTIE parameter. The operations named Tableau take an array
 * and a TypeOptionOperationTableau and answer an IResultat, where their single-row counterparts
 * answer nothing. Group deletions also carry the kinds of data that block them, and the full ones
 * the course statuses whose deletion is forced. New methods belong at the end of a list, since
 * position fixes the slot.
 */
#pragma once

// The services the class and history services call that are built later, declared by the
// operations they need: their implementations complete them.

#include "services/contrats/TypesDonneesSuppression.h"

#include "verify/contrats/ServiceEleve.h"

#include "calc/contrats/DescriptionDateEffet.h"
#include "calc/contrats/OptionOperationTableau.h"

#include "school/classes/Groupe.h"
#include "school/cours/IncompatibiliteMatiereClasse.h"
#include "school/types/GenreNotation.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/graphisme/Couleurs.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The links of staff members to the resources they follow.
#define TAV_METHODES_IServiceRelationPersonnelRessource(METHODE)                                   \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroPersonnel),                                     \
            (ENTREE, TypeGenreRessource, AGenreRessource), (ENTREE, uint32_t, ANumeroRessource),   \
            (SORTIE, uint32_t, ANumeroCree))
// The list is handed over by its macro name, so its #define must come before this line. Creer
// returns void, so the caller gets the new link's number only through ANumeroCree.
// ANumeroRessource has to be read together with AGenreRessource, because the number alone does not
// tell which kind of resource it belongs to. The staff number and the resource number are both
// uint32_t, so swapping them still compiles; the order is staff member, genre, resource number,
// whereas Creer of IServiceRelationRessourceJourDemiPension puts the resource number before its
// genre.
TAV_INTERFACE_DECRITE(IServiceRelationPersonnelRessource, IInterface,
                      "{8D2F6A13-5B7C-4E90-A3D4-C16E9B0F7258}",
                      TAV_METHODES_IServiceRelationPersonnelRessource)

// The history teachers and pupils, deleted once no record names them.
#define TAV_METHODES_IServiceProfesseurHistorique(METHODE)                                         \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauProfesseursHistoriques), \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceProfesseurHistorique, IInterface,
                      "{31E9C7B4-0A5D-4F62-8B1E-D74A2C6F9035}",
                      TAV_METHODES_IServiceProfesseurHistorique)
#define TAV_METHODES_IServiceEleveHistorique(METHODE)                                              \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauElevesHistoriques),      \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceEleveHistorique, IInterface, "{C5A07E2D-94B1-4D38-B6F3-1E8D5A2C7B69}",
                      TAV_METHODES_IServiceEleveHistorique)

// The subject constraints of the classes: the standard ones a new class receives, and the
// creation, change and deletion of one constraint with its symmetric row.
#define TAV_METHODES_IServiceContrainteMatiereClasse(METHODE)                                      \
    METHODE(void, InitialiserDeLaClasse, (ENTREE, uint32_t, ANumeroClasse))                        \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroClasse), (ENTREE, uint32_t, ANumeroMatiere1),   \
            (ENTREE, uint32_t, ANumeroMatiere2),                                                   \
            (ENTREE, TypeIncompatibiliteMatiereClasse, AIncompatibilite),                          \
            (ENTREE, uint32_t, AMaxHeures),                                                        \
            (ENTREE, TypeGenreSuccessionImposee, AGenreSuccessionImposee),                         \
            (ENTREE, bool, ASupprimerIncoherence), (ENTREE, bool, AUniquementSiPossible),          \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierMaxHeures, (ENTREE, uint32_t, ANumeroContrainteMatiereClasse),           \
            (ENTREE, uint32_t, AMaxHeures))                                                        \
    METHODE(void, Initialiser, (ENTREE, uint32_t, ANumeroMatiere1),                                \
            (ENTREE, uint32_t, ANumeroMatiere2),                                                   \
            (ENTREE, TypeIncompatibiliteMatiereClasse, AIncompatibilite))                          \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroContrainteMatiereClasse),                   \
            (ENTREE, bool, ASupprimerSymetrique))
TAV_INTERFACE_DECRITE(IServiceContrainteMatiereClasse, IInterface,
                      "{6B4E0D97-2F1A-4C85-9E3B-A50C8D7F1246}",
                      TAV_METHODES_IServiceContrainteMatiereClasse)

// The levels: the one for classes without a designated level, made when missing.
#define TAV_METHODES_IServiceNiveau(METHODE)                                                       \
    METHODE(void, ChercherOuCreerNonDesigne, (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceNiveau, IInterface, "{F0837B2C-6D4E-4A19-B5C8-2E9D1A7F3064}",
                      TAV_METHODES_IServiceNiveau)

// The pupils (IServiceEleve) are declared with the verifiers, their lowest caller:
// verify/contrats/ServiceEleve.h.

// The groups: their creation, their two names and their single-field changes, their
// correspondence with the national groups and their deletions (appended, so the earlier slots
// keep their places; their refusals are those of calc/contrats/RefusSuppressionRessources.h). A
// group of one class keeps its class's colour.
#define TAV_METHODES_IServiceGroupe(METHODE)                                                       \
    METHODE(void, CreerSurModele, (VAR, TypeGroupe, AGroupe), (SORTIE, uint32_t, ANumeroCree))     \
    METHODE(void, Creer, (CONST, QString, ANom), (ENTREE, bool, ACreeParTav),                      \
            (ENTREE, bool, AMAJAutoDepuisTav), (SORTIE, uint32_t, ANumeroCree))                    \
    METHODE(void, CreerParRepartition, (CONST, QString, ANom), (SORTIE, uint32_t, ANumeroCree))    \
    METHODE(void, ModifierNomTav, (ENTREE, uint32_t, ANumeroGroupe), (CONST, QString, ANomTav))    \
    METHODE(void, ModifierNomDorvane, (ENTREE, uint32_t, ANumeroGroupe),                           \
            (CONST, QString, ANomDorvane))                                                         \
    METHODE(TPtr<IResultat>, ReinitialiserNomDorvaneTableau, (OUVERT, uint32_t, ATableauGroupes),  \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierNomsTavetDorvane, (ENTREE, uint32_t, ANumeroGroupe),                     \
            (CONST, QString, ANomTav), (CONST, QString, ANomDorvane))                              \
    METHODE(void, ModifierEffectif, (ENTREE, uint32_t, ANumeroGroupe),                             \
            (ENTREE, uint32_t, AEffectif))                                                         \
    METHODE(TPtr<IResultat>, ModifierEffectifTableau, (OUVERT, uint32_t, ATableauGroupes),         \
            (ENTREE, uint32_t, AEffectif), (ENTREE, TypeOptionOperationTableau, AOption))          \
    METHODE(void, ModifierNiveau, (ENTREE, uint32_t, ANumeroGroupe),                               \
            (ENTREE, uint32_t, ANumeroNiveau))                                                     \
    METHODE(TPtr<IResultat>, ModifierNiveauTableau, (OUVERT, uint32_t, ATableauGroupes),           \
            (ENTREE, uint32_t, ANumeroNiveau), (ENTREE, TypeOptionOperationTableau, AOption))      \
    METHODE(void, ModifierCouleur, (ENTREE, uint32_t, ANumeroGroupe), (ENTREE, TColor, ACouleur))  \
    METHODE(TPtr<IResultat>, ModifierCouleurTableau, (OUVERT, uint32_t, ATableauGroupes),          \
            (ENTREE, TColor, ACouleur), (ENTREE, TypeOptionOperationTableau, AOption))             \
    METHODE(TPtr<IResultat>, ModifierCouleurAutoTableau, (OUVERT, uint32_t, ATableauGroupes),      \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierContrat, (ENTREE, uint32_t, ANumeroGroupe),                              \
            (ENTREE, uint32_t, ANumeroContrat))                                                    \
    METHODE(TPtr<IResultat>, ModifierContratTableau, (OUVERT, uint32_t, ATableauGroupes),          \
            (ENTREE, uint32_t, ANumeroContrat), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, MettreAJourContratSiNecessaire, (ENTREE, uint32_t, ANumeroGroupe))               \
    METHODE(TPtr<IResultat>, MettreAJourContratTableauSiNecessaire,                                \
            (OUVERT, uint32_t, ATableauGroupes), (ENTREE, TypeOptionOperationTableau, AOption))    \
    METHODE(void, ModifierMAJAutoDepuisTav, (ENTREE, uint32_t, ANumeroGroupe),                     \
            (ENTREE, bool, AMAJAutoDepuisTav))                                                     \
    METHODE(void, ModifierGenreNotation, (ENTREE, uint32_t, ANumeroGroupe),                        \
            (ENTREE, TypeGenreNotation, AGenreNotation))                                           \
    METHODE(void, ActualiserGenreNotation, (ENTREE, uint32_t, ANumeroGroupe))                      \
    METHODE(void, MettreAJourContratDeClasse, (ENTREE, uint32_t, ANumeroClasse))                   \
    METHODE(void, ModifierCreeDansTav, (ENTREE, uint32_t, ANumeroGroupe),                          \
            (ENTREE, bool, ACreeDansTav))                                                          \
    METHODE(TPtr<IResultat>, ModifierCreeDansTavTableau, (OUVERT, uint32_t, ATableauGroupes),      \
            (ENTREE, bool, ACreeDansTav), (ENTREE, TypeOptionOperationTableau, AOption))           \
    METHODE(void, CreerAvecComposantes, (CONST, QString, ANom), (ENTREE, bool, ACreeParTav),       \
            (ENTREE, bool, AMAJAutoDepuisTav), (ENTREE, TypeGenreRessource, AGenreComposante),     \
            (OUVERT, uint32_t, ATableauComposantes), (SORTIE, uint32_t, ANumeroCree))              \
    METHODE(void, CreerUnGroupeParPartieDedoublement, (ENTREE, uint32_t, ANumeroClasse),           \
            (ENTREE, bool, ACreeParTav))                                                           \
    METHODE(TPtr<IResultat>, CreerUnGroupeParPartieDedoublementTableau,                            \
            (OUVERT, uint32_t, ATableauClasses), (ENTREE, bool, ACreeParTav),                      \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, DupliquerFratrie, (ENTREE, uint32_t, ANumeroGroupeSrc),                          \
            (CONST, QString, ANouveauNom), (ENTREE, bool, ACreeParTav),                            \
            (SORTIE, TCardinalDynArray, AGroupesModeles),                                          \
            (SORTIE, TCardinalDynArray, AGroupesCrees))                                            \
    METHODE(TPtr<IResultat>, DupliquerFratrieTableau, (OUVERT, uint32_t, ATableauGroupes),         \
            (ENTREE, bool, ACreeParTav), (ENTREE, TypeOptionOperationTableau, AOption))            \
    METHODE(void, CreerDepuisGroupeGEP, (ENTREE, uint32_t, ANumeroGroupeGEP),                      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(TPtr<IResultat>, CreerDepuisGroupesGEPTableau, (OUVERT, uint32_t, ATableauGroupesGEP), \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierGroupeGEP, (ENTREE, uint32_t, ANumeroGroupe),                            \
            (ENTREE, uint32_t, ANumeroGroupeGEP), (ENTREE, bool, AUpdateNomGroupeGEP))             \
    METHODE(void, EtablirCorrespondanceGroupeGEP, (ENTREE, uint32_t, ANumeroGroupe),               \
            (ENTREE, uint32_t, ANumeroGroupeGEP), (ENTREE, bool, ARenommerLeGroupe),               \
            (SORTIE, bool, ANomPrevuModifie))                                                      \
    METHODE(void, ModifierNomGroupeGEP, (ENTREE, uint32_t, ANumeroGroupe),                         \
            (CONST, QString, ANomGroupeGEP))                                                       \
    METHODE(TPtr<IResultat>, ReinitialiserNomsGroupeGEP,                                           \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroGroupe),                                    \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes),                       \
            (ENTREE, TypeEnsembleStatut, AForcerSuppressionCoursDeStatut))                         \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauGroupes),                \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes),                       \
            (ENTREE, TypeEnsembleStatut, AForcerSuppressionCoursDeStatut),                         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SupprimerTous,                                                        \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes),                       \
            (ENTREE, TypeEnsembleStatut, AForcerSuppressionCoursDeStatut),                         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, SupprimerLeNomDuGroupe, (ENTREE, uint32_t, ANumeroGroupe),                       \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes))                       \
    METHODE(TPtr<IResultat>, SupprimerLeNomDuGroupeTableau, (OUVERT, uint32_t, ATableauGroupes),   \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes),                       \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, SupprimerLeNomDeLAncienGroupe, (ENTREE, uint32_t, ANumeroGroupe),                \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes))                       \
    METHODE(TPtr<IResultat>, SupprimerLeNomDeLAncienGroupeTableau,                                 \
            (OUVERT, uint32_t, ATableauGroupes),                                                   \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes),                       \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Identifier, (CONST, TypeDateEffet, ADateEffet),                                  \
            (ENTREE, uint32_t, ANumeroGroupe1), (ENTREE, uint32_t, ANumeroGroupe2),                \
            (CONST, TypeDomaine, ADomaine), (ENTREE, bool, ASupprimerLiens))                       \
    METHODE(void, IdentifierGroupesPourNotation, (ENTREE, uint32_t, ANumeroGroupeSrce),            \
            (ENTREE, uint32_t, ANumeroGroupeDest))
TAV_INTERFACE_DECRITE(IServiceGroupe, IInterface, "{47B2D0E9-8C5A-4F13-96E4-0B3D7A1C8F52}",
                      TAV_METHODES_IServiceGroupe)

// The half-board days of resources.
#define TAV_METHODES_IServiceRelationRessourceJourDemiPension(METHODE)                             \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroRessource),                                     \
            (ENTREE, TypeGenreRessource, AGenreRessource), (ENTREE, uint32_t, ANumeroJourDeCycle), \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationRessourceJourDemiPension, IInterface,
                      "{61FE50DD-1C27-4D92-BEF6-1B4EF80AFCAB}",
                      TAV_METHODES_IServiceRelationRessourceJourDemiPension)
