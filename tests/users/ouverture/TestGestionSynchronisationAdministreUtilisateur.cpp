/*
 * Checks that a change in the users base reaches the copies of users and groups kept by the school
 * base. A signal from the users base goes to the synchronisation object, which calls the copy
 * services found through the school base's list of proxies. The first tests raise the signals by
 * hand and note the calls on false services; the next uses the real services of the users base,
 * and the last uses the real copy services as well and reads the copies back. The synchronisation
 * object belongs to the school base, so its life ends with that base.
 */
#include "users/ouverture/GestionSynchronisationAdministreUtilisateur.h"

#include "users/BaseUTIEssai.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/contrats/UtilisateurConnecte.h"
#include "users/notification/NotifieursBaseUTI.h"
#include "users/services/ServiceGroupeUtilisateurs.h"
#include "users/services/ServiceUtilisateur.h"
#include "users/services/ServicesAffectationUtilisateur.h"

#include "stored/contrats/ServiceCopieGroupeUtilisateur.h"
#include "stored/contrats/ServiceCopieUtilisateur.h"

#include "services/droits/ServicePrecisionDroit.h"
#include "services/etablissement/ServiceCopieGroupeUtilisateur.h"
#include "services/etablissement/ServiceCopieUtilisateur.h"

#include "school/BaseEcoleEssai.h"
#include "school/options/OptionsDizudo.h"
#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/personnels/CopieUtilisateur.h"

#include "data/base/ServicesBase.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/services/GestionnaireInvocateursMultiplesCS.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <gtest/gtest.h>

namespace {

// The two copy services: each call is noted.
class TFauxCopies : public TObjetInterfacable,
                    public IServiceCopieUtilisateur,
                    public IServiceCopieGroupeUtilisateur {
    TAV_INTERFACES(TFauxCopies, TObjetInterfacable, IServiceCopieUtilisateur,
                   IServiceCopieGroupeUtilisateur)
public:
    TFauxCopies() : TObjetInterfacable(true) {}
    // Both services write here, so the order of calls between them can be checked too.
    QStringList Appels;

    // The methods with an empty body leave no trace; a call to one of them would go unnoticed by
    // the tests.
    void ModifierIdentite(uint32_t, const QString &, const QString &) override {}
    void TransfererA(uint32_t, uint32_t) override {}
    void AffecterCopieGroupeParDefautANumero(uint32_t) override {}
    void Supprimer(uint32_t) override {}
    void Synchroniser() override { Appels << QStringLiteral("utilisateurs"); }
    void SynchroniserPersonnel() override { Appels << QStringLiteral("personnel"); }
    void ModifierNom(uint32_t, const QString &) override {}
    // The flag shows in the text: "groupes" means the users' copies were not asked for. The
    // overload without argument belongs to the users' copy service.
    void Synchroniser(bool AEtCopieUtilisateur) override {
        Appels << (AEtCopieUtilisateur ? QStringLiteral("groupes et utilisateurs")
                                       : QStringLiteral("groupes"));
    }
};

// Hands back the pointer it was given without owning it. A null one plays the application that has
// no users base.
class TAccesEssai : public TObjetInterfacable, public IGestionNetBaseUtilisateurs {
    TAV_INTERFACES(TAccesEssai, TObjetInterfacable, IGestionNetBaseUtilisateurs)
public:
    explicit TAccesEssai(TBaseXiUTI *ABase) : TObjetInterfacable(true), FBase(ABase) {}
    TBaseXiUTI *GetBaseUtilisateurs() override { return FBase; }

private:
    TBaseXiUTI *FBase;
};

// The single seat's form, its activity and the end of reading observed.
class TSynchronisationEssai : public TGestionSynchronisationAdministreUtilisateurDodudadiv {
public:
    using TGestionSynchronisationAdministreUtilisateurDodudadiv::
        TGestionSynchronisationAdministreUtilisateurDodudadiv;
    // Lets a test silence the object while it stays subscribed.
    bool Active = true;
    int32_t FinsLecture = 0;
    bool EstActive() override { return Active; }
    // Counts the event in place of the inherited handling, so the end of reading starts no work of
    // its own here.
    void SurFinLectureBase() override { ++FinsLecture; }
};

// The school base points to Liste, which is declared after it and would therefore be destroyed
// first. The destructor releases things by hand for that reason.
struct SynchronisationAdministre : ::testing::Test {
    TBaseUTIEssai Utilisateurs;
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TFauxCopies> Copies = Creer<TFauxCopies>();
    TPtr<TNetBase> Net = Creer<TNetBase>();

