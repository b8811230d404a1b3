/*
 * Checks contact details: their defaults, their references to places, how two of them are compared
 * and how one is merged into another. Tests that need rows use a fixture with two departments, a
 * town in each, a country and a province. The similarity and merge functions are static and work
 * on plain records, so those tests need no base. The comparisons build on one another: similarity
 * looks at addresses, postal codes and telephones, while the two row comparisons also take places
 * into account, each in its own way.
 */
#include "school/lieux/Coordonnees.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Pays.h"
#include "school/lieux/Province.h"
#include "school/lieux/Ville.h"
#include "school/parametres/ParametresContact.h"
#include "school/types/Telephone.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Members are initialised in the order of their declaration, so Base must stay before C, which
// refers to a table inside it.
struct TCoordonneesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiCoordonnees &C = *Base->XiCoordonnees;
    uint32_t Ain = 0, Rhone = 0, Bourg = 0, Lyon = 0, Italie = 0, Toscane = 0;

    void SetUp() override {
        // Departments come first because each town stores the number of its department.
        Ain = Base->XiDepartement->Creer(TypeDepartement{0, u"001"_s, u"Ain"_s});
        Rhone = Base->XiDepartement->Creer(TypeDepartement{0, u"069"_s, u"Rhône"_s});
        Bourg = Base->XiVille->Creer(TypeVille{0, u"Bourg-en-Bresse"_s, Ain, u"01053"_s});
        Lyon = Base->XiVille->Creer(TypeVille{0, u"Lyon"_s, Rhone, u"69123"_s});
        Italie = Base->XiPays->Creer(TypePays{0, u"IT"_s, u"Italie"_s, u"italienne"_s});
        Toscane = Base->XiProvince->Creer(TypeProvince{0, u"TO"_s, u"Toscane"_s});
    }
    // Returns a record that is not yet in the table. The defaults are asked for at each call, so
    // the record reflects the base's settings at that moment.
    TypeCoordonnees Nouvelles(const QString &AAdresse1 = QString()) const {
        TypeCoordonnees r;
        C.ValeursParDefautDe(r);
        r.Adresse1 = AAdresse1;
        return r;
    }
};

// Fills the address lines in order and leaves every other field empty or zero, without the
// defaults of the table. Callers pass at most four lines, one for each pointer in the array.
TypeCoordonnees Adresse(std::initializer_list<QString> ALignes, const QString &ACodePostal = {}) {
    TypeCoordonnees r{};
    QString *lignes[] = {&r.Adresse1, &r.Adresse2, &r.Adresse3, &r.Adresse4};
    size_t i = 0;
    for (const QString &l : ALignes) *lignes[i++] = l;
    r.CodePostal = ACodePostal;
    return r;
}

// The prefix is always the same, so two telephones built here can differ only in their number.
TypeTelephone Tel(const QString &ANumero) { return TypeTelephone(u"33"_s, ANumero); }

} // namespace

// The base's prefix at the call, paper mail allowed, nothing else.
TEST_F(TCoordonneesEssai, ValeursParDefaut) {
    // The prefix is changed twice, so a value remembered from the first call would show up in the
    // second.
    Base->ParametresContact->SetIndicatifTelephonique(u"590"_s);
    const TypeCoordonnees r = Nouvelles();
    // Only the mobile receives the prefix; it has no number yet, and the landline stays without a
    // prefix.
    EXPECT_EQ(r.TelephonePortable.Indicatif(), u"590"_s);
    EXPECT_TRUE(r.TelephonePortable.Numero().isEmpty());
    EXPECT_TRUE(r.TelephoneFixe.Indicatif().isEmpty());
    EXPECT_TRUE(r.CourrierPapierAutorise);
    // The options are joined with "or", so a single one switched on by default makes this fail.
    EXPECT_FALSE(r.SMSAutorise || r.EmailAutorise || r.DiscussionVersEmail || r.AdressePrivee);
    Base->ParametresContact->SetIndicatifTelephonique(u"33"_s);
    EXPECT_EQ(Nouvelles().TelephonePortable.Indicatif(), u"33"_s);
}

