/*
 * Tests the services that create, rename, copy, launch, stop and delete servers and their
 * secondary servers, and the one that applies a model's assignments to a server. A fake IServeur
 * stands for the registry of network connections: tests fill its map, the state service finds it
 * through the extension dictionary and asks it who is calling. Server rows are then read back to
 * check state, machine binding and names. The fixture registers the fake on construction and
 * removes it on destruction, and one test takes it out for a while to check calls made without it.
 */
#include "users/services/ServicesAffectationUtilisateur.h"
#include "users/services/ServicesServeurs.h"

#include "users/BaseUTIEssai.h"
#include "users/contrats/UtilisateurConnecte.h"
#include "users/notification/EcouteNotifications.h"
#include "users/tables/ModeleAffectationUtilisateur.h"
#include "users/tables/ModeleServeurDonnees.h"
#include "users/tables/ServeurSecondaire.h"

#include "services/socle/RefusServices.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Two known connections: 7 from 10.0.0.5 and 10.0.0.6, 8 from 192.168.1.2.
class TServeurEssai : public TObjetInterfacable, public IServeur {
    TAV_INTERFACES(TServeurEssai, TObjetInterfacable, IServeur)
public:
    TServeurEssai() : TObjetInterfacable(true) {}
    // Connection number to its addresses and the Ident of its user. It starts empty, so a test
    // must add an entry before that connection is recognised.
    std::map<int32_t, std::pair<QStringList, uint32_t>> Connexions;
    // Records which server Ident was last given to a connection, for the tests to read back.
    std::map<int32_t, uint32_t> Servis;
    // Returns false for an unknown number and leaves both outputs as they were.
    bool InfoConnexion(int32_t AIdent, QStringList &AAdresses, uint32_t &AUtilisateur) override {
        const auto c = Connexions.find(AIdent);
        if (c == Connexions.end()) return false;
        AAdresses = c->second.first;
        AUtilisateur = c->second.second;
        return true;
    }
    void AffecterServeurAConnexion(int32_t AIdent, uint32_t AServeur) override {
        Servis[AIdent] = AServeur;
    }
};

// The services are built from Liste and b, so those two must stay declared first.
struct TEssaiServeurs : ::testing::Test {
    TBaseUTIEssai b;
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceAffectationUtilisateur> Affectations =
        Creer<TServiceAffectationUtilisateur>(&Liste, b.Base.get());
    TPtr<TServiceServeurDonnees> Serveurs = Creer<TServiceServeurDonnees>(&Liste, b.Base.get());
    TPtr<TServiceServeurSecondaire> Secondaires =
        Creer<TServiceServeurSecondaire>(&Liste, b.Base.get());
    TPtr<TServiceEtatServeurDonnees> Etats =
        Creer<TServiceEtatServeurDonnees>(&Liste, b.Base.get());
    TPtr<TServiceEtatServeurSecondaire> EtatsSecondaires =
        Creer<TServiceEtatServeurSecondaire>(&Liste, b.Base.get());
    TPtr<TEcouteNotificationsUTI> Ecoute = Creer<TEcouteNotificationsUTI>();
    TPtr<TServeurEssai> Serveur = Creer<TServeurEssai>();
    // These two references bind to objects made by the members above, so they must stay below
    // Serveurs and Etats. They give the tests the interface view without a cast.
    IServiceServeurDonnees &S = *Serveurs;
    IServiceEtatServeurDonnees &E = *Etats;

    TEssaiServeurs() {
        b.Base->SetListeProxies(&Liste);
        EcouterNotifications(b.Base->GestionnaireInvocateurs(), Ecoute);
        // Registered through a static call, so the entry is not tied to the life of this fixture
        // and the destructor has to take it out again.
        TSingletonDictionnaireExtensions::AjouterExtension(
            IServeur::IID, TPtr<IInterface>(Serveur->CommeInterface()));
    }
    ~TEssaiServeurs() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
        Liste.Vider();
        b.Base->SetListeProxies(nullptr);
    }
    // Returns a reference, not a copy. Code that compares before and after, or edits a row, has to
    // copy it first.
    const TypeServeurDonnees &D(uint32_t N) const { return b.Serveurs().GetExistant(N); }
    // X is the exception type expected; an empty message means only the type is checked. The state
    // and local addresses compared are those of server number 1 whatever the action touches, so
    // row 1 must exist when this is called. The row is copied before the action to keep its old
    // values.
    template <class X> void Refus(const std::function<void()> &A, const QString &AMessage) {
        const TypeServeurDonnees avant = D(1);
        try {
            A();
            ADD_FAILURE() << AMessage.toStdString();
        } catch (const X &e) {
            if (!AMessage.isEmpty()) {
                EXPECT_EQ(e.Message(), AMessage);
            }
        }
        EXPECT_EQ(D(1).Etat, avant.Etat);
        EXPECT_EQ(D(1).ParametresPublication.AdressesIPLocale,
                  avant.ParametresPublication.AdressesIPLocale);
    }
};

} // namespace

