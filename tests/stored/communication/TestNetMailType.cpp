/*
 * Checks the storage of the mail templates and the change of their text from plain to HTML when
 * the base is older than 27. Modele builds a stored template, TextesLus reads such templates into
 * a base of a chosen version and returns their texts, and TexteEnHTML is also tested alone.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetMailType.h"

#include "school/communication/MailType.h"

#include <gtest/gtest.h>

namespace {

// Only the identifier, the label and the text vary between templates; the other fields are fixed,
// as the tests do not look at them.
TypeNetMailTypeCP Modele(uint32_t AIdent, const QString &ALibelle, const QString &ATexte) {
    TypeNetMailTypeCP m{};
    m.Ident = AIdent;
    m.Categorie_ = 10;
    m.Libelle = ALibelle;
    m.Objet = QStringLiteral("Objet");
    m.Texte = ATexte;
    m.ProduitsUtilisateurs = TypeProduitsMessage{PKV_TAV};
    m.OptionsVisibilite_ = 5;
    return m;
}

// The texts of the templates read from a file of AVersion holding AModeles.
QStringList TextesLus(const TypeVersion &AVersion, const QList<TypeNetMailTypeCP> &AModeles,
                      QString *AErreurs = nullptr) {
    TBasesEcole cible(false, AVersion);
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetMailTypeCP>(QStringLiteral("MAILTYPE"), AModeles));
    // The errors are optional: a caller that passes no pointer gets the texts alone.
    if (AErreurs) *AErreurs = erreurs;
    QStringList textes;
    for (const uint32_t n : cible.Base->XiMailType->TousLesNumeros())
        textes.append(cible.Base->XiMailType->GetArticleExistant(n)->Texte);
    return textes;
}

} // namespace

TEST(NetMailType, AllerRetour) {
    TBasesEcole b;
    TypeMailTypeCP m{};
    m.Categorie_ = 10;
    m.Libelle = QStringLiteral("Convocation 😀");
    m.Objet = QStringLiteral("Réunion");
    // Already HTML, so it must come back unchanged; escaping it again would turn &amp; into
    // &amp;amp;.
    m.Texte = QStringLiteral("<p>Bonjour &amp; bienvenue</p>");
    m.ProduitsUtilisateurs = TypeProduitsMessage{PKV_TAV, PKV_DIZUDO};
    m.OptionsVisibilite_ = 3;
    b.Base->XiMailType->Creer(m);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 27 the text was plain: it becomes HTML once read, entities first so that an
// ampersand is escaped once, double quotes kept; from 27 it is read as stored.
TEST(NetMailType, TexteDesBasesAnciennesEnHTML) {
    // Each CR LF pair gains a <br> in front and stays in the text. The second template shows that
    // an entity typed in plain text is not recognised as one: &lt; becomes &amp;lt;.
    const QString stocke = QStringLiteral("a < b & \"c\" > d\r\nfin\r\n");
    QString erreurs;
    EXPECT_EQ(TextesLus({26, 0, 0, 0},
                        {Modele(1, QStringLiteral("A"), stocke),
                         Modele(2, QStringLiteral("B"), QStringLiteral("&lt;"))},
                        &erreurs),
              (QStringList{QStringLiteral("a &lt; b &amp; \"c\" &gt; d<br>\r\nfin<br>\r\n"),
                           QStringLiteral("&amp;lt;")}));
    EXPECT_EQ(erreurs, QString());
    EXPECT_EQ(TextesLus({27, 0, 0, 0}, {Modele(1, QStringLiteral("A"), stocke)}),
              QStringList{stocke});
}

// Only the pair CR LF counts as a line end: a lone LF or CR passes through untouched, and two
// pairs in a row give two <br>. An empty text stays empty.
TEST(NetMailType, TexteEnHTML) {
    const struct {
        const char *texte;
        const char *html;
    } cas[] = {
        {"", ""},
        {"a\nb\rc", "a\nb\rc"},
        {"\r\n\r\n", "<br>\r\n<br>\r\n"},
        {"<&>", "&lt;&amp;&gt;"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TActionTraductionContenuHTML::TexteEnHTML(QString::fromUtf8(c.texte)),
                  QString::fromUtf8(c.html))
            << c.texte;
}

TEST(NetMailType, StockeDepuis20) {
    for (const auto &[version, stocke] :
         {std::pair{TypeVersion{19, 0, 0, 0}, false}, std::pair{TypeVersion{20, 0, 0, 0}, true}}) {
        // Built for Dorvane, whose limit for this table is checked on both sides, at 19 and at 20.
        TBasesEcole b(true, version, PKV_DORVANE);
        EXPECT_EQ(b.Net->Table(QStringLiteral("MAILTYPE")) != nullptr, stocke);
    }
}
