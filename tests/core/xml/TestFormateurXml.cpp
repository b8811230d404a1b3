/*
 * Pins the XML formatter's exact output bytes, its error messages and its nesting limit, and
 * checks that what it writes reads back unchanged. Ecrire runs a writing callback on a fresh
 * formatter and returns the bytes, and Lecteur opens a formatter on given bytes, so a round trip
 * is one fed into the other. Reading moves forward through the nodes, so reads must come in the
 * order of the writes. Expected failures go through MessageDe, which turns a thrown error into
 * text to compare. Two small serialisable classes supply an object with fields and a chain of
 * nested objects.
 */
#include "core/xml/FormateurXml.h"

#include "core/dates/FuseauHoraireTemporaire.h"
#include "core/objets/MessageException.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/InfoType.h"
#include "core/serialisation/LectureBornee.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

enum class TypeCouleurXmlEssai : uint8_t { Rouge, Vert };
// The texts are matched to the enumerators by position, so both lists must keep the same order. A
// text outside this list, such as "Bleu" in the Refus test, makes the read fail.
TAV_INFO_TYPE_ENUMERATION(TypeCouleurXmlEssai, u"Rouge", u"Vert")

namespace {

// The UTF-8 byte order mark, then the declaration, with no line break after it. Expected documents
// are compared byte for byte, so a blank added here would fail them.
const QByteArray Debut = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_ba;

class TNoteEssai : public TObjetSerialisable {
    TAV_CLASSE_SERIALISABLE(TNoteEssai, TObjetSerialisable)
public:
    using TObjetSerialisable::TObjetSerialisable;
    void Serialiser(IFormatter *AFormateur, TClass) override {
        AFormateur->WriteStartElement(u"Valeur"_s);
        AFormateur->WriteDouble(Valeur);
        AFormateur->WriteEndElement();
        AFormateur->WriteStartElement(u"Texte"_s);
        AFormateur->WriteString(Texte);
        AFormateur->WriteEndElement();
    }
    // Must read the elements in the order Serialiser writes them: ReadStartElement throws when the
    // next element has another name.
    void Deserialiser(IFormatter *AFormateur, TClass) override {
        AFormateur->ReadStartElement(u"Valeur"_s);
        Valeur = AFormateur->ReadDouble();
        AFormateur->ReadEndElement();
        AFormateur->ReadStartElement(u"Texte"_s);
        Texte = AFormateur->ReadString();
        AFormateur->ReadEndElement();
    }
    double Valeur = 0;
    QString Texte;
};

// One link of a chain: each object holds the next one, as nested results do.
class TMaillonEssai : public TObjetSerialisable {
    TAV_CLASSE_SERIALISABLE(TMaillonEssai, TObjetSerialisable)
public:
    using TObjetSerialisable::TObjetSerialisable;
    // A null Suivant is written as the NIL object, and that ends the chain when it is read back.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override {
        AFormateur->WriteObject(Suivant.get(), AFormat);
    }
    // ReadObject calls this method again for the next link, so the call stack grows with each link
    // until NIL is met or the nesting limit refuses the document.
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override {
        Suivant = AFormateur->ReadObject(AFormat);
    }
    TPtr<IInterface> Suivant;
};

using TOperation = std::function<void(TFormateurXml *)>;

// With no stream passed in, the formatter writes to a memory stream of its own, and the
// static_cast relies on that. The bytes are returned by value because the formatter goes away on
// return.
QByteArray Ecrire(const TOperation &AEcrire) {
    const auto f = CreerPossede<TFormateurXml>(nullptr, false);
    AEcrire(f.get());
    return static_cast<TMemoryStream *>(f->GetStream())->Octets();
}

TObjetPossede<TFormateurXml> Lecteur(const QByteArray &AOctets) {
    return CreerPossede<TFormateurXml>(new TBytesStream(AOctets), true);
}

// One element per value, named after its position.
void DansElement(TFormateurXml *AFormateur, int AIndice, const std::function<void()> &AValeur) {
    // The number in the name ties each value to its place: a read that is out of step fails on the
    // element name instead of quietly returning a neighbour's value.
    AFormateur->WriteStartElement(u"v"_s + QString::number(AIndice));
    AValeur();
    AFormateur->WriteEndElement();
}

