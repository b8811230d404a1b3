/*
 * Pins the byte layout that the binary formatters write and checks that the same bytes read back
 * as the same values. Cases write through Ecrire, which returns the bytes of a fresh formatter,
 * then compare them with hexadecimal text or hand them to Lecteur, whose reads must follow the
 * order of the writes because the plain format stores no type marks. Values go through the named
 * Write and Read methods, or through GetMethodesParametrees, which picks the form from the static
 * type and its description. Other cases feed cut streams, impossible counts, values out of range
 * and shifted stream positions. A separate group covers the variant that puts a size in front of
 * fixed-width values and elements.
 */
#include "core/serialisation/OutilsSerialisation.h"

#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/InfoType.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

// Types described for the tests (descriptions are specialisations at namespace scope).
enum class TypeCouleurEssai : uint8_t { Rouge, Vert, Bleu };
// The described ordinals run from 0 to 2, so a 3 fits the uint8_t storage and is still out of
// range for the type-driven calls.
TAV_INFO_TYPE_ENUMERATION(TypeCouleurEssai, u"Rouge", u"Vert", u"Bleu")

// A set over 1..20: 3 stored bytes in 4 bytes of storage.
struct TEnsembleEssai {
    // Element n is bit n % 8 of byte n / 8: {0x02, 0x02, 0x10} holds 1, 9 and 20. The three stored
    // bytes also have bits for 0 and for 21 to 23, which lie outside the range and must stay
    // clear.
    uint8_t Octets[4];
};
TAV_INFO_TYPE_ENSEMBLE(TEnsembleEssai, void, 1, 20)

struct TEnregistrementEssai {
    int32_t A;
};
// Described as a record, a kind that the type-driven Write and Read refuse with a message naming
// tkRecord.
TAV_INFO_TYPE_ENREGISTREMENT(TEnregistrementEssai)

