/*
 * Checks the binary form of a property bag byte by byte: a six-byte header, a 32-bit count, then
 * records made of name length, name, tag, value length and value. The helpers build such bytes by
 * hand, so the writer is compared with a layout it did not produce and the reader can be fed
 * corrupt input. Reading returns the number of records whose tag is unknown and throws on
 * corruption. The later tests pin the limits that reader and writer share, and what remains in the
 * bag or the stream after a failure.
 */
#include "calc/grille/SauvegardeurTLV.h"

#include "core/proprietes/Proprietes.h"
#include "core/serialisation/CroissanceTas.h"
#include "core/serialisation/Flux.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

QByteArray Ecrit(const TProprietes &AProprietes) {
    TMemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(AProprietes, flux);
    // Only the first GetSize() bytes are kept, so a comparison covers what was written and not
    // whatever the buffer may hold after it.
    return flux.Octets().left(flux.GetSize());
}

QByteArray Octets(std::initializer_list<int> AOctets) {
    QByteArray r;
    for (const int o : AOctets) r.append(char(o));
    return r;
}

// Low byte first: 120 gives 78 00 00 00 and -2 gives FE FF FF FF.
QByteArray Int32(int32_t AValeur) {
    return Octets(
        {AValeur & 0xFF, (AValeur >> 8) & 0xFF, (AValeur >> 16) & 0xFF, (AValeur >> 24) & 0xFF});
}

const QByteArray Entete = QByteArrayLiteral("TLVtlv");

// A bag of ANombre records written by hand.
QByteArray Sac(int32_t ANombre, const QByteArray &AEnregistrements) {
    return Entete + Int32(ANombre) + AEnregistrements;
}

// ATaille is written as given, not derived from AValeur, so the caller keeps the two in step. A
// nested bag cannot be built with this helper because it carries no length.
QByteArray Enregistrement(const QByteArray &ANom, int ATag, int32_t ATaille,
                          const QByteArray &AValeur) {
    return Int32(int32_t(ANom.size())) + ANom + Octets({ATag}) + Int32(ATaille) + AValeur;
}

// Several values sit where a codec could lose data: the cardinal would read as -1 if taken as
// signed, 0.1 has no exact binary form and needs its full bits, and the blob starts with a zero
// byte that would end a C string.
TProprietes Toutes() {
    TEnsembleOctets ensemble;
    ensemble.Inclure(0);
    ensemble.Inclure(255);
    TProprietes imbriquees;
    imbriquees.SetValeur(u"largeur"_s, TValeurProp::Create(int32_t(120)));
    TProprietes p;
    p.SetValeur(u"entier"_s, TValeurProp::Create(int32_t(-5)));
    p.SetValeur(u"cardinal"_s, TValeurProp::Create(uint32_t(4294967295u)));
    p.SetValeur(u"int64"_s, TValeurProp::Create(std::numeric_limits<int64_t>::min()));
    p.SetValeur(u"double"_s, TValeurProp::Create(0.1));
    p.SetValeur(u"chaîne"_s, TValeurProp::Create(u"Élèves ✓ 𝄞"_s));
    p.SetValeur(u"vide"_s, TValeurProp::Create(QString()));
    p.SetValeur(u"vrai"_s, TValeurProp::Create(true));
    p.SetValeur(u"colonnes"_s, TValeurProp::Create(imbriquees));
    p.SetValeur(u"jours"_s, TValeurProp::CreateSet(ensemble));
    p.SetValeur(u"blob"_s, TValeurProp::CreateBlob("\x00\xAB\x10", 3));
    p.SetValeur(u"blobVide"_s, TValeurProp::CreateBlobVide());
    p.SetValeur(u"date"_s, TValeurProp::CreateDateTime(42982.5));
    return p;
}

int32_t Lire(const QByteArray &AOctets, TProprietes &AProprietes) {
    TBytesStream flux(AOctets);
    return TSauvegardeurTLV::LireTLV(AProprietes, flux);
}

// An accepted input yields a text that matches no expected message, so a missing refusal fails the
// comparison. Exceptions of another type pass through to the test.
QString Refus(const QByteArray &AOctets) {
    TProprietes p;
    try {
        Lire(AOctets, p);
    } catch (const EExceptionSauvegardeurTLV &e) {
        return e.Message();
    }
    return u"(accepté)"_s;
}

} // namespace

