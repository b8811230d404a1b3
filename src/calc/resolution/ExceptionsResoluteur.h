#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/socle/Exceptions.h"

#include <cstdint>
#include <memory>

// Depths count displacement levels: a placement that displaces nothing keeps its parent's.
using TypeProfondeur = int32_t;

// Why the search of one item, or the whole run, ended.
enum TypeRaisonInterruption : uint8_t {
    cResolSucces,
    cResolAbort,
    cResolCommit,
    cResolLimite,
    cResolPasseVide,
    cResolException
};
// The text the placement window shows for the reason.
QString LibelleRaisonInterruption(TypeRaisonInterruption ARaison);

// The reasons a search ends travel as these; none of them is a refusal of the base.
TAV_EXCEPTION(EResoluteur, Exception)
// A debug stop keeping the current situation; a solution is one too.
TAV_EXCEPTION(EResoluteurInterruptionCommit, EResoluteur)
TAV_EXCEPTION(EResoluteurInterruptionRollback, EResoluteur)
TAV_EXCEPTION(EResoluteurLimite, EResoluteur)
TAV_EXCEPTION(EResoluteurBug, EResoluteur)

class EResoluteurOutOfMemory : public EResoluteur {
public:
    EResoluteurOutOfMemory(TypeProfondeur AProfondeur, const QString &AStr)
        : EResoluteur(AStr), Profondeur(AProfondeur) {}
    QString ClassName() const override { return QStringLiteral("EResoluteurOutOfMemory"); }
    TypeProfondeur Profondeur;
};

// A complete solution accepted by the control object. Solution is the step that ended the
// branch (a TReplacement of the search's placement record).
class EResoluteurResolu : public EResoluteurInterruptionCommit {
public:
    EResoluteurResolu(const TCardinalDynArray &ADeplaces, std::shared_ptr<void> ASolution,
                      bool ADefinitif);
    QString ClassName() const override { return QStringLiteral("EResoluteurResolu"); }
    TCardinalDynArray CoursDeplaces;
    std::shared_ptr<void> Solution;
    bool Definitif;
};

// The messages of the family, with the note for developers after the first three.
QString MessageInterruptionDebug();
QString MessageInterruptionDemandee();
QString MessageLimiteProfondeur();
QString MessageOutOfMemory(int32_t ANbNoeuds);
extern const char16_t *const MessageBugToutReplace;
extern const char16_t *const MessageBugSituationConnue;

// The developer's stop switch of every search, read at every node and candidate and between
// the sweeps of the course driver; set False by each run, never True by the program.
extern bool InterruptionDebug;
// The sequence number of the next step of the current run.
extern uint32_t NumeroReplacementSuivant;

// What the searches did since the caller last cleared it: nodes explored and the
// transactions the skeleton rolled back (passes, divergent branches, refused solutions).
struct TypeCompteursSquelette {
    int64_t Noeuds = 0;
    int64_t Rollbacks = 0;
};
extern TypeCompteursSquelette CompteursSquelette;
