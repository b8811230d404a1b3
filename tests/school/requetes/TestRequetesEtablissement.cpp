/*
 * Checks that contact details are found by going from an establishment to its contact row, and
 * that a town can list its establishments. The fixture creates a base with one town and offers
 * helpers that build a contact row and an establishment pointing to it. The tests then compare the
 * combined answer with the separate address, telephone and web answers. Missing rows must give
 * empty values, not a failure.
 */
#include "school/requetes/RequetesEtablissement.h"

#include "school/BaseEcoleEssai.h"

#include "school/etablissement/Etablissement.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Ville.h"
#include "school/personnels/GenreAHE.h"
#include "school/types/Telephone.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TRequetesEtablissementEssai : ::testing::Test {
    // Declared first because members are initialised in order and the next two use it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesEtablissement &Q = *Base->RequetesEtablissement;
    const uint32_t Lyon = Base->XiVille->Creer(TypeVille{0, u"Lyon"_s, 0, {}});

    // Passing 0 for ACoordonnees gives an establishment without contact details.
    uint32_t Etablissement(const QString &ANom, uint32_t ACoordonnees) {
        TypeEtablissement r{};
        r.Nom = ANom;
        r.NumeroCoordonnees = ACoordonnees;
        return Base->XiEtablissement->Creer(r);
    }
    // The three telephones differ in their last digit, so a swapped field would show. The country
    // code is stored apart and is absent from the expected text, where 0478000001 becomes 04 78 00
    // 00 01.
    uint32_t Coordonnees(uint32_t AVille) {
        TypeCoordonnees r;
        Base->XiCoordonnees->ValeursParDefautDe(r);
        r.Adresse1 = u"1 rue Haute"_s;
        r.CodePostal = u"69001"_s;
        r.NumeroVille = AVille;
        r.TelephoneFixe = TypeTelephone(u"33"_s, u"0478000001"_s);
        r.TelephonePortable = TypeTelephone(u"33"_s, u"0478000002"_s);
        r.AutreTelephone = TypeTelephone(u"33"_s, u"0478000003"_s);
        r.Email = u"college@lyon.fr"_s;
        r.SiteInternet = u"https://college.fr"_s;
        return Base->XiCoordonnees->Creer(r);
    }
};

// Walks through the text fields by pointer so that one loop covers them, and prints the offending
// text on failure.
void ExpectVide(const TypeCoordonneesEtablissement &A) {
    for (const QString *t : {&A.Adresse1, &A.Adresse2, &A.Adresse3, &A.Adresse4, &A.CodePostal,
                             &A.TelSecretariat, &A.TelScolarite, &A.Fax, &A.SiteInternet, &A.EMail})
        EXPECT_TRUE(t->isEmpty()) << t->toStdString();
    EXPECT_EQ(A.NumeroVille + A.NumeroDepartement + A.NumeroPays, 0u);
}
} // namespace

TEST_F(TRequetesEtablissementEssai, Coordonnees) {
    const uint32_t e = Etablissement(u"Collège"_s, Coordonnees(Lyon));
    const TypeCoordonneesEtablissement c = Q.CoordonneesDEtablissement(e);
    EXPECT_EQ(c.Adresse1, u"1 rue Haute"_s);
    EXPECT_EQ(c.CodePostal, u"69001"_s);
    EXPECT_EQ(c.NumeroVille, Lyon);
    // The mobile is the schooling office's number, the other one the fax.
    EXPECT_EQ(c.TelSecretariat, u"04 78 00 00 01"_s);
    EXPECT_EQ(c.TelScolarite, u"04 78 00 00 02"_s);
    EXPECT_EQ(c.Fax, u"04 78 00 00 03"_s);
    EXPECT_EQ(c.EMail, u"college@lyon.fr"_s);
    EXPECT_EQ(c.SiteInternet, u"https://college.fr"_s);
    // The full answer was checked above, so it serves as the reference for the telephone answer.
    const TypeInfosTelephoneEtablissement t = Q.InfosTelephoneEtablissement(e);
    EXPECT_EQ(t.TelSecretariat, c.TelSecretariat);
    EXPECT_EQ(t.TelScolarite, c.TelScolarite);
    EXPECT_EQ(t.Fax, c.Fax);
    // The row stores the town's number; the address answer resolves it to a name.
    EXPECT_EQ(Q.InfosAdresseDEtablissement(e).Ville, u"Lyon"_s);
    EXPECT_EQ(Q.InfosWebDEtablissement(e).Email, u"college@lyon.fr"_s);
}

TEST_F(TRequetesEtablissementEssai, SansCoordonnees) {
    const uint32_t sans = Etablissement(u"Sans"_s, 0);
    // Three ways to have no details: an establishment without a contact row, the number 0, and a
    // number that matches no row.
    for (const uint32_t e : {sans, 0u, 999u}) {
        ExpectVide(Q.CoordonneesDEtablissement(e));
        const TypeInfosTelephoneEtablissement t = Q.InfosTelephoneEtablissement(e);
        EXPECT_TRUE(t.TelSecretariat.isEmpty() && t.TelScolarite.isEmpty() && t.Fax.isEmpty());
        EXPECT_TRUE(Q.InfosAdresseDEtablissement(e).Adresse1.isEmpty());
        EXPECT_EQ(Q.InfosAdresseDEtablissement(e).NumeroVille, 0u);
        EXPECT_TRUE(Q.InfosWebDEtablissement(e).Email.isEmpty());
    }
}

TEST_F(TRequetesEtablissementEssai, EtablissementsDeVille) {
    const uint32_t a = Etablissement(u"A"_s, Coordonnees(Lyon));
    // B has a contact row but no town, so it must not be listed under Lyon.
    Etablissement(u"B"_s, Coordonnees(0));
    const uint32_t c = Etablissement(u"C"_s, Coordonnees(Lyon));
    // Compared as an array, so the order a, c counts as well as the content.
    EXPECT_EQ(Q.EtablissementsDeVille(Lyon), (TCardinalDynArray{a, c}));
    EXPECT_EQ(Q.NombreEtablissementsDeVille(Lyon), 2);
    EXPECT_TRUE(Q.EtablissementsDeVille(999).isEmpty());
    // Establishments without a town, the main one among them, answer town 0.
    EXPECT_TRUE(Q.EtablissementsDeVille(0).contains(Base->EtablissementPrincipal));
}
