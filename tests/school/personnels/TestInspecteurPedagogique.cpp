/*
 * Checks the table of inspectors: name searches of varying strictness, references to logins,
 * titles and addresses, and the city reached through an address. The fixture creates two logins in
 * a new trial base and prepares rows that already satisfy the required references, so a test
 * changes just the field it is about. References work both ways: a row cannot point at nothing
 * where a login is required, and a login or address still in use cannot be deleted.
 */
#include "school/personnels/InspecteurPedagogique.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/Civilite.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Ville.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TInspecteursEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiInspecteurPedagogique &I = *Base->XiInspecteurPedagogique;
    uint32_t Local = Base->CreerAuthentifiant(u"local"_s);
    uint32_t ENT = Base->CreerAuthentifiant(u"ent"_s);
    // Returns an unsaved row with both required logins filled in, ready for a test to alter before
    // calling Creer.
    TypeInspecteurPedagogique Ligne(const QString &ANom, const QString &APrenom) {
        TypeInspecteurPedagogique r;
        I.ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenom = APrenom;
        r.NumeroAuthentifiant = Local;
        r.NumeroAuthentifiantENT = ENT;
        return r;
    }
};
} // namespace

TEST_F(TInspecteursEssai, NomsEtRecherche) {
    const uint32_t a = I.Creer(Ligne(u"Lefèvre"_s, u"Hélène"_s));
    EXPECT_TRUE(I.Get(a)->EstExtrait);
    EXPECT_THROW(I.Creer(Ligne(u"Lefèvre"_s, u"Hélène"_s)), EExceptionCreationImpossible);
    // Accents count in the name key, so the unaccented spelling is a second inspector and not a
    // duplicate.
    const uint32_t b = I.Creer(Ligne(u"Lefevre"_s, u"Helene"_s));
    EXPECT_EQ(I.TrouverNumero(u"Lefevre"_s, u"Helene"_s, false), b);
    // With false, case is ignored but accents count: "LEFÈVRE" finds a, while "Lefêvre" with
    // "Hèlene" matches neither row. With true, accents are ignored too; a and b then both qualify,
    // so the test just asks for a non-zero number.
    EXPECT_EQ(I.TrouverNumero(u"LEFÈVRE"_s, u"Hélène"_s, false), a);
    EXPECT_EQ(I.TrouverNumero(u"Lefêvre"_s, u"Hèlene"_s, false), 0u);
    EXPECT_NE(I.TrouverNumero(u"Lefêvre"_s, u"Hèlene"_s, true), 0u);
    const uint32_t c = I.Creer(Ligne(u"Le-Fèvre"_s, u"Hélène"_s));
    // Spaces and hyphens are dropped from both sides before comparing without case or accents: "LE
    // FEVRE" and "Le-Fèvre" both reduce to "lefevre", so all three rows match. With no characters
    // to drop, the hyphen counts and c alone remains.
    EXPECT_EQ(I.NumerosDeNomEtPrenomSansCaracteres(u"LE FEVRE"_s, u"helene"_s, u" -"_s).Count(), 3);
    EXPECT_EQ(I.NumerosDeNomEtPrenomSansCaracteres(u"Le-Fevre"_s, u"helene"_s, QString()).Count(),
              1);
    EXPECT_EQ(I.NumerosDeNomEtPrenomSansCaracteres(u"Le-Fevre"_s, u"helene"_s, QString())[0], c);
}

TEST_F(TInspecteursEssai, References) {
    TypeInspecteurPedagogique r = Ligne(u"Durand"_s, u"Paul"_s);
    // One login is cleared at a time while the other stays valid, which shows that each is
    // required by itself.
    r.NumeroAuthentifiantENT = 0;
    EXPECT_THROW(I.Creer(r), EExceptionReferencementInvalide);
    r = Ligne(u"Durand"_s, u"Paul"_s);
    r.NumeroAuthentifiant = 0;
    EXPECT_THROW(I.Creer(r), EExceptionReferencementInvalide);
    r = Ligne(u"Durand"_s, u"Paul"_s);
    r.NumeroCivilite = Base->XiCivilite->CiviliteDeNom(u"M."_s);
    r.NumeroAuthentifiantCAS = ENT;
    const uint32_t n = I.Creer(r);
    EXPECT_EQ(I.InspecteursAvecNumeroAuthentifiant(Local), TableauCardinal({n}));
    EXPECT_EQ(I.InspecteursAvecNumeroAuthentifiantENT(ENT), TableauCardinal({n}));
    EXPECT_EQ(I.InspecteursAvecNumeroAuthentifiantCAS(ENT), TableauCardinal({n}));
    // Searching for 0 lists the rows that have no such login; n was created without one.
    EXPECT_EQ(I.InspecteursAvecNumeroAuthentifiantImportENT(0), TableauCardinal({n}));
    EXPECT_EQ(I.InspecteursAvecNumeroCivilite(r.NumeroCivilite), TableauCardinal({n}));
    // Row n still refers to this login, so it cannot be deleted.
    EXPECT_THROW(Base->XiAuthentifiant->Supprimer(TCardinalDynArray{Local}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TInspecteursEssai, Coordonnees) {
    const uint32_t ville = Base->XiVille->Creer(TypeVille{0, u"Rennes"_s, 0, QString()});
    TypeCoordonnees coordonnees;
    Base->XiCoordonnees->ValeursParDefautDe(coordonnees);
    coordonnees.Adresse1 = u"1 rue"_s;
    coordonnees.NumeroVille = ville;
    const uint32_t c = Base->XiCoordonnees->Creer(coordonnees);
    TypeInspecteurPedagogique r = Ligne(u"Martin"_s, u"Luc"_s);
    // The city is reached in two steps, from inspector to address row and from there to its city.
    r.NumeroCoordonnees = c;
    const uint32_t a = I.Creer(r);
    const uint32_t b = I.Creer(Ligne(u"Petit"_s, u"Jean"_s));
    EXPECT_EQ(I.CoordonneesDeInspecteur(a).Adresse1, u"1 rue"_s);
    TypeCoordonnees defaut;
    Base->XiCoordonnees->ValeursParDefautDe(defaut);
    // An inspector without an address and a row that does not exist both answer with the default
    // address.
    for (const uint32_t n : {b, 999u})
        EXPECT_EQ(I.CoordonneesDeInspecteur(n).Adresse1, defaut.Adresse1) << n;
    EXPECT_EQ(I.NumeroVilleDeInspecteur(a), ville);
    EXPECT_EQ(I.NumeroVilleDeInspecteur(b), 0u);
    EXPECT_EQ(I.NombreInspecteursDeVille(ville), 1);
    // City 0 collects the inspectors without a city, including b, which has no address row at all.
    ASSERT_EQ(I.InspecteursDeVille(0).Count(), 1);
    EXPECT_EQ(I.InspecteursDeVille(0)[0], b);
    EXPECT_THROW(Base->XiCoordonnees->Supprimer(TCardinalDynArray{c}),
                 EExceptionReferencementArticleSurSuppression);
}
