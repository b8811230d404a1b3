/*
 * Checks the text form of the formatter, the cache that keeps a text file open, and the file
 * stream. Each value becomes one line ending in CR LF, indented by the number of open elements,
 * and a header is written only at the start of an empty stream. Most formatter tests go through a
 * helper that runs a writing function and returns the resulting text. The cache tests follow a
 * file through opening, switching to another path and reopening, since who holds the file decides
 * whether others may write to it.
 */
#include "core/serialisation/FormateurTexte.h"

#include "core/dates/FuseauHoraireTemporaire.h"
#include "core/objets/MessageException.h"
#include "core/serialisation/FluxFichier.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/OutilsSerialisation.h"
#include "core/texte/FluxTexte.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

enum class TypeSaisonEssai : uint8_t { Hiver, Ete };
TAV_INFO_TYPE_ENUMERATION(TypeSaisonEssai, u"Hiver", u"Ete")

struct TEnsembleSaisonsEssai {
    // One bit per season, so the value 1 used below holds just the first, Hiver.
    uint8_t Octet;
};
TAV_INFO_TYPE_ENSEMBLE(TEnsembleSaisonsEssai, TypeSaisonEssai, 0, 1)

namespace {

using TEcritureTexte = std::function<void(TFormateurTexte *)>;

// What AEcrire writes through a text formatter with the unit "  " and the header AEntete.
QString Texte(const TEcritureTexte &AEcrire, const QString &AEntete = QString()) {
    const auto f =
        CreerPossede<TFormateurTexte>(QStringConverter::Utf8, nullptr, false, AEntete, u"  "_s);
    AEcrire(f.get());
    // The formatter was created with a null stream, and the cast relies on it having made a
    // TMemoryStream for itself.
    return QString::fromUtf8(static_cast<TMemoryStream *>(f->GetStream())->Octets());
}

// A text form without decoration: tokens side by side.
class TFormateurBrutEssai : public TCustomFormateurTexte {
public:
    // With the element methods emptied, only the base class's handling of tokens and header shows
    // in the output.
    TFormateurBrutEssai()
        : TCustomFormateurTexte(QStringConverter::Utf8, nullptr, false, u"<entête>"_s) {}
    void WriteStartElement(const QString &) override {}
    void ReadStartElement(const QString &) override {}
    void WriteEndElement() override {}
    void ReadEndElement() override {}
};

// It has no trace form of its own, so a trace request ends in Serialiser. The empty string is
// there to show that an empty value still takes up a line.
class TFicheEssai : public TObjetSerialisable {
    TAV_CLASSE_SERIALISABLE(TFicheEssai, TObjetSerialisable)
public:
    using TObjetSerialisable::TObjetSerialisable;
    void Serialiser(IFormatter *AFormateur, TClass) override {
        AFormateur->WriteInteger(42);
        AFormateur->WriteString(QString());
    }
};

} // namespace

