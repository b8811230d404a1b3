#include "core/application/ConditionAttenteFinProcessus.h"

#include "core/systeme/AttenteBloquante.h"
#include "core/systeme/CompteurTicks.h"
#include "core/systeme/ProcessusExterne.h"

#include <cerrno>
#include <poll.h>

TConditionAttenteFinProcessus::TConditionAttenteFinProcessus(const TPtr<IHandle> &AProcessus,
                                                             uint32_t ATimeout)
    : TObjetInterfacable(true), FProcessus(AProcessus), FTimeout(ATimeout),
      FDebut(CompteurTicks()) {}

bool TConditionAttenteFinProcessus::FinAttente(bool AArretDemande) {
    if (FTermine) return true;
    uint32_t code = 0;
    if (LireFinProcessus(FProcessus, code)) {
        FResultat.CodeSortie = code;
        FTermine = true;
    } else if (AArretDemande) {
        FResultat.Interrompu = true;
        FTermine = true;
        TuerProcessus(FProcessus);
    } else if (FTimeout != 0 && uint32_t(CompteurTicks() - FDebut) > FTimeout) {
        FResultat.DelaiDepasse = true;
        FResultat.CodeSortie = CodeSortieDelaiDepasse;
        FTermine = true;
        TuerProcessus(FProcessus);
    }
    return FTermine;
}

namespace {

// Re-enables the windows a wait disabled, also when an exception leaves.
class TReactivation {
public:
    TReactivation(const TPtr<IAttente> &AAttente) : FAttente(AAttente) {
        if (FAttente) FFenetres = FAttente->DesactiverFenetres();
    }
    ~TReactivation() {
        if (FAttente) FAttente->ReactiverFenetres(FFenetres);
    }

private:
    TPtr<IAttente> FAttente;
    TListeFenetres FFenetres;
};

} // namespace

bool ExecuterProcessusEtAttendre(const QString &AFichier, const QString &AParametres,
                                 const QString &ADossier, const QString &AVerbe,
                                 bool AAvecParametres, int32_t AAffichage, bool ALeverException,
                                 QObject *AFenetre, uint32_t &ACodeSortie,
                                 const TPtr<IAttente> &AAttente, uint32_t ATimeout) {
    ACodeSortie = 0;
    bool interrompu = false;
    bool resultat = false;
    {
        TReactivation reactivation(AAttente);
        const TPtr<IHandle> processus = CreerObjHandle(INVALID_HANDLE_VALUE);
        if (!ExecuterProcessusExterneComplet(AFichier, AParametres, ADossier, AVerbe,
                                             AAvecParametres, AAffichage, ALeverException, AFenetre,
                                             processus))
            return false;
        if (AAttente) {
            const TPtr<TConditionAttenteFinProcessus> condition =
                Creer<TConditionAttenteFinProcessus>(processus, ATimeout);
            try {
                AAttente->Attendre(TPtr<IConditionFinDAttente>(condition.get()), ATimeout);
            } catch (...) {
                // A wait left by an exception leaves no child running.
                if (!condition->FinAttente(false)) TuerProcessus(processus);
                throw;
            }
            const TypeResultatAttenteFinProcessus etat = condition->GetResultat();
            interrompu = etat.Interrompu;
            resultat = !etat.DelaiDepasse;
            ACodeSortie = etat.CodeSortie;
        } else {
            // A signal cuts poll short: wait again for the time left.
            pollfd attente{int(processus->GetHandle()), POLLIN, 0};
            const uint32_t debut = CompteurTicks();
            uint32_t reste = ATimeout;
            while (::poll(&attente, 1, reste > uint32_t(INT32_MAX) ? -1 : int(reste)) < 0 &&
                   errno == EINTR) {
                const uint32_t passe = uint32_t(CompteurTicks() - debut);
                if (passe >= ATimeout) break;
                reste = ATimeout - passe;
            }
            uint32_t code = 0;
            if (LireFinProcessus(processus, code)) {
                ACodeSortie = code;
                resultat = true;
            } else {
                ACodeSortie = CodeSortieDelaiDepasse;
                TuerProcessus(processus);
            }
        }
    }
    if (interrompu) throw CreerExceptionArretApplication();
    return resultat;
}
