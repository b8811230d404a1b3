/*
 * Checks how a coordinates row is turned into address, telephone and web details. The fixture
 * stores two departments and two towns, and each test fills a record, saves it and queries it by
 * the number it received. The address tests follow the links to town, department, province and
 * country. The others cover rows that do not exist, and telephone and web values.
 */
#include "school/requetes/RequetesCoordonnees.h"

#include "school/BaseEcoleEssai.h"

#include "school/lieux/Coordonnees.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Pays.h"
#include "school/lieux/Province.h"
#include "school/lieux/Ville.h"
#include "school/types/Telephone.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TRequetesCoordonneesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesCoordonnees &Q = *Base->RequetesCoordonnees;
    // The departments come before the towns because members are initialised in declaration order
    // and Lyon stores the number of Rhone.
    const uint32_t Rhone = Base->XiDepartement->Creer(TypeDepartement{0, u"69"_s, u"Rhône"_s});
    const uint32_t Ain = Base->XiDepartement->Creer(TypeDepartement{0, u"01"_s, u"Ain"_s});
    const uint32_t Lyon = Base->XiVille->Creer(TypeVille{0, u"Lyon"_s, Rhone, u"69123"_s});
    // Department 0 means no link, so this town has nothing to supply when the row names no
    // department either.
    const uint32_t SansDepartement = Base->XiVille->Creer(TypeVille{0, u"Ailleurs"_s, 0, {}});

    uint32_t Coordonnees(const TypeCoordonnees &ARecord) {
        return Base->XiCoordonnees->Creer(ARecord);
    }
    // Starts from the table's own defaults, so a test sets just the fields it is about.
    TypeCoordonnees Defaut() {
        TypeCoordonnees r;
        Base->XiCoordonnees->ValeursParDefautDe(r);
        return r;
    }
};
} // namespace

TEST_F(TRequetesCoordonneesEssai, DepartementDeLaVille) {
    // With Lyon and department 0 the answer is Rhone, "69", through the town; with Lyon and Ain it
    // is Ain, "01", although the town is in Rhone. The last case shows that the row's department
    // needs no town. When neither gives one, the number is 0 and the code empty.
    const struct {
        uint32_t ville, departement, attendu;
        const char *code;
    } cas[] = {
        {Lyon, 0, Rhone, "69"}, // taken from the town
        {Lyon, Ain, Ain, "01"}, // the row's own first
        {SansDepartement, 0, 0, ""}, {0, 0, 0, ""}, {0, Ain, Ain, "01"},
    };
    for (const auto &c : cas) {
        TypeCoordonnees r = Defaut();
        r.NumeroVille = c.ville;
        r.NumeroDepartement = c.departement;
        const TypeInfosAdresse a = Q.InfosAdresse(Coordonnees(r));
        EXPECT_EQ(a.NumeroDepartement, c.attendu) << c.ville << " " << c.departement;
        EXPECT_EQ(a.CodeDepartement, QString::fromLatin1(c.code))
            << c.ville << " " << c.departement;
        // The town is reported as stored, even when the row's department is not the town's.
        EXPECT_EQ(a.NumeroVille, c.ville);
    }
}

TEST_F(TRequetesCoordonneesEssai, Adresse) {
    const uint32_t pays = Base->XiPays->Creer(TypePays{0, u"IT"_s, u"Italie"_s, u"Italienne"_s});
    const uint32_t avecCode = Base->XiProvince->Creer(TypeProvince{0, u"TO"_s, u"Torino"_s});
    // Has no code, to check the province text when there is nothing to put in brackets.
    const uint32_t sansCode = Base->XiProvince->Creer(TypeProvince{0, {}, u"Milano"_s});
    TypeCoordonnees r = Defaut();
    r.Adresse1 = u"1 rue Haute"_s;
    r.Adresse4 = u"BP 4"_s;
    r.CodePostal = u"69001"_s;
    r.NumeroVille = Lyon;
    r.NumeroPays = pays;
    r.NumeroProvince = avecCode;
    // The two flags get opposite values, so reading one in place of the other would show.
    r.AdressePrivee = true;
    r.CourrierPapierAutorise = false;
    const TypeInfosAdresse a = Q.InfosAdresse(Coordonnees(r));
    EXPECT_EQ(a.Adresse1, u"1 rue Haute"_s);
    EXPECT_EQ(a.Adresse4, u"BP 4"_s);
    EXPECT_EQ(a.CodePostal, u"69001"_s);
    EXPECT_EQ(a.Ville, u"Lyon"_s);
    EXPECT_EQ(a.Pays, u"Italie"_s);
    EXPECT_EQ(a.NumeroPays, pays);
    // The name comes first and the code follows in brackets.
    EXPECT_EQ(a.Province, u"Torino (TO)"_s);
    EXPECT_EQ(a.NumeroProvince, avecCode);
    EXPECT_TRUE(a.AdressePrivee);
    EXPECT_FALSE(a.CourrierPapierAutorise);

    // The same record is saved again as a second row with just the province changed; without a
    // code the brackets must go as well.
    r.NumeroProvince = sansCode;
    EXPECT_EQ(Q.InfosAdresse(Coordonnees(r)).Province, u"Milano"_s);
}