    SynchronisationAdministre() {
        Base->SetListeProxies(&Liste);
        Publier<IServiceCopieUtilisateur>();
        Publier<IServiceCopieGroupeUtilisateur>();
    }
    ~SynchronisationAdministre() override {
        if (Net) Net->Free();
        // Let go while Liste still exists. After CycleDeVie it is already empty and this changes
        // nothing.
        Base = TPtr<TBaseEcoleEssai>();
        Liste.Vider();
    }
    // Puts the false object behind a proxy filed under the interface's IID, where the school base
    // looks for the service. The same object serves both interfaces, and the cast selects the
    // right one.
    template <class I> void Publier() {
        const TPtr<IProxyServiceInvocable> p(
            Creer<TProxyGeneriqueServiceInvocable>(InfoServiceInvocableAuto<I>(), TousTypesClients,
                                                   false)
                .get());
        p->SetService(TPtr<IInterface>(static_cast<I *>(Copies.get())));
        Liste.SetProxy(I::IID, p);
    }
    // Returns a plain pointer because the school base keeps the object; it must not be used once
    // Base has been released.
    TSynchronisationEssai *CreerSynchronisation(TBaseXiUTI *AUtilisateurs) {
        return Creer<TSynchronisationEssai>(
                   TPtr<IInformationApplication>(),
                   TPtr<IGestionNetBaseUtilisateurs>(Creer<TAccesEssai>(AUtilisateurs).get()),
                   *Base, Net.get())
            .get();
    }
    // Raises a signal without changing a row, so a test sees the effect of the signal alone.
    TPtr<INotifieurCSModificationsBaseUTI> Signaux() const {
        return NotifieurModificationsBaseUTI(Utilisateurs.Base->GestionnaireInvocateurs());
    }
};

} // namespace

// A change of the users or of their assignments synchronises the users' and the staff's
// copies; a change of the groups only the groups' copies, without their users.
TEST_F(SynchronisationAdministre, ChangementsVersLesCopies) {
    TSynchronisationEssai *s = CreerSynchronisation(Utilisateurs.Base.get());
    // The object files itself in the school base under its parent class, so it is found there
    // without being registered by the test.
    EXPECT_EQ(Base->Get<TGestionSynchronisationAdministreUtilisateur>(), s);
    EXPECT_TRUE(s->AbonneBaseUtilisateurs());
    Signaux()->SurChangementUtilisateur();
    EXPECT_EQ(Copies->Appels, QStringList({"utilisateurs", "personnel"}));
    // Cleared between signals, so that each expected list belongs to one signal.
    Copies->Appels.clear();
    Signaux()->SurChangementGroupeUtilisateurs();
    EXPECT_EQ(Copies->Appels, QStringList({"groupes"}));
    Copies->Appels.clear();
    Signaux()->SurChangementAffectationUtilisateur();
    EXPECT_EQ(Copies->Appels, QStringList({"utilisateurs", "personnel"}));
    Copies->Appels.clear();
    // Its lack of effect is covered by the final check, together with that of the two signals sent
    // while inactive.
    Signaux()->SurChangementEtatServeurDonnees(TGUID(), TGUID(), QString(), TypeEtatServeur(0));
    s->Active = false;
    Signaux()->SurChangementUtilisateur();
    Signaux()->SurChangementGroupeUtilisateurs();
    EXPECT_TRUE(Copies->Appels.isEmpty());
}

