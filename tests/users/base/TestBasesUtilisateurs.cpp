/*
 * Checks the global registry of users bases, the login information attached to each base, and the
 * accessors that reach the users tables through the registered manager. The fixture registers a
 * manager over a small test base and creates the application's users base, which the tests then
 * fetch by index 4. Tests create further bases or login information and watch what the static
 * lookups return. All of this state is global, so TearDown has to clear it before the next test
 * starts.
 */
#include "users/base/BasesUtilisateurs.h"

#include "core/objets/DictionnaireExtensions.h"
#include "users/BaseUTIEssai.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/base/RequetesUtilisateur.h"
#include "users/tables/GroupeUtilisateurs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The users base registered as the application's, with the application's users base; both
// go at the end of the test.
struct TBasesUtilisateursEssai : ::testing::Test {
    // Declared before Gestion, whose initialiser reads b.Base; the reverse order of destruction
    // also releases the manager before the base it was built on.
    TBaseUTIEssai b;
    TPtr<TGestionBaseUtilisateurs> Gestion = Creer<TGestionBaseUtilisateurs>(b.Base.get());

    void SetUp() override {
        TSingletonDictionnaireExtensions::AjouterExtension(
            IGestionBaseUtilisateurs::IID,
            TPtr<IInterface>(static_cast<IGestionBaseUtilisateurs *>(Gestion.get())));
        // The returned pointer is dropped on purpose: the base stays reachable through
        // TBasesUtilisateurs, which is how the tests get it.
        Creer<TBaseUtilisateurDApplication>();
    }
    // Runs while b and Gestion still exist, so the registry and the dictionary let go of them
    // before the fixture's members are destroyed.
    void TearDown() override {
        TBasesUtilisateurs::Liberer();
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    }
};
} // namespace

// A base lookup can return null, as for index 2, but the login information does not follow it:
// index 2, without a base, and index 4, without a login, both give the same default object, which
// reports nobody logged in.
TEST_F(TBasesUtilisateursEssai, IndexEtInformationParDefaut) {
    TBaseUtilisateur *application = TBasesUtilisateurs::GetBaseUtilisateurS(4);
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(7), application);
    EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(2), nullptr);
    TInfoUtilisateurLogue *defaut = TBasesUtilisateurs::GetInfoUtilisateurLogue(2);
    ASSERT_NE(defaut, nullptr);
    EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(4), defaut);
    EXPECT_TRUE(defaut->Infos().ConnexionLocale);
    EXPECT_EQ(defaut->GetConnexionObtenue(), NonAutorise);
    EXPECT_TRUE(defaut->GetLogin().ValeurEnClair().isEmpty());
    EXPECT_FALSE(defaut->EstLogue());
}

TEST_F(TBasesUtilisateursEssai, RemplacerEtRetirerUneBase) {
    TBaseUtilisateur *application = TBasesUtilisateurs::GetBaseUtilisateurS(4);
    // Creating the information through this function is enough to make it the one index 4 returns;
    // no separate AttacherABase call is needed, unlike for an object made with Creer.
    TInfoUtilisateurLogue *infoApplication =
        TInfoUtilisateurLogue::CreerInfoUtilisateurLogue(1, application, AutoriseModif);
    EXPECT_EQ(TBasesUtilisateurs::GetInfoUtilisateurLogue(4), infoApplication);

    // Two bases are created for the same index, and the lookup must return the second, so a later
    // base replaces the earlier one in its slot.
    Creer<TBaseUtilisateurDeBase>(2u);
    TBaseUtilisateur *deuxieme = Creer<TBaseUtilisateurDeBase>(2u).get();
    EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(2), deuxieme);
    // Without a base of index 0, the application's information is refreshed.
    deuxieme->Free();
    EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(2), nullptr);
    // Freeing the base of index 2 must not lose the connection status remembered for the
    // application, here still AutoriseModif.
    EXPECT_EQ(infoApplication->GetConnexionMemorisee(), AutoriseModif);

    // The same removal is repeated with a base of index 0 present: freeing index 3 must leave that
    // base's remembered AutoriseConsult as it was.
    TBaseUtilisateur *zero = Creer<TBaseUtilisateurDeBase>(0u).get();
    TInfoUtilisateurLogue *infoZero =
        TInfoUtilisateurLogue::CreerInfoUtilisateurLogue(1, zero, AutoriseConsult);
    TBaseUtilisateur *trois = Creer<TBaseUtilisateurDeBase>(3u).get();
    trois->Free();
    EXPECT_EQ(infoZero->GetConnexionMemorisee(), AutoriseConsult);
    // An index above 4 is not registered.
    TBaseUtilisateur *horsBornes = Creer<TBaseUtilisateurDeBase>(5u).get();
    // Index 5 must not spill over into the last slot, so index 4 still answers with the
    // application's base.
    EXPECT_EQ(TBasesUtilisateurs::GetBaseUtilisateurS(4), application);
    horsBornes->Free();
}

