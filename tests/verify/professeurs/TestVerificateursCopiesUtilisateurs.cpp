/*
 * Checks that the school's copies of users and of their groups are brought in line with a users
 * base, found through an interface the tests install. An in-memory users base answers by original
 * number; a test fills its maps, creates copies that agree or disagree with it, then runs a
 * verifier with false to report or true to correct. The assertions look both at the text a run
 * returns and at the rows reread from the tables. The users base has to be installed before the
 * run: the last test leaves it out and expects silence and unchanged rows.
 */
#include "verify/professeurs/VerificateursCopiesUtilisateurs.h"

#include "verify/contrats/BaseUtilisateursVerifiee.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "school/personnels/CopieGroupeUtilisateur.h"
#include "school/personnels/CopieUtilisateur.h"

#include <QMap>
#include <QPair>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A users base of a few groups and users.
class TFausseBaseUtilisateurs : public TObjetInterfacable, public IBaseUtilisateursVerifiee {
    TAV_INTERFACES(TFausseBaseUtilisateurs, TObjetInterfacable, IBaseUtilisateursVerifiee)
public:
    // The base argument is accepted but not kept: the answers come from the three maps alone,
    // which a test may fill after the fake is installed.
    explicit TFausseBaseUtilisateurs(TBaseViVur &) : TObjetInterfacable(true) {}
    // A number missing from the map gives false and leaves ANom as the caller passed it; this is
    // how a lost original shows itself.
    bool LireGroupe(uint32_t AGroupe, QString &ANom) override {
        if (!Groupes.contains(AGroupe)) return false;
        ANom = Groupes.value(AGroupe);
        return true;
    }
    bool LireUtilisateur(uint32_t AUtilisateur, QString &ANom, QString &APrenom) override {
        if (!Utilisateurs.contains(AUtilisateur)) return false;
        ANom = Utilisateurs.value(AUtilisateur).first;
        APrenom = Utilisateurs.value(AUtilisateur).second;
        return true;
    }
    // QMap::value gives 0 for a user without an entry, so an unknown user reads as having no
    // group.
    uint32_t GroupeDUtilisateurSurServeurCourant(uint32_t AUtilisateur) override {
        return GroupeDe.value(AUtilisateur);
    }
    QMap<uint32_t, QString> Groupes;
    QMap<uint32_t, QPair<QString, QString>> Utilisateurs;
    QMap<uint32_t, uint32_t> GroupeDe;
};

struct CopiesUtilisateursVerifiees : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();

    // Two numberings meet here: AOriginal is the group's number in the users base, while the
    // returned number is that of the copy's own row.
    uint32_t CopieGroupe(const QString &ANom, uint32_t AOriginal) {
        TypeCopieGroupeUtilisateur g = Base->XiCopieGroupeUtilisateur->Defaut();
        g.Nom = ANom;
        g.NumeroOriginal = AOriginal;
        return Base->XiCopieGroupeUtilisateur->Creer(g);
    }
    // AGroupe is the row number of a group copy, as returned by CopieGroupe, and not the group's
    // number in the users base; 0 stands for no group.
    uint32_t Copie(const QString &ANom, const QString &APrenom, uint32_t AOriginal,
                   uint32_t AGroupe = 0) {
        TypeCopieUtilisateur u = Base->XiCopieUtilisateur->Defaut();
        u.Nom = ANom;
        u.Prenom = APrenom;
        u.NumeroOriginal = AOriginal;
        u.NumeroCopieGroupe = AGroupe;
        return Base->XiCopieUtilisateur->Creer(u);
    }
    QString Utilisateurs(bool ACorriger) {
        return VerifierTable<TVerificateurCopieUtilisateur>(*Base, Base->XiCopieUtilisateur,
                                                            ACorriger);
    }
    QString Groupes(bool ACorriger) {
        return VerifierTable<TVerificateurCopieGroupeUtilisateur>(
            *Base, Base->XiCopieGroupeUtilisateur, ACorriger);
    }
    // Reads the table at the time of the call, so an assertion after a correction sees the
    // corrected row.
    const TypeCopieUtilisateur &Lue(uint32_t ANumero) {
        return Base->XiCopieUtilisateur->GetExistant(ANumero);
    }
};

