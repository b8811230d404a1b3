/*
 * Declares a record of switches grouped by library area, with the descriptions that let generic
 * binding code save, load and edit them. The two enumerations used by the record are described
 * first, since their value names are needed to show and read those options as text. The wrapper
 * class ties the live record to the constant defaults, and loading a file through it writes into
 * the live record. The inline function at the end is the short way to ask for the debug switch.
 */
#pragma once

#include "core/options/OptionsWrapperRTTI.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The runtime options of the libraries (set "Options Librairies"): switches of traces,
// checks and developer aids that code anywhere reads from the global record
// OptionsLibrairies. Each field's initial value is its default.

enum TypeOptionDecalage : uint8_t { cDecalageAucun, cDecalageAleatoire, cDecalageFixe };
// Names follow the order of the enumerators: they are looked up by ordinal minus the minimum, so
// cDecalageFixe, ordinal 2, takes the third one. A new enumerator needs its name at the same
// position.
TAV_INFO_TYPE_ENUMERATION(TypeOptionDecalage, u"cDecalageAucun", u"cDecalageAleatoire",
                          u"cDecalageFixe")

// What a false developer assertion does: nothing (cAssertStd), a break into the debugger
// (cAssertAsmInt3) or a dialog with the call stack (cAssertDialogue).
enum TypeOptionAssert : uint8_t { cAssertStd, cAssertAsmInt3, cAssertDialogue };
// The file holds the ordinal, 0 to 2, so reordering the enumerators would change the meaning of
// saved files.
TAV_INFO_TYPE_ENUMERATION(TypeOptionAssert, u"cAssertStd", u"cAssertAsmInt3", u"cAssertDialogue")

struct TypeOptionsLibrairies {
    struct TypeTrace {
        bool actif = false;
    };
    // The two flags that start on loosen a rule; the ones that start off add debugging or a check.
    struct TypeXi {
        bool debugxi = false;
        // A choice of three, not a flag: the article numbers are left alone, shifted at random or
        // shifted by a fixed amount. The shift serves to bring bugs to light.
        TypeOptionDecalage decalagenumeros = cDecalageAucun;
        bool verifximodifie = false;
        bool verifindexes = false;
        // While this is on, the ban on using the "current" article is not enforced.
        bool IgnoreCheckCurrent = true;
        bool autoriseZeroDansMasqueRecherche = true;
    };
    // The reaction is chosen per kind of thread, so a dialog on the main thread can go with a
    // plain debugger break on the others.
    struct TypeAssertions {
        TypeOptionAssert OptionAssertThreadPrincipal = cAssertStd;
        TypeOptionAssert OptionAssertAutreThread = cAssertStd;
    };
    struct TypeNetbase {
        bool affichageTrace = false;
        bool verificationpostlecture = false;
        bool boitechecktransactionclient = false;
        bool NouvelleBaseCommeExemple = false;
    };
    struct TypeDatabase {
        bool coutVerificateurs = false;
    };
    // tracer logs each raise of a TResultatBase, and tracerpileappel adds the call stack after it.
    // The depth matters only for that stack.
    struct TypeResultatBase {
        bool tracer = false;
        bool tracerpileappel = false;
        // -1: the whole stack.
        int32_t profondeurpileappels = -1;
    };
    struct TypeServeurHttp {
        bool ActiverKeepAlive = true;
    };
    // The packet size of 64 stands for 65536 bytes. The three traces are numbers, not flags, and 0
    // is their starting value.
    struct TypeReseau {
        // Kilobytes.
        uint32_t TaillePaquetsFlux = 64;
        // Unsigned fields are bound as tvCardinal; a stored value of the signed kind is not taken,
        // and the field keeps its value.
        uint32_t TraceChargementBase = 0;
        uint32_t TraceFormatEchangeServeur = 0;
        uint32_t TraceFormatEchangeClient = 0;
    };
    // The default is thirty seconds. Lowering the value shortens the wait, except that 0 removes
    // the limit altogether.
    struct TypeInterlocuteur {
        // Milliseconds; 0 waits for ever.
        uint32_t DelaiAttenteMax = 30000;
    };
    struct TypeGestionTransfertFlux {
        bool CalculEmpreinteFluxComplet = false;
        bool OptimisationCacheActivee = true;
        bool TraceCalculFluxMinimal = false;
    };
    struct TypeGuiOrlek {
        uint32_t DelaiEditabiliteDoubleClicMultilignes = 160;
    };
    struct TypeLancementADistance {
        bool PauseAvantLancementCopieLocale = false;
        bool Simuler = false;
    };
    // Requests and replies are checked against the schema separately, so one direction can be
    // validated alone.
    struct TypeServiceWeb {
        bool ValiderRequetes = false;
        bool ValiderReponses = false;
    };

