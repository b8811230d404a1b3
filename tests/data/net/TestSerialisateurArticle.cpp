/*
 * Checks the bytes a TSerialisateurArticle produces from a type's registered info, against hex
 * literals and by reading them back. The local types are registered with the TAV_INFO_TYPE macros
 * before the tests pass them to InfoType. Ecrire and EcrirePlan turn a record into bytes, and
 * Lecteur turns bytes into a reader. Exemple and KOctetsTousGenres describe the same record, so a
 * change to one needs the matching change in the other. Further tests cover raw memory images,
 * refused types, odd boolean bytes and damaged input.
 */
#include "core/serialisation/OutilsSerialisation.h"

#include "data/net/SerialisateurArticle.h"

#include "core/serialisation/LectureBornee.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/SerialisateurParametre.h"

#include <gtest/gtest.h>

#include <QList>

#include <cstring>

namespace {

enum class TypeEtatEssai : uint8_t { eUn, eDeux, eTrois };

struct TypeCyclesEssai {
    uint64_t Bits;
};

} // namespace

TAV_INFO_TYPE_ENUMERATION(TypeEtatEssai, u"eUn", u"eDeux", u"eTrois")

TAV_INFO_TYPE_ENSEMBLE(TypeCyclesEssai, void, 1, 62)

namespace {

// Every kind a stored record holds.
struct TypeNetTousGenres {
    uint32_t Ident;
    uint32_t IdentReference;
    TypeEtatEssai Etat;
    TypeCyclesEssai Cycles;
    double Note;
    QString Nom;
    uint16_t Paire[2];
    QList<uint32_t> Liste;
};

} // namespace

// The stored order follows this list: the hex literal and the offsets patched in LectureBornee
// both depend on it.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetTousGenres, TAV_CHAMP(Ident), TAV_CHAMP(IdentReference),
                             TAV_CHAMP(Etat), TAV_CHAMP(Cycles), TAV_CHAMP(Note), TAV_CHAMP(Nom),
                             TAV_CHAMP(Paire), TAV_CHAMP(Liste))

namespace {

// Variant parts laid over each other, and an array of an undescribed element.
struct TypeVariantEssai {
    union {
        uint32_t Entier;
        float Reel;
    };
};
struct TypeBrutEssai {
    uint8_t Octets[3];
};
// Bruts is absent from the registration below, so it contributes no bytes to the written record.
struct TypeNetBrut {
    uint16_t Avant;
    TypeVariantEssai Variant;
    TypeBrutEssai Bruts[2];
};

} // namespace

TAV_INFO_TYPE_ENREGISTREMENT(TypeVariantEssai, TAV_CHAMP_NOMME(Entier, "Entier"),
                             TAV_CHAMP_NOMME(Reel, "Reel"))
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetBrut, TAV_CHAMP(Avant), TAV_CHAMP(Variant))

namespace {

TypeNetTousGenres Exemple() {
    TypeNetTousGenres r{};
    r.Ident = 7;
    r.IdentReference = 3;
    r.Etat = TypeEtatEssai::eTrois;
    r.Cycles.Bits = 0b110;
    r.Note = 12.5;
    r.Nom = QStringLiteral("Élève");
    r.Paire[0] = 1;
    r.Paire[1] = 2;
    r.Liste = {5};
    return r;
}

// One row per field, integers low byte first. eTrois has ordinal 2, the bits 0b110 make 06, and
// 12.5 is the double 0x4029000000000000. The text is a byte count of 7 and then UTF-8, where É and
// è take two bytes each. The list carries a count of 1 before its element, whereas the fixed array
// Paire has no count.
const char *const KOctetsTousGenres = "07000000"
                                      "03000000"
                                      "02"
                                      "0600000000000000"
                                      "0000000000002940"
                                      "07000000C3896CC3A87665"
                                      "01000200"
                                      "0100000005000000";

// ARecord is untyped, so the compiler cannot check it: it must point to the very type S was built
// from.
QByteArray EcrirePlan(const TSerialisateurArticle &S, const void *ARecord) {
    return Ecrire([&](TBinaryFormatter *f) { S.Ecrire(f, ARecord); });
}

} // namespace

TEST(SerialisateurArticle, TousLesGenresOctetPourOctet) {
    const TSerialisateurArticle s(InfoType<TypeNetTousGenres>());
    const TypeNetTousGenres r = Exemple();
    const QByteArray octets = EcrirePlan(s, &r);
    EXPECT_EQ(octets, Hex(KOctetsTousGenres));
    EXPECT_EQ(octets.size(), 48);
    // A string or list counts only for its 4-byte length here, giving 37. The sample's other 11
    // bytes are 7 of text and 4 for the single list element.
    EXPECT_EQ(s.TailleMinimale(), 4 + 4 + 1 + 8 + 8 + 4 + 4 + 4);

    // The parameter serialisers give the same bytes for the same type.
    const TPtr<ISerialisateurParametre> p =
        TInfoServiceInvocableAuto::CreerSerialisateur(InfoType<TypeNetTousGenres>());
    ASSERT_TRUE(p);
    TConteneurParametre *c = p->CreerConteneur(QStringLiteral("R"));
    *static_cast<TypeNetTousGenres *>(c->FAdresseValeur) = r;
    EXPECT_EQ(
        Ecrire([&](TBinaryFormatter *f) { p->EcrireValeur(c, f, TFSTout::ClassType(), false); }),
        octets);
    p->LibererConteneur(c, true);

    TypeNetTousGenres lu{};
    s.Lire(Lecteur(octets).get(), &lu);
    EXPECT_EQ(lu.Ident, 7u);
    EXPECT_EQ(lu.IdentReference, 3u);
    EXPECT_EQ(lu.Etat, TypeEtatEssai::eTrois);
    EXPECT_EQ(lu.Cycles.Bits, 0b110u);
    EXPECT_EQ(lu.Note, 12.5);
    EXPECT_EQ(lu.Nom, QStringLiteral("Élève"));
    EXPECT_EQ(lu.Paire[1], 2);
    EXPECT_EQ(lu.Liste, QList<uint32_t>{5});
}

