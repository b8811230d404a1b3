/*
 * Writes contact fields one at a time through the service and reads the whole row back from its
 * table, so that a test sees both the stored value and the fields that had to stay. The fixture
 * gives the tests one contact row and sets the base's own dialling code to 33, which the phone
 * cases depend on. Phone and e-mail cases run in sequence on that same row, so each either
 * overwrites the slot it reads or puts the row into a known state first.
 */
#include "services/responsables/ServicesResponsablesEssai.h"

#include "school/lieux/Departement.h"
#include "school/parametres/ParametresContact.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ServiceCoordonnees : ::testing::Test {
    // The order of these members matters: Services is built from Base, S refers into Services, and
    // Ligne is a row created in Base. Destruction runs backwards, so the services go before the
    // base they use.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TServicesResponsablesEssai Services{*Base};
    IServiceCoordonnees &S = *Services.Coordonnees;
    const uint32_t Ligne = Base->CreerCoordonnees(u"1 rue Basse"_s);

    ServiceCoordonnees() { Base->ParametresContact->SetIndicatifTelephonique(u"33"_s); }
    TypeCoordonnees Lue() const { return Base->XiCoordonnees->GetExistant(Ligne); }
};

} // namespace

TEST_F(ServiceCoordonnees, TelephonesNormalises) {
    enum Genre { Fixe, Portable, Autre };
    struct Cas {
        Genre G;
        const char16_t *Indicatif, *Numero;
        const char16_t *IndicatifAttendu, *NumeroAttendu;
    };
    // For a mobile the number can decide the code: 0612345678 with no code takes the base's 33,
    // while 0692123456 takes 262 even when 33 was given. The same number in the fixed slot keeps
    // 33, and an empty code stays empty there. Signs and blanks are dropped, so "+33" becomes 33,
    // and a number left without digits loses its code. In the last case 14 digits come in and the
    // two leading zeros go.
    const Cas cas[] = {
        {Portable, u"", u"0612345678", u"33", u"0612345678"}, // the base's code
        {Fixe, u"", u"0145454545", u"", u"0145454545"},
        {Autre, u"", u"0145454545", u"", u"0145454545"},
        {Portable, u"", u"0692123456", u"262", u"0692123456"}, // an overseas mobile
        {Portable, u"33", u"0692123456", u"262", u"0692123456"},
        {Fixe, u"33", u"0692123456", u"33", u"0692123456"},
        {Portable, u"41", u"", u"", u""}, // no number, no code
        {Fixe, u"33", u"--", u"", u""},
        {Fixe, u"+33", u"01 23-45.67 89", u"33", u"0123456789"},
        {Fixe, u"33", u"00112233445566", u"33", u"112233445566"}, // its last 12 digits
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.Numero).toStdString());
        const TypeTelephone t(QString::fromUtf16(c.Indicatif), QString::fromUtf16(c.Numero));
        TypeTelephone lu;
        // The comma operator finishes the write before Lue() reads the row again, from the slot
        // that was just written.
        switch (c.G) {
        case Fixe: S.ModifierTelephoneFixe(Ligne, t), lu = Lue().TelephoneFixe; break;
        case Portable: S.ModifierTelephonePortable(Ligne, t), lu = Lue().TelephonePortable; break;
        case Autre: S.ModifierAutreTelephone(Ligne, t), lu = Lue().AutreTelephone; break;
        }
        EXPECT_EQ(lu.Indicatif(), QString::fromUtf16(c.IndicatifAttendu));
        EXPECT_EQ(lu.Numero(), QString::fromUtf16(c.NumeroAttendu));
    }
}

TEST_F(ServiceCoordonnees, EmailEtSonConsentement) {
    struct Cas {
        const char16_t *Avant, *Apres;
        bool Correction, AutoriseAvant, AutoriseApres;
    };
    // With Correction, consent follows the address: filling an empty one grants it, clearing it
    // withdraws it, and replacing one address by another keeps what was there. Without Correction
    // the last two cases keep the earlier consent, even for an address that has just been emptied.
    const Cas cas[] = {
        {u"", u"a@exemple.fr", true, false, true},
        {u"a@exemple.fr", u"", true, true, false},
        {u"a@exemple.fr", u"b@exemple.fr", true, false, false},
        {u"a@exemple.fr", u"b@exemple.fr", true, true, true},
        {u"", u"a@exemple.fr", false, false, false},
        {u"a@exemple.fr", u"", false, true, true},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.Apres).toStdString());
        TypeCoordonnees r = Lue();
        r.Email = QString::fromUtf16(c.Avant);
        r.EmailAutorise = c.AutoriseAvant;
        // The starting state goes straight to the table, so the consent rule of ModifierEmail
        // cannot alter it beforehand.
        Base->XiCoordonnees->Modifier(Ligne, r);
        S.ModifierEmail(Ligne, QString::fromUtf16(c.Apres), c.Correction);
        EXPECT_EQ(Lue().Email, QString::fromUtf16(c.Apres));
        EXPECT_EQ(Lue().EmailAutorise, c.AutoriseApres);
    }
}

TEST_F(ServiceCoordonnees, ChampsSeulsEtLignesManquantes) {
    S.ModifierAdresse3(Ligne, u"  Bâtiment B "_s); // stored as given
    S.ModifierCourrierPapierAutorise(Ligne, false);
    EXPECT_EQ(Lue().Adresse3, u"  Bâtiment B "_s);
    EXPECT_EQ(Lue().Adresse1, u"1 rue Basse"_s);
    EXPECT_FALSE(Lue().CourrierPapierAutorise);
    EXPECT_THROW(S.ModifierCodePostal(999, u"75001"_s), EExceptionArticleInexistant);
    // Here the contact row exists and the town does not, so the refusal concerns the value; the
    // row must still hold town 0 afterwards.
    EXPECT_THROW(S.ModifierNumeroVille(Ligne, 999), Exception); // no such town
    EXPECT_EQ(Lue().NumeroVille, 0u);
}

// The department is checked against its table at the write; the web site is kept as typed.
TEST_F(ServiceCoordonnees, DepartementEtSiteInternet) {
    const uint32_t d29 = Base->XiDepartement->Creer({0, u"029"_s, u"Finistère"_s});
    S.ModifierNumeroDepartement(Ligne, d29);
    S.ModifierSiteInternet(Ligne, u" www.lycee.fr "_s);
    EXPECT_EQ(Lue().NumeroDepartement, d29);
    EXPECT_EQ(Lue().SiteInternet, u" www.lycee.fr "_s);
    EXPECT_EQ(Lue().Adresse1, u"1 rue Basse"_s);

    EXPECT_THROW(S.ModifierNumeroDepartement(Ligne, d29 + 100), Exception);
    EXPECT_EQ(Lue().NumeroDepartement, d29);
    // 0 means no department and is accepted, although no row bears that number.
    S.ModifierNumeroDepartement(Ligne, 0);
    EXPECT_EQ(Lue().NumeroDepartement, 0u);
    EXPECT_THROW(S.ModifierSiteInternet(999, u"x"_s), EExceptionArticleInexistant);
    // The department is a valid one, so the missing contact row alone explains the exception.
    EXPECT_THROW(S.ModifierNumeroDepartement(999, d29), EExceptionArticleInexistant);
}
