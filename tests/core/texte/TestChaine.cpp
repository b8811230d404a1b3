/*
 * Checks the string helpers: search, cuts, padding, line breaks, replacement, splitting and
 * wrapping. Positions count from 1 and 0 means not found, whereas array indexes count from 0 and
 * use -1. Some helpers count UTF-16 code units and others count characters, so a surrogate pair
 * serves to tell them apart. Several helpers change their string in place, and the tests for those
 * carry one string through successive calls, which makes the order of the steps matter.
 */
#include "core/socle/Exceptions.h"
#include "core/texte/Chaine.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Reads up to the terminating zero and leaves lone surrogates in place, which some cases depend
// on.
QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }

const QString Paire = T(u"\xD83D\xDE00"); // one character, two code units

} // namespace

TEST(Chaine, RechercheEtComparaison) {
    EXPECT_TRUE(ContientTexte(T(u"Un élève"), T(u"ÉLÈ")));
    EXPECT_FALSE(ContientChaine(T(u"Un élève"), T(u"ÉLÈ")));
    // An empty search text is not contained in anything here, although two of the three suffix
    // tests below accept an empty suffix.
    EXPECT_FALSE(ContientTexte(T(u"abc"), QString()));
    // The prefix comes first here, the reverse of ContientTexte, which takes the searched text
    // first.
    EXPECT_TRUE(CommenceParTexte(T(u"ÉLÈ"), T(u"élève")));
    EXPECT_FALSE(CommenceParTexte(T(u"élèves"), T(u"élève")));
    EXPECT_TRUE(CommenceParChaine(T(u"élè"), T(u"élève")));
    EXPECT_FALSE(CommenceParChaine(T(u"Élè"), T(u"élève")));
    EXPECT_TRUE(FinitParTexte(QString(), T(u"abc")));
    EXPECT_TRUE(FinitParChaine(QString(), T(u"abc")));
    EXPECT_FALSE(FinitParChaineLocale(QString(), T(u"abc")));
    EXPECT_TRUE(FinitParTexte(T(u"VE"), T(u"élève")));
    EXPECT_FALSE(FinitParChaine(T(u"VE"), T(u"élève")));
    EXPECT_TRUE(FinitParChaineLocale(T(u"ve"), T(u"élève")));
    EXPECT_FALSE(FinitParTexte(T(u"abcd"), T(u"abc")));
    // A tail that would begin inside a surrogate pair is no suffix.
    EXPECT_FALSE(FinitParChaine(T(u"\xDE00"), T(u"a") + Paire));
    EXPECT_TRUE(FinitParChaine(Paire, T(u"a") + Paire));

    const QStringList tableau = {T(u"Lundi"), T(u"mardi"), T(u"Mardi")};
    // The first match wins: without case "MARDI" stops at "mardi", index 1, while the exact search
    // for "Mardi" goes on to index 2.
    EXPECT_EQ(IndiceDansTableauTexte(T(u"MARDI"), tableau), 1);
    EXPECT_EQ(IndiceDansTableauChaine(T(u"Mardi"), tableau), 2);
    EXPECT_EQ(IndiceDansTableauChaine(T(u"MARDI"), tableau), -1);
    EXPECT_TRUE(EstDansTableauTexte(T(u"lundi"), tableau));
    EXPECT_FALSE(EstDansTableauChaine(T(u"lundi"), tableau));

    EXPECT_TRUE(CaracteresEgauxSansCasse(u'é', u'É'));
    // Ignoring case does not ignore accents.
    EXPECT_FALSE(CaracteresEgauxSansCasse(u'é', u'E'));
    EXPECT_TRUE(CaractereDansSansCasse(u'É', T(u"aé")));
    EXPECT_FALSE(CaractereDans(u'É', T(u"aé")));
    EXPECT_TRUE(EstChiffre(u'7'));
    EXPECT_FALSE(EstChiffre(QChar(0x0663))); // an Arabic-Indic digit is not one of "0123456789"
    EXPECT_TRUE(ContientNonAscii(T(u"abcé")));
    EXPECT_FALSE(ContientNonAscii(T(u"abc~")));
}

