#include "school/tables/Utilisateur.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/transactions/BaseTransMemoire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TypeO365Essai {
    uint32_t Ident;
    QString Compte;
};
} // namespace
TAV_INFO_TYPE_ENREGISTREMENT(TypeO365Essai, TAV_CHAMP(Ident), TAV_CHAMP(Compte))

namespace {
// Stands for the Office 365 accounts table, which users reference by number only.
class TXiO365Essai : public TXiClientServeur<TypeO365Essai> {
    TAV_CLASSE_XI(TXiO365Essai, TXiClientServeur_)
public:
    TXiO365Essai() : TXiClientServeur(u"TXiO365"_s) {}
};

TypeLoginChiffre LoginSensibleALaCasse(const QString &ATexte) {
    TypeLoginChiffre r = TypeLoginChiffre::Create(ATexte);
    r.FModeComparaison = 0;
    return r;
}

struct TUtilisateursEssai : ::testing::Test {
    TPtr<TBaseTransMemoire> Stockage = Creer<TBaseTransMemoire>();
    TXiO365Essai O365;
    TXiUtilisateur Utilisateurs{O365};

    void SetUp() override {
        Utilisateurs.DeclarerReferencements();
        Stockage->AjouterTable(Utilisateurs);
    }
    void TearDown() override { Stockage->RetirerTable(Utilisateurs); }
    TypeUtilisateur Utilisateur(const QString &ALogin, const QString &ANom,
                                const QString &APrenom = QString()) const {
        TypeUtilisateur r;
        Utilisateurs.ValeursParDefautDe(r);
        r.LoginUtilisateur = TypeLoginChiffre::Create(ALogin);
        r.Nom = ANom;
        r.Prenom = APrenom;
        return r;
    }
    uint32_t CreerUtilisateur(const QString &ALogin, const QString &ANom,
                              const QString &APrenom = QString()) {
        return Utilisateurs.Creer(Utilisateur(ALogin, ANom, APrenom));
    }
};
} // namespace

TEST_F(TUtilisateursEssai, Logins) {
    const uint32_t jd = CreerUtilisateur(u"jdupont"_s, u"Dupont"_s, u"Jean"_s);
    // A login that heeds case, as a stored row may hold: the key ignores case all the same.
    TypeUtilisateur sensible = Utilisateur(QString(), u"Durand"_s, u"Marie"_s);
    sensible.LoginUtilisateur = LoginSensibleALaCasse(u"mdurand"_s);
    const uint32_t md = Utilisateurs.Creer(sensible);
    EXPECT_THROW(CreerUtilisateur(u"JDupont"_s, u"Autre"_s), EExceptionCreationImpossible);
    sensible.Nom = u"Martin"_s;
    sensible.LoginUtilisateur = LoginSensibleALaCasse(u"MDURAND"_s);
    EXPECT_THROW(Utilisateurs.Creer(sensible), EExceptionCreationImpossible);
    TypeUtilisateur renomme = *Utilisateurs.GetArticleExistant(md);
    renomme.LoginUtilisateur = TypeLoginChiffre::Create(u"JDUPONT"_s);
    EXPECT_THROW(Utilisateurs.Modifier(md, renomme), EExceptionModificationImpossible);

    const struct {
        TypeLoginChiffre login;
        uint32_t attendu;
    } cas[] = {
        {TypeLoginChiffre::Create(u"jdupont"_s), jd}, {TypeLoginChiffre::Create(u"JDUPONT"_s), jd},
        {LoginSensibleALaCasse(u"jdupont"_s), jd},    {LoginSensibleALaCasse(u"JDupont"_s), 0},
        {TypeLoginChiffre::Create(u"jdupon"_s), 0},   {LoginSensibleALaCasse(u"mdurand"_s), md},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Utilisateurs.NumeroDeLogin(c.login), c.attendu)
            << c.login.ValeurEnClair().toStdString() << " mode " << c.login.FModeComparaison;

    const struct {
        QString texte;
        uint32_t attendu;
    } textes[] = {{u"jdupont"_s, jd}, {u" MDurand\t"_s, md}, {u"inconnu"_s, 0}, {QString(), 0}};
    for (const auto &t : textes)
        EXPECT_EQ(Utilisateurs.NumeroDeLogin(t.texte), t.attendu) << t.texte.toStdString();
}

