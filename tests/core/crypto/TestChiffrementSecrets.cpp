/*
 * Tests the cipher that protects stored logins and passwords, from its raw key stream up to the
 * two value types and the sort keys of logins. An enciphered value is 4 random key bytes followed
 * by padded 16-byte blocks, and the stream also depends on initial words taken from a setting.
 * Because the key is random, two encipherings of one text differ, so the tests compare deciphered
 * values or rebuild the stream with a known key. The setting's reader is shared by the whole
 * process; tests that depend on a particular setting replace it for the length of a scope.
 */
#include "core/crypto/ChiffrementSecrets.h"
#include "core/crypto/LoginChiffre.h"
#include "core/crypto/MotDePasseChiffre.h"

#include "core/objets/MessageException.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Locale.h"
#include "core/socle/ParametresLocaleTemporaires.h"
#include "core/types/TypesChiffres.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray Hexa(const char *ATexte) { return QByteArray::fromHex(ATexte); }

// Enciphered by a separate implementation of the cipher under the built-in initial words.
struct CasReference {
    const char *Texte;
    // Hexadecimal, the first 4 bytes being the key. "abc" takes one block, 3 bytes and 13 of
    // padding; the second text is 26 bytes in UTF-8 and takes two blocks, with 6 of padding.
    const char *Chiffre;
};
const CasReference Reference[] = {
    {"abc", "01020304B197566CF1207D79A1E1C7F4899C6396"},
    {"Jérôme.Dupont@exemple.fr",
     "DEADBEEF39F1A8B78145CD3B5C371A43FF3E3907EFFF6BAC3281F164072BD9A60FD54C47"},
};
// "abc" in the legacy login form under the key 09 08 07 06.
const char LoginV1Abc[] =
    "090807061076315D2A5BC3C55E64F002181E37933F474D9908093A403040959FA4BA489552A01B2C65B74A4B"
    "C3D085CDA6B1C7D8273B5265E7FF3F9AC0C40457F03C79DC";

// LireReglage receives no context, so the value it must return lives in these two variables.
QString GReglage;
bool GReglagePresent = false;
// False means that no setting exists, which selects the built-in words; AValeur is then left
// untouched.
bool LireReglage(QString &AValeur) {
    if (GReglagePresent) AValeur = GReglage;
    return GReglagePresent;
}

// Puts a setting of the test's own in place, and gives the program's reader back.
class TReglageTemporaire {
public:
    // A null string stands for no setting, while an empty but non-null one is a setting that is
    // present and malformed. The variables are filled before the reader is installed, so it never
    // returns an earlier value.
    explicit TReglageTemporaire(const QString &AValeur) {
        GReglage = AValeur;
        GReglagePresent = !AValeur.isNull();
        FAncien = DefinirLecteurCleChiffrementSecrets(&LireReglage);
    }
    // Only the reader is restored, not the two variables, so these objects are to be used one
    // after another and not nested.
    ~TReglageTemporaire() { DefinirLecteurCleChiffrementSecrets(FAncien); }

private:
    TLecteurCleChiffrementSecrets FAncien;
};

} // namespace

TEST(ChiffrementSecrets, FormeDeReference) {
    // Braces are required: with parentheses this line would declare a function.
    TReglageTemporaire defaut{QString()};
    for (const auto &c : Reference) {
        SCOPED_TRACE(c.Texte);
        const QString texte = QString::fromUtf8(c.Texte);
        EXPECT_EQ(DechiffrerTexte(Hexa(c.Chiffre)), texte);
        // Enciphered here, with the fixture's key put in front, it gives the fixture's bytes.
        const QByteArray ici = ChiffrerTexte(texte);
        // The key in ici is random, so its bytes cannot be compared with the fixture. Only its
        // size is used, to lay out a buffer starting with the fixture's key.
        QByteArray avecCle = Hexa(c.Chiffre).left(4) + QByteArray(ici.size() - 4, '\0');
        const QByteArray clair = texte.toUtf8();
        const int p = int(ici.size()) - 4;
        // Padding is done by hand, with the count as the value of the bytes added: for "abc", p is
        // 16 and 13 bytes of value 13 follow the text.
        QByteArray bloc = clair + QByteArray(p - int(clair.size()), char(p - clair.size()));
        AppliquerFluxChiffrant(bloc.constData(), avecCle.data() + 4, p, avecCle.constData(), 4);
        EXPECT_EQ(avecCle, Hexa(c.Chiffre));
        EXPECT_EQ(DechiffrerTexte(ici), texte);
    }
}

