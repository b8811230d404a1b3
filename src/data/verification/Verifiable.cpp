/*
 * Keeps the active flag and tells each change to the derived class, then to the subscribers.
 */
#include "data/verification/Verifiable.h"

TCustomVerifiable::TCustomVerifiable(bool AAutoLiberer)
    : TObjetInterfacable(AAutoLiberer),
      FAbonnes(Creer<TObjInvocateurMultiplePtrMethode<void(TCustomVerifiable *)>>(false, nullptr,
                                                                                  false)) {}

void TCustomVerifiable::Destroy() {
    FAbonnes = nullptr;
    TObjetInterfacable::Destroy();
}

void TCustomVerifiable::SetActif(bool AActif) {
    // Setting the same value again returns here, so nobody is told twice of one state.
    if (AActif == FActif) return;
    FActif = AActif;
    ActifChange();
    // FAbonnes is nil once Destroy has run; the flag can still change then, without a notice.
    if (FAbonnes) FAbonnes->Invocateur()(this);
}

bool TCustomVerifiable::AbonnerChangementActif(const TypeSurChangementActif &AAbonne) {
    return FAbonnes->Abonner(AAbonne);
}

bool TCustomVerifiable::DesabonnerChangementActif(const TypeSurChangementActif &AAbonne) {
    return FAbonnes->Desabonner(AAbonne);
}
