/*
 * Tests the conversion of a name into a teaching genre, which needs an exact match in case and
 * spacing, and pins the size of the set of genres.
 */
#include "school/enseignements/GenreEnseignement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(GenreEnseignement, GenreEnseignementDeNom) {
    const struct {
        QString nom;
        bool trouve;
        TypeGenreEnseignement attendu;
    } cas[] = {
        {u"EnsCommun"_s, true, EnsCommun},
        {u"EnsLV"_s, true, EnsLV},
        {u"EnsLVFacultative"_s, true, EnsLVFacultative},
        {u"EnsAutres"_s, true, EnsAutres},
        {u"enslv"_s, false, EnsSpecialite},
        {u"EnsLvSpecifique"_s, false, EnsSpecialite}, // an older form's name only
        {u" EnsLV"_s, false, EnsSpecialite},
        {QString(), false, EnsSpecialite},
    };
    for (const auto &c : cas) {
        // Preset to a genre that no successful case expects, so a failed conversion must leave it
        // untouched and a successful one must change it.
        TypeGenreEnseignement genre = EnsSpecialite;
        EXPECT_EQ(GenreEnseignementDeNom(c.nom, genre), c.trouve) << qPrintable(c.nom);
        EXPECT_EQ(genre, c.attendu) << qPrintable(c.nom);
    }
}

TEST(GenreEnseignement, EnsembleSurDeuxOctets) {
    EXPECT_EQ(sizeof(TypeEnsembleGenreEnseignement), 2u);
}
