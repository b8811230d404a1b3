/*
 * Checks the user-group table: default values, refusals on creation, lookups by origin and by
 * name, and which group counts as the administrator. Each test builds its own TBaseUTIEssai,
 * creates rows with CreerGroupe and reads them back through Groupes(). The last two tests differ
 * by the constructor's argument: with false the administrator is found among the rows and cannot
 * be set, otherwise it is a number that is set, rolled back and cleared.
 */
#include "users/tables/GroupeUtilisateurs.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "users/BaseUTIEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(GroupeUtilisateurs, UnNouveauGroupeEstUnGroupeDeModificationDUnUtilisateur) {
    TBaseUTIEssai b;
    TypeGroupeUtilisateurs g;
    b.Groupes().ValeursParDefautDe(g);
    EXPECT_EQ(g.Autorisations, GA_Modif);
    EXPECT_EQ(g.DelaiDeconnexion, 7200u);
    EXPECT_FALSE(g.DeconnexionAuto);
    EXPECT_TRUE(g.Synchronise);
    EXPECT_EQ(g.OrigineCreation, OCGU_Utilisateur);
    // The enum is walked as integers with both bounds included, so a value added between them is
    // covered without a change here.
    for (int c = GCM_TAV; c <= GCM_DIRIZIRORAR; ++c) {
        EXPECT_FALSE(g.ConnexionAutorisee[c]);
        EXPECT_TRUE(g.Droits[c].isEmpty());
    }
}

TEST(GroupeUtilisateurs, OriginesEtRecherches) {
    TBaseUTIEssai b;
    const uint32_t infirmerie = b.CreerGroupe(u"Infirmerie"_s, GA_Modif, OCGU_Infirmerie);
    // Created without an origin, these two count as users' groups, which is why
    // GroupesCreesParUtilisateur returns them and leaves infirmerie out.
    const uint32_t a = b.CreerGroupe(u"A"_s), c = b.CreerGroupe(u"C"_s);
    // Any number of users' groups, one group per predefined origin, one group per name.
    EXPECT_THROW(b.CreerGroupe(u"Infirmerie 2"_s, GA_Modif, OCGU_Infirmerie),
                 EExceptionCreationImpossible);
    EXPECT_THROW(b.CreerGroupe(u"A"_s), EExceptionCreationImpossible);

    EXPECT_EQ(b.Groupes().NumeroGroupeDOrigine(OCGU_Infirmerie), infirmerie);
    // Many groups may share this origin, so the search answers 0 although a and c have it; the
    // next search answers 0 because no group has that origin.
    EXPECT_EQ(b.Groupes().NumeroGroupeDOrigine(OCGU_Utilisateur), 0u);
    EXPECT_EQ(b.Groupes().NumeroGroupeDOrigine(OCGU_Medecin), 0u);
    EXPECT_EQ(b.Groupes().NumeroGroupeDeNom(u"C"_s), c);
    EXPECT_EQ(b.Groupes().GroupesCreesParUtilisateur(), (TCardinalDynArray{a, c}));

    // Group a does have the user origin, yet false is expected: the question holds for predefined
    // origins. Group 0 and an origin outside the enum also give false instead of throwing.
    const struct {
        uint32_t groupe;
        TypeOrigineCreationGroupeUtilisateur origine;
        bool attendu;
    } cas[] = {{infirmerie, OCGU_Infirmerie, true},
               {infirmerie, OCGU_Medecin, false},
               {a, OCGU_Utilisateur, false},
               {0, OCGU_Infirmerie, false},
               {infirmerie, TypeOrigineCreationGroupeUtilisateur(42), false}};
    for (const auto &x : cas)
        EXPECT_EQ(b.Groupes().EstGroupeDOrigine(x.groupe, x.origine), x.attendu)
            << x.groupe << " " << int(x.origine);

    // Unknown numbers are not treated alike: these two readers fall back on a default value, while
    // EstGroupeAdministrateur throws.
    EXPECT_EQ(b.Groupes().GetAutorisations(999), GA_Consult);
    EXPECT_EQ(b.Groupes().GetOrigineCreation(999), OCGU_Utilisateur);
    EXPECT_THROW(b.Groupes().EstGroupeAdministrateur(999), EExceptionArticleInexistant);
}

TEST(GroupeUtilisateurs, SansGroupeAdministrateurFixeCestLePremierGroupeAdmin) {
    TBaseUTIEssai b(false);
    EXPECT_EQ(b.Groupes().GetNumeroGroupeAdministrateur(), 0u);
    b.CreerGroupe(u"Modif"_s);
    const uint32_t admin1 = b.CreerGroupe(u"Admin 1"_s, GA_Admin);
    const uint32_t admin2 = b.CreerGroupe(u"Admin 2"_s, GA_Admin);
    EXPECT_EQ(b.Groupes().GetNumeroGroupeAdministrateur(), admin1);
    EXPECT_EQ(b.Groupes().GroupesAdministrateurs(), (TCardinalDynArray{admin1, admin2}));
    // The message is compared too, so EXPECT_THROW would not be enough; FAIL ends the test if the
    // call is accepted.
    try {
        b.Groupes().SetNumeroGroupeAdministrateur(admin2);
        FAIL() << "refus attendu";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Appel de cette fonction interdite dans ce contexte"_s);
    }
    // The refused call must leave no trace: admin2 gets no protection and the first administrator
    // group is still the answer.
    EXPECT_FALSE(b.Groupes().EstGroupeProtege(admin2));
    EXPECT_EQ(b.Groupes().GetNumeroGroupeAdministrateur(), admin1);
}

TEST(GroupeUtilisateurs, LeGroupeAdministrateurSuitLesTransactionsEtLesProtegesNon) {
    TBaseUTIEssai b;
    const uint32_t avant = b.CreerGroupe(u"Admin"_s, GA_Admin, OCGU_Admin);
    b.Groupes().SetNumeroGroupeAdministrateur(avant);
    EXPECT_FALSE(b.Groupes().EstModifiable(avant));
    EXPECT_FALSE(b.Groupes().EstSupprimable(avant));

    // Opened before the creation, so that both the new group and the change of administrator fall
    // inside the rollback.
    TPtr<ITransactionBase> t = b.Base->DebuterTransaction(false);
    const uint32_t nouveau = b.CreerGroupe(u"Autre admin"_s, GA_Admin);
    b.Groupes().SetNumeroGroupeAdministrateur(nouveau);
    EXPECT_EQ(b.Groupes().GetNumeroGroupeAdministrateur(), nouveau);
    t->Rollback();
    EXPECT_EQ(b.Groupes().GetNumeroGroupeAdministrateur(), avant);
    // Protection does not follow rollbacks, and outlives the emptying of the table.
    EXPECT_TRUE(b.Groupes().EstGroupeProtege(nouveau));
    b.Groupes().Vider();
    EXPECT_EQ(b.Groupes().GetNumeroGroupeAdministrateur(), 0u);
    EXPECT_TRUE(b.Groupes().EstGroupeProtege(avant));
}