// Unnamed servers take the first free default name in turn: "Sans nom", then (1), then (2). The
// copies further down number differently, going from no number to (2).
TEST_F(TEssaiServeurs, NomsParDefautCopiesEtParametres) {
    uint32_t a = 0, c = 0, d = 0;
    S.CreerSansNom(a);
    uint32_t bb = 0;
    S.CreerSansNom(bb);
    S.CreerSansNom(c);
    EXPECT_EQ(D(a).NomSysteme, u"Sans nom"_s);
    EXPECT_EQ(D(bb).NomSysteme, u"Sans nom (1)"_s);
    EXPECT_EQ(D(c).NomSysteme, u"Sans nom (2)"_s);
    EXPECT_EQ(D(a).ParametresPublication.PortTcpEcoute, u"21201"_s);
    EXPECT_NE(D(a).GUID, D(bb).GUID);
    // A renamed default published name follows; another stays.
    S.ModifierNomSysteme(bb, u"PLANNING"_s);
    EXPECT_EQ(D(bb).NomPublie, u"PLANNING"_s);
    S.ModifierNomPublie(c, u"Public"_s);
    S.ModifierNomSysteme(c, u"AUTRE"_s);
    EXPECT_EQ(D(c).NomPublie, u"Public"_s);
    // Spaces and the tab around the address are stripped before it is stored.
    S.ModifierAdresseIpEcoute(c, u"  10.1.1.1 \t"_s);
    EXPECT_EQ(D(c).ParametresPublication.AdresseIPEcoute, u"10.1.1.1"_s);
    // Copies: " - Copie", then " - Copie (2)".
    S.Dupliquer(bb, false, d);
    uint32_t e = 0;
    S.Dupliquer(bb, false, e);
    EXPECT_EQ(D(d).NomSysteme, u"PLANNING - Copie"_s);
    EXPECT_EQ(D(e).NomSysteme, u"PLANNING - Copie (2)"_s);
    EXPECT_EQ(D(e).ParametresPublication.PortTcpEcoute, u"21201"_s);
}

TEST_F(TEssaiServeurs, MonoServeurEtSuppression) {
    uint32_t n = 0;
    S.Creer(u"S"_s, n);
    // Switched on once one server exists, so the next creation would be the second and is refused.
    b.Serveurs().SetAvecServeurCourant(true);
    uint32_t autre = 0;
    try {
        S.Creer(u"T"_s, autre);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
                  u"Impossible de créer plusieurs serveurs données en mono serveur !"_s);
    }
    b.Serveurs().SetAvecServeurCourant(false);
    // A launched server neither goes nor loses its host; a stopped one does.
    TypeServeurDonnees s = D(n);
    s.Etat = ES_Lance;
    b.Serveurs().Modifier(n, s);
    Refus<Exception>([&] { S.Supprimer(n); },
                     u"Suppression impossible : ce planning est utilisé"_s);
    Refus<Exception>(
        [&] { S.SupprimerAssociationPosteHote(n); },
        u"Impoosible de supprimer l'association au poste hôte si le Serveur n'est pas arrêté"_s);
    uint32_t secondaire = 0;
    // Created so that deleting the server later has a dependent row to take with it.
    static_cast<IServiceServeurSecondaire &>(*Secondaires)
        .Creer(n, GSS_ServeurHttp, u"Web"_s, u"/"_s, secondaire);
    // A reference to a row that disappears with the server, so it is used only before the deletion
    // below.
    const TypeServeurSecondaire &sec = b.Base->XiServeurSecondaire->GetExistant(secondaire);
    // No port or encryption was passed: the values come from the HTTP kind chosen at creation. The
    // GUID is also generated.
    EXPECT_EQ(sec.ParametresPublication.PortTcpEcoute, u"80"_s);
    EXPECT_FALSE(sec.ParametresPublication.Chiffre);
    EXPECT_FALSE(sec.GUID.isEmpty());
    s = D(n);
    s.Etat = ES_Arrete;
    b.Serveurs().Modifier(n, s);
    // Same call as the one refused above; only the state has changed. The secondary server goes as
    // well, leaving both tables empty.
    S.Supprimer(n);
    EXPECT_EQ(b.Serveurs().NombreArticles(), 0);
    EXPECT_EQ(b.Base->XiServeurSecondaire->NombreArticles(), 0);
}

