/*
 * Holds the run-wide state shared by the searches (a stop switch, a step number and work counters)
 * and builds the texts and the solution exception with which a search reports how it ended.
 */
#include "calc/resolution/ExceptionsResoluteur.h"

bool InterruptionDebug = false;
uint32_t NumeroReplacementSuivant = 0;
TypeCompteursSquelette CompteursSquelette;

const char16_t *const MessageBugToutReplace =
    u"Anormal : tout replacé, aurait dû être détecté passe précédente";
const char16_t *const MessageBugSituationConnue =
    u"Anormal : situation déjà connue pas pu être rejouée";

QString LibelleRaisonInterruption(TypeRaisonInterruption ARaison) {
    switch (ARaison) {
    case cResolSucces: return QStringLiteral("Résolu !");
    case cResolAbort: return QStringLiteral("abandon");
    case cResolCommit: return QStringLiteral("debug");
    case cResolLimite: return QStringLiteral("limite profondeur");
    case cResolPasseVide: return QStringLiteral("tout exploré");
    case cResolException: return QStringLiteral("exception");
    }
    // Reached only by a value outside the enumerators above, which yields a null QString.
    return {};
}

// The base is the commit interruption, so a handler for that type also catches a solution; a
// handler for EResoluteurResolu has to stand before it. The shared pointer keeps the final step
// alive while the exception unwinds the search.
EResoluteurResolu::EResoluteurResolu(const TCardinalDynArray &ADeplaces,
                                     std::shared_ptr<void> ASolution, bool ADefinitif)
    : EResoluteurInterruptionCommit(QStringLiteral("Solution trouvée !")), CoursDeplaces(ADeplaces),
      Solution(std::move(ASolution)), Definitif(ADefinitif) {}

QString MessageInterruptionDebug() {
    return QStringLiteral("interruption debug en laissant la situation courante (arrêt du "
                          "développeur, la passe est validée)");
}
QString MessageInterruptionDemandee() {
    return QStringLiteral("interruption demandée (la passe en cours est annulée)");
}
QString MessageLimiteProfondeur() {
    return QStringLiteral("limite profondeur atteinte (une branche au moins a atteint la limite)");
}
QString MessageOutOfMemory(int32_t ANbNoeuds) {
    return QStringLiteral("out of memory (%1 noeuds)").arg(ANbNoeuds);
}