namespace {

// Has no description, which makes a list of it unwritable by type. The expected refusal message
// quotes this name together with its anonymous namespace, so renaming or moving the type changes
// that text.
struct TSansDescription {
    int32_t A;
};

// The first three groups are stored little-endian and the last eight bytes in the order of the
// text: 01020304 becomes 04 03 02 01, while 090A0B0C0D0E0F10 stays as it is. Since the bytes all
// differ, a wrong swap shows up.
constexpr TGUID GuidEssai = GuidDe("{01020304-0506-0708-090A-0B0C0D0E0F10}");

using TEcriture = std::function<void(TBinaryFormatter *)>;

// The expected bytes are hexadecimal text; the spaces only separate the fields, since
// QByteArray::fromHex skips them.
struct CasOctets {
    const char *nom;
    TEcriture ecrire;
    const char *octets;
};

// The value is captured by copy, so the returned function stays usable once the argument is gone.
// The static type T selects the form, which is why true takes four bytes here and one byte through
// WriteBoolean.
template <class T> TEcriture ParType(T AValeur) {
    return [AValeur](TBinaryFormatter *f) { f->GetMethodesParametrees()->Write(AValeur); };
}

// Numbers are little-endian, and strings, byte blocks and arrays start with a 32-bit count. For a
// string the count is in encoded bytes, not characters: the three letters of "été" give 5 in
// UTF-8. A null object and a null class share one and the same three-byte string.
const CasOctets casOctets[] = {
    {"Integer 1", [](TBinaryFormatter *f) { f->WriteInteger(1); }, "01000000"},
    {"String abc", [](TBinaryFormatter *f) { f->WriteString(QStringLiteral("abc")); },
     "03000000 616263"},
    {"String vide", [](TBinaryFormatter *f) { f->WriteString(QString()); }, "00000000"},
    {"String UTF-8", [](TBinaryFormatter *f) { f->WriteString(QStringLiteral("été")); },
     "05000000 C3A974C3A9"},
    {"Objet vide", [](TBinaryFormatter *f) { f->WriteObject(nullptr, TFSTout::ClassType()); },
     "03000000 4E494C"},
    {"Boolean", [](TBinaryFormatter *f) { f->WriteBoolean(true); }, "01"},
    {"Boolean faux", [](TBinaryFormatter *f) { f->WriteBoolean(false); }, "00"},
    {"Boolean par type", ParType(true), "01000000"},
    {"Ensemble 1..20 par type", ParType(TEnsembleEssai{{0x02, 0x02, 0x10, 0}}), "020210"},
    {"Enumeration par type", ParType(TypeCouleurEssai::Bleu), "02000000"},
    {"GUID", [](TBinaryFormatter *f) { f->WriteGUID(GuidEssai); },
     "04030201 0605 0807 090A0B0C0D0E0F10"},
    {"ShortInt", [](TBinaryFormatter *f) { f->WriteShortInt(-2); }, "FE"},
    {"SmallInt", [](TBinaryFormatter *f) { f->WriteSmallInt(-2); }, "FEFF"},
    {"Word", [](TBinaryFormatter *f) { f->WriteWord(0x1234); }, "3412"},
    {"Cardinal", [](TBinaryFormatter *f) { f->WriteLongWord(0x12345678u); }, "78563412"},
    {"Int64", [](TBinaryFormatter *f) { f->WriteInt64(-1); }, "FFFFFFFFFFFFFFFF"},
    {"UInt64", [](TBinaryFormatter *f) { f->WriteUInt64(0x0102030405060708ull); },
     "0807060504030201"},
    {"Single", [](TBinaryFormatter *f) { f->WriteSingle(1.0f); }, "0000803F"},
    {"Double", [](TBinaryFormatter *f) { f->WriteDouble(1.0); }, "000000000000F03F"},
    {"DateTime", [](TBinaryFormatter *f) { f->WriteDateTime(2.5); }, "0000000000000440"},
    {"Char", [](TBinaryFormatter *f) { f->WriteChar(u'é'); }, "E900"},
    {"Bytes", [](TBinaryFormatter *f) { f->WriteBytes(Hex("0102")); }, "02000000 0102"},
    {"IntegerArray",
     [](TBinaryFormatter *f) {
         // The count is in elements, not in bytes: two integers give 2, followed by eight bytes.
         f->WriteIntegerArray({1, -1});
     },
     "02000000 01000000 FFFFFFFF"},
    {"CardinalArray vide", [](TBinaryFormatter *f) { f->WriteCardinalArray({}); }, "00000000"},
    {"Tableau dynamique par type", ParType(QList<int16_t>{1, 2}), "02000000 0100 0200"},
    {"Classe", [](TBinaryFormatter *f) { f->WriteClass(TFSTout::ClassType()); },
     "07000000 544653544F5554"},
    {"Classe vide", [](TBinaryFormatter *f) { f->WriteClass(nullptr); }, "03000000 4E494C"},
    {"Les elements ne laissent pas de trace",
     [](TBinaryFormatter *f) {
         // Only the four bytes of the integer remain here, whereas TBinaryFormatterWithSize writes
         // a four-byte size for an element.
         f->WriteStartElement(QStringLiteral("X"));
         f->WriteInteger(1);
         f->WriteEndElement();
     },
     "01000000"},
    {"Buffer", [](TBinaryFormatter *f) { f->WriteBuffer("\x01\x02\x03", 3); }, "010203"},
};

} // namespace

// Both sides are turned into spaced hexadecimal text, so a mismatch prints readable bytes next to
// the name of the case.
TEST(BinaryFormatter, OctetsDeChaqueValeur) {
    for (const auto &c : casOctets)
        EXPECT_EQ(Ecrire(c.ecrire).toHex(' '), Hex(c.octets).toHex(' ')) << c.nom;
}

