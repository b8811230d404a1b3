/*
 * Checks how a base file's format is recognised from its leading bytes and what the matching
 * formatter class then does with names and texts. The inputs are built byte by byte from
 * little-endian words, so no sample files are needed. TListeNetFormatterClassVuz is asked for the
 * class that reads a stream, or for the version and product of a file on disk. The last two tests
 * skip the list: they take a class object through Classe() and have it make a formatter over a
 * memory stream.
 */
#include "core/serialisation/OutilsSerialisation.h"

#include "data/fichier/FormattersNetBase.h"
#include "data/fichier/ListeNetFormatterClass.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Little-endian words of T.
template <class T> QByteArray Mots(std::initializer_list<T> AMots) {
    QByteArray o;
    for (T m : AMots) {
        char b[sizeof(T)];
        qToLittleEndian(m, b);
        o.append(b, sizeof(T));
    }
    return o;
}
// Fixes the word size: a plain braced list of int literals would deduce T as int and give four
// bytes per value. Here 5715 (0x1653) becomes the two bytes 53 16.
QByteArray Mots16(std::initializer_list<uint16_t> AMots) { return Mots(AMots); }
QByteArray Mots32(std::initializer_list<uint32_t> AMots) { return Mots(AMots); }

} // namespace

// The class that takes a file, by its first bytes, in the school base's order.
TEST(ListeNetFormatterClass, ClasseQuiSaitLire) {
    struct Cas {
        QByteArray debut;
        const TClasseNetFormatter *classe;
    };
    // Padding that keeps the stream long enough for tests that look beyond the first word, so
    // those rows depend on the leading value and not on the length.
    const QByteArray zeros(300, '\0');
    const Cas cas[] = {
        {Mots16({5715, 0x0401}) + zeros, TNetFormatterVuz22::Classe()},
        {Mots16({4165}) + zeros, TWinFormatterTAV16::Classe()},
        {Mots16({3340}) + zeros, TWinFormatterTAV15::Classe()},
        {Mots16({3339}) + zeros, TWinFormatterTAV14::Classe()},
        {Mots16({2896}) + zeros, TDvnFormatterDVNMonoFichier::Classe()},
        {Mots16({48621}) + zeros, TWinFormatterTAV10::Classe()},
        {Mots16({65280}) + zeros, TDvnFormatterFichierDvn::Classe()},
        {Mots16({65520}) + zeros, TDvnFormatterFichierDvnAgrege::Classe()},
        // 65535 whatever follows, even the old single file of the sibling product.
        {Mots16({65535, 0, 3, 0, 5, 7, 0}), TWinFormatterTAVAvant10::Classe()},
        {Mots16({65535}), TWinFormatterTAVAvant10::Classe()},
        {Mots16({3, 0, 5, 7, 0}), TDvnFormatterFichierDvnAncien::Classe()},
        {Mots16({11, 0, 5, 7, 0}), nullptr},
        // Shorter than a test needs: not recognised, never a stream error.
        {Mots16({3, 0, 5}), nullptr},
        {QByteArray("\x01", 1), nullptr},
        {QByteArray(), nullptr},
    };
    const TPtr<TListeNetFormatterClassVuz> liste = Creer<TListeNetFormatterClassVuz>();
    EXPECT_EQ(liste->GetClasseEcriture(), TNetFormatterVuz22::Classe());
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.debut.toHex().left(24).constData());
        TBytesStream flux(c.debut);
        // Starts away from 0 on purpose: the class must still be found from the first bytes, and
        // the caller's position must come back as 1, even when nothing is recognised.
        flux.SetPosition(1);
        EXPECT_EQ(liste->ClasseQuiSaitLire(&flux, QStringLiteral("tav")), c.classe);
        EXPECT_EQ(flux.GetPosition(), 1);
    }
}

