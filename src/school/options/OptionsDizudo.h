/*
 * Pairs one plain record of option values with a parallel type description, from which the generic
 * wrapper can work without naming a field. Nested structs group related options: each has its own
 * description, and the outer one then refers to the group as a plain member. The record has a
 * mutable instance and a constant one that keeps the initial values, and the wrapper's constructor
 * hands both to its base. Once the set is loaded, code reads the mutable record directly. A new
 * option therefore goes in two places, the struct and the matching description.
 */
#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/options/OptionsWrapperRTTI.h"
#include "school/types/OptionsCalcul.h"

#include <QString>
#include <cstdint>

// The runtime options of the school product line (set "Options DIZUDO"): developer
// switches, limits of the evaluator and the solver, test addresses. Code reads the global
// record OptionsDizudo. Each field's initial value is its default; the test addresses are
// placeholders of the reserved ".invalid" domain, as in the core's sets.

enum TypeActivationVerificateur : uint8_t {
    // The ordinals 0 to 2 run from the widest activation to none, and the type description relies
    // on this order.
    TAV_ActifSurTouteVerificationBase,
    TAV_ActifEnVerificationManuelle,
    TAV_Inactif
};
// The names go by position, so they must follow the enumerators one for one: TAV_Inactif, ordinal
// 2, is the third name. Inserting or moving an enumerator needs the same change here.
TAV_INFO_TYPE_ENUMERATION(TypeActivationVerificateur, u"TAV_ActifSurTouteVerificationBase",
                          u"TAV_ActifEnVerificationManuelle", u"TAV_Inactif")

enum TypeCachePartiesLiees : uint8_t { cCacheListePartiesLiees, cCacheArbre };
TAV_INFO_TYPE_ENUMERATION(TypeCachePartiesLiees, u"cCacheListePartiesLiees", u"cCacheArbre")
using TypeModeCachePartiesLiees =
    TEnsembleDe<TypeCachePartiesLiees, cCacheListePartiesLiees, cCacheArbre>;
// The bounds 0 and 1 are the ordinals of cCacheListePartiesLiees and cCacheArbre. Another cache
// kind after them would have to raise this upper bound together with the last element given to
// TEnsembleDe.
TAV_INFO_TYPE_ENSEMBLE(TypeModeCachePartiesLiees, TypeCachePartiesLiees, 0, 1)

// Which of two changes wins on a locked week.
enum TypeModeVerrouSemaines : uint8_t { cVerrousSemainesPrioritaires, cVerrousSemainesSecondaires };
// Ordinal 0 is the policy where the locks have priority and ordinal 1 the one where they are
// secondary; the names keep that order.
TAV_INFO_TYPE_ENUMERATION(TypeModeVerrouSemaines, u"cVerrousSemainesPrioritaires",
                          u"cVerrousSemainesSecondaires")

