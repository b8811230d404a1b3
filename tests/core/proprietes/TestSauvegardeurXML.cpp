/*
 * Writes bags of named values as XML elements, one tag per kind of value, and reads them back,
 * directly from a document or through text or a file. The tests fix the exact written form, the
 * other forms accepted on reading, the errors and what the bag holds after them, and the limit on
 * nesting. The sample bag built first serves both the writing test and the reading test.
 */
#include "core/proprietes/SauvegardeurXML.h"

#include "core/objets/MessageException.h"
#include "core/proprietes/Proprietes.h"
#include "core/texte/EnsembleDeTest.h"
#include "core/xml/DocumentsDeTest.h"
#include "core/xml/XMLUtils.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Holds thirteen values, one of them a nested bag, with limits such as the largest cardinal and
// the smallest 64-bit integer. Their order matters: the tests check the written sequence and find
// "colonnes" at position 8.
TProprietes Sac() {
    TProprietes imbriquees;
    imbriquees.SetValeur(u"largeur"_s, TValeurProp::Create(int32_t(120)));
    imbriquees.SetValeur(u"titre"_s, TValeurProp::Create(u"Élèves & profs <2>"_s));

    TProprietes p;
    p.SetValeur(u"entier"_s, TValeurProp::Create(int32_t(-5)));
    p.SetValeur(u"cardinal"_s, TValeurProp::Create(uint32_t(4294967295u)));
    p.SetValeur(u"int64"_s, TValeurProp::Create(std::numeric_limits<int64_t>::min()));
    p.SetValeur(u"double"_s, TValeurProp::Create(0.1));
    p.SetValeur(u"chaine"_s, TValeurProp::Create(u"a\r\nb"_s));
    p.SetValeur(u"vide"_s, TValeurProp::Create(QString()));
    p.SetValeur(u"vrai"_s, TValeurProp::Create(true));
    p.SetValeur(u"faux"_s, TValeurProp::Create(false));
    p.SetValeur(u"colonnes"_s, TValeurProp::Create(imbriquees));
    p.SetValeur(u"jours"_s, TValeurProp::CreateSet(Ensemble({0, 9, 255})));
    // The length is given because the data starts with a zero byte, which would end a C string.
    p.SetValeur(u"blob"_s, TValeurProp::CreateBlob("\x00\xAB\x10", 3));
    p.SetValeur(u"blobVide"_s, TValeurProp::CreateBlobVide());
    p.SetValeur(u"date"_s, TValeurProp::CreateDateTime(42982.5));
    return p;
}

} // namespace

TEST(SauvegardeurXML, FormeEcrite) {
    const TPtr<IDocumentXml> d = LireDocument(u"<Proprietes/>"_s);
    TSauvegardeurXML::EcrireXML(Sac(), d->documentElement());
    // Thirty-two bytes in hexadecimal, lowest bit first in each: 01 is member 0, 02 in the second
    // byte is member 9, and 80 in the last is member 255.
    const QString jours =
        u"01020000000000000000000000000000000000000000000000000000000000"_s + u"80"_s;
    // Numbers, booleans and dates go in the val attribute; strings, sets and blobs go in the
    // element's text. The carriage return is written as a character reference because an XML
    // parser turns a plain CR LF into a single LF.
    EXPECT_EQ(d->documentElement()->xml(),
              u"<Proprietes>"
              "<Integer nom=\"entier\" val=\"-5\"/>"
              "<Cardinal nom=\"cardinal\" val=\"4294967295\"/>"
              "<Int64 nom=\"int64\" val=\"-9223372036854775808\"/>"
              "<Double nom=\"double\" val=\"0.1\"/>"
              "<String nom=\"chaine\">a&#13;\nb</String>"
              "<String nom=\"vide\"/>"
              "<Boolean nom=\"vrai\" val=\"-1\"/>"
              "<Boolean nom=\"faux\" val=\"0\"/>"
              "<Proprietes nom=\"colonnes\"><Integer nom=\"largeur\" val=\"120\"/>"
              "<String nom=\"titre\">Élèves &amp; profs &lt;2&gt;</String></Proprietes>"
              "<Set nom=\"jours\">"_s +
                  jours +
                  u"</Set>"
                  "<Blob nom=\"blob\">00AB10</Blob>"
                  "<Blob nom=\"blobVide\"/>"
                  "<TDateTime nom=\"date\" val=\"42982.5\"/>"
                  "</Proprietes>"_s);
}

