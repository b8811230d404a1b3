/*
 * Checks that a person has at most one note, a person being a number together with a genre. A
 * teacher and a staff member are first given the same number, so that a look-up ignoring the genre
 * would return the wrong note.
 */
#include "school/communication/Postit.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TPostitEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPostit &P = *Base->XiPostit;
    // Shared by both helpers, so each person made gets a different name.
    int Suivant = 0;
    uint32_t Professeur() {
        return Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(u"P"_s + QString::number(++Suivant), u"Paul"_s));
    }
    uint32_t Personnel() {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = u"S"_s + QString::number(++Suivant);
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(p.Nom);
        return Base->XiPersonnel->Creer(p);
    }
};
} // namespace

TEST_F(TPostitEssai, UneNoteParIndividu) {
    uint32_t prof = Professeur(), perso = Personnel();
    // Adds a person to whichever table lags: with prof = 1 and perso = 3, two more teachers reach
    // 3. The limit of 20 keeps the loop finite if the numbers never meet.
    for (int i = 0; prof != perso && i < 20; ++i)
        (prof < perso ? prof = Professeur() : perso = Personnel());
    ASSERT_EQ(prof, perso);
    EXPECT_EQ(P.ContenuDePostit(prof, GIA_Professeur), QString());
    EXPECT_EQ(P.NumeroDePostit(prof, GIA_Professeur), 0u);
    const uint32_t note = P.Creer(TypePostit{0, GIA_Professeur, prof, u"Conseil jeudi"_s});
    EXPECT_EQ(P.NumeroDePostit(prof, GIA_Professeur), note);
    EXPECT_EQ(P.ContenuDePostit(prof, GIA_Professeur), u"Conseil jeudi"_s);
    // The teacher's note exists by now under this same number; only the genre keeps it out.
    EXPECT_EQ(P.ContenuDePostit(perso, GIA_Personnel), QString());
    P.Creer(TypePostit{0, GIA_Personnel, perso, u"Appeler"_s});
    EXPECT_EQ(P.ContenuDePostit(perso, GIA_Personnel), u"Appeler"_s);
    EXPECT_THROW(P.Creer(TypePostit{0, GIA_Professeur, prof, u"Autre"_s}),
                 EExceptionCreationImpossible);
    EXPECT_THROW(P.Creer(TypePostit{0, GIA_Professeur, 999, {}}), EExceptionReferencementInvalide);
}