TEST(Chaine, Positions) {
    struct CasPosition {
        const char16_t *sous;
        const char16_t *texte;
        qsizetype depuis;
        qsizetype position;
    };
    // In "xabyab" the matches stand at 2 and 5. A search from 3 finds 5, one from 6 finds nothing,
    // and a negative start counts as the beginning.
    const CasPosition depuis[] = {
        {u"ab", u"xabyab", 1, 2},  {u"ab", u"xabyab", 3, 5}, {u"ab", u"xabyab", 6, 0},
        {u"ab", u"xabyab", -4, 2}, {u"", u"abc", 1, 0},
    };
    for (const auto &c : depuis)
        EXPECT_EQ(PositionDepuis(T(c.sous), T(c.texte), c.depuis), c.position) << c.depuis;
    // The search goes backwards from the given position: from 4 the match at 5 is passed over and
    // 2 remains. A start beyond the end counts as the end.
    const CasPosition dernieres[] = {
        {u"ab", u"xabyab", 10, 5}, {u"ab", u"xabyab", 4, 2}, {u"ab", u"xabyab", 1, 0},
        {u"abc", u"ab", 5, 0},     {u"", u"ab", 5, 0},
    };
    for (const auto &c : dernieres)
        EXPECT_EQ(DernierePositionChaine(T(c.sous), T(c.texte), c.depuis), c.position) << c.depuis;
    // Zero means from the end, just like a position beyond it; from 3 the last "a", at 4, is out
    // of reach.
    EXPECT_EQ(DernierePositionCaractere(u'a', T(u"abca"), 0), 4);
    EXPECT_EQ(DernierePositionCaractere(u'a', T(u"abca"), 3), 1);
    EXPECT_EQ(DernierePositionCaractere(u'a', T(u"abca"), 99), 4);
    EXPECT_EQ(DernierePositionCaractere(u'z', T(u"abca"), 0), 0);
}

// Cuts count code units, with the runtime's clamping; the ...EnCaracteres ones count
// characters and never split a surrogate pair.
TEST(Chaine, Coupes) {
    const QString t = T(u"abcdef");
    EXPECT_EQ(SousChaine(t, 2, 3), T(u"bcd"));
    // A start of 0 is raised to 1 without shortening the count, so two units still come back.
    EXPECT_EQ(SousChaine(t, 0, 2), T(u"ab"));
    EXPECT_EQ(SousChaine(t, 5, 99), T(u"ef"));
    EXPECT_EQ(SousChaine(t, 7, 1), QString());
    EXPECT_EQ(SousChaine(t, 2, -1), QString());
    EXPECT_EQ(ChaineGauche(t, 2), T(u"ab"));
    EXPECT_EQ(ChaineGauche(t, 99), t);
    EXPECT_EQ(ChaineDroite(t, 2), T(u"ef"));
    EXPECT_EQ(ChaineDroite(t, 0), QString());
    EXPECT_EQ(ChaineDroite(t, 99), t);
    // Replaces a range: three units from position 2, "bcd", give way to "XY". A count of 0 is a
    // plain insertion, and position 7, one past the end, appends.
    EXPECT_EQ(InsererChaine(t, 2, 3, T(u"XY")), T(u"aXYef"));
    EXPECT_EQ(InsererChaine(t, 7, 0, T(u"!")), T(u"abcdef!"));
    EXPECT_EQ(InsererChaine(t, 1, 0, T(u"!")), T(u"!abcdef"));
    // The largest count means "up to the end". Start plus count would overflow here if added
    // without care: 3 + tout exceeds the type.
    const qsizetype tout = std::numeric_limits<qsizetype>::max();
    EXPECT_EQ(InsererChaine(t, 3, tout, T(u"!")), T(u"ab!"));
    // A range that starts at -tout and is tout long stops short of position 1, so nothing is
    // removed.
    EXPECT_EQ(InsererChaine(t, -tout, tout, T(u"!")), T(u"!abcdef"));
    EXPECT_EQ(SousChaineEnCaracteres(t, 5, tout), T(u"ef"));

    const QString avecPaire = T(u"a") + Paire;
    EXPECT_EQ(NombreCaracteres(avecPaire), 2);
    // The literal is split because a hexadecimal escape takes as many digits as it can: "b" would
    // otherwise become part of the code.
    EXPECT_EQ(NombreCaracteres(T(u"a\xD800"
                                 u"b")),
              3); // a lone surrogate counts once
    EXPECT_EQ(ChaineGaucheEnCaracteres(avecPaire, 2), avecPaire);
    EXPECT_EQ(ChaineGaucheEnCaracteres(avecPaire, 1), T(u"a"));
    EXPECT_EQ(ChaineGaucheEnCaracteres(avecPaire, 0), QString());
    EXPECT_EQ(ChaineDroiteEnCaracteres(avecPaire, 1), Paire);
    EXPECT_EQ(ChaineDroiteEnCaracteres(avecPaire, 5), avecPaire);
    EXPECT_EQ(SousChaineEnCaracteres(avecPaire + T(u"b"), 2, 1), Paire);
    EXPECT_EQ(SousChaineEnCaracteres(avecPaire + T(u"b"), 2, 5), Paire + T(u"b"));
    EXPECT_EQ(SousChaineEnCaracteres(avecPaire, 3, 1), QString());
    // The pair keeps its inner order; reversing code units would put the low surrogate first and
    // break the character.
    EXPECT_EQ(InverserChaine(T(u"ab") + Paire), Paire + T(u"ba"));
}

