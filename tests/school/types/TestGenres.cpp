/*
 * These tests pin down the conversions between resource kinds, availability articles, families,
 * council participants and convocation kinds, then the ordering of places and the sets of free
 * half-days. The conversions are plain lookups, so the expected values include their fallbacks: a
 * kind with no counterpart still gives a definite result. The plain and Ex forms of a conversion
 * do not always agree, and neither do the forms returning one value and those returning a set,
 * which is why they are checked separately.
 */
#include "school/types/Conseil.h"
#include "school/types/DemiJournee.h"
#include "school/types/GenreArticleDispo.h"
#include "school/types/GenreFamille.h"
#include "school/types/LieuIntendance.h"

#include <gtest/gtest.h>

using enum TypeGenreRessource;

TEST(Genres, DisponibilitesEtFamilles) {
    EXPECT_EQ(GenreArticleDispoDeGenreRessource(Groupe), GA_Professeur);
    EXPECT_EQ(GenreArticleDispoDeGenreRessource(Eleve), GA_Professeur);
    EXPECT_EQ(GenreArticleDispoDeGenreRessource(PartieDivision), GA_Classe);
    EXPECT_EQ(GenreArticleDispoDeGenreRessource(Materiel), GA_Materiel);
    // The Ex form sends GroupeEx to GA_Classe, whereas Groupe gives GA_Professeur in the plain
    // form, so one cannot replace the other.
    EXPECT_EQ(GenreArticleDispoDeGenreRessourceEx(GroupeEx), GA_Classe);
    EXPECT_EQ(GenreArticleDispoDeGenreRessourceEx(InvalideEx), GA_Professeur);
    EXPECT_EQ(GenreArticleDispoDeGenreRessourceEx(SalleEx), GA_Salle);

    EXPECT_EQ(GenreFamilleDeGenreRessource(Matiere), FAM_Aucun);
    EXPECT_EQ(GenreFamilleDeGenreRessource(Responsable), FAM_Responsable);
    EXPECT_EQ(GenreFamilleDeGenreFamilleEx(FamMatiereEx), FAM_Matiere);
    EXPECT_EQ(GenreFamilleDeGenreFamilleEx(FamCursusEx), FAM_Aucun);
    // The literals are UTF-16, so the accented labels do not depend on the encoding of narrow
    // strings.
    const std::pair<TypeGenreFamille, const char16_t *> libelles[] = {
        {FAM_Aucun, u""},          {FAM_Classe, u"Classe"}, {FAM_Eleve, u"Elève"},
        {FAM_Matiere, u"Matière"}, {FAM_Cours, u"Cours"},   {FAM_Materiel, u"Materiel"}};
    for (const auto &[genre, texte] : libelles)
        EXPECT_EQ(LibelleGenreFamille(genre), QString::fromUtf16(texte));
}