// Strings that the document must give back as they were.
const QString ChainesDifficiles[] = {
    u"&<>\"'"_s,
    QString(),
    u"a\r\nb\rc\n"_s,
    u"\t"_s,
    u"   "_s,
    u" \r\n\t "_s,
    QString(QChar(0)) + u"\x01\x08\x0B\x0C\x0E\x1F"_s,
    QString(QChar(0xFFFE)) + QChar(0xFFFF),
    u"avant"_s + QChar(0xD800) + u"après"_s,
    QString(QChar(0xDC00)) + QChar(0xD800),
    QString(QChar(0xD83D)) + QChar(0xDE00) + u"€é"_s,
    QString(QChar(0xE000)) + u"0041"_s + QChar(0xE001) + QChar(0xE01F),
    u"]]> <!-- -->"_s,
    u"\uFEFFx"_s,
};

} // namespace

// A null object still produces a whole element holding the name NIL, and reading that gives null
// back. The byte comparison also proves that no indentation or attribute is added.
TEST(FormateurXml, DocumentSansBlancNiAttribut) {
    const QByteArray octets =
        Ecrire([](TFormateurXml *f) { f->WriteObject(nullptr, TFSTout::ClassType()); });
    EXPECT_EQ(octets, Debut + "<Objet><NomMetaInfo>NIL</NomMetaInfo></Objet>"_ba);
    EXPECT_FALSE(Lecteur(octets)->ReadObject(TFSTout::ClassType()));

    // An empty value leaves its element empty.
    EXPECT_EQ(Ecrire([](TFormateurXml *f) {
                  f->WriteStartElement(u"a"_s);
                  f->WriteString(QString());
                  f->WriteEndElement();
              }),
              Debut + "<a></a>"_ba);
}

TEST(FormateurXml, EchappementDesCaracteres) {
    // One character of each kind: markup, blanks that a parser could alter, and code units that
    // XML 1.0 cannot carry, plus U+E000, which the formatter uses as its own escape mark.
    const QString valeur =
        u"<&>\"\t\r\n"_s + QChar(1) + QChar(0xE000) + QChar(0xD800) + QChar(0xFFFF);
    const QByteArray octets = Ecrire([&](TFormateurXml *f) {
        f->WriteStartElement(u"s"_s);
        f->WriteString(valeur);
        f->WriteEndElement();
    });
    // Tab, CR and LF become numeric references, while the quote stays as it is in element text.
    // Forbidden units become U+E000 and four hex digits, so QChar(1) gives U+E000 then "0001". The
    // mark is escaped too, as U+E000 then "E000"; otherwise a real U+E000 followed by "0041" would
    // be read back as "A".
    const QString attendu = u"<s>&lt;&amp;&gt;\"&#9;&#13;&#10;"_s + QChar(0xE000) + u"0001"_s +
                            QChar(0xE000) + u"E000"_s + QChar(0xE000) + u"D800"_s + QChar(0xE000) +
                            u"FFFF</s>"_s;
    EXPECT_EQ(octets, Debut + attendu.toUtf8());
    // A mark is decoded only when four uppercase hex digits follow. Here "00x" is not hex, "004a"
    // has a lowercase digit and the last mark ends the string, so the text comes back untouched.
    EXPECT_EQ(RestaurerValeurXml(u"x"_s + QChar(0xE000) + u"00x"_s + QChar(0xE000) + u"004a"_s +
                                 QChar(0xE000)),
              u"x"_s + QChar(0xE000) + u"00x"_s + QChar(0xE000) + u"004a"_s + QChar(0xE000));
}

