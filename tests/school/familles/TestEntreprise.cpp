/*
 * Checks the company table: default values, references to professional domains, name searches and
 * postal details. Rows are prepared in memory by the fixture's Ligne and enter the table when
 * passed to Creer, which validates their references. Lookups on a missing company do not throw
 * here: flags read as false and coordinates fall back to default values.
 */
#include "school/familles/Entreprise.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/familles/DomaineProfessionnel.h"
#include "school/lieux/Coordonnees.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TEntreprisesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEntreprise &E = *Base->XiEntreprise;
    // Starting from the table's defaults keeps the fields a test does not set valid. A coordinates
    // number of 0 means the company has none.
    TypeEntreprise Ligne(const QString &ARaisonSociale, uint32_t ACoordonnees = 0) const {
        TypeEntreprise r;
        E.ValeursParDefautDe(r);
        r.RaisonSociale = ARaisonSociale;
        r.NumeroCoordonnees = ACoordonnees;
        return r;
    }
};
} // namespace

TEST_F(TEntreprisesEssai, NouvelleLigne) {
    const TypeEntreprise r = Ligne(u"Garage Martin"_s);
    EXPECT_TRUE(r.EstExtrait && r.AccepteStagiaires && r.EstSiegeSocial);
    EXPECT_FALSE(r.Hebergement || r.TaxeApprentissage || r.PublicationWeb);
    EXPECT_EQ(r.DateValiditeDerogationMachineDangereuse, 0.0);
    EXPECT_EQ(r.DateCreation, 0.0);
    EXPECT_EQ(r.DateDerniereModification, 0.0);
    const uint32_t n = E.Creer(r);
    EXPECT_TRUE(E.EstExtraite(n) && E.AccepteStagiaires(n) && E.EstSiegeSocial(n));
    // These flags are true on a new row, so false for 0 and 99 shows that a missing company does
    // not inherit the defaults.
    EXPECT_FALSE(E.EstExtraite(0) || E.AccepteStagiaires(99) || E.EstSiegeSocial(99));
}

TEST_F(TEntreprisesEssai, ReferencesEtRecherches) {
    const uint32_t domaine =
        Base->XiDomaineProfessionnel->Creer(TypeDomaineProfessionnel{0, u"Mécanique"_s});
    EXPECT_THROW(Base->XiDomaineProfessionnel->Creer(TypeDomaineProfessionnel{0, u"Mécanique"_s}),
                 EExceptionCreationImpossible);
    TypeEntreprise r = Ligne(u"Garage Hélène"_s);
    r.NumeroDomaineProfessionnel = 99;
    // The reference is checked on creation; the same row is accepted once it names an existing
    // domain.
    EXPECT_THROW(E.Creer(r), EExceptionReferencementInvalide);
    r.NumeroDomaineProfessionnel = domaine;
    const uint32_t a = E.Creer(r);
    // Two companies may share a name.
    const uint32_t b = E.Creer(Ligne(u"Garage Hélène"_s));
    const uint32_t c = E.Creer(Ligne(u"GARAGE HELENE"_s));
    // With false the search ignores case but not accents, so "GARAGE HELENE" is left out; with
    // true it ignores both and finds all three.
    EXPECT_EQ(E.EntreprisesDeRaisonSociale(u"garage hélène"_s, false), TableauCardinal({a, b}));
    TCardinalDynArray approches = E.EntreprisesDeRaisonSociale(u"garage helene"_s, true);
    // Sorted first, so the check does not depend on the order in which the approximate search
    // returns its matches.
    std::sort(approches.begin(), approches.end());
    EXPECT_EQ(approches, TableauCardinal({a, b, c}));
    EXPECT_EQ(E.EntreprisesDeDomaineProfessionnel(domaine), TableauCardinal({a}));
    EXPECT_EQ(E.GetRaisonSociale(c), u"GARAGE HELENE"_s);
    // Company a still refers to the domain, which blocks the deletion.
    EXPECT_THROW(Base->XiDomaineProfessionnel->Supprimer(TCardinalDynArray{domaine}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TEntreprisesEssai, Coordonnees) {
    // The street is entered by two separate calls, one for each company, so that the address
    // comparison below has equal text to work on.
    const uint32_t rue = Base->CreerCoordonnees(u"3 rue des Lilas"_s);
    const uint32_t meme = Base->CreerCoordonnees(u"3 rue des Lilas"_s);
    const uint32_t a = E.Creer(Ligne(u"A"_s, rue)), b = E.Creer(Ligne(u"B"_s, meme));
    const uint32_t sans = E.Creer(Ligne(u"C"_s));
    EXPECT_EQ(E.GetCoordonnees(a).Adresse1, u"3 rue des Lilas"_s);
    TypeCoordonnees defaut;
    Base->XiCoordonnees->ValeursParDefautDe(defaut);
    // A company without coordinates and a company that does not exist are treated alike: both
    // return the default coordinates.
    for (const uint32_t n : {sans, 99u}) {
        const TypeCoordonnees c = E.GetCoordonnees(n);
        EXPECT_EQ(c.Adresse1, defaut.Adresse1);
        EXPECT_EQ(c.CourrierPapierAutorise, defaut.CourrierPapierAutorise);
        EXPECT_EQ(c.TelephonePortable, defaut.TelephonePortable);
    }
    EXPECT_TRUE(E.OntMemeAdresse(a, b));
    EXPECT_FALSE(E.OntMemeAdresse(a, 99));
    // A company without an address does not match one that has an address.
    EXPECT_FALSE(E.OntMemeAdresse(a, sans));
}