// Four references by number, 0 allowed; the queries walk their indexes; a missing row
// reads as nothing.
TEST_F(TCoordonneesEssai, ReferencesEtRequetes) {
    // One record serves for two rows: a has a town but no department of its own, b has a
    // department but neither town nor address line. Both keep the country, the province and the
    // e-mail address.
    TypeCoordonnees r = Nouvelles(u"1 rue"_s);
    r.NumeroVille = Bourg;
    r.NumeroPays = Italie;
    r.NumeroProvince = Toscane;
    r.Email = u"x@y.fr"_s;
    const uint32_t a = C.Creer(r);
    r.NumeroVille = 0;
    r.NumeroDepartement = Rhone;
    r.Adresse1.clear();
    const uint32_t b = C.Creer(r);
    // The pointers to members let one loop put the unknown number 99 into one reference at a time.
    // The record is new at each turn, so the refusal can only come from that field.
    for (uint32_t TypeCoordonnees::*champ :
         {&TypeCoordonnees::NumeroVille, &TypeCoordonnees::NumeroDepartement,
          &TypeCoordonnees::NumeroPays, &TypeCoordonnees::NumeroProvince}) {
        TypeCoordonnees mauvaise = Nouvelles();
        mauvaise.*champ = 99;
        EXPECT_THROW(C.Creer(mauvaise), EExceptionReferencementInvalide);
    }
    // Row a still refers to the town, which protects it from deletion.
    EXPECT_THROW(Base->XiVille->Supprimer(TCardinalDynArray{Bourg}),
                 EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(C.CoordonneesDeVille(Bourg), TableauCardinal({a}));
    EXPECT_EQ(C.CoordonneesDuDepartement(Rhone), TableauCardinal({b}));
    EXPECT_EQ(C.CoordonneesDuPays(Italie), TableauCardinal({a, b}));
    EXPECT_EQ(C.CoordonneesDeProvince(Toscane), TableauCardinal({a, b}));
    // The town's department when the row has none.
    EXPECT_EQ(C.NumeroDepartementDeCoordonnees(a), Ain);
    // The row's own department is used when there is one.
    EXPECT_EQ(C.NumeroDepartementDeCoordonnees(b), Rhone);
    EXPECT_EQ(C.LibelleVilleDeCoordonnees(a), u"Bourg-en-Bresse"_s);
    EXPECT_EQ(C.NomPaysDeCoordonnees(a), u"Italie"_s);
    EXPECT_EQ(C.CodePaysDeCoordonnees(b), u"IT"_s);
    EXPECT_EQ(C.GetNumeroVille(a), Bourg);
    EXPECT_EQ(C.GetNumeroPays(b), Italie);
    EXPECT_EQ(C.GetEmail(a), u"x@y.fr"_s);
    EXPECT_TRUE(C.AvecAdresse(a));
    // b still has a department, a country and a province, so these do not count as an address.
    EXPECT_FALSE(C.AvecAdresse(b));
    // For the unknown row 99, numbers read as 0, texts as empty and tests as false; nothing is
    // thrown.
    EXPECT_EQ(C.NumeroDepartementDeCoordonnees(99), 0u);
    EXPECT_EQ(C.LibelleVilleDeCoordonnees(99), QString());
    EXPECT_EQ(C.NomPaysDeCoordonnees(99), QString());
    EXPECT_EQ(C.GetEmail(99), QString());
    EXPECT_FALSE(C.AvecAdresse(99));
}

TEST(Coordonnees, CoordonneesSimilaires) {
    struct Cas {
        const char *cas;
        TypeCoordonnees a, b;
        bool similaires;
    };
    // The two records with landlines have different addresses, as in the case without telephones,
    // but there the answer is true and here false: the different numbers decide.
    TypeCoordonnees fixeA = Adresse({u"3 rue Haute"_s}, u"69001"_s);
    fixeA.TelephoneFixe = Tel(u"0102030405"_s);
    TypeCoordonnees fixeB = Adresse({u"12 avenue Basse"_s}, u"69003"_s);
    fixeB.TelephoneFixe = Tel(u"0607080910"_s);
    TypeCoordonnees autreA = Adresse({u"3 rue Haute"_s});
    autreA.AutreTelephone = Tel(u"0102030405"_s);
    TypeCoordonnees autreB = Adresse({u"12 avenue Basse"_s});
    autreB.AutreTelephone = Tel(u"0607080910"_s);
    // A copy of autreB with the number of autreA, so the last two cases differ in nothing but the
    // telephone.
    TypeCoordonnees autreEgal = autreB;
    autreEgal.AutreTelephone = autreA.AutreTelephone;
    // Different addresses are told apart when the codes are 69001 and 01000, but not when they are
    // 69001 and 69002 or when 6900 begins 69001. Conflicting codes still give true if the
    // addresses match without regard to case. The answer true thus means that nothing speaks
    // clearly against a match, not that the addresses are equal.
    const Cas cas[] = {
        {"codes en conflit, adresses à la casse près", Adresse({u"3 rue des Lilas"_s}, u"69001"_s),
         Adresse({u"3 RUE DES LILAS"_s}, u"01000"_s), true},
        {"codes en conflit, adresses différentes", Adresse({u"3 rue des Lilas"_s}, u"69001"_s),
         Adresse({u"12 avenue Jean Jaurès"_s}, u"01000"_s), false},
        {"un code début de l'autre", Adresse({u"3 rue Haute"_s}, u"6900"_s),
         Adresse({u"12 avenue Basse"_s}, u"69001"_s), true},
        {"sans téléphone", Adresse({u"3 rue Haute"_s}, u"69001"_s),
         Adresse({u"12 avenue Basse"_s}, u"69002"_s), true},
        {"fixes différents", fixeA, fixeB, false},
        {"autres téléphones différents", autreA, autreB, false},
        {"autres téléphones égaux", autreA, autreEgal, true},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(TXiCoordonnees::CoordonneesSimilaires(c.a, c.b), c.similaires) << c.cas;
}

// Similar rows whose towns and departments, when both rows have one, are equivalent.
TEST_F(TCoordonneesEssai, CoordonneesEquivalentes) {
    // All these rows have the same address line, so only the town and the department can separate
    // them.
    const auto creer = [&](uint32_t AVille, uint32_t ADepartement) {
        TypeCoordonnees r = Nouvelles(u"3 rue des Lilas"_s);
        r.NumeroVille = AVille;
        r.NumeroDepartement = ADepartement;
        return C.Creer(r);
    };
    const uint32_t bourg = creer(Bourg, Ain), lyon = creer(Lyon, Rhone), rien = creer(0, 0),
                   rhone = creer(0, Rhone), ain = creer(0, Ain);
    const uint32_t loin = C.Creer(Nouvelles(u"Chemin perdu"_s));
    // A changed copy of the row is written back. With code 01000 here, 69001 on rien and different
    // address lines, the two rows are no longer similar.
    TypeCoordonnees conflit = *C.Get(loin);
    conflit.CodePostal = u"01000"_s;
    C.Modifier(loin, conflit);
    TypeCoordonnees autre = *C.Get(rien);
    autre.CodePostal = u"69001"_s;
    C.Modifier(rien, autre);
    // rien has neither town nor department, so there is nothing to compare with Bourg and Ain, and
    // the equal address line decides.
    EXPECT_TRUE(C.CoordonneesEquivalentes(bourg, rien));
    EXPECT_FALSE(C.CoordonneesEquivalentes(bourg, lyon));
    // Neither row has a town, so different departments are enough to separate them.
    EXPECT_FALSE(C.CoordonneesEquivalentes(rhone, ain));
    EXPECT_TRUE(C.CoordonneesEquivalentes(rhone, rhone));
    // Neither row was given a place, so this refusal comes from the similarity alone.
    EXPECT_FALSE(C.CoordonneesEquivalentes(rien, loin));
    EXPECT_FALSE(C.CoordonneesEquivalentes(bourg, 99));
}

// Unlike the equivalence, the countries count and the departments do not.
TEST_F(TCoordonneesEssai, OntMemeAdresse) {
    // The address line is the same everywhere, which leaves the place numbers as the only
    // difference.
    const auto creer = [&](uint32_t AVille, uint32_t ADepartement, uint32_t APays) {
        TypeCoordonnees r = Nouvelles(u"3 rue des Lilas"_s);
        r.NumeroVille = AVille;
        r.NumeroDepartement = ADepartement;
        r.NumeroPays = APays;
        return C.Creer(r);
    };
    const uint32_t bourg = creer(Bourg, Ain, 0), lyon = creer(Lyon, 0, 0),
                   italie = creer(0, 0, Italie), ain = creer(0, Ain, 0), rhone = creer(0, Rhone, 0);
    // A second country is needed to get a conflict, since a row without a country does not
    // conflict with Italy.
    const uint32_t france =
        creer(0, 0, Base->XiPays->Creer(TypePays{0, u"FR"_s, u"France"_s, u"française"_s}));
    // One row has only a town and a department, the other only a country: no kind of place is
    // filled in on both sides, so nothing contradicts.
    EXPECT_TRUE(C.OntMemeAdresse(bourg, italie));
    // The same pair of departments made the rows differ in the equivalence test above.
    EXPECT_TRUE(C.OntMemeAdresse(ain, rhone));
    EXPECT_FALSE(C.OntMemeAdresse(bourg, lyon));
    EXPECT_FALSE(C.OntMemeAdresse(italie, france));
    // No row has the number 0, so there is no address to compare and the answer is false.
    EXPECT_FALSE(C.OntMemeAdresse(bourg, 0));
}

TEST(Coordonnees, FusionnerLignes) {
    struct Cas {
        const char *cas;
        TypeCoordonnees d, s;
        QStringList attendues;
    };
    // Lines are taken rank by rank, the destination's before the source's. A, B, C with D, E, F
    // gives the order A, D, B, E, C, F; the first three keep their place and the rest are joined
    // by spaces into the fourth, "E C F". A line contained in another, ignoring case and outer
    // blanks, gives way to the longer one, which keeps its leading blank. For lines equal but for
    // case, the destination's spelling stays. Unused lines end up empty.
    const Cas cas[] = {
        {"une ligne commune au premier rang",
         Adresse({u"A"_s, u"B"_s}),
         Adresse({u"A"_s, u"C"_s}),
         {u"A"_s, u"B"_s, u"C"_s, QString()}},
        {"six lignes",
         Adresse({u"A"_s, u"B"_s, u"C"_s}),
         Adresse({u"D"_s, u"E"_s, u"F"_s}),
         {u"A"_s, u"D"_s, u"B"_s, u"E C F"_s}},
        {"la ligne contenue par l'autre cède",
         Adresse({u"A"_s, u"Bât B"_s}),
         Adresse({u"X"_s, u" bât b esc 3"_s}),
         {u"A"_s, u"X"_s, u" bât b esc 3"_s, QString()}},
        // The same line of the same rank in both records stays once.
        {"une ligne commune au second rang",
         Adresse({u"A"_s, u"Bât B"_s}),
         Adresse({u"X"_s, u"BÂT B"_s}),
         {u"A"_s, u"X"_s, u"Bât B"_s, QString()}},
        // Lines move up over an empty one, and none is left behind twice.
        {"source vide",
         Adresse({u"A"_s, QString(), u"C"_s}),
         Adresse({}),
         {u"A"_s, u"C"_s, QString(), QString()}},
        {"ligne répétée",
         Adresse({u"A"_s, u"B"_s, u"A"_s}),
         Adresse({u"B"_s}),
         {u"A"_s, u"B"_s, QString(), QString()}},
    };
    for (const Cas &c : cas) {
        // The merge writes into its first argument, so it gets a copy and the table of cases stays
        // constant.
        TypeCoordonnees d = c.d;
        TXiCoordonnees::FusionnerCoordonnees(d, c.s);
        // All four lines are compared at once, so an old line left in a place that should be empty
        // is also caught.
        EXPECT_EQ((QStringList{d.Adresse1, d.Adresse2, d.Adresse3, d.Adresse4}), c.attendues)
            << c.cas;
    }
}

// Missing values come from the source; the destination keeps its identifier and its
// text-message and paper-mail consents.
TEST(Coordonnees, FusionnerAutresChamps) {
    TypeCoordonnees d = Adresse({u"A"_s}, u"69001"_s);
    d.Ident = 4;
    d.NumeroVille = 7;
    d.TelephoneFixe = Tel(u"0102030405"_s);
    // The consents are opposite in the two records, one each way, so copying the source's value or
    // combining the two would be noticed.
    d.SMSAutorise = false;
    d.CourrierPapierAutorise = true;
    // The blanks around this code are deliberate and reappear in the merged value.
    TypeCoordonnees s = Adresse({u"B"_s}, u" 69002 "_s);
    s.Ident = 9;
    // The town is the only place filled in on both sides; department, country and province are
    // missing in the destination.
    s.NumeroVille = 8;
    s.NumeroDepartement = 3;
    s.NumeroPays = 2;
    s.NumeroProvince = 1;
    s.AdressePrivee = true;
    s.TelephoneFixe = Tel(u"0607080910"_s);
    s.TelephonePortable = Tel(u"0611111111"_s);
    s.SMSAutorise = true;
    s.CourrierPapierAutorise = false;
    s.Email = u"s@x.fr"_s;
    s.EmailAutorise = true;
    s.DiscussionVersEmail = true;
    s.SiteInternet = u"https://x.fr"_s;
    TXiCoordonnees::FusionnerCoordonnees(d, s);
    EXPECT_EQ(d.Ident, 4u);
    // Two different codes are both kept, joined by one space. The source's code is added
    // untrimmed, hence two spaces in the middle and one at the end.
    EXPECT_EQ(d.CodePostal, u"69001  69002 "_s);
    // The destination's town 7 wins over 8, while 3, 2 and 1 fill the empty references.
    EXPECT_EQ((std::array{d.NumeroVille, d.NumeroDepartement, d.NumeroPays, d.NumeroProvince}),
              (std::array{7u, 3u, 2u, 1u}));
    EXPECT_TRUE(d.AdressePrivee);
    EXPECT_EQ(d.TelephoneFixe.Numero(), u"0102030405"_s);
    // The source's other landline goes to the empty other telephone.
    EXPECT_EQ(d.AutreTelephone.Numero(), u"0607080910"_s);
    // The destination had no mobile, so the source's takes its own place.
    EXPECT_EQ(d.TelephonePortable.Numero(), u"0611111111"_s);
    EXPECT_FALSE(d.SMSAutorise);
    EXPECT_TRUE(d.CourrierPapierAutorise);
    EXPECT_EQ(d.Email, u"s@x.fr"_s);
    EXPECT_EQ(d.SiteInternet, u"https://x.fr"_s);
    // Unlike the consent for text messages, these two are taken over from the source, as is the
    // e-mail address itself.
    EXPECT_TRUE(d.EmailAutorise && d.DiscussionVersEmail);

    // A code equal once trimmed stays; an empty one is taken.
    TypeCoordonnees vide = Adresse({}, u"69001"_s);
    // Blanks are ignored when the codes are compared, so " 69001" adds nothing to "69001".
    TXiCoordonnees::FusionnerCoordonnees(vide, Adresse({}, u" 69001"_s));
    EXPECT_EQ(vide.CodePostal, u"69001"_s);
    TypeCoordonnees sansCode = Adresse({});
    TXiCoordonnees::FusionnerCoordonnees(sansCode, Adresse({}, u"01000"_s));
    EXPECT_EQ(sansCode.CodePostal, u"01000"_s);
}
