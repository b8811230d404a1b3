/*
 * Checks the table of sites in two settings: alone, for its unique keys, its lookups and its
 * default row, then inside a memory store, for the number of the principal site. The second
 * setting needs the store because it opens a transaction and rolls it back. Sites are told apart
 * by the numbers that creation returns, and 0 stands for no site.
 */
#include "school/classes/Site.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/transactions/BaseTransMemoire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
TypeSite Site(const QString &ANom, TColor ACouleur = 0,
              TypeOrigineCreationSite AOrigine = OCS_Utilisateur) {
    return TypeSite{0, AOrigine, ANom, ACouleur};
}
} // namespace

TEST(Site, ClesEtLectures) {
    TXiSite t;
    const uint32_t principal = t.Creer(
        Site(TXiSite::NomSitePrincipalParDefaut(), TXiSite::CouleurParDefaut, OCS_Pre_Principal));
    const uint32_t noir = t.Creer(Site(u"Annexe"_s, 0));
    const uint32_t rouge = t.Creer(Site(u"Gymnase"_s, CouleurRGB(255, 0, 0)));
    EXPECT_EQ(t.GetNom(principal), u"Principal"_s);
    EXPECT_THROW(t.Creer(Site(u"Annexe"_s)), EExceptionCreationImpossible);
    // One principal site.
    EXPECT_THROW(t.Creer(Site(u"Autre"_s, 0, OCS_Pre_Principal)), EExceptionCreationImpossible);
    EXPECT_EQ(t.SitePrincipalExistant(), principal);
    EXPECT_EQ(t.NumeroSiteDeNom(u"Gymnase"_s), rouge);
    EXPECT_EQ(t.NumeroSiteDeNom(u"Absent"_s), 0u);
    // An unknown number gives an empty name and no exception.
    EXPECT_EQ(t.GetNom(99), QString());

    // An unknown site is grey, 192 in each channel, while the 0 of a known site is returned as it
    // is and not taken for a missing colour.
    const struct {
        uint32_t site;
        TColor attendu;
    } cas[] = {{99, CouleurRGB(192, 192, 192)}, {noir, 0}, {rouge, CouleurRGB(255, 0, 0)}};
    for (const auto &c : cas) EXPECT_EQ(t.GetCouleur(c.site), c.attendu) << c.site;

    // The fields start away from their defaults, so the checks below fail if the call leaves one
    // as it was.
    TypeSite r{99, OCS_Pre_Principal, u"x"_s, 5};
    t.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCS_Utilisateur);
    EXPECT_EQ(r.Couleur, 0);
    EXPECT_EQ(r.Nom, QString());
}

TEST(Site, SitePrincipal) {
    TPtr<TBaseTransMemoire> stockage = Creer<TBaseTransMemoire>();
    TXiSite t;
    stockage->AjouterTable(t);
    const uint32_t principal = t.Creer(Site(u"Principal"_s, 0, OCS_Pre_Principal));
    const uint32_t annexe = t.Creer(Site(u"Annexe"_s));
    // Creating a site of principal origin does not set this number: it stays 0 until it is set
    // explicitly.
    EXPECT_EQ(t.NumeroSitePrincipal(), 0u);
    t.SetNumeroSitePrincipal(principal);
    // Renamed, never deleted.
    EXPECT_TRUE(t.EstModifiable(principal));
    EXPECT_FALSE(t.EstSupprimable(principal));
    EXPECT_TRUE(t.EstSupprimable(annexe));
    TypeSite renomme = *t.GetArticleExistant(principal);
    renomme.Nom = u"Centre"_s;
    t.Modifier(principal, renomme);
    EXPECT_EQ(t.GetNom(principal), u"Centre"_s);
    {
        // The number is part of what a transaction undoes: set to the annexe here, it is the
        // principal's again after the rollback.
        const TPtr<ITransactionBase> tr = stockage->DebuterTransaction(false);
        t.SetNumeroSitePrincipal(annexe);
        tr->Rollback();
    }
    EXPECT_EQ(t.NumeroSitePrincipal(), principal);
    t.Vider();
    EXPECT_EQ(t.NumeroSitePrincipal(), 0u);
    // Declared after the store, the table is destroyed before it, so it is withdrawn while it
    // still exists.
    stockage->RetirerTable(t);
}
