/*
 * Checks telephone numbers held as a country code and a national number: cleaning, display,
 * comparison, splitting of typed text, international forms and correction of the code. Both halves
 * are reduced to digits on entry, and the later steps work on these. An empty code is allowed and
 * has its own meaning in each operation: it matches another code in equality, sorts first, and is
 * replaced by a default when an international form is needed. The display mask is shared by the
 * whole class, so a test that changes it has to put it back.
 */
#include "school/types/Telephone.h"

#include <gtest/gtest.h>

namespace {
// A national number of nine digits, typed without its leading 0.
const QString N = QStringLiteral("612345678");
QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }
} // namespace

TEST(Telephone, ChiffresEtFormes) {
    // The plus sign and the dots are removed on construction.
    TypeTelephone t(QStringLiteral("+33"), QStringLiteral("01.23.45.67.89"));
    EXPECT_EQ(t.Indicatif(), u"33");
    EXPECT_EQ(t.Numero(), u"0123456789");
    t.SetNumero(QStringLiteral("12 34 56 78 90 12 34"));
    EXPECT_EQ(t.Numero(), u"345678901234"); // the last 12 of 14 digits

    EXPECT_EQ(TypeTelephone(QString(), QStringLiteral("0123456789")).NumeroFormate(),
              u"01 23 45 67 89");
    // Digits past the tenth are not cut off; they form one more pair.
    EXPECT_EQ(TypeTelephone(QString(), QStringLiteral("012345678901")).NumeroFormate(),
              u"01 23 45 67 89 01");
    EXPECT_EQ(TypeTelephone(QStringLiteral("33"), QString()).IndicatifFormate(), u"(+ 33)");
    EXPECT_EQ(TypeTelephone(QStringLiteral("262"), QString()).IndicatifFormate(), u"(+ 262)");

    // The mask is static, so without the restoration below later tests would format with dots. The
    // saved value must also equal the default, which fails if an earlier test left another mask
    // behind.
    const QString masque = TypeTelephone::MasqueNumero();
    TypeTelephone::SetMasqueNumero(QStringLiteral("99.99.99.99.99;0;_"));
    EXPECT_EQ(TypeTelephone(QString(), QStringLiteral("0123456789")).NumeroFormate(),
              u"01.23.45.67.89");
    TypeTelephone::SetMasqueNumero(masque);
    EXPECT_EQ(masque, TypeTelephone::MasqueNumeroParDefaut);

    // A number made of zeros counts as incomplete, just like an empty one. A single other digit is
    // enough, whatever the length: 0001 passes.
    EXPECT_FALSE(TypeTelephone(QString(), QStringLiteral("000")).EstComplet());
    EXPECT_FALSE(TypeTelephone().EstComplet());
    EXPECT_TRUE(TypeTelephone(QString(), QStringLiteral("0001")).EstComplet());
}

TEST(Telephone, EgaliteEtOrdre) {
    const TypeTelephone a(QStringLiteral("33"), u'0' + N), vide(QString(), u'0' + N),
        b(QStringLiteral("44"), u'0' + N);
    // Equality lets an empty code match 33, while EstDifferentDe compares strictly. Both are true
    // for the same pair, so neither can be replaced by the negation of the other.
    EXPECT_TRUE(a == vide);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a.EstDifferentDe(vide));
    EXPECT_TRUE(a.EstDifferentDe(b));
    EXPECT_FALSE(a.EstDifferentDe(a));
    EXPECT_TRUE(TypeTelephone() == TypeTelephone());

    // The number is compared before the code. The order is strict about an empty code: vide
    // precedes a although == calls them equal, so a search by order and one by equality can
    // disagree.
    EXPECT_LT(TypeTelephone(), a); // an empty number first
    EXPECT_LT(vide, a);            // then an empty code
    EXPECT_LT(a, b);
    // Numbers compare as text, not by value or length: 0612345678 comes before 07, and the codes
    // are not consulted.
    EXPECT_LT(b, TypeTelephone(QString(), QStringLiteral("07")));
    EXPECT_EQ(ComparerTelephones(b, a), 1);
    EXPECT_EQ(ComparerTelephones(a, a), 0);
    EXPECT_EQ(ComparerTelephones(TypeTelephone(), TypeTelephone()), 0);
}