TEST_F(TBasesUtilisateursEssai, EtatDeLogin) {
    TBaseUtilisateur *application = TBasesUtilisateurs::GetBaseUtilisateurS(4);
    TypeInfosLoginUtilisateur infos;
    TInfoUtilisateurLogue::InitialiserInfosLogin(1, infos);
    infos.ConnexionObtenue = AutoriseModif;
    // Being logged in takes both a login and a granted status: an empty login with AutoriseModif
    // fails, and so does "jean" with NonAutorise. The super user test looks at the login alone,
    // ignoring case and status, so "SPR" with NonAutorise is a super user who is not logged in.
    const struct {
        QString login;
        TypeStatutConnexion statut;
        bool logue, superUtilisateur;
    } cas[] = {{QString(), AutoriseModif, false, false},
               {u"jean"_s, NonAutorise, false, false},
               {u"jean"_s, AutoriseModif, true, false},
               {u"spr"_s, AutoriseConsult, true, true},
               {u"SPR"_s, NonAutorise, false, true}};
    for (const auto &c : cas) {
        infos.Login = TypeLoginChiffre::Create(c.login);
        infos.ConnexionObtenue = c.statut;
        TInfoUtilisateurLogue *info = Creer<TInfoUtilisateurLogue>(application, infos).get();
        // Attaching replaces the information of the previous case, so the lookup by index 4 below
        // reads the login of the current one.
        info->AttacherABase(application);
        EXPECT_EQ(info->EstLogue(), c.logue) << c.login.toStdString() << " " << int(c.statut);
        EXPECT_EQ(info->EstLoginSuperUtilisateur(), c.superUtilisateur) << c.login.toStdString();
        EXPECT_EQ(TBasesUtilisateurs::GetLoginUtilisateur(4).ValeurEnClair(), c.login);
    }

    // The loop left its last case attached, "SPR" with NonAutorise, and the switching below starts
    // from that status.
    TInfoUtilisateurLogue *info = TBasesUtilisateurs::GetInfoUtilisateurLogue(4);
    info->BasculerConsultation(true); // not in consultation: nothing
    EXPECT_EQ(info->GetConnexionObtenue(), NonAutorise);
    info->BasculerConsultation(false);
    EXPECT_EQ(info->GetConnexionObtenue(), AutoriseConsult);
    // Entering consultation twice must not overwrite the remembered status. If the second call
    // stored AutoriseConsult, leaving consultation below would give that back instead of
    // NonAutorise.
    info->BasculerConsultation(false);
    EXPECT_EQ(info->GetConnexionObtenue(), AutoriseConsult);
    info->BasculerConsultation(true);
    EXPECT_EQ(info->GetConnexionObtenue(), NonAutorise);

    TypeInfosLoginUtilisateur defaut;
    // Kind 2 prepares the login itself, "SPR" on a connection that is not local, whereas the tests
    // using kind 1 put in their own login afterwards.
    TInfoUtilisateurLogue::InitialiserInfosLogin(2, defaut);
    EXPECT_EQ(defaut.Login.ValeurEnClair(), u"SPR"_s);
    EXPECT_FALSE(defaut.ConnexionLocale);
    EXPECT_EQ(defaut.NumeroAccesBaseConsult, -1);
    EXPECT_EQ(defaut.StatutDemande, DemandeModif);
}

