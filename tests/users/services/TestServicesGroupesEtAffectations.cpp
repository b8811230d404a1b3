/*
 * Runs the services for groups, user assignments and server models against a test base, and checks
 * both the rows left in the tables and the text lines recorded by a notification listener. A test
 * sets up its rows through the helpers of b or through a service, calls the service by its
 * interface, then reads the tables and Ecoute->Lignes. The listener's list accumulates, so it is
 * cleared just before a step whose announcements are compared. Refused calls go through one
 * helper, which demands an exact message and an unchanged list. A second fixture repeats the setup
 * with the base in its protected form.
 */
#include "users/services/NomCopie.h"
#include "users/services/ServiceGroupeUtilisateurs.h"
#include "users/services/ServiceModeleServeurDonnees.h"
#include "users/services/ServicesAffectationUtilisateur.h"

#include "users/BaseUTIEssai.h"
#include "users/notification/EcouteNotifications.h"
#include "users/tables/ModeleAffectationUtilisateur.h"
#include "users/tables/ModeleServeurDonnees.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Member order matters: b and Liste come first because the services are built from both, and the
// constructor body runs once the services and the listener exist. Destruction goes the other way,
// so Liste dies before b.
struct TEssaiServicesUTI : ::testing::Test {
    explicit TEssaiServicesUTI(bool AProtege = false) : b(AProtege) {
        b.Base->SetListeProxies(&Liste);
        EcouterNotifications(b.Base->GestionnaireInvocateurs(), Ecoute);
        EcouterSignaux(b.Base->GestionnaireInvocateurs(), Ecoute);
    }
    ~TEssaiServicesUTI() override {
        // The base was given the address of Liste, which is destroyed before b. Emptying the list
        // and then setting a null pointer keeps the base from holding the address of a dead
        // member.
        Liste.Vider();
        b.Base->SetListeProxies(nullptr);
    }
    TBaseUTIEssai b;
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceAffectationUtilisateur> Affectations =
        Creer<TServiceAffectationUtilisateur>(&Liste, b.Base.get());
    TPtr<TServiceModeleAffectationUtilisateur> AffectationsModele =
        Creer<TServiceModeleAffectationUtilisateur>(&Liste, b.Base.get());
    TPtr<TServiceGroupeUtilisateurs> Groupes =
        Creer<TServiceGroupeUtilisateurs>(&Liste, b.Base.get());
    TPtr<TServiceModeleServeurDonnees> Modeles =
        Creer<TServiceModeleServeurDonnees>(&Liste, b.Base.get());
    TPtr<TEcouteNotificationsUTI> Ecoute = Creer<TEcouteNotificationsUTI>();

    // Takes server, user, group in that order and returns the number the service writes to its
    // last argument. A refusal leaves as an exception, so callers get no number then.
    uint32_t Affecter(uint32_t AServeur, uint32_t AUtilisateur, uint32_t AGroupe) {
        uint32_t n = 0;
        static_cast<IServiceAffectationUtilisateur &>(*Affectations)
            .AffecterUtilisateurAuGroupe(AServeur, AUtilisateur, AGroupe, n);
        return n;
    }
    // Creates the group through the service, so the creation is announced to Ecoute. The
    // like-named helper of b adds no lines, which is why tests that compare the whole list prepare
    // their groups with b instead.
    uint32_t CreerGroupe(const QString &ANom, TypeGenreAutorisation AAutorisation = GA_Modif) {
        TypeConnexionAutoriseeGenreClientMetier connexions = {true, false};
        TypeDroitsGenreClientMetier droits;
        // The length is given explicitly, so exactly two bytes are stored. Tests compare these
        // same two bytes later, to tell an unchanged value from a changed one.
        droits[GCM_TAV] = QByteArray("\x01\x02", 2);
        uint32_t n = 0;
        static_cast<IServiceGroupeUtilisateurs &>(*Groupes).Creer(AAutorisation, ANom, connexions,
                                                                  droits, n);
        return n;
    }
    // Copies the row, clears the one field and writes the whole row back to the table without
    // passing through a service.
    void NonAdministrateur(uint32_t AUtilisateur) {
        TypeUtilisateur u = b.Utilisateurs().GetExistant(AUtilisateur);
        u.AdminPotentiel = false;
        b.Utilisateurs().Modifier(AUtilisateur, u);
    }
    // Snapshots the recorded lines, runs the action, and requires an Exception whose text matches
    // exactly. ADD_FAILURE does not leave the function by itself, so the list is compared even
    // when nothing was thrown. An exception of an unrelated type escapes and fails the test.
    // Tables are not checked here.
    void Refus(const std::function<void()> &A, const QString &AMessage) {
        const QStringList avant = Ecoute->Lignes;
        try {
            A();
            ADD_FAILURE() << AMessage.toStdString();
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), AMessage);
        }
        EXPECT_EQ(Ecoute->Lignes, avant) << AMessage.toStdString();
    }
};