TEST(ChiffrementSecrets, LongueursEtRemplissage) {
    struct Cas {
        int Longueur, Stockee;
    };
    // The stored size is (length / 16 + 1) * 16 + 4. A text that already fills its blocks gets a
    // whole block of padding, so 15 gives 20 but 16 gives 36, and an empty text still takes 20.
    for (const Cas &c :
         {Cas{0, 20}, Cas{1, 20}, Cas{15, 20}, Cas{16, 36}, Cas{17, 36}, Cas{32, 52}}) {
        SCOPED_TRACE(c.Longueur);
        const QByteArray clair(c.Longueur, 'x');
        const QByteArray chiffre = ChiffrerOctets(clair);
        EXPECT_EQ(chiffre.size(), c.Stockee);
        EXPECT_EQ(DechiffrerOctets(chiffre), clair);
    }
    // Forms that cannot be: empty, a key alone, not whole blocks, a padding count wrong.
    QByteArray r("reste");
    const QByteArray bon = ChiffrerOctets("abc");
    QByteArray altere = bon;
    // Byte 19 is the last of the only block, where the padding count lies.
    altere[19] = char(altere[19] ^ 0x01);
    for (const QByteArray &f :
         {QByteArray(), QByteArray(4, 'k'), bon.left(19), bon + 'x', altere}) {
        EXPECT_FALSE(EssayerDechiffrerOctets(f, r));
        EXPECT_TRUE(r.isEmpty());
        EXPECT_EQ(MessageDe([&] { DechiffrerOctets(f); }),
                  QStringLiteral("Erreur de déchiffrement."));
    }
}

TEST(ChiffrementSecrets, ClesParValeurDuSystemeAleatoire) {
    QSet<QByteArray> cles;
    // With 32-bit keys, the chance of a repeat among eight draws is below one in a hundred
    // million.
    for (int i = 0; i < 8; ++i) cles.insert(ChiffrerTexte(QStringLiteral("même texte")).left(4));
    EXPECT_EQ(cles.size(), 8);
}

TEST(ChiffrementSecrets, FluxDeTailleImpaire) {
    char tampon[3] = {1, 2, 3};
    const uint8_t cle[4] = {1, 2, 3, 4};
    // An odd size is refused before the buffer is touched: the final checks for 1 and 2 rely on
    // it.
    EXPECT_THROW(AppliquerFluxChiffrant(tampon, tampon, 3, cle, 4), ERangeError);
    // In place, twice, gives the bytes back.
    AppliquerFluxChiffrant(tampon, tampon, 2, cle, 4);
    AppliquerFluxChiffrant(tampon, tampon, 2, cle, 4);
    EXPECT_EQ(tampon[0], 1);
    EXPECT_EQ(tampon[1], 2);
}