// A read of another width anywhere in the sequence would shift the values after it. The extreme
// values of each width reveal a lost sign or a cut high byte, which small numbers would let
// through.
TEST(BinaryFormatter, ChaqueValeurFaitLAllerRetour) {
    const QByteArray octets = Ecrire([](TBinaryFormatter *f) {
        f->WriteBoolean(true);
        f->WriteShortInt(std::numeric_limits<int8_t>::min());
        f->WriteSmallInt(std::numeric_limits<int16_t>::min());
        f->WriteInteger(std::numeric_limits<int32_t>::min());
        f->WriteInt64(std::numeric_limits<int64_t>::min());
        f->WriteByte(0xFF);
        f->WriteWord(0xFFFF);
        f->WriteCardinal(0xFFFFFFFFu);
        f->WriteUInt64(std::numeric_limits<uint64_t>::max());
        f->WriteSingle(-0.5f);
        f->WriteDouble(1e300);
        f->WriteDateTime(45000.75);
        // A character is stored as its raw UTF-16 unit without passing through the text encoding,
        // so even U+FFFF comes back unchanged.
        f->WriteChar(u'\xFFFF');
        // Eight UTF-16 units become twelve bytes in UTF-8: two for each accented letter and four
        // for the emoji, which is a surrogate pair in memory.
        f->WriteString(QStringLiteral("Élève 😀"));
        f->WriteGUID(GuidEssai);
        f->WriteBytes(Hex("00FF"));
        f->WriteIntegerArray({-1, 0, 1});
        f->WriteCardinalArray({7});
        f->WriteClass(TFSElements::ClassType());
    });
    const auto f = Lecteur(octets);
    EXPECT_TRUE(f->ReadBoolean());
    EXPECT_EQ(f->ReadShortInt(), std::numeric_limits<int8_t>::min());
    EXPECT_EQ(f->ReadSmallInt(), std::numeric_limits<int16_t>::min());
    EXPECT_EQ(f->ReadInteger(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(f->ReadInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(f->ReadByte(), 0xFF);
    EXPECT_EQ(f->ReadWord(), 0xFFFF);
    EXPECT_EQ(f->ReadCardinal(), 0xFFFFFFFFu);
    EXPECT_EQ(f->ReadUInt64(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(f->ReadSingle(), -0.5f);
    EXPECT_EQ(f->ReadDouble(), 1e300);
    EXPECT_EQ(f->ReadDateTime(), 45000.75);
    EXPECT_EQ(f->ReadChar(), u'\xFFFF');
    EXPECT_EQ(f->ReadString(), QStringLiteral("Élève 😀"));
    EXPECT_EQ(f->ReadGUID(), GuidEssai);
    EXPECT_EQ(f->ReadBytes(), Hex("00FF"));
    EXPECT_EQ(f->ReadIntegerArray(), (QList<int32_t>{-1, 0, 1}));
    EXPECT_EQ(f->ReadCardinalArray(), QList<uint32_t>{7});
    EXPECT_EQ(f->ReadClass(), TFSElements::ClassType());
    // Equal values alone would not reveal surplus bytes at the end; an empty rest shows that the
    // reads took in total exactly what the writes produced.
    EXPECT_EQ(Restant(f.get()), 0);
}

// The two sides agree only through static types: Read picks its form from the variable it is
// given, so a destination of another type could take a different number of bytes and disturb the
// values after it.
TEST(BinaryFormatter, ValeursParTypeFontLAllerRetour) {
    const TEnsembleEssai ensemble{{0x02, 0x02, 0x10, 0}};
    const QList<QString> chaines{QStringLiteral("a"), QString(), QStringLiteral("ç")};
    const std::vector<TypeCouleurEssai> couleurs{TypeCouleurEssai::Bleu, TypeCouleurEssai::Rouge};
    // The empty list in the middle has a count and no data, and the list after it reads correctly
    // only if that count alone is consumed.
    const QList<QList<int32_t>> imbriques{{1, 2}, {}, {3}};
    const QByteArray octets = Hex("00FF10");
    const QByteArray ecrit = Ecrire([&](TBinaryFormatter *f) {
        auto *m = f->GetMethodesParametrees();
        m->Write(ensemble);
        m->Write(chaines);
        m->Write(couleurs);
        m->Write(imbriques);
        m->Write(octets);
        // The cast fixes the width. A plain -5 would be an int stored in four bytes, and the
        // int64_t read further down would swallow bytes of the next value.
        m->Write(int64_t(-5));
        m->Write(uint64_t(5));
        m->Write(2.5f);
        m->Write(TFSTout::ClassType());
    });

    const auto f = Lecteur(ecrit);
    auto *m = f->GetMethodesParametrees();
    // The storage byte past the stored bytes is cleared on reading.
    TEnsembleEssai ensembleLu{{0xFF, 0xFF, 0xFF, 0xFF}};
    m->Read(ensembleLu);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(ensembleLu.Octets), 4), Hex("02021000"));
    QList<QString> chainesLues;
    m->Read(chainesLues);
    EXPECT_EQ(chainesLues, chaines);
    std::vector<TypeCouleurEssai> couleursLues;
    m->Read(couleursLues);
    EXPECT_EQ(couleursLues, couleurs);
    // The list is not empty before the read, so equality afterwards shows that Read replaces the
    // contents instead of appending to them.
    QList<QList<int32_t>> imbriquesLus{{9}};
    m->Read(imbriquesLus);
    EXPECT_EQ(imbriquesLus, imbriques);
    QByteArray octetsLus;
    m->Read(octetsLus);
    EXPECT_EQ(octetsLus, octets);
    int64_t i64 = 0;
    uint64_t u64 = 0;
    float simple = 0;
    TClass classe = nullptr;
    m->Read(i64);
    m->Read(u64);
    m->Read(simple);
    m->Read(classe);
    EXPECT_EQ(i64, -5);
    EXPECT_EQ(u64, 5u);
    EXPECT_EQ(simple, 2.5f);
    EXPECT_EQ(classe, TFSTout::ClassType());
    EXPECT_EQ(Restant(f.get()), 0);
}

namespace {
// Records which 64-bit form the type-driven Write chose.
class TFormateurEspion : public TBinaryFormatter {
public:
    using TBinaryFormatter::TBinaryFormatter;
    // Forwarding to the base keeps the output unchanged. The recording relies on the type-driven
    // Write going through these virtual methods.
    void WriteInt64(int64_t AValeur) override {
        Appels += "I";
        TBinaryFormatter::WriteInt64(AValeur);
    }
    void WriteUInt64(uint64_t AValeur) override {
        Appels += "U";
        TBinaryFormatter::WriteUInt64(AValeur);
    }
    // One letter for each call, in call order: "UI" is an unsigned write followed by a signed one.
    std::string Appels;
};
} // namespace

// A type whose minimum is 0 takes the unsigned form and one with a negative minimum the signed
// form. Both give the same eight bytes for 1, so the output could not tell them apart and the
// calls themselves are recorded.
TEST(BinaryFormatter, LaFormeDesEntiers64BitsSuitLeMinimumDuType) {
    Ecrire<TFormateurEspion>([](TFormateurEspion *f) {
        f->GetMethodesParametrees()->Write(uint64_t(1));
        f->GetMethodesParametrees()->Write(int64_t(1));
        // The check has to sit inside the function, because Ecrire owns the formatter and destroys
        // it on return.
        EXPECT_EQ(f->Appels, "UI");
    });
}

TEST(BinaryFormatter, ParTypeHorsBornesOuSansFormeConnue) {
    // Copies the raw byte into the enumeration, which gives ordinals without a named value, such
    // as 3.
    const auto enumeration = [](uint8_t o) {
        TypeCouleurEssai c;
        std::memcpy(&c, &o, 1);
        return c;
    };
    // Turns the outcome of an action into one string, so a single comparison checks the class of
    // the error, its text, or the fact that nothing was raised.
    const auto message = [](const std::function<void()> &AAction) -> QString {
        try {
            // The range handler stands first because handlers are tried in order, and its prefix
            // is what tells a range error from the plain exceptions raised for unknown kinds.
            AAction();
        } catch (const ERangeError &e) {
            return QStringLiteral("ERangeError: ") + e.Message();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QStringLiteral("aucune erreur");
    };
    const auto ecrire = [&](auto AValeur) { return message([&] { Ecrire(ParType(AValeur)); }); };
    // AValeur supplies the type that selects the form and the storage to read into; what was read
    // is dropped.
    const auto lire = [&](const char *AOctets, auto AValeur) {
        return message([&] {
            const auto f = Lecteur(Hex(AOctets));
            f->GetMethodesParametrees()->Read(AValeur);
        });
    };
    const QString ecriture = QStringLiteral("ERangeError: Erreur d'écriture dans le flux");
    const QString lecture = QStringLiteral("ERangeError: Erreur de lecture du flux");

    // With ordinals 0 to 2, 3 is the first value refused, on writing as on reading.
    EXPECT_EQ(ecrire(enumeration(3)), ecriture);
    EXPECT_EQ(lire("03000000", TypeCouleurEssai{}), lecture);
    // Element 0 is below the range 1..20, element 21 above it.
    EXPECT_EQ(ecrire(TEnsembleEssai{{0x01, 0, 0, 0}}), ecriture);
    // Bit 5 of the third byte is element 2 * 8 + 5 = 21.
    EXPECT_EQ(ecrire(TEnsembleEssai{{0, 0, 0x20, 0}}), ecriture);
    EXPECT_EQ(lire("000020", TEnsembleEssai{}), lecture);
    // A Boolean by type occupies four bytes, and a stored 2 is refused rather than taken as true.
    EXPECT_EQ(lire("02000000", false), lecture);
    EXPECT_EQ(ecrire(TEnregistrementEssai{1}),
              QStringLiteral("TBinaryFormatter.Write () ne sait pas écrire une donnée de type "
                             "tkRecord"));
    EXPECT_EQ(lire("01000000", TEnregistrementEssai{}),
              QStringLiteral("TBinaryFormatter.Read () ne sait pas lire une donnée de type "
                             "tkRecord"));
    // WriteChar can store a char16_t, but the type-driven Write has no form for one and raises a
    // plain exception naming its kind.
    EXPECT_EQ(ecrire(u'x'),
              QStringLiteral("TBinaryFormatter.Write () ne sait pas écrire une donnée de type "
                             "tkWChar"));
}

// The element type is checked before the count is written or read. The output therefore stays at
// size 0 and the reader keeps its 8 bytes, instead of leaving a count without elements or a stream
// moved halfway.
TEST(BinaryFormatter, TableauSansDescriptionDesElementsRefuseAvantToutOctet) {
    const QString attendu = QStringLiteral(
        "Les éléments d'un tableau de type TArray<(anonymous namespace)::TSansDescription> "
        "n'ont pas d'informations de type à l'exécution");
    // Built here rather than through Ecrire, because the stream has to be examined after the
    // exception.
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
    try {
        f->GetMethodesParametrees()->Write(QList<TSansDescription>{{1}});
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), attendu);
    }
    EXPECT_EQ(f->GetStream()->GetSize(), 0);
    const auto l = Lecteur(Hex("01000000 01000000"));
    QList<TSansDescription> lu;
    EXPECT_THROW(l->GetMethodesParametrees()->Read(lu), Exception);
    EXPECT_EQ(Restant(l.get()), 8);
}

// A long double is passed over silently, unlike a record, which raises: writing gives no bytes,
// while reading consumes none and leaves the variable at its earlier value, 7.
TEST(BinaryFormatter, UnFlottantDUneAutreLargeurNEstNiEcritNiLu) {
    EXPECT_TRUE(Ecrire(ParType((long double)(1.5))).isEmpty());
    const auto f = Lecteur(Hex("01000000"));
    long double v = 7;
    f->GetMethodesParametrees()->Read(v);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(Restant(f.get()), 4);
}

namespace {
struct CasLectureRefusee {
    const char *nom;
    const char *octets;
    std::function<void(TBinaryFormatter *)> lire;
};

// Read as signed 32-bit counts, FFFFFF7F is the largest value, FFFFFFFF is -1 and FEFFFFFF is -2.
// The two integers announced in the fourth row need 8 bytes and find 7. The cut integer, double
// and GUID each fall one byte short, with 3, 7 and 15 bytes.
const CasLectureRefusee casRefuses[] = {
    {"chaine plus longue que le flux", "FFFFFF7F 616263", [](auto f) { f->ReadString(); }},
    {"chaine de longueur negative", "FFFFFFFF", [](auto f) { f->ReadString(); }},
    {"octets au-dela du flux", "05000000 01020304", [](auto f) { f->ReadBytes(); }},
    {"entiers au-dela du flux", "02000000 01000000 020000", [](auto f) { f->ReadIntegerArray(); }},
    {"cardinaux en nombre negatif", "FEFFFFFF", [](auto f) { f->ReadCardinalArray(); }},
    {"tableau par type enorme", "00000010 01000000",
     [](auto f) {
         // The count 0x10000000 announces 268435456 elements of four bytes, 1 GiB in all, while
         // four bytes follow.
         QList<int32_t> t;
         f->GetMethodesParametrees()->Read(t);
     }},
    {"tableau de chaines enorme", "FFFFFF7F",
     [](auto f) {
         // Strings have no fixed width to multiply by the count, yet each takes at least its
         // four-byte length, and here nothing follows the count.
         QList<QString> t;
         f->GetMethodesParametrees()->Read(t);
     }},
    {"flux de longueur negative", "FFFFFFFF",
     [](auto f) {
         TMemoryStream cible;
         f->ReadStream(&cible);
     }},
    {"flux plus long que le reste", "05000000 0102",
     [](auto f) {
         TMemoryStream cible;
         f->ReadStream(&cible);
     }},
    {"entier tronque", "010000", [](auto f) { f->ReadInteger(); }},
    {"double tronque", "00000000000000", [](auto f) { f->ReadDouble(); }},
    {"GUID tronque", "000102030405060708090A0B0C0D0E", [](auto f) { f->ReadGUID(); }},
    {"longueur tronquee", "0100", [](auto f) { f->ReadString(); }},
    {"rien a lire", "", [](auto f) { f->ReadBoolean(); }},
};
} // namespace

// Only EReadError is caught. An error of another class, for instance std::bad_alloc after a huge
// count, would leave the test body and be reported by GoogleTest as a failure.
TEST(BinaryFormatter, LesNombresHostilesEtLesFluxTronquesEchouentProprement) {
    for (const auto &c : casRefuses) {
        const auto f = Lecteur(Hex(c.octets));
        try {
            c.lire(f.get());
            // ADD_FAILURE records the problem and lets the loop go on, so one accepted row does
            // not hide the rows after it.
            ADD_FAILURE() << c.nom;
        } catch (const EReadError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux")) << c.nom;
        }
    }
}

TEST(BinaryFormatter, LesSequencesInvalidesDevienentDesCaracteresDeRemplacement) {
    // A lone surrogate, short or long, and a UTF-8 sequence cut by the end of the string.
    const QString seul = QString(QChar(0xD800));
    const QString long_ = QString(300, QLatin1Char('a')) + seul;
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
        f->WriteString(seul);
        f->WriteString(long_);
    });
    // The appended string has length 1, and its byte C3 opens a two-byte UTF-8 sequence. The
    // decoder has to finish it with a replacement character at the end of the string instead of
    // waiting for more input.
    const auto f = Lecteur(octets + Hex("01000000 C3"));
    EXPECT_EQ(f->ReadString(), QString(QChar::ReplacementCharacter));
    EXPECT_EQ(f->ReadString(), QString(300, QLatin1Char('a')) + QChar::ReplacementCharacter);
    EXPECT_EQ(f->ReadString(), QString(QChar::ReplacementCharacter));
}

