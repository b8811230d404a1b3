#include "users/services/ServiceImportBaseUtilisateurs.h"

#include "users/base/ProfilsEssai.h"
#include "users/services/ImportEssai.h"
#include "users/tables/ModeleAffectationUtilisateur.h"
#include "users/tables/ModeleServeurDonnees.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The ".profils" image of another single-seat base: its supervisor, a user posing as the
// guest, a teachers' group and a school-life group, and users in each.
QByteArray ImageSource() {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(u"Autre.profils"_s);
    {
        TProfils p(nom);
        TXiGroupeUtilisateurs &groupes = *p.Base->XiGroupeUtilisateurs;
        const auto groupe = [&](const QString &ANom, TypeGenreAutorisation AAutorisation,
                                TypeOrigineCreationGroupeUtilisateur AOrigine, bool ATav,
                                bool ADir) {
            TypeGroupeUtilisateurs g;
            groupes.ValeursParDefautDe(g);
            g.Nom = ANom;
            g.Autorisations = AAutorisation;
            g.OrigineCreation = AOrigine;
            g.ConnexionAutorisee[GCM_TAV] = ATav;
            g.ConnexionAutorisee[GCM_DIRIZIRORAR] = ADir;
            g.Droits[GCM_TAV] = QByteArray(80, '\x11');
            return groupes.Creer(g);
        };
        const uint32_t admin = groupe(u"Administration"_s, GA_Admin, OCGU_Admin, true, true);
        const uint32_t profs = groupe(u"Profs"_s, GA_Modif, OCGU_Utilisateur, true, false);
        const uint32_t vs = groupe(u"VS"_s, GA_Modif, OCGU_Utilisateur, false, true);
        TypeServeurDonnees s;
        p.Base->XiServeurDonnees->ValeursParDefautDe(s);
        s.GUID = u"{AUTRE}"_s;
        s.NomSysteme = u"MonoServeur"_s;
        const uint32_t serveur = p.Base->XiServeurDonnees->Creer(s);
        const auto utilisateur = [&](const QString &ALogin, TypeGenreUtilisateur AGenre,
                                     uint32_t AGroupe) {
            TypeUtilisateur u;
            p.Base->XiUtilisateur->ValeursParDefautDe(u);
            u.Nom = ALogin.toUpper();
            u.LoginUtilisateur = TypeLoginChiffre::Create(ALogin);
            u.GenreUtilisateur = AGenre;
            const uint32_t n = p.Base->XiUtilisateur->Creer(u);
            if (AGroupe)
                p.Base->XiAffectationUtilisateur->Creer(
                    TypeAffectationUtilisateur{0, serveur, AGroupe, n, true});
        };
        utilisateur(u"SPR"_s, GU_SuperUtilisateur, admin);
        utilisateur(u"INV"_s, GU_Standard, admin);
        utilisateur(u"alice"_s, GU_Standard, profs);
        utilisateur(u"bob"_s, GU_Standard, vs);
        utilisateur(u"orphelin"_s, GU_Standard, 0);
        EXPECT_EQ(p.Enregistrer(), QString());
    }
    QFile f(nom);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

struct TEssaiImport : ::testing::Test {
    struct TCompteurs {
        uint32_t GroupesCrees = 0, GroupesModifies = 0, UtilisateursCrees = 0,
                 UtilisateursModifies = 0;
        bool IdentifierPrenoms = true;
    };
    TCompteurs Recuperer(const QByteArray &AImage, TypeOptionsRecuperation AOptions) {
        TCompteurs c;
        e.Service().RecupererDonnees(AImage, {GCM_TAV}, AOptions, c.GroupesCrees, c.GroupesModifies,
                                     c.UtilisateursCrees, c.UtilisateursModifies,
                                     c.IdentifierPrenoms);
        return c;
    }

    TBaseImportEssai e;
    TBaseUTIEssai &b = e.b;
    const uint32_t Serveur = e.Serveur, Admin = e.Admin, Spr = e.Spr, Inv = e.Inv;
};

} // namespace