TEST(ChiffrementSecrets, ReglageDeLaCle) {
    const QByteArray sousDefaut = Hexa(Reference[0].Chiffre);
    {
        // The built-in words written out read the same as no setting.
        TReglageTemporaire ecrit(
            TexteValeursInitialesGenerateur(ValeursInitialesGenerateurParDefaut));
        EXPECT_EQ(DechiffrerTexte(sousDefaut), QStringLiteral("abc"));
    }
    {
        // The 24 digits are six 16-bit words in order: the first four digits, 0123, give A0 and
        // the last four, 4567, give CB.
        TReglageTemporaire autre(QStringLiteral("0123456789ABCDEF01234567"));
        EXPECT_EQ(ValeursInitialesGenerateur().A0, 0x0123);
        EXPECT_EQ(ValeursInitialesGenerateur().CB, 0x4567);
        QString t;
        // The other words give another stream, and the padding no longer checks out. The bytes are
        // fixed, so this outcome does not vary between runs.
        EXPECT_FALSE(EssayerDechiffrerTexte(sousDefaut, t));
        TypeLoginChiffre l;
        // The 8 digits added are the comparison mode, 1, low byte first.
        l.SetValeurHexa(QString::fromLatin1(Reference[0].Chiffre) + QStringLiteral("01000000"));
        EXPECT_EQ(MessageDe([&] { l.ValeurEnClair(); }),
                  QStringLiteral("Erreur de déchiffrement."));
        // Kept as it was: it reads again under the right setting.
        EXPECT_EQ(l.FValeurChiffree, sousDefaut);
        const QByteArray ici = ChiffrerTexte(QStringLiteral("sous une autre clé"));
        EXPECT_EQ(DechiffrerTexte(ici), QStringLiteral("sous une autre clé"));
        // Once the key is forgotten, the words must come from the setting again, and the text
        // still has to read.
        OublierCleChiffrementSecrets();
        EXPECT_EQ(DechiffrerTexte(ici), QStringLiteral("sous une autre clé"));
    }
    // In order: empty, too short, lower case, one digit too many, and a character that is not
    // hexadecimal.
    for (const char *mal : {"", "0123", "0123456789abcdef01234567", "0123456789ABCDEF012345678",
                            "0123456789ABCDEF0123456G"}) {
        SCOPED_TRACE(mal);
        TReglageTemporaire malforme(QString::fromLatin1(mal));
        const QString attendu = QStringLiteral("Le réglage \"CleChiffrementSecrets\" est incorrect "
                                               ": 24 chiffres hexadécimaux attendus.");
        // Enciphering is refused as well, so nothing gets stored under words nobody chose.
        EXPECT_EQ(MessageDe([] { ChiffrerTexte(QStringLiteral("x")); }), attendu);
        EXPECT_EQ(MessageDe([&] { DechiffrerTexte(sousDefaut); }), attendu);
        // Refused each time, never replaced by the built-in words.
        EXPECT_EQ(MessageDe([] { ValeursInitialesGenerateur(); }), attendu);
    }
    // No temporary setting is left here, so this passes only if the reader that was in place
    // before the test leads to the built-in words.
    EXPECT_EQ(DechiffrerTexte(sousDefaut), QStringLiteral("abc"));
}