TEST(Chaine, Construction) {
    EXPECT_EQ(RepeterChaine(T(u"ab"), 3), T(u"ababab"));
    EXPECT_EQ(RepeterChaine(T(u"ab"), 0), QString());
    EXPECT_EQ(ChaineSelonCondition(false, T(u"o"), T(u"n")), T(u"n"));
    EXPECT_EQ(PremiereLettreMajuscule(T(u"élève")), T(u"Élève"));
    EXPECT_EQ(PremiereLettreMajuscule(QString()), QString());
    EXPECT_EQ(CompleterADroite(T(u"abc"), 5), T(u"abc  "));
    // Padding never shortens a text that is already longer than the width.
    EXPECT_EQ(CompleterADroite(T(u"abc"), 2), T(u"abc"));
    QString s;
    AjouterAvecSeparateur(s, T(u"a"), T(u";"));
    EXPECT_EQ(s, T(u"a"));
    // The separator depends on the string built so far, not on the piece added: the first piece
    // went in without one, and this empty piece still brings one.
    AjouterAvecSeparateur(s, QString(), T(u";"));
    EXPECT_EQ(s, T(u"a;"));
    AjouterLigne(s, T(u"b"));
    EXPECT_EQ(s, T(u"a;\r\nb"));
    EXPECT_EQ(JoindreChaines(T(u", "), {T(u"a"), T(u"b")}), T(u"a, b"));
    EXPECT_EQ(OuiNon(true), T(u"Oui"));
    EXPECT_EQ(OuiNon(false), T(u"Non"));
}

