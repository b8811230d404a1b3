#pragma once

#include "core/objets/Attente.h"
#include "core/objets/ObjetInterfacable.h"

class TPompeMessages;

// The wait of windowed programs: the main thread keeps handling messages (and running the
// idle services) while it waits. The pump's wake-up timer makes a wait for a message return
// at least every interval asked; nested waits run at the shortest interval any of them asked.
class TAttenteApplicationVcl : public TObjetInterfacable, public IAttente {
    TAV_INTERFACES(TAttenteApplicationVcl, TObjetInterfacable, IAttente)
public:
    explicit TAttenteApplicationVcl(TPompeMessages &APompe);

    void Attendre(const TPtr<IConditionFinDAttente> &ACondition, uint32_t AIntervalle) override;
    bool EstEnAttente() override { return FProfondeur > 0; }
    void ReveillerThreadPrincipal(const void *ASender) override;
    void TraiterMessagesEnAttente() override;
    TListeFenetres DesactiverFenetres() override;
    void ReactiverFenetres(const TListeFenetres &AListe) override;
    void Destroy() override;

private:
    TPompeMessages &FPompe;
    int32_t FProfondeur = 0;
};