TEST_F(TUtilisateursEssai, NomsEtReferences) {
    const uint32_t jd = CreerUtilisateur(u"jdupont"_s, u"Dupont"_s, u"Jean"_s);
    EXPECT_THROW(CreerUtilisateur(u"autre"_s, u"Dupont"_s, u"Jean"_s),
                 EExceptionCreationImpossible);
    const uint32_t pd = CreerUtilisateur(u"pdupont"_s, u"Dupont"_s, u"Paul"_s);
    EXPECT_EQ(Utilisateurs.NumeroDeNomPrenom(u"Dupont"_s, u"Paul"_s), pd);
    EXPECT_EQ(Utilisateurs.NumeroDeNomPrenom(u"Dupont"_s, u"Jean"_s), jd);
    EXPECT_EQ(Utilisateurs.NumeroDeNomPrenom(u"Dupont"_s, QString()), 0u);

    // An account is optional; one that does not exist is refused, and one in use stays.
    const uint32_t compte = O365.Creer(TypeO365Essai{0, u"jean@exemple.fr"_s});
    TypeUtilisateur u = Utilisateur(u"x"_s, u"Xavier"_s);
    u.NumeroO365 = compte + 1;
    EXPECT_THROW(Utilisateurs.Creer(u), EExceptionReferencementInvalide);
    u.NumeroO365 = compte;
    Utilisateurs.Creer(u);
    EXPECT_THROW(O365.Supprimer(TCardinalDynArray{compte}),
                 EExceptionReferencementArticleSurSuppression);

    TypeUtilisateur super = Utilisateur(u"SPR"_s, QString());
    super.GenreUtilisateur = GU_SuperUtilisateur;
    EXPECT_TRUE(TXiUtilisateur::EstSuperUtilisateur(super));
    EXPECT_FALSE(TXiUtilisateur::EstSuperUtilisateur(u));
}

TEST_F(TUtilisateursEssai, NouvelUtilisateur) {
    TypeUtilisateur r{};
    r.GenreUtilisateur = GU_Invite;
    r.Nom = u"x"_s;
    r.MDPTemporaire = true;
    Utilisateurs.ValeursParDefautDe(r);
    EXPECT_EQ(r.GenreUtilisateur, GU_Standard);
    EXPECT_TRUE(r.AdminPotentiel);
    EXPECT_TRUE(r.Synchronise);
    EXPECT_EQ(r.LoginUtilisateur.ValeurEnClair(), QString());
    EXPECT_EQ(r.MotDePasse.ValeurEnClair(), QString());
    EXPECT_EQ(r.Nom, QString());
    EXPECT_FALSE(r.MDPTemporaire || r.MDPModifiable || r.MasquerMDP ||
                 r.AutorisationAccesConsoleHebergement);
    EXPECT_EQ(r.NumeroO365, 0u);
}

TEST_F(TUtilisateursEssai, NomAffiche) {
    const struct {
        QString civilite, nom, prenom, login, attendu;
    } cas[] = {
        {u"M."_s, u"Dupont"_s, u"Jean"_s, u"jd"_s, u"M. Dupont Jean"_s},
        {QString(), u"Durand"_s, u"Marie"_s, u"md"_s, u"Durand Marie"_s},
        {u"Mme"_s, u"Martin"_s, QString(), u"mm"_s, u"Mme Martin"_s},
        {u"M."_s, QString(), u"Paul"_s, u"Paul.Login"_s, u"Paul.Login"_s},
    };
    for (const auto &c : cas) {
        TypeUtilisateur u = Utilisateur(c.login, c.nom, c.prenom);
        u.Civilite = c.civilite;
        EXPECT_EQ(Utilisateurs.NomAffiche(Utilisateurs.Creer(u)), c.attendu)
            << c.attendu.toStdString();
    }
    EXPECT_EQ(Utilisateurs.NomAffiche(99), QString());
    EXPECT_EQ(Utilisateurs.NomAffiche(0), QString());
}