TEST(Chaine, SautsDeLigne) {
    // Contains one break of each kind: CRLF, LF and a lone CR. Normalizing must treat the CRLF as
    // a single break.
    const QString t = T(u"a\r\nb\nc\rd");
    EXPECT_EQ(NormaliserSautsDeLigne(t), T(u"a\r\nb\r\nc\r\nd"));
    EXPECT_EQ(NormaliserSautsDeLigne(t, TStyleSautDeLigne::LF), T(u"a\nb\nc\nd"));
    EXPECT_EQ(NombreSautsDeLigne(t), 1);
    // Counting LF also finds the one inside the CRLF, hence 2.
    EXPECT_EQ(NombreSautsDeLigne(t, TStyleSautDeLigne::LF), 2);

    struct CasEnveloppe {
        const char16_t *texte;
        qsizetype largeur;
        const char16_t *resultat;
    };
    // The space stays at the end of its line and counts in the width: "abc def " would be 8, over
    // 7, so the break falls after "abc ". A word that is too long is cut by width, 10 letters
    // giving 4, 4 and 2. An existing break restarts the count, and a width of 0 leaves the text
    // alone.
    const CasEnveloppe cas[] = {
        {u"abc def ghi", 7, u"abc \r\ndef ghi"},         {u"abcdefghij", 4, u"abcd\r\nefgh\r\nij"},
        {u"ab\r\ncdefgh", 4, u"ab\r\ncdef\r\ngh"},       {u"ab\r\ncd", 10, u"ab\r\ncd"},
        {u"un deux trois", 5, u"un \r\ndeux \r\ntrois"}, {u"abc", 0, u"abc"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(EnvelopperTexte(T(c.texte), c.largeur), T(c.resultat))
            << QString::fromUtf16(c.texte).toStdString();
}

TEST(Chaine, RemplacementsEtSuppressions) {
    EXPECT_EQ(RemplacerTout(T(u"a.b.c"), T(u"."), T(u"--")), T(u"a--b--c"));
    // An empty search text changes nothing.
    EXPECT_EQ(RemplacerTout(T(u"abc"), QString(), T(u"x")), T(u"abc"));
    EXPECT_EQ(RemplacerToutSansCasse(T(u"Élève ÉLÈVE élève"), T(u"élève"), T(u"x")), T(u"x x x"));
    // Upper-casing keeps the length, so the text after a ß stays in place.
    EXPECT_EQ(RemplacerToutSansCasse(T(u"ßab"), T(u"AB"), T(u"!")), T(u"ß!"));
    QString s = T(u"a-b_c-d");
    SupprimerCaracteres(s, T(u"-_"));
    EXPECT_EQ(s, T(u"abcd"));
    s = T(u"a-b_c");
    // The third argument is not a parallel table: either character found is replaced by the whole
    // of "<>".
    RemplacerCaracteres(s, T(u"-_"), T(u"<>"));
    EXPECT_EQ(s, T(u"a<>b<>c"));
    s = T(u"01 23-45 x6");
    GarderChiffres(s);
    EXPECT_EQ(s, T(u"0123456"));
    s = T(u" \t a b \t");
    // The result is the number of blanks removed, tabs included: three on the left here, then two
    // on the right.
    EXPECT_EQ(SupprimerBlancsGauche(s), 3);
    EXPECT_EQ(s, T(u"a b \t"));
    EXPECT_EQ(SupprimerBlancsDroite(s), 2);
    EXPECT_EQ(s, T(u"a b"));
    s = T(u"  x  ");
    EXPECT_EQ(SupprimerBlancs(s), 4);
    EXPECT_EQ(s, T(u"x"));
    s = T(u"cle=valeur=2");
    // Returns what precedes the separator and removes both from the string. The next calls work on
    // the remainder: "valeur=2" cut at "r=" gives "valeu" and leaves "2".
    EXPECT_EQ(ExtraireJusquA(s, u'='), T(u"cle"));
    EXPECT_EQ(s, T(u"valeur=2"));
    EXPECT_EQ(ExtraireJusquAChaine(s, T(u"r=")), T(u"valeu"));
    EXPECT_EQ(s, T(u"2"));
    // With no separator left, the whole remainder is returned and the string ends up empty.
    EXPECT_EQ(ExtraireJusquA(s, u'='), T(u"2"));
    EXPECT_EQ(s, QString());
}

TEST(Chaine, Decoupages) {
    EXPECT_EQ(DecouperSurCaracteres(T(u"a,b;;c"), T(u",;")),
              (QStringList{T(u"a"), T(u"b"), QString(), T(u"c")}));
    // One separator makes two empty pieces, while an empty text makes no piece at all.
    EXPECT_EQ(DecouperSurCaracteres(T(u";"), T(u";")), (QStringList{QString(), QString()}));
    EXPECT_TRUE(DecouperSurCaracteres(QString(), T(u";")).isEmpty());
    // The limit is a number of pieces, and the last one keeps the remaining separators.
    EXPECT_EQ(DecouperSurChaine(T(u"a;b;c"), T(u";"), 2), (QStringList{T(u"a"), T(u"b;c")}));
    EXPECT_TRUE(DecouperSurChaine(T(u"a;b;c"), T(u";"), 0).isEmpty());
    EXPECT_EQ(DecouperSurChaine(T(u"a::b::"), T(u"::")),
              (QStringList{T(u"a"), T(u"b"), QString()}));
    EXPECT_EQ(DecouperSurChaine(T(u"abc"), T(u";"), 1), (QStringList{T(u"abc")}));
}

TEST(Chaine, ListesEchappees) {
    // The separator ends an element rather than standing between two, so the final one adds no
    // empty element, unlike DecouperSurChaine.
    EXPECT_EQ(DecouperChainesEchappees(T(u"a\\;b;c;"), u';', u'\\'),
              (QStringList{T(u"a;b"), T(u"c")}));
    EXPECT_EQ(DecouperChainesEchappees(T(u";"), u';', u'\\'), (QStringList{QString()}));
    EXPECT_TRUE(DecouperChainesEchappees(QString(), u';', u'\\').isEmpty());
    // Three ways to be truncated: no final separator, an escape with nothing after it, and a final
    // separator that is itself escaped.
    for (const char16_t *tronquee : {u"a;b", u"a\\", u"a;\\;"}) {
        try {
            DecouperChainesEchappees(T(tronquee), u';', u'\\');
            ADD_FAILURE() << QString::fromUtf16(tronquee).toStdString();
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), T(u"Chaîne de caractères tronquée"));
        }
    }
    // Holds the separator, the escape character, an empty element and a non-ASCII letter, the
    // cases where a round trip could lose something.
    const QStringList elements = {T(u"a;b"), T(u"c\\d"), QString(), T(u"é")};
    const QString texte = JoindreChainesEchappees(elements, u';', u'\\');
    EXPECT_EQ(texte, T(u"a\\;b;c\\\\d;;é;"));
    EXPECT_EQ(DecouperChainesEchappees(texte, u';', u'\\'), elements);
}