TEST(SauvegardeurXML, RelectureDesMemesValeurs) {
    const TPtr<IDocumentXml> d = LireDocument(u"<r/>"_s);
    TSauvegardeurXML::EcrireXML(Sac(), d->documentElement());
    // Through the text of the document, as a settings file is.
    const TPtr<IDocumentXml> relu = LireDocument(d->xml());
    TProprietes p;
    // Must be gone after the read: the comparison with Sac() would fail if the old content stayed.
    p.SetValeur(u"ancienne"_s, TValeurProp::Create(int32_t(1)));
    // The two values of the nested bag are not counted.
    EXPECT_EQ(TSauvegardeurXML::LireXML(p, relu->documentElement()), 12);
    EXPECT_EQ(p, Sac());
    QString nom;
    EXPECT_EQ(p.GetPropNumero(8, nom).Proprietes().NbProprietes(), 2);
    EXPECT_EQ(nom, u"colonnes"_s);
}

TEST(SauvegardeurXML, LectureDesAutresFormes) {
    // The blob has an odd number of digits: "ABC" gives the byte AB and the lone C is dropped. Its
    // val attribute is ignored.
    const TPtr<IDocumentXml> d =
        LireDocument(u"<r><Extended nom='e' val='1.5E-7'/><Boolean nom='b' val='True'/><Blob "
                     u"nom='impair' val='x'>ABC</Blob>"
                     "<Integer nom='e' val='+3'/></r>"_s);
    TProprietes p;
    // Counts the values read, including both named "e", although the bag ends with three.
    EXPECT_EQ(TSauvegardeurXML::LireXML(p, d->documentElement()), 4);
    QString nom;
    EXPECT_EQ(p.NbProprietes(), 3);
    // The second "e" took the place of the first.
    EXPECT_EQ(p.GetPropNumero(0, nom).Entier(), 3);
    EXPECT_TRUE(p.GetPropNumero(1, nom).Booleen());
    EXPECT_EQ(p.GetPropNumero(2, nom).Blob(), "\xAB"_ba);
    EXPECT_EQ(ClasseEtMessageDe([&] { p.GetPropNumero(3, nom); }),
              u"EListError: Indice de liste hors limites (3)"_s);
    EXPECT_EQ(ClasseEtMessageDe([&] { p.GetPropNumero(0, nom).Chaine(); }),
              u"EInvalidCast: Transtypage de classe incorrect"_s);
}

// Reading stops at the first error and keeps what came before: in the first row "a" stays in the
// bag and "c" is not reached. A missing val reads as an empty text, and a processing instruction
// is refused even when its name is that of a known type.
TEST(SauvegardeurXML, Refus) {
    struct Cas {
        const char16_t *document;
        QString message;
        int32_t gardees;
    };
    const Cas cas[] = {
        {u"<r><Integer nom='a' val='1'/><Chaine nom='b'/><Integer nom='c' val='2'/></r>",
         u"EExceptionSauvegardeurXML: Tag de type inconnu : Chaine"_s, 1},
        {u"<r><!--note--></r>", u"EExceptionSauvegardeurXML: Tag de type inconnu : #comment"_s, 0},
        {u"<r><?Integer x?></r>", u"EExceptionSauvegardeurXML: Tag de type inconnu : Integer"_s, 0},
        {u"<r><Integer nom='a' val='1.5'/></r>",
         u"EConvertError: '1.5' n'est pas une valeur entière correcte"_s, 0},
        {u"<r><Integer nom='a'/></r>", u"EConvertError: '' n'est pas une valeur entière correcte"_s,
         0},
        {u"<r><Cardinal nom='a' val='-1'/></r>",
         u"EConvertError: '-1' n'est pas une valeur entière correcte"_s, 0},
        {u"<r><Boolean nom='a' val='oui'/></r>",
         u"EConvertError: 'oui' n'est pas une valeur booléenne"_s, 0},
        {u"<r><Double nom='a' val='1,5'/></r>",
         u"EConvertError: '1,5' n'est pas une valeur à virgule flottante correcte"_s, 0},
        {u"<r><Set nom='a'>00</Set></r>", u"EConvertError: Valeur héxadécimale incorrecte"_s, 0},
        {u"<r><Blob nom='a'>0G</Blob></r>", u"EConvertError: Valeur héxadécimale incorrecte"_s, 0},
    };
    for (const Cas &c : cas) {
        const TPtr<IDocumentXml> d = LireDocument(QString::fromUtf16(c.document));
        TProprietes p;
        EXPECT_EQ(ClasseEtMessageDe([&] {
                      TSauvegardeurXML::LireXML(p, d->documentElement());
                  }).toStdString(),
                  c.message.toStdString());
        EXPECT_EQ(p.NbProprietes(), c.gardees);
    }
}