    // The developer mode.
    bool debug = false;
    // The binding finds trace.actif at the record's address plus the offset of trace plus that of
    // actif, which works because the groups are values and not pointers.
    TypeTrace trace;
    TypeXi xi;
    TypeAssertions assertions;
    TypeNetbase netbase;
    TypeDatabase database;
    TypeResultatBase resultatbase;
    TypeServeurHttp serveurhttp;
    TypeReseau reseau;
    TypeInterlocuteur Interlocuteur;
    TypeGestionTransfertFlux GestionTransfertFlux;
    TypeGuiOrlek GuiOrlek;
    TypeLancementADistance LancementADistance;
    // Held directly in the record, like debug, so its path has no group prefix.
    bool ModeCouleursContrastees = false;
    TypeServiceWeb ServiceWeb;
};

// The record's description: its options with their descriptions, and the set's name.
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsLibrairies::TypeTrace,
                             TAV_CHAMP_OPTION(actif, "activation des traces"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsLibrairies::TypeXi, TAV_CHAMP_OPTION(debugxi, "debug des xi"),
    TAV_CHAMP_OPTION(decalagenumeros,
                     "décalage numéros articles des xi (désactivez pour cacher les bugs)"),
    TAV_CHAMP_OPTION(verifximodifie, "vérification de non validation"),
    TAV_CHAMP_OPTION(verifindexes, "vérification des indexes"),
    TAV_CHAMP_OPTION(IgnoreCheckCurrent, "ignore interdiction usage article \"courant\""),
    TAV_CHAMP_OPTION(autoriseZeroDansMasqueRecherche,
                     "autorise toujours la valeur zéro dans les champs de recherche"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsLibrairies::TypeAssertions,
    TAV_CHAMP_OPTION(OptionAssertThreadPrincipal,
                     "Point d'arrêt automatique sur assertion fausse (thread principal)"),
    TAV_CHAMP_OPTION(OptionAssertAutreThread,
                     "Point d'arrêt automatique sur assertion fausse (autre thread)"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsLibrairies::TypeNetbase,
    TAV_CHAMP_OPTION(affichageTrace, "Affichage du compte rendu de la lecture et écriture"),
    TAV_CHAMP_OPTION(verificationpostlecture, "Déclenche une vérification postlecture"),
    TAV_CHAMP_OPTION(boitechecktransactionclient,
                     "Boite si création transaction pas en simulation côté client"),
    TAV_CHAMP_OPTION(NouvelleBaseCommeExemple, "Nouvelle base considérée comme base exemple"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsLibrairies::TypeDatabase,
    TAV_CHAMP_OPTION(
        coutVerificateurs,
        "Trace dans le journal du débogueur la durée des vérificateurs les plus coûteux"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsLibrairies::TypeResultatBase,
    TAV_CHAMP_OPTION(tracer, "Trace dans le journal du débogueur chaque levée d'un TResultatBase"),
    TAV_CHAMP_OPTION(tracerpileappel, "Trace dans le journal du débogueur la pile d'appels après "
                                      "chaque levée d'un TResultatBase"),
    TAV_CHAMP_OPTION(profondeurpileappels,
                     "Profondeur pile d'appels (-1 pour tracer la pile complète)"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsLibrairies::TypeServeurHttp,
                             TAV_CHAMP_OPTION(ActiverKeepAlive, "Activer le keep-alive"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsLibrairies::TypeReseau,
    TAV_CHAMP_OPTION(TaillePaquetsFlux, "Taille des \"paquets\" lors de l'envoi de flux (en Ko)"),
    TAV_CHAMP_OPTION(TraceChargementBase, "Trace des temps de transfert de flux"),
    TAV_CHAMP_OPTION(TraceFormatEchangeServeur,
                     "Niveau de trace du format des échanges du composant TKvServeur"),
    TAV_CHAMP_OPTION(TraceFormatEchangeClient,
                     "Niveau de trace du format des échanges du composant TKvClient"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsLibrairies::TypeInterlocuteur,
                             TAV_CHAMP_OPTION(DelaiAttenteMax,
                                              "Attente maximale par un TTimeoutInterlocuteur "
                                              "(milli-secondes). 0 pour une attente infinie"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsLibrairies::TypeGestionTransfertFlux,
    TAV_CHAMP_OPTION(CalculEmpreinteFluxComplet,
                     "Calcule une empreinte du flux complet côté serveur"),
    TAV_CHAMP_OPTION(OptimisationCacheActivee,
                     "Active l'optimisation du cache pour certaines tables"),
    TAV_CHAMP_OPTION(TraceCalculFluxMinimal, "Activation trace de la fabrication du flux minimum"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsLibrairies::TypeGuiOrlek,
    TAV_CHAMP_OPTION(DelaiEditabiliteDoubleClicMultilignes,
                     "Pour que l'édition de cellule fonctionne avec élément multilignes"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsLibrairies::TypeLancementADistance,
    TAV_CHAMP_OPTION(PauseAvantLancementCopieLocale,
                     "Debug du lancement à distance (pour afficher une pause avant le lancement de "
                     "la copie locale)"),
    TAV_CHAMP_OPTION(Simuler,
                     "Test du lancement à distance (pour simuler un lancement à distance)"))
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsLibrairies::TypeServiceWeb,
    TAV_CHAMP_OPTION(ValiderRequetes,
                     "Les requêtes du service web sont validées par rapport au schéma"),
    TAV_CHAMP_OPTION(ValiderReponses,
                     "Les réponses du service web sont validées par rapport au schéma"))
template <> struct TAttributsTypeDe<TypeOptionsLibrairies> {
    static constexpr const char16_t *DeclNomOptions = u"Options Librairies";
};
// Groups are gone into whether or not they carry a text, so TAV_CHAMP is enough for them; a scalar
// listed that way would be left out of the options.
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeOptionsLibrairies,
    TAV_CHAMP_OPTION(debug, "active le mode de debug (accès aux menus + infos détaillées)"),
    TAV_CHAMP(trace), TAV_CHAMP(xi), TAV_CHAMP(assertions), TAV_CHAMP(netbase), TAV_CHAMP(database),
    TAV_CHAMP(resultatbase), TAV_CHAMP(serveurhttp), TAV_CHAMP(reseau), TAV_CHAMP(Interlocuteur),
    TAV_CHAMP(GestionTransfertFlux), TAV_CHAMP(GuiOrlek), TAV_CHAMP(LancementADistance),
    TAV_CHAMP_OPTION(ModeCouleursContrastees, "Mode contrasté pour les listes"),
    TAV_CHAMP(ServiceWeb))

// The program's values; main thread.
extern TypeOptionsLibrairies OptionsLibrairies;
// Kept apart from the live record so that a load cannot alter it: the comparison with the default
// and the reset of an option both start from these values.
extern const TypeOptionsLibrairies DefautsOptionsLibrairies;

// An instance keeps its own copies of the option values: editing an option changes the copy, and
// Valider writes the copies into OptionsLibrairies.
class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies> {
    using TParent = TOptionsWrapperRTTI<TypeOptionsLibrairies>;
    TAV_CLASSE(TOptionsWrapperLibrairies, TParent)
public:
    // Bound to OptionsLibrairies, with DefautsOptionsLibrairies.
    TOptionsWrapperLibrairies();
};

// The developer mode of the program (OptionsLibrairies.debug).
inline bool ModeDeveloppeur() { return OptionsLibrairies.debug; }
