/*
 * Checks the texts for days, towns, addresses and telephone numbers. Day names depend on two
 * settings, the locale and the grid mode of the base, and each day test sets or checks those it
 * relies on. Towns, departments, provinces and countries are separate rows tied by number, so a
 * test creates them before the contact row that refers to them. Where the exact layout belongs to
 * another method, the expected text is built by calling that method.
 */
#include "queries/lieux/RequetesVisuCoordonnees.h"
#include "queries/lieux/RequetesVisuJour.h"
#include "queries/lieux/RequetesVisuPays.h"
#include "queries/lieux/RequetesVisuVille.h"

#include "core/socle/Locale.h"
#include "core/socle/ParametresLocaleTemporaires.h"
#include "school/BaseEcoleEssai.h"
#include "school/cours/JourDeCycle.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Pays.h"
#include "school/lieux/Province.h"
#include "school/lieux/Ville.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Base comes first because the three query references are taken from it during construction.
struct TLieuxEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesVisuJour &J = *Base->RequetesVisuJour;
    TRequetesVisuVille &V = *Base->RequetesVisuVille;
    TRequetesVisuCoordonnees &C = *Base->RequetesVisuCoordonnees;
    uint32_t Departement(const QString &ACode) {
        return Base->XiDepartement->Creer(TypeDepartement{0, ACode, u"D "_s + ACode});
    }
    // An ADepartement of 0 makes a town without a department.
    uint32_t Ville(const QString &ALibelle, uint32_t ADepartement) {
        return Base->XiVille->Creer(TypeVille{0, ALibelle, ADepartement, QString()});
    }
    // A contact row from the table's defaults, changed by AChanger.
    uint32_t Coordonnees(const std::function<void(TypeCoordonnees &)> &AChanger) {
        const uint32_t n = Base->CreerCoordonnees(u"1 rue des Lilas"_s);
        TypeCoordonnees r = *Base->XiCoordonnees->Get(n);
        AChanger(r);
        Base->XiCoordonnees->Modifier(n, r);
        return n;
    }
};

} // namespace

// Weekly grids: the locale's weekday counted from the week's first day, a negative day by its
// absolute value, the first letter upper-cased on demand and the rest unchanged.
TEST_F(TLieuxEssai, JoursDesGrillesHebdomadaires) {
    TParametresLocale locale = ParametresLocale();
    // Invented names make the result independent of the machine's language and show which slot was
    // read. Slot 0 holds "jour1", and since the last check expects "jour2" for a Monday, day 1 is
    // Sunday.
    for (int i = 0; i < 7; ++i) {
        locale.NomsJoursLongs[size_t(i)] = u"jour%1"_s.arg(i + 1);
        locale.NomsJoursCourts[size_t(i)] = u"j%1"_s.arg(i + 1);
    }
    // A named local, so that it lives until the end of the test; the names expected below are the
    // ones it carries.
    const TParametresLocaleTemporaires garde(locale);
    // With the week starting on day 2, place 0 is day 2, and place 6 is 2 + 6 = 8, less 7, so day
    // 1.
    Base->ParametresGrille->SetPremierJourSemaine(2);
    EXPECT_EQ(J.StrNomJour(0, true, false), u"jour2"_s);
    EXPECT_EQ(J.StrNomJour(6, true, false), u"jour1"_s);
    EXPECT_EQ(J.StrNomJour(0, false, true), u"J2"_s);
    // Past the week, taken back once only.
    EXPECT_EQ(J.StrNomJour(9, true, false), u"jour4"_s);
    // 2 + 13 = 15, and 15 - 7 = 8 is still past the week, so the text is empty; place 9 gave 11 -
    // 7 = 4. A negative place is not brought back into the week either: 2 - 3 = -1.
    EXPECT_EQ(J.StrNomJour(13, true, false), QString());
    EXPECT_EQ(J.StrNomJour(-3, true, false), QString());
    // StrDatePlace names a weekday only with weekly grids, so the mode is asserted before its
    // results are compared.
    ASSERT_EQ(Base->ParametresGrille->GetGrillesTavEnCycle(), TMG_CycleHebdomadaire);
    EXPECT_EQ(J.StrDatePlace(1, true, true), u"Jour3"_s);
    EXPECT_EQ(J.StrDatePlace(-1, true, true), J.StrDatePlace(1, true, true));
    // 2 January 2023 was a Monday.
    EXPECT_EQ(J.StrJourDeDate(44928, true), u"jour2"_s);
}

