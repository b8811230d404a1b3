/*
 * Checks the tables themselves, without services: uniqueness rules, the group a user has on a
 * server, administrator status, model assignments and login lookup. SetUp creates two groups, two
 * servers and three users, then designates the administrator group, the super-user and the guest
 * by their numbers. Tests add rows to these and compare lookups, where 0 means nothing was found.
 */
#include "users/tables/AffectationUtilisateur.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "users/BaseUTIEssai.h"
#include "users/tables/ModeleAffectationUtilisateur.h"
#include "users/tables/ModeleServeurDonnees.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TAffectationsEssai : ::testing::Test {
    TBaseUTIEssai b;
    uint32_t Admin = 0, Modif = 0, S1 = 0, S2 = 0, Spr = 0, Inv = 0, Jean = 0;
    // Rows come first, because the special roles are designated by the numbers their creation
    // returns.
    void SetUp() override {
        Admin = b.CreerGroupe(u"Administration"_s, GA_Admin, OCGU_Admin);
        b.Groupes().SetNumeroGroupeAdministrateur(Admin);
        Modif = b.CreerGroupe(u"Modification"_s);
        S1 = b.CreerServeur(u"S1"_s);
        S2 = b.CreerServeur(u"S2"_s);
        Spr = b.CreerUtilisateur(u"SPR"_s);
        Inv = b.CreerUtilisateur(u"INV"_s);
        Jean = b.CreerUtilisateur(u"jean"_s);
        b.Utilisateurs().SetNumeroSuperUtilisateur(Spr);
        b.Utilisateurs().SetNumeroInvite(Inv);
    }
};
} // namespace

TEST_F(TAffectationsEssai, GroupesEtAdministrateurs) {
    // Arguments are user, server, group. Spr is deliberately given no row, and Inv is put in the
    // administrator group to show that this is not enough for the guest.
    b.Affecter(Jean, S1, Admin);
    b.Affecter(Jean, S2, Modif);
    b.Affecter(Inv, S1, Admin);
    // One group per user and server.
    EXPECT_THROW(b.Affecter(Jean, S1, Modif), EExceptionCreationImpossible);
    EXPECT_THROW(b.Affecter(Jean, 0, Modif), EExceptionReferencementInvalide);

    EXPECT_EQ(b.Affectations().GroupeDeUtilisateurSurServeur(Jean, S2), Modif);
    // The super-user is in the administrator group wherever he is assigned or not.
    EXPECT_EQ(b.Affectations().GroupeDeUtilisateurSurServeur(Spr, S2), Admin);
    // No server 99 exists; the lookup answers 0 and does not throw.
    EXPECT_EQ(b.Affectations().GroupeDeUtilisateurSurServeur(Jean, 99), 0u);

    // Two cases go against the rows: Spr is an administrator without any assignment, and Inv is
    // not one in spite of his place in the administrator group. User 0 is simply not an
    // administrator.
    const struct {
        uint32_t utilisateur, serveur;
        bool attendu;
    } cas[] = {
        {Jean, S1, true}, {Jean, S2, false}, {Spr, S2, true}, {Inv, S1, false}, {0, S1, false}};
    for (const auto &c : cas)
        EXPECT_EQ(b.Affectations().EstAdministrateurSurServeur(c.utilisateur, c.serveur), c.attendu)
            << c.utilisateur << " sur " << c.serveur;

    TypeGroupeUtilisateurs g;
    EXPECT_EQ(b.Affectations().LireGroupeDeUtilisateurSurServeur(Jean, S2, g), Modif);
    EXPECT_EQ(g.Nom, u"Modification"_s);
    // g still holds "Modification" from the call above. Finding no group must also empty it, so a
    // caller never sees the previous group.
    EXPECT_EQ(b.Affectations().LireGroupeDeUtilisateurSurServeur(Inv, S2, g), 0u);
    EXPECT_TRUE(g.Nom.isEmpty());
    // Jean has S1 and S2; S1 and the administrator group each have Jean and Inv. The implied
    // membership of Spr adds no row, and neither do the refused creations.
    EXPECT_EQ(b.Affectations().AffectationsDeUtilisateur(Jean).size(), 2);
    EXPECT_EQ(b.Affectations().AffectationsDuServeur(S1).size(), 2);
    EXPECT_EQ(b.Affectations().AffectationsDuGroupe(Admin).size(), 2);
}

TEST_F(TAffectationsEssai, AffectationsDeModeles) {
    TXiModeleServeurDonnees &modeles = *b.Base->XiModeleServeurDonnees;
    TXiModeleAffectationUtilisateur &affectations = *b.Base->XiModeleAffectationUtilisateur;
    // The leading 0 is the number field; the real number is what Creer returns.
    const uint32_t m = modeles.Creer(TypeModeleServeurDonnees{0, u"Collège"_s});
    EXPECT_EQ(modeles.NumeroModeleDeNom(u"Collège"_s), m);
    EXPECT_THROW(modeles.Creer(TypeModeleServeurDonnees{0, u"Collège"_s}),
                 EExceptionCreationImpossible);
    const uint32_t a =
        affectations.Creer(TypeModeleAffectationUtilisateur{0, m, Modif, Jean, false});
    // Uniqueness covers model and user, so changing the group from Modif to Admin still collides.
    EXPECT_THROW(affectations.Creer(TypeModeleAffectationUtilisateur{0, m, Admin, Jean, false}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(affectations.NumeroAffectationModele(m, Jean), a);
    EXPECT_EQ(affectations.AffectationsDuModele(m), (TCardinalDynArray{a}));
    EXPECT_EQ(affectations.AffectationsModeleDuGroupe(Modif), (TCardinalDynArray{a}));
    EXPECT_EQ(affectations.AffectationsModeleDeUtilisateur(Jean), (TCardinalDynArray{a}));
}

TEST_F(TAffectationsEssai, LoginsEtNoms) {
    const uint32_t elise = b.CreerUtilisateur(u"Élise"_s, u"MARTIN"_s);
    // The key ignores case and accents; a lookup in the ordinary mode heeds accents.
    EXPECT_THROW(b.CreerUtilisateur(u"elise"_s, u"AUTRE"_s), EExceptionCreationImpossible);
    // Finds nothing because the accent is missing, although creating the same text was refused
    // just above. "ÉLISE" differs only in case and is found.
    EXPECT_EQ(b.Utilisateurs().NumeroDeLoginTexte(u"elise"_s), 0u);
    EXPECT_EQ(b.Utilisateurs().NumeroDeLoginTexte(u"ÉLISE"_s), elise);

    // A copy, so it can be edited in two stages and written back each time.
    TypeUtilisateur u = *b.Utilisateurs().Get(elise);
    u.Civilite = u"M."_s;
    u.Nom = u"DURAND"_s;
    b.Utilisateurs().Modifier(elise, u);
    EXPECT_EQ(b.Utilisateurs().NomComplet(elise), u"M. DURAND"_s);
    // Without a name the login is returned alone, even though the civility "M." is still set.
    u.Nom.clear();
    b.Utilisateurs().Modifier(elise, u);
    EXPECT_EQ(b.Utilisateurs().NomComplet(elise), u"Élise"_s);

    b.Utilisateurs().ProtegerLogin(Jean);
    EXPECT_TRUE(b.Utilisateurs().EstLoginProtege(Jean));
    EXPECT_FALSE(b.Utilisateurs().EstLoginProtege(elise));
}
