#pragma once

#include "users/contrats/GestionNetBaseUtilisateurs.h"
#include "users/notification/NotifieursBaseUTI.h"

#include "core/services/InvocateurMultiple.h"

// A subscriber to the bare signals of the users base's changes; each does nothing until a
// descendant says otherwise.
class TAbonneTousEvenementsBaseUtilisateurs : public TObjetInterfacable,
                                              public INotifieurCSModificationsBaseUTI {
    TAV_INTERFACES(TAbonneTousEvenementsBaseUtilisateurs, TObjetInterfacable,
                   INotifieurCSModificationsBaseUTI)
    TAV_CLASSE(TAbonneTousEvenementsBaseUtilisateurs, TObjetInterfacable)
public:
    TAbonneTousEvenementsBaseUtilisateurs() : TObjetInterfacable(true) {}

    void SurChangementUtilisateur() override {}
    void SurChangementGroupeUtilisateurs() override {}
    void SurChangementAffectationUtilisateur() override {}
    void SurChangementEtatServeurDonnees(TGUID, TGUID, QString, TypeEtatServeur) override {}
    void SurChangementEtatServeurSecondaire(TGUID, TGUID, TypeEtatServeur) override {}
};

// Makes the subscriber a subscription manager puts on the users base.
class TCustomInstanciateurAbonneEvenementsBaseUtilisateurs : public TObjetInterfacable {
    TAV_CLASSE(TCustomInstanciateurAbonneEvenementsBaseUtilisateurs, TObjetInterfacable)
public:
    TCustomInstanciateurAbonneEvenementsBaseUtilisateurs() : TObjetInterfacable(true) {}
    virtual TPtr<TAbonneTousEvenementsBaseUtilisateurs> CreerAbonne() = 0;
};

// Subscribes the instantiator's subscriber to the users base's change signals for as long as
// it lives. Without a users base nothing is subscribed.
class TGestionEvenementsBaseUtilisateurs {
public:
    TGestionEvenementsBaseUtilisateurs(
        const TPtr<IGestionNetBaseUtilisateurs> &AAcces,
        const TPtr<TCustomInstanciateurAbonneEvenementsBaseUtilisateurs> &AInstanciateur);
    ~TGestionEvenementsBaseUtilisateurs();
    TGestionEvenementsBaseUtilisateurs(const TGestionEvenementsBaseUtilisateurs &) = delete;
    TGestionEvenementsBaseUtilisateurs &
    operator=(const TGestionEvenementsBaseUtilisateurs &) = delete;

    const TPtr<TAbonneTousEvenementsBaseUtilisateurs> &Abonne() const { return FAbonne; }
    bool EstAbonne() const { return bool(FInvocateur); }

private:
    TPtr<TAbonneTousEvenementsBaseUtilisateurs> FAbonne;
    // The invoker itself is kept: it outlives a users base that goes first.
    TPtr<IInvocateurMultiple<IInterface>> FInvocateur;
};
