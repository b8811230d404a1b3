/*
 * Checks a version held as a list of unsigned numbers: its order, and its conversions to text,
 * compact bytes, a binary stream and XML. Most conversions are tested both ways, reading back what
 * was written. The program's own version is also read from its executable file. Targets of a read
 * often start with other numbers, so that anything left over would show.
 */
#include "core/conteneurs/Version.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/OutilsSerialisation.h"
#include "core/socle/Exceptions.h"
#include "core/xml/DocumentsDeTest.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(Version, Ordre) {
    // Numbers are compared from left to right, and a version that is the beginning of another
    // ranks below it, so trailing zeros count.
    EXPECT_LT(TypeVersion({1, 2}), TypeVersion({1, 2, 0}));
    // Compared as numbers; as text, "10" would come before "2".
    EXPECT_LT(TypeVersion({2}), TypeVersion({10}));
    EXPECT_LT(TypeVersion(), TypeVersion({0}));
    EXPECT_GT(TypeVersion({1, 9, 0, 0}), TypeVersion({1, 2}));
    EXPECT_GE(TypeVersion({3}), TypeVersion({3}));
    EXPECT_TRUE(TypeVersion({3, 1}) != TypeVersion({3}));
    EXPECT_EQ(TypeVersion::Comparer({0xFFFFFFFFu}, {1}), 1);
    EXPECT_EQ(TypeVersion().VersionMajeure(), 0u);
    // The fourth number decides here: 128 marks the version, 127 does not.
    EXPECT_TRUE(TypeVersion({1, 2, 3, 128}).EstVersionMarquee());
    EXPECT_FALSE(TypeVersion({1, 2, 3, 127}).EstVersionMarquee());
    // The second argument fixes the length: extra numbers are cut off, missing ones are filled
    // with zeros.
    EXPECT_EQ(TypeVersion::Create(TCardinalDynArray{4, 5, 6}, 2).Numeros,
              (TCardinalDynArray{4, 5}));
    EXPECT_EQ(TypeVersion::Create(TCardinalDynArray{4}, 3).Numeros, (TCardinalDynArray{4, 0, 0}));
    EXPECT_EQ(TypeVersion({2024, 1, 7}).EnChaine(), QStringLiteral("2024.1.7"));
    // The second argument is the index of the first number written; an index past the end gives an
    // empty text.
    EXPECT_EQ(TypeVersion({2024, 1, 7}).EnChaine(QStringLiteral("-"), 1), QStringLiteral("1-7"));
    EXPECT_EQ(TypeVersion({2024}).EnChaine(QStringLiteral("."), 1), QString());
}

TEST(Version, FormesEnOctets) {
    struct Cas {
        TypeVersion version;
        QByteArray octets;
    };
    // The short form uses one byte per number. A number above 255, or a first number of 255,
    // switches to the long form: a leading FF, then four big-endian bytes per number. {1, 256}
    // thus becomes FF, 00 00 00 01, 00 00 01 00. A leading 255 cannot stay short, since it would
    // read as that marker.
    const Cas cas[] = {
        {TypeVersion(), QByteArray()},
        {{1, 2, 255}, QByteArray("\x01\x02\xFF", 3)},
        {{255, 1}, QByteArray("\xFF\x00\x00\x00\xFF\x00\x00\x00\x01", 9)},
        {{1, 256}, QByteArray("\xFF\x00\x00\x00\x01\x00\x00\x01\x00", 9)},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(QByteArray(c.version), c.octets);
        EXPECT_EQ(TypeVersion(c.octets), c.version);
    }
    EXPECT_EQ(TypeVersion(QByteArray("\xFF\x00\x00\x00\x01", 5)), TypeVersion({1}));
    try {
        // After the FF marker only three bytes remain, which is not a whole four-byte number.
        TypeVersion v(QByteArray("\xFF\x00\x00\x01", 4));
        FAIL();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Numéros de version invalides."));
    }
}

