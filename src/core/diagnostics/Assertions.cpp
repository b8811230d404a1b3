/*
 * Shows developer checks with the call stack, and can stop in the debugger. Both functions build
 * the text with AvecPile and swallow exceptions raised while reporting. AssertionDeveloppeur
 * chooses its reaction by thread and also writes to the debugger output; ControleDebug uses only
 * the box.
 */
#include "core/diagnostics/Assertions.h"

#include "core/diagnostics/Debogueur.h"
#include "core/diagnostics/PileAppels.h"
#include "core/objets/MessageSimple.h"
#include "core/objets/ThreadPrincipal.h"
#include "core/options/OptionsLibrairies.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

TAV_RESSOURCE(Assertions, RS_TitreAssertion, "Assertion développeur")
TAV_RESSOURCE(Assertions, RS_TitreDebug, "DEBUG")

namespace {

// The error kind of the message boxes.
constexpr uint8_t GenreErreur = 3;

QString AvecPile(const QString &ATexte, const QString &APile) {
    return ATexte + QStringLiteral("\r\n\r\n") + APile;
}

} // namespace

// Not inlined: the stack shown starts at the caller.
__attribute__((noinline)) void AssertionDeveloppeur(const QString &ATexte) {
    try {
        const TypeOptionAssert option =
            EstThreadPrincipal() ? OptionsLibrairies.assertions.OptionAssertThreadPrincipal
                                 : OptionsLibrairies.assertions.OptionAssertAutreThread;
        // Leaves before the call stack is collected, so a disabled assertion costs little.
        if (option == cAssertStd) return;
        const QString texte = AvecPile(ATexte, TextePileDAppels(-1, 1));
        // Traced before the break or the box, so the text is already out when execution stops.
        TraceDebogueur(texte);
        // Any option other than the two tested here leads to the box.
        if (option == cAssertAsmInt3)
            PointArretDebogueur();
        else
            AfficherMessageSimple(true, texte,
                                  ChargerChaineRessourceTraduite(Assertions_RS_TitreAssertion),
                                  GenreErreur, BoutonMessageOK, nullptr, false, true, 0, false);
    } catch (...) {}
}

__attribute__((noinline)) void ControleDebug(const QString &AMessage, bool ACondition,
                                             int32_t AProfondeurPile) {
    // The message shows when ACondition is true, the reverse of an assertion's usual sense.
    if (!ACondition || !OptionsLibrairies.debug) return;
    try {
        const QString texte = AvecPile(AMessage, TextePileDAppels(AProfondeurPile, 1));
        // Any answer other than OK goes on; OK without a debugger attached goes on as well.
        if (AfficherMessageSimple(true, texte,
                                  ChargerChaineRessourceTraduite(Assertions_RS_TitreDebug),
                                  GenreErreur, BoutonMessageOK | BoutonMessageAnnuler, nullptr,
                                  false, true, 0, false) == ReponseMessageOK)
            PointArretDebogueur();
    } catch (...) {}
}
