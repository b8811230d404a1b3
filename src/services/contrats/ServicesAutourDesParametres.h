#pragma once

#include "verify/contrats/ServiceRelationPeriodeNotationClasse.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/enseignements/Service.h"
#include "school/etablissement/Bulletin.h"
#include "school/lieux/Coordonnees.h"
#include "school/types/CompagnonsDomaine.h"
#include "school/types/DemiJournee.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// The services the parameter services call that are built later, by the operations they
// need: each implementation completes its interface here.

// The teaching services: the configuration's default settings applied to every service not
// customised; the deletion of services (AAutoriserSuppressionGroupe: a group left without
// service may go with them); the part service of one class under a group's service; the
// creation of one service, the change of group of services, a group service's move to another
// group with its class parts, and the copy of a service's marks-side content into a group
// service for the pupils of its group.
#define TAV_METHODES_IServiceService(METHODE)                                                      \
    METHODE(void, ModifierParametrageParDefautDesNonPersonnalises)                                 \
    METHODE(TPtr<IResultat>, CreerLesServicesDuPrimaire, (OUVERT, uint32_t, APourLesClasses),      \
            (ENTREE, uint32_t, ANumeroProfesseur), (SORTIE, TCardinalDynArray, AServicesCrees))    \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauServices),               \
            (ENTREE, bool, AAutoriserSuppressionGroupe),                                           \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, CreerServicePartieGroupePourClasse, (ENTREE, uint32_t, ANumeroServiceGroupe),    \
            (ENTREE, uint32_t, ANumeroClasse), (SORTIE, uint32_t, ANumeroCree))                    \
    METHODE(TPtr<IResultat>, ModifierSansNotesTableau, (OUVERT, uint32_t, ATableauServices),       \
            (ENTREE, bool, ASansNotes))                                                            \
    METHODE(void, Creer, (VAR, TypeService, AService), (OUVERT, uint32_t, ACoEnseignants),         \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroService),                                   \
            (ENTREE, bool, AAutoriserSuppressionGroupe))                                           \
    METHODE(TPtr<IResultat>, ModifierGroupeTableau, (OUVERT, uint32_t, ATableauServices),          \
            (ENTREE, uint32_t, ANumeroGroupe), (ENTREE, TypeOptionOperationTableau, AOption))      \
    METHODE(void, ModifierGroupeDeServiceEnGroupeNumero,                                           \
            (ENTREE, uint32_t, ANumeroServiceEnGroupe), (ENTREE, uint32_t, ANumeroGroupe))         \
    METHODE(void, DupliquerContenuServiceNumeroDansServiceNumero,                                  \
            (ENTREE, uint32_t, ANumeroServiceSrce), (ENTREE, uint32_t, ANumeroServiceDest))
TAV_INTERFACE_DECRITE(IServiceService, IInterface, "{5C0E2B7A-9D41-4F36-8A2B-1E7F3C9D6A05}",
                      TAV_METHODES_IServiceService)

// The report-card templates.
#define TAV_METHODES_IServiceBulletin(METHODE)                                                     \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroBulletin), (CONST, TypeBulletin, ABulletin))
TAV_INTERFACE_DECRITE(IServiceBulletin, IInterface, "{78CFFC0D-4FAB-4FB8-A65F-3202DE0C4400}",
                      TAV_METHODES_IServiceBulletin)

// The report-book correspondences.
#define TAV_METHODES_IServiceCorrespondanceLivretScolaire(METHODE)                                 \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauCorrespondances),        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    /* The pupil's correspondences in the class for the track's report-book subjects. */           \
    METHODE(void, CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere,             \
            (ENTREE, uint32_t, ANumeroFiliere), (ENTREE, uint32_t, ANumeroEleve),                  \
            (ENTREE, uint32_t, ANumeroClasse), (OUVERT, uint32_t, ATableauMetaMatieres))
TAV_INTERFACE_DECRITE(IServiceCorrespondanceLivretScolaire, IInterface,
                      "{E4B2917C-3F5A-4D0B-8C63-72A9D1E5F0B8}",
                      TAV_METHODES_IServiceCorrespondanceLivretScolaire)

