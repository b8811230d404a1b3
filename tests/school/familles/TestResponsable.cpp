/*
 * Tests the table of guardians: its default values, the keys that forbid a second row, the reads
 * that go through the linked coordinates, and the searches by identity or by import day. Ligne
 * prepares a valid row in memory, Creer stores it, and AvecCoordonnees first creates a coordinates
 * row and passes on its number. Much of the checking concerns text comparison, since case, accents
 * and outer spaces do not count in the same way from one method to the next.
 */
#include "school/familles/Responsable.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/ModificationSiecle.h"
#include "school/familles/Profession.h"
#include "school/lieux/Coordonnees.h"
#include "school/types/Telephone.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TResponsablesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiResponsable &R = *Base->XiResponsable;
    // The helpers put these two logins in each row, so several guardians may share a login; the
    // refusals tested below come from other keys.
    uint32_t Local = Base->CreerAuthentifiant(u"local"_s);
    uint32_t ENT = Base->CreerAuthentifiant(u"ent"_s);
    TypeResponsable Ligne(const QString &ANom, uint32_t ACoordonnees = 0) const {
        TypeResponsable r;
        R.ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenoms = u"Anne"_s;
        r.NumeroCoordonnees = ACoordonnees;
        r.NumeroAuthentifiant = Local;
        r.NumeroAuthentifiantENT = ENT;
        return r;
    }
    uint32_t Creer(const QString &ANom, uint32_t ACoordonnees = 0) {
        return R.Creer(Ligne(ANom, ACoordonnees));
    }
    uint32_t AvecCoordonnees(const QString &ANom, const TypeCoordonnees &AAdresse) {
        // Only the four address fields are taken from the argument; the rest keeps the table's
        // default values.
        TypeCoordonnees c;
        Base->XiCoordonnees->ValeursParDefautDe(c);
        c.Adresse1 = AAdresse.Adresse1;
        c.Adresse2 = AAdresse.Adresse2;
        c.CodePostal = AAdresse.CodePostal;
        c.NumeroVille = AAdresse.NumeroVille;
        return Creer(ANom, Base->XiCoordonnees->Creer(c));
    }
};
} // namespace

TEST_F(TResponsablesEssai, NouvelleLigneEtIdPrv) {
    const TypeResponsable r = Ligne(u"Martin"_s);
    EXPECT_TRUE(r.EstExtrait && r.DestinataireInfosGenerales);
    EXPECT_EQ(r.IdPrv, 4294967295u);
    // Both rows keep the default IdPrv, the largest 32-bit value. It stands for no identifier: it
    // may repeat, and searching for it gives 0.
    const uint32_t a = Creer(u"A"_s), b = Creer(u"B"_s);
    EXPECT_NE(a, b);
    EXPECT_EQ(R.NumeroDeIdPrv(4294967295u), 0u);
    // 0 is an identifier like any other.
    for (const uint32_t id : {0u, 12u}) {
        // The two names differ, so the second creation can be refused only for its IdPrv.
        TypeResponsable c = Ligne(u"C"_s + QString::number(id)),
                        d = Ligne(u"D"_s + QString::number(id));
        c.IdPrv = d.IdPrv = id;
        const uint32_t n = R.Creer(c);
        EXPECT_THROW(R.Creer(d), EExceptionCreationImpossible) << id;
        EXPECT_EQ(R.NumeroDeIdPrv(id), n) << id;
    }
    // Differs from the first row only by case and is refused, as neither has coordinates. Two
    // guardians of the same name can coexist when each has its own coordinates row, as in the
    // Identite test.
    EXPECT_THROW(Creer(u"a"_s), EExceptionCreationImpossible);
}

