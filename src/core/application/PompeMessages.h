#pragma once

#include "core/objets/Attente.h"

#include <atomic>
#include <functional>

// What the windowing layer says to the application beside its ordinary messages.
enum TypeMessageApplication : uint8_t {
    maFinDeSession,         // the user's session ends
    maChangementParametres, // the system's settings changed
};

// The message pump of the process, under the application's own main loop: it handles what
// is pending, waits for what comes next, can be woken from any thread and knows whether the
// end was requested. The loop itself (TApplicationOrlekVcl::Run) is the program's code; the
// pump is the windowing layer's part (QCoreApplication for programs without windows, the
// window layer's application for the others, an in-memory queue in the tests).
//
// One pump is current per process: the first one made, until it is destroyed.
class TPompeMessages {
public:
    // The idle handler: ATermine comes in true; false asks to be called again at once
    // instead of waiting for the next message.
    using TGestionnaireInactivite = std::function<void(bool &ATermine)>;
    // Called inside a catch block with the exception that a handler let escape.
    using TGestionnaireException = std::function<void()>;
    // Answers true when the message is fully handled.
    using TGestionnaireMessages = std::function<bool(TypeMessageApplication AMessage)>;
    using TGestionnaireFin = std::function<void()>;

    TPompeMessages();
    TPompeMessages(const TPompeMessages &) = delete;
    TPompeMessages &operator=(const TPompeMessages &) = delete;
    virtual ~TPompeMessages();

    static TPompeMessages *Courante();

    // Handles every message already pending without waiting; true when at least one was.
    bool TraiterMessagesEnAttente();
    // Blocks until a message, a tick of the wake-up timer or a wake-up arrives (what
    // arrives may be handled at once).
    void AttendreMessage();
    // One turn of message handling: what is pending is handled; when nothing was, the
    // idle handler runs and, unless it has more to do, the pump waits.
    void TraiterMessage();

    // Any thread.
    virtual void Reveiller() = 0;
    // Any thread: the end of the loop, which wakes it.
    void DemanderFin();
    bool FinDemandee() const { return FFinDemandee.load(); }

    // The wake-up timer, which makes a wait return at least every AIntervalle ms; 0 stops it.
    virtual uint32_t IntervalleMinuterie() const = 0;
    virtual void DefinirIntervalleMinuterie(uint32_t AIntervalle) = 0;
    // Main thread: the next wait returns after ADelai ms at most (0: it does not wait). The
    // main loop's own timers ask it before each wait; the earliest request holds, and the
    // next wait consumes it.
    void DemanderReveil(uint32_t ADelai);

    // The windows of the process; a pump without windows has none.
    virtual void AfficherFenetrePrincipale() {}
    virtual void DetruireFenetres() {}
    virtual TListeFenetres DesactiverFenetres() { return {}; }
    virtual void ReactiverFenetres(const TListeFenetres &) {}

    const TGestionnaireInactivite &GestionnaireInactivite() const { return FInactivite; }
    void DefinirGestionnaireInactivite(TGestionnaireInactivite AGestionnaire);
    // Empty: the standard handling (an abort is silent, anything else is shown to the user).
    void DefinirGestionnaireException(TGestionnaireException AGestionnaire);
    void DefinirGestionnaireMessages(TGestionnaireMessages AGestionnaire);
    // Called once, on the main thread, when the pump meets the end request.
    void DefinirGestionnaireFin(TGestionnaireFin AGestionnaire);

    // Inside a catch block: hands the current exception to the exception handler. This is
    // the boundary where every exception that escapes a message handler stops.
    void GererExceptionCourante();
    // Delivers a message of the windowing layer to the message handler; false when none
    // handled it.
    bool DistribuerMessageApplication(TypeMessageApplication AMessage);

protected:
    virtual bool TraiterEnAttente() = 0;
    virtual void AttendreArrivee() = 0;

private:
    void SignalerFinSiDemandee();

    std::atomic<bool> FFinDemandee{false};
    bool FFinSignalee = false;
    bool FReveilDemande = false;
    uint32_t FEcheanceReveil = 0; // tick count
    TGestionnaireInactivite FInactivite;
    TGestionnaireException FGestionException;
    TGestionnaireMessages FMessages;
    TGestionnaireFin FFin;
};

// The standard handling of an exception that escaped a message handler, inside its catch
// block: an abort is silent; any other is shown with MessageSimpleErreur.
void AfficherExceptionCourante();