// The cycle days, the only writer of their table; in slot order.
#define TAV_METHODES_IServiceJourDeCycle(METHODE)                                                  \
    METHODE(void, Creer, (ENTREE, int32_t, AIndice), (ENTREE, bool, AConcerneParDemiPension),      \
            (CONST, TypeSetDemiJournee, ADemiJourneesLibres),                                      \
            (ENTREE, bool, AIgnorePourJoursLibres), (SORTIE, uint32_t, ANumeroCree))               \
    METHODE(void, ModifierIndice, (ENTREE, uint32_t, ANumeroJourDeCycle),                          \
            (ENTREE, int32_t, AIndice))                                                            \
    METHODE(void, ModifierJourConcerneDemiPension, (ENTREE, int32_t, AJourCycle),                  \
            (ENTREE, bool, AConcerne))                                                             \
    METHODE(void, ModifierJourConcerneDemiPensionEtMettreAJourRessources,                          \
            (ENTREE, int32_t, AJourCycle), (ENTREE, bool, AConcerne))                              \
    METHODE(void, ModifierDemiJourneeLibre, (ENTREE, TypeDemiJournee, ADemiJournee),               \
            (ENTREE, int32_t, AJourCycle), (ENTREE, bool, ALibre))                                 \
    METHODE(void, ModifierJourneeCompleteLibre, (ENTREE, int32_t, AJourCycle),                     \
            (ENTREE, bool, ALibre))                                                                \
    METHODE(void, ModifierJourAIgnorerPourJourLibre, (ENTREE, int32_t, AJourCycle),                \
            (ENTREE, bool, AIgnorer))                                                              \
    METHODE(void, ModifierJourneesAIgnorerPourJourLibre, (OUVERT, int32_t, AJours))                \
    METHODE(void, ModifierNomAffiche, (ENTREE, int32_t, AJourCycle),                               \
            (CONST, QString, ANomAffiche))                                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroJourDeCycle))                               \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauJoursDeCycle),           \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, InitialiserParDefaut)
TAV_INTERFACE_DECRITE(IServiceJourDeCycle, IInterface, "{0B6E3C58-4A19-4D72-B8F5-93C2E7A1D460}",
                      TAV_METHODES_IServiceJourDeCycle)

// The exit authorisations: their bounds follow the establishment's opening and closing.
#define TAV_METHODES_IServiceAutorisationSortie(METHODE)                                           \
    METHODE(void, SynchroniserBornesAvecOuvertureEtablissement)
TAV_INTERFACE_DECRITE(IServiceAutorisationSortie, IInterface,
                      "{B3C12171-6005-420E-A3F7-53F724B97C65}",
                      TAV_METHODES_IServiceAutorisationSortie)

// The exemptions: those on the half-day boundary follow it.
#define TAV_METHODES_IServiceDispense(METHODE)                                                     \
    METHODE(void, ModifierPlaceDemiJournee, (ENTREE, uint32_t, AAnciennePlace),                    \
            (ENTREE, uint32_t, ANouvellePlace))
TAV_INTERFACE_DECRITE(IServiceDispense, IInterface, "{F4D155C6-3590-4A31-8CA8-BC0234170410}",
                      TAV_METHODES_IServiceDispense)

// The grid displays, told through the base's invokers that the grid changed.
#define TAV_METHODES_INotifieurCSGrille(METHODE)                                                   \
    METHODE(void, ApresChangementDefinitionGrille)                                                 \
    METHODE(void, ApresChangementPlaceDemiJourneeAbsence)
TAV_INTERFACE_DECRITE(INotifieurCSGrille, IInterface, "{95E1B7C4-3A2F-4D68-8B0E-F46C1A9D7235}",
                      TAV_METHODES_INotifieurCSGrille)

// The year's displays, told through the base's invokers that the year's dates changed.
#define TAV_METHODES_INotifieurCSAnnee(METHODE) METHODE(void, ApresChangementDatesAnnee)
TAV_INTERFACE_DECRITE(INotifieurCSAnnee, IInterface, "{4E7A2C91-6B3D-4F58-A0E2-8D1C5B9F3A67}",
                      TAV_METHODES_INotifieurCSAnnee)

// The marking periods: the dates of a free period brought into the year.
#define TAV_METHODES_IServicePeriodeNotation(METHODE)                                              \
    METHODE(void, ModifierDateDebutEtFin, (ENTREE, uint32_t, ANumeroPeriode),                      \
            (ENTREE, double, ADateDebut), (ENTREE, double, ADateFin))
TAV_INTERFACE_DECRITE(IServicePeriodeNotation, IInterface, "{B3D94E1A-7C25-4A86-9F03-2E6B8D1C4A59}",
                      TAV_METHODES_IServicePeriodeNotation)

// The class relations of the marking periods (IServiceRelationPeriodeNotationClasse) are
// declared with the verifiers, their lowest caller:
// verify/contrats/ServiceRelationPeriodeNotationClasse.h.

