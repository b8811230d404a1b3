/*
 * Checks the helpers that build displayed text: comparison, joining, padding, numbered names,
 * wording chosen by counts, day names and the reading of hours. Most are free functions tested
 * with small tables, and those that take a separator or suffix modify their text argument in
 * place. Out-of-range arguments must raise ERangeError.
 */
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Locale.h"
#include "core/texte/Formatage.h"

#include <gtest/gtest.h>

namespace {

QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }

// The macro joins its first two arguments, hence the name TestFormatage_RS_Pluriel in the tests.
// In the last four, a count of 1 is spelled out as "un", so RS_11 takes no number, RS_1M and RS_N1
// take one and RS_NM takes two.
TAV_RESSOURCE(TestFormatage, RS_Pluriel, "%d élèves sur %d")
TAV_RESSOURCE(TestFormatage, RS_Singulier, "%d élève sur %d")
TAV_RESSOURCE(TestFormatage, RS_Unique, "L'élève")
TAV_RESSOURCE(TestFormatage, RS_11, "un sur un")
TAV_RESSOURCE(TestFormatage, RS_1M, "un sur %d")
TAV_RESSOURCE(TestFormatage, RS_N1, "%d sur un")
TAV_RESSOURCE(TestFormatage, RS_NM, "%d sur %d")

} // namespace

TEST(Formatage, TextesEtJointures) {
    // Case, accents and surrounding spaces do not count as a difference, but a final s does.
    EXPECT_FALSE(TextesDifferents(T(u" Élève "), T(u"eleve")));
    EXPECT_TRUE(TextesDifferents(T(u"élève"), T(u"élèves")));

    QString t;
    // The separator goes in only between two non-empty texts, so neither the empty piece nor the
    // first one brings a comma.
    AjouterChaineNonVideAvecSeparateur(t, QString(), T(u", "));
    AjouterChaineNonVideAvecSeparateur(t, T(u"a"), T(u", "));
    AjouterChaineNonVideAvecSeparateur(t, T(u"b"), T(u", "));
    EXPECT_EQ(t, u"a, b");
    QString j = T(u"x");
    // The 2 is the index of the last piece, not a count: entries 0 to 2 give a, an empty one that
    // is skipped, and b. The call below fails because index 1 is past the end of a list of one.
    JoindreNonVides(j, {T(u"a"), QString(), T(u"b"), T(u"c")}, 2, T(u"-"));
    EXPECT_EQ(j, u"x-a-b");
    EXPECT_THROW(JoindreNonVides(j, {T(u"a")}, 1, T(u"-")), ERangeError);

    QString vide;
    // The suffix needs both a true condition and a non-empty text.
    AjouterSiNonVide(true, vide, T(u"!"));
    EXPECT_EQ(vide, u"");
    QString s = T(u"a");
    AjouterSiNonVide(false, s, T(u"!"));
    AjouterSiNonVide(true, s, T(u"!"));
    EXPECT_EQ(s, u"a!");

    EXPECT_EQ(FractionEnTexte(3, 4, true), u"3/4");
    EXPECT_EQ(FractionEnTexte(-3, 4, false), u"-3 / 4");
    EXPECT_EQ(AjusterLongueur(T(u"abcdef"), 3, u'.'), u"abc");
    EXPECT_EQ(AjusterLongueur(T(u"ab"), 5, u'.'), u"ab...");

    // Each character of the second argument is a delimiter by itself, and the last one found in
    // the text is the backslash.
    EXPECT_EQ(TexteAvantDernierDelimiteur(T(u"a/b\\c.d"), T(u"/\\")), u"a/b");
    // A delimiter in first position does not cut, as nothing would be left before it.
    EXPECT_EQ(TexteAvantDernierDelimiteur(T(u"/abc"), T(u"/")), u"/abc");
    EXPECT_EQ(TexteAvantDernierDelimiteur(T(u"abc"), T(u"/")), u"abc");
}

TEST(Formatage, NomNumerote) {
    // An existing numeric suffix is replaced, and the result never exceeds the given length: with
    // 6, "_04" takes three characters and leaves "Lab". A number with more digits than allowed,
    // such as 100 on two digits, keeps the whole name and adds "_ERREUR".
    const struct {
        const char16_t *nom;
        qsizetype longueur;
        int64_t numero;
        int chiffres;
        const char16_t *attendu;
    } cas[] = {
        {u"Salle_7", 10, 12, 3, u"Salle_012"},
        {u"Salle_2_05", 20, 7, 2, u"Salle_2_07"},
        {u"Salle_2_05", 20, 100, 2, u"Salle_2_05_ERREUR"},
        {u"Salle_2_05", 20, 99, 2, u"Salle_2_99"},
        {u"Salle", 3, 1, 3, u"Sal"},          // no room for the number
        {u"Laboratoire", 6, 4, 2, u"Lab_04"}, // base cut to make room
        {u"Salle_", 10, 4, 2, u"Salle__04"},  // "_" without digits is part of the name
    };
    for (const auto &c : cas)
        EXPECT_EQ(NomNumerote(T(c.nom), c.longueur, c.numero, c.chiffres), T(c.attendu))
            << QString::fromUtf16(c.nom).toStdString() << " " << c.numero;
}

