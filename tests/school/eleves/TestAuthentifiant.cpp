/*
 * Checks the login table: which logins collide, how the lookups compare them and what a new row
 * holds by default. The key joins the login, the kind of authentication and the kind of
 * connection, and ignores case and accents. A login value also carries its own comparison mode,
 * which some lookups obey and others ignore, so the tests pass the same text under several modes.
 */
#include "school/eleves/Authentifiant.h"

#include "core/dates/DateHeure.h"
#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The password is the same in each row, so the login and the two kinds are what tell rows apart.
TypeAuthentifiant Ligne(const QString &ALogin, TypeGenreAuthentifiant AGenre,
                        TypeGenreConnexion AConnexion) {
    TypeAuthentifiant r{};
    r.GenreAuthentifiant = AGenre;
    r.GenreConnexion = AConnexion;
    r.Login = TypeLoginChiffre::Create(ALogin);
    r.MotDePasse = TypeMotDePasseChiffre::Create(u"secret"_s);
    return r;
}

// A login compared exactly, case included.
TypeLoginChiffre LoginExact(const QString &ATexte) {
    TypeLoginChiffre r = TypeLoginChiffre::Create(ATexte);
    r.FModeComparaison = 0;
    return r;
}
} // namespace

TEST(Authentifiant, LoginsSansCasseNiAccents) {
    TXiAuthentifiant t;
    const uint32_t n = t.Creer(Ligne(u"Jérôme"_s, GAut_ENT, GConnex_Eleves));
    // The same login in another case or without accents is the same key.
    EXPECT_THROW(t.Creer(Ligne(u"JEROME"_s, GAut_ENT, GConnex_Eleves)),
                 EExceptionCreationImpossible);
    // Another connection kind or kind holds it.
    const uint32_t resp = t.Creer(Ligne(u"jerome"_s, GAut_ENT, GConnex_Resp));
    const uint32_t cas = t.Creer(Ligne(u"jerome"_s, GAut_CAS, GConnex_Eleves));

    EXPECT_EQ(
        t.AuthentifiantDeLogin(TypeLoginChiffre::Create(u"jerome"_s), GAut_ENT, GConnex_Eleves), n);
    // This lookup goes by the key and disregards the exact mode: "jerome" still finds "Jérôme".
    // AuthentifiantDeLoginExact, below, applies the mode and refuses even "jérôme".
    EXPECT_EQ(t.AuthentifiantDeLogin(LoginExact(u"jerome"_s), GAut_ENT, GConnex_Eleves), n);
    EXPECT_EQ(t.AuthentifiantDeLogin(LoginExact(u"inconnu"_s), GAut_ENT, GConnex_Eleves), 0u);
    EXPECT_EQ(t.AuthentifiantDeLoginExact(LoginExact(u"Jérôme"_s), GAut_ENT, GConnex_Eleves), n);
    EXPECT_EQ(t.AuthentifiantDeLoginExact(LoginExact(u"jérôme"_s), GAut_ENT, GConnex_Eleves), 0u);
    TypeLoginChiffre mode3 = TypeLoginChiffre::Create(u"JEROME"_s);
    // With both options set, the exact lookup accepts JEROME for the stored Jérôme.
    mode3.FModeComparaison = OptionComparaisonSansCasse | OptionComparaisonSansAccents;
    EXPECT_EQ(t.AuthentifiantDeLoginExact(mode3, GAut_ENT, GConnex_Eleves), n);

    // Every connection kind of one kind, in index order; the exact mode filters.
    EXPECT_EQ(t.AuthentifiantsDeLogin(mode3, GAut_ENT), (TCardinalDynArray{resp, n}));
    // The stored texts are "Jérôme" for n and "jerome" for resp, so the exact mode keeps resp
    // alone.
    EXPECT_EQ(t.AuthentifiantsDeLogin(LoginExact(u"jerome"_s), GAut_ENT),
              (TCardinalDynArray{resp}));
    EXPECT_EQ(t.AuthentifiantsDeLogin(mode3, GAut_CAS), (TCardinalDynArray{cas}));
}

TEST(Authentifiant, ValeursParDefaut) {
    // Read before the defaults are filled in, so that the modification date can be bracketed
    // between two clock readings.
    const TDateTime avant = Maintenant();
    TXiAuthentifiant t;
    TypeAuthentifiant r;
    t.ValeursParDefautDe(r);
    EXPECT_EQ(r.GenreModifMDP, TMMDP_Initialisation);
    EXPECT_FALSE(r.MasquerMDP);
    EXPECT_GE(r.DateModifMDP, avant);
    EXPECT_LE(r.DateModifMDP, Maintenant());
    EXPECT_TRUE(r.Login.MemeValeurQue(QString()));
    // An empty login is a key like another.
    t.Creer(r);
    EXPECT_THROW(t.Creer(r), EExceptionCreationImpossible);
}
