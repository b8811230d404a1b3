#include "services/responsables/ServicesResponsablesEssai.h"

#include "core/socle/Exceptions.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ServiceResponsableAuthentifiants : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TServicesResponsablesEssai Services{*Base};
    IServiceResponsable &S = *Services.Responsables;
    int FAdresses = 0;

    // Namesakes are told apart by their addresses.
    uint32_t Creer(const QString &ANom, const QString &APrenoms) {
        uint32_t n = 0;
        S.Creer(ANom, APrenoms, QString::number(++FAdresses), 0, n);
        return n;
    }
    TypeResponsable Ligne(uint32_t A) const { return Base->XiResponsable->GetExistant(A); }
    QString Login(uint32_t AAuthentifiant) const {
        return ClairEssai(Base->XiAuthentifiant->GetExistant(AAuthentifiant).Login);
    }
    QString LoginPrincipal(uint32_t AResponsable) const {
        return Login(Ligne(AResponsable).NumeroAuthentifiant);
    }
};

} // namespace

TEST_F(ServiceResponsableAuthentifiants, LoginsSelonLeMode) {
    struct Cas {
        const char16_t *Nom, *Prenoms;
        TypeModeCalculLogin Mode;
        const char16_t *Attendu; // a pattern, in capitals: [0-8] stands for the random digit
    };
    const Cas cas[] = {
        {u"Li", u"Jean-Marc", MCL_Nom, u"LIJEA"},
        {u"Li", u"Jean-Marc", MCL_Nom, u"LIJEA1"}, // the namesake gets the digit
        {u"Li", u"Anne", MCL_3LettresNomEt2LettresPrenom, u"LIAN[0-8]"},
        {u"Hélène", u"Zoé", MCL_Nom, u"HELENE"},
        {u"Müller", u"Ève", MCL_InitialeNomEtPrenomEntier, u"EMULLER"},
        {u"O'Neil", u"Al", MCL_Nom, u"ONEIL"}, // the apostrophe goes
    };
    QStringList faits;
    for (const Cas &c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.Attendu).toStdString());
        const uint32_t r = Creer(QString::fromUtf16(c.Nom), QString::fromUtf16(c.Prenoms));
        // Its creation's login, by name, is given up first so the numbered search sees the
        // earlier guardians only.
        S.ModifierLogin(r, TypeLoginChiffre::Create(u"provisoire%1"_s.arg(r)));
        const TPtr<IResultat> res =
            S.ModifierLoginSelonModeTableau(std::array{r}, c.Mode, OOT_AnnulerSiErreur);
        const QString login = LoginPrincipal(r);
        EXPECT_TRUE(QRegularExpression(u"^"_s + QString::fromUtf16(c.Attendu) + u"$"_s)
                        .match(login)
                        .hasMatch())
            << login.toStdString();
    }
}

TEST_F(ServiceResponsableAuthentifiants, MilliemeHomonymeRefuse) {
    // The base login and its 999 numbered forms all taken.
    for (int i = 0; i < 1000; ++i) {
        TypeAuthentifiant a = Base->XiAuthentifiant->Defaut();
        a.GenreAuthentifiant = GAut_Dizudo;
        a.GenreConnexion = GConnex_Resp;
        a.Login = TypeLoginChiffre::Create(i == 0 ? u"Durand"_s : u"Durand%1"_s.arg(i));
        Base->XiAuthentifiant->Creer(a);
    }
    const qsizetype avant = Base->XiAuthentifiant->TousLesNumeros().size();
    uint32_t n = 0;
    try {
        S.Creer(u"Durand"_s, u"Paul"_s, QString(), 0, n);
        ADD_FAILURE() << "created";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Impossible de générer un identifiant unique."_s);
    }
    EXPECT_EQ(Base->XiAuthentifiant->TousLesNumeros().size(), avant);
    EXPECT_TRUE(Base->XiResponsable->TousLesNumeros().isEmpty());
}

