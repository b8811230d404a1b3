#pragma once

#include "core/options/OptionsWrapperRTTI.h"
#include "core/serialisation/InfoType.h"

#include <cstdint>

// The runtime options of the libraries (set "Options Librairies"): switches of traces,
// checks and developer aids that code anywhere reads from the global record
// OptionsLibrairies. Each field's initial value is its default.

enum TypeOptionDecalage : uint8_t { cDecalageAucun, cDecalageAleatoire, cDecalageFixe };
TAV_INFO_TYPE_ENUMERATION(TypeOptionDecalage, u"cDecalageAucun", u"cDecalageAleatoire",
                          u"cDecalageFixe")

// What a false developer assertion does: nothing (cAssertStd), a break into the debugger
// (cAssertAsmInt3) or a dialog with the call stack (cAssertDialogue).
enum TypeOptionAssert : uint8_t { cAssertStd, cAssertAsmInt3, cAssertDialogue };
TAV_INFO_TYPE_ENUMERATION(TypeOptionAssert, u"cAssertStd", u"cAssertAsmInt3", u"cAssertDialogue")

struct TypeOptionsLibrairies {
    struct TypeTrace {
        bool actif = false;
    };
    struct TypeXi {
        bool debugxi = false;
        TypeOptionDecalage decalagenumeros = cDecalageAucun;
        bool verifximodifie = false;
        bool verifindexes = false;
        bool IgnoreCheckCurrent = true;
        bool autoriseZeroDansMasqueRecherche = true;
    };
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
    struct TypeResultatBase {
        bool tracer = false;
        bool tracerpileappel = false;
        // -1: the whole stack.
        int32_t profondeurpileappels = -1;
    };
    struct TypeServeurHttp {
        bool ActiverKeepAlive = true;
    };
    struct TypeReseau {
        // Kilobytes.
        uint32_t TaillePaquetsFlux = 64;
        uint32_t TraceChargementBase = 0;
        uint32_t TraceFormatEchangeServeur = 0;
        uint32_t TraceFormatEchangeClient = 0;
    };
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
    struct TypeServiceWeb {
        bool ValiderRequetes = false;
        bool ValiderReponses = false;
    };

    // The developer mode.
    bool debug = false;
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
    bool ModeCouleursContrastees = false;
    TypeServiceWeb ServiceWeb;
};

// The declaration table (its groups' tables are in the source file).
template <> struct TDeclarationOptions<TypeOptionsLibrairies> {
    static QString NomOptions();
    static void Declarer(TDeclarateurOptions<TypeOptionsLibrairies> &D);
};

// The program's values; main thread.
extern TypeOptionsLibrairies OptionsLibrairies;
extern const TypeOptionsLibrairies DefautsOptionsLibrairies;

class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies> {
    using TParent = TOptionsWrapperRTTI<TypeOptionsLibrairies>;
    TAV_CLASSE(TOptionsWrapperLibrairies, TParent)
public:
    // Bound to OptionsLibrairies, with DefautsOptionsLibrairies.
    TOptionsWrapperLibrairies();
};

// The developer mode of the program (OptionsLibrairies.debug).
inline bool ModeDeveloppeur() {
    return OptionsLibrairies.debug;
}