// The contact details of the base: the telephone numbers follow a new country code; a row
// is created, replaced or deleted whole, or one field at a time (the telephones normalised:
// an empty number loses its code, a mobile without a code takes the base's). FaireSurChangement
// moves an owner from one row to another: the new row must not be used already
// (TResultatBaseModificationImpossible), the old one goes with AAvecSuppression. ModifierEmail
// with ACorrDefautEmailAutorise grants e-mail for a first address and withdraws it for a
// cleared one.
#define TAV_METHODES_IServiceCoordonnees(METHODE)                                                  \
    METHODE(TPtr<IResultat>, MettreAJourIndicatifsTelephonique,                                    \
            (CONST, QString, AAncienIndicatif), (CONST, QString, ANouvelIndicatif),                \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, CreerSurModele, (VAR, TypeCoordonnees, ACoordonnees),                            \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroCoordonnees),                       \
            (VAR, TypeCoordonnees, ACoordonnees))                                                  \
    TAV_CHAMP_COORDONNEES(METHODE, Adresse1, CONST, QString)                                       \
    TAV_CHAMP_COORDONNEES(METHODE, Adresse2, CONST, QString)                                       \
    TAV_CHAMP_COORDONNEES(METHODE, Adresse3, CONST, QString)                                       \
    TAV_CHAMP_COORDONNEES(METHODE, Adresse4, CONST, QString)                                       \
    TAV_CHAMP_COORDONNEES(METHODE, CodePostal, CONST, QString)                                     \
    TAV_CHAMP_COORDONNEES(METHODE, NumeroVille, ENTREE, uint32_t)                                  \
    TAV_CHAMP_COORDONNEES(METHODE, NumeroDepartement, ENTREE, uint32_t)                            \
    TAV_CHAMP_COORDONNEES(METHODE, NumeroPays, ENTREE, uint32_t)                                   \
    TAV_CHAMP_COORDONNEES(METHODE, NumeroProvince, ENTREE, uint32_t)                               \
    TAV_CHAMP_COORDONNEES(METHODE, AdressePrivee, ENTREE, bool)                                    \
    TAV_CHAMP_COORDONNEES(METHODE, TelephoneFixe, CONST, TypeTelephone)                            \
    TAV_CHAMP_COORDONNEES(METHODE, TelephonePortable, CONST, TypeTelephone)                        \
    TAV_CHAMP_COORDONNEES(METHODE, AutreTelephone, CONST, TypeTelephone)                           \
    TAV_CHAMP_COORDONNEES(METHODE, SMSAutorise, ENTREE, bool)                                      \
    TAV_CHAMP_COORDONNEES(METHODE, EmailAutorise, ENTREE, bool)                                    \
    TAV_CHAMP_COORDONNEES(METHODE, CourrierPapierAutorise, ENTREE, bool)                           \
    TAV_CHAMP_COORDONNEES(METHODE, SiteInternet, CONST, QString)                                   \
    METHODE(void, ModifierEmail, (ENTREE, uint32_t, ANumeroCoordonnees), (CONST, QString, AEmail), \
            (ENTREE, bool, ACorrDefautEmailAutorise))                                              \
    METHODE(void, FaireSurChangement, (ENTREE, uint32_t, AAncienNumero),                           \
            (ENTREE, uint32_t, ANouveauNumero), (ENTREE, bool, AAvecSuppression))                  \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroCoordonnees))                               \
    /* The town of every row given, each through ModifierNumeroVille. */                           \
    METHODE(TPtr<IResultat>, ModifierNumeroVilleTableau, (OUVERT, uint32_t, ATableauCoordonnees),  \
            (ENTREE, uint32_t, ANumeroVille), (ENTREE, TypeOptionOperationTableau, AOption))       \
    /* The country of every row given, each through ModifierNumeroPays. */                         \
    METHODE(TPtr<IResultat>, ModifierNumeroPaysTableau, (OUVERT, uint32_t, ATableauCoordonnees),   \
            (ENTREE, uint32_t, ANumeroPays), (ENTREE, TypeOptionOperationTableau, AOption))
// One field's setter of a contact-details row.
#define TAV_CHAMP_COORDONNEES(METHODE, CHAMP, MODE, TYPE)                                          \
    METHODE(void, Modifier##CHAMP, (ENTREE, uint32_t, ANumeroCoordonnees), (MODE, TYPE, A##CHAMP))
TAV_INTERFACE_DECRITE(IServiceCoordonnees, IInterface, "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}",
                      TAV_METHODES_IServiceCoordonnees)