TEST(ChiffrementSecrets, LoginEtMotDePasse) {
    // Create trims the text first: blanks alone become an empty login, which is still enciphered,
    // as one block of padding.
    const TypeLoginChiffre vide = TypeLoginChiffre::Create(QStringLiteral("  \t"));
    EXPECT_EQ(vide.FValeurChiffree.size(), 20);
    EXPECT_EQ(vide.ValeurEnClair(), QString());
    EXPECT_EQ(TypeLoginChiffre::Create(QStringLiteral("0123456789abcdef")).FValeurChiffree.size(),
              36);

    const auto a = TypeLoginChiffre::Create(QStringLiteral(" Dupont\n")),
               b = TypeLoginChiffre::Create(QStringLiteral("dUPONT"));
    EXPECT_EQ(a.ValeurEnClair(), QStringLiteral("Dupont"));
    // Same text, different random keys: equality has to be decided on deciphered values, never on
    // the bytes.
    EXPECT_NE(a.FValeurChiffree,
              TypeLoginChiffre::Create(QStringLiteral("Dupont")).FValeurChiffree);
    EXPECT_TRUE(a.MemeValeurQue(b));
    EXPECT_TRUE(a.MemeValeurQue(QStringLiteral("  DUPONT ")));
    // Mode 0 replaces the login's own mode and takes case into account; the collation puts lower
    // case first, so "Dupont" comes after "dUPONT".
    EXPECT_EQ(TypeLoginChiffre::Comparer(a, b, 0), 1);
    EXPECT_EQ(a.CleDeComparaison(), QStringLiteral("dupont"));
    EXPECT_EQ(TypeLoginChiffre::ComparerSansCasseNiAccents(
                  TypeLoginChiffre::Create(QStringLiteral("Hélène")),
                  TypeLoginChiffre::Create(QStringLiteral("HELENE"))),
              0);
    // Without a mode argument a login ignores case but still tells accents apart, unlike the
    // comparison just above.
    EXPECT_EQ(TypeLoginChiffre::Comparer(TypeLoginChiffre::Create(QStringLiteral("Hélène")),
                                         TypeLoginChiffre::Create(QStringLiteral("HELENE"))),
              1);

    const auto p = TypeMotDePasseChiffre::Create(QStringLiteral("Secret")),
               q = TypeMotDePasseChiffre::Create(QStringLiteral("secret"));
    EXPECT_FALSE(p.MemeValeurQue(q));
    EXPECT_FALSE(p.MemeValeurQue(QStringLiteral("secret")));
    EXPECT_TRUE(p.MemeValeurQue(TypeMotDePasseChiffre::Create(QStringLiteral("Secret"))));
    // Exactly: characters the collation ignores still make another password.
    for (const QString &autre : {QStringLiteral("Sec\u200Bret"), QStringLiteral("Sec\u00ADret")}) {
        EXPECT_FALSE(p.MemeValeurQue(TypeMotDePasseChiffre::Create(autre))) << qPrintable(autre);
        EXPECT_FALSE(p.MemeValeurQue(autre)) << qPrintable(autre);
        EXPECT_NE(TypeMotDePasseChiffre::Comparer(p, TypeMotDePasseChiffre::Create(autre)), 0);
    }

    // A value never assigned is not an enciphered empty text: reading it fails, where the blank
    // login above gives an empty string.
    EXPECT_EQ(MessageDe([] { TypeLoginChiffre().ValeurEnClair(); }),
              QStringLiteral("Erreur de déchiffrement."));
    EXPECT_EQ(MessageDe([] { TypeMotDePasseChiffre().ValeurEnClair(); }),
              QStringLiteral("Erreur de déchiffrement."));
    // Two values never assigned are the same value.
    EXPECT_EQ(TypeLoginChiffre::Comparer(TypeLoginChiffre(), TypeLoginChiffre()), 0);
}

TEST(ChiffrementSecrets, FormesAnciennes) {
    TReglageTemporaire defaut{QString()};
    TypeLoginChiffreV1 ancien;
    const QByteArray octets = Hexa(LoginV1Abc);
    // An assertion, because the copy below reads exactly 68 bytes.
    ASSERT_EQ(octets.size(), 68);
    std::memcpy(ancien.Mots.data(), octets.constData(), 68);
    const TypeLoginChiffre l(ancien);
    EXPECT_EQ(l.ValeurEnClair(), QStringLiteral("abc"));
    EXPECT_EQ(l.FModeComparaison, 1u);

    // A legacy password of 12 characters, made with the stream of a key of its own.
    TypeMotDePasseChiffreV1 mdp;
    const uint8_t cle[4] = {0xA1, 0xB2, 0xC3, 0xD4};
    const QString clair = QStringLiteral("MotDePasse12");
    std::memcpy(mdp.Mots.data(), cle, 4);
    // The legacy password is enciphered as UTF-16, not UTF-8: 12 characters make 24 bytes, placed
    // right after the 4 key bytes.
    AppliquerFluxChiffrant(clair.utf16(), reinterpret_cast<char *>(mdp.Mots.data()) + 4, 24, cle,
                           4);
    const TypeMotDePasseChiffre p(mdp);
    EXPECT_EQ(p.ValeurEnClair(), clair);
    // Converted, it compares without regard to case.
    EXPECT_TRUE(p.MemeValeurQue(TypeMotDePasseChiffre::Create(QStringLiteral("motdepasse12"))));
}