// The value's element becomes the root itself. A document can have just one root element, hence
// the single value.
TEST(SauvegardeurXML, UnDocumentSansRacineRecoitLaPremiereValeur) {
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    TProprietes p;
    p.SetValeur(u"x"_s, TValeurProp::Create(std::nan("")));
    TSauvegardeurXML::EcrireXML(p, d);
    EXPECT_EQ(d->documentElement()->xml(), u"<Double nom=\"x\" val=\"NAN\"/>"_s);
    TProprietes relu;
    EXPECT_EQ(TSauvegardeurXML::LireXML(relu, d), 1);
    // Holds only because bags treat two NaN as equal, which a plain comparison of doubles does
    // not.
    EXPECT_EQ(relu, p);
}

TEST(SauvegardeurXML, ImbricationBornee) {
    struct Cas {
        int32_t niveaux;
        bool refuse;
    };
    // The limit and the first depth beyond it, then a very deep tree that must end in the same
    // error and not exhaust the stack.
    const Cas cas[] = {{256, false}, {257, true}, {20000, true}};
    for (const Cas &c : cas) {
        // Built in memory: a parsed document would stop deeper ones itself.
        const TPtr<IDocumentXml> d = CreerDocumentXml();
        // Starting from the document makes the first bag the root, so the number of levels is
        // exactly the number of turns.
        TPtr<INoeudXml> parent = d;
        for (int32_t i = 0; i < c.niveaux; ++i) {
            const TPtr<IElementXml> e = d->createElement(u"Proprietes"_s);
            e->setAttribute(u"nom"_s, u"p"_s);
            parent = parent->appendChild(e);
        }
        // Has no name, and is still accepted at 256 levels.
        const TPtr<IElementXml> valeur = d->createElement(u"Integer"_s);
        valeur->setAttribute(u"val"_s, u"1"_s);
        parent->appendChild(valeur);
        TProprietes p;
        EXPECT_EQ(ClasseEtMessageDe([&] { TSauvegardeurXML::LireXML(p, d); }),
                  c.refuse ? u"EExceptionSauvegardeurXML: Les propriétés sont imbriquées sur plus "
                             u"de 256 niveaux."_s
                           : u"aucune erreur"_s)
            << c.niveaux;
    }
}

TEST(SauvegardeurXML, ChainesDeBlancsRelues) {
    // Strings of white space alone are the hard case, since an XML parser may discard such text
    // and normalises line ends.
    const QString chaines[] = {
        u" "_s,        u"\t"_s,  u"\r\n"_s, u"\r"_s,   u"\n\n"_s,
        u" \t\r\n "_s, u" a "_s, u"a\r"_s,  QString(),
    };
    TProprietes p;
    for (size_t i = 0; i < std::size(chaines); ++i)
        p.SetValeur(u"s"_s + QString::number(i), TValeurProp::Create(chaines[i]));
    // Create runs while the bag holds just s0 to s8. The nested copies are checked by the final
    // comparison of the two bags.
    p.SetValeur(u"sac"_s, TValeurProp::Create(p));

    // As an options file is written and read back.
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(u"options.xml"_s);
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    const TPtr<IElementXml> racine = d->createElement(u"Options"_s);
    d->appendChild(racine);
    TSauvegardeurXML::EcrireXML(p, racine);
    // The formatted writing may add white space between elements, but none of it may end up in a
    // string.
    EnregistrerDocumentFormate(d, fichier);
    const TPtr<IDocumentXml> relu = CreerDocumentXml();
    ASSERT_TRUE(relu->load(fichier)) << relu->parseError().reason.toStdString();
    TProprietes lues;
    TSauvegardeurXML::LireXML(lues, relu->documentElement());
    for (size_t i = 0; i < std::size(chaines); ++i) {
        const TValeurProp *v = lues.Chercher(u"s"_s + QString::number(i));
        // Chercher gives a null pointer for an absent name, so the test stops before using it.
        ASSERT_TRUE(v) << i;
        EXPECT_EQ(v->Chaine(), chaines[i]) << i;
    }
    EXPECT_EQ(lues, p);
    // The other values keep their form.
    EXPECT_EQ(relu->selectSingleNode(u"//String[@nom='s6']"_s)->xml(),
              u"<String nom=\"s6\"> a </String>"_s);
}