// GoogleTest default-constructs fixtures, so passing true to b needs a class of its own.
struct TEssaiServicesUTIProtege : TEssaiServicesUTI {
    TEssaiServicesUTIProtege() : TEssaiServicesUTI(true) {}
};

} // namespace

TEST_F(TEssaiServicesUTI, Affectations_UneParServeurEtAnnonceesSurLesDeuxNotifieurs) {
    const uint32_t serveur = b.CreerServeur(u"S1"_s);
    const uint32_t jean = b.CreerUtilisateur(u"jean"_s);
    const uint32_t profs = b.CreerGroupe(u"Profs"_s), vs = b.CreerGroupe(u"VS"_s);
    const uint32_t admin = b.CreerGroupe(u"Admin"_s, GA_Admin);
    const uint32_t a = Affecter(serveur, jean, profs);
    // The extra parentheses keep the commas of the braced list from being read as macro argument
    // separators. Equality over the whole list also shows that creating the server, user and
    // groups through b recorded nothing.
    EXPECT_EQ(Ecoute->Lignes,
              (QStringList{u"affectation 0 %1 %2 %3"_s.arg(serveur).arg(jean).arg(profs),
                           u"signal affectation"_s}));
    // The same group again: nothing written, nothing announced.
    Ecoute->Lignes.clear();
    EXPECT_EQ(Affecter(serveur, jean, profs), a);
    EXPECT_TRUE(Ecoute->Lignes.isEmpty());
    // Another group moves the one assignment.
    EXPECT_EQ(Affecter(serveur, jean, vs), a);
    // Still one row, under the same number a: the move changed the group in place instead of
    // deleting and creating.
    EXPECT_EQ(b.Affectations().NombreArticles(), 1);
    EXPECT_EQ(b.Affectations().GetExistant(a).NumeroGroupeUtilisateurs, vs);
    // Not a potential administrator: refused on creation, accepted on a move.
    const uint32_t paul = b.CreerUtilisateur(u"paul"_s);
    NonAdministrateur(paul);
    Refus([&] { Affecter(serveur, paul, admin); }, u"utilisateur non administrateur !!!"_s);
    // Only paul went through NonAdministrateur. The row of jean goes from vs to admin and keeps
    // its number.
    EXPECT_EQ(Affecter(serveur, jean, admin), a);
    // Removing from a group that is not his does nothing; from his own deletes.
    Ecoute->Lignes.clear();
    IServiceAffectationUtilisateur &service = *Affectations;
    // By now jean is in admin, so profs no longer matches his assignment and the row must survive.
    service.RetirerUtilisateurDuGroupe(serveur, jean, profs);
    EXPECT_TRUE(Ecoute->Lignes.isEmpty());
    // Read before the removal, since the row is gone afterwards and the deletion line carries this
    // Ident, not the row number a.
    const uint32_t ident = b.Affectations().GetExistant(a).Ident;
    service.RetirerUtilisateurDuGroupe(serveur, jean, admin);
    EXPECT_EQ(Ecoute->Lignes,
              (QStringList{u"affectation supprimée %1"_s.arg(ident), u"signal affectation"_s}));
    EXPECT_EQ(b.Affectations().NombreArticles(), 0);
}