// The login is compared without regard to case, the password with it: "JEAN" passes and
// "secret-42" does not. An empty password and an unknown login are both refused, and AConsultation
// decides which status a correct pair receives.
TEST_F(TBasesUtilisateursEssai, StatutConnexionLoginVerifieLeMotDePasse) {
    b.CreerUtilisateur(u"jean"_s, u"DUPONT"_s, u"Jean"_s, u"Secret-42"_s);
    TBaseUtilisateur *application = TBasesUtilisateurs::GetBaseUtilisateurS(4);
    const auto statut = [&](const QString &ALogin, const QString &AMotDePasse, bool AConsultation) {
        return application->StatutConnexionLogin(TypeLoginChiffre::Create(ALogin),
                                                 TypeMotDePasseChiffre::Create(AMotDePasse),
                                                 AConsultation);
    };
    EXPECT_EQ(statut(u"jean"_s, u"Secret-42"_s, false), AutoriseModif);
    EXPECT_EQ(statut(u"JEAN"_s, u"Secret-42"_s, true), AutoriseConsult);
    EXPECT_EQ(statut(u"jean"_s, u"secret-42"_s, false), NonAutorise);
    EXPECT_EQ(statut(u"jean"_s, QString(), true), NonAutorise);
    EXPECT_EQ(statut(u"paul"_s, u"Secret-42"_s, true), NonAutorise);
}

TEST_F(TBasesUtilisateursEssai, LeGestionnaireEtLesAccesseurs) {
    const uint32_t admin = b.CreerGroupe(u"Administration"_s, GA_Admin, OCGU_Admin);
    const uint32_t medecin = b.CreerGroupe(u"Médecin"_s, GA_Modif, OCGU_Medecin);
    const uint32_t s1 = b.CreerServeur(u"S1"_s), s2 = b.CreerServeur(u"S2"_s);
    const uint32_t jean = b.CreerUtilisateur(u"jean"_s);
    // Jean belongs to the doctors' group on s1 only. On s2 he has no assignment, which is what
    // turns the later answers to false.
    b.Affecter(jean, s1, medecin);
    b.Serveurs().SetAvecServeurCourant(true);
    b.Serveurs().SetNumeroServeurDonneesCourant(s1);

    EXPECT_EQ(DonnerBaseXiUTI(), b.Base.get());
    EXPECT_EQ(DonnerTableUtilisateurs(), b.Base->XiUtilisateur);
    EXPECT_EQ(DonnerTableGroupesUtilisateurs(), b.Base->XiGroupeUtilisateurs);
    EXPECT_EQ(DonnerTableServeursDonnees(), b.Base->XiServeurDonnees);
    EXPECT_EQ(DonnerTableAffectationsUtilisateurs(), b.Base->XiAffectationUtilisateur);
    TPtr<IGestionBaseUtilisateurs> gestion;
    ASSERT_TRUE(DonnerGestionBaseUtilisateurs(gestion));
    EXPECT_EQ(gestion->TableUtilisateurs(), b.Base->XiUtilisateur);
    EXPECT_EQ(gestion->NumeroGroupeDOrigine(OCGU_Admin), admin);
    EXPECT_EQ(gestion->AutorisationsDeGroupe(admin), GA_Admin);
    EXPECT_EQ(gestion->ParametresSaisieMotsDePasse()->GetTailleMinMotDePasse(), 8);

    TRequetesUtilisateur *requetes = DonnerRequetesUtilisateur();
    ASSERT_NE(requetes, nullptr);
    EXPECT_TRUE(requetes->EstUtilisateurMedecin(jean));
    EXPECT_FALSE(requetes->EstUtilisateurInfirmerie(jean));
    // Only the current server changes here, not the assignments, so the question about the doctor
    // must be worked out for the server that is current when it is asked.
    b.Serveurs().SetNumeroServeurDonneesCourant(s2);
    EXPECT_FALSE(requetes->EstUtilisateurMedecin(jean));

    // The logged-in user and his group.
    TBaseUtilisateur *application = TBasesUtilisateurs::GetBaseUtilisateurS(4);
    // Number 0 means nobody is connected. Once the information is attached, the login text "jean"
    // is resolved to his row in the users table.
    EXPECT_EQ(gestion->NumeroUtilisateurConnecte(), 0u);
    TypeInfosLoginUtilisateur infos;
    TInfoUtilisateurLogue::InitialiserInfosLogin(1, infos);
    infos.Login = TypeLoginChiffre::Create(u"jean"_s);
    infos.ConnexionObtenue = AutoriseModif;
    TInfoUtilisateurLogue *info = Creer<TInfoUtilisateurLogue>(application, infos).get();
    info->AttacherABase(application);
    EXPECT_EQ(gestion->NumeroUtilisateurConnecte(), jean);
    TypeGroupeUtilisateurs g;
    // The server is given explicitly here, so the group on s1 is found although s2 is still the
    // current server.
    EXPECT_TRUE(info->LireGroupeSurServeur(s1, g));
    EXPECT_EQ(g.Nom, u"Médecin"_s);
    EXPECT_FALSE(info->LireGroupeSurServeur(s2, g));

    // The accessors follow the manager at the time of each call: without a base they answer null
    // instead of keeping the tables of the former one.
    Gestion->SetBaseXiUTI(nullptr);
    EXPECT_EQ(DonnerTableUtilisateurs(), nullptr);
    EXPECT_EQ(gestion->TableUtilisateurs(), nullptr);
}