TEST(Version, VersionDuProgramme) {
    const TypeVersion &v = VersionApplication();
    EXPECT_EQ(v.Numeros.size(), 4);
    // The link is resolved first, so that the file read is the running executable itself.
    EXPECT_EQ(VersionFichier(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()), v);
    EXPECT_EQ(PlateformeApplication(), sizeof(void *) == 8 ? 1 : 0);
    // For a missing file the text variant returns an empty string, while VersionFichier throws.
    EXPECT_EQ(VersionProduitEnTexte(QStringLiteral("/pas/de/fichier")), QString());
    try {
        VersionFichier(QStringLiteral("/pas/de/fichier"));
        FAIL();
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral(
            "Impossible de lire les informations de version du fichier /pas/de/fichier\r\n")));
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral(" (2)")));
    }
}

TEST(Version, FormeStockee) {
    const TypeVersion v({1, 256, 0xFFFFFFFFu});
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) { v.Serialiser(f); });
    // The stream holds a four-byte count, then the numbers in little-endian order, unlike the
    // big-endian long form above: 256 is 00010000 here.
    EXPECT_EQ(octets, Hex("03000000 01000000 00010000 FFFFFFFF"));
    TypeVersion lue({9});
    lue.Deserialiser(Lecteur(octets).get());
    EXPECT_EQ(lue.Numeros, v.Numeros);
    lue.Deserialiser(Lecteur(Hex("00000000")).get());
    EXPECT_TRUE(lue.Numeros.isEmpty());

    // A count the stream cannot hold is refused before anything is allocated; the version
    // read into keeps its numbers.
    for (const char *hostile : {"FFFFFF7F", "FFFFFFFF", "02000000 01000000"}) {
        TypeVersion w({4, 5});
        try {
            w.Deserialiser(Lecteur(Hex(hostile)).get());
            ADD_FAILURE() << hostile;
        } catch (const EReadError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux")) << hostile;
        }
        EXPECT_EQ(w, TypeVersion({4, 5})) << hostile;
    }
}

TEST(Version, ComparateurDesChamps) {
    // The comparator takes addresses and keeps the order tested above, with {1, 2} before {1, 2,
    // 0}.
    const TComparaisonAdresses comparer = TComparerVersion::GetComparateur();
    const TypeVersion a({1, 2}), b({1, 2, 0});
    EXPECT_EQ(comparer(&a, &b), -1);
    EXPECT_EQ(comparer(&b, &a), 1);
    EXPECT_EQ(comparer(&a, &a), 0);
}

TEST(Version, FormeXml) {
    const TPtr<IDocumentXml> d = LireDocument(QStringLiteral("<EVENT/>"));
    const TypeVersion version({2024, 0, 4294967295u});
    version.SerialiserDansXml(d->documentElement());
    EXPECT_EQ(d->documentElement()->xml(),
              QStringLiteral("<EVENT><TypeVersion><Numero>2024</Numero><Numero>0</Numero>"
                             "<Numero>4294967295</Numero></TypeVersion></EVENT>"));
    TypeVersion relue({9});
    // Goes through the text and a fresh parse, so the written form itself is tested, not the nodes
    // in memory.
    relue.DeserialiserDepuisXml(LireDocument(d->xml())->documentElement());
    EXPECT_EQ(relue.Numeros, version.Numeros);

    // Laid out by hand, or without the element.
    relue.DeserialiserDepuisXml(
        LireDocument(QStringLiteral("<e>\n <TypeVersion>\n  <Numero>3</Numero>\n  <!-- n -->\n  "
                                    "<Numero>1</Numero>\n </TypeVersion>\n</e>"))
            ->documentElement());
    EXPECT_EQ(relue.Numeros, (TCardinalDynArray{3, 1}));
    // A missing element empties the version rather than leaving the numbers read before.
    relue.DeserialiserDepuisXml(LireDocument(QStringLiteral("<e/>"))->documentElement());
    EXPECT_TRUE(relue.Numeros.isEmpty());
    TypeVersion vide;
    // Writing appends an element and does not replace the one already in d, so only the end of the
    // text is compared.
    vide.SerialiserDansXml(d->documentElement());
    EXPECT_TRUE(d->documentElement()->xml().endsWith(QStringLiteral("<TypeVersion/></EVENT>")));

    EXPECT_THROW(
        relue.DeserialiserDepuisXml(
            LireDocument(QStringLiteral("<e><TypeVersion><Numero>-1</Numero></TypeVersion></e>"))
                ->documentElement()),
        EConvertError);
}
