/*
 * Holds a begun or ended flag for one base and tells the subscribers at each real change; a
 * repeated or refused call does nothing.
 */
#include "data/net/SessionDeTravail.h"

#include "data/net/NetBase.h"

TNetSessionDeTravail::TNetSessionDeTravail(TNetBase *ABase)
    : TObjetInterfacable(true), FNetBase(ABase), FBaseXi(ABase ? ABase->BaseXi() : nullptr),
      FControle(ABase ? Interroger<IControleBase>(ABase->CommeInterface())
                      : TPtr<IControleBase>()) {}

void TNetSessionDeTravail::Destroy() {
    FAbonnes.clear();
    FControle = TPtr<IControleBase>();
    TObjetInterfacable::Destroy();
}

void TNetSessionDeTravail::Abonner(IAbonneSessionDeTravail *AAbonne) {
    if (AAbonne && !FAbonnes.contains(AAbonne)) FAbonnes.append(AAbonne);
}

bool TNetSessionDeTravail::PeutDebuter() const { return FNetBase && FNetBase->NumeroBase() == 0; }

void TNetSessionDeTravail::Prevenir() {
    // Walks a copy of the list, so a subscriber may join or leave during the call.
    for (IAbonneSessionDeTravail *a : QList(FAbonnes)) a->SessionDeTravailChange(this, FActive);
}

void TNetSessionDeTravail::Terminer() {
    if (!FActive) return;
    // Set before the notice, so that EstActive agrees with it.
    FActive = false;
    Prevenir();
}

void TNetSessionDeTravail::Debuter() {
    if (FActive || !PeutDebuter()) return;
    FActive = true;
    Prevenir();
}