// A missing row reads as a cleared one, not as the table's default (whose mobile has the
// base's prefix).
TEST_F(TRequetesCoordonneesEssai, LigneAbsente) {
    // 0 is the value used for no link, and 999 is a number no row has here; both must read alike.
    for (const uint32_t n : {0u, 999u}) {
        const TypeInfosAdresse a = Q.InfosAdresse(n);
        EXPECT_TRUE(a.Adresse1.isEmpty() && a.CodePostal.isEmpty() && a.Ville.isEmpty() &&
                    a.Province.isEmpty() && a.Pays.isEmpty() && a.CodeDepartement.isEmpty())
            << n;
        // The numbers are unsigned, so short of a wraparound the sum is 0 only if all four are 0.
        EXPECT_EQ(a.NumeroVille + a.NumeroDepartement + a.NumeroPays + a.NumeroProvince, 0u) << n;
        const TypeInfosTelephone t = Q.InfosTelephone(n);
        EXPECT_TRUE(t.TelephoneFixe.Numero().isEmpty() && t.TelephoneFixe.Indicatif().isEmpty());
        EXPECT_TRUE(t.AutreTelephone.Numero().isEmpty() && t.AutreTelephone.Indicatif().isEmpty());
        // Compared with what an empty telephone formats to, so the test does not depend on how an
        // empty prefix is written.
        EXPECT_EQ(t.IndicatifTelPortable, TypeTelephone().IndicatifFormate());
        EXPECT_FALSE(t.SMSAutorise);
        const TypeInfosWeb w = Q.InfosWeb(n);
        EXPECT_TRUE(w.Email.isEmpty() && w.SiteInternet.isEmpty());
        EXPECT_FALSE(w.EMailAutorise);
    }
}

TEST_F(TRequetesCoordonneesEssai, TelephonesEtWeb) {
    TypeCoordonnees r = Defaut();
    r.TelephoneFixe = TypeTelephone(u"33"_s, u"0478000001"_s);
    // The mobile has another prefix than the two other telephones, so a prefix taken from the
    // wrong one would be noticed.
    r.TelephonePortable = TypeTelephone(u"262"_s, u"0692000002"_s);
    r.AutreTelephone = TypeTelephone(u"33"_s, u"0478000003"_s);
    r.SMSAutorise = true;
    r.Email = u"a@b.fr"_s;
    r.SiteInternet = u"https://b.fr"_s;
    r.EmailAutorise = true;
    const uint32_t n = Coordonnees(r);
    const TypeInfosTelephone t = Q.InfosTelephone(n);
    EXPECT_EQ(t.TelephoneFixe.Indicatif(), u"33"_s);
    EXPECT_EQ(t.TelephoneFixe.Numero(), u"0478000001"_s);
    EXPECT_EQ(t.AutreTelephone.Numero(), u"0478000003"_s);
    // The mobile comes back as display text, with its prefix in brackets and its digits in pairs:
    // 0692000002 becomes 06 92 00 00 02. The other two telephones keep the digits as they were
    // stored.
    EXPECT_EQ(t.IndicatifTelPortable, u"(+ 262)"_s);
    EXPECT_EQ(t.NumeroTelPortable, u"06 92 00 00 02"_s);
    EXPECT_TRUE(t.SMSAutorise);
    const TypeInfosWeb w = Q.InfosWeb(n);
    EXPECT_EQ(w.Email, u"a@b.fr"_s);
    EXPECT_EQ(w.SiteInternet, u"https://b.fr"_s);
    EXPECT_TRUE(w.EMailAutorise);
}