// The national number is compared trimmed; a blank one is not a key.
TEST_F(TResponsablesEssai, NumeroInsee) {
    TypeResponsable a = Ligne(u"A"_s), b = Ligne(u"B"_s), c = Ligne(u"C"_s), d = Ligne(u"D"_s);
    a.NumeroInsee = u" 123"_s;
    b.NumeroInsee = u"123"_s;
    c.NumeroInsee = u"  "_s;
    d.NumeroInsee = QString();
    const uint32_t n = R.Creer(a);
    EXPECT_THROW(R.Creer(b), EExceptionCreationImpossible);
    // Two blank numbers, one of spaces and one null, are both accepted.
    R.Creer(c);
    R.Creer(d);
    // Trimming serves the comparison only: the stored value keeps its leading space.
    EXPECT_EQ(R.Get(n)->NumeroInsee, u" 123"_s);
    for (const QString &cle : {u"123 "_s, u"123"_s, u" 123"_s})
        EXPECT_EQ(R.NumeroDeNumeroInsee(cle), n) << cle.toStdString();
    EXPECT_EQ(R.NumeroDeNumeroInsee(u"  "_s), 0u);
    EXPECT_EQ(R.NumeroDeNumeroInsee(u"124"_s), 0u);
}

TEST_F(TResponsablesEssai, CoordonneesEtLecteurs) {
    TypeCoordonnees defaut;
    Base->XiCoordonnees->ValeursParDefautDe(defaut);
    const uint32_t sans = Creer(u"Sans"_s);
    // A guardian without coordinates and a number without a row are treated alike: both read the
    // default coordinates and nothing throws. EstDestinataireInfosGenerales, further down, does
    // throw for an unknown number.
    for (const uint32_t n : {sans, 99u}) {
        const TypeCoordonnees c = R.GetCoordonnees(n);
        EXPECT_EQ(c.TelephonePortable, defaut.TelephonePortable);
        EXPECT_EQ(R.GetSMSAutorise(n), defaut.SMSAutorise);
        EXPECT_EQ(R.GetCourrierPapierAutorise(n), defaut.CourrierPapierAutorise);
        EXPECT_FALSE(R.AUnTelephonePortable(n));
    }
    TypeCoordonnees c = defaut;
    c.TelephonePortable = TypeTelephone(u"33"_s, u"612345678"_s);
    const uint32_t avec = Creer(u"Avec"_s, Base->XiCoordonnees->Creer(c));
    EXPECT_TRUE(R.AUnTelephonePortable(avec));
    EXPECT_EQ(R.GetStrTelephonePortable(avec), c.TelephonePortable.NumeroFormate());
    EXPECT_TRUE(R.EstDestinataireInfosGenerales(avec));
    EXPECT_THROW(R.EstDestinataireInfosGenerales(99), EExceptionArticleInexistant);
    const uint32_t profession =
        Base->XiProfession->Creer(TypeProfession{0, u"Artisan"_s, QString(), u"21"_s});
    TypeResponsable r = *R.Get(avec);
    r.NumeroProfession = profession;
    R.Modifier(avec, r);
    EXPECT_EQ(R.GetLibelleProfession(avec), u"Artisan"_s);
    EXPECT_EQ(R.ResponsablesDeProfession(profession), TableauCardinal({avec}));
    EXPECT_EQ(R.GetLibelleSituation(avec), QString());
}

TEST_F(TResponsablesEssai, ComparaisonsDAdresses) {
    const auto adresse = [](const QString &A1, const QString &ACodePostal = QString()) {
        TypeCoordonnees c{};
        c.Adresse1 = A1;
        c.CodePostal = ACodePostal;
        return c;
    };
    const uint32_t rue = AvecCoordonnees(u"A"_s, adresse(u"3 rue de l'Église"_s, u"69001"_s));
    const uint32_t capitales = AvecCoordonnees(u"B"_s, adresse(u"3 RUE DE L'ÉGLISE"_s, u"69001"_s));
    const uint32_t sansAccent =
        AvecCoordonnees(u"C"_s, adresse(u"3 rue de l'Eglise"_s, u"69001"_s));
    const uint32_t blanc = AvecCoordonnees(u"D"_s, adresse(u" 3 rue de l'eglise "_s));
    const uint32_t autre = AvecCoordonnees(u"E"_s, adresse(u"5 rue Haute"_s, u"69001"_s));
    // OntMemeAdresse ignores case, even on accented letters, but É and E remain different.
    EXPECT_TRUE(R.OntMemeAdresse(rue, capitales));
    EXPECT_FALSE(R.OntMemeAdresse(rue, sansAccent));
    EXPECT_FALSE(R.OntMemeAdresse(rue, blanc));
    EXPECT_FALSE(R.OntMemeAdresse(rue, 99));
    // Two guardians without coordinates count as having the same address.
    EXPECT_TRUE(R.OntMemeAdresse(Creer(u"F"_s), Creer(u"G"_s)));
    // AdresseDifferente is not the opposite of OntMemeAdresse: it also ignores accents and outer
    // spaces. For rue and sansAccent both methods answer false.
    EXPECT_FALSE(R.AdresseDifferente(rue, capitales));
    EXPECT_FALSE(R.AdresseDifferente(rue, sansAccent));
    // A blank postal code on the second side is no difference; on the first it is.
    EXPECT_FALSE(R.AdresseDifferente(rue, blanc));
    EXPECT_TRUE(R.AdresseDifferente(blanc, rue));
    EXPECT_TRUE(R.AdresseDifferente(rue, autre));
}