// The length counts encoded bytes, so two characters give 4 in UTF-16. The encoding is not stored
// in the stream, and the reader must be set to the same one before it reads.
TEST(BinaryFormatter, LesChainesSuiventLEncodageDuFormateur) {
    const QByteArray octets = Ecrire([](TBinaryFormatter *f) {
        f->SetEncoding(QStringConverter::Utf16LE);
        f->WriteString(QStringLiteral("aé"));
    });
    EXPECT_EQ(octets, Hex("04000000 6100E900"));
    const auto f = Lecteur(octets);
    f->SetEncoding(QStringConverter::Utf16LE);
    EXPECT_EQ(f->ReadString(), QStringLiteral("aé"));
}

// A Qt string decoder drops a leading U+FEFF unless told to keep it, which would return the string
// one character short. The lengths 2 and 2002 check that short and long strings behave alike.
TEST(BinaryFormatter, UneMarqueDOrdreDesOctetsEnTeteResteDansLaChaine) {
    const QString court = QStringLiteral("\uFEFFx");
    const QString long_ = court + QString(2000, QLatin1Char('a'));
    for (const auto encodage : {QStringConverter::Utf8, QStringConverter::Utf16LE})
        for (const QString &chaine : {court, long_}) {
            const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
                f->SetEncoding(encodage);
                f->WriteString(chaine);
            });
            const auto f = Lecteur(octets);
            f->SetEncoding(encodage);
            EXPECT_EQ(f->ReadString(), chaine) << int(encodage) << ' ' << chaine.size();
        }
}