TEST(Genres, ConseilsEtConvocations) {
    EXPECT_EQ(ParticipantConseilDeGenreRessource(Classe), PC_Professeur);
    EXPECT_EQ(ParticipantConseilDeGenreRessource(Responsable), PC_Responsable);
    EXPECT_EQ(GenreConvocationDeGenreRessource(Professeur), GCC_Eleve);
    EXPECT_EQ(GenreConvocationDeGenreRessource(Personnel), GCC_AutrePersonnel);
    EXPECT_EQ(ParticipantsConseilDeGenreConvocation(GCC_President),
              (TypeParticipantsConseil{PC_Personnel}));
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ParticipantsConseilDeGenreConvocation(GCC_AutrePersonnel),
              (TypeParticipantsConseil{PC_Professeur, PC_Personnel}));
    EXPECT_EQ(GenreRessourceExDeGenreConvocation(GCC_President), PersonnelEx);
    EXPECT_EQ(GenreRessourceExDeGenreConvocation(TypeGenreConvocationConseil(9)), InvalideEx);
    // For the same value 9, the plain form falls back to Professeur while the Ex form below
    // reports InvalideEx.
    EXPECT_EQ(GenreRessourceDeParticipantConseil(TypeParticipantConseil(9)), Professeur);
    EXPECT_EQ(GenreRessourceExDeParticipantConseil(TypeParticipantConseil(9)), InvalideEx);
    EXPECT_EQ(GenreRessourceExDeParticipantConseil(PC_Eleve), EleveEx);
    // The set form gives both PC_Professeur and PC_Personnel for Personnel; the single form
    // checked at the end of this group gives PC_Personnel alone.
    EXPECT_EQ(ParticipantsConseilDeGenreRessource(Personnel),
              (TypeParticipantsConseil{PC_Professeur, PC_Personnel}));
    EXPECT_EQ(ParticipantsConseilDeGenreRessource(Salle), (TypeParticipantsConseil{PC_Eleve}));
    EXPECT_EQ(ParticipantsConseilDeGenreRessourceEx(ResponsableEx),
              (TypeParticipantsConseil{PC_Responsable}));
    EXPECT_EQ(ParticipantsConseilDeGenreRessourceEx(InvalideEx),
              (TypeParticipantsConseil{PC_Eleve}));
    EXPECT_EQ(GenreParticipantDeGenreRessource(Personnel), PC_Personnel);

    using G = TypeGenresConvocationConseil;
    const struct {
        TypeGenreRessource Genre;
        G Attendu;
    } parGenre[] = {{Eleve, G{GCC_Eleve}},
                    {Responsable, G{GCC_Responsable}},
                    {Personnel, G{GCC_President, GCC_AutrePersonnel}},
                    {Professeur, G{GCC_Eleve}},
                    {Salle, G{GCC_Eleve}}};
    for (const auto &c : parGenre)
        EXPECT_EQ(GenresConvocationDeGenreRessource(c.Genre), c.Attendu) << int(c.Genre);
    // Starting from a participant changes the answer for teachers: PC_Professeur gives
    // GCC_AutrePersonnel here, while the resource Professeur gives GCC_Eleve in the table above.
    const struct {
        TypeParticipantConseil Participant;
        G Attendu;
    } parParticipant[] = {{PC_Eleve, G{GCC_Eleve}},
                          {PC_Responsable, G{GCC_Responsable}},
                          {PC_Personnel, G{GCC_President, GCC_AutrePersonnel}},
                          {PC_Professeur, G{GCC_AutrePersonnel}},
                          {TypeParticipantConseil(9), G{GCC_AutrePersonnel}}};
    for (const auto &c : parParticipant)
        EXPECT_EQ(GenresConvocationDeParticipant(c.Participant), c.Attendu) << int(c.Participant);
}

TEST(Genres, LieuxEtDemiJournees) {
    const TypeLieuIntendance salle1(GLI_Salle, 1), salleMax(GLI_Salle, 4294967295u),
        lieu0(GLI_LieuDossier, 0);
    // The kind is compared before the number, so the room with the largest number still precedes
    // place 0.
    EXPECT_EQ(ComparerLieuIntendance(salleMax, lieu0), -1);
    // Numbers compare as unsigned: read as a signed 32-bit value, 4294967295 would be -1 and sort
    // before 1.
    EXPECT_EQ(ComparerLieuIntendance(salle1, salleMax), -1);
    EXPECT_EQ(ComparerLieuIntendance(salleMax, salle1), 1);
    EXPECT_EQ(ComparerLieuIntendance(lieu0, LieuNonSelectionne), 0);
    EXPECT_TRUE(salle1 < lieu0);
    EXPECT_TRUE(SalleNonSelectionnee.EstDeGenre(GLI_Salle));
    EXPECT_NE(SalleNonSelectionnee, LieuNonSelectionne);

    // Index 0 holds the mornings and index 1 the afternoons. Equality ignores the order in which
    // days were added.
    TypeDemiJoursLibres a, b;
    a.FValeur[0].Add(3);
    a.FValeur[0].Add(1);
    b.FValeur[0].Add(1);
    b.FValeur[0].Add(3);
    EXPECT_TRUE(a == b);
    b.FValeur[1].Add(2);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(b.EstLibre(TypeDemiJournee::ApresMidi, 2));
    EXPECT_FALSE(b.EstLibre(TypeDemiJournee::Matin, 2));

    // Create must give an independent copy: day 5 added to the copy must not appear in b.
    TypeDemiJoursLibres copie = TypeDemiJoursLibres::Create(b);
    copie.FValeur[0].Add(5);
    EXPECT_FALSE(b.EstLibre(TypeDemiJournee::Matin, 5));
    copie.Init();
    EXPECT_TRUE(copie.FValeur[0].IsEmpty() && copie.FValeur[1].IsEmpty());
}