TEST(ChiffrementSecrets, FormeTexteStockee) {
    const auto l = TypeLoginChiffre::Create(QStringLiteral("abc"));
    const auto p = TypeMotDePasseChiffre::Create(QStringLiteral("abc"));
    // The text ends with the comparison mode as 4 bytes, low byte first: 1 for a login, 0 for a
    // password, which is compared exactly.
    EXPECT_TRUE(l.ValeurHexa().endsWith(QStringLiteral("01000000")));
    EXPECT_TRUE(p.ValeurHexa().endsWith(QStringLiteral("00000000")));
    EXPECT_EQ(l.ValeurHexa().size(), 2 * 20 + 8);

    TypeLoginChiffre relu;
    relu.SetValeurHexa(l.ValeurHexa());
    EXPECT_EQ(relu.FValeurChiffree, l.FValeurChiffree);
    EXPECT_EQ(relu.FModeComparaison, 1u);
    EXPECT_EQ(relu.ValeurEnClair(), QStringLiteral("abc"));

    // In order: too short to hold the mode, half a byte before the mode, lower-case digits, and a
    // character that is not hexadecimal. The third relies on at least one letter among the 40
    // digits of the value, which is practically certain.
    for (const QString &mal : {QStringLiteral("0100000"), QStringLiteral("A01000000"),
                               l.ValeurHexa().toLower(), l.ValeurHexa().replace(3, 1, u'Z')}) {
        SCOPED_TRACE(mal.toStdString());
        TypeLoginChiffre v = l;
        EXPECT_THROW(v.SetValeurHexa(mal), EConvertError);
        // The refusal must come before either field is changed, so a failed read leaves the login
        // whole.
        EXPECT_EQ(v.FValeurChiffree, l.FValeurChiffree);
        EXPECT_EQ(v.FModeComparaison, 1u);
    }
}

TEST(ChiffrementSecrets, PermutationAleatoire) {
    for (int n : {0, 1, 7, 100}) {
        QList<int32_t> p = PermutationAleatoire(n);
        ASSERT_EQ(p.size(), n);
        // Once sorted, position i must hold i, which proves that the numbers from 0 to n - 1
        // appear exactly once. Sizes 0 and 1 are the limits.
        std::sort(p.begin(), p.end());
        for (int i = 0; i < n; ++i) EXPECT_EQ(p[i], i);
    }
}

// The kept sort keys order logins exactly as their plain texts compare, hyphens and
// apostrophes included.
TEST(ChiffrementSecrets, LoginsComparesParLeurCleDeTri) {
    const char16_t *paires[][2] = {
        {u"Bob", u"bob"},
        {u"Élise", u"elise"},
        {u"Jean-Marc", u"JeanMarc"},
        {u"jean-marc", u"JEAN-MARC"},
        {u"l'eau", u"leau"},
        {u"co-op", u"col"},
        {u"abc", u"abd"},
        {u"zb", u"äb"},
    };
    constexpr uint32_t mode = OptionComparaisonSansCasse | OptionComparaisonSansAccents;
    for (const auto &p : paires) {
        const auto a = TypeLoginChiffre::Create(QString::fromUtf16(p[0])),
                   b = TypeLoginChiffre::Create(QString::fromUtf16(p[1]));
        SCOPED_TRACE(QString::fromUtf16(p[0]).toStdString());
        // Both orders are compared, so a key that gave the right answer one way only would show.
        EXPECT_EQ(TypeLoginChiffre::ComparerSansCasseNiAccents(a, b),
                  TypeLoginChiffre::Comparer(a, b, mode));
        EXPECT_EQ(TypeLoginChiffre::ComparerSansCasseNiAccents(b, a),
                  TypeLoginChiffre::Comparer(b, a, mode));
        // The comparer a table gives its login field.
        EXPECT_EQ(ComparerLoginsSansCasseNiAccents(&a, &b), TypeLoginChiffre::Comparer(a, b, mode));
        EXPECT_EQ(ComparerLoginsSansCasseNiAccents(&b, &a), TypeLoginChiffre::Comparer(b, a, mode));
    }
}