// After the first count 12 bytes remain and the array takes 8. The last 4 are a zero length, which
// must be accepted although nothing follows it.
TEST(BinaryFormatter, UnNombreQuiTientJusteEstAccepte) {
    const auto f = Lecteur(Hex("02000000 01000000 02000000 00000000"));
    EXPECT_EQ(f->ReadIntegerArray(), (QList<int32_t>{1, 2}));
    EXPECT_EQ(f->ReadString(), QString());
}

TEST(BinaryFormatter, ReadIfStringEqualRemetLaPositionSurUnEcart) {
    const auto f = Lecteur(Hex("03000000 616263 05000000 6162"));
    // The three attempts differ from "abc" by a letter, by length and by being empty. After each
    // one the position returns to before the length, so all 13 bytes, 7 and 6, are still there and
    // the string can be read normally.
    EXPECT_FALSE(f->ReadIfStringEqual(QStringLiteral("abd")));
    EXPECT_FALSE(f->ReadIfStringEqual(QStringLiteral("ab")));
    EXPECT_FALSE(f->ReadIfStringEqual(QString()));
    EXPECT_EQ(Restant(f.get()), 13);
    EXPECT_EQ(f->ReadString(), QStringLiteral("abc"));
    // A string cut short by the end of the stream is a mismatch, not an error.
    EXPECT_FALSE(f->ReadIfStringEqual(QStringLiteral("abcde")));
    EXPECT_EQ(Restant(f.get()), 6);
    // The two bytes present match, but the stored length is 5, so the comparison fails.
    EXPECT_FALSE(f->ReadIfBytesEqual(Hex("6162")));

    const auto g = Lecteur(Hex("03000000 616263 00000000"));
    EXPECT_TRUE(g->ReadIfStringEqual(QStringLiteral("abc")));
    EXPECT_TRUE(g->ReadIfStringEqual(QString()));
    EXPECT_EQ(Restant(g.get()), 0);
    // Even an empty string needs its four-byte length, so nothing matches at the end of the
    // stream.
    EXPECT_FALSE(g->ReadIfStringEqual(QString()));
}