TEST_F(TEssaiServeurs, EtatsEtPosteHote) {
    uint32_t n = 0;
    S.Creer(u"S"_s, n);
    uint32_t autreServeur = 0;
    S.Creer(u"T"_s, autreServeur);
    const uint32_t admin = b.CreerGroupe(u"Admin"_s, GA_Admin);
    const uint32_t jean = b.CreerUtilisateur(u"jean"_s), paul = b.CreerUtilisateur(u"paul"_s);
    b.Affecter(jean, n, admin);
    b.Affecter(paul, autreServeur, admin);
    // Connections hold the Ident of the user, not the table number, hence the lookup. 7 and 8 are
    // both jean on different machines, so what differs between them is the address.
    Serveur->Connexions[7] = {{u"10.0.0.5"_s, u"10.0.0.6"_s},
                              b.Utilisateurs().GetExistant(jean).Ident};
    Serveur->Connexions[8] = {{u"192.168.1.2"_s}, b.Utilisateurs().GetExistant(jean).Ident};
    // Shares an address with connection 7 but belongs to paul, who has a group on autreServeur
    // only. His refusal therefore comes from his rights.
    Serveur->Connexions[9] = {{u"10.0.0.5"_s}, b.Utilisateurs().GetExistant(paul).Ident};
    // Stopping is for the local process only; a stopped server stays silent.
    Refus<Exception>([&] { E.ServeurDonneesArrete(n, 7); },
                     u"Impossible d'arrêter ce Serveur depuis ce poste !?!?!?"_s);
    Ecoute->Lignes.clear();
    // The new server is already stopped, so the call is accepted and announces nothing.
    E.ServeurDonneesArrete(n, IdentConnexionLocale);
    EXPECT_TRUE(Ecoute->Lignes.isEmpty());
    // An unknown connection, then a user who administers another server only.
    Refus<Exception>([&] { E.ServeurDonneesLance(n, 99, u"poste"_s); }, u"Émetteur inconnu"_s);
    Refus<EExceptionDroitsInsuffisants>([&] { E.ServeurDonneesLance(n, 9, u"poste"_s); },
                                        QString());
    // The first launch binds the server to its machine.
    E.ServeurDonneesLance(n, 7, u"POSTE-A"_s);
    EXPECT_EQ(D(n).Etat, ES_Lance);
    EXPECT_EQ(D(n).ParametresPublication.AdressesIPLocale,
              (QStringList{u"10.0.0.5"_s, u"10.0.0.6"_s}));
    EXPECT_EQ(D(n).ParametresPublication.NomMachineLocal, u"POSTE-A"_s);
    // Keyed by connection, and holding the Ident of the server, not its number n.
    EXPECT_EQ(Serveur->Servis[7], D(n).Ident);
    // Launched again from elsewhere: nothing changes, not even the binding.
    E.ServeurDonneesLance(n, 8, u"POSTE-B"_s);
    EXPECT_EQ(D(n).ParametresPublication.NomMachineLocal, u"POSTE-A"_s);
    // Stopped, another machine may not launch it until the binding goes.
    E.ServeurDonneesArrete(n, IdentConnexionLocale);
    Refus<Exception>([&] { E.ServeurDonneesLance(n, 8, u"POSTE-B"_s); },
                     u"Impossible de charger ce planning depuis ce poste !"_s);
    // The launch was refused, so the server is still stopped and cannot go into service.
    Refus<Exception>([&] { E.ServeurDonneesEnService(n, IdentConnexionLocale); },
                     u"Impossible de mettre en service un Serveur arrêté"_s);
    // Accepted because the server is stopped. With the binding gone, the next launch binds it to
    // POSTE-B.
    S.SupprimerAssociationPosteHote(n);
    E.ServeurDonneesLance(n, 8, u"POSTE-B"_s);
    EXPECT_EQ(D(n).ParametresPublication.NomMachineLocal, u"POSTE-B"_s);
    E.ServeurDonneesEnService(n, IdentConnexionLocale);
    EXPECT_EQ(D(n).Etat, ES_EnService);
    // Without the server registry, only the local process is known.
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
    E.ServeurDonneesArrete(n, IdentConnexionLocale);
    // Connection 8 launched this server a moment ago and the binding matches, so the refusal comes
    // solely from the absent registry.
    Refus<Exception>([&] { E.ServeurDonneesLance(n, 8, u"POSTE-B"_s); }, u"Émetteur inconnu"_s);
    // Put back so that the fixture ends with the entry its destructor removes.
    TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID,
                                                       TPtr<IInterface>(Serveur->CommeInterface()));
}