TEST_F(ServiceResponsableAuthentifiants, CASEtImport) {
    const uint32_t r = Creer(u"Martin"_s, u"Paul"_s);
    // A CAS login without a CAS credential makes one, empty password.
    S.ModifierLoginCAS(r, TypeLoginChiffre::Create(u"pmartin.cas"_s));
    const uint32_t cas = Ligne(r).NumeroAuthentifiantCAS;
    ASSERT_TRUE(Base->XiAuthentifiant->Existe(cas));
    EXPECT_EQ(Login(cas), u"pmartin.cas"_s);
    EXPECT_EQ(ClairEssai(Base->XiAuthentifiant->GetExistant(cas).MotDePasse), QString());
    EXPECT_EQ(Base->XiAuthentifiant->GetExistant(cas).GenreAuthentifiant, GAut_CAS);

    // A new ENT login takes the CAS credential away.
    S.ModifierLoginENT(r, TypeLoginChiffre::Create(u"ENTLOGINABCDEFGH"_s));
    EXPECT_EQ(Login(Ligne(r).NumeroAuthentifiantENT), u"ENTLOGINABCDEFGH"_s);
    EXPECT_EQ(Ligne(r).NumeroAuthentifiantCAS, 0u);
    EXPECT_FALSE(Base->XiAuthentifiant->Existe(cas));

    // The default CAS credential clears the slot only.
    S.ModifierLoginCAS(r, TypeLoginChiffre::Create(u"second.cas"_s));
    const uint32_t cas2 = Ligne(r).NumeroAuthentifiantCAS;
    S.AffecterAuthentifiantCASParDefaut(r);
    EXPECT_EQ(Ligne(r).NumeroAuthentifiantCAS, 0u);
    EXPECT_TRUE(Base->XiAuthentifiant->Existe(cas2));

    // No import credential: nothing to delete. One: its row goes with the slot.
    const qsizetype avant = Base->XiAuthentifiant->TousLesNumeros().size();
    S.SupprimerAuthentifiantImportENT(r);
    EXPECT_EQ(Base->XiAuthentifiant->TousLesNumeros().size(), avant);
    TypeAuthentifiant import = Base->XiAuthentifiant->Defaut();
    import.Login = TypeLoginChiffre::Create(u"importe"_s);
    S.ModifierAuthentifiantImportENT(r, import, false);
    const uint32_t i = Ligne(r).NumeroAuthentifiantImportENT;
    EXPECT_EQ(Base->XiAuthentifiant->GetExistant(i).GenreAuthentifiant, GAut_ImportENT);
    S.SupprimerAuthentifiantImportENT(r);
    EXPECT_EQ(Ligne(r).NumeroAuthentifiantImportENT, 0u);
    EXPECT_FALSE(Base->XiAuthentifiant->Existe(i));
}

TEST_F(ServiceResponsableAuthentifiants, MotsDePasse) {
    const uint32_t r = Creer(u"Martin"_s, u"Paul"_s);
    const uint32_t a = Ligne(r).NumeroAuthentifiant;
    S.ModifierMotDePasse(r, TypeMotDePasseChiffre::Create(u"secret"_s), true);
    EXPECT_EQ(ClairEssai(Base->XiAuthentifiant->GetExistant(a).MotDePasse), u"secret"_s);
    EXPECT_TRUE(Base->XiAuthentifiant->GetExistant(a).MasquerMDP);

    S.ModifierMotDePasseAleatoireTableau(std::array{r}, OOT_AnnulerSiErreur);
    const QString tire = ClairEssai(Base->XiAuthentifiant->GetExistant(a).MotDePasse);
    EXPECT_FALSE(Base->XiAuthentifiant->GetExistant(a).MasquerMDP);
    ASSERT_EQ(tire.size(), 8);
    // Digits 2 to 9 and lower-case letters but i, l and o, no character twice.
    EXPECT_TRUE(QRegularExpression(u"^[2-9a-hjkmnp-z]{8}$"_s).match(tire).hasMatch())
        << tire.toStdString();
    EXPECT_EQ(QSet<QChar>(tire.begin(), tire.end()).size(), 8);

    // The default main credential replaces the row's login and password in place.
    S.AffecterAuthentifiantParDefaut(r);
    EXPECT_EQ(Ligne(r).NumeroAuthentifiant, a);
    EXPECT_EQ(Login(a), u"MARTIN"_s); // a name of five letters or more is taken whole
}

TEST_F(ServiceResponsableAuthentifiants, TiragesDUneSourceFixee) {
    // The words 4, 30, 0 in turn: the login's digit is 4 % 9; the password takes its eight
    // characters without repetition from "23456789" then the lower-case letters without i, l,
    // o; the ENT login its sixteen from "23456789" then the capitals without I, L, O.
    TSourceAleatoireSuite source({4, 30, 0});
    TSourceAleatoireImposee imposee(source);
    const uint32_t r = Creer(u"Li"_s, u"Al"_s);
    EXPECT_EQ(LoginPrincipal(r), u"LIAL4"_s);
    EXPECT_EQ(
        ClairEssai(Base->XiAuthentifiant->GetExistant(Ligne(r).NumeroAuthentifiant).MotDePasse),
        u"z2753ac4"_s);
    EXPECT_EQ(Login(Ligne(r).NumeroAuthentifiantENT), u"623984CF5EN7HUAK"_s);
    EXPECT_EQ(source.Tires(), 1 + 8 + 16);
}