// A login's sort key follows every change of the login: its value, its enciphered bytes,
// the comparison locale and the cipher's setting.
TEST(ChiffrementSecrets, LaCleDeTriDUnLoginSuitSesChangements) {
    const TypeLoginChiffre bob = TypeLoginChiffre::Create(QStringLiteral("Bob"));
    const TypeLoginChiffre zoe = TypeLoginChiffre::Create(QStringLiteral("zoé"));
    const TypeLoginChiffre autreZoe = TypeLoginChiffre::Create(QStringLiteral("ZOE"));
    // The four changes all turn "alice" into a spelling of "zoé", moving the login from before
    // "Bob" to after it. A stale key would still answer -1. The last one writes the enciphered
    // bytes directly, without calling a method of the login that could discard the key.
    const struct {
        const char *Nom;
        std::function<void(TypeLoginChiffre &)> Changer;
    } changements[] = {
        {"Affecter", [](TypeLoginChiffre &l) { l.Affecter(QStringLiteral("Zoe")); }},
        {"SetValeurHexa", [&](TypeLoginChiffre &l) { l.SetValeurHexa(autreZoe.ValeurHexa()); }},
        {"copie", [&](TypeLoginChiffre &l) { l = autreZoe; }},
        {"octets", [&](TypeLoginChiffre &l) { l.FValeurChiffree = autreZoe.FValeurChiffree; }},
    };
    for (const auto &c : changements) {
        SCOPED_TRACE(c.Nom);
        TypeLoginChiffre l = TypeLoginChiffre::Create(QStringLiteral("alice"));
        // A copy shares the key made before it changed.
        const TypeLoginChiffre avant = l;
        // These comparisons also serve to build the key before the change; without them there
        // would be nothing stale to detect.
        EXPECT_EQ(TypeLoginChiffre::ComparerSansCasseNiAccents(l, bob), -1);
        EXPECT_EQ(TypeLoginChiffre::ComparerSansCasseNiAccents(l, zoe), -1);
        c.Changer(l);
        EXPECT_EQ(TypeLoginChiffre::ComparerSansCasseNiAccents(l, bob), 1);
        EXPECT_EQ(TypeLoginChiffre::ComparerSansCasseNiAccents(bob, l), -1);
        EXPECT_EQ(TypeLoginChiffre::ComparerSansCasseNiAccents(l, zoe), 0);
        // The copy must keep the old order: renewing the key of l may not alter what avant shares.
        EXPECT_EQ(TypeLoginChiffre::ComparerSansCasseNiAccents(avant, bob), -1);
    }

    const TypeLoginChiffre ab = TypeLoginChiffre::Create(QStringLiteral("äb")),
                           zb = TypeLoginChiffre::Create(QStringLiteral("zb"));
    EXPECT_EQ(TypeLoginChiffre::ComparerSansCasseNiAccents(ab, zb), -1);
    {
        // Starts from the current settings so that the comparison locale alone differs. Swedish
        // sorts ä after z, which reverses the result until the scope ends.
        TParametresLocale suedois = ParametresLocale();
        suedois.LocaleComparaison = QStringLiteral("sv_SE");
        TParametresLocaleTemporaires temporaires(suedois);
        EXPECT_EQ(TypeLoginChiffre::ComparerSansCasseNiAccents(ab, zb), 1);
    }
    EXPECT_EQ(TypeLoginChiffre::ComparerSansCasseNiAccents(ab, zb), -1);

    // "abc" under the built-in words, which another setting does not decipher.
    TypeLoginChiffre abc;
    abc.SetValeurHexa(QString::fromLatin1(Reference[0].Chiffre) + QStringLiteral("01000000"));
    // Gives abc a sort key while its bytes can still be deciphered, which the last check needs.
    EXPECT_EQ(TypeLoginChiffre::ComparerSansCasseNiAccents(abc, bob), -1);
    TReglageTemporaire autre(QStringLiteral("0123456789ABCDEF01234567"));
    const TypeLoginChiffre ici = TypeLoginChiffre::Create(QStringLiteral("Bob"));
    // ici was enciphered under the new setting and reads well, so the error comes from abc: its
    // earlier key must not hide that it can no longer be deciphered.
    EXPECT_EQ(MessageDe([&] { TypeLoginChiffre::ComparerSansCasseNiAccents(abc, ici); }),
              QStringLiteral("Erreur de déchiffrement."));
}
