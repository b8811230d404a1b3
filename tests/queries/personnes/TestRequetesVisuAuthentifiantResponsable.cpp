/*
 * Checks which login and password texts are shown for a parent. A parent row points to up to three
 * accounts (portal, ENT and CAS), so the tests create the accounts first and pass their numbers to
 * the parent. The queries go from the parent to the right account and return the text, stars or
 * nothing.
 */
#include "queries/personnes/RequetesVisuAuthentifiantResponsable.h"
#include "queries/personnes/RequetesVisuExecutionQCM.h"

#include "school/BaseEcoleEssai.h"
#include "school/familles/Responsable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TAuthentifiantsResponsableEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesVisuAuthentifiantResponsable &V = *Base->RequetesVisuAuthentifiantResponsable;

    // The password is "mdp" followed by the login, so "famroy" gets "mdpfamroy".
    uint32_t Login(const QString &ALogin, TypeGenreAuthentifiant AGenre, bool AMasquer = false) {
        TypeAuthentifiant a;
        Base->XiAuthentifiant->ValeursParDefautDe(a);
        a.GenreAuthentifiant = AGenre;
        a.GenreConnexion = GConnex_Resp;
        a.Login = TypeLoginChiffre::Create(ALogin);
        a.MotDePasse = TypeMotDePasseChiffre::Create(u"mdp"_s + ALogin);
        a.MasquerMDP = AMasquer;
        return Base->XiAuthentifiant->Creer(a);
    }
    // ACAS left at 0 means the parent has no CAS account.
    uint32_t Responsable(const QString &ANom, uint32_t APortail, uint32_t AENT, uint32_t ACAS = 0) {
        TypeResponsable r;
        Base->XiResponsable->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.NumeroAuthentifiant = APortail;
        r.NumeroAuthentifiantENT = AENT;
        r.NumeroAuthentifiantCAS = ACAS;
        return Base->XiResponsable->Creer(r);
    }
};

} // namespace

// An ENT account with an empty login and an absent CAS account both read as empty text. The mask
// set on the portal account stars the password when the flag asks to respect it.
TEST_F(TAuthentifiantsResponsableEssai, LoginsDesTroisServices) {
    const uint32_t portail =
        Responsable(u"Roy"_s, Login(u"famroy"_s, GAut_Dizudo, true), Login(QString(), GAut_ENT));
    EXPECT_EQ(V.StrLogin(portail, true), u"famroy"_s);
    EXPECT_EQ(V.StrLoginVisible(portail), u"famroy"_s);
    EXPECT_EQ(V.StrLogin(portail, false), u"*****"_s);
    EXPECT_EQ(V.StrLoginENT(portail, true), QString());
    EXPECT_EQ(V.StrLoginCAS(portail), QString());
    EXPECT_TRUE(V.EstMotDePasseMasque(portail));
    EXPECT_EQ(V.StrMotDePasse(portail, true), u"*****"_s);
    EXPECT_EQ(V.StrMotDePasse(portail, false), u"mdpfamroy"_s);

    // C++ does not fix the order in which these arguments are evaluated, so account numbers may
    // vary; the checks rely on texts alone.
    const uint32_t tous =
        Responsable(u"Lin"_s, Login(u"famlin"_s, GAut_Dizudo),
                    Login(u"ENTLIN0123456789"_s, GAut_ENT), Login(u"lin.cas"_s, GAut_CAS));
    EXPECT_EQ(V.StrLoginENTVisible(tous), u"ENTLIN0123456789"_s);
    EXPECT_EQ(V.StrLoginENT(tous, false), u"*****"_s);
    EXPECT_EQ(V.StrLoginCAS(tous), u"lin.cas"_s);
    EXPECT_FALSE(V.EstMotDePasseMasque(tous));
    EXPECT_EQ(V.StrMotDePasse(tous, true), u"mdpfamlin"_s);

    // A parent that does not exist: the texts of an empty row.
    EXPECT_EQ(V.StrLogin(999, true), QString());
    // Hidden logins are starred without regard to their content, so even an unknown parent shows
    // stars.
    EXPECT_EQ(V.StrLogin(999, false), u"*****"_s);
    EXPECT_FALSE(V.EstMotDePasseMasque(999));
    EXPECT_NE(Base->RequetesVisuExecutionQCM, nullptr);
}