TEST(Chaine, DecouperEnLignes) {
    struct CasLignes {
        const char16_t *texte;
        QStringList lignes;
        bool resultat;
    };
    // With a width of 10, "un deux" takes 7 and " trois" would make 13, so a new line starts. The
    // result is false as soon as a word has to be cut: 23 letters give 10, 10 and 3. The tail of a
    // cut word still accepts what follows, as in "klmno pq". Blank text yields one empty line.
    const CasLignes cas[] = {
        {u"   ", {QString()}, true},
        {u" court ", {T(u"court")}, true},
        {u"un deux trois quatre", {T(u"un deux"), T(u"trois"), T(u"quatre")}, true},
        {u"abcdefghijklmno pq", {T(u"abcdefghij"), T(u"klmno pq")}, false},
        {u"ab abcdefghijklmnopqrstuvw",
         {T(u"ab"), T(u"abcdefghij"), T(u"klmnopqrst"), T(u"uvw")},
         false},
        {u"12 rue des Écoles, bâtiment B",
         {T(u"12 rue des"), T(u"Écoles,"), T(u"bâtiment B")},
         true},
    };
    for (const auto &c : cas) {
        QStringList lignes;
        EXPECT_EQ(DecouperEnLignes(T(c.texte), 10, T(u" "), &lignes), c.resultat)
            << QString::fromUtf16(c.texte).toStdString();
        EXPECT_EQ(lignes, c.lignes) << QString::fromUtf16(c.texte).toStdString();
    }
    // The width counts characters: three pairs fit in three.
    QStringList lignes;
    EXPECT_TRUE(DecouperEnLignes(Paire + Paire + Paire, 3, T(u" "), &lignes));
    EXPECT_EQ(lignes, (QStringList{Paire + Paire + Paire}));
    // Without a list to fill the result is false, even though the text fits.
    EXPECT_FALSE(DecouperEnLignes(T(u"a"), 10, T(u" "), nullptr));
}
