#pragma once

// The driver of an isolated calculation: it listens to the real base while the calculation
// runs on a copy, and replays the batch of the copy's placements on the real base in one
// call of the placement service. A change that makes the result stale is recorded; the run
// then replays nothing and returns the reason. Everything runs on the user-interface thread:
// the listeners only record and tell the window (AAuDesynchronisation), which stops its run.

#include "calc/copielocale/CopieLocale.h"
#include "calc/resolution/BatchPoses.h"

#include "data/net/NetBase.h"

#include "core/application/GestionGlobaleEvenements.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/services/Interlocuteur.h"

#include <functional>

class TBaseXi;
class TBaseViVur;

class TUtilBaseLocaleAvecBatch_ : public TObjetInterfacable, public IAbonneInterlocuteur {
    TAV_INTERFACES(TUtilBaseLocaleAvecBatch_, TObjetInterfacable, IAbonneInterlocuteur)
    TAV_CLASSE(TUtilBaseLocaleAvecBatch_, TObjetInterfacable)
public:
    // Not auto-free: the window that makes it frees it.
    TUtilBaseLocaleAvecBatch_();
    void Destroy() override;

    // Listens to the exclusive-mode changes, to the server connection of ABase's store and
    // to ABase's file events. Desabonner removes exactly what Abonner added.
    virtual void Abonner(TBaseXi &ABase);
    virtual void Desabonner(TBaseXi &ABase);

    // Records a stale run. A reason that cannot be relaunched always wins over one that can;
    // otherwise the messages are joined by CR LF, each at most once.
    void Desynchroniser(const QString &AMessage, bool ARelancable);

    const TypeErreurBatch &Erreur() const { return FErreur; }
    bool Abonne() const { return FAbonne; }
    TBaseViVur *BaseReelle() const { return FBaseReelle; }

    // --- the server connection: only a disconnection counts ---
    void SurConnexion(TPtr<IInterlocuteur>) override {}
    void SurDeconnexion(TPtr<IInterlocuteur> AInterlocuteur) override;
    void SurAjoutIdentifiantImage(const TGUID &) override {}
    void SurSuppressionIdentifiantImage(const TGUID &) override {}
    void SurTrace(const QString &) override {}
    void SurErreur(TPtr<IInterlocuteur>, const QString &) override {}

    // Any change of the exclusive mode: another user may now hold the base.
    void SurChangementModeExclusif(bool, TypeGenreApplicationOrlek, int32_t, bool,
                                   TypeActionExclusive, int32_t, uint32_t);
    // Reading the data anew, closing or destroying the real base.
    void SurEvenementNetBase(TNetBase *ABase, TypeEvenementNetBase AEvenement);

protected:
    std::function<void()> FAuDesynchronisation;
    TypeErreurBatch FErreur;
    bool FAbonne = false;
    TBaseViVur *FBaseReelle = nullptr;

private:
    void RetirerAbonnements();
    void OublierNetBase();

    TNetBase *FNetBase = nullptr;
    TPtr<IInterlocuteur> FInterlocuteur;
    TPtr<IGestionGlobaleEvenements> FEvenements;
};

template <class T> class TUtilBaseLocaleAvecBatch : public TUtilBaseLocaleAvecBatch_ {
public:
    // The calculation on the copy: the batch of its placements, nil when nothing is to be
    // replayed.
    virtual TPtr<TBatchPoses<T>> CalculerBatch(TBaseXi &ABaseLocale, TBaseXi &ABaseReelle) = 0;
    // The replay on the real base, all of it or nothing.
    virtual void AppliquerBatch(TBaseXi &ABaseReelle, TBatchPoses<T> &ABatch) = 0;

    // The whole isolated run: the empty record on success (also when no copy could be made),
    // else why it went stale. Other exceptions pass on, after the listening stopped.
    TypeErreurBatch Lancer(TBaseXi &ABase, std::function<void()> AAuDesynchronisation);
    // ABatch, numbered in ABaseLocale, replayed on ABaseReelle without listening to the
    // replay's own changes; then emptied and bound to the copy again. A refusal of the
    // service becomes a relaunchable EDesynchronisation.
    void RejouerBatch(TBatchPoses<T> &ABatch, TBaseXi &ABaseLocale, TBaseXi &ABaseReelle);
};

struct TypePlacementConseil;
struct TypePlacementRencontre;
extern template class TUtilBaseLocaleAvecBatch<TypePlacementConseil>;
extern template class TUtilBaseLocaleAvecBatch<TypePlacementRencontre>;