TEST(FormateurTexte, UnJetonParLigne) {
    // 60 bytes give 60 / 3 * 4 = 80 Base64 characters, all '/' since every bit is set. The line
    // breaks after 76, which leaves 4 for the second line.
    const QByteArray soixante(60, '\xFF');
    struct Cas {
        const char *nom;
        TEcritureTexte ecrire;
        QString ligne;
    };
    // The way a value is written matters: WriteBoolean gives "true", but the same value written by
    // type gives "True", the name in its type information. Numbers use a point as decimal
    // separator and a capital E, and the smallest and largest integers keep all their digits.
    const Cas cas[] = {
        {"Boolean", [](TFormateurTexte *f) { f->WriteBoolean(true); }, u"true"_s},
        {"Boolean faux", [](TFormateurTexte *f) { f->WriteBoolean(false); }, u"false"_s},
        {"ShortInt", [](TFormateurTexte *f) { f->WriteShortInt(-128); }, u"-128"_s},
        {"Int64", [](TFormateurTexte *f) { f->WriteInt64(std::numeric_limits<int64_t>::min()); },
         u"-9223372036854775808"_s},
        {"Cardinal", [](TFormateurTexte *f) { f->WriteLongWord(4294967295u); }, u"4294967295"_s},
        {"UInt64", [](TFormateurTexte *f) { f->WriteUInt64(std::numeric_limits<uint64_t>::max()); },
         u"18446744073709551615"_s},
        {"Double", [](TFormateurTexte *f) { f->WriteDouble(-1.5e-7); }, u"-1.5E-7"_s},
        {"Single", [](TFormateurTexte *f) { f->WriteSingle(0.5f); }, u"0.5"_s},
        {"DateTime 0", [](TFormateurTexte *f) { f->WriteDateTime(0); }, u"0"_s},
        {"Char", [](TFormateurTexte *f) { f->WriteChar(u'é'); }, u"é"_s},
        {"String", [](TFormateurTexte *f) { f->WriteString(u"a <b> & c"_s); }, u"a <b> & c"_s},
        {"GUID",
         [](TFormateurTexte *f) { f->WriteGUID(GuidDe("{0102030A-0506-0708-090A-0B0C0D0E0F1F}")); },
         u"{0102030A-0506-0708-090A-0B0C0D0E0F1F}"_s},
        {"Bytes", [](TFormateurTexte *f) { f->WriteBytes(Hex("010203")); }, u"AQID"_s},
        {"Bytes sur deux lignes", [&](TFormateurTexte *f) { f->WriteBytes(soixante); },
         QString(76, u'/') + u"\r\n////"_s},
        {"Buffer", [](TFormateurTexte *f) { f->WriteBuffer("\x01\x02\x03", 3); }, u"AQID"_s},
        {"Boolean par type", [](TFormateurTexte *f) { f->GetMethodesParametrees()->Write(true); },
         u"True"_s},
        {"Enumeration par type",
         [](TFormateurTexte *f) { f->GetMethodesParametrees()->Write(TypeSaisonEssai::Ete); },
         u"Ete"_s},
        {"Double par type", [](TFormateurTexte *f) { f->GetMethodesParametrees()->Write(2.0); },
         u"2"_s},
    };
    // The helper returns the whole text, so this also proves that no header or indentation slips
    // in when neither is asked for.
    for (const Cas &c : cas) EXPECT_EQ(Texte(c.ecrire), c.ligne + u"\r\n"_s) << c.nom;
}

TEST(FormateurTexte, CeQuiNAPasDeFormeTexte) {
    // The type has the values 0 and 1, so 2 has no name to write. The message and the exception
    // class are checked in two separate runs.
    EXPECT_EQ(MessageDe([] {
                  Texte([](TFormateurTexte *f) {
                      f->GetMethodesParametrees()->Write(TypeSaisonEssai(2));
                  });
              }),
              u"Erreur d'écriture dans le flux"_s);
    EXPECT_THROW(
        Texte([](TFormateurTexte *f) { f->GetMethodesParametrees()->Write(TypeSaisonEssai(2)); }),
        ERangeError);
    // Sets and dynamic arrays are refused even when their content is valid; the message names the
    // kind of type.
    EXPECT_EQ(MessageDe([] {
                  Texte([](TFormateurTexte *f) {
                      f->GetMethodesParametrees()->Write(TEnsembleSaisonsEssai{1});
                  });
              }),
              u"TFormateurTexte.Write () ne sait pas écrire une donnée de type tkSet"_s);
    EXPECT_EQ(MessageDe([] {
                  Texte([](TFormateurTexte *f) {
                      f->GetMethodesParametrees()->Write(QList<int32_t>{1});
                  });
              }),
              u"TFormateurTexte.Write () ne sait pas écrire une donnée de type tkDynArray"_s);
}

