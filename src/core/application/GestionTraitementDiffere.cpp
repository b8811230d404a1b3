#include "core/application/GestionTraitementDiffere.h"

#include "core/socle/Exceptions.h"

bool TTraitementDiffereNotifyEvent::Executer() {
    try {
        if (FEvenement) FEvenement(FSender);
    } catch (const Exception &) {
        RelancerSiGrave();
    }
    if (FLibererSender) {
        delete FSender;
        FSender = nullptr;
    }
    return true;
}

bool TTraitementDiffereCallback::Executer() {
    try {
        if (FMethode) FMethode();
    } catch (const Exception &) {
        RelancerSiGrave();
    }
    return true;
}

bool TServiceTraitementDiffere::Executer() { return !FGestion || FGestion->ExecuterEtape(FFileB); }

bool TServiceTraitementDiffere::Entrer() {
    if (FEntrees != 0) return false;
    FEntrees = 1;
    return true;
}

TGestionTraitementDiffere::TGestionTraitementDiffere() : TObjetInterfacable(true) {
    FServiceA = Creer<TServiceTraitementDiffere>(this, false);
    FServiceB = Creer<TServiceTraitementDiffere>(this, true);
    TServicesApplication::Ajouter(TPtr<IServiceOrlek>(FServiceA.get()), dsiIdle, psiEnPremier,
                                  true);
    TServicesApplication::Ajouter(TPtr<IServiceOrlek>(FServiceB.get()), dsiBouclePrincApp,
                                  psiEnPremier, true);
}

void TGestionTraitementDiffere::Destroy() {
    for (TPtr<TServiceTraitementDiffere> *s : {&FServiceA, &FServiceB}) {
        if (!*s) continue;
        (*s)->Detacher();
        TServicesApplication::Enlever(TPtr<IServiceOrlek>(s->get()));
        *s = nullptr;
    }
    FFileA.clear();
    FFileB.clear();
    TObjetInterfacable::Destroy();
}

bool TGestionTraitementDiffere::AjouterNotifyEvent(const TNotifyEvent &AEvenement, QObject *ASender,
                                                   bool ALibererSender, bool AFileB) {
    return Ajouter(Creer<TTraitementDiffereNotifyEvent>(AEvenement, ASender, ALibererSender),
                   AFileB);
}

bool TGestionTraitementDiffere::Ajouter(const TPtr<ITraitementDiffere> &ATraitement, bool AFileB) {
    if (ATraitement) (AFileB ? FFileB : FFileA).append(ATraitement);
    return true;
}

bool TGestionTraitementDiffere::AjouterMethode(const TProcedureDifferee &AMethode, bool AFileB) {
    return Ajouter(Creer<TTraitementDiffereCallback>(AMethode), AFileB);
}

bool TGestionTraitementDiffere::ExecuterEtape(bool AFileB) {
    QList<TPtr<ITraitementDiffere>> &file = AFileB ? FFileB : FFileA;
    // Paused while a work runs (it may pump messages): nothing starts inside it.
    if (FPause > 0) return file.isEmpty();
    if (file.isEmpty()) return true;
    // A work may release the manager.
    const TPtr<TGestionTraitementDiffere> garde(this);
    const TPtr<ITraitementDiffere> tete = file.first();
    bool pret = false;
    try {
        pret = tete->PeutEtreExecute();
    } catch (const EAbort &) {
        file.removeOne(tete);
        return file.isEmpty();
    } catch (const Exception &e) {
        RelancerSiGrave();
        file.removeOne(tete);
        if (!tete->TraiterException(false, e)) throw;
        return file.isEmpty();
    }
    if (!pret) return false;
    file.removeOne(tete);
    struct TPause {
        int32_t &Compteur;
        explicit TPause(int32_t &ACompteur) : Compteur(ACompteur) { ++Compteur; }
        ~TPause() { --Compteur; }
    } pause(FPause);
    try {
        tete->Executer();
    } catch (const EAbort &) {
    } catch (const Exception &e) {
        RelancerSiGrave();
        if (!tete->TraiterException(true, e)) throw;
    }
    return file.isEmpty();
}