TEST(FormateurXml, RelectureValeurParValeur) {
    const TFuseauHoraireTemporaire paris("Europe/Paris");
    const TGUID guid = GuidDe("{0102030A-0506-0708-090A-0B0C0D0E0F1F}");
    // Dates are days since 30 December 1899 with the time as a fraction: 42982 days, 8.5/24 for
    // 08:30, and 1/86400000 for one millisecond, which shows that milliseconds survive the text
    // form.
    const double date =
        double(QDate(1899, 12, 30).daysTo(QDate(2017, 9, 4))) + 8.5 / 24 + 1.0 / 86400000;
    QByteArray gros(200, Qt::Uninitialized);
    // The product wraps at 256, so index 37 gives 259, stored as 3. The 200 bytes are all
    // different and include zero, so a lost, swapped or cut byte shows up.
    for (int i = 0; i < gros.size(); ++i) gros[i] = char(i * 7);
    const auto note = CreerPossede<TNoteEssai>(false);
    note->Valeur = 12.25;
    note->Texte = u"  \r\n"_s;

    // The elements written here are read back below in the same order. A value added in one list
    // needs its counterpart at the same place in the other.
    const QByteArray octets = Ecrire([&](TFormateurXml *f) {
        int i = 0;
        f->WriteStartElement(u"Valeurs"_s);
        DansElement(f, ++i, [&] { f->WriteBoolean(true); });
        DansElement(f, ++i, [&] { f->WriteShortInt(-128); });
        DansElement(f, ++i, [&] { f->WriteSmallInt(-32768); });
        DansElement(f, ++i, [&] { f->WriteLongInt(std::numeric_limits<int32_t>::min()); });
        DansElement(f, ++i, [&] { f->WriteInt64(std::numeric_limits<int64_t>::min()); });
        DansElement(f, ++i, [&] { f->WriteByte(255); });
        DansElement(f, ++i, [&] { f->WriteWord(65535); });
        DansElement(f, ++i, [&] { f->WriteLongWord(4294967295u); });
        DansElement(f, ++i, [&] { f->WriteUInt64(std::numeric_limits<uint64_t>::max()); });
        DansElement(f, ++i, [&] { f->WriteSingle(0.25f); });
        DansElement(f, ++i, [&] { f->WriteDouble(-1.5e-7); });
        DansElement(f, ++i, [&] { f->WriteDateTime(date); });
        DansElement(f, ++i, [&] { f->WriteDateTime(0); });
        DansElement(f, ++i, [&] { f->WriteChar(u'<'); });
        // An XML parser turns a raw carriage return into a line feed, so this one survives only if
        // it is written as a reference.
        DansElement(f, ++i, [&] { f->WriteChar(u'\r'); });
        DansElement(f, ++i, [&] { f->WriteChar(char16_t(0xDFFF)); });
        for (const QString &s : ChainesDifficiles) DansElement(f, ++i, [&] { f->WriteString(s); });
        DansElement(f, ++i, [&] { f->WriteGUID(guid); });
        DansElement(f, ++i, [&] { f->WriteBytes(QByteArray()); });
        DansElement(f, ++i, [&] { f->WriteBytes(gros); });
        // The length is given because the first byte is zero and would end a C string. The reader
        // must also ask for two bytes.
        DansElement(f, ++i, [&] { f->WriteBuffer("\x00\x01", 2); });
        DansElement(f, ++i, [&] { f->WriteCardinalArray({}); });
        // A count read back is bounded by the nodes left to read, not by the stream's
        // rest (all of it is parsed at the first read).
        DansElement(f, ++i, [&] {
            f->WriteLongInt(2);
            f->WriteObject(nullptr, TFSTout::ClassType());
            f->WriteObject(nullptr, TFSTout::ClassType());
        });
        DansElement(f, ++i, [&] { f->GetMethodesParametrees()->Write(TypeCouleurXmlEssai::Vert); });
        DansElement(f, ++i, [&] { f->GetMethodesParametrees()->Write(false); });
        DansElement(f, ++i,
                    [&] { f->WriteObjectInstance(note->CommeInterface(), TFSTout::ClassType()); });
        f->WriteEndElement();
    });

    const auto f = Lecteur(octets);
    int i = 0;
    // Raises the counter before the read, so the names run v1, v2 and so on as in the writer, and
    // a failing string can report its element number through i.
    const auto lire = [&](const std::function<void()> &ALire) {
        const QString nom = u"v"_s + QString::number(++i);
        f->ReadStartElement(nom);
        ALire();
        f->ReadEndElement();
    };
    f->ReadStartElement(u"Valeurs"_s);
    lire([&] { EXPECT_TRUE(f->ReadBoolean()); });
    lire([&] { EXPECT_EQ(f->ReadShortInt(), -128); });
    lire([&] { EXPECT_EQ(f->ReadSmallInt(), -32768); });
    lire([&] { EXPECT_EQ(f->ReadLongInt(), std::numeric_limits<int32_t>::min()); });
    lire([&] { EXPECT_EQ(f->ReadInt64(), std::numeric_limits<int64_t>::min()); });
    lire([&] { EXPECT_EQ(f->ReadByte(), 255); });
    lire([&] { EXPECT_EQ(f->ReadWord(), 65535); });
    lire([&] { EXPECT_EQ(f->ReadLongWord(), 4294967295u); });
    lire([&] { EXPECT_EQ(f->ReadUInt64(), std::numeric_limits<uint64_t>::max()); });
    lire([&] { EXPECT_EQ(f->ReadSingle(), 0.25f); });
    lire([&] { EXPECT_EQ(f->ReadDouble(), -1.5e-7); });
    // Allows the last few bits to differ, since the date passes through calendar text. The plain
    // floating-point values above must come back exactly.
    lire([&] { EXPECT_DOUBLE_EQ(f->ReadDateTime(), date); });
    lire([&] { EXPECT_EQ(f->ReadDateTime(), 0); });
    lire([&] { EXPECT_EQ(f->ReadChar(), u'<'); });
    lire([&] { EXPECT_EQ(f->ReadChar(), u'\r'); });
    lire([&] { EXPECT_EQ(f->ReadChar(), char16_t(0xDFFF)); });
    for (const QString &s : ChainesDifficiles) lire([&] { EXPECT_EQ(f->ReadString(), s) << i; });
    lire([&] { EXPECT_EQ(f->ReadGUID(), guid); });
    lire([&] { EXPECT_EQ(f->ReadBytes(), QByteArray()); });
    lire([&] { EXPECT_EQ(f->ReadBytes(), gros); });
    lire([&] {
        // Filled with 9 so that bytes left unwritten by ReadBuffer would not match the expected 0
        // and 1.
        char deux[2] = {9, 9};
        f->ReadBuffer(deux, 2);
        EXPECT_EQ(QByteArray(deux, 2), QByteArray("\x00\x01", 2));
    });
    lire([&] { EXPECT_EQ(f->ReadCardinalArray(), QList<uint32_t>()); });
    lire([&] {
        // The count of 2 is accepted because two objects still follow it. A failed ASSERT leaves
        // only this lambda, so lire would still go on to ReadEndElement.
        ASSERT_EQ(LireNombreBorne(f.get()), 2);
        EXPECT_FALSE(f->ReadObject(TFSTout::ClassType()));
        EXPECT_FALSE(f->ReadObject(TFSTout::ClassType()));
    });
    lire([&] {
        // Starts from the other value, so a Read that leaves its argument alone fails the test.
        // The boolean below does the same.
        TypeCouleurXmlEssai c = TypeCouleurXmlEssai::Rouge;
        f->GetMethodesParametrees()->Read(c);
        EXPECT_EQ(c, TypeCouleurXmlEssai::Vert);
    });
    lire([&] {
        bool b = true;
        f->GetMethodesParametrees()->Read(b);
        EXPECT_FALSE(b);
    });
    lire([&] {
        const auto lue = ConvertirInstance<TNoteEssai>(f->ReadObjectInstance(TFSTout::ClassType()));
        ASSERT_TRUE(lue);
        EXPECT_EQ(lue->Valeur, 12.25);
        EXPECT_EQ(lue->Texte, u"  \r\n"_s);
    });
    // At the closing tag of Valeurs a string read gives an empty text. Asking for v1 again then
    // fails, because the reader does not go back to earlier elements.
    EXPECT_EQ(f->ReadString(), QString());
    EXPECT_EQ(MessageDe([&] { f->ReadStartElement(u"v1"_s); }), u"Type de noeud inattendu"_s);
}

