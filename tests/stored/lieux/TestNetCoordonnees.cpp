/*
 * Checks how contact details are stored in the current layout and in the one before 26, above all
 * their telephones. A raw copy of the current record, with telephones as two free texts, lets the
 * tests put into a file characters that the real telephone type would not keep. One test first
 * proves that the raw and real records give the same bytes; the cleaning tests rest on that.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/lieux/NetCoordonnees.h"

#include "school/lieux/Coordonnees.h"
#include "school/lieux/Province.h"
#include "school/lieux/Ville.h"

#include <gtest/gtest.h>

// A telephone as a file may hold it, whatever its characters: the stored bytes of a
// telephone, two texts.
struct TypeTelephoneBrut {
    QString Indicatif;
    QString Numero;
};
// The fields are declared in stored order: the code, then the number.
TAV_INFO_TYPE_ENREGISTREMENT(TypeTelephoneBrut, TAV_CHAMP(Indicatif), TAV_CHAMP(Numero))

// The current record with raw telephones.
struct TypeCoordonneesBrutes {
    // The fields follow the order of the stored record, because this type takes its place in a
    // file. A field added to or moved in TypeNetCoordonnees has to be changed here and in the
    // declaration below as well.
    uint32_t Ident;
    QString Adresse1, Adresse2, Adresse3, Adresse4, CodePostal;
    uint32_t IdentVille, IdentDepartement, IdentPays;
    bool AdressePrivee;
    TypeTelephoneBrut TelephoneFixe, TelephonePortable;
    bool SMSAutorise;
    TypeTelephoneBrut AutreTelephone;
    QString EMail;
    bool EMailAutorise, DiscussionVersEmail, CourrierPapierAutorise;
    QString SiteInternet;
    uint32_t IdentProvince;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCoordonneesBrutes, TAV_CHAMP(Ident), TAV_CHAMP(Adresse1),
                             TAV_CHAMP(Adresse2), TAV_CHAMP(Adresse3), TAV_CHAMP(Adresse4),
                             TAV_CHAMP(CodePostal), TAV_CHAMP(IdentVille),
                             TAV_CHAMP(IdentDepartement), TAV_CHAMP(IdentPays),
                             TAV_CHAMP(AdressePrivee), TAV_CHAMP(TelephoneFixe),
                             TAV_CHAMP(TelephonePortable), TAV_CHAMP(SMSAutorise),
                             TAV_CHAMP(AutreTelephone), TAV_CHAMP(EMail), TAV_CHAMP(EMailAutorise),
                             TAV_CHAMP(DiscussionVersEmail), TAV_CHAMP(CourrierPapierAutorise),
                             TAV_CHAMP(SiteInternet), TAV_CHAMP(IdentProvince))

namespace {

const QString KTagCoordonnees = QStringLiteral("COORDONNEES");

// Gives null when the table holds no row or more than one, so callers assert on the result before
// they use it.
const TypeCoordonnees *SeulLuCoordonnees(const TBasesEcole &ACible) {
    const TCardinalDynArray n = ACible.Base->XiCoordonnees->TousLesNumeros();
    return n.size() == 1 ? ACible.Base->XiCoordonnees->GetArticleExistant(n.first()) : nullptr;
}

} // namespace

// The two layouts' records hold the same bytes as the raw one of the test.
TEST(NetCoordonnees, OctetsDesTelephones) {
    // Both records start zeroed and get the same fixed telephone, so a difference in the bytes can
    // come only from the layout or from the way a telephone is written. Hex text keeps a failure
    // readable.
    TypeNetCoordonnees c{};
    c.TelephoneFixe = TypeTelephone(QStringLiteral("33"), QStringLiteral("0123"));
    TypeCoordonneesBrutes brut{};
    brut.TelephoneFixe = {QStringLiteral("33"), QStringLiteral("0123")};
    EXPECT_EQ(OctetsEnregistrement(c).toHex().toStdString(),
              OctetsEnregistrement(brut).toHex().toStdString());
}

TEST(NetCoordonnees, AllerRetour) {
    TBasesEcole b;
    // The town and the province are created before the contact details that hold their numbers.
    // The three telephones differ on purpose: a two-digit code, a three-digit code, and a short
    // number with no code.
    TypeCoordonnees c;
    b.Base->XiCoordonnees->ValeursParDefautDe(c);
    c.Adresse1 = QStringLiteral("3 rue des Forges 😀");
    c.Adresse4 = QStringLiteral("BP 4");
    c.CodePostal = QStringLiteral("75011");
    c.NumeroVille = b.Base->XiVille->Creer(TypeVille{0, QStringLiteral("Paris"), 0, QString()});
    c.NumeroProvince =
        b.Base->XiProvince->Creer(TypeProvince{0, QStringLiteral("P"), QStringLiteral("Nord")});
    c.AdressePrivee = c.SMSAutorise = c.DiscussionVersEmail = true;
    c.TelephoneFixe = TypeTelephone(QStringLiteral("33"), QStringLiteral("0123456789"));
    c.TelephonePortable = TypeTelephone(QStringLiteral("262"), QStringLiteral("0692000000"));
    c.AutreTelephone = TypeTelephone(QString(), QStringLiteral("112"));
    c.Email = QStringLiteral("lea@exemple.fr");
    c.EmailAutorise = true;
    c.SiteInternet = QStringLiteral("https://exemple.fr");
    b.Base->XiCoordonnees->Creer(c);
    // A second row, made by the base's own helper, goes through the same round trip.
    b.Base->CreerCoordonnees(QStringLiteral("Rectorat"));
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A telephone keeps the digits of its code and the last 12 digits of its number, in either
// layout.
TEST(NetCoordonnees, TelephonesEnChiffres) {
    // The first two fields are what the file holds, the last two what must be read from them.
    struct Cas {
        const char *indicatif, *numero, *indicatifLu, *numeroLu;
    };
    // "+33" loses its sign and the first number its brackets, spaces, dash and dot. The 14 digits
    // of the second lose the leading 1 and 2, which leaves 12. The code "00 262" becomes "00262":
    // leading zeros stay.
    for (const Cas &c :
         {Cas{"+33", "(01) 23-45 67.89", "33", "0123456789"},
          Cas{"", "12345678901234", "", "345678901234"}, Cas{"00 262", "", "00262", ""}}) {
        SCOPED_TRACE(c.numero);
        TBasesEcole cible(false);
        TypeCoordonneesBrutes r{};
        r.Ident = 3;
        r.TelephoneFixe = {QString::fromUtf8(c.indicatif), QString::fromUtf8(c.numero)};
        // The same raw value goes into two fields, to show that the mobile number is cleaned like
        // the fixed one.
        r.TelephonePortable = r.TelephoneFixe;
        ASSERT_EQ(
            cible.Lire(FichierAncien<TypeCoordonneesBrutes>(KTagCoordonnees, {r})).toStdString(),
            "");
        const TypeCoordonnees *lu = SeulLuCoordonnees(cible);
        ASSERT_NE(lu, nullptr);
        for (const TypeTelephone &t : {lu->TelephoneFixe, lu->TelephonePortable}) {
            EXPECT_EQ(t.Indicatif().toStdString(), c.indicatifLu);
            EXPECT_EQ(t.Numero().toStdString(), c.numeroLu);
        }
    }
}

// Below 26 the fixed and other telephones are texts read as numbers without a code; no
// forwarding by e-mail nor province.
TEST(NetCoordonnees, Avant26) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    // A base of version 25 must pick the older layout by itself; otherwise the record below would
    // be read with the wrong fields.
    ASSERT_NE(dynamic_cast<TNetCoordonneesAvant26_0_0 *>(cible.Net->Table(KTagCoordonnees)),
              nullptr);
    TypeNetCoordonneesAvant26_0_0 r{};
    r.Ident = 2;
    r.Adresse1 = QStringLiteral("1 place");
    r.TelephoneFixe = QStringLiteral("01 23 45 67 89");
    // This text has 15 digits, 336123456789012. The last 12 are kept, so 336 falls away and
    // 123456789012 remains; the +33 is not taken as a code.
    r.AutreTelephone = QStringLiteral("+33 6 12 34 56 78 90 12");
    r.TelephonePortable = TypeTelephone(QStringLiteral("33"), QStringLiteral("0612"));
    r.EMail = QStringLiteral("a@b.fr");
    r.EMailAutorise = true;
    ASSERT_EQ(cible.Lire(FichierAncien<TypeNetCoordonneesAvant26_0_0>(KTagCoordonnees, {r}))
                  .toStdString(),
              "");
    const TypeCoordonnees *lu = SeulLuCoordonnees(cible);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->Adresse1, QStringLiteral("1 place"));
    EXPECT_TRUE(lu->TelephoneFixe.Indicatif().isEmpty());
    EXPECT_EQ(lu->TelephoneFixe.Numero(), QStringLiteral("0123456789"));
    EXPECT_EQ(lu->AutreTelephone.Numero(), QStringLiteral("123456789012"));
    // The mobile telephone already has a separate code in the old layout, so its code survives.
    EXPECT_EQ(lu->TelephonePortable.Indicatif(), QStringLiteral("33"));
    EXPECT_EQ(lu->Email, QStringLiteral("a@b.fr"));
    EXPECT_TRUE(lu->EmailAutorise);
    // The old record has no such fields, so the row must come out with false and 0.
    EXPECT_FALSE(lu->DiscussionVersEmail);
    EXPECT_EQ(lu->NumeroProvince, 0u);
}
