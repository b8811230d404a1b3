#pragma once

#include "core/application/ApplicationOrlek.h"
#include "core/application/PompeMessages.h"

// The level of the application chain for programs with a message loop. Its Run is the main
// loop of every such program, over the process's pump (TPompeMessages::Courante()):
// - at the top of a turn, when nothing was pending, the dsiBouclePrincApp idle services run;
// - before every wait for a message, the idle handler runs the dsiIdle services (after the
//   handler installed before it), and the pump waits only when all have nothing left to do;
// - an exception escaping a turn goes to the pump's exception handling (shown unless it is
//   an abort) and the loop goes on;
// - after the loop the dsiBouclePrincApp services run once more, and TerminerApplication
//   always runs.
// Initialize publishes the wait service IAttente (TAttenteApplicationVcl).
class TApplicationOrlekVcl : public TApplicationOrlek {
public:
    using TApplicationOrlek::TApplicationOrlek;

    // The process's application instance as this class; EInvalidCast when it is another.
    static TApplicationOrlekVcl *GetApplicationOrlekVcl();

    // Show the message when it is not empty.
    void SignalerErreurInitialisation(const QString &AClasse, const QString &AMessage) override;
    void SignalerErreurExecution(const QString &AClasse, const QString &AMessage) override;
    void SignalerErreurFinalisation(const QString &AClasse, const QString &AMessage) override;

    void Initialize() override;
    void Run() override;
    void Finalize() override;

    // The program's short date format becomes the display format that MasquesSaisieDate
    // derives from the locale (a four-digit year in the locale's order).
    virtual void AppliquerParametresRegionaux();
    // The messages of the windowing layer: the end of the session is swallowed (true), a
    // change of the system's settings applies the regional settings again and goes on to
    // its normal handling (false).
    virtual bool CrochetMessagesApplication(TypeMessageApplication AMessage);
    // ATitre is used by the levels above.
    virtual void AfficherMessage(const QString &ATitre, const QString &AMessage);
    // Subclasses build their windows here.
    virtual void LancerApplication();
    // Stops every idle service; subclasses close their documents first, then call it.
    virtual void TerminerApplication();
    // Called once when the pump meets the end request.
    virtual void AvantTerminerApplication();

    // The main loop is running.
    bool EstEnCours() const { return FEnCours; }

private:
    TPompeMessages &Pompe() const;
    void CrochetInactivite(bool &ATermine);
    bool Lancer(TPompeMessages &APompe);
    void Boucler(TPompeMessages &APompe);

    TPompeMessages::TGestionnaireInactivite FAncienOnIdleProc;
    bool FEnCours = false;
};
