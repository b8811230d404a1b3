/*
 * Checks the rows that a users base receives by default: one server, the supervisor and the guest,
 * their groups and their assignments. The fixture attaches four services to a base, declares one
 * default-row manager per table, then runs them through Traiter and reads the result as four
 * counts. Each test starts from its own base, sometimes with rows placed beforehand, to show what
 * a pass creates, completes or leaves alone. Default rights and initial passwords come from
 * outside the base, so both are set up before the pass and withdrawn afterwards.
 */
#include "users/initialisation/GestionnairesArticlesInitiauxUTI.h"
#include "users/initialisation/InitialisationDroitBUDeVUZ.h"

#include "users/BaseUTIEssai.h"
#include "users/services/ServiceGroupeUtilisateurs.h"
#include "users/services/ServiceUtilisateur.h"
#include "users/services/ServicesAffectationUtilisateur.h"
#include "users/services/ServicesServeurs.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/systeme/Registre.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A users base with its services and the default-row managers of the single seat.
struct TEssaiArticlesInitiaux {
    // AOptionVuz reaches the managers of users, groups and assignments, not the server's one.
    // AFixe and AServeur go to the base itself.
    explicit TEssaiArticlesInitiaux(bool AOptionVuz = false, bool AFixe = true,
                                    bool AServeur = false)
        : b(AFixe, AServeur) {
        // The administration group is expected to carry the rights this object computes, so it is
        // registered before any call to Traiter.
        TInitialisationDroitBUDeVUZ::Enregistrer();
        b.Base->SetListeProxies(&Liste);
        b.Serveurs().SetAvecServeurCourant(true);
        TBaseXiUTI *base = b.Base.get();
        base->DeclarerGestionnaireArticlesInitiaux(
            TXiServeurDonnees::ClassType(),
            Creer<TGestionnaireServeursDonneesInitiauxMonoServeur>(base));
        base->DeclarerGestionnaireArticlesInitiaux(
            TXiUtilisateur::ClassType(),
            Creer<TGestionnaireUtilisateursInitiauxVUZ>(base, AOptionVuz));
        base->DeclarerGestionnaireArticlesInitiaux(
            TXiGroupeUtilisateurs::ClassType(),
            Creer<TGestionnaireGroupesUtilisateursInitiauxVUZ>(base, AOptionVuz));
        base->DeclarerGestionnaireArticlesInitiaux(
            TXiAffectationUtilisateur::ClassType(),
            Creer<TGestionnaireAffectationsUtilisateursInitiauxVUZ>(base, AOptionVuz));
    }
    // This body runs while the members are still alive. Liste is destroyed before b, so the base
    // must drop its pointer to the list here, or it would keep one to a destroyed object.
    ~TEssaiArticlesInitiaux() {
        Liste.Vider();
        b.Base->SetListeProxies(nullptr);
        TInitialisationDroitBUDeVUZ::Retirer();
    }
    // A null class runs the managers of all four tables; passing a ClassType limits the pass to
    // one. With ASansCreation, no row is added.
    void Traiter(bool ASansCreation = false) const {
        b.Base->TraiterArticlesInitiaux(nullptr, ASansCreation);
    }
    struct TComptes {
        int Serveurs, Utilisateurs, Groupes, Affectations;
        // Lets one assertion compare the four counts together; the stream operator below prints
        // them when they differ.
        friend bool operator==(const TComptes &, const TComptes &) = default;
    };
    TComptes Comptes() const {
        return {int(b.Serveurs().NombreArticles()), int(b.Utilisateurs().NombreArticles()),
                int(b.Groupes().NombreArticles()), int(b.Affectations().NombreArticles())};
    }

    // Declaration order matters: the services take the address of Liste and the pointer held by b,
    // so both come first. Destruction runs the other way, services first and base last.
    TBaseUTIEssai b;
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceServeurDonnees> Serveurs = Creer<TServiceServeurDonnees>(&Liste, b.Base.get());
    TPtr<TServiceUtilisateur> Utilisateurs = Creer<TServiceUtilisateur>(&Liste, b.Base.get());
    TPtr<TServiceGroupeUtilisateurs> Groupes =
        Creer<TServiceGroupeUtilisateurs>(&Liste, b.Base.get());
    TPtr<TServiceAffectationUtilisateur> Affectations =
        Creer<TServiceAffectationUtilisateur>(&Liste, b.Base.get());
};

