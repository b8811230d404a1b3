/*
 * Checks the routines that accompany TypeDomaine: serialising in binary, text and XML, comparing,
 * and giving a readable text. A domain is a 64-bit value in which cycle n is bit n, and the
 * expected bytes and numbers follow from that. The tests call the routines directly, through the
 * function pointers they hand out, and through the lookup by type description.
 */
#include "school/types/CompagnonsDomaine.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/FormateurTexte.h"
#include "core/serialisation/OutilsSerialisation.h"
#include "core/types/InfosGlobales.h"
#include "core/xml/FormateurXml.h"

#include <gtest/gtest.h>

namespace {
TypeDomaine D(std::initializer_list<int32_t> ACycles) { return TypeDomaine::FromArray(ACycles); }
} // namespace

TEST(CompagnonsDomaine, BinaireHuitOctetsPetitBoutiste) {
    TypeDomaine d = D({1, 2, 9, 62});
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
        TSerializerDomaine::GetSerialiseur()(TypeModeSerialisation::mSerialise, &d, f);
    });
    // Cycles 1 and 2 give 2 + 4 = 06 in the first byte, cycle 9 is bit 1 of the second, and cycle
    // 62 is bit 6 of the eighth, 40.
    EXPECT_EQ(octets, Hex("0602000000000040"));
    auto lecteur = Lecteur(octets);
    TypeDomaine relu;
    TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation::mDeserialise, &relu,
                                          lecteur.get());
    EXPECT_EQ(relu, d);
    EXPECT_EQ(Restant(lecteur.get()), 0);

    // Read back unchecked: positions 0 and 63 too.
    auto invalide = Lecteur(Hex("0100000000000080"));
    // The target still holds the cycles read above, so the exact value also shows that reading
    // replaces and does not merge.
    TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation::mDeserialise, &relu,
                                          invalide.get());
    EXPECT_EQ(relu.Valeur, 0x8000000000000001u);
}

TEST(CompagnonsDomaine, ComparateurEtTexte) {
    // As numbers, a is 2 + 32 = 34 and b is 4; the comparison is on these values.
    const TypeDomaine a = D({1, 5}), b = D({2});
    const TComparaisonAdresses comparer = TComparerDomaine::GetComparateur();
    EXPECT_EQ(comparer(&a, &b), 1); // 34 above 4, though cycle 1 comes first
    EXPECT_EQ(comparer(&b, &a), -1);
    EXPECT_EQ(comparer(&a, &a), 0);

    EXPECT_EQ(TStringReprDomaine::ToStringRepr(&a), u"[1,5]");
    TypeDomaine c = a;
    // Reading from text is refused, and the refusal leaves the target as it was.
    EXPECT_FALSE(TStringReprDomaine::FromStrinRepr(QStringLiteral("[2]"), &c));
    EXPECT_EQ(c, a);
}

// The generic machinery finds the domain's own routines from its description.
TEST(CompagnonsDomaine, RoutinesParDefaut) {
    const TInfoType *info = InfoType<TypeDomaine>();
    EXPECT_EQ(info->Kind, TypeKind::tkRecord);
    EXPECT_EQ(info->Taille, 8);
    // Comparing addresses proves that the lookup returns the domain's own routine and not a
    // general one for 8-byte records.
    EXPECT_EQ(ComparateurParDefaut(info, 8), &TComparerDomaine::ComparerDomaines);
    EXPECT_EQ(SerialiseurParDefaut(info, 8), &TSerializerDomaine::SerialiserDomaine);
    const TClassStringReprDecl repr = StringReprParDefaut(info, 8);
    ASSERT_EQ(repr, TStringReprDomaine::ClassType());
    const TypeDomaine d = D({1, 2, 3, 5});
    // A run such as 1, 2, 3 is shortened to its ends, while the isolated 5 stands alone.
    EXPECT_EQ(repr->ToStringRepr(&d), u"[1..3,5]");
    TypeDomaine e;
    EXPECT_FALSE(repr->FromStrinRepr(QStringLiteral("[1]"), &e));
    EXPECT_TRUE(e.EstVide());
}

TEST(CompagnonsDomaine, FormesTexteEtXml) {
    TypeDomaine tous;
    // Bits 0 to 62 together make 2^63 - 1; without bit 0 this domain is one less.
    tous.AjouterIntervalle(1, 62);
    const auto texte =
        CreerPossede<TFormateurTexte>(QStringConverter::Utf8, nullptr, false, QString(), QString());
    TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation::mSerialise, &tous, texte.get());
    const QByteArray ecrit = static_cast<TMemoryStream *>(texte->GetStream())->Octets();
    EXPECT_EQ(ecrit.trimmed(), "9223372036854775806"); // 2^63 - 2

    // The XML form reads what it writes, the unsigned decimal text of any 64-bit value.
    for (TypeDomaine d : {tous, D({1, 2}), TypeDomaine(0x8000000000000001u), TypeDomaine()}) {
        // The third value has bit 63 set, 9223372036854775809 in decimal, too large for a signed
        // 64-bit reading. The last one is empty.
        const auto xml = CreerPossede<TFormateurXml>(nullptr, false);
        xml->WriteStartElement(QStringLiteral("Domaine"));
        TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation::mSerialise, &d, xml.get());
        xml->WriteEndElement();
        const QByteArray document = static_cast<TMemoryStream *>(xml->GetStream())->Octets();
        const auto lecteur = CreerPossede<TFormateurXml>(new TBytesStream(document), true);
        // Starts from a value that none of the cases uses, so a read that wrote nothing would
        // show, even for the empty domain.
        TypeDomaine relu(uint64_t(42));
        lecteur->ReadStartElement(QStringLiteral("Domaine"));
        TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation::mDeserialise, &relu,
                                              lecteur.get());
        EXPECT_EQ(relu, d) << document.toStdString();
    }
}