// A service the base lacks raises to the notifier, which decides what to say.
TEST_F(SynchronisationAdministre, ServiceAbsentLeve) {
    CreerSynchronisation(Utilisateurs.Base.get());
    // Emptied after the object was created, so the failure occurs when the signal is handled and
    // not at creation.
    Liste.Vider();
    EXPECT_ANY_THROW(Signaux()->SurChangementGroupeUtilisateurs());
}

// The stored base's end of reading reaches it until that base says it goes; the school base
// frees it, and the users base's signals then reach nobody.
TEST_F(SynchronisationAdministre, CycleDeVie) {
    TSynchronisationEssai *s = CreerSynchronisation(Utilisateurs.Base.get());
    Net->PublierEvenement(evt_FinLectureBase);
    EXPECT_EQ(s->FinsLecture, 1);
    // The event is only published; Net itself still exists. The object forgets it all the same, so
    // the next end of reading leaves the count at 1.
    Net->PublierEvenement(evt_DestructionBase);
    EXPECT_EQ(s->NetBase(), nullptr);
    Net->PublierEvenement(evt_FinLectureBase);
    EXPECT_EQ(s->FinsLecture, 1);
    // Counts the subscribers to the bare signals, to be compared before and after since others may
    // be subscribed.
    const auto abonnes = [&] {
        return GetInvocateur<INotifieurCSModificationsBaseUTI>(
                   Utilisateurs.Base->GestionnaireInvocateurs())
            ->NombreAbonnes();
    };
    const int32_t avant = abonnes();
    // Frees the synchronisation object, so s is no longer valid from here on. Its subscription
    // must go with it, or the signal below would call a destroyed object.
    Base = TPtr<TBaseEcoleEssai>();
    EXPECT_EQ(abonnes(), avant - 1);
    Signaux()->SurChangementUtilisateur();
    EXPECT_TRUE(Copies->Appels.isEmpty());
}

// Without a users base nothing is subscribed, and the base is kept in step by nobody.
TEST_F(SynchronisationAdministre, SansBaseUtilisateurs) {
    TSynchronisationEssai *s = CreerSynchronisation(nullptr);
    EXPECT_FALSE(s->AbonneBaseUtilisateurs());
    // The signal comes from the fixture's users base, which exists but was not given to the
    // synchronisation object.
    Signaux()->SurChangementUtilisateur();
    EXPECT_TRUE(Copies->Appels.isEmpty());
}

namespace {

// A connected user with zero for its kind and numbers, and no administrator's rights. The two
// tests below register it globally before they call the services, and remove it at the end.
class TConnecteEssai : public TObjetInterfacable, public IGestionUtilisateurConnecte {
    TAV_INTERFACES(TConnecteEssai, TObjetInterfacable, IGestionUtilisateurConnecte)
public:
    TConnecteEssai() : TObjetInterfacable(true) {}
    TEtat SauverEtat() override { return {}; }
    void RestaurerEtat(const TEtat &) override {}
    void PrendreJetonLogin(uint32_t) override {}
    uint8_t GetGenreUtilisateurConnecte() override { return 0; }
    uint32_t GetIdentIndividuConnecte() override { return 0; }
    uint32_t GetNumeroUtilisateurConnecte() override { return 0; }
    bool EstAdministrateurSurServeurDonnees(uint32_t) override { return false; }
};

} // namespace