// Placed in the same namespace as the fixture so that the test library finds it by
// argument-dependent lookup.
std::ostream &operator<<(std::ostream &AFlux, const TEssaiArticlesInitiaux::TComptes &A) {
    return AFlux << A.Serveurs << ' ' << A.Utilisateurs << ' ' << A.Groupes << ' '
                 << A.Affectations;
}

} // namespace

// On an empty base the pass gives 1 server, 2 users, 1 group and 2 assignments. A second pass must
// find those rows again and leave the counts unchanged.
TEST(ArticlesInitiauxUTI, NouvelleBase_LesLignesReserveesEtRienDePlusALaRelecture) {
    TEssaiArticlesInitiaux e;
    e.Traiter();
    const TEssaiArticlesInitiaux::TComptes attendu{1, 2, 1, 2};
    ASSERT_EQ(e.Comptes(), attendu);

    const uint32_t serveur = e.b.Serveurs().NumeroServeurDeNomSysteme(u"MonoServeur"_s);
    ASSERT_NE(serveur, 0u);
    EXPECT_EQ(e.b.Serveurs().GetNumeroServeurDonneesCourant(), serveur);
    const TXiUtilisateur &u = e.b.Utilisateurs();
    const uint32_t spr = u.NumeroDeLogin(u"SPR"_s), inv = u.NumeroDeLogin(u"INV"_s);
    ASSERT_NE(spr, 0u);
    ASSERT_NE(inv, 0u);
    EXPECT_EQ(u.NumeroSuperUtilisateur(), spr);
    EXPECT_EQ(u.NumeroInvite(), inv);
    EXPECT_EQ(u.GetExistant(spr).GenreUtilisateur, GU_SuperUtilisateur);
    EXPECT_EQ(u.GetExistant(spr).Nom, u"Superviseur"_s);
    EXPECT_TRUE(u.GetExistant(spr).MotDePasse.MemeValeurQue(QString()));
    EXPECT_EQ(u.GetExistant(inv).GenreUtilisateur, GU_Invite);
    EXPECT_EQ(u.GetExistant(inv).Nom, u"Invité"_s);

    const TXiGroupeUtilisateurs &g = e.b.Groupes();
    const uint32_t admin = g.NumeroGroupeDeNom(u"Administration"_s);
    ASSERT_NE(admin, 0u);
    EXPECT_EQ(g.GetNumeroGroupeAdministrateur(), admin);
    const TypeGroupeUtilisateurs groupe = g.GetExistant(admin);
    EXPECT_EQ(groupe.Autorisations, GA_Admin);
    EXPECT_EQ(groupe.OrigineCreation, OCGU_Admin);
    EXPECT_TRUE(groupe.ConnexionAutorisee[GCM_TAV] && groupe.ConnexionAutorisee[GCM_DIRIZIRORAR]);
    // The expected rights are computed by a separate instance for GA_Admin, so this compares the
    // group with the rule and not with literal bytes.
    TypeDroitsGenreClientMetier defaut;
    Creer<TInitialisationDroitBUDeVUZ>()->DroitsParDefaut(GA_Admin, defaut);
    EXPECT_EQ(groupe.Droits[GCM_TAV], defaut[GCM_TAV]);
    EXPECT_EQ(groupe.Droits[GCM_DIRIZIRORAR], defaut[GCM_DIRIZIRORAR]);

    const TXiAffectationUtilisateur &a = e.b.Affectations();
    EXPECT_EQ(a.GroupeDeUtilisateurSurServeur(inv, serveur), admin);
    EXPECT_NE(a.NumeroAffectation(serveur, spr), 0u);
    // The guest sits in the administration group yet never administers.
    EXPECT_FALSE(a.EstAdministrateurSurServeur(inv, serveur));
    EXPECT_TRUE(a.EstAdministrateurSurServeur(spr, serveur));

    e.Traiter();
    EXPECT_EQ(e.Comptes(), attendu);
}