TEST(SauvegardeurTLV, DispositionDesOctets) {
    EXPECT_EQ(Ecrit(TProprietes()), Entete + Int32(0));

    TProprietes a;
    a.SetValeur(u"a"_s, TValeurProp::Create(true));
    EXPECT_EQ(Ecrit(a), Sac(1, Octets({1, 0, 0, 0, 0x61, 5, 1, 0, 0, 0, 1})));

    // A nested bag: tag 6, then its own header, no length field.
    TProprietes n;
    n.SetValeur(u"n"_s, TValeurProp::Create(TProprietes()));
    EXPECT_EQ(Ecrit(n), Sac(1, Int32(1) + "n" + Octets({6}) + Entete + Int32(0)));

    TProprietes i;
    i.SetValeur(u"i"_s, TValeurProp::Create(int32_t(-2)));
    EXPECT_EQ(Ecrit(i), Sac(1, Enregistrement("i", 0, 4, Octets({0xFE, 0xFF, 0xFF, 0xFF}))));
}

TEST(SauvegardeurTLV, RelectureEtPositionDuFlux) {
    const TProprietes p = Toutes();
    TMemoryStream flux;
    // Two foreign bytes come first, so the bag does not start at position 0 and reading must work
    // from the current position.
    flux.WriteBuffer("xy", 2);
    TSauvegardeurTLV::EcrireTLV(p, flux);
    TSauvegardeurTLV::EcrireTLV(TProprietes(), flux);
    flux.SetPosition(2);
    TProprietes relu;
    // This older property must be gone after the read: the bag is replaced, not merged.
    relu.SetValeur(u"ancien"_s, TValeurProp::Create(int32_t(1)));
    EXPECT_EQ(TSauvegardeurTLV::LireTLV(relu, flux), 0);
    EXPECT_EQ(relu, p);
    // Just after the first bag: the second reads next.
    EXPECT_EQ(TSauvegardeurTLV::LireTLV(relu, flux), 0);
    EXPECT_EQ(relu.NbProprietes(), 0);
    EXPECT_EQ(flux.Restant(), 0);

    TSauvegardeurTLV s(flux);
    // Rewind goes to the start of the stream, before the two foreign bytes, and not to the start
    // of the first bag.
    s.Rewind();
    EXPECT_EQ(flux.GetPosition(), 0);
}

TEST(SauvegardeurTLV, EnregistrementsIgnores) {
    // An integer of length 8 is passed over, the next record read.
    TProprietes p;
    EXPECT_EQ(Lire(Sac(2, Enregistrement("i", 0, 8, QByteArray(8, 'x')) +
                              Enregistrement("b", 5, 1, Octets({1}))),
                   p),
              0);
    EXPECT_FALSE(p.ProprieteExiste(u"i"_s));
    EXPECT_TRUE(p.Get(u"b"_s, false));

    // An unknown tag counts, also inside a nested bag.
    EXPECT_EQ(Lire(Sac(1, Enregistrement("x", 12, 3, "abc")), p), 1);
    EXPECT_EQ(p.NbProprietes(), 0);
    const QByteArray imbrique =
        Int32(1) + "n" + Octets({6}) +
        Sac(2, Enregistrement("x", 12, 0, {}) + Enregistrement("y", 200, 2, "zz"));
    // The count adds up over the levels: tags 12 and 200 inside the nested bag, then tag 99 in the
    // outer one, make 3.
    EXPECT_EQ(Lire(Sac(2, imbrique + Enregistrement("x", 99, 0, {})), p), 3);

    // Invalid UTF-8 becomes replacement characters.
    EXPECT_EQ(Lire(Sac(1, Enregistrement("s", 4, 2, Octets({0xC3, 0x28}))), p), 0);
    // 0xC3 opens a two-byte sequence, but 0x28 cannot continue it. The first byte becomes U+FFFD
    // and the second stays as "(".
    EXPECT_EQ(p.Chercher(u"s"_s)->Chaine(), u"\uFFFD("_s);
}

