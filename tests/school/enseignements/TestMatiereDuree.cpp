/*
 * Tests the accumulation of teaching time by resource and subject, then the choice of the subject
 * with the longest duration. Durations for the same pair add up, and totals can be read per
 * subject or per resource. Absent entries answer zero or an empty list.
 */
#include "school/enseignements/MatiereDuree.h"

#include <gtest/gtest.h>

using enum TypeGenreRessource;

namespace {
// Durations are held as fractions of a day: 3 hours become 3 / 24 = 0.125.
TypeDuree Heures(double AHeures) { return TypeDuree{AHeures / 24}; }
} // namespace

TEST(MatiereDuree, CumulEtLecture) {
    TListeMatiereDureeParRessource l;
    // Both resources have number 3, so only the genre keeps their durations apart.
    const TypeGenreRessourceEtNumero prof{Professeur, 3}, salle{Salle, 3};
    l.AjouterUneMatiereAUneRessource(prof, 10, Heures(1));
    l.AjouterUneMatiereAUneRessource(prof, 10, Heures(2));
    l.AjouterUneMatiereAUneRessource(prof, 11, Heures(0.5));
    l.AjouterUneMatiereAUneRessource(salle, 10, Heures(4));
    EXPECT_DOUBLE_EQ(l.DureePourLaRessourceEtLaMatiere(prof, 10).Valeur, Heures(3).Valeur);
    EXPECT_DOUBLE_EQ(l.DureePourLaRessource(prof).Valeur, Heures(3.5).Valeur);
    EXPECT_EQ(l.MatiereMaxDureeDeRessource(prof), 10u);
    EXPECT_EQ(l.NumerosMatieresDeRessource(prof).size(), 2);
    EXPECT_EQ(l.NumerosRessource().size(), 2);

    // Absent resources and subjects answer nothing.
    const TypeGenreRessourceEtNumero absent{Classe, 3};
    EXPECT_TRUE(l.NumerosMatieresDeRessource(absent).isEmpty());
    EXPECT_EQ(l.DureePourLaRessource(absent).Valeur, 0.0);
    EXPECT_EQ(l.DureePourLaRessourceEtLaMatiere(prof, 12).Valeur, 0.0);
    EXPECT_EQ(l.MatiereMaxDureeDeRessource(absent), 0u);

    // Removing a resource that was never added has no effect and does not stop the next one from
    // being removed.
    l.OterLesRessources(std::initializer_list<TypeGenreRessourceEtNumero>{absent, salle});
    EXPECT_EQ(l.NumerosRessource(), QList<TypeGenreRessourceEtNumero>({prof}));
    l.Vider();
    EXPECT_TRUE(l.NumerosRessource().isEmpty());
}

TEST(MatiereDuree, MatiereMaxDuree) {
    TAssociationMatiereDuree a;
    EXPECT_EQ(a.GetMatiereMaxDuree(), 0u);
    // Only a strictly positive duration makes a subject the largest.
    a.insert(4, TypeDuree{0});
    a.insert(5, TypeDuree{-1});
    EXPECT_EQ(a.GetMatiereMaxDuree(), 0u);
    a.insert(6, Heures(2));
    a.insert(7, Heures(2));
    // A tie goes to the first met in the walk.
    const uint32_t premier = [&] {
        // The test walks the container itself to find which of subjects 6 and 7 comes first, so it
        // assumes nothing about iteration order.
        for (auto it = a.cbegin(); it != a.cend(); ++it)
            if (it.value().Valeur == Heures(2).Valeur) return it.key();
        return 0u;
    }();
    EXPECT_EQ(a.GetMatiereMaxDuree(), premier);
}