// Only the assignments are deleted and only their class is processed, so the return from 1 2 1 0
// to 1 2 1 2 comes from that manager alone, working on the existing server, users and group.
TEST(ArticlesInitiauxUTI, TableDesAffectationsManquante_SeulesLesAffectationsSontCreees) {
    TEssaiArticlesInitiaux e;
    e.Traiter();
    const TCardinalDynArray affectations = e.b.Affectations().TousLesNumeros();
    e.b.Affectations().Supprimer(affectations);
    ASSERT_EQ(e.b.Affectations().NombreArticles(), 0);
    e.b.Base->TraiterArticlesInitiaux(TXiAffectationUtilisateur::ClassType(), false);
    EXPECT_EQ(e.Comptes(), (TEssaiArticlesInitiaux::TComptes{1, 2, 1, 2}));
}

// A group already named Administration is adopted, not duplicated: the count stays at 1, its
// origin changes from OCGU_Utilisateur to OCGU_Admin, and its number becomes the administrator
// group's.
TEST(ArticlesInitiauxUTI, GroupeAdministrationSansOrigine_RecoitLOrigine) {
    TEssaiArticlesInitiaux e;
    const uint32_t ancien = e.b.CreerGroupe(u"Administration"_s, GA_Admin, OCGU_Utilisateur);
    e.Traiter();
    EXPECT_EQ(e.b.Groupes().NombreArticles(), 1);
    EXPECT_EQ(e.b.Groupes().GetOrigineCreation(ancien), OCGU_Admin);
    EXPECT_EQ(e.b.Groupes().GetNumeroGroupeAdministrateur(), ancien);
}

TEST(ArticlesInitiauxUTI, SansCreation_RienNEstCreeMaisLeServeurUniqueEstAppris) {
    TEssaiArticlesInitiaux e;
    const uint32_t serveur = e.b.CreerServeur(u"MonoServeur"_s);
    // Clearing the current number makes the last check depend on the pass: without creating
    // anything, it must still recognise the existing server as the current one.
    e.b.Serveurs().SetNumeroServeurDonneesCourant(0);
    e.Traiter(true);
    EXPECT_EQ(e.Comptes(), (TEssaiArticlesInitiaux::TComptes{1, 0, 0, 0}));
    EXPECT_EQ(e.b.Serveurs().GetNumeroServeurDonneesCourant(), serveur);
}

// The counts add up from the plain case 1 2 1 2: staff gives 2+6 users, 1+7 groups and 2+6
// assignments, while a server's base gives 1+2 groups and nothing else.
TEST(ArticlesInitiauxUTI, OptionsEtServeur_LignesDuPersonnelEtGroupesDuServeur) {
    struct Cas {
        bool OptionVuz, Serveur;
        TEssaiArticlesInitiaux::TComptes Attendu;
    };
    // Staff: six users, seven groups, six assignments; a server's base: two more groups.
    const Cas cas[] = {
        {false, false, {1, 2, 1, 2}}, {true, false, {1, 8, 8, 8}}, {false, true, {1, 2, 3, 2}}};
    for (const Cas &c : cas) {
        TEssaiArticlesInitiaux e(c.OptionVuz, true, c.Serveur);
        e.Traiter();
        // The two flags are printed as digits on failure: 10 means the staff option without the
        // server.
        EXPECT_EQ(e.Comptes(), c.Attendu) << c.OptionVuz << c.Serveur;
        const TXiGroupeUtilisateurs &g = e.b.Groupes();
        // Comparing presence with the flag checks both directions: the group exists when the flag
        // is set and is absent otherwise.
        EXPECT_EQ(g.NumeroGroupeDeNom(u"Modification"_s) != 0, c.Serveur);
        EXPECT_EQ(g.NumeroGroupeDOrigine(OCGU_Infirmerie) != 0, c.OptionVuz);
        if (c.OptionVuz) {
            const uint32_t infirmiere = e.b.Utilisateurs().NumeroDeLogin(u"IF"_s);
            EXPECT_EQ(e.b.Affectations().GroupeDeUtilisateurSurServeur(
                          infirmiere, e.b.Serveurs().GetNumeroServeurDonneesCourant()),
                      g.NumeroGroupeDOrigine(OCGU_Infirmerie));
            // Staff groups do not all open both clients: this one is refused on GCM_TAV and
            // accepted on GCM_DIRIZIRORAR.
            const TypeGroupeUtilisateurs cpe = g.GetExistant(g.NumeroGroupeDOrigine(OCGU_CPE));
            EXPECT_EQ(cpe.Nom, u"CPE"_s);
            EXPECT_FALSE(cpe.ConnexionAutorisee[GCM_TAV]);
            EXPECT_TRUE(cpe.ConnexionAutorisee[GCM_DIRIZIRORAR]);
        }
        if (c.Serveur) {
            const TypeGroupeUtilisateurs consult =
                g.GetExistant(g.NumeroGroupeDeNom(u"Consultation"_s));
            EXPECT_EQ(consult.Autorisations, GA_Consult);
            // The delay is stored even though automatic disconnection is off.
            EXPECT_FALSE(consult.DeconnexionAuto);
            EXPECT_EQ(consult.DelaiDeconnexion, 7200u);
        }
    }
}

