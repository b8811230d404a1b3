#pragma once

#include "data/net/ListeNetBases.h"
#include "data/net/NetBase.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>

// Follows the events of every base of the list of open bases, those open now and those
// opened later, until each base is destroyed (its evt_DestructionBase is the last one heard).
class TAbonneurEvenementListeNetBase : public TObjetInterfacable, private IAbonneListeNetBases {
    TAV_CLASSE(TAbonneurEvenementListeNetBase, TObjetInterfacable)
public:
    // The list is the process registry's; none, and only bases added later are missed.
    explicit TAbonneurEvenementListeNetBase(const TEvenementNetBase::TM &AGestionnaire,
                                            IListeNetBases *AListe = nullptr);
    void Destroy() override;

private:
    void NetBaseAjoutee(uint32_t ANumero, TNetBase *ABase) override;
    void NetBaseRetiree(uint32_t ANumero, TNetBase *ABase) override;
    void SurEvenement(TNetBase *ABase, TypeEvenementNetBase AEvenement);
    void Suivre(TNetBase *ABase);

    TEvenementNetBase::TM FGestionnaire;
    IListeNetBases *FListe;
    TPtr<IInterface> FReferenceListe;
    QList<TNetBase *> FBases;
};
