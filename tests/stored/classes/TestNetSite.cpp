#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetSite.h"

#include "school/classes/Salle.h"
#include "school/classes/Site.h"

#include <gtest/gtest.h>

namespace {
const QString KTagSite = QStringLiteral("SITE");
}

// The colour is a signed 32-bit value.
TEST(NetSite, OctetsEtAllerRetour) {
    const TypeNetSite n{0x01020304, OCS_Pre_Principal, u"Principal"_qs, -2};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + QByteArray(1, char(OCS_Pre_Principal)) +
               OctetsChaine(u"Principal"_qs) + OctetsU32(0xFFFFFFFE))
                  .toHex()
                  .toStdString());

    TBasesEcole b;
    const uint32_t annexe =
        b.Base->XiSite->Creer(TypeSite{0, OCS_Utilisateur, u"Annexe Hôtel-Dieu 😀"_qs, 0x123456});
    TypeSalle salle;
    b.Base->XiSalle->ValeursParDefautDe(salle);
    salle.Nom = u"B12"_qs;
    salle.NumeroSite = annexe;
    b.Base->XiSalle->Creer(salle);
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// A new base: only checking makes no site and leaves no main site; then "Principal" in light
// grey is made once and becomes the main site.
TEST(NetSite, SitePrincipalDUneNouvelleBase) {
    TBasesEcole b(false);
    ViderTablesFondatrices(b.Net->Tables);
    TXiSite &t = *b.Base->XiSite;
    b.Base->TraiterArticlesInitiaux(TXiSite::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_EQ(t.NumeroSitePrincipal(), 0u);
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiSite::ClassType(), false);
        ASSERT_EQ(t.NombreArticles(), 1) << passe;
        const uint32_t principal = t.NumeroSitePrincipal();
        ASSERT_NE(principal, 0u) << passe;
        EXPECT_EQ(t.Get(principal)->OrigineCreation, OCS_Pre_Principal);
        EXPECT_EQ(t.Get(principal)->Nom, u"Principal"_qs);
        EXPECT_EQ(t.Get(principal)->Couleur, 12632256);
    }
}

// A file's site of the main origin, whatever its name, is the main site once read; a room
// made after the reading names it.
TEST(NetSite, SitePrincipalLu) {
    TBasesEcole source;
    TXiSite &s = *source.Base->XiSite;
    TypeSite principal = *s.Get(s.NumeroSitePrincipal());
    principal.Nom = u"Bâtiment A"_qs;
    s.Modifier(s.NumeroSitePrincipal(), principal);
    s.Creer(TypeSite{0, OCS_Utilisateur, u"Principal"_qs, 0});
    TBasesEcole cible(false);
    const QByteArray sites = TableDeSection(source.Ecrire(), KTagSite);
    ASSERT_EQ(cible.Lire(RemplacerTable({}, KTagSite, sites)).toStdString(), "");
    TXiSite &t = *cible.Base->XiSite;
    EXPECT_EQ(t.NombreArticles(), 2);
    ASSERT_NE(t.NumeroSitePrincipal(), 0u);
    EXPECT_EQ(t.Get(t.NumeroSitePrincipal())->Nom, u"Bâtiment A"_qs);
    TypeSalle salle;
    cible.Base->XiSalle->ValeursParDefautDe(salle);
    EXPECT_EQ(salle.NumeroSite, t.NumeroSitePrincipal());
}

// Stored from 20 in a Dizudo base and 12 in a Dorvane one, always in a timetable one.
TEST(NetSite, VersionMinimaleSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagSite, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                         {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                         {PKV_DORVANE, {11, 0, 0, 0}, false},
                                         {PKV_DORVANE, {12, 0, 0, 0}, true},
                                         {PKV_TAV, {1, 0, 0, 0}, true}}),
              QString());
}