struct TypeOptionsDizudo {
    struct TypeSTSSconetCommun {
        bool ExportSTSCommun = false;
    };
    struct TypeExportXmlVersEnt {
        // When true, the domain is also given as text in a comment, which helps to read the export
        // by eye.
        bool aveccommentairedomaine = false;
    };
    struct TypeRudizedoridere {
        // The switch and its folder are separate fields: changing dossierexport does not turn this
        // on.
        bool exporterfluxdansfichiers = false;
        // Each doubled backslash is one character in the value, which ends with a separator.
        QString dossierexport = QStringLiteral("c:\\temp\\");
        // Kept apart from urltest, so the test address can stay filled in while it is not in use.
        bool utiliserurldetest = false;
        QString urltest = QStringLiteral("https://rudizedoridere.test.invalid/");
        bool urlDiveraDEV = false;
    };
    struct TypeGestionSemaines {
        // The default is ordinal 1, not the first enumerator, so a zeroed field would mean the
        // opposite policy, cVerrousSemainesPrioritaires.
        TypeModeVerrouSemaines ModeVerrou = cVerrousSemainesSecondaires;
        // When true, sibling courses are held to have no pupils in common.
        bool EmpecherElevesEnCommunCoursFreres = true;
    };
    struct TypeEvaluateur {
        bool activer_surdiagnostics = false;
        bool tracer_lundi_neweval = false;
        // Meant for interactive tests, where evaluations would otherwise not run in automatic
        // mode.
        bool forcer_mode_automatique = false;
        // An optimisation of the search for cousins, limited to homogeneous parent courses;
        // turning it off is a way to compare with the plain search.
        bool optimiser_cousins_peres_homogenes = true;
        // This limit and the two after it bound the work on unanchored parent courses from
        // different sides: arrangements, combinations searched, and number of children. They are
        // independent, so raising one leaves the other two in force.
        int32_t max_agencements_pere_desancres = 240;
        int32_t max_combinatoire_pere_desancres = 300;
        int32_t max_fils_pere_desancres = 30;
        // This is a set, not a choice between two modes: both caches are in it by default, either
        // can be taken out alone, and the empty set names neither.
        TypeModeCachePartiesLiees avec_cache_parties_liees{cCacheListePartiesLiees, cCacheArbre};
        TypeStrategieCliques strategie_cliques = cCliquesParJour;
        // Chooses the optimisation goal. False, the default, maximises the number of free
        // half-days; true minimises the useless duration instead. The two goals replace each other
        // and are not added together.
        bool duree_inutile = false;
        // Weighs the correction made for a place that is the only one on its day. It is an
        // integer, so finer tuning than one unit is not possible.
        int32_t coeff_place_unique = 234;
    };
    struct TypeBrolet {
        bool guiplus = false;
        // Covers the traces of the business unit tests: imports, complex courses and the
        // distribution of rooms.
        bool trace = false;
        bool tmp = false;
        // The sense is negative: true silences the message about a base from past years, false
        // keeps it.
        bool sans_message_ancienne_base = false;
        // Concerns printed blocks only; the general display of course numbers has its own switch,
        // aff_numero_cours.
        bool numeros_cours_blocs_impression = false;
    };
    struct TypeDateEffet {
        // When true, a change made from an effective date overwrites the later history that
        // already exists, so turning this off changes what is kept and not just what is shown.
        bool AvecOubli = true;
        // The title bars can offer two different dates. This switch shows the one used for
        // actions, AfficherBarreDateAff the one used for display, and either can be shown without
        // the other.
        bool AfficherBarreDateAction = false;
        bool AfficherBarreDateAff = false;
        // When true, weeks already past can be chosen as well.
        bool SemainesPasseesAutorisees = true;
    };
    struct TypeCoursComplexes {
        // The group names shown when the form opens are those that would be generated: a preview,
        // not groups already created.
        bool SimulerGenererGroupesDesOuvertureFiche = true;
        // A partition is not reused when more than this number of new parts would have to be
        // created in it. With 2, a partition that lacks two parts can still be reused, while one
        // that lacks three is passed over.
        int32_t LimiteNbPartiesCompletantPartition = 2;
        // When true, the StdPermutable distribution is kept to the case of three teachers and two
        // classes.
        bool RestreindreModeStdPermutable = true;
        // Generic subjects are ignored only when the course being distributed has none itself.
        bool AdapterUtilisationMatieresGeneriques = true;
        bool colorisation_speciale_pere_heterogenes = false;
        // When true, parent courses with partial resources are not split and rely on the internal
        // domain object instead.
        bool peres_non_frationnables_si_partiels = false;
    };
    // CheminSupp is common to import and export, whereas each of the three paths after it serves a
    // single operation.
    struct TypeNetSynchro {
        // "%s" takes the host's own part.
        QString URL = QStringLiteral("https://%s.netsynchro.test.invalid");
        // The leading slash is needed because URL ends without one; an edited value has to keep
        // exactly one separator between the two.
        QString CheminSupp = QStringLiteral("/netsync/api/flux");
        QString CheminExport = QStringLiteral("/envoi/async");
        QString CheminImport = QStringLiteral("/recup/async");
        // Unlike the other three paths, this one ends with a slash, so what is appended to it
        // needs no separator of its own.
        QString CheminTache = QStringLiteral("/tache/");
        bool SupportV17 = true;
        bool ExportVieEtablissement = true;
        // Has to be true for the test address below to be meant; filling in UrlTestVieEtab alone
        // does not change this switch.
        bool UrlTestVieEtabActive = false;
        QString UrlTestVieEtab = QStringLiteral("https://vieetablissement.test.invalid/");
    };
    struct TypeMiseEnServiceBase {
        // Both switches concern putting a base into service on a DV server and differ by the
        // client it is done from: TAV here, DV in the next one.
        bool DepuisClientTavSurServeurDv = false;
        bool DepuisClientDvSurServeurDv = false;
    };
    struct TypeFluxModelesConfigurationENT {
        // The sense is negative: true stops the automatic download at start-up, and the default
        // false lets it run.
        bool DesactiverTelechargementAuto = false;
        bool UrlSimulationActive = false;
        QString Url = QStringLiteral("https://modelesent.test.invalid/flux.xml");
        // 0: the task's own delay.
        int32_t DecalageTacheAuto = 0;
    };