// Cycle grids: the school's name of the cycle day, else "J" and the day plus one.
TEST_F(TLieuxEssai, JoursDesGrillesEnCycle) {
    Base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleSansFeries);
    TXiJourDeCycle &jours = *Base->XiJourDeCycle;
    // NumeroDIndice gives 0 when the base has no row for that day. Either way day 2 ends up
    // without a name, which is what brings out the "J3" form.
    const uint32_t deux = jours.NumeroDIndice(2);
    if (deux) {
        TypeJourDeCycle r = *jours.Get(deux);
        r.NomAffiche.clear();
        jours.Modifier(deux, r);
    }
    EXPECT_EQ(J.StrDatePlace(2, true, false), u"J3"_s);
    // The fallback sets no upper limit on the day: 40 gives "J41" though no such day was named.
    EXPECT_EQ(J.StrDatePlace(40, true, false), u"J41"_s);
    uint32_t zero = jours.NumeroDIndice(0);
    // Makes sure a row exists for day 0, so that it can be given a name below.
    if (!zero) zero = jours.Creer(TypeJourDeCycle{0, 0, false, {}, false, QString()});
    TypeJourDeCycle r = *jours.Get(zero);
    r.NomAffiche = u"lundi A"_s;
    jours.Modifier(zero, r);
    EXPECT_EQ(J.StrDatePlace(0, false, false), u"lundi A"_s);
    // The last flag raises the first letter only; the "A" and the rest of the school's name stay
    // as typed.
    EXPECT_EQ(J.StrDatePlace(0, false, true), u"Lundi A"_s);
}

// The code in parentheses loses a leading zero when it has three characters: "075" becomes 75,
// "2A" is unchanged, and the four characters of "0750" are left alone. A town without a department
// shows its label only.
TEST_F(TLieuxEssai, VillesEtDepartements) {
    const uint32_t paris = Ville(u"Paris"_s, Departement(u"075"_s));
    const uint32_t ajaccio = Ville(u"Ajaccio"_s, Departement(u"2A"_s));
    const uint32_t lyon = Ville(u"Lyon"_s, 0);
    EXPECT_EQ(V.StrVilleEtDepartement(paris), u"Paris (75)"_s);
    EXPECT_EQ(V.StrVilleEtDepartement(ajaccio), u"Ajaccio (2A)"_s);
    EXPECT_EQ(V.StrVilleEtDepartement(lyon), u"Lyon"_s);
    EXPECT_EQ(V.StrVilleEtDepartement(0), QString());
    EXPECT_EQ(TRequetesVisuVille::CodeDepartementSansZero(u"0750"_s), u"0750"_s);
    TListeChainesObjets liste;
    V.RemplirListe(liste, true, true);
    // One entry more than the table has rows: "Aucune" is added at the head with object 0, the
    // value that means no town. The count is taken from the table, as the base may already hold
    // other towns.
    ASSERT_EQ(liste.Count(), Base->XiVille->NombreArticles() + 1);
    EXPECT_EQ(liste.Texte(0), u"Aucune"_s);
    EXPECT_EQ(liste.Objet(0), 0);
    // By label.
    EXPECT_EQ(liste.Texte(liste.IndexOfObject(intptr_t(paris))), u"Paris (75)"_s);
    // Positions are compared with one another and not with fixed numbers, so other towns in the
    // base do not disturb the check. Paris was created first but must come last.
    EXPECT_LT(liste.IndexOfObject(intptr_t(ajaccio)), liste.IndexOfObject(intptr_t(lyon)));
    EXPECT_LT(liste.IndexOfObject(intptr_t(lyon)), liste.IndexOfObject(intptr_t(paris)));
}