// The stored copies of the groups name them by identifier: the manager the school base holds
// answers both ways, 0 (or false) for what its base lacks and when it holds no base.
TEST_F(TBasesUtilisateursEssai, LesGroupesParIdentifiant) {
    const uint32_t admin = b.CreerGroupe(u"Administration"_s, GA_Admin, OCGU_Admin);
    const uint32_t vs = b.CreerGroupe(u"Vie scolaire é"_s, GA_Modif, OCGU_Utilisateur);
    TPtr<IGroupesParIdentBaseUtilisateurs> groupes;
    // The same manager object is asked for a second interface, the one that deals in group
    // identifiers instead of row numbers.
    ASSERT_TRUE(Supports(TPtr<IGestionBaseUtilisateurs>(Gestion.get()), groupes));
    const TXiGroupeUtilisateurs &t = *b.Base->XiGroupeUtilisateurs;
    // Each group goes from number to identifier through the table and back through the manager, so
    // the two directions have to agree.
    for (const uint32_t n : {admin, vs}) {
        const uint32_t ident = t.IdentDeNumero(n);
        ASSERT_NE(ident, 0u);
        EXPECT_EQ(groupes->NumeroGroupeDIdent(ident), n);
        EXPECT_EQ(groupes->IdentGroupe(n), ident);
    }
    QString nom;
    EXPECT_TRUE(groupes->NomGroupe(vs, nom));
    EXPECT_EQ(nom, u"Vie scolaire é"_s);
    // One past the last identifier given out cannot name an existing group; vs + 100 plays the
    // same part for row numbers.
    const uint32_t absent = t.DernierIdent() + 1;
    EXPECT_EQ(groupes->NumeroGroupeDIdent(absent), 0u);
    EXPECT_EQ(groupes->NumeroGroupeDIdent(0), 0u);
    EXPECT_EQ(groupes->IdentGroupe(vs + 100), 0u);
    EXPECT_EQ(groupes->IdentGroupe(0), 0u);
    EXPECT_FALSE(groupes->NomGroupe(vs + 100, nom));

    // The identifier is read before the base is taken away, so the 0 expected afterwards comes
    // from the missing base and not from a missing group.
    const uint32_t ident = t.IdentDeNumero(vs);
    Gestion->SetBaseXiUTI(nullptr);
    EXPECT_EQ(groupes->NumeroGroupeDIdent(ident), 0u);
    EXPECT_EQ(groupes->IdentGroupe(vs), 0u);
    EXPECT_FALSE(groupes->NomGroupe(vs, nom));
}
