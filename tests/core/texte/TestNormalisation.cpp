/*
 * Checks the ways a text is simplified: folding for comparison, removal of accents, expansion of
 * ligatures, the general ReplierChaine with its option flags, and the making of ASCII file names.
 * Each function returns a new text that is compared with the expected one. ReplierChaine also
 * refuses some sets of flags with an exception.
 */
#include "core/socle/Exceptions.h"
#include "core/texte/Normalisation.h"

#include <gtest/gtest.h>

namespace {
QString T(const char16_t *ATexte) { return QString::fromUtf16(ATexte); }
} // namespace

TEST(Normalisation, PourComparaison) {
    struct CasNormalisation {
        const char16_t *texte;
        uint32_t options;
        bool turc;
        const char16_t *resultat;
    };
    // Option 1 folds case, 2 removes accents and 3 does both, while Œ is lowered but not split.
    // The Turkish flag brings İ and ı to a plain i, though only when case is folded; without it ı
    // stays as it is.
    const CasNormalisation cas[] = {
        {u"İstanbul", 1, true, u"istanbul"},
        {u"ıSTANBUL", 1, true, u"istanbul"},
        {u"ıSTANBUL", 1, false, u"ıstanbul"},
        {u"ıİ", 0, true, u"ıİ"}, // no option, no folding at all
        {u"Élève Œuvre", 3, false, u"eleve œuvre"},
        {u"Élève", 2, false, u"Eleve"},
        {u"Élève", 1, false, u"élève"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(NormaliserPourComparaison(T(c.texte), c.options, c.turc), T(c.resultat))
            << QString::fromUtf16(c.texte).toStdString() << " " << c.options;
}

TEST(Normalisation, AccentsLigaturesEtRepli) {
    // The ø stays because Unicode gives it no decomposition into a letter and an accent.
    EXPECT_EQ(SupprimerAccents(T(u"Ça côté Noël ø")), T(u"Ca cote Noel ø"));
    // Already decomposed accents go too.
    EXPECT_EQ(SupprimerAccents(T(u"e\u0301te\u0301")), T(u"ete"));
    EXPECT_EQ(DevelopperLigatures(T(u"Œuvre, æ, ß, ﬁn, ĳ")), T(u"OEuvre, ae, ss, fin, ij"));
    EXPECT_EQ(ReplierChaine(T(u"é"), ReplierDecomposes), T(u"e\u0301"));
    EXPECT_EQ(ReplierChaine(T(u"e\u0301"), ReplierPrecomposes), T(u"é"));
    // Full-width, Arabic-Indic and superscript digits all become ASCII digits, and the space is
    // left alone.
    EXPECT_EQ(ReplierChaine(T(u"１２３ ٣²"), ReplierChiffres), T(u"123 32"));
    EXPECT_EQ(ReplierChaine(T(u"ＡＢＣ"), ReplierZoneCompatibilite), T(u"ABC"));
}

TEST(Normalisation, RepliRefuse) {
    // Having no flag at all, or asking for composed and decomposed forms together, is refused with
    // the same message as the other two sets.
    for (uint32_t options :
         {0u, ReplierPrecomposes | ReplierDecomposes, ReplierLigatures | ReplierDecomposes, 0x4u}) {
        try {
            ReplierChaine(T(u"abc"), options);
            ADD_FAILURE() << options;
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(),
                      T(u"Erreur interne (FoldString, 0x00000016) : Argument invalide"));
        }
    }
}

TEST(Normalisation, NomDeFichierAscii) {
    struct CasNom {
        const char16_t *texte;
        const char16_t *nom;
    };
    // Accents go, ligatures and ß are expanded, spaces become underscores and what remains outside
    // the permitted characters is dropped. The spaces on both sides of the dropped ½ therefore
    // leave two underscores. A name made only of Greek letters ends up empty, which callers have
    // to expect.
    const CasNom cas[] = {
        {u"Élève: été*", u"Eleve_ete"},
        {u"Œuvre complète/2024?", u"OEuvre_complete2024"},
        {u"Straße ½ \"x\" <y>|z~", u"Strasse__x_yz"},
        {u"Ελλάδα", u""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(NomDeFichierAscii(T(c.texte)), T(c.nom))
            << QString::fromUtf16(c.texte).toStdString();
}