// A string read that meets an opening tag returns an empty text and leaves the tag in place, so b
// can still be opened. ReadStartElement also passes over a pending closing tag: c opens although b
// was not closed with ReadEndElement.
TEST(FormateurXml, UnTexteVideNeConsommePasLElementSuivant) {
    const auto f = Lecteur(Debut + "<a><b></b><c>x</c></a>"_ba);
    f->ReadStartElement(u"a"_s);
    EXPECT_EQ(f->ReadString(), QString());
    f->ReadStartElement(u"b"_s);
    EXPECT_EQ(f->ReadString(), QString());
    f->ReadStartElement(u"c"_s);
    EXPECT_EQ(f->ReadString(), u"x"_s);
}

// Values written one after the other in one element (an array's count and items) read back
// one by one.
TEST(FormateurXml, ValeursSuccessivesDansUnElement) {
    const QByteArray octets = Ecrire([](TFormateurXml *f) {
        f->WriteStartElement(u"v"_s);
        f->WriteCardinalArray({7, 9, 4294967295u});
        // An empty array between two other values shows that it reads back as empty without taking
        // the "a" that follows.
        f->WriteIntegerArray({});
        f->WriteString(u"a"_s);
        f->WriteInteger(-1);
        f->WriteEndElement();
    });
    const auto f = Lecteur(octets);
    f->ReadStartElement(u"v"_s);
    EXPECT_EQ(f->ReadCardinalArray(), (QList<uint32_t>{7, 9, 4294967295u}));
    EXPECT_EQ(f->ReadIntegerArray(), QList<int32_t>{});
    EXPECT_EQ(f->ReadString(), u"a"_s);
    EXPECT_EQ(f->ReadInteger(), -1);
    f->ReadEndElement();
}