TEST(FormateurTexte, DatesEnHeureLocaleAvecLeDecalage) {
    // A date is a number of days since 30 December 1899, and its fraction is the time of day: 8.5
    // / 24 is 08:30. Counting the days with QDate keeps the time zone out of the input.
    const double jour = double(QDate(1899, 12, 30).daysTo(QDate(2017, 9, 4)));
    const double hiver = double(QDate(1899, 12, 30).daysTo(QDate(2017, 1, 15)));
    {
        const TFuseauHoraireTemporaire paris("Europe/Paris");
        EXPECT_EQ(Texte([&](TFormateurTexte *f) { f->WriteDateTime(jour + 8.5 / 24); }),
                  u"2017-09-04T08:30:00.000+02:00\r\n"_s);
        // 0.75 is 18:00 and 1 / 86400000 of a day is one millisecond, so the last digit shows
        // whether the conversion loses it to rounding. The offset is +01:00 in January against
        // +02:00 in September, so it has to come from the date written, not from today's.
        EXPECT_EQ(
            Texte([&](TFormateurTexte *f) { f->WriteDateTime(hiver + 0.75 + 1.0 / 86400000); }),
            u"2017-01-15T18:00:00.001+01:00\r\n"_s);
    }
    {
        const TFuseauHoraireTemporaire utc("UTC");
        // A zero offset is written Z, not +00:00.
        EXPECT_EQ(Texte([&](TFormateurTexte *f) { f->WriteDateTime(jour); }),
                  u"2017-09-04T00:00:00.000Z\r\n"_s);
        // Before the origin the fraction still runs forward from midnight.
        EXPECT_EQ(Texte([](TFormateurTexte *f) { f->WriteDateTime(-1.25); }),
                  u"1899-12-29T06:00:00.000Z\r\n"_s);
    }
    {
        const TFuseauHoraireTemporaire montreal("America/Montreal");
        EXPECT_EQ(Texte([&](TFormateurTexte *f) { f->WriteDateTime(hiver); }),
                  u"2017-01-15T00:00:00.000-05:00\r\n"_s);
    }
}

TEST(FormateurTexte, IndentationParElementEtTraceDUnObjet) {
    const auto fiche = CreerPossede<TFicheEssai>(false);
    const QString texte = Texte([&](TFormateurTexte *f) {
        f->WriteStartElement(u"Liste"_s);
        f->WriteObject(fiche->CommeInterface(), TFSPourTrace::ClassType());
        f->WriteEndElement();
        f->WriteBoolean(true);
    });
    // An element writes its name on a line and indents what follows by one unit. NomMetaInfo is
    // closed again before the object's own values, which is why 42 stands level with it, under
    // Objet. The last line is back at the margin because both Objet and Liste have been closed.
    EXPECT_EQ(texte, u"Liste\r\n"
                     "  Objet\r\n"
                     "    NomMetaInfo\r\n"
                     "      TFICHEESSAI\r\n"
                     "    42\r\n"
                     "    \r\n"
                     "true\r\n"_s);
    // Unbalanced ends never indent below the margin.
    EXPECT_EQ(Texte([](TFormateurTexte *f) {
                  f->WriteEndElement();
                  f->WriteInteger(1);
              }),
              u"1\r\n"_s);
}

TEST(FormateurTexte, LEnteteSeulementEnDebutDeFlux) {
    EXPECT_EQ(Texte(
                  [](TFormateurTexte *f) {
                      f->WriteInteger(1);
                      f->WriteInteger(2);
                  },
                  u"# journal\r\n"_s),
              u"# journal\r\n1\r\n2\r\n"_s);
    // Without line ends an empty string adds no characters, and the header waits for the first
    // token that has some. The stream therefore stays empty here, and the header then appears once
    // before "a7".
    const auto brut = CreerPossede<TFormateurBrutEssai>();
    brut->WriteString(QString());
    EXPECT_EQ(brut->GetStream()->GetSize(), 0);
    brut->WriteString(u"a"_s);
    brut->WriteInteger(7);
    EXPECT_EQ(static_cast<TMemoryStream *>(brut->GetStream())->Octets(), "<entête>a7"_ba);
}