TEST_F(TEssaiServicesUTI, AffectationsEnTableau_LesElementsFaitsRestent) {
    const uint32_t serveur = b.CreerServeur(u"S1"_s);
    const uint32_t u1 = b.CreerUtilisateur(u"u1"_s), u2 = b.CreerUtilisateur(u"u2"_s);
    const uint32_t admin = b.CreerGroupe(u"Admin"_s, GA_Admin);
    NonAdministrateur(u2);
    // u2 is refused, the loop goes on and keeps u1.
    const uint32_t utilisateurs[] = {u1, u2};
    IServiceAffectationUtilisateur &service = *Affectations;
    service.AffecterTableauUtilisateursAuGroupe(serveur, utilisateurs, admin);
    // The outcome is read per user from the table: a non-zero number means an assignment exists, 0
    // means none.
    EXPECT_NE(b.Affectations().NumeroAffectation(serveur, u1), 0u);
    EXPECT_EQ(b.Affectations().NumeroAffectation(serveur, u2), 0u);
    const uint32_t affectations[] = {b.Affectations().NumeroAffectation(serveur, u1)};
    const TPtr<IResultat> r = service.SupprimerTableau(affectations, OOT_ContinuerSiErreur);
    // A null result counts as success just like a result without error, hence the null test before
    // the call.
    EXPECT_TRUE(!r || !r->EstErreur());
    EXPECT_EQ(b.Affectations().NombreArticles(), 0);
}

TEST_F(TEssaiServicesUTI, Groupes_ChangementsAnnoncesEtRefus) {
    const uint32_t admin = CreerGroupe(u"Administration"_s, GA_Admin);
    const uint32_t profs = CreerGroupe(u"Profs"_s);
    // Only the first two lines belong to the administration group; creating profs has already
    // added its own after them.
    EXPECT_EQ(Ecoute->Lignes.mid(0, 2),
              (QStringList{u"groupe 0 Administration"_s, u"signal groupe"_s}));
    EXPECT_EQ(b.Groupes().GetExistant(profs).Droits[GCM_TAV], (QByteArray("\x01\x02", 2)));
    IServiceGroupeUtilisateurs &service = *Groupes;
    // The same rights again: nothing announced.
    Ecoute->Lignes.clear();
    service.ModifierDroits(profs, GCM_TAV, QByteArray("\x01\x02", 2));
    service.ModifierNom(profs, u"Profs"_s);
    EXPECT_TRUE(Ecoute->Lignes.isEmpty());
    // One byte instead of two is a real change, so it is announced. The line starts with "groupe
    // 1", where a creation gave "groupe 0".
    service.ModifierDroits(profs, GCM_TAV, QByteArray("\x01", 1));
    EXPECT_EQ(Ecoute->Lignes, (QStringList{u"groupe 1 Profs"_s, u"signal groupe"_s}));
    // The last administration group stays one.
    Refus([&] { service.ModifierAutorisation(admin, GA_Modif); },
          u"Impossible de modifier le dernier groupe utilisateur de type Administration"_s);
    Refus([&] { service.Supprimer(admin); },
          u"Impossible de supprimer le dernier groupe utilisateur de type Administration"_s);
    // Administration for a group that has members is refused, its own included.
    const uint32_t serveur = b.CreerServeur(u"S1"_s);
    const uint32_t jean = b.CreerUtilisateur(u"jean"_s);
    // Gives profs a member, which is the condition for the next refusal.
    Affecter(serveur, jean, profs);
    Refus(
        [&] { service.ModifierAutorisation(profs, GA_Admin); },
        u"Vous devez enlever les utilisateurs du profil avant de le transformer en \"Administration\"."_s);
    // With two administration groups either may change.
    const uint32_t admin2 = CreerGroupe(u"Admin 2"_s, GA_Admin);
    service.ModifierAutorisation(admin, GA_Consult);
    EXPECT_EQ(b.Groupes().GetExistant(admin).Autorisations, GA_Consult);
    (void)admin2;
    // Deleting a group deletes its assignments first, each announced.
    Ecoute->Lignes.clear();
    service.Supprimer(profs);
    EXPECT_EQ(b.Affectations().NombreArticles(), 0);
    EXPECT_TRUE(Ecoute->Lignes.contains(u"signal affectation"_s));
    // The group's signal closes the list, so the assignment of jean was announced before the group
    // went.
    EXPECT_EQ(Ecoute->Lignes.last(), u"signal groupe"_s);
    // The cascade must not leave a transaction open on the base.
    EXPECT_FALSE(b.Base->TransactionEnCours());
}

