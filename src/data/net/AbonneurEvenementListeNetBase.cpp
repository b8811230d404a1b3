/*
 * Relays the events of a list's bases to a single handler. Bases present at construction and bases
 * announced later both go through Suivre, which subscribes to them and records them in FBases, the
 * list Destroy walks to unsubscribe.
 */
#include "data/net/AbonneurEvenementListeNetBase.h"

TAbonneurEvenementListeNetBase::TAbonneurEvenementListeNetBase(
    const TEvenementNetBase::TM &AGestionnaire, IListeNetBases *AListe)
    : TObjetInterfacable(true), FGestionnaire(AGestionnaire),
      FListe(AListe ? AListe : TListeNetBases::Liste()) {
    if (!FListe) return;
    FReferenceListe = TPtr<IInterface>(FListe);
    FListe->Abonner(this);
    // A number that yields no base is skipped.
    for (int32_t n = 0; n < FListe->Nombre(); ++n)
        if (TNetBase *b = FListe->GetNetBaseParNumero(uint32_t(n))) Suivre(b);
}

void TAbonneurEvenementListeNetBase::Destroy() {
    // A destroyed base has already left FBases through SurEvenement, so its pointer is not used
    // here.
    for (TNetBase *b : FBases)
        b->GetInvocateurEvenementNetBase()->Desabonner(
            TEvenementNetBase::TM::De<&TAbonneurEvenementListeNetBase::SurEvenement>(this));
    FBases.clear();
    if (FListe) FListe->Desabonner(this);
    FListe = nullptr;
    FReferenceListe = TPtr<IInterface>();
    TObjetInterfacable::Destroy();
}

void TAbonneurEvenementListeNetBase::Suivre(TNetBase *ABase) {
    // The constructor's walk and NetBaseAjoutee may both present the same base; it is subscribed
    // to once.
    if (!ABase || FBases.contains(ABase)) return;
    FBases.append(ABase);
    ABase->GetInvocateurEvenementNetBase()->Abonner(
        TEvenementNetBase::TM::De<&TAbonneurEvenementListeNetBase::SurEvenement>(this));
}

void TAbonneurEvenementListeNetBase::NetBaseAjoutee(uint32_t, TNetBase *ABase) { Suivre(ABase); }

// The base's own destruction event comes next and is the last one heard of it.
void TAbonneurEvenementListeNetBase::NetBaseRetiree(uint32_t, TNetBase *) {}

void TAbonneurEvenementListeNetBase::SurEvenement(TNetBase *ABase,
                                                  TypeEvenementNetBase AEvenement) {
    // Its invoker goes with it: nothing to leave.
    if (AEvenement == evt_DestructionBase) FBases.removeAll(ABase);
    // Forwarded after the removal, so the handler receives the destruction event too.
    if (FGestionnaire) FGestionnaire(ABase, AEvenement);
}