TEST(Formatage, ConversionAlignement) {
    // The expected values swap bits 0 and 1 and leave bit 2 alone: 5 is 101 in binary and becomes
    // 110, which is 6.
    const int attendus[8] = {0, 2, 1, 3, 4, 6, 5, 7};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ConversionAlignement(i), attendus[i]);
    EXPECT_THROW(ConversionAlignement(8), ERangeError);
}

TEST(Formatage, TextesSelonNombres) {
    EXPECT_EQ(TexteSelonNombre(TestFormatage_RS_Pluriel, TestFormatage_RS_Singulier, 0, 3), u"");
    EXPECT_EQ(TexteSelonNombre(TestFormatage_RS_Pluriel, TestFormatage_RS_Singulier, 1, 3),
              T(u"1 élève sur 3"));
    EXPECT_EQ(TexteSelonNombre(TestFormatage_RS_Pluriel, TestFormatage_RS_Singulier, 2, 3),
              T(u"2 élèves sur 3"));
    // The unique wording needs both numbers to be 1; with 1 out of 2 the singular is used.
    EXPECT_EQ(TexteSelonNombreOuUnique(TestFormatage_RS_Pluriel, TestFormatage_RS_Singulier,
                                       TestFormatage_RS_Unique, 1, 1),
              T(u"L'élève"));
    EXPECT_EQ(TexteSelonNombreOuUnique(TestFormatage_RS_Pluriel, TestFormatage_RS_Singulier,
                                       TestFormatage_RS_Unique, 1, 2),
              T(u"1 élève sur 2"));

    // A zero on either side gives an empty text, whatever the other number is.
    const struct {
        int64_t n, m;
        const char16_t *attendu;
    } cas[] = {{0, 1, u""},         {1, 0, u""},         {1, 1, u"un sur un"},
               {1, 4, u"un sur 4"}, {4, 1, u"4 sur un"}, {3, 4, u"3 sur 4"}};
    for (const auto &c : cas)
        EXPECT_EQ(TexteSelonDeuxNombres(TestFormatage_RS_11, TestFormatage_RS_1M,
                                        TestFormatage_RS_N1, TestFormatage_RS_NM, c.n, c.m),
                  T(c.attendu))
            << c.n << " " << c.m;
}

TEST(Formatage, Utilitaires) {
    EXPECT_EQ(TUtilitaireTelephone::StrTelephoneToNumeroTelephone(T(u" 01.23-45/67 89 ")),
              u"0123456789");

    const TParametresLocale &locale = ParametresLocale();
    EXPECT_EQ(TUtilitaireJourSemaine::JourToStr(7, 2, false), locale.NomsJoursCourts[1]);
    EXPECT_EQ(TUtilitaireJourSemaine::JourToStr(1, 0, true), locale.NomsJoursLongs[0]);
    EXPECT_THROW(TUtilitaireJourSemaine::JourToStr(7, 8, false), ERangeError);
    EXPECT_THROW(TUtilitaireJourSemaine::JourToStr(0, 0, false), ERangeError);

    // The initial 5 must vanish, since the list is rebuilt on each call. Valid hours are packed at
    // the front, the rest is filled with zeros up to the requested size, and the result counts the
    // valid ones. An empty text leaves an empty list without zeros.
    QList<int32_t> valeurs{5};
    EXPECT_EQ(TUtilitaireChaine::ConvertirPourParseurStrHeures(T(u"8-x-10"), 4, valeurs), 2);
    EXPECT_EQ(valeurs, (QList<int32_t>{8, 10, 0, 0}));
    EXPECT_EQ(TUtilitaireChaine::ConvertirPourParseurStrHeures(QString(), 4, valeurs), 0);
    EXPECT_TRUE(valeurs.isEmpty());
    // Only the first ANombre parts count; zero and blanks do not read as hours.
    EXPECT_EQ(TUtilitaireChaine::ConvertirPourParseurStrHeures(T(u"0- 9-7-12"), 3, valeurs), 1);
    // Of the parts "0", " 9" and "7" only the last is kept, and 12 is the fourth part.
    EXPECT_EQ(valeurs, (QList<int32_t>{7, 0, 0}));
}