// The users base's own services: renaming a user and moving him from one group to another
// reach the school base's copies within the same call, as does renaming a group.
TEST_F(SynchronisationAdministre, ServicesDeLaBaseUtilisateurs) {
    // Not to be confused with the fixture's Liste: this one serves the users base, the other the
    // school base.
    TListeProxiesServicesInvocables liste;
    Utilisateurs.Base->SetListeProxies(&liste);
    const TPtr<TConnecteEssai> connecte = Creer<TConnecteEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionUtilisateurConnecte::IID, TPtr<IInterface>(connecte->CommeInterface()));
    {
        // The block releases the local pointers to the services before the list they were created
        // on is emptied.
        const TPtr<TServiceUtilisateur> utilisateurs =
            Creer<TServiceUtilisateur>(&liste, Utilisateurs.Base.get());
        const TPtr<TServiceAffectationUtilisateur> affectations =
            Creer<TServiceAffectationUtilisateur>(&liste, Utilisateurs.Base.get());
        const TPtr<TServiceGroupeUtilisateurs> groupes =
            Creer<TServiceGroupeUtilisateurs>(&liste, Utilisateurs.Base.get());
        const uint32_t serveur = Utilisateurs.CreerServeur(QStringLiteral("S1"));
        const uint32_t jean = Utilisateurs.CreerUtilisateur(QStringLiteral("jean"));
        const uint32_t profs = Utilisateurs.CreerGroupe(QStringLiteral("Profs"));
        const uint32_t vs = Utilisateurs.CreerGroupe(QStringLiteral("VS"));
        // Created after the rows, so preparing them leaves nothing in Appels and the first
        // expected list comes from the renaming.
        CreerSynchronisation(Utilisateurs.Base.get());
        const QStringList copies{QStringLiteral("utilisateurs"), QStringLiteral("personnel")};

        static_cast<IServiceUtilisateur &>(*utilisateurs)
            .ModifierNom(jean, QStringLiteral("Martin"));
        EXPECT_EQ(Copies->Appels, copies);
        uint32_t a = 0;
        // The first pass puts the user in a group, the second moves him to another. Either way the
        // copies are synchronised once, not once for leaving and once for joining.
        for (const uint32_t groupe : {profs, vs}) {
            SCOPED_TRACE(groupe);
            Copies->Appels.clear();
            static_cast<IServiceAffectationUtilisateur &>(*affectations)
                .AffecterUtilisateurAuGroupe(serveur, jean, groupe, a);
            EXPECT_EQ(Copies->Appels, copies);
        }
        Copies->Appels.clear();
        static_cast<IServiceGroupeUtilisateurs &>(*groupes).ModifierNom(vs, QStringLiteral("Vie"));
        EXPECT_EQ(Copies->Appels, QStringList({"groupes"}));
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    liste.Vider();
    // The list is local while the users base belongs to the fixture, so the base must drop its
    // pointer before the function returns.
    Utilisateurs.Base->SetListeProxies(nullptr);
}