TEST(FormateurTexte, LaFormeTexteNeLitPas) {
    const auto f =
        CreerPossede<TFormateurTexte>(QStringConverter::Utf8, nullptr, false, QString(), u"  "_s);
    // Reading a string gives an empty one instead of failing, and the typed reads fail when they
    // try to convert that empty text.
    EXPECT_EQ(f->ReadString(), QString());
    EXPECT_EQ(MessageDe([&] { f->ReadBoolean(); }), u"'' n'est pas une valeur booléenne"_s);
    EXPECT_THROW(f->ReadInteger(), EConvertError);
}

class CacheFormateurFichierTexte : public ::testing::Test {
protected:
    QString Chemin(const char *ANom) const { return FDossier.filePath(QString::fromLatin1(ANom)); }
    // Returns "?" when the file cannot be opened, so a missing file does not look like an empty
    // one.
    QString Contenu(const char *ANom) const {
        QFile f(Chemin(ANom));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : u"?"_s;
    }

    QTemporaryDir FDossier;
};

TEST_F(CacheFormateurFichierTexte, LEnteteUneFoisPuisALaSuite) {
    {
        TCacheFormateurFichierTexte cache(u"Journal\r\n"_s);
        IFormatter *f = cache.GetFormateur(Chemin("a.txt"));
        f->WriteString(u"un"_s);
        // Asking again for the current path must give the same formatter; opening the file a
        // second time would meet the cache's own lock.
        EXPECT_EQ(cache.GetFormateur(Chemin("a.txt")), f);
        // Held, the file refuses other writers.
        EXPECT_THROW(TFileStream(Chemin("a.txt"), TModeFichier::Ecriture, true), EFOpenError);
        cache.GetFormateur(Chemin("b.txt"))->WriteString(u"autre"_s);
        // The first file is closed: a writer may take it.
        EXPECT_NO_THROW(TFileStream(Chemin("a.txt"), TModeFichier::Ecriture, true));
    }
    // A later run appends below what is there, without a second header.
    TCacheFormateurFichierTexte cache(u"Journal\r\n"_s);
    cache.GetFormateur(Chemin("a.txt"))->WriteString(u"deux"_s);
    // The cache still holds a.txt while it is read here, so each write must reach the file at
    // once, without waiting for the cache to close it.
    EXPECT_EQ(Contenu("a.txt"), u"Journal\r\nun\r\ndeux\r\n"_s);
    EXPECT_EQ(Contenu("b.txt"), u"Journal\r\nautre\r\n"_s);
}

TEST_F(CacheFormateurFichierTexte, UnDossierAbsentEstUneErreurClaire) {
    // The braces matter: with cache(QString()) the line would declare a function.
    TCacheFormateurFichierTexte cache{QString()};
    // The missing folder is not created; the failure to open is passed on to the caller.
    EXPECT_THROW(cache.GetFormateur(Chemin("absent/a.txt")), EFOpenError);
}

TEST(FluxFichier, LectureEcritureEtPosition) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"flux.bin"_s);
    TFileStream flux(chemin, TModeFichier::Creer);
    flux.WriteBuffer("abcdef", 6);
    EXPECT_EQ(flux.GetSize(), 6);
    // Moving past the end does not grow the file: a read there returns 0 bytes. The one-byte write
    // at position 10 then makes the size 11.
    flux.SetPosition(10);
    char c = 0;
    EXPECT_EQ(flux.Read(&c, 1), 0);
    flux.WriteBuffer("z", 1);
    EXPECT_EQ(flux.GetSize(), 11);
    flux.SetPosition(2);
    char lus[3] = {};
    flux.ReadBuffer(lus, 3);
    EXPECT_EQ(QByteArray(lus, 3), "cde"_ba);
    flux.SetSize(4);
    // Cutting the file to 4 bytes leaves nothing after the new end, so the exact read that follows
    // must throw and not return a short count.
    EXPECT_EQ(flux.Seek(0, TSeekOrigin::soEnd), 4);
    EXPECT_THROW(flux.ReadBuffer(lus, 1), EReadError);
    EXPECT_THROW(TFileStream(dossier.filePath(u"absent.bin"_s), TModeFichier::Lecture),
                 EFOpenError);
}
