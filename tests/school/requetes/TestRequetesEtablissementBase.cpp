/*
 * Checks the queries that start from a base row and follow it to its establishment, then to its
 * contact details and national numbers. The fixture relies on a main row that exists as soon as
 * the base is created, and adds secondary rows linked to new establishments. The tests cover
 * lookups by base and for the main establishment, searches by national number, and two questions
 * about file dates asked over the whole table.
 */
#include "school/requetes/RequetesEtablissementBase.h"

#include "school/BaseEcoleEssai.h"

#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/RangEtablissement.h"
#include "school/lieux/Coordonnees.h"
#include "school/personnels/GenreAHE.h"
#include "school/types/Telephone.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TRequetesEtablissementBaseEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // This member and the two after it depend on Base, and the last one on T, so the declaration
    // order has to stay as it is.
    TRequetesEtablissementBase &Q = *Base->RequetesEtablissementBase;
    TXiEtablissementBase &T = *Base->XiEtablissementBase;
    const uint32_t Principale = T.NumeroEtablissementBasePrincipal();

    // The SIRET is derived from the name, so Annexe gets "SIRET Annexe" and a test can predict it.
    // An empty ARNE gives an establishment without a national number.
    uint32_t Etablissement(const QString &ANom, const QString &ARNE, uint32_t ACoordonnees = 0) {
        TypeEtablissement r{};
        r.Nom = ANom;
        r.NumeroRNE = ARNE;
        r.NumeroSIRET = u"SIRET "_s + ANom;
        r.NumeroCoordonnees = ACoordonnees;
        return Base->XiEtablissement->Creer(r);
    }
    // Reads the stored row and changes a copy, so that the other fields survive the update. The
    // SIRET is rebuilt from the name already stored.
    void ModifierEtablissement(uint32_t AEtablissement, const QString &ARNE) {
        TypeEtablissement r = *Base->XiEtablissement->Get(AEtablissement);
        r.NumeroRNE = ARNE;
        r.NumeroSIRET = u"SIRET "_s + r.Nom;
        Base->XiEtablissement->Modifier(AEtablissement, r);
    }
    // Adds a base row of secondary rank for the given establishment; a date of 0 means that no
    // file date is set.
    uint32_t BaseSecondaire(uint32_t AEtablissement, double ADateSconet = 0) {
        TypeEtablissementBase r;
        T.ValeursParDefautDe(r);
        r.Rang = Et_Secondaire;
        r.NumeroEtablissement = AEtablissement;
        r.DateFichiersSconet = ADateSconet;
        return T.Creer(r);
    }
    void DateSconet(uint32_t ABase, double ADate) {
        TypeEtablissementBase r = *T.Get(ABase);
        r.DateFichiersSconet = ADate;
        T.Modifier(ABase, r);
    }
};
} // namespace