TEST(ListeNetFormatterClass, VersionDUnFichier) {
    QTemporaryDir dossier;
    const TPtr<TListeNetFormatterClassVuz> liste = Creer<TListeNetFormatterClassVuz>();
    struct Cas {
        const char *nom;
        QByteArray octets;
        int32_t reponse;
        TypeVersion version;
        TypeProduitOrlek produit;
    };
    const QByteArray bloc = Mots32({0, 0}) + QByteArray(40, '\0');
    // After the two leading words come the product, two zeros, the count 4 and the four version
    // numbers, so the count sits at byte 16 and 2017 at byte 20.
    const QByteArray entete14 =
        Mots16({5715, 0x0401}) + Mots32({PKV_TAV, 0, 0, 4, 2017, 0, 2, 10}) + bloc;
    // The version's place depends on the format: byte 276 (2 + 274) after 48621, byte 260 (2 +
    // 258) after 65280, and right after the marker for 65535. In "Dvn ancien" there is no marker,
    // and the leading 3 is itself the first version number.
    const Cas cas[] = {
        {"1.4", entete14, 1, {2017, 0, 2, 10}, PKV_DIZUDO},
        {"commence par 0",
         Mots16({5715, 0x0401}) + Mots32({PKV_TAV, 0, 0, 4, 0, 0, 2, 10}) + bloc,
         -1,
         {},
         PKV_NONASSIGNE},
        {"illisible", Mots16({5715, 0x0501}) + Mots32({PKV_TAV}), -1, {}, PKV_NONASSIGNE},
        {"inconnu", Mots16({1234}), -1, {}, PKV_NONASSIGNE},
        {"avant 10", Mots16({65535, 9, 1, 2, 3}), 1, {9, 1, 2, 3}, PKV_TAV},
        {"10",
         Mots16({48621}) + QByteArray(274, '\0') + Mots32({10, 1, 2, 3}),
         1,
         {10, 1, 2, 3},
         PKV_TAV},
        {"Dvn",
         Mots16({65280}) + QByteArray(258, '\0') + Mots32({8, 0, 1, 2}),
         1,
         {8, 0, 1, 2},
         PKV_DORVANE},
        {"Dvn ancien", Mots16({3, 0, 5, 7, 0}), 1, {3, 0, 5, 7}, PKV_DORVANE},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString nom = dossier.filePath(QString::fromLatin1(c.nom));
        QFile f(nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.octets);
        f.close();
        // Fresh for each case, so a refused file is compared with an empty version and not with
        // the previous answer.
        TypeVersion v;
        TypeProduitOrlek p = PKV_NONASSIGNE;
        EXPECT_EQ(liste->LireVersionFichier(nom, v, p), c.reponse);
        EXPECT_EQ(v, c.version);
        EXPECT_EQ(p, c.produit);
    }
    TypeVersion v;
    TypeProduitOrlek p;
    // A file that cannot be found answers -3, distinct from the -1 of one that is present but not
    // understood.
    EXPECT_EQ(liste->LireVersionFichier(dossier.filePath(QStringLiteral("absent")), v, p), -3);
}

TEST(ListeNetFormatterClass, TraductionDesNoms) {
    TBytesStream flux;
    const auto f = TNetFormatterVuz22::Classe()->Creer(&flux, nullptr);
    EXPECT_EQ(f->TraduireNomNetDonnee(QStringLiteral("PARTENAIRE"), {2016, 9}),
              QStringLiteral("SOURCEIDENTIFIANT"));
    // The lookup ignores case and also covers the name with its id prefix; the translated name
    // comes back in capitals.
    EXPECT_EQ(f->TraduireNomNetDonnee(QStringLiteral("idPartenaire"), {2016}),
              QStringLiteral("IDSOURCEIDENTIFIANT"));
    EXPECT_EQ(f->TraduireNomNetDonnee(QStringLiteral("PARTENAIRE"), {2017}),
              QStringLiteral("PARTENAIRE"));
    EXPECT_EQ(f->TraduireNomNetDonnee(QStringLiteral("CLASSE"), {2016}), QStringLiteral("CLASSE"));
    const auto t = TWinFormatterTAV16::Classe()->Creer(&flux, nullptr);
    EXPECT_EQ(t->TraduireNomNetDonnee(QStringLiteral("PARTENAIRE"), {2016}),
              QStringLiteral("PARTENAIRE"));
}

// The older classes write and read texts in Windows-1252, the newer in UTF-8.
TEST(ListeNetFormatterClass, EncodageDesTextes) {
    // A length of 2, then C3 A9: two characters in Windows-1252, a single one in UTF-8.
    const QByteArray octets = Hex("02000000C3A9");
    TBytesStream a(octets), b(octets);
    EXPECT_EQ(TWinFormatterTAV15::Classe()->Creer(&a, nullptr)->ReadString(), QStringLiteral("Ã©"));
    EXPECT_EQ(TWinFormatterTAV16::Classe()->Creer(&b, nullptr)->ReadString(), QStringLiteral("é"));
    TMemoryStream c;
    TWinFormatterTAV14::Classe()->Creer(&c, nullptr)->WriteString(QStringLiteral("é€"));
    // The euro sign is 80 in Windows-1252 and has no place in Latin-1, so this tells the two
    // apart; the length is 2 bytes, where UTF-8 would take 5.
    EXPECT_EQ(c.Octets(), Hex("02000000E980"));
}
