/*
 * Drives one turn of a message loop: pending messages are handled, and when there were none the
 * idle handler runs and the thread then normally blocks until something arrives. Derived classes
 * supply the handling and the blocking, while this code adds the wake-up deadline, the end request
 * and the exception boundary. A request to end sets a flag and wakes the loop, and the looping
 * thread then calls the end handler.
 */
#include "core/application/PompeMessages.h"

#include "core/objets/MessageSimple.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/systeme/CompteurTicks.h"

TAV_RESSOURCE(PompeMessages, RS_ExceptionInconnue, "Exception de type inconnu")

namespace {
std::atomic<TPompeMessages *> GCourante{nullptr};
} // namespace

TPompeMessages::TPompeMessages() {
    // The exchange succeeds only while no pump is current, so a second pump leaves the first in
    // place. On failure it writes the pointer it found into its first argument, hence the local
    // variable.
    TPompeMessages *aucune = nullptr;
    GCourante.compare_exchange_strong(aucune, this);
}

TPompeMessages::~TPompeMessages() {
    // A pump that is not the current one leaves the pointer alone.
    TPompeMessages *moi = this;
    GCourante.compare_exchange_strong(moi, nullptr);
}

TPompeMessages *TPompeMessages::Courante() { return GCourante.load(); }

bool TPompeMessages::TraiterMessagesEnAttente() {
    const bool traite = TraiterEnAttente();
    SignalerFinSiDemandee();
    return traite;
}

void TPompeMessages::AttendreMessage() {
    // The request is consumed before the wait, so an exception or an early return cannot leave it
    // for a later one.
    if (std::exchange(FReveilDemande, false)) {
        // The signed difference survives the wrap of the tick count: a deadline of 5 seen at
        // 0xFFFFFFFB leaves 10 ms.
        const int32_t reste = int32_t(FEcheanceReveil - CompteurTicks());
        if (reste <= 0) {
            SignalerFinSiDemandee();
            return;
        }
        const uint32_t ancien = IntervalleMinuterie();
        // A running timer is only shortened: with 250 ms left and a 100 ms timer, that timer
        // already ends the wait in time.
        if (ancien == 0 || uint32_t(reste) < ancien) {
            // The wake-up timer serves this wait only; whoever set it gets it back.
            DefinirIntervalleMinuterie(uint32_t(reste));
            try {
                AttendreArrivee();
            } catch (...) {
                DefinirIntervalleMinuterie(ancien);
                throw;
            }
            DefinirIntervalleMinuterie(ancien);
            SignalerFinSiDemandee();
            return;
        }
    }
    AttendreArrivee();
    SignalerFinSiDemandee();
}

void TPompeMessages::DemanderReveil(uint32_t ADelai) {
    const uint32_t echeance = CompteurTicks() + ADelai;
    // Compared on 32 bits with wrap-around, as every tick count.
    if (!FReveilDemande || int32_t(echeance - FEcheanceReveil) < 0) FEcheanceReveil = echeance;
    FReveilDemande = true;
}

void TPompeMessages::TraiterMessage() {
    if (TraiterMessagesEnAttente()) return;
    bool termine = true;
    if (FInactivite) {
        try {
            FInactivite(termine);
        } catch (...) {
            GererExceptionCourante();
        }
    }
    // The end request woke the pump already; waiting now could sleep past it.
    if (termine && !FinDemandee()) AttendreMessage();
}

void TPompeMessages::DemanderFin() {
    // The flag comes before the wake-up, so the woken loop finds it set.
    FFinDemandee = true;
    Reveiller();
}

void TPompeMessages::SignalerFinSiDemandee() {
    if (FFinSignalee || !FinDemandee()) return;
    // Set before the call, so a handler that pumps messages does not start itself again.
    FFinSignalee = true;
    if (FFin) FFin();
}

void TPompeMessages::DefinirGestionnaireInactivite(TGestionnaireInactivite AGestionnaire) {
    FInactivite = std::move(AGestionnaire);
}

void TPompeMessages::DefinirGestionnaireException(TGestionnaireException AGestionnaire) {
    FGestionException = std::move(AGestionnaire);
}

void TPompeMessages::DefinirGestionnaireMessages(TGestionnaireMessages AGestionnaire) {
    FMessages = std::move(AGestionnaire);
}

void TPompeMessages::DefinirGestionnaireFin(TGestionnaireFin AGestionnaire) {
    FFin = std::move(AGestionnaire);
}

void TPompeMessages::GererExceptionCourante() {
    if (FGestionException)
        FGestionException();
    else
        AfficherExceptionCourante();
}

bool TPompeMessages::DistribuerMessageApplication(TypeMessageApplication AMessage) {
    return FMessages && FMessages(AMessage);
}

void AfficherExceptionCourante() {
    QString message;
    try {
        // Rethrows the exception being handled to sort it by type; outside a catch block this
        // would end the program.
        throw;
    } catch (const EAbort &) {
        return;
    } catch (const Exception &e) {
        message = e.Message().isEmpty() ? e.ClassName() : e.Message();
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = ChargerChaineRessourceTraduite(PompeMessages_RS_ExceptionInconnue);
    }
    MessageSimpleErreur(message);
}
