#pragma once

#include "data/net/InterfacesNetBase.h"
#include "data/net/ModeAccesApplication.h"

#include "core/objets/ObjetInterfacable.h"

class TBaseXi;

// Asked once a school base is read: the base is refused unless a user is logged in to it
// through the users base its object dictionary holds under TBaseUtilisateur (a base without
// one raises "Classe non recensée %s").
class TControleurAccesBaseTav : public TObjetInterfacable, public IControleurPostLecture {
    TAV_INTERFACES(TControleurAccesBaseTav, TObjetInterfacable, IControleurPostLecture)
    TAV_CLASSE(TControleurAccesBaseTav, TObjetInterfacable)
public:
    explicit TControleurAccesBaseTav(TBaseXi &ABase) : TObjetInterfacable(true), FBase(&ABase) {}

    // Returns to accept; EExceptionControlePostLecture, without a message, to refuse.
    void Controler(TNetBase *ABase) override;

protected:
    TBaseXi *FBase;
};

// The single seat's: in consultation the user is logged in for it (the users base being a
// TBaseUtilisateurDeBaseDodudadivTav), and the base is accepted only with a consultation
// granted.
class TControleurAccesBaseDodudadivTav : public TControleurAccesBaseTav {
    TAV_CLASSE(TControleurAccesBaseDodudadivTav, TControleurAccesBaseTav)
public:
    TControleurAccesBaseDodudadivTav(TBaseXi &ABase, const TPtr<IModeAccesApplication> &AMode)
        : TControleurAccesBaseTav(ABase), FMode(AMode) {}

    void Controler(TNetBase *ABase) override;

private:
    TPtr<IModeAccesApplication> FMode;
};
