/*
 * Checks that named, typed parameters survive storage and copying. One table supplies a parameter
 * of each kind with its expected value bytes, and a single loop writes, compares, reads back and
 * writes again. The other tests read an object back without giving its class, through both
 * formatters, and check what a copy takes between equal and different kinds.
 */
#include "data/parametres/CustomParametre.h"

#include "core/serialisation/OutilsSerialisation.h"
#include "core/xml/FormateurXml.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The parameter is built by a function, so each run of the loop gets a fresh object and no
// instance lives in the static table.
struct CasForme {
    std::function<TPtr<TCustomParametre>()> creer;
    const char *valeur; // the bytes after the name "AX" and the release flag
};

// Values are little-endian. The cardinal 0xFFFFFFFE and the integer -2 share the bytes FEFFFFFF,
// so the value bytes alone do not tell the kind; the reader must already know the class.
const CasForme Formes[] = {
    {[] {
         return TPtr<TCustomParametre>(NouveauParametre<TParametreCardinal>(u"AX"_s, 0xFFFFFFFE));
     },
     "FEFFFFFF"},
    {[] { return TPtr<TCustomParametre>(NouveauParametre<TParametreInteger>(u"AX"_s, -2)); },
     "FEFFFFFF"},
    {[] { return TPtr<TCustomParametre>(NouveauParametre<TParametreBooleen>(u"AX"_s, true)); },
     "01"},
    {[] { return TPtr<TCustomParametre>(NouveauParametre<TParametreDouble>(u"AX"_s, 1.5)); },
     "000000000000F83F"},
    {[] { return TPtr<TCustomParametre>(NouveauParametre<TParametreDateTime>(u"AX"_s, 2.0)); },
     "0000000000000040"},
    {[] {
         // Bit 62 gives 0x4000000000000000, the same eight bytes as the date 2.0. It also needs
         // more than 32 bits, so a truncated write would show.
         return TPtr<TCustomParametre>(
             NouveauParametre<TParametreInt64>(u"AX"_s, int64_t(1) << 62));
     },
     "0000000000000040"},
    {[] { return TPtr<TCustomParametre>(NouveauParametre<TParametreString>(u"AX"_s, u"é"_s)); },
     "02000000C3A9"},
    {[] {
         // The length is given explicitly and comes out as a four-byte prefix, 02000000, before
         // the raw bytes. The string case above counts bytes too: one accented letter is two bytes
         // in UTF-8.
         return TPtr<TCustomParametre>(
             NouveauParametre<TParametreBytes>(u"AX"_s, QByteArray("\x01\x02", 2)));
     },
     "020000000102"},
};

} // namespace

// The binary form: the name, the release flag, then the value in the form of its kind.
TEST(CustomParametre, FormeBinaire) {
    for (const CasForme &c : Formes) {
        const TPtr<TCustomParametre> p = c.creer();
        // Set to true so that the flag byte is 01 and a reader that skipped it would be noticed.
        p->SetLibererValeur(true);
        const QByteArray octets =
            Ecrire([&](TBinaryFormatter *f) { p->Serialiser(f, TFSTout::ClassType()); });
        // 02000000 is the length of the name, 41 and 58 are "A" and "X", and 01 is the flag. The
        // literal is split to keep the flag apart from the name.
        EXPECT_EQ(octets.toHex().toUpper(), QByteArray("020000004158"
                                                       "01") +
                                                c.valeur)
            << p->ClassName().toStdString();

        // The empty instance comes from the class object of the original, so the loop handles
        // every kind without naming its type.
        const TPtr<TCustomParametre> lu = TPtr<TCustomParametre>(
            static_cast<TCustomParametre *>(p->ClasseObjet()->CreerInstance().get()));
        const auto f = Lecteur(octets);
        lu->Deserialiser(f.get(), TFSTout::ClassType());
        // Nothing may be left over: a value read too short would otherwise go unseen.
        EXPECT_EQ(Restant(f.get()), 0);
        EXPECT_EQ(lu->Nom(), u"AX"_s);
        EXPECT_TRUE(lu->LibererValeur());
        // Writing the copy again compares the value as bytes, which avoids a separate accessor
        // check for each kind.
        EXPECT_EQ(Ecrire([&](TBinaryFormatter *e) { lu->Serialiser(e, TFSTout::ClassType()); }),
                  octets);
    }
}

// Read back by class name, in the binary and the XML forms; the XML form names its three
// keys.
TEST(CustomParametre, LectureParNomDeClasse) {
    // The "<" passes unchanged through the binary form but has to be escaped in XML, so one value
    // exercises both.
    const TPtr<TParametreString> p = NouveauParametre<TParametreString>(u"ALibelle"_s, u"a<b"_s);
    const QByteArray binaire = Ecrire(
        [&](TBinaryFormatter *f) { f->WriteObject(p->CommeInterface(), TFSTout::ClassType()); });
    const auto lecteur = Lecteur(binaire);
    const TPtr<IInterface> objet = lecteur->ReadObject(TFSTout::ClassType());
    // The cast succeeds only if the reader rebuilt the right class, since ReadObject returns a
    // plain interface. The assertion stops the test before a null pointer is used.
    const auto *lu = dynamic_cast<TParametreString *>(objet.get());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Nom(), u"ALibelle"_s);
    EXPECT_EQ(lu->Valeur(), u"a<b"_s);

    const auto xml = CreerPossede<TFormateurXml>(nullptr, false);
    xml->WriteObject(p->CommeInterface(), TFSTout::ClassType());
    // The formatter was created with no stream, and its result is fetched from the memory stream
    // it exposes.
    const QByteArray document = static_cast<TMemoryStream *>(xml->GetStream())->Octets();
    // The flag is false because this test never sets it. The three elements must be adjacent and
    // in this order.
    EXPECT_TRUE(document.contains(
        "<Nom>ALibelle</Nom><LibererValeur>false</LibererValeur><Valeur>a&lt;b</Valeur>"))
        << document.toStdString();
    const auto lecteurXml = CreerPossede<TFormateurXml>(new TBytesStream(document), true);
    const TPtr<IInterface> objetXml = lecteurXml->ReadObject(TFSTout::ClassType());
    const auto *luXml = dynamic_cast<TParametreString *>(objetXml.get());
    ASSERT_TRUE(luXml);
    EXPECT_EQ(luXml->Valeur(), u"a<b"_s);
}

TEST(CustomParametre, Assigner) {
    const TPtr<TParametreCardinal> source = NouveauParametre<TParametreCardinal>(u"AN"_s, 7);
    source->SetLibererValeur(true);
    // Starts without name or value, so all that is checked afterwards came from Assigner.
    const TPtr<TParametreCardinal> copie = Creer<TParametreCardinal>();
    copie->Assigner(*source);
    EXPECT_EQ(copie->Nom(), u"AN"_s);
    EXPECT_TRUE(copie->LibererValeur());
    EXPECT_EQ(copie->Valeur(), 7u);
    // Another kind takes the name and the flag only.
    const TPtr<TParametreInteger> autre = NouveauParametre<TParametreInteger>(u"AI"_s, 3);
    // The source holds 7 and the target keeps its 3, even though both are 32-bit numbers: the
    // value is copied only between parameters of the same kind.
    autre->Assigner(*source);
    EXPECT_EQ(autre->Nom(), u"AN"_s);
    EXPECT_EQ(autre->Valeur(), 3);
}