TEST_F(TEssaiServeurs, SecondairesEtAppliquerUnModele) {
    uint32_t n = 0;
    S.Creer(u"S"_s, n);
    IServiceServeurSecondaire &service = *Secondaires;
    uint32_t sec = 0;
    // The GUID given by the caller is kept as it stands, where Creer generates one.
    service.CreerAvecGUID(n, u"{GUID-FIXE}"_s, GSS_Relais, u"Relais"_s, u"r"_s, sec);
    EXPECT_EQ(b.Base->XiServeurSecondaire->GetExistant(sec).GUID, u"{GUID-FIXE}"_s);
    service.ModifierAdresseIpEcouteDonnees(sec, u"1.2.3.4"_s);
    service.ModifierAdressesIpLocalesDonnees(sec, {u"10.0.0.1"_s});
    // Clears the local addresses set just before but keeps the listening address, which is a
    // setting and not part of the binding.
    service.SupprimerAssociationPosteHote(sec);
    EXPECT_EQ(b.Base->XiServeurSecondaire->GetExistant(sec).ParametresPublication.AdresseIPEcoute,
              u"1.2.3.4"_s);
    EXPECT_TRUE(b.Base->XiServeurSecondaire->GetExistant(sec)
                    .ParametresPublication.AdressesIPLocale.isEmpty());
    IServiceEtatServeurSecondaire &etats = *EtatsSecondaires;
    // A launch by the local process is accepted with an empty machine name. It also makes the
    // server busy, which blocks the deletion tried next.
    etats.ServeurSecondaireLance(sec, IdentConnexionLocale, QString());
    try {
        service.Supprimer(sec);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Suppression impossible : cette publication est utilisée."_s);
    }
    etats.ServeurSecondaireEnService(sec, IdentConnexionLocale);
    EXPECT_EQ(b.Base->XiServeurSecondaire->GetExistant(sec).Etat, ES_EnService);

    // A model replaces the server's assignments.
    const uint32_t g1 = b.CreerGroupe(u"G1"_s), g2 = b.CreerGroupe(u"G2"_s);
    const uint32_t jean = b.CreerUtilisateur(u"jean"_s), paul = b.CreerUtilisateur(u"paul"_s);
    // The server starts with jean in g1 while the model holds only paul in g2. After the model is
    // applied jean has no assignment (0) and paul has g2, so the old rows are replaced, not
    // merged.
    b.Affecter(jean, n, g1);
    // Starting from Defaut leaves the fields not set here at the table's own defaults.
    TypeModeleServeurDonnees m = b.Base->XiModeleServeurDonnees->Defaut();
    m.NomModeleServeurDonnees = u"M"_s;
    const uint32_t modele = b.Base->XiModeleServeurDonnees->Creer(m);
    TypeModeleAffectationUtilisateur ma = b.Base->XiModeleAffectationUtilisateur->Defaut();
    ma.NumeroModeleServeurDonnees = modele;
    ma.NumeroUtilisateur = paul;
    ma.NumeroGroupeUtilisateurs = g2;
    b.Base->XiModeleAffectationUtilisateur->Creer(ma);
    S.AppliquerUnModele(n, modele);
    EXPECT_EQ(b.Affectations().NumeroAffectation(n, jean), 0u);
    EXPECT_EQ(b.Affectations()
                  .GetExistant(b.Affectations().NumeroAffectation(n, paul))
                  .NumeroGroupeUtilisateurs,
              g2);
}