// The position of the source plays no part: from position 2 only 0C would be written, yet all
// three bytes are. The target's position does count: its first FF is kept, the second is
// overwritten and the stream grows to four bytes.
TEST(BinaryFormatter, WriteStreamEcritToutLeFluxEtReadStreamCopieALaPosition) {
    TBytesStream source(Hex("0A0B0C"));
    source.SetPosition(2);
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) { f->WriteStream(&source); });
    EXPECT_EQ(octets, Hex("03000000 0A0B0C"));

    TBytesStream cible(Hex("FFFF"));
    cible.SetPosition(1);
    Lecteur(octets)->ReadStream(&cible);
    EXPECT_EQ(cible.Octets(), Hex("FF0A0B0C"));
    TBytesStream vide;
    Lecteur(Hex("00000000"))->ReadStream(&vide);
    EXPECT_EQ(vide.GetSize(), 0);
}

// A string already carries its length and gets no second one. The size of an element counts its
// content without its own four bytes, and element names do not appear in the output.
TEST(BinaryFormatterWithSize, ChaqueValeurFixePorteSaTaille) {
    const struct {
        const char *nom;
        std::function<void(TBinaryFormatterWithSize *)> ecrire;
        const char *octets;
    } cas[] = {
        {"Boolean", [](auto f) { f->WriteBoolean(true); }, "01000000 01"},
        {"Integer", [](auto f) { f->WriteInteger(1); }, "04000000 01000000"},
        {"GUID", [](auto f) { f->WriteGUID(GuidEssai); },
         "10000000 04030201 0605 0807 090A0B0C0D0E0F10"},
        {"String", [](auto f) { f->WriteString(QStringLiteral("abc")); }, "03000000 616263"},
        {"Element vide",
         [](auto f) {
             f->WriteStartElement(QStringLiteral("E"));
             f->WriteEndElement();
         },
         "00000000"},
        {"Fin sans element", [](auto f) { f->WriteEndElement(); }, ""},
        {"Elements imbriques",
         [](auto f) {
             // The content of A is 9 bytes: a four-byte size and one byte for the 7, then the
             // four-byte size of the empty B.
             f->WriteStartElement(QStringLiteral("A"));
             f->WriteByte(7);
             f->WriteStartElement(QStringLiteral("B"));
             f->WriteEndElement();
             f->WriteEndElement();
         },
         "09000000 01000000 07 00000000"},
        {"Objet sans element", [](auto f) { f->WriteObject(nullptr, TFSTout::ClassType()); },
         "03000000 4E494C"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Ecrire<TBinaryFormatterWithSize>(c.ecrire).toHex(' '), Hex(c.octets).toHex(' '))
            << c.nom;
}

// The stored width must equal the requested one: a 4 in front of the value makes ReadSmallInt fail
// instead of taking the low two bytes.
TEST(BinaryFormatterWithSize, UneLargeurDifferenteEchoueEtLeResteDUnElementEstSaute) {
    EXPECT_THROW(Lecteur<TBinaryFormatterWithSize>(Hex("04000000 01000000"))->ReadSmallInt(),
                 EReadError);

    const QByteArray octets = Ecrire<TBinaryFormatterWithSize>([](auto f) {
        for (int i = 1; i <= 2; ++i) {
            f->WriteStartElement(QStringLiteral("E"));
            f->WriteInteger(i);
            // Never read back: ReadEndElement jumps over it using the element's size. That size is
            // 20, with 8 bytes for the sized integer and 12 for the string, whose seven characters
            // take 8 bytes in UTF-8.
            f->WriteString(QStringLiteral("ignorée"));
            f->WriteEndElement();
        }
        // Reads correctly only if the skip ended exactly behind the second element.
        f->WriteInteger(3);
    });
    const auto f = Lecteur<TBinaryFormatterWithSize>(octets);
    for (int i = 1; i <= 2; ++i) {
        f->ReadStartElement(QStringLiteral("E"));
        EXPECT_EQ(f->ReadInteger(), i);
        f->ReadEndElement();
    }
    EXPECT_EQ(f->ReadInteger(), 3);
    EXPECT_EQ(f->TailleEnteteValeur(), 4);
    EXPECT_EQ(Lecteur(QByteArray())->TailleEnteteValeur(), 0);
}

// The announced size is compared with the single byte left as soon as the element starts, before
// its content is touched.
TEST(BinaryFormatterWithSize, UnElementPlusLongQueLeFluxEstRefuse) {
    const auto f = Lecteur<TBinaryFormatterWithSize>(Hex("FFFFFF7F 01"));
    EXPECT_THROW(f->ReadStartElement(QStringLiteral("E")), EReadError);
}

// Values go where the stream stands: over existing bytes, past its end (the gap reads as
// zeros), into a stream whose bytes a caller still holds (the copy keeps its bytes), and a
// value read at the end or past it fails without moving the position.
TEST(BinaryFormatter, EcritEtLitLaOuSeTrouveLeFlux) {
    struct Cas {
        const char *nom;
        int64_t position;
        const char *attendu;
    };
    // From position 1, the integer takes 4 bytes and the string 7, so the stream ends at 12: five
    // old bytes are overwritten and six added. From position 8, the bytes at 6 and 7 become the
    // zero gap.
    const Cas cas[] = {
        {"au milieu", 1, "AA 01000000 03000000 616263"},
        {"a la fin", 6, "AABBCCDDEEFF 01000000 03000000 616263"},
        {"apres la fin", 8, "AABBCCDDEEFF 0000 01000000 03000000 616263"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TMemoryStream flux;
        flux.WriteBuffer(Hex("AABBCCDDEEFF").constData(), 6);
        const QByteArray tenu = flux.Octets();
        flux.SetPosition(c.position);
        // The formatter works on the stack stream through its address, so flux is declared first
        // and destroyed last.
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
        f->WriteInteger(1);
        f->WriteString(QStringLiteral("abc"));
        EXPECT_EQ(flux.Octets().toHex(), Hex(c.attendu).toHex());
        EXPECT_EQ(tenu, Hex("AABBCCDDEEFF"));
    }
    TBytesStream lu(Hex("01000000 05000000 6162"));
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &lu, false);
    EXPECT_EQ(f->ReadInteger(), 1);
    EXPECT_THROW(f->ReadString(), EReadError);
    // The integer and the string's length were consumed, 4 + 4 = 8; the failure comes at the
    // string's data and leaves the two bytes present unread.
    EXPECT_EQ(lu.GetPosition(), 8);
    lu.SetPosition(20);
    EXPECT_THROW(f->ReadInteger(), EReadError);
    EXPECT_EQ(lu.GetPosition(), 20);
}
