/*
 * Exercises the helpers that read, select, write and save XML nodes, with emphasis on what they
 * return when something is missing. Reading and selecting accept a null node and fall back to a
 * default, an empty string or an empty list, whereas writing an attribute on a node that cannot
 * carry one throws. Each test parses its own document, so changes do not leak between them. Within
 * the writing test the changes accumulate, and one comparison of the whole text at the end
 * verifies them together.
 */
#include "core/xml/XMLUtils.h"

#include "core/texte/Encodage.h"
#include "core/xml/DocumentsDeTest.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Order and number of the children matter: the tests below rely on five b, three ligne and the
// single comment before the last one.
const QString Reglages = u"<r><nom>Dupont</nom><vide/><n v='12'>  7 </n><mauvais>1x</mauvais>"
                         "<b>TRUE</b><b>yes</b><b>1</b><b/><b>True </b>"
                         "<c><![CDATA[<brut>]]></c><ligne/><x/><ligne/><!--c--><ligne/></r>"_s;

} // namespace

TEST(XMLUtils, LectureAvecDefauts) {
    const TPtr<IDocumentXml> d = LireDocument(Reglages);
    const TPtr<INoeudXml> r = d->documentElement();
    EXPECT_EQ(LireValeur(r, u"nom"_s, u"?"_s), u"Dupont"_s);
    // Present but empty is not absent: the default is not used. Qt treats null and empty strings
    // as equal, so this does not tell which of the two comes back.
    EXPECT_EQ(LireValeur(r, u"vide"_s, u"?"_s), QString());
    EXPECT_EQ(LireValeur(r, u"absent"_s, u"?"_s), u"?"_s);
    EXPECT_EQ(LireValeur(r, u"n/@v"_s, u"?"_s), u"12"_s);
    // An empty path reads the node itself.
    EXPECT_EQ(LireValeur(d->selectSingleNode(u"//nom"_s), QString(), u"?"_s), u"Dupont"_s);
    EXPECT_EQ(LireValeur(nullptr, u"nom"_s, u"?"_s), u"?"_s);

    EXPECT_EQ(LireEntier(r, u"n/@v"_s, -1), 12);
    // The spaces around 7 are tolerated, but 1x is not read as 1: text that is not wholly a number
    // gives the default.
    EXPECT_EQ(LireEntier(r, u"n"_s, -1), 7);
    EXPECT_EQ(LireEntier(r, u"mauvais"_s, -1), -1);
    EXPECT_EQ(LireEntier(r, u"absent"_s, -1), -1);

    struct Cas {
        const char *chemin;
        bool defaut, attendu;
    };
    // The default serves only for an absent or empty node. Any other text is decided by itself,
    // which is why "yes" gives false even with a default of true.
    const Cas booleens[] = {
        {"b[1]", false, true},                         // "TRUE"
        {"b[2]", true, false},                         // "yes"
        {"b[3]", false, true},                         // "1"
        {"b[4]", true, true},                          // empty: the default
        {"b[4]", false, false}, {"b[5]", true, false}, // "True " is not "true"
        {"absent", true, true},
    };
    for (const Cas &c : booleens)
        EXPECT_EQ(LireBooleen(r, QString::fromLatin1(c.chemin), c.defaut), c.attendu) << c.chemin;

    EXPECT_EQ(TexteDuNoeud(d->selectSingleNode(u"//nom"_s)), u"Dupont"_s);
    EXPECT_EQ(TexteSelectionne(r, u"absent"_s), QString());
    EXPECT_EQ(TexteSelectionne(nullptr, u"nom"_s), QString());
    EXPECT_EQ(LireAttribut(r->selectSingleNode(u"n"_s), u"v"_s), u"12"_s);
    EXPECT_EQ(LireAttribut(r, u"v"_s), QString());
    // This is the text node inside nom. It has no attributes, and reading one from it gives an
    // empty string, not an exception.
    EXPECT_EQ(LireAttribut(r->firstChild()->firstChild(), u"v"_s), QString());

    TPtr<INoeudXml> trouve;
    EXPECT_TRUE(TrySelectionnerNoeud(r, u"nom"_s, trouve));
    EXPECT_EQ(trouve->nodeName(), u"nom"_s);
    // A failed search also clears the result, so the node found just before does not linger in
    // trouve.
    EXPECT_FALSE(TrySelectionnerNoeud(r, u"absent"_s, trouve));
    EXPECT_FALSE(trouve);
    EXPECT_TRUE(NoeudExiste(r, u"b[5]"_s));
    EXPECT_FALSE(NoeudExiste(r, u"b[6]"_s));
    EXPECT_EQ(SelectionnerNoeuds(r, u"b"_s)->length(), 5);
    // The list for a null node is empty but not null, so callers can ask for its length directly.
    EXPECT_EQ(SelectionnerNoeuds(nullptr, u"b"_s)->length(), 0);
    EXPECT_FALSE(SelectionnerNoeud(nullptr, u"b"_s));

    EXPECT_EQ(PremierCDATA(r, u"c"_s)->nodeValue(), u"<brut>"_s);
    EXPECT_FALSE(PremierCDATA(r, u"nom"_s));
    EXPECT_FALSE(PremierCDATA(r, u"n/@v"_s));

    const TPtr<INoeudXml> troisiemeLigne = r->lastChild();
    // The last ligne is the third of its name and the fourteenth element, with one comment among
    // its earlier siblings. Counting by name starts at 1, which lets the result serve directly as
    // an XPath index.
    EXPECT_EQ(PositionParmiFreres(troisiemeLigne, true), 3);
    EXPECT_EQ(PositionParmiFreres(troisiemeLigne, false), 14);
    EXPECT_EQ(r->selectSingleNode(u"ligne[%1]"_s.arg(PositionParmiFreres(troisiemeLigne, true))),
              troisiemeLigne);
    EXPECT_EQ(PositionParmiFreres(r->lastChild()->previousSibling(), true), 1);
}

