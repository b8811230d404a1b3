/*
 * Runs the savable objects of a periodic task, and polls when a run falls due at a bad moment.
 * ExecuterMaintenant asks EtatExecution: 0 runs the list, 2 starts a timer that calls the same
 * method again until the answer changes. Suspension is a counter kept apart from the active state.
 * The list holds plain pointers, so objects must withdraw before they are destroyed.
 */
#include "school/taches/TacheSauvegarde.h"

#include "school/taches/Sauvegardable.h"

#include "data/net/NetBase.h"
#include "data/transactions/TransactionBase.h"

#include "core/application/Minuterie.h"

TTacheSauvegarde::TTacheSauvegarde(bool AAvecMinuterie)
    : TCustomTachePlanifiee(AAvecMinuterie),
      FChangement(Creer<TEvenementChangementTacheSauvegarde>(false, nullptr, false)) {
    // Without the timer a run that is put off is not retried from here, so the other methods test
    // FSondage before they use it.
    if (!AAvecMinuterie) return;
    FSondage = std::make_unique<TMinuterie>([this] {
        const TPtr<TTacheSauvegarde> garde(this);
        ExecuterMaintenant();
    });
    FSondage->SetIntervalle(IntervalleSondage);
}

TTacheSauvegarde::~TTacheSauvegarde() = default;

void TTacheSauvegarde::Destroy() {
    // The timer goes first, as its callback uses this task.
    FSondage.reset();
    FSauvegardables.clear();
    TCustomTachePlanifiee::Destroy();
}

void TTacheSauvegarde::SetActif(bool AActif) {
    TCustomTachePlanifiee::SetActif(AActif);
    // GetActif is read again rather than trusting AActif, since the inherited setter has the last
    // word on the state.
    if (FSondage && !GetActif()) FSondage->SetActif(false);
}

void TTacheSauvegarde::ExecuterMaintenant() {
    switch (EtatExecution()) {
    case 0: {
        // Polling stops before the saves, so a long save is not followed by another run from the
        // same wait.
        if (FSondage) FSondage->SetActif(false);
        ++FNombreExecutions;
        // An object may leave the list, or free the task, while it saves.
        const TPtr<TTacheSauvegarde> garde(this);
        // The loop goes over a copy because the list may change during a save; the contains test
        // skips an object that has left since.
        const QList<ISauvegardable *> objets = FSauvegardables;
        for (ISauvegardable *o : objets)
            if (FSauvegardables.contains(o)) o->Sauvegarder();
        break;
    }
    case 2:
        // A switched-off task would answer "later" for ever: only an active one polls.
        if (FSondage && !GetActif())
            FSondage->SetActif(false);
        else if (FSondage && !FSondage->Actif())
            FSondage->SetActif(true);
        break;
    default: break;
    }
}

void TTacheSauvegarde::NotifierChangement() { FChangement->Publier(this); }

void TTacheSauvegarde::Suspendre(bool ASuspendre) {
    // Suspensions nest: after two calls with true, one with false leaves the task suspended.
    // Subscribers hear only of a real change, and a release too many is ignored at zero.
    const bool avant = EstSuspendue();
    if (ASuspendre)
        ++FSuspension;
    else if (FSuspension > 0)
        --FSuspension;
    if (EstSuspendue() != avant) NotifierChangement();
}

void TTacheSauvegarde::ExecuterUneFoisMemeSuspendue() {
    if (!EstSuspendue()) return;
    const int32_t compteur = FSuspension;
    FSuspension = 0;
    // Restores the counter on every way out, an exception from a save included.
    struct TRetour {
        int32_t &Compteur;
        int32_t Valeur;
        ~TRetour() { Compteur = Valeur; }
    } retour{FSuspension, compteur};
    // With a timer, a run happens only if one was already waiting, which active polling shows.
    if (!FSondage)
        Executer();
    else if (FSondage->Actif())
        ExecuterMaintenant();
    NotifierChangement();
}

bool TTacheSauvegarde::AjouterSauvegardable(ISauvegardable *AObjet) {
    // A duplicate would be saved twice in each run.
    if (!AObjet || FSauvegardables.contains(AObjet)) return false;
    FSauvegardables.append(AObjet);
    return true;
}

bool TTacheSauvegarde::RetirerSauvegardable(ISauvegardable *AObjet) {
    return FSauvegardables.removeOne(AObjet);
}

int32_t TTacheSauvegarde::EtatExecutionSurBase(TNetBase *ABase) {
    if (EstSuspendue() || !GetActif() || !ABase || !ABase->AEtat(EtatNetBaseChargee)) return 2;
    TPtr<IBaseTrans> trans;
    // A base that does not offer this interface counts as outside a transaction. Answering 2
    // rather than refusing lets the polling run the save once the transaction ends.
    if (Supports<IBaseTrans>(ABase, trans) && trans->EstEnTransaction()) return 2;
    return 0;
}