// With the school base's real copy services: renaming a user and moving him between groups
// in the users base update his copy in the same call, and renaming a group its copy.
TEST_F(SynchronisationAdministre, CopiesRelues) {
    // The option is global to the program; its value is kept to be put back at the end.
    const bool synchroPersonnel = OptionsDizudo.ActiverSynchroPersonnel;
    // The staff rows follow through the staff service, which this base has not.
    OptionsDizudo.ActiverSynchroPersonnel = false;
    // Removes the false services, so that the real ones created below on the same list take their
    // place. Appels is not used in this test.
    Liste.Vider();
    const TPtr<TGestionBaseUtilisateurs> gestion =
        Creer<TGestionBaseUtilisateurs>(Utilisateurs.Base.get());
    TDictionnaireExtensions &d = Base->DictionnaireExtensions();
    // The school base's access to users is replaced by one built on the fixture's users base, so
    // that copies and originals concern the same rows.
    d.SupprimerExtension(IGestionBaseUtilisateurs::IID);
    d.AjouterExtension(IGestionBaseUtilisateurs::IID,
                       TPtr<IInterface>(static_cast<IGestionBaseUtilisateurs *>(gestion.get())));
    // The returned pointers are not kept: the services remain reachable through the list, as the
    // synchronisation below shows.
    Creer<TServiceCopieGroupeUtilisateur>(&Liste, Base.get());
    Creer<TServiceCopieUtilisateur>(&Liste, Base.get());
    Creer<TServicePrecisionDroit>(&Liste, Base.get());
    TListeProxiesServicesInvocables liste;
    Utilisateurs.Base->SetListeProxies(&liste);
    const TPtr<TConnecteEssai> connecte = Creer<TConnecteEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionUtilisateurConnecte::IID, TPtr<IInterface>(connecte->CommeInterface()));
    {
        const TPtr<TServiceUtilisateur> utilisateurs =
            Creer<TServiceUtilisateur>(&liste, Utilisateurs.Base.get());
        const TPtr<TServiceAffectationUtilisateur> affectations =
            Creer<TServiceAffectationUtilisateur>(&liste, Utilisateurs.Base.get());
        const TPtr<TServiceGroupeUtilisateurs> groupes =
            Creer<TServiceGroupeUtilisateurs>(&liste, Utilisateurs.Base.get());
        const uint32_t serveur = Utilisateurs.CreerServeur(QStringLiteral("S1"));
        // The assignments made further down are on this same server.
        Utilisateurs.Serveurs().SetNumeroServeurDonneesCourant(serveur);
        const uint32_t jean = Utilisateurs.CreerUtilisateur(
            QStringLiteral("jean"), QStringLiteral("Dupont"), QStringLiteral("Jean"));
        const uint32_t profs = Utilisateurs.CreerGroupe(QStringLiteral("Profs"));
        const uint32_t vs = Utilisateurs.CreerGroupe(QStringLiteral("VS"));
        CreerSynchronisation(Utilisateurs.Base.get());
        // The rows were created before the synchronisation object, so no signal has made their
        // copies yet. This first pass makes them, and true includes the users.
        DonnerService<IServiceCopieGroupeUtilisateur>(*Base)->Synchroniser(true);
        // References to the school base's own collections, so the later checks read the updated
        // rows.
        const TXiCopieUtilisateur &copies = *Base->XiCopieUtilisateur;
        const TXiCopieGroupeUtilisateur &copiesGroupes = *Base->XiCopieGroupeUtilisateur;
        const uint32_t copie = copies.NumeroDeOriginal(jean);
        ASSERT_NE(copie, 0u);
        // Zero means no group: the user exists but has no assignment yet.
        EXPECT_EQ(copies.NumeroCopieGroupe(copie), 0u);

        static_cast<IServiceUtilisateur &>(*utilisateurs)
            .ModifierNom(jean, QStringLiteral("Martin"));
        EXPECT_EQ(copies.Nom(copie), QStringLiteral("Martin"));
        // Renaming must leave the first name as it was.
        EXPECT_EQ(copies.Prenom(copie), QStringLiteral("Jean"));
        uint32_t a = 0;
        for (const uint32_t groupe : {profs, vs}) {
            SCOPED_TRACE(groupe);
            static_cast<IServiceAffectationUtilisateur &>(*affectations)
                .AffecterUtilisateurAuGroupe(serveur, jean, groupe, a);
            // Asserted because zero is also the value of a user without a group; two zeros would
            // make the next comparison pass for nothing.
            ASSERT_NE(copiesGroupes.NumeroDeOriginal(groupe), 0u);
            EXPECT_EQ(copies.NumeroCopieGroupe(copie), copiesGroupes.NumeroDeOriginal(groupe));
        }
        // The user still has the same copy after the renaming and both moves: it was updated in
        // place, not replaced by a new one.
        EXPECT_EQ(copies.NumeroDeOriginal(jean), copie);
        static_cast<IServiceGroupeUtilisateurs &>(*groupes).ModifierNom(vs, QStringLiteral("Vie"));
        // The copy is found again by the number of its original, since its name is what has
        // changed.
        EXPECT_EQ(copiesGroupes.GetExistant(copiesGroupes.NumeroDeOriginal(vs)).Nom,
                  QStringLiteral("Vie"));
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    liste.Vider();
    // The same detachment as in the previous test, needed because this list is local too.
    Utilisateurs.Base->SetListeProxies(nullptr);
    OptionsDizudo.ActiverSynchroPersonnel = synchroPersonnel;
}