TEST(SauvegardeurTLV, Refus) {
    struct TCas {
        const char *nom;
        QByteArray octets;
        QString message;
    };
    const TCas cas[] = {
        {"entête", QByteArrayLiteral("TLVTLV") + Int32(0),
         u"Header \"TLVtlv\" non respecté, trouvé $544C56544C56"_s},
        {"nombre négatif", Sac(-1, {}), u"Corruption : header indique -1 propriétés"_s},
        {"nom vide", Sac(1, Int32(0)), u"Corruption : nom de propriété vide"_s},
        {"taille négative", Sac(1, Int32(1) + "a" + Octets({0}) + Int32(-4)),
         u"Corruption : taille de propriété vide"_s},
        // Lengths are checked against what is left before anything is reserved or skipped.
        {"nom immense", Sac(1, Int32(0x7FFFFFFF) + QByteArray(20, 'a')),
         u"Corruption : taille 2147483647 au-delà de la fin du flux"_s},
        {"valeur immense", Sac(1, Int32(1) + "s" + Octets({4}) + Int32(1000) + "abc"),
         u"Corruption : taille 1000 au-delà de la fin du flux"_s},
        {"saut au-delà", Sac(1, Int32(1) + "s" + Octets({0}) + Int32(50)),
         u"Corruption : taille 50 au-delà de la fin du flux"_s},
    };
    for (const TCas &c : cas) {
        // The refusal itself runs inside the heap measurement. A name that claims 2147483647 bytes
        // must not cause more than 1 MiB (1 << 20) of growth, which it would if the claimed length
        // were reserved before the check.
        const int64_t croissance =
            CroissanceMaximaleTas([&] { EXPECT_EQ(Refus(c.octets), c.message) << c.nom; });
        EXPECT_LT(croissance, 1 << 20) << c.nom;
    }

    // What was read before the fault stays.
    TProprietes p;
    EXPECT_THROW(Lire(Sac(2, Enregistrement("b", 5, 1, Octets({1})) + Int32(0)), p),
                 EExceptionSauvegardeurTLV);
    EXPECT_TRUE(p.ProprieteExiste(u"b"_s));
}

TEST(SauvegardeurTLV, ProfondeurBornee) {
    // 300 nested headers: refused at level 257, not by an exhausted stack.
    QByteArray profond;
    // Each turn adds 16 bytes: header 6, count 4, name length 4, name 1 and tag 1. The value of
    // that single property is the next turn's bag, and the empty bag added after the loop closes
    // the innermost one.
    for (int i = 0; i < 300; ++i) profond += Entete + Int32(1) + Int32(1) + "n" + Octets({6});
    profond += Entete + Int32(0);
    EXPECT_EQ(Refus(profond), u"Corruption : propriétés imbriquées sur plus de 256 niveaux"_s);

    // The writer refuses what the reader would; 256 levels write and read back.
    auto emboiter = [](int ANiveaux) {
        // Starts from an empty bag and wraps it once per turn, so emboiter(256) has 256 nested
        // bags below the outermost one, which is the deepest form allowed.
        TProprietes p;
        for (int i = 0; i < ANiveaux; ++i) {
            TProprietes parent;
            parent.SetValeur(u"n"_s, TValeurProp::Create(std::move(p)));
            p = std::move(parent);
        }
        return p;
    };
    const TProprietes limite = emboiter(256);
    TProprietes relu;
    EXPECT_EQ(Lire(Ecrit(limite), relu), 0);
    EXPECT_EQ(relu, limite);
    TMemoryStream flux;
    EXPECT_THROW(TSauvegardeurTLV::EcrireTLV(emboiter(257), flux), EExceptionSauvegardeurTLV);
}

TEST(SauvegardeurTLV, NomVideRefuseAvantSonEnregistrement) {
    TProprietes p;
    p.SetValeur(u"a"_s, TValeurProp::Create(int32_t(1)));
    p.SetValeur(QString(), TValeurProp::Create(int32_t(2)));
    TMemoryStream flux;
    try {
        TSauvegardeurTLV::EcrireTLV(p, flux);
        FAIL();
    } catch (const EExceptionSauvegardeurTLV &e) {
        EXPECT_EQ(e.Message(), u"EcrireTLV : écriture d'une propriété de nom vide"_s);
    }
    // The 24 bytes are header and count (10), then the whole record of "a": name length 4, name 1,
    // tag 1, value length 4, value 4. The nameless property adds nothing, but the unfinished bag
    // stays in the stream after the exception.
    EXPECT_EQ(flux.GetSize(), 10 + 4 + 1 + 1 + 4 + 4);
}