    // Not the same variable as the debug field of OptionsProgramme: setting one leaves the other
    // unchanged.
    bool debug = false;
    // When true, half-days on which the pupil is on a placement are left out of the count of
    // absences.
    bool EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false;
    // The groups sit among the single options, and the description of the whole record lists the
    // members in this same order. Keeping the two aligned makes a missing entry easy to spot.
    TypeSTSSconetCommun STSSconetCommun;
    // Applies to weeks that are holidays from end to end, not to a week with a single holiday in
    // it.
    bool PasDAbsencesSurSemainesFeriees = false;
    // The default is the middle value: overlapping courses are checked when a verification is
    // asked for by hand, not at each verification of the base.
    TypeActivationVerificateur VerificateurSuperpositionCours = TAV_ActifEnVerificationManuelle;
    TypeExportXmlVersEnt exportxmlversent;
    TypeRudizedoridere rudizedoridere;
    TypeGestionSemaines GestionSemaines;
    TypeEvaluateur evaluateur;
    TypeBrolet brolet;
    TypeDateEffet date_effet;
    // Used when bases are merged: true takes the planned services of the source.
    bool remplacement_service_prev = false;
    TypeCoursComplexes CoursComplexes;
    bool NotifDebugImportAffichee = false;
    // Writes the duration of an import from another base to a file; the notifications of that
    // import depend on NotifDebugImportAffichee instead.
    bool EnregistreTempsImports = false;
    // When two bases are merged, true converts the grid settings of the source base if they need
    // it.
    bool ConversionGrilleBaseSource = false;
    // When true, the periods of educational pathways are computed from the pupils' actual presence
    // in their classes.
    bool CalculPeriodeParcoursAvecPresenceEleve = true;
    TypeNetSynchro NetSynchro;
    bool TraceRattachementsCDTsAuto = false;
    // When true, the waiting time of LatenceImportAutomatique is no longer applied; its default of
    // 200 seconds matters only while this is false.
    bool ForcerImportAUTOTAV = false;
    bool UtiliseTFileLogger = true;
    // Seconds.
    int32_t LatenceImportAutomatique = 200;
    bool UtiliseFonctionQuassinDomaineLien = false;
    TypeMiseEnServiceBase MiseEnServiceBase;
    bool aff_numero_cours = false;
    bool ActiverSynchroPersonnel = true;
    bool AutoriserCreationNouvelEtablissement = false;
    // The reasons concern pupils who are present although their attendance is not compulsory.
    bool CalculRaisonSansCoursNonAttendu = false;
    TypeFluxModelesConfigurationENT fluxModelesConfigurationENT;
    // Percent of a cell, 0 to 40.
    int32_t PourcentageMargeSupplXPlaceImpossible = 25;
    bool AvecMultiMarquesSurGrilleMonoCycleTAV = true;
    // The two external sources, esidoc and vidiv, are switched separately, so one can be stopped
    // while the other goes on.
    bool ActiverRecuperationDonneesEsidoc = true;
    bool ActiverRecuperationDonneesVidiv = true;
    // Off by default, unlike the two retrieval switches before it; it concerns only the preview of
    // the reports.
    bool ActiverVisualisationBulletinLSU = false;
    // Shared pupils of two resources from their memberships' date intervals, not week by week.
    bool ElevesEnCommunParIntervalles = false;
    // In the conflicts of a course, shared pupils are looked for only in the weeks a
    // relation is not yet known to conflict in.
    bool ElevesParSemaineDansConflits = false;
};