TEST_F(TEssaiImport, Recuperer_CreeCeQuiManqueSansSecondSuperviseurNiInvite) {
    const QByteArray image = ImageSource();
    const TCompteurs c = Recuperer(image, {OR_Creer});
    EXPECT_EQ(c.GroupesCrees, 1u);
    EXPECT_EQ(c.UtilisateursCrees, 1u);
    EXPECT_FALSE(c.IdentifierPrenoms);

    // The school-life group is not supported: it and its user stay out; the unassigned user
    // too.
    const uint32_t profs = b.Groupes().NumeroGroupeDeNom(u"Profs"_s);
    ASSERT_NE(profs, 0u);
    EXPECT_EQ(b.Groupes().NumeroGroupeDeNom(u"VS"_s), 0u);
    EXPECT_EQ(b.Groupes().NombreArticles(), 2);
    EXPECT_EQ(b.Groupes().GroupesAdministrateurs().size(), 1);
    const uint32_t alice = b.Utilisateurs().NumeroDeLogin(u"alice"_s);
    ASSERT_NE(alice, 0u);
    EXPECT_EQ(b.Affectations().GroupeDeUtilisateurSurServeur(alice, Serveur), profs);
    EXPECT_EQ(b.Utilisateurs().NumeroDeLogin(u"bob"_s), 0u);
    EXPECT_EQ(b.Utilisateurs().NumeroDeLogin(u"orphelin"_s), 0u);
    // The reserved rows are this base's own, unchanged.
    EXPECT_EQ(b.Utilisateurs().NombreArticles(), 3);
    EXPECT_EQ(b.Utilisateurs().NumeroDeLogin(u"INV"_s), Inv);
    EXPECT_EQ(b.Utilisateurs().GetExistant(Inv).GenreUtilisateur, GU_Invite);
    EXPECT_EQ(b.Utilisateurs().GetExistant(Spr).Nom, u"Superviseur"_s);
    EXPECT_EQ(b.Affectations().NombreArticles(), 2);

    const TCompteurs encore = Recuperer(image, {OR_Creer});
    EXPECT_EQ(encore.GroupesCrees + encore.UtilisateursCrees, 0u);
    EXPECT_EQ(b.Utilisateurs().NombreArticles(), 3);
    EXPECT_EQ(b.Groupes().NombreArticles(), 2);
}

TEST_F(TEssaiImport, MettreAJour_NEcraseNiLAdministrationNiLesReserves) {
    const QByteArray image = ImageSource();
    Recuperer(image, {OR_Creer});
    const TypeGroupeUtilisateurs admin = b.Groupes().GetExistant(Admin);
    const TCompteurs c = Recuperer(image, {OR_MettreAJour});
    EXPECT_EQ(c.GroupesModifies, 1u); // "Profs" only
    EXPECT_EQ(c.UtilisateursModifies, 1u);
    EXPECT_EQ(b.Groupes().GetExistant(Admin).Droits[GCM_TAV], admin.Droits[GCM_TAV]);
    EXPECT_EQ(b.Utilisateurs().GetExistant(Inv).Nom, u"Invité"_s);
    EXPECT_EQ(b.Utilisateurs().GetExistant(Spr).Nom, u"Superviseur"_s);
}

TEST_F(TEssaiImport, Fusionner_ChaqueServeurDevientUnModeleAvecSesAffectations) {
    uint32_t gc = 0, gm = 0, uc = 0, um = 0;
    e.Service().FusionnerDonnees(ImageSource(), {GCM_TAV}, {OR_Creer}, gc, gm, uc, um);
    const uint32_t modele =
        b.Base->XiModeleServeurDonnees->NumeroModeleDeNom(u"Modèle MonoServeur"_s);
    ASSERT_NE(modele, 0u);
    const uint32_t alice = b.Utilisateurs().NumeroDeLogin(u"alice"_s);
    const uint32_t a =
        b.Base->XiModeleAffectationUtilisateur->NumeroAffectationModele(modele, alice);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(b.Base->XiModeleAffectationUtilisateur->GetExistant(a).NumeroGroupeUtilisateurs,
              b.Groupes().NumeroGroupeDeNom(u"Profs"_s));
    EXPECT_EQ(b.Base->XiModeleAffectationUtilisateur->NombreArticles(), 1);
}

TEST_F(TEssaiImport, ImageIllisible_RefuseeAvantToutChangement) {
    QByteArray image = ImageSource();
    image.truncate(image.size() / 2);
    for (const QByteArray &mauvaise : {image, QByteArray("pas une base"), QByteArray()}) {
        EXPECT_THROW(Recuperer(mauvaise, {OR_Creer}), Exception);
        EXPECT_EQ(b.Groupes().NombreArticles(), 1);
        EXPECT_EQ(b.Utilisateurs().NombreArticles(), 2);
    }
}