TEST(Telephone, Decoupage) {
    // The first two fields are the input, the last two the expected halves. A code is looked for
    // only after + or 00, so 0612345678 keeps its 0 and gets no code. The default is tried first,
    // then the table: +262692123456 does not begin with 33 and splits into 262 and 692123456. When
    // no code is recognised, as in +990123 or +3, the digits all stay in the number and the
    // default is not applied.
    const struct {
        QString texte, defaut, indicatif, numero;
    } cas[] = {
        {QStringLiteral("+33") + N, QStringLiteral("33"), QStringLiteral("33"), N},
        {QStringLiteral("+33 6 12 34 56 78"), QStringLiteral("33"), QStringLiteral("33"), N},
        {QStringLiteral(" +33.6.12.34.56.78 "), QStringLiteral("33"), QStringLiteral("33"), N},
        {QStringLiteral("+33-6-12-34/56-78"), QStringLiteral("33"), QStringLiteral("33"), N},
        {QStringLiteral("0033") + N, QStringLiteral("33"), QStringLiteral("33"), N},
        {QStringLiteral("0") + N, QStringLiteral("33"), QString(), QStringLiteral("0") + N},
        {QStringLiteral("+990123"), QStringLiteral("33"), QString(), QStringLiteral("990123")},
        {QStringLiteral("+1 2345678901"), QStringLiteral("33"), QStringLiteral("1"),
         QStringLiteral("2345678901")},
        {QStringLiteral("+262692123456"), QStringLiteral("33"), QStringLiteral("262"),
         QStringLiteral("692123456")},
        // The default code first: 590 is also in the table, after 33.
        {QStringLiteral("00590690123456"), QStringLiteral("590"), QStringLiteral("590"),
         QStringLiteral("690123456")},
        // No default code: the table alone decides.
        {QStringLiteral("+4420123456"), QString(), QStringLiteral("44"),
         QStringLiteral("20123456")},
        {QStringLiteral("+3"), QStringLiteral("33"), QString(), QStringLiteral("3")},
    };
    for (const auto &c : cas) {
        const TypeTelephone t = TypeTelephone::DecoupeIndicatifEtNumero(c.texte, c.defaut);
        EXPECT_EQ(t.Indicatif(), c.indicatif) << c.texte.toStdString();
        EXPECT_EQ(t.Numero(), c.numero) << c.texte.toStdString();
    }
}

TEST(Telephone, FormesInternationales) {
    // The leading 0 is dropped after 33 but belongs to the number after 225 and 241. A code that
    // already starts with 00 or + is used as it stands. With no code, or with a number made of
    // zeros, the number comes back without a prefix.
    const struct {
        QString indicatif, numero, sms;
    } sms[] = {
        {QStringLiteral("33"), QStringLiteral("0") + N, QStringLiteral("+33") + N},
        {QStringLiteral("225"), QStringLiteral("0") + N, QStringLiteral("+2250") + N},
        {QStringLiteral("241"), QStringLiteral("0") + N, QStringLiteral("+2410") + N},
        {QStringLiteral("0033"), N, QStringLiteral("0033") + N},
        {QStringLiteral("+33"), N, QStringLiteral("+33") + N},
        {QString(), QStringLiteral("0") + N, QStringLiteral("0") + N},
        {QStringLiteral("33"), QStringLiteral("000"), QStringLiteral("000")},
    };
    for (const auto &c : sms)
        EXPECT_EQ(TypeTelephone::NumeroTelephoneFormatePourSMS(c.indicatif, c.numero), c.sms)
            << c.numero.toStdString();

    EXPECT_EQ(TypeTelephone(QStringLiteral("33"), u'0' + N).ToITUE164(QStringLiteral("33")),
              QStringLiteral("+33") + N);
    // The code is empty, but the number carries its own prefix: 0044 is read as 44, and the
    // default 33 is not used.
    EXPECT_EQ(
        TypeTelephone(QString(), QStringLiteral("004420123456")).ToITUE164(QStringLiteral("33")),
        QStringLiteral("+4420123456"));
    EXPECT_EQ(TypeTelephone(QString(), u'0' + N).ToITUE164(QStringLiteral("33")),
              QStringLiteral("+33") + N);
}

TEST(Telephone, ForcerIndicatif) {
    QString message;
    // A number starting with 0692 does not fit code 33, so the code becomes 262 and the message
    // tells the user.
    const TypeTelephone mobileReunion(QStringLiteral("33"), QStringLiteral("0692123456"));
    TypeTelephone r = ForcerIndicatif(mobileReunion, QStringLiteral("33"), message);
    EXPECT_EQ(r.Indicatif(), u"262");
    EXPECT_EQ(message, T(u"L'indicatif du téléphone portable a été modifié.\r\n"
                         u"Il n'était pas compatible avec le n° de téléphone."));

    // With 44 as the default the same number is left alone. The message still holds the previous
    // text, so this also shows that it is cleared when nothing changes.
    r = ForcerIndicatif(mobileReunion, QStringLiteral("44"), message);
    EXPECT_EQ(r.Indicatif(), u"33");
    EXPECT_TRUE(message.isEmpty());

    // The default may carry a plus sign: it is stripped from the stored code, and the message
    // still shows a single one.
    r = ForcerIndicatif(TypeTelephone(QString(), u'0' + N), QStringLiteral("+33"), message);
    EXPECT_EQ(r.Indicatif(), u"33");
    EXPECT_EQ(message, T(u"L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par "
                         u"défaut (+33) sera utilisé."));

    // The form without a message. The code is empty, and the result is 262 rather than the default
    // 33, so the mobile rule also applies when a code has to be supplied.
    EXPECT_EQ(ForcerIndicatif(TypeTelephone(QString(), QStringLiteral("0692123456")),
                              QStringLiteral("33"))
                  .Indicatif(),
              u"262");
    // Without a number there is nothing to complete: the code stays empty and no message is given.
    r = ForcerIndicatif(TypeTelephone(), QStringLiteral("33"), message);
    EXPECT_TRUE(r.Indicatif().isEmpty());
    EXPECT_TRUE(message.isEmpty());
}