TEST(XMLUtils, EcritureDAttributsEtDElements) {
    const TPtr<IDocumentXml> d = LireDocument(u"<r/>"_s);
    const TPtr<INoeudXml> r = d->documentElement();
    EcrireAttribut(r, u"texte"_s, u"a\"b"_s);
    EcrireAttribut(r, u"entier"_s, 42);
    EcrireAttribut(r, u"reel"_s, 2.5);
    EcrireAttribut(r, u"retire"_s, 1);
    // An empty variant removes the attribute. Doing it again changes nothing, and on an attribute
    // that never existed none is created.
    EcrireAttribut(r, u"retire"_s, QVariant());
    EcrireAttribut(r, u"retire"_s, QVariant());
    EcrireAttribut(r, u"absent"_s, QVariant::fromValue(nullptr));
    EXPECT_THROW(EcrireAttribut(r->ownerDocument()->createTextNode(u"t"_s), u"a"_s, 1),
                 EExceptionDom);

    AjouterElementTexte(r, u"chaine"_s, u"é<"_s);
    AjouterElementTexte(r, u"vide"_s, QString());
    AjouterElementTexte(r, u"vrai"_s, true);
    AjouterElementTexte(r, u"faux"_s, false);
    // The casts select the overload. 4000000000 is above the signed 32-bit maximum of 2147483647,
    // and -9000000000 does not fit 32 bits at all, so passing through a narrower type would show
    // in the text.
    AjouterElementTexte(r, u"signe"_s, int32_t(-7));
    AjouterElementTexte(r, u"nonSigne"_s, uint32_t(4000000000u));
    const TPtr<IElementXml> grand = AjouterElementTexte(r, u"grand"_s, int64_t(-9000000000));
    EXPECT_EQ(grand->parentNode(), r);
    EXPECT_EQ(r->xml(),
              u"<r texte=\"a&quot;b\" entier=\"42\" reel=\"2.5\"><chaine>é&lt;</chaine><vide/>"
              "<vrai>true</vrai><faux>false</faux><signe>-7</signe><nonSigne>4000000000</nonSigne>"
              "<grand>-9000000000</grand></r>"_s);
}

TEST(XMLUtils, EnregistrementAvecMarque) {
    QTemporaryDir dossier;
    const TPtr<IDocumentXml> d =
        LireDocument(u"<?xml version='1.0' encoding='ISO-8859-1'?><r><a>é</a><b/></r>"_s);
    const QString fichier = dossier.filePath(u"r.xml"_s);
    // The source declares ISO-8859-1, yet saving defaults to UTF-8: the declaration is rewritten
    // to match the bytes, and é becomes C3 A9 after the mark.
    EnregistrerDocumentFichier(d, fichier);
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                      "<r><a>\xC3\xA9</a><b/></r>\r\n"));
    // The same QFile is opened again below, and open fails on a file that is already open.
    f.close();

    QBuffer flux;
    flux.open(QIODevice::WriteOnly);
    EnregistrerDocumentFlux(d, flux, EncodageDePageDeCode(PageDeCodeUtf16LE));
    // A second document is appended to the same stream to see whether the mark is repeated.
    EnregistrerDocumentFlux(d, flux, EncodageDePageDeCode(PageDeCodeUtf16LE));
    const QByteArray octets = flux.data();
    EXPECT_TRUE(octets.startsWith("\xFF\xFE<\0"));
    // The mark only at the start of the stream.
    EXPECT_EQ(octets.count("\xFF\xFE"), 1);

    // A single-byte page has no mark; the declaration names it.
    EnregistrerDocumentFichier(d, fichier, EncodageDePageDeCode(0));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
                                      "<r><a>\xE9</a><b/></r>\r\n"));
    f.close();

    // Same default encoding and mark as the plain save, with the children now indented by tabs on
    // lines of their own.
    EnregistrerDocumentFormate(d, fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                      "<r>\r\n\t<a>\xC3\xA9</a>\r\n\t<b/>\r\n</r>\r\n"));
}

TEST(XMLUtils, ProprietesDuDocument) {
    const TPtr<IDocumentXml> d = LireDocument(u"<e:r xmlns:e='urn:e'><e:a/></e:r>"_s);
    // Queries match on the namespace address, not the prefix: x finds elements written with e
    // because both stand for urn:e.
    TExtensionsMsxml::SetSelectionNamespaces(d, u"xmlns:x='urn:e'"_s);
    EXPECT_TRUE(NoeudExiste(d, u"/x:r/x:a"_s));
    TExtensionsMsxml::SetProhibitDTD(d, false);
    EXPECT_EQ(d->getProperty(u"ProhibitDTD"_s), QVariant(false));
    // A null document is accepted, and these two calls pass simply by returning.
    TExtensionsMsxml::SetProhibitDTD(nullptr, false);
    TExtensionsMsxml::SetSelectionNamespaces(nullptr, u"xmlns:x='urn:e'"_s);
}