TEST_F(TResponsablesEssai, Identite) {
    TypeCoordonnees c{};
    c.Adresse1 = u"3 rue Haute"_s;
    const uint32_t a = AvecCoordonnees(u"Hélie"_s, c);
    const uint32_t b = AvecCoordonnees(u"Hélie"_s, c);
    // Case never matters here; the last argument, when true, makes accents indifferent as well, so
    // Helie finds both Hélie rows.
    EXPECT_EQ(R.ResponsablesDeNomPrenoms(u"HÉLIE"_s, u"anne"_s, false), TableauCardinal({a, b}));
    EXPECT_EQ(R.ResponsablesDeNomPrenoms(u"Helie"_s, u"Anne"_s, false), TCardinalDynArray());
    EXPECT_EQ(R.ResponsablesDeNomPrenoms(u"Helie"_s, u"Anne"_s, true).size(), 2u);
    // a and b match equally, and the first one is returned. With the last argument true, as on the
    // next line, the leading space of the address is ignored too.
    EXPECT_EQ(R.NumeroResponsableDIdentite(u"Hélie"_s, u"Anne"_s, u"3 RUE HAUTE"_s, 0, false), a);
    EXPECT_EQ(R.NumeroResponsableDIdentite(u"Helie"_s, u"Anne"_s, u" 3 rue haute"_s, 0, true), a);
    EXPECT_EQ(R.NumeroResponsableDIdentite(u"Hélie"_s, u"Anne"_s, u"3 rue Basse"_s, 0, false), 0u);
}

TEST_F(TResponsablesEssai, ExtractionEtImport) {
    const uint32_t a = Creer(u"A"_s), b = Creer(u"B"_s), c = Creer(u"C"_s);
    // The result tells whether the row exists, not whether it changed: a is already extracted by
    // default and the answer is still true.
    EXPECT_TRUE(R.ExtraireResponsable(a, true));
    EXPECT_FALSE(R.ExtraireResponsable(99, true));
    EXPECT_TRUE(R.ExtraireResponsable(b, false));
    EXPECT_EQ(R.ResponsablesExtraits(), TableauCardinal({a, c}));
    R.ExtraireTous(false);
    EXPECT_EQ(R.ResponsablesExtraits(), TCardinalDynArray());
    // A date held as a number of days, so jour + 1 below is the next day.
    const TDateTime jour = 45000.0;
    const auto importer = [&](uint32_t AN, TypeModificationsSiecleResponsable AModifs) {
        TypeResponsable r = *R.Get(AN);
        r.DateImportSiecle = jour;
        r.ModificationsSiecle = AModifs;
        R.Modifier(AN, r);
    };
    // a carries both a creation and an address change and is listed as created only. c has the
    // import date but no change, so it appears in neither list.
    importer(a, TypeModificationsSiecleResponsable{msrCreation, msrAdresse});
    importer(b, TypeModificationsSiecleResponsable{msrEMail});
    importer(c, TypeModificationsSiecleResponsable{});
    TCardinalDynArray crees, modifies;
    R.ResponsablesCreesEtModifiesParImport(jour, crees, modifies);
    EXPECT_EQ(crees, TableauCardinal({a}));
    EXPECT_EQ(modifies, TableauCardinal({b}));
    // No row was imported on that day: both lists, still filled by the previous call, come back
    // empty.
    R.ResponsablesCreesEtModifiesParImport(jour + 1, crees, modifies);
    EXPECT_TRUE(crees.empty() && modifies.empty());
}