// With AFixe false, an administrator group still exists and the supervisor is assigned to the
// server, but the guest gets no assignment.
TEST(ArticlesInitiauxUTI, SansGroupeFixe_LeSuperviseurSeulEstAffecte) {
    TEssaiArticlesInitiaux e(false, false);
    e.Traiter();
    const uint32_t serveur = e.b.Serveurs().GetNumeroServeurDonneesCourant();
    const TXiUtilisateur &u = e.b.Utilisateurs();
    EXPECT_EQ(e.b.Groupes().GroupesAdministrateurs().size(), 1);
    EXPECT_NE(e.b.Affectations().NumeroAffectation(serveur, u.NumeroSuperUtilisateur()), 0u);
    EXPECT_EQ(e.b.Affectations().NumeroAffectation(serveur, u.NumeroInvite()), 0u);
}

TEST(ArticlesInitiauxUTI, MotsDePasseInitiaux_DesReglagesDeLaMachineALaCreationSeulement) {
    const QString superviseur = u"MotDePasseInitialSuperviseur"_s,
                  invite = u"MotDePasseInitialInvite"_s;
    // These settings belong to the machine, not to a base, so both blocks below see them. They are
    // removed at the end, or bases created by later tests would start with these passwords.
    TRegistreOrlek::EcrireChaine(rrMachine, QString(), superviseur, u"Secret-42"_s);
    TRegistreOrlek::EcrireChaine(rrMachine, QString(), invite, u"Visite-7"_s);
    {
        // The inner scope ends this base and withdraws its registration before the second block
        // builds its own.
        TEssaiArticlesInitiaux e;
        e.Traiter();
        const TXiUtilisateur &u = e.b.Utilisateurs();
        EXPECT_TRUE(
            u.GetExistant(u.NumeroSuperUtilisateur()).MotDePasse.MemeValeurQue(u"Secret-42"_s));
        EXPECT_TRUE(u.GetExistant(u.NumeroInvite()).MotDePasse.MemeValeurQue(u"Visite-7"_s));
    }
    {
        // An existing supervisor keeps his own password.
        TEssaiArticlesInitiaux e;
        // The defaults fill the whole record first; the four assignments after them then make it a
        // supervisor row that the pass can recognise.
        TypeUtilisateur spr;
        e.b.Utilisateurs().ValeursParDefautDe(spr);
        spr.LoginUtilisateur = TypeLoginChiffre::Create(u"SPR"_s);
        spr.MotDePasse = TypeMotDePasseChiffre::Create(u"Ancien"_s);
        spr.Nom = u"Superviseur"_s;
        spr.GenreUtilisateur = GU_SuperUtilisateur;
        const uint32_t n = e.b.Utilisateurs().Creer(spr);
        e.Traiter();
        // The same number shows that the pass kept this row as the supervisor instead of creating
        // another.
        EXPECT_EQ(e.b.Utilisateurs().NumeroSuperUtilisateur(), n);
        EXPECT_TRUE(e.b.Utilisateurs().GetExistant(n).MotDePasse.MemeValeurQue(u"Ancien"_s));
    }
    TRegistreOrlek::SupprimerValeur(rrMachine, QString(), superviseur);
    TRegistreOrlek::SupprimerValeur(rrMachine, QString(), invite);
}