TEST(SerialisateurArticle, ImagesMemoire) {
    const TSerialisateurArticle s(InfoType<TypeNetBrut>());
    TypeNetBrut r{};
    r.Avant = 0x0201;
    r.Variant.Reel = 1.0f; // 00 00 80 3F
    // The compiler aligns Variant to four bytes, leaving two padding bytes after Avant that must
    // not be written. The overlaid parts come out once, as four bytes, not once per registered
    // field.
    EXPECT_EQ(EcrirePlan(s, &r), Hex("0102"
                                     "0000803F"));
    // The element has no registered info, so the array goes out as its plain memory, 2 x 3 bytes.
    const TSerialisateurArticle tableau(InfoType<TypeBrutEssai[2]>());
    TypeBrutEssai b[2] = {{{1, 2, 3}}, {{4, 5, 6}}};
    EXPECT_EQ(EcrirePlan(tableau, b), Hex("010203040506"));
}

namespace {
struct TypeEnsembleTroisEssai {
    uint8_t Octets[4];
};
struct TypeNetEnsembleTrois {
    TypeEnsembleTroisEssai Ensemble;
};
struct TypeNetInterface {
    TPtr<IInterface> Objet;
};
} // namespace
TAV_INFO_TYPE_ENSEMBLE(TypeEnsembleTroisEssai, void, 0, 23)
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEnsembleTrois, TAV_CHAMP(Ensemble))
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInterface, TAV_CHAMP(Objet))

// The pieces of the format disagree on the width of a 3-byte set: refused when built.
TEST(SerialisateurArticle, TypesRefuses) {
    EXPECT_THROW(TSerialisateurArticle(InfoType<TypeNetEnsembleTrois>()),
                 EExceptionTypeNonStockable);
    EXPECT_THROW(TSerialisateurArticle(InfoType<TypeNetInterface>()), EExceptionTypeNonStockable);
}

// Every truncation and every oversized count is refused before anything is sized.
struct TypeNetBooleens {
    uint8_t Avant;
    bool Drapeau;
    bool Autre;
    QList<bool> Liste;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetBooleens, TAV_CHAMP(Avant), TAV_CHAMP(Drapeau),
                             TAV_CHAMP(Autre), TAV_CHAMP(Liste))

// A damaged file may hold any byte where a boolean is stored: it reads as a valid bool, true
// for anything but 0, and the bytes around it are kept.
TEST(SerialisateurArticle, BooleensLusValides) {
    const TSerialisateurArticle s(InfoType<TypeNetBooleens>());
    TypeNetBooleens lu{};
    // Avant and Drapeau both hold 5E, then Autre holds 00. The list has a count of 2 and the
    // elements FE and 01.
    s.Lire(Lecteur(Hex("5E5E00"
                       "02000000"
                       "FE01"))
               .get(),
           &lu);
    EXPECT_EQ(lu.Avant, 0x5E);
    uint8_t octet;
    // The raw byte is copied out because a bool test alone could also pass with 5E left in memory.
    std::memcpy(&octet, &lu.Drapeau, 1);
    EXPECT_EQ(octet, 1);
    EXPECT_TRUE(lu.Drapeau);
    EXPECT_FALSE(lu.Autre);
    ASSERT_EQ(lu.Liste.size(), 2);
    std::memcpy(&octet, &lu.Liste[0], 1);
    EXPECT_EQ(octet, 1);
    EXPECT_TRUE(lu.Liste[1]);
}

TEST(SerialisateurArticle, LectureBornee) {
    const TSerialisateurArticle s(InfoType<TypeNetTousGenres>());
    const QByteArray octets = Hex(KOctetsTousGenres);
    // Cuts the 48-byte record at each length from 0 to 47, so the end falls inside fields as well
    // as between them.
    for (qsizetype n = 0; n < octets.size(); ++n) {
        TypeNetTousGenres lu{};
        EXPECT_THROW(s.Lire(Lecteur(octets.left(n)).get(), &lu), Exception) << n;
    }
    QByteArray chaine = octets;
    // Offset 25 is the text's length, after 4 + 4 + 1 + 8 + 8 bytes. It becomes 0x7FFFFFFF, far
    // more than the bytes that follow; data() detaches the copy, so octets stays intact.
    std::memcpy(chaine.data() + 25, "\xFF\xFF\xFF\x7F", 4);
    QByteArray liste = octets;
    // Offset 40 is the list's count: 25, plus 11 for the text and 4 for Paire.
    std::memcpy(liste.data() + 40, "\xFF\xFF\xFF\x7F", 4);
    for (const QByteArray &o : {chaine, liste}) {
        TypeNetTousGenres lu{};
        EXPECT_THROW(s.Lire(Lecteur(o).get(), &lu), EReadError);
        EXPECT_TRUE(lu.Liste.isEmpty());
    }
}