// The record's description: its options with their descriptions, and the set's name.
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsDizudo::TypeSTSSconetCommun,
                             TAV_CHAMP_OPTION(ExportSTSCommun,
                                              "Active l'export des services commun TAV DORVANE"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsDizudo::TypeExportXmlVersEnt,
                             TAV_CHAMP_OPTION(aveccommentairedomaine,
                                              "ajoute en commentaire le domaine en chaine"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsDizudo::TypeRudizedoridere,
                             TAV_CHAMP_OPTION(exporterfluxdansfichiers,
                                              "exporter flux vers des fichiers pour tests"),
                             TAV_CHAMP_OPTION(dossierexport, "dossier export pour tests"),
                             TAV_CHAMP_OPTION(utiliserurldetest, "utiliser l'url de test"),
                             TAV_CHAMP_OPTION(urltest, "url de test"),
                             TAV_CHAMP_OPTION(urlDiveraDEV, "url de developpement DIVERA"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsDizudo::TypeGestionSemaines,
    TAV_CHAMP_OPTION(ModeVerrou, "Politique des modifs annuelles sur les semaines verrouillées"),
    TAV_CHAMP_OPTION(EmpecherElevesEnCommunCoursFreres,
                     "Elèves en commun impossible pour des cours frères"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsDizudo::TypeEvaluateur,
    TAV_CHAMP_OPTION(activer_surdiagnostics, "activation des surdiagnostics"),
    TAV_CHAMP_OPTION(tracer_lundi_neweval, "tracer nouvelles évaluations lundi matin"),
    TAV_CHAMP_OPTION(forcer_mode_automatique,
                     "Force les évaluations en mode automatique, pour tests interactifs"),
    TAV_CHAMP_OPTION(optimiser_cousins_peres_homogenes,
                     "Optimise la recherche des cousins pour cours pères homogènes"),
    TAV_CHAMP_OPTION(max_agencements_pere_desancres, "Limite pour les cours pères désancrés"),
    TAV_CHAMP_OPTION(max_combinatoire_pere_desancres,
                     "Limite combinatoire pour recherche agencement"),
    TAV_CHAMP_OPTION(max_fils_pere_desancres,
                     "Limite nb fils pour les cours pères désancrés (TAV-8741)"),
    TAV_CHAMP_OPTION(avec_cache_parties_liees, "Active le cache pour les parties liées"),
    TAV_CHAMP_OPTION(strategie_cliques, "Gestion du pb classes-parties"),
    TAV_CHAMP_OPTION(duree_inutile, "[Optimisation] minimise la durée inutile au lieu de "
                                    "maximiser le nombre de 1/2J libres"),
    TAV_CHAMP_OPTION(coeff_place_unique, "Coefficient rectification place unique sur un jour"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsDizudo::TypeBrolet, TAV_CHAMP_OPTION(guiplus, "débride ou complète certaines GUI"),
    TAV_CHAMP_OPTION(trace, "traces dans tests unitaires métier (import, cours complexes, "
                            "répartition salles"),
    TAV_CHAMP_OPTION(tmp, "debug tmp, code d'aide au debug/inspection"),
    TAV_CHAMP_OPTION(sans_message_ancienne_base,
                     "désactive le message si base des années écoulées"),
    TAV_CHAMP_OPTION(numeros_cours_blocs_impression, "numéros cours dans blocs imprimés"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsDizudo::TypeDateEffet,
    TAV_CHAMP_OPTION(AvecOubli, "Avec écrasement des historiques \"futurs\" existant déjà"),
    TAV_CHAMP_OPTION(AfficherBarreDateAction,
                     "Afficher le choix de la date d'effet dans les barres de titre, utilisée "
                     "pour actions"),
    TAV_CHAMP_OPTION(AfficherBarreDateAff,
                     "Afficher le choix de la date d'effet dans les barres de titre, utilisée "
                     "pour affichage"),
    TAV_CHAMP_OPTION(SemainesPasseesAutorisees, "Permettre de choisir des semaines dans le passer"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsDizudo::TypeCoursComplexes,
    TAV_CHAMP_OPTION(SimulerGenererGroupesDesOuvertureFiche,
                     "Montrer dès l'ouverture les noms de groupes qui seraient générés"),
    TAV_CHAMP_OPTION(LimiteNbPartiesCompletantPartition,
                     "Ne pas réutiliser une partition s'il faut y créer plus de N nouvelles "
                     "parties"),
    TAV_CHAMP_OPTION(RestreindreModeStdPermutable,
                     "Restreindre la répartition StdPermutable au cas 3 profs 2 classes"),
    TAV_CHAMP_OPTION(AdapterUtilisationMatieresGeneriques,
                     "Ignorer les matières générique pour répartir un cours n'en ayant pas"),
    TAV_CHAMP_OPTION(colorisation_speciale_pere_heterogenes,
                     "Compromis pour visu diagnostics des pères hétérogènes"),
    TAV_CHAMP_OPTION(peres_non_frationnables_si_partiels,
                     "Les pères avec ressources partielles ne se fractionnement pas mais "
                     "utilisent l'objet domaine interne"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsDizudo::TypeNetSynchro, TAV_CHAMP_OPTION(URL, "URL d'import ou d'export NetSynchro"),
    TAV_CHAMP_OPTION(CheminSupp, "Chemin supplémentaire du flux commun import et export"),
    TAV_CHAMP_OPTION(CheminExport, "Chemin supplémentaire spécifique à l'export"),
    TAV_CHAMP_OPTION(CheminImport, "Chemin supplémentaire spécifique à l'import"),
    TAV_CHAMP_OPTION(CheminTache,
                     "Chemin supplémentaire spécifique à l'interrogation de l'etat d'une tâche"),
    TAV_CHAMP_OPTION(SupportV17, "Support NetSynchro 17 (LSU, LSL)"),
    TAV_CHAMP_OPTION(ExportVieEtablissement, "Activer l'export vie établissement"),
    TAV_CHAMP_OPTION(UrlTestVieEtabActive,
                     "activation url de test de demande d'export Vie Etablissement"),
    TAV_CHAMP_OPTION(UrlTestVieEtab, "url de test de demande d'export Vie Etablissement"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsDizudo::TypeMiseEnServiceBase,
    TAV_CHAMP_OPTION(DepuisClientTavSurServeurDv,
                     "Mettre en service une base sur Serveur DV depuis Client TAV"),
    TAV_CHAMP_OPTION(DepuisClientDvSurServeurDv,
                     "Mettre en service une base sur Serveur DV depuis Client DV"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsDizudo::TypeFluxModelesConfigurationENT,
    TAV_CHAMP_OPTION(DesactiverTelechargementAuto, "Desactiver telechargement auto sur demarrage"),
    TAV_CHAMP_OPTION(UrlSimulationActive, "Url simulation active"),
    TAV_CHAMP_OPTION(Url, "Url téléchargement flux xml"),
    TAV_CHAMP_OPTION(DecalageTacheAuto,
                     "Forcer décalage démarrage tâche actualisation flux modèles ENT (0 pour "
                     "utiliser la valeur par défaut)"))
template <> struct TAttributsTypeDe<TypeOptionsDizudo> {
    // Attaches the set's name to the record type. An explicit specialisation must be declared
    // before anything instantiates the template for that type, so it has to stay ahead of code
    // that reads the name.
    static constexpr const char16_t *DeclNomOptions = u"Options DIZUDO";
};
// Two kinds of entry are mixed here. TAV_CHAMP_OPTION carries the text of a single option, while
// TAV_CHAMP names a nested group without text, because the group's options have theirs in the
// descriptions above. Renaming a member means renaming its entry too.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsDizudo,
    TAV_CHAMP_OPTION(debug, "active le mode de debug (accès aux menus + infos détaillées)"),
    TAV_CHAMP_OPTION(EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences,
                     "DORVANE - Paramètre > Abs : activer l'option qui permet de ne pas compter "
                     "les DJ où l'élève est en stage"),
    TAV_CHAMP(STSSconetCommun),
    TAV_CHAMP_OPTION(PasDAbsencesSurSemainesFeriees,
                     "Pas d'absences sur semaines completes fériées"),
    TAV_CHAMP_OPTION(VerificateurSuperpositionCours, "Vérification de la suprposition des cours"),
    TAV_CHAMP(exportxmlversent), TAV_CHAMP(rudizedoridere), TAV_CHAMP(GestionSemaines),
    TAV_CHAMP(evaluateur), TAV_CHAMP(brolet), TAV_CHAMP(date_effet),
    TAV_CHAMP_OPTION(remplacement_service_prev,
                     "Fusion : utiliser les services previsionnels sources"),
    TAV_CHAMP(CoursComplexes),
    TAV_CHAMP_OPTION(NotifDebugImportAffichee,
                     "Affiche les notifications de debug pour l'import depuis une autre base."),
    TAV_CHAMP_OPTION(EnregistreTempsImports,
                     "Enregistre dans un fichier le temps mis par l'import des données depuis "
                     "une autre base."),
    TAV_CHAMP_OPTION(ConversionGrilleBaseSource,
                     "Convertire les paramètres de grille de la base source si necessaire pour "
                     "la fusion de deux bases"),
    TAV_CHAMP_OPTION(CalculPeriodeParcoursAvecPresenceEleve,
                     "Calcule les périodes pour les parcours éducatifs en étroit lien avec la "
                     "présence des élèves dans leurs classes."),
    TAV_CHAMP(NetSynchro),
    TAV_CHAMP_OPTION(TraceRattachementsCDTsAuto, "Activer la trace dans Rattachements CDTs auto"),
    TAV_CHAMP_OPTION(ForcerImportAUTOTAV,
                     "Forcer L'import AUTO TAV (ne plus appliquer le temps de latence)"),
    TAV_CHAMP_OPTION(UtiliseTFileLogger,
                     "Utiliser un file logger pour l'import depuis une autre base"),
    TAV_CHAMP_OPTION(LatenceImportAutomatique, "Latence import automatique TAV (en secondes)"),
    TAV_CHAMP_OPTION(UtiliseFonctionQuassinDomaineLien,
                     "Quassin : Utiliser ma fonction pour tester le domaine des liens"),
    TAV_CHAMP(MiseEnServiceBase), TAV_CHAMP_OPTION(aff_numero_cours, "affiche le numéro des cours"),
    TAV_CHAMP_OPTION(ActiverSynchroPersonnel,
                     "Activer la synchro des personnels avec la Base Utilisateur (uniquement "
                     "désactivable sur le dodudadiv)"),
    TAV_CHAMP_OPTION(AutoriserCreationNouvelEtablissement,
                     "Afficher le bouton de création d'un nouvel établissement"),
    TAV_CHAMP_OPTION(CalculRaisonSansCoursNonAttendu,
                     "Calcul les raisons pour lesquels les élèves dont la présence n'est pas "
                     "obligatoire dans l'établissement sont présent"),
    TAV_CHAMP(fluxModelesConfigurationENT),
    TAV_CHAMP_OPTION(PourcentageMargeSupplXPlaceImpossible,
                     "Marge cx supplémentaire grille place impossible en pourcentage cellule 0 "
                     "à 40%"),
    TAV_CHAMP_OPTION(AvecMultiMarquesSurGrilleMonoCycleTAV,
                     "Multi sélection sur nouvelle grille mono cycle d'TAV"),
    TAV_CHAMP_OPTION(ActiverRecuperationDonneesEsidoc,
                     "Activation de la récupération des données externes esidoc"),
    TAV_CHAMP_OPTION(ActiverRecuperationDonneesVidiv,
                     "Activation de la récupération des données externes vidiv"),
    TAV_CHAMP_OPTION(ActiverVisualisationBulletinLSU,
                     "Activation de la prévisualisation des bulletins LSU"),
    TAV_CHAMP_OPTION(ElevesEnCommunParIntervalles,
                     "Calcul des élèves en commun par intervalles de dates"),
    TAV_CHAMP_OPTION(ElevesParSemaineDansConflits,
                     "Élèves en commun semaine par semaine dans les conflits de cours"))

// The program's values; main thread.
extern TypeOptionsDizudo OptionsDizudo;
// A const object at namespace scope has internal linkage unless declared extern. This declaration,
// seen by the source file before its definition, lets other files link to the same defaults.
extern const TypeOptionsDizudo DefautsOptionsDizudo;

// Adds only a constructor to the generic wrapper, which is instantiated on the record type and so
// depends on its description being complete above.
class TOptionsWrapperDizudo : public TOptionsWrapperRTTI<TypeOptionsDizudo> {
    using TParent = TOptionsWrapperRTTI<TypeOptionsDizudo>;
    // The class itself, through ClassType(), is what ChargerOptionsDizudo passes to the loader,
    // not an instance.
    TAV_CLASSE(TOptionsWrapperDizudo, TParent)
public:
    // Bound to OptionsDizudo, with DefautsOptionsDizudo.
    TOptionsWrapperDizudo();
};

// Reads the set's saved file into OptionsDizudo, as ChargerOptionsCore does for the core's
// sets; called by main right after it.
void ChargerOptionsDizudo();