// Names, first names, lost originals and groups follow the users base.
TEST_F(CopiesUtilisateursVerifiees, LesCopiesSuiventLaBaseUtilisateurs) {
    const TPtr<TFausseBaseUtilisateurs> ub =
        InstallerServiceEssai<IBaseUtilisateursVerifiee, TFausseBaseUtilisateurs>(*Base);
    ub->Groupes = {{5, u"Profs"_s}, {7, u"Vie scolaire"_s}};
    ub->Utilisateurs = {{10, {u"MARTIN"_s, u"Paul"_s}}, {11, {u"ROY"_s, u"Léa"_s}}};
    // User 10 belongs to group 7 here while the copy below is filed under the copy of group 5,
    // which gives the group mismatch; user 11 agrees with its copy.
    ub->GroupeDe = {{10, 7}, {11, 5}};
    const uint32_t profs = CopieGroupe(u"Profs"_s, 5), vie = CopieGroupe(u"Vie scolaire"_s, 7);
    // MARTIN was renamed in the users base and moved to another group.
    const uint32_t renomme = Copie(u"MARTEN"_s, u"Pol"_s, 10, profs);
    // The control row: name, first name and group all match the users base, so nothing may be
    // reported for it.
    const uint32_t saine = Copie(u"ROY"_s, u"Léa"_s, 11, profs);
    // Original 99 is not in the map, so LireUtilisateur returns false for this copy.
    const uint32_t perdu = Copie(u"DUPONT"_s, u"Jean"_s, 99);
    const uint32_t vide = Copie(QString(), QString(), 0);

    const QString test = Utilisateurs(false);
    for (const QString &t :
         {u"La copie utilisateur n°%1 a un champ nom pas à jour."_s.arg(renomme),
          u"La copie utilisateur n°%1 a un champ prenom pas à jour."_s.arg(renomme),
          u"La copie utilisateur n°%1 a un champ NumeroCopieGroupe pas à jour."_s.arg(renomme),
          u"La copie utilisateur n°%1 a un champ nom non renseigné."_s.arg(vide)})
        EXPECT_TRUE(test.contains(t)) << t.toStdString() << "\n" << test.toStdString();
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiCopieUtilisateur"_s, perdu)
                    .contains(u"NumeroOriginal incorrect"_s));
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiCopieUtilisateur"_s, saine), QString());
    // The reporting run must not write: the outdated name is still in the row.
    EXPECT_EQ(Lue(renomme).Nom, u"MARTEN"_s);

    Utilisateurs(true);
    EXPECT_EQ(Lue(renomme).Nom, u"MARTIN"_s);
    // A name or first-name correction ends the row's checks for the run: the first name and
    // the group follow at the next runs.
    EXPECT_EQ(Lue(renomme).Prenom, u"Pol"_s);
    Utilisateurs(true);
    EXPECT_EQ(Lue(renomme).Prenom, u"Paul"_s);
    Utilisateurs(true);
    // The expected value is the number of the copy whose original is 7, not 7 itself: the verifier
    // has to translate the users base's group into a local copy.
    EXPECT_EQ(Lue(renomme).NumeroCopieGroupe, vie);
    // A copy whose original is gone loses its link but keeps its name, whereas the copy with an
    // empty name is deleted.
    EXPECT_EQ(Lue(perdu).NumeroOriginal, 0u);
    EXPECT_EQ(Lue(perdu).Nom, u"DUPONT"_s);
    EXPECT_FALSE(Base->XiCopieUtilisateur->Existe(vide));
    // Once corrected, the rows must satisfy the verifier; a named copy with original 0 is
    // therefore accepted.
    EXPECT_EQ(Utilisateurs(false), QString());
}

TEST_F(CopiesUtilisateursVerifiees, LesCopiesDeGroupesSuiventLaBaseUtilisateurs) {
    const TPtr<TFausseBaseUtilisateurs> ub =
        InstallerServiceEssai<IBaseUtilisateursVerifiee, TFausseBaseUtilisateurs>(*Base);
    // Only group 5 exists: the first copy has an old name for it, the second points to the missing
    // group 8, and the third has neither name nor original.
    ub->Groupes = {{5, u"Professeurs"_s}};
    const uint32_t renomme = CopieGroupe(u"Profs"_s, 5), perdu = CopieGroupe(u"Anciens"_s, 8),
                   vide = CopieGroupe(QString(), 0);
    const QString test = Groupes(false);
    EXPECT_TRUE(test.contains(
        u"La copie groupe utilisateur n°%1 a un champ nom pas à jour."_s.arg(renomme)))
        << test.toStdString();
    EXPECT_TRUE(test.contains(
        u"La copie groupe utilisateur n°%1 a un champ nom non renseigné."_s.arg(vide)));
    // One correcting run is enough for groups, unlike the user copy above that needs three.
    Groupes(true);
    EXPECT_EQ(Base->XiCopieGroupeUtilisateur->GetExistant(renomme).Nom, u"Professeurs"_s);
    EXPECT_EQ(Base->XiCopieGroupeUtilisateur->GetExistant(perdu).NumeroOriginal, 0u);
    EXPECT_FALSE(Base->XiCopieGroupeUtilisateur->Existe(vide));
    EXPECT_EQ(Groupes(false), QString());
}

// A base opened without its users base keeps its copies as they are.
TEST_F(CopiesUtilisateursVerifiees, SansBaseUtilisateursRienNeChange) {
    // No service is installed in this test, so originals 5 and 10 cannot be looked up; they must
    // not be taken for lost and set to 0.
    const uint32_t groupe = CopieGroupe(u"Profs"_s, 5);
    const uint32_t copie = Copie(u"MARTIN"_s, u"Paul"_s, 10, groupe);
    EXPECT_EQ(Utilisateurs(true), QString());
    EXPECT_EQ(Groupes(true), QString());
    EXPECT_EQ(Lue(copie).NumeroOriginal, 10u);
    EXPECT_EQ(Lue(copie).NumeroCopieGroupe, groupe);
    EXPECT_EQ(Base->XiCopieGroupeUtilisateur->GetExistant(groupe).NumeroOriginal, 5u);
}

} // namespace