TEST_F(TEssaiServicesUTIProtege, GroupeAdministrationProtege) {
    const uint32_t admin = b.CreerGroupe(u"Administration"_s, GA_Admin);
    // Tells the table which row is the administrator group. The refusals below concern this row,
    // so it has to be set before them.
    b.Groupes().SetNumeroGroupeAdministrateur(admin);
    IServiceGroupeUtilisateurs &service = *Groupes;
    const QString protege = u"Impossible de modifier le groupe \"Administration\""_s;
    // Renaming meets the table's own refusal first.
    Refus([&] { service.ModifierNom(admin, u"Autre"_s); },
          u"Le traitement n'est pas autorisé sur un article par défaut"_s);
    Refus([&] { service.ModifierAutorisation(admin, GA_Modif); }, protege);
    Refus([&] { service.ModifierDroits(admin, GCM_TAV, QByteArray("\x09", 1)); }, protege);
    Refus([&] { service.ModifierConnexionAutorisee(admin, GCM_DIRIZIRORAR, true); }, protege);
    // The unprotected fixture accepts a second administration group; here the same helper call is
    // refused.
    Refus([&] { CreerGroupe(u"Admin 2"_s, GA_Admin); },
          u"un groupe utilisateurs de type \"Admin\" existe déjà !!"_s);
    // The automatic disconnection stays open to change.
    service.ModifierOptionsDeconnexionAutomatique(admin, true, 60);
    EXPECT_TRUE(b.Groupes().GetExistant(admin).DeconnexionAuto);
    EXPECT_EQ(b.Groupes().GetExistant(admin).DelaiDeconnexion, 60u);
}

