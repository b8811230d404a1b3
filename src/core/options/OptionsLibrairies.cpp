#include "core/options/OptionsLibrairies.h"

TypeOptionsLibrairies OptionsLibrairies;
const TypeOptionsLibrairies DefautsOptionsLibrairies;

template <> struct TDeclarationOptions<TypeOptionsLibrairies::TypeTrace> {
    using T = TypeOptionsLibrairies::TypeTrace;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(actif, "activation des traces");
    }
};

template <> struct TDeclarationOptions<TypeOptionsLibrairies::TypeXi> {
    using T = TypeOptionsLibrairies::TypeXi;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(debugxi, "debug des xi");
        TAV_DECL_OPTION(decalagenumeros,
                        "décalage numéros articles des xi (désactivez pour cacher les bugs)");
        TAV_DECL_OPTION(verifximodifie, "vérification de non validation");
        TAV_DECL_OPTION(verifindexes, "vérification des indexes");
        TAV_DECL_OPTION(IgnoreCheckCurrent, "ignore interdiction usage article \"courant\"");
        TAV_DECL_OPTION(autoriseZeroDansMasqueRecherche,
                        "autorise toujours la valeur zéro dans les champs de recherche");
    }
};

template <> struct TDeclarationOptions<TypeOptionsLibrairies::TypeAssertions> {
    using T = TypeOptionsLibrairies::TypeAssertions;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(OptionAssertThreadPrincipal,
                        "Point d'arrêt automatique sur assertion fausse (thread principal)");
        TAV_DECL_OPTION(OptionAssertAutreThread,
                        "Point d'arrêt automatique sur assertion fausse (autre thread)");
    }
};

template <> struct TDeclarationOptions<TypeOptionsLibrairies::TypeNetbase> {
    using T = TypeOptionsLibrairies::TypeNetbase;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(affichageTrace, "Affichage du compte rendu de la lecture et écriture");
        TAV_DECL_OPTION(verificationpostlecture, "Déclenche une vérification postlecture");
        TAV_DECL_OPTION(boitechecktransactionclient,
                        "Boite si création transaction pas en simulation côté client");
        TAV_DECL_OPTION(NouvelleBaseCommeExemple, "Nouvelle base considérée comme base exemple");
    }
};

template <> struct TDeclarationOptions<TypeOptionsLibrairies::TypeDatabase> {
    using T = TypeOptionsLibrairies::TypeDatabase;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(
            coutVerificateurs,
            "Trace dans le journal du débogueur la durée des vérificateurs les plus coûteux");
    }
};

template <> struct TDeclarationOptions<TypeOptionsLibrairies::TypeResultatBase> {
    using T = TypeOptionsLibrairies::TypeResultatBase;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(tracer,
                        "Trace dans le journal du débogueur chaque levée d'un TResultatBase");
        TAV_DECL_OPTION(tracerpileappel,
                        "Trace dans le journal du débogueur la pile d'appels après "
                        "chaque levée d'un TResultatBase");
        TAV_DECL_OPTION(profondeurpileappels,
                        "Profondeur pile d'appels (-1 pour tracer la pile complète)");
    }
};

template <> struct TDeclarationOptions<TypeOptionsLibrairies::TypeServeurHttp> {
    using T = TypeOptionsLibrairies::TypeServeurHttp;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(ActiverKeepAlive, "Activer le keep-alive");
    }
};

template <> struct TDeclarationOptions<TypeOptionsLibrairies::TypeReseau> {
    using T = TypeOptionsLibrairies::TypeReseau;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(TaillePaquetsFlux,
                        "Taille des \"paquets\" lors de l'envoi de flux (en Ko)");
        TAV_DECL_OPTION(TraceChargementBase, "Trace des temps de transfert de flux");
        TAV_DECL_OPTION(TraceFormatEchangeServeur,
                        "Niveau de trace du format des échanges du composant TKvServeur");
        TAV_DECL_OPTION(TraceFormatEchangeClient,
                        "Niveau de trace du format des échanges du composant TKvClient");
    }
};

template <> struct TDeclarationOptions<TypeOptionsLibrairies::TypeInterlocuteur> {
    using T = TypeOptionsLibrairies::TypeInterlocuteur;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(DelaiAttenteMax, "Attente maximale par un TTimeoutInterlocuteur "
                                         "(milli-secondes). 0 pour une attente infinie");
    }
};

template <> struct TDeclarationOptions<TypeOptionsLibrairies::TypeGestionTransfertFlux> {
    using T = TypeOptionsLibrairies::TypeGestionTransfertFlux;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(CalculEmpreinteFluxComplet,
                        "Calcule une empreinte du flux complet côté serveur");
        TAV_DECL_OPTION(OptimisationCacheActivee,
                        "Active l'optimisation du cache pour certaines tables");
        TAV_DECL_OPTION(TraceCalculFluxMinimal,
                        "Activation trace de la fabrication du flux minimum");
    }
};

template <> struct TDeclarationOptions<TypeOptionsLibrairies::TypeGuiOrlek> {
    using T = TypeOptionsLibrairies::TypeGuiOrlek;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(DelaiEditabiliteDoubleClicMultilignes,
                        "Pour que l'édition de cellule fonctionne avec élément multilignes");
    }
};

template <> struct TDeclarationOptions<TypeOptionsLibrairies::TypeLancementADistance> {
    using T = TypeOptionsLibrairies::TypeLancementADistance;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(
            PauseAvantLancementCopieLocale,
            "Debug du lancement à distance (pour afficher une pause avant le lancement de "
            "la copie locale)");
        TAV_DECL_OPTION(Simuler,
                        "Test du lancement à distance (pour simuler un lancement à distance)");
    }
};

template <> struct TDeclarationOptions<TypeOptionsLibrairies::TypeServiceWeb> {
    using T = TypeOptionsLibrairies::TypeServiceWeb;
    static void Declarer(TDeclarateurOptions<T> &D) {
        TAV_DECL_OPTION(ValiderRequetes,
                        "Les requêtes du service web sont validées par rapport au schéma");
        TAV_DECL_OPTION(ValiderReponses,
                        "Les réponses du service web sont validées par rapport au schéma");
    }
};

QString TDeclarationOptions<TypeOptionsLibrairies>::NomOptions() {
    return QStringLiteral("Options Librairies");
}

void TDeclarationOptions<TypeOptionsLibrairies>::Declarer(
    TDeclarateurOptions<TypeOptionsLibrairies> &D) {
    using T = TypeOptionsLibrairies;
    TAV_DECL_OPTION(debug, "active le mode de debug (accès aux menus + infos détaillées)");
    TAV_DECL_GROUPE(trace);
    TAV_DECL_GROUPE(xi);
    TAV_DECL_GROUPE(assertions);
    TAV_DECL_GROUPE(netbase);
    TAV_DECL_GROUPE(database);
    TAV_DECL_GROUPE(resultatbase);
    TAV_DECL_GROUPE(serveurhttp);
    TAV_DECL_GROUPE(reseau);
    TAV_DECL_GROUPE(Interlocuteur);
    TAV_DECL_GROUPE(GestionTransfertFlux);
    TAV_DECL_GROUPE(GuiOrlek);
    TAV_DECL_GROUPE(LancementADistance);
    TAV_DECL_OPTION(ModeCouleursContrastees, "Mode contrasté pour les listes");
    TAV_DECL_GROUPE(ServiceWeb);
}

TOptionsWrapperLibrairies::TOptionsWrapperLibrairies()
    : TParent(OptionsLibrairies, DefautsOptionsLibrairies) {}
