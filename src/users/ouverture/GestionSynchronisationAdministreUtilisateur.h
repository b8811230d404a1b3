#pragma once

#include "users/contrats/GestionNetBaseUtilisateurs.h"
#include "users/ouverture/GestionEvenementsBaseUtilisateurs.h"

#include "data/net/NetBase.h"

#include "core/systeme/InformationApplication.h"

#include <memory>

class TBaseViVur;
class TBaseXi;

// Keeps a school base's copies of the users base's users and groups in step with it: every
// change the users base signals reaches the handler of its kind while the synchronisation is
// active. Registered, owned, in the school base's object dictionary under this class; follows
// the events of its stored base until that base goes.
class TGestionSynchronisationAdministreUtilisateur : public TObjetInterfacable {
    TAV_CLASSE(TGestionSynchronisationAdministreUtilisateur, TObjetInterfacable)
public:
    // ANetBase may be nil.
    TGestionSynchronisationAdministreUtilisateur(const TPtr<IInformationApplication> &AInformation,
                                                 const TPtr<IGestionNetBaseUtilisateurs> &AAcces,
                                                 TBaseXi &ABase, TNetBase *ANetBase);
    // The registration and the subscriptions, once the object is whole.
    void AfterConstruction() override;
    void Destroy() override;

    virtual bool EstActive() = 0;
    virtual void SurChangementUtilisateurs() = 0;
    virtual void SurChangementGroupesUtilisateurs() = 0;
    virtual void SurChangementAffectations() = 0;
    virtual void SurFinLectureBase() = 0;

    // Nil once the stored base has gone.
    TNetBase *NetBase() const { return FNetBase; }
    bool AbonneBaseUtilisateurs() const { return FGestion && FGestion->EstAbonne(); }

protected:
    TBaseXi *FBase;
    TNetBase *FNetBase;
    TPtr<IInformationApplication> FInformation;
    TPtr<IGestionNetBaseUtilisateurs> FAcces;

private:
    void SurEvenementNetBase(TNetBase *ABase, TypeEvenementNetBase AEvenement);
    void DesabonnerNetBase();

    std::unique_ptr<TGestionEvenementsBaseUtilisateurs> FGestion;
};

// What is kept in step in a school base: the users' and the staff's copies after a change of
// the users or of their assignments, the groups' copies after a change of the groups, through
// the copy services of the base (a missing service raises to the users base's notifier).
class TGestionSynchronisationAdministreUtilisateurVUZ
    : public TGestionSynchronisationAdministreUtilisateur {
    TAV_CLASSE(TGestionSynchronisationAdministreUtilisateurVUZ,
               TGestionSynchronisationAdministreUtilisateur)
public:
    TGestionSynchronisationAdministreUtilisateurVUZ(
        const TPtr<IInformationApplication> &AInformation,
        const TPtr<IGestionNetBaseUtilisateurs> &AAcces, TBaseViVur &ABase, TNetBase *ANetBase);

    void SurChangementUtilisateurs() override;
    void SurChangementGroupesUtilisateurs() override;
    void SurChangementAffectations() override { SurChangementUtilisateurs(); }
    void SurFinLectureBase() override {}

protected:
    TBaseViVur *FBaseViVur;
};

// The single seat's: always active.
class TGestionSynchronisationAdministreUtilisateurDodudadiv
    : public TGestionSynchronisationAdministreUtilisateurVUZ {
    TAV_CLASSE(TGestionSynchronisationAdministreUtilisateurDodudadiv,
               TGestionSynchronisationAdministreUtilisateurVUZ)
public:
    using TGestionSynchronisationAdministreUtilisateurVUZ::
        TGestionSynchronisationAdministreUtilisateurVUZ;
    bool EstActive() override { return true; }
};

// The users base's signals to the synchroniser, each only while it is active; the servers'
// state changes are left to the parent.
class TAbonneChangementsBaseUtilisateurs : public TAbonneTousEvenementsBaseUtilisateurs {
    TAV_CLASSE(TAbonneChangementsBaseUtilisateurs, TAbonneTousEvenementsBaseUtilisateurs)
public:
    explicit TAbonneChangementsBaseUtilisateurs(
        TGestionSynchronisationAdministreUtilisateur &ASynchronisation)
        : FSynchronisation(&ASynchronisation) {}

    void SurChangementUtilisateur() override;
    void SurChangementGroupeUtilisateurs() override;
    void SurChangementAffectationUtilisateur() override;

private:
    TGestionSynchronisationAdministreUtilisateur *FSynchronisation;
};

class TInstanciateurAbonneChangementsBaseUtilisateurs
    : public TCustomInstanciateurAbonneEvenementsBaseUtilisateurs {
    TAV_CLASSE(TInstanciateurAbonneChangementsBaseUtilisateurs,
               TCustomInstanciateurAbonneEvenementsBaseUtilisateurs)
public:
    explicit TInstanciateurAbonneChangementsBaseUtilisateurs(
        TGestionSynchronisationAdministreUtilisateur &ASynchronisation)
        : FSynchronisation(&ASynchronisation) {}

    TPtr<TAbonneTousEvenementsBaseUtilisateurs> CreerAbonne() override;

private:
    TGestionSynchronisationAdministreUtilisateur *FSynchronisation;
};