TEST(FormateurXml, UnDocumentMisEnPageSeLitAussi) {
    // Blanks between elements are skipped, whichever line ending they use, but the single space
    // that is the whole content of Texte is kept. The byte order mark and the declaration are
    // optional on reading.
    const QByteArray octets =
        "<Objet>\r\n\t<NomMetaInfo>TNOTEESSAI</NomMetaInfo>\r\n\t<Valeur>2</Valeur>\n"
        "  <Texte> </Texte>\r\n</Objet>\r\n"_ba;
    // Nothing in this test creates a TNoteEssai before the read, so the class is declared by hand
    // for its name in the document to be found.
    TNoteEssai::DeclarerMetaInfoClasse();
    const auto lue =
        ConvertirInstance<TNoteEssai>(Lecteur(octets)->ReadObjectInstance(TFSTout::ClassType()));
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->Valeur, 2);
    EXPECT_EQ(lue->Texte, u" "_s);
}

TEST(FormateurXml, Refus) {
    struct Cas {
        const char *nom;
        QByteArray document;
        TOperation lire;
        QString message;
    };
    // Reads inside the root "a".
    const auto dansA = [](const TOperation &ALire) -> TOperation {
        // ALire is captured by copy because the returned function is called long after the
        // parameter has gone.
        return [ALire](TFormateurXml *f) {
            f->ReadStartElement(u"a"_s);
            ALire(f);
        };
    };
    const QString inattendu = u"Type de noeud inattendu"_s;
    const QString malForme = u"XML mal formé"_s;
    // Names are case-sensitive, so "objet" does not match Objet. The two DOCTYPE cases have an
    // empty body: the error comes from opening "a", before any entity is used. 256 is one above
    // what a byte holds, and 99999 announces items that the document does not contain.
    const Cas cas[] = {
        {"casse", Debut + "<Objet/>"_ba, [](TFormateurXml *f) { f->ReadStartElement(u"objet"_s); },
         inattendu},
        {"texte au lieu d'un élément", "<a>1</a>"_ba,
         dansA([](TFormateurXml *f) { f->ReadStartElement(u"b"_s); }), inattendu},
        {"fin", "<a/>"_ba, dansA([](TFormateurXml *f) { f->ReadStartElement(u"a"_s); }), inattendu},
        {"mal formé", "<a><b></a>"_ba, [](TFormateurXml *f) { f->ReadString(); }, malForme},
        {"vide", QByteArray(), dansA([](TFormateurXml *) {}), malForme},
        {"DTD", "<!DOCTYPE a SYSTEM \"http://exemple.invalid/a.dtd\"><a/>"_ba,
         dansA([](TFormateurXml *) {}), malForme},
        {"entité externe", "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>"_ba,
         dansA([](TFormateurXml *) {}), malForme},
        {"booléen", "<a>True</a>"_ba, dansA([](TFormateurXml *f) { f->ReadBoolean(); }),
         u"'True' n'est pas une valeur booléenne"_s},
        {"caractère", "<a>ab</a>"_ba, dansA([](TFormateurXml *f) { f->ReadChar(); }),
         u"L'expression \"ab\" n'a pas le nombre de caractères attendu."_s},
        {"débordement", "<a>256</a>"_ba, dansA([](TFormateurXml *f) { f->ReadByte(); }),
         u"Débordement d'entier"_s},
        {"tableau trop long", "<a>99999</a>"_ba,
         dansA([](TFormateurXml *f) { f->ReadIntegerArray(); }), u"Erreur de lecture du flux"_s},
        // A long text read before the count leaves no node for its elements.
        {"plus d'éléments que de noeuds restants",
         "<a><p>"_ba + QByteArray(4096, 'x') + "</p><n>100</n></a>"_ba, dansA([](TFormateurXml *f) {
             f->ReadStartElement(u"p"_s);
             f->ReadString();
             f->ReadStartElement(u"n"_s);
             f->ReadIntegerArray();
         }),
         u"Erreur de lecture du flux"_s},
        {"énumération", "<a>Bleu</a>"_ba, dansA([](TFormateurXml *f) {
             TypeCouleurXmlEssai c;
             f->GetMethodesParametrees()->Read(c);
         }),
         u"Erreur de lecture du flux"_s},
    };
    // Each case gets a new reader, which lives until its callback returns. The case name is
    // printed on failure, since several cases share one message.
    for (const Cas &c : cas)
        EXPECT_EQ(MessageDe([&] { c.lire(Lecteur(c.document).get()); }), c.message) << c.nom;

    // Closing an element that was not opened must throw before anything reaches the stream, not
    // even the declaration, hence the size of 0.
    const auto f = CreerPossede<TFormateurXml>(nullptr, false);
    EXPECT_EQ(MessageDe([&] { f->WriteEndElement(); }),
              u"Des balises XML ouvrantes et fermantes ne concordent pas."_s);
    EXPECT_EQ(f->GetStream()->GetSize(), 0);
}