TEST_F(TUtilisateursEssai, ProtegesEtReserves) {
    const uint32_t a = CreerUtilisateur(u"a"_s, u"A"_s);
    const uint32_t b = CreerUtilisateur(u"b"_s, u"B"_s);
    Utilisateurs.ProtegerUtilisateur(a);
    Utilisateurs.AjouterAuSecondEnsemble(a);
    Utilisateurs.SetNumeroSuperUtilisateur(a);
    Utilisateurs.SetNumeroInvite(b);
    EXPECT_FALSE(Utilisateurs.EstModifiable(a));
    EXPECT_FALSE(Utilisateurs.EstSupprimable(a));
    EXPECT_TRUE(Utilisateurs.EstModifiable(b));
    EXPECT_TRUE(Utilisateurs.EstSupprimable(b));
    {
        const TPtr<ITransactionBase> tr = Stockage->DebuterTransaction(false);
        Utilisateurs.ProtegerUtilisateur(b);
        Utilisateurs.AjouterAuSecondEnsemble(b);
        Utilisateurs.SetNumeroSuperUtilisateur(b);
        Utilisateurs.SetNumeroInvite(0);
        EXPECT_FALSE(Utilisateurs.EstSupprimable(b));
        tr->Rollback();
    }
    EXPECT_TRUE(Utilisateurs.EstSupprimable(b));
    EXPECT_FALSE(Utilisateurs.EstSupprimable(a));
    EXPECT_FALSE(Utilisateurs.EstDansSecondEnsemble(b));
    EXPECT_TRUE(Utilisateurs.EstDansSecondEnsemble(a));
    EXPECT_EQ(Utilisateurs.NumeroSuperUtilisateur(), a);
    EXPECT_EQ(Utilisateurs.NumeroInvite(), b);

    // A deleted user's number, given to a new user, is neither protected nor reserved.
    Utilisateurs.Supprimer(TCardinalDynArray{a});
    EXPECT_EQ(Utilisateurs.NumeroSuperUtilisateur(), 0u);
    EXPECT_EQ(CreerUtilisateur(u"c"_s, u"C"_s), a);
    EXPECT_TRUE(Utilisateurs.EstSupprimable(a));
    EXPECT_FALSE(Utilisateurs.EstDansSecondEnsemble(a));

    Utilisateurs.ProtegerUtilisateur(b);
    Utilisateurs.AjouterAuSecondEnsemble(b);
    Utilisateurs.Vider();
    EXPECT_EQ(Utilisateurs.NumeroInvite(), 0u);
    for (const uint32_t n : {CreerUtilisateur(u"a"_s, u"A"_s), CreerUtilisateur(u"b"_s, u"B"_s)}) {
        EXPECT_TRUE(Utilisateurs.EstModifiable(n)) << n;
        EXPECT_TRUE(Utilisateurs.EstSupprimable(n)) << n;
        EXPECT_FALSE(Utilisateurs.EstDansSecondEnsemble(n)) << n;
    }
}

// A row copied after its login was compared, then given another login in place: the key
// moves it, and the old login no longer finds it.
TEST_F(TUtilisateursEssai, LoginChangeDansUneCopieDeLaLigne) {
    const uint32_t alice = CreerUtilisateur(u"alice"_s, u"Alice"_s);
    const uint32_t marc = CreerUtilisateur(u"marc"_s, u"Marc"_s);
    ASSERT_EQ(Utilisateurs.NumeroDeLogin(u"alice"_s), alice);
    TypeUtilisateur renomme = *Utilisateurs.GetArticleExistant(alice);
    renomme.LoginUtilisateur.Affecter(u"zoé"_s);
    Utilisateurs.Modifier(alice, renomme);
    const struct {
        QString login;
        uint32_t attendu;
    } cas[] = {{u"ZOÉ"_s, alice}, {u"alice"_s, 0}, {u"marc"_s, marc}};
    for (const auto &c : cas)
        EXPECT_EQ(Utilisateurs.NumeroDeLogin(c.login), c.attendu) << c.login.toStdString();
    EXPECT_THROW(CreerUtilisateur(u"Zoe"_s, u"Autre"_s), EExceptionCreationImpossible);
}