TEST_F(TEssaiServicesUTI, Duplication_NomsDeCopie) {
    const uint32_t profs = CreerGroupe(u"Profs"_s);
    IServiceGroupeUtilisateurs &service = *Groupes;
    TypeGroupeUtilisateurs g = b.Groupes().GetExistant(profs);
    // Written straight to the table so that the copies have values to carry over that the creation
    // helper did not set.
    g.DeconnexionAuto = true;
    g.DelaiDeconnexion = 99;
    b.Groupes().Modifier(profs, g);
    // The same source twice: the second copy has to step past the name just taken by the first.
    const uint32_t sources[] = {profs, profs};
    TCardinalDynArray copies;
    service.DupliquerTableau(sources, copies, OOT_ContinuerSiErreur);
    // ASSERT stops the test here, because the next lines index both elements.
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(b.Groupes().GetExistant(copies[0]).Nom, u"Profs - Copie"_s);
    EXPECT_EQ(b.Groupes().GetExistant(copies[1]).Nom, u"Profs - Copie (2)"_s);
    EXPECT_TRUE(b.Groupes().GetExistant(copies[1]).DeconnexionAuto);
    EXPECT_EQ(b.Groupes().GetExistant(copies[1]).DelaiDeconnexion, 99u);
    EXPECT_EQ(b.Groupes().GetExistant(copies[1]).Droits[GCM_TAV], (QByteArray("\x01\x02", 2)));

    // Names are built within the 32 passed below. The 27-character name plus " - Copie" would make
    // 35, so the suffix is cut after five characters: 27 + 5 = 32. The 29-character name and the
    // empty one expect an empty proposal. With SansSuffixe the numbering starts at once, at (1).
    const struct {
        const char *Nom;
        bool SansSuffixe;
        QStringList Propositions;
    } cas[] = {
        {"N", false, {u"N - Copie"_s, u"N - Copie (2)"_s, u"N - Copie (3)"_s}},
        {"N", true, {u"N (1)"_s, u"N (2)"_s}},
        {"Vingt-neuf caracteres pile !!", false, {QString()}},
        {"Vingt-huit caracteres pile!", false, {u"Vingt-huit caracteres pile! - Co"_s}},
        {"", false, {QString()}},
    };
    for (const auto &c : cas) {
        // A new object for each case, because successive calls advance the number: " - Copie",
        // then (2), then (3).
        TNomCopie copie(QString::fromUtf8(c.Nom), QString(), QString(), 32, 100, c.SansSuffixe);
        for (const QString &attendu : c.Propositions)
            EXPECT_EQ(copie.ProchainNomDestination(), attendu) << c.Nom;
    }
}

TEST_F(TEssaiServicesUTI, ModelesDeServeur) {
    const uint32_t serveur = b.CreerServeur(u"PLANNING"_s);
    const uint32_t jean = b.CreerUtilisateur(u"jean"_s), paul = b.CreerUtilisateur(u"paul"_s);
    const uint32_t profs = b.CreerGroupe(u"Profs"_s);
    Affecter(serveur, jean, profs);
    Affecter(serveur, paul, profs);
    IServiceModeleServeurDonnees &service = *Modeles;
    uint32_t modele = 0;
    // Both assignments went through the service and were announced, so their lines are dropped
    // before the model is created.
    Ecoute->Lignes.clear();
    service.CreerDepuisServeurDonnees(serveur, modele);
    EXPECT_EQ(b.Base->XiModeleServeurDonnees->GetExistant(modele).NomModeleServeurDonnees,
              u"Modèle PLANNING"_s);
    // The two assignments of the server, jean and paul, are copied into the model.
    EXPECT_EQ(b.Base->XiModeleAffectationUtilisateur->AffectationsDuModele(modele).size(), 2);
    EXPECT_EQ(Ecoute->Lignes.first(), u"modèle 0 Modèle PLANNING"_s);
    // A server without assignment gives an empty model; a missing server is refused.
    uint32_t vide = 0;
    service.CreerDepuisServeurDonneesEtNom(b.CreerServeur(u"VIDE"_s), u"Vide"_s, vide);
    EXPECT_TRUE(b.Base->XiModeleAffectationUtilisateur->AffectationsDuModele(vide).isEmpty());
    // Starts at 7 so that the later check for 0 proves the service reset the output even though it
    // threw.
    uint32_t rien = 7;
    EXPECT_THROW(service.CreerDepuisServeurDonnees(999, rien), Exception);
    EXPECT_EQ(rien, 0u);
    // Deleting a model deletes its assignments first, each announced.
    Ecoute->Lignes.clear();
    service.Supprimer(modele);
    // Two assignments plus the model itself make three lines, with no separate signal line among
    // them.
    EXPECT_EQ(Ecoute->Lignes.size(), 3);
    EXPECT_TRUE(Ecoute->Lignes[0].startsWith(u"affectation modèle supprimée"_s));
    EXPECT_TRUE(Ecoute->Lignes[2].startsWith(u"modèle supprimé"_s));
    EXPECT_EQ(b.Base->XiModeleAffectationUtilisateur->NombreArticles(), 0);
}
