/*
 * Carries changes of the users base into a school base's copies. AfterConstruction registers the
 * synchroniser, listens to the stored base and has an instantiator make the subscriber. A user,
 * group or assignment signal then passes through that subscriber, which asks EstActive before
 * calling the matching handler, and the handler runs the school base's copy services. The
 * subscriber and the instantiator hold plain pointers to the synchroniser, so Destroy must drop
 * the subscription before the object goes.
 */
#include "users/ouverture/GestionSynchronisationAdministreUtilisateur.h"

#include "stored/contrats/ServiceCopieGroupeUtilisateur.h"
#include "stored/contrats/ServiceCopieUtilisateur.h"

#include "school/base/BaseViVur.h"

#include "data/base/BaseXi.h"
#include "data/base/ServicesBase.h"

TGestionSynchronisationAdministreUtilisateur::TGestionSynchronisationAdministreUtilisateur(
    const TPtr<IInformationApplication> &AInformation,
    const TPtr<IGestionNetBaseUtilisateurs> &AAcces, TBaseXi &ABase, TNetBase *ANetBase)
    : TObjetInterfacable(false), FBase(&ABase), FNetBase(ANetBase), FInformation(AInformation),
      FAcces(AAcces) {}

void TGestionSynchronisationAdministreUtilisateur::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    // Registered before any subscription, so the dictionary already holds the object when a first
    // signal arrives.
    FBase->EnregistrerObjet(TGestionSynchronisationAdministreUtilisateur::ClassType(), this, true);
    if (FNetBase)
        FNetBase->GetInvocateurEvenementNetBase()->Abonner(
            TEvenementNetBase::TM::De<
                &TGestionSynchronisationAdministreUtilisateur::SurEvenementNetBase>(this));
    const TPtr<TCustomInstanciateurAbonneEvenementsBaseUtilisateurs> instanciateur(
        Creer<TInstanciateurAbonneChangementsBaseUtilisateurs>(*this).get());
    // A nil FAcces, or one without a users base, still gives a manager, but one that is not
    // subscribed, so AbonneBaseUtilisateurs answers false.
    FGestion = std::make_unique<TGestionEvenementsBaseUtilisateurs>(FAcces, instanciateur);
}

void TGestionSynchronisationAdministreUtilisateur::Destroy() {
    // The users base's signals are cut first, while the object they would reach is still whole.
    FGestion.reset();
    DesabonnerNetBase();
    TObjetInterfacable::Destroy();
}

void TGestionSynchronisationAdministreUtilisateur::DesabonnerNetBase() {
    // The pointer is cleared before it is used, so a second call does nothing: after
    // evt_DestructionBase, Destroy no longer touches the stored base.
    TNetBase *net = std::exchange(FNetBase, nullptr);
    if (net)
        net->GetInvocateurEvenementNetBase()->Desabonner(
            TEvenementNetBase::TM::De<
                &TGestionSynchronisationAdministreUtilisateur::SurEvenementNetBase>(this));
}

void TGestionSynchronisationAdministreUtilisateur::SurEvenementNetBase(
    TNetBase *, TypeEvenementNetBase AEvenement) {
    switch (AEvenement) {
    case evt_FinLectureBase: SurFinLectureBase(); break;
    case evt_DestructionBase: DesabonnerNetBase(); break;
    default: break;
    }
}

TGestionSynchronisationAdministreUtilisateurVUZ::TGestionSynchronisationAdministreUtilisateurVUZ(
    const TPtr<IInformationApplication> &AInformation,
    const TPtr<IGestionNetBaseUtilisateurs> &AAcces, TBaseViVur &ABase, TNetBase *ANetBase)
    : TGestionSynchronisationAdministreUtilisateur(AInformation, AAcces, ABase, ANetBase),
      FBaseViVur(&ABase) {}

void TGestionSynchronisationAdministreUtilisateurVUZ::SurChangementUtilisateurs() {
    const TPtr<IServiceCopieUtilisateur> copies =
        DonnerService<IServiceCopieUtilisateur>(*FBaseViVur);
    copies->Synchroniser();
    copies->SynchroniserPersonnel();
}

void TGestionSynchronisationAdministreUtilisateurVUZ::SurChangementGroupesUtilisateurs() {
    DonnerService<IServiceCopieGroupeUtilisateur>(*FBaseViVur)->Synchroniser(false);
}

void TAbonneChangementsBaseUtilisateurs::SurChangementUtilisateur() {
    if (FSynchronisation->EstActive()) FSynchronisation->SurChangementUtilisateurs();
}

void TAbonneChangementsBaseUtilisateurs::SurChangementGroupeUtilisateurs() {
    if (FSynchronisation->EstActive()) FSynchronisation->SurChangementGroupesUtilisateurs();
}

// In a school base this ends in SurChangementUtilisateurs, so a new assignment refreshes both the
// users' and the staff's copies.
void TAbonneChangementsBaseUtilisateurs::SurChangementAffectationUtilisateur() {
    if (FSynchronisation->EstActive()) FSynchronisation->SurChangementAffectations();
}

TPtr<TAbonneTousEvenementsBaseUtilisateurs>
TInstanciateurAbonneChangementsBaseUtilisateurs::CreerAbonne() {
    return TPtr<TAbonneTousEvenementsBaseUtilisateurs>(
        Creer<TAbonneChangementsBaseUtilisateurs>(*FSynchronisation).get());
}
