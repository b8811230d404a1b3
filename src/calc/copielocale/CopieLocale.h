#pragma once

// A calculation run isolated on an in-memory copy of its base: the copy itself, the reason a
// run on it went stale, and the launch routine the calculation windows share. The copy is
// made through the stored form (the whole base written into memory and read back into a new
// auxiliary base), exists only for the time of one call, is never saved to a file and is
// never made the current base.

#include "core/objets/Interface.h"
#include "core/objets/Progression.h"
#include "core/socle/Exceptions.h"

#include <QString>

#include <cstdint>
#include <functional>

class TBaseXi;
class TNetBase;
class Exception;
struct IServicePlacementParBatch;

// Whether a failed isolated run may be tried again.
enum TypeRelancabiliteEssai : uint8_t {
    // The base became unreachable, another user took the exclusive mode, or the server
    // connection was lost.
    cRelancableNon = 0,
    // Data of the calculated session changed during the run.
    cRelancableInterruption = 1,
    // The placement service refused the replay; also the value of an empty record.
    cRelancableRefus = 2,
};

// Why an isolated run failed; an empty Msg means it did not.
struct TypeErreurBatch {
    QString Msg;
    TypeRelancabiliteEssai Relancabilite = cRelancableRefus;
    // For a refused replay: "<class> (<message>)" of the refusing exception.
    QString StrException;

    static TypeErreurBatch Vide() { return {}; }
    static TypeErreurBatch Create(const QString &AMsg, TypeRelancabiliteEssai ARelancabilite,
                                  const Exception *AException = nullptr);
    bool EstVide() const { return Msg.isEmpty(); }
    friend bool operator==(const TypeErreurBatch &, const TypeErreurBatch &) = default;
};

// A run that went stale; silent when it reaches the application's handler.
class EDesynchronisation : public EAbort {
public:
    explicit EDesynchronisation(const TypeErreurBatch &AErreur)
        : EAbort(AErreur.Msg), Erreur(AErreur) {}
    QString ClassName() const override { return QStringLiteral("EDesynchronisation"); }
    TypeErreurBatch Erreur;
};

// Releases a copy made by DupliquerEnBaseLocale: closes it and removes it from the list of
// open bases (its in-memory base goes with it).
using TypeLiberationCopie = std::function<void()>;

// The copy of ASource in a new auxiliary base of the list of open bases, named
// "COPIE-LOCALE", filled by writing ASource into memory and reading it back (AProgression,
// nil allowed, follows the writing). Nil, and ALiberer empty, when no base could be made; a
// failure while filling removes the new base and passes on.
TNetBase *DupliquerEnBaseLocale(TNetBase &ASource, IProgressionTraitement *AProgression,
                                TypeLiberationCopie &ALiberer);

// AProc on the copy's in-memory base and the real base; the copy is released afterwards,
// also when AProc raises. Nothing is called when no copy could be made.
using TypeCalculSurCopie = std::function<void(TBaseXi &ABaseLocale, TBaseXi &ABaseReelle)>;
void CalculerSurCopieLocale(TBaseXi &ABaseReelle, const TypeCalculSurCopie &AProc);

// The base's placement-by-batch service; raises when the base has none.
TPtr<IServicePlacementParBatch> GetServicePlacementParBatch(const TBaseXi &ABase);

// What the launch routine asks of the user interface. Each is empty until the windows fill
// it: without a wait window nothing shows progress, without keys none is held, and an
// unanswered confirmation is a No.
struct TypeCrochetsCopieLocale {
    // The wait window of a copy, already showing ATexte; closed when released.
    std::function<TPtr<IProgressionTraitement>(const QString &ATexte)> FenetrePatience;
    // Whether the Shift (AControle false) or the Ctrl key is held down now.
    std::function<bool(bool AControle)> ToucheEnfoncee;
    // A yes/no question with a check box (ACoche in: its state shown, out: the user's).
    std::function<bool(const QString &ATitre, const QString &ATexte, const QString &ACase,
                       bool &ACoche)>
        ConfirmerAvecCase;
};
// Process-wide, only used on the user-interface thread.
TypeCrochetsCopieLocale &CrochetsCopieLocale();

// What the caller of LancerCalculSurBaseLocale does next.
enum TypeSuiteLancement : uint8_t {
    cLancementTermine = 0,   // the isolated run ended without error
    cLancementDirect = 1,    // run the calculation now, directly on the real base
    cLancementRelancer = 2,  // launch again (the window clicks its launch button)
    cLancementAbandonne = 3, // stop: the user was told what he had to be
};

// The isolated run of ACalcul when the base must isolate its calculations (the client side
// of a remote base); otherwise cLancementDirect without calling it. A stale run is shown to
// the user: an error when it cannot be relaunched, else a question (titled ATitreRefus or
// ATitreInterruption, ending with AQuestion) whose check box asks for the exclusive mode.
using TypeCalculIsole = std::function<void(TypeErreurBatch &AErreur)>;
uint8_t LancerCalculSurBaseLocale(TBaseXi &ABase, const QString &ATitreRefus,
                                  const QString &ATitreInterruption, const QString &AQuestion,
                                  const TypeCalculIsole &ACalcul);
