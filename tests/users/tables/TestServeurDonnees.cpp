/*
 * Checks the table of data servers and, in the last test, that of the secondary servers attached
 * to them. Each test creates its rows in a fresh TBaseUTIEssai, then looks at defaults, unique
 * names, searches and deletion. The current server is a state kept beside the rows, and
 * SetAvecServeurCourant decides whether a rollback restores it, so the flag is set before the
 * transaction opens.
 */
#include "users/tables/ServeurDonnees.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "users/BaseUTIEssai.h"
#include "users/tables/ServeurSecondaire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ServeurDonnees, NouveauServeurEtJetons) {
    TBaseUTIEssai b;
    TypeServeurDonnees s;
    b.Serveurs().ValeursParDefautDe(s);
    for (int j = GJ_Serveur; j <= GJ_SPR; ++j) {
        EXPECT_EQ(s.NbLimiteJetons[j], 65535) << j;
        EXPECT_EQ(s.NbJetonsReserves[j], 0) << j;
    }
    EXPECT_TRUE(s.Synchronise);

    // Starting from 3 tells a cleared count from a kept one; the default of 0 would show nothing.
    for (int32_t &n : s.NbJetonsReserves) n = 3;
    TXiServeurDonnees::EffacerJetonsNonReservables(s);
    // Read by token kind: entry 0 is true, so its count falls to 0, and entry 1 is false, so it
    // stays at 3. A kind added between the two bounds needs its entry here, or the loop reads past
    // the end.
    const bool efface[] = {true, false, true, true, false, false, true, false, true, false};
    for (int j = GJ_Serveur; j <= GJ_SPR; ++j)
        EXPECT_EQ(s.NbJetonsReserves[j], efface[j] ? 0 : 3) << j;
}

TEST(ServeurDonnees, NomsPubliesEtRecherches) {
    TBaseUTIEssai b;
    const uint32_t s1 = b.CreerServeur(u"S1"_s), s2 = b.CreerServeur(u"S2"_s);
    const uint32_t ecole = b.CreerServeur(u"S3"_s, u"Ecole"_s);
    // Two servers may share an empty published name, never a set one.
    EXPECT_THROW(b.CreerServeur(u"S4"_s, u"Ecole"_s), EExceptionCreationImpossible);
    EXPECT_THROW(b.CreerServeur(u"S1"_s), EExceptionCreationImpossible);
    EXPECT_EQ(b.Serveurs().NumeroServeurDeNomPublie(u"Ecole"_s), ecole);
    // S1 and S2 both have an empty published name, yet searching for it finds neither.
    EXPECT_EQ(b.Serveurs().NumeroServeurDeNomPublie(QString()), 0u);
    EXPECT_EQ(b.Serveurs().NumeroServeurDeNomSysteme(u"S2"_s), s2);
    // CreerServeur derives the GUID from the system name: S1 gives {S1}.
    EXPECT_EQ(b.Serveurs().NumeroServeurDeGUID(u"{S1}"_s), s1);
}

TEST(ServeurDonnees, LeServeurCourant) {
    TBaseUTIEssai b;
    b.Serveurs().SetAvecServeurCourant(true);
    const uint32_t s1 = b.CreerServeur(u"S1"_s), s2 = b.CreerServeur(u"S2"_s);
    b.Serveurs().SetNumeroServeurDonneesCourant(s1);
    EXPECT_FALSE(b.Serveurs().EstSupprimable(s1));
    EXPECT_TRUE(b.Serveurs().EstSupprimable(s2));

    TPtr<ITransactionBase> t = b.Base->DebuterTransaction(false);
    b.Serveurs().SetNumeroServeurDonneesCourant(s2);
    t->Rollback();
    EXPECT_EQ(b.Serveurs().GetNumeroServeurDonneesCourant(), s1);

    // Without the flag, no rollback brings the current server back.
    b.Serveurs().SetAvecServeurCourant(false);
    // Set outside the transaction, so s1 is what a restoring rollback would give back; finding s2
    // afterwards proves that none took place.
    b.Serveurs().SetNumeroServeurDonneesCourant(s1);
    t = b.Base->DebuterTransaction(false);
    b.Serveurs().SetNumeroServeurDonneesCourant(s2);
    t->Rollback();
    EXPECT_EQ(b.Serveurs().GetNumeroServeurDonneesCourant(), s2);

    // Emptying also forgets the current server, so a row created later can be deleted whatever
    // number it gets.
    b.Serveurs().Vider();
    EXPECT_EQ(b.Serveurs().GetNumeroServeurDonneesCourant(), 0u);
    const uint32_t s = b.CreerServeur(u"S5"_s);
    EXPECT_TRUE(b.Serveurs().EstSupprimable(s));
}

TEST(ServeurDonnees, ServeursSecondaires) {
    TBaseUTIEssai b;
    const uint32_t s1 = b.CreerServeur(u"S1"_s), s2 = b.CreerServeur(u"S2"_s);
    TXiServeurSecondaire &secondaires = *b.Base->XiServeurSecondaire;
    // All rows share the published name, leaving the server, the kind and the GUID to make the
    // difference.
    const auto creer = [&](uint32_t AServeur, const QString &AGuid,
                           TypeGenreServeurSecondaire AGenre) {
        TypeServeurSecondaire s;
        secondaires.ValeursParDefautDe(s);
        s.GUID = AGuid;
        s.Genre = AGenre;
        s.NomPublie = u"web"_s;
        s.NumeroServeurDonnees = AServeur;
        return secondaires.Creer(s);
    };
    const uint32_t http = creer(s1, u"a"_s, GSS_ServeurHttp);
    const uint32_t relais = creer(s1, u"b"_s, GSS_Relais);
    creer(s2, u"c"_s, GSS_ServeurHttp);
    // The GUID is new, but s1 already has a server of this kind under this name; the same kind was
    // accepted on s2, and another kind on s1.
    EXPECT_THROW(creer(s1, u"d"_s, GSS_ServeurHttp), EExceptionCreationImpossible);
    EXPECT_THROW(creer(0, u"e"_s, GSS_Relais), EExceptionReferencementInvalide);
    EXPECT_EQ(secondaires.ServeursSecondairesDuServeur(s1), (TCardinalDynArray{http, relais}));
}