TEST_F(TRequetesEtablissementBaseEssai, ParBaseEtParRang) {
    // The main establishment starts without a national number, so it needs one before the queries
    // on it can be checked.
    ModifierEtablissement(Base->EtablissementPrincipal, u"0691234A"_s);
    TypeCoordonnees c;
    Base->XiCoordonnees->ValeursParDefautDe(c);
    c.Adresse1 = u"2 rue Basse"_s;
    c.TelephonePortable = TypeTelephone(u"33"_s, u"0478000002"_s);
    c.Email = u"annexe@lyon.fr"_s;
    // Rows are created from the inside out, contact details, then establishment, then base row,
    // because each stores the number of the one before.
    const uint32_t annexe =
        Etablissement(u"Annexe"_s, u"0695678B"_s, Base->XiCoordonnees->Creer(c));
    const uint32_t secondaire = BaseSecondaire(annexe);

    TypeEtablissement e{};
    uint32_t numero = 0;
    // The values read next are filled in by this call, so the test stops if it fails.
    ASSERT_TRUE(Q.EtablissementDeBaseEtNumero(secondaire, numero, e));
    EXPECT_EQ(numero, annexe);
    EXPECT_EQ(e.Nom, u"Annexe"_s);
    EXPECT_TRUE(Q.EtablissementDeBase(Principale, e));
    EXPECT_EQ(e.Nom, u"Collège principal"_s);
    EXPECT_EQ(Q.NumeroEtablissementDeBase(secondaire), annexe);
    EXPECT_EQ(Q.CoordonneesEtablissementDeBase(secondaire).Adresse1, u"2 rue Basse"_s);
    // The mobile number of the contact row comes out as the schooling office's number.
    EXPECT_EQ(Q.InfosTelephoneEtablissementDeBase(secondaire).TelScolarite, u"04 78 00 00 02"_s);
    EXPECT_EQ(Q.InfosAdresseEtablissementDeBase(secondaire).Adresse1, u"2 rue Basse"_s);
    EXPECT_EQ(Q.InfosWebEtablissementDeBase(secondaire).Email, u"annexe@lyon.fr"_s);
    EXPECT_EQ(Q.NumeroRNEDeBase(secondaire), u"0695678B"_s);
    EXPECT_EQ(Q.NumeroRNEPrincipal(), u"0691234A"_s);
    EXPECT_EQ(Q.NumeroSIRETPrincipal(), u"SIRET Collège principal"_s);
    EXPECT_EQ(Q.NomEtablissementPrincipal(), u"Collège principal"_s);
    EXPECT_FALSE(Q.RNEPrincipalVide());

    // A base row that does not exist resolves to nothing.
    e.Nom = u"inchangé"_s;
    // A failed lookup returns false and leaves the caller's record as it was, which the name set
    // just before makes visible.
    EXPECT_FALSE(Q.EtablissementDeBase(999, e));
    EXPECT_EQ(e.Nom, u"inchangé"_s);
    EXPECT_EQ(Q.NumeroEtablissementDeBase(999), 0u);
    EXPECT_TRUE(Q.NumeroRNEDeBase(999).isEmpty());
    EXPECT_TRUE(Q.CoordonneesEtablissementDeBase(999).Adresse1.isEmpty());
    EXPECT_TRUE(Q.InfosAdresseEtablissementDeBase(999).Adresse1.isEmpty());
    EXPECT_TRUE(Q.InfosWebEtablissementDeBase(999).Email.isEmpty());
}

TEST_F(TRequetesEtablissementBaseEssai, RNE) {
    // Must come before the update below, which gives the main establishment its number.
    EXPECT_TRUE(Q.RNEPrincipalVide());
    ModifierEtablissement(Base->EtablissementPrincipal, u"0691234A"_s);
    const uint32_t sansRNE = BaseSecondaire(Etablissement(u"Sans RNE"_s, {}));
    const uint32_t annexe = BaseSecondaire(Etablissement(u"Annexe"_s, u"0695678B"_s));
    // The search ignores case: the lower-case b finds the number stored with a capital B.
    EXPECT_EQ(Q.EtablissementBaseDeRNE(u"0695678b"_s), annexe);
    EXPECT_EQ(Q.EtablissementBaseDeRNE(u"0691234A"_s), Principale);
    // An unknown national number answers 0, not the main row.
    EXPECT_EQ(Q.EtablissementBaseDeRNE(u"0000000X"_s), 0u);
    // The row without national number is not counted.
    EXPECT_EQ(Q.NumerosRNE(), (QStringList{u"0691234A"_s, u"0695678B"_s}));
    // Three base rows exist at this point, but two of them have a number.
    EXPECT_EQ(Q.NombreRNE(), 2);
    EXPECT_NE(sansRNE, 0u);
}

TEST_F(TRequetesEtablissementBaseEssai, DatesFichiersSconet) {
    // The starting date does not matter, as the loop sets both dates again for each case.
    const uint32_t secondaire = BaseSecondaire(Etablissement(u"Annexe"_s, {}), 45000);
    // The middle case separates the two questions: with 45000 on one row and 0 on the other, one
    // row has a date but not all do.
    const struct {
        double principale, secondaire;
        bool tous, un;
    } cas[] = {
        {0, 0, false, false},
        {45000, 0, false, true},
        {45000, 45001, true, true},
    };
    for (const auto &c : cas) {
        DateSconet(Principale, c.principale);
        DateSconet(secondaire, c.secondaire);
        EXPECT_EQ(Q.TousOntDateFichiersSconet(), c.tous) << c.principale << " " << c.secondaire;
        EXPECT_EQ(Q.UnAuMoinsADateFichiersSconet(), c.un) << c.principale << " " << c.secondaire;
    }
    // An empty table: no row has a date, and not all of them either.
    T.Vider();
    ASSERT_EQ(T.NombreArticles(), 0);
    // A simple search for a row without a date would find none here and answer true, so the empty
    // table needs its own rule.
    EXPECT_FALSE(Q.TousOntDateFichiersSconet());
    EXPECT_FALSE(Q.UnAuMoinsADateFichiersSconet());
}