TEST(FormateurXml, ImbricationBornee) {
    TMaillonEssai::DeclarerMetaInfoClasse();
    // Left open on purpose: the cases below add the closing tags either after each link, for links
    // side by side, or together at the end, for nested ones.
    const QByteArray maillon = "<Objet><NomMetaInfo>TMAILLONESSAI</NomMetaInfo>"_ba;
    const QByteArray fin = "<Objet><NomMetaInfo>NIL</NomMetaInfo>"_ba;
    // Builds nested elements, so elements(2) gives <e><e></e></e>.
    const auto elements = [](int ANombre) {
        return QByteArray("<e>").repeated(ANombre) + QByteArray("</e>").repeated(ANombre);
    };
    const auto lireElements = [](int ANombre) -> TOperation {
        return [ANombre](TFormateurXml *f) {
            // With 257 elements the last opening is the one refused; the closing loop is then not
            // reached.
            for (int i = 0; i < ANombre; ++i) f->ReadStartElement(u"e"_s);
            for (int i = 0; i < ANombre; ++i) f->ReadEndElement();
        };
    };
    // A single ReadObject is enough to walk the whole chain, since each link reads the next one
    // from its own Deserialiser. Without a limit, 20000 links would mean as many nested calls.
    const TOperation lireChaine = [](TFormateurXml *f) {
        f->ReadStartElement(u"r"_s);
        f->ReadObject(TFSTout::ClassType());
    };
    struct Cas {
        const char *nom;
        QByteArray document;
        TOperation lire;
        bool refuse;
    };
    // The limit is 256 open levels, tested on both sides. The nested chain needs 20001 closing
    // tags: one for each of the 20000 links and one for the final NIL object.
    const Cas cas[] = {
        {"256 éléments ouverts", elements(256), lireElements(256), false},
        {"257 éléments ouverts", elements(257), lireElements(257), true},
        // Reading follows the nodes in order, not the tree: objects side by side nest as
        // deeply as objects inside each other.
        {"maillons côte à côte",
         "<r>"_ba + (maillon + "</Objet>"_ba).repeated(20000) + fin + "</Objet></r>"_ba, lireChaine,
         true},
        {"maillons imbriqués",
         "<r>"_ba + maillon.repeated(20000) + fin + "</Objet>"_ba.repeated(20001) + "</r>"_ba,
         lireChaine, true},
        // Each closed element gives its level back.
        {"éléments l'un après l'autre", "<r>"_ba + "<e></e>"_ba.repeated(1000) + "</r>"_ba,
         [](TFormateurXml *f) {
             f->ReadStartElement(u"r"_s);
             // Opens 1000 elements in total, far above 256, but at most two at once, counting r.
             // It would fail if closing did not lower the level.
             for (int i = 0; i < 1000; ++i) {
                 f->ReadStartElement(u"e"_s);
                 f->ReadEndElement();
             }
         },
         false},
    };
    // MessageDe returns "aucune erreur" when nothing is thrown, so accepted and refused documents
    // go through the same comparison.
    for (const Cas &c : cas)
        EXPECT_EQ(MessageDe([&] { c.lire(Lecteur(c.document).get()); }),
                  c.refuse ? u"Erreur de lecture du flux"_s : u"aucune erreur"_s)
            << c.nom;
}