// An address with an empty second line, its town, department code, province and country; a
// row or reference that names nothing gives "".
TEST_F(TLieuxEssai, Adresse) {
    const uint32_t paris = Ville(u"Paris"_s, Departement(u"075"_s));
    const uint32_t pays = Base->XiPays->Creer(TypePays{0, u"FR"_s, u"France"_s, u"française"_s});
    const uint32_t quebec = Base->XiProvince->Creer(TypeProvince{0, u"QC"_s, u"Québec"_s});
    // Its code is a single blank, which must count as no code: the parentheses are then left out
    // altogether.
    const uint32_t sansCode = Base->XiProvince->Creer(TypeProvince{0, u" "_s, u"Ontario"_s});
    const uint32_t c = Coordonnees([&](TypeCoordonnees &r) {
        r.Adresse2.clear();
        r.Adresse3 = u"Bâtiment B"_s;
        r.CodePostal = u"75001"_s;
        r.NumeroVille = paris;
        r.NumeroPays = pays;
        r.NumeroProvince = quebec;
        r.Email = u"a@b.fr"_s;
    });
    EXPECT_EQ(C.StrAdresse1(c), u"1 rue des Lilas"_s);
    EXPECT_EQ(C.StrAdresse2(c), QString());
    EXPECT_EQ(C.StrAdresse3(c), u"Bâtiment B"_s);
    EXPECT_EQ(C.StrCodePostal(c), u"75001"_s);
    EXPECT_EQ(C.StrVille(c), u"Paris"_s);
    // The code is given as stored, with the zero that StrVilleEtDepartement takes away.
    EXPECT_EQ(C.StrCodeDepartement(c), u"075"_s);
    EXPECT_EQ(C.StrPays(c), u"France"_s);
    EXPECT_EQ(C.StrProvince(c), u"Québec (QC)"_s);
    EXPECT_EQ(C.StrCodeProvinceEntreParentheses(c), u"(QC)"_s);
    EXPECT_EQ(C.StrEMail(c), u"a@b.fr"_s);
    const uint32_t d = Coordonnees([&](TypeCoordonnees &r) { r.NumeroProvince = sansCode; });
    EXPECT_EQ(C.StrCodeProvinceEntreParentheses(d), QString());
    // Neither the empty reference 0 nor an unknown number is an error: each lookup just returns an
    // empty text.
    for (uint32_t n : {0u, 9999u}) {
        EXPECT_EQ(C.StrAdresse1(n), QString());
        EXPECT_EQ(C.StrVille(n), QString());
        EXPECT_EQ(C.StrPays(n), QString());
        EXPECT_EQ(C.StrTelephoneFixeSelonMode(n, 4, u"33"_s), QString());
    }
}

// The fixed telephone by mode: digits only, the home country's code left out in mode 5, the
// "(+" and "(+ " forms of modes 3 and 4.
TEST_F(TLieuxEssai, TelephonesSelonMode) {
    const uint32_t c = Coordonnees([](TypeCoordonnees &r) {
        r.TelephoneFixe = TypeTelephone(u"33"_s, u"0123456789"_s);
        r.TelephonePortable = TypeTelephone(u"33"_s, u"0612345678"_s);
    });
    // Used to build the expected texts, so the grouping of digits can change without touching the
    // test. Modes 1 and 2 trim the formatted number, whereas modes 4 and 5 keep it exactly as
    // formatted.
    const QString formate = C.FormaterTelephone(u"0123456789"_s);
    // An empty text here would make several comparisons below pass without showing anything.
    ASSERT_FALSE(formate.isEmpty());
    EXPECT_EQ(C.StrTelephoneFixeSelonMode(c, 0, u"33"_s), u"0123456789"_s);
    EXPECT_EQ(C.StrTelephoneFixeSelonMode(c, 1, u"33"_s), formate.trimmed());
    EXPECT_EQ(C.StrTelephoneFixeSelonMode(c, 2, u"33"_s), u"(33) "_s + formate.trimmed());
    // Mode 3 differs from mode 4 by more than the space after "+": the number comes from
    // TypeTelephone's own NumeroFormate.
    EXPECT_EQ(C.StrTelephoneFixeSelonMode(c, 3, u"33"_s),
              u"(+33) "_s + TypeTelephone(u"33"_s, u"0123456789"_s).NumeroFormate());
    EXPECT_EQ(C.StrTelephoneFixeSelonMode(c, 4, u"33"_s), u"(+ 33) "_s + formate);
    // The last argument is the home country's code. It equals the number's own 33 here, so the
    // prefix is dropped; with "+32" the codes differ and the prefix returns in the form of mode 4.
    EXPECT_EQ(C.StrTelephoneFixeSelonMode(c, 5, u"33"_s), formate);
    EXPECT_EQ(C.StrTelephoneFixeSelonMode(c, 5, u"+32"_s), u"(+ 33) "_s + formate);
    // Mode 6 is past the known ones and gives an empty text rather than a default layout.
    EXPECT_EQ(C.StrTelephoneFixeSelonMode(c, 6, u"33"_s), QString());
    EXPECT_EQ(C.StrIndicatifTelFixe(c), u"33"_s);
    EXPECT_EQ(C.StrTelephonePortableSelonMode(c, 0, u"33"_s), u"0612345678"_s);
    EXPECT_EQ(C.StrIndicatifTelPortable(c), u"33"_s);
    EXPECT_EQ(C.StrTelephonePortableSelonMode(c, 5, u"33"_s), C.FormaterTelephone(u"0612345678"_s));
    EXPECT_EQ(C.FormaterTelephone(u"  "_s), QString());
}
