/*
 * Checks the recess table: one recess per place, at most one for each predefined origin, and
 * searches over the active ones. Beside its rows the table keeps a set of initial recesses, filled
 * through AjouterRecreationInitiale, and that set decides which recesses may be deleted and which
 * places may count as free. Predefinies must therefore create the two predefined rows before
 * registering their numbers.
 */
#include "school/horaires/Recreation.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/horaires/OrigineCreationRecre.h"
#include "school/types/DemiJournee.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TRecreationEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRecreation &T = *Base->XiRecreation;
    // The label follows from the origin, so user recesses all get an empty one; labels need not be
    // unique.
    uint32_t Creer(uint32_t APlace, bool AActive,
                   TypeOrigineCreationRecre AOrigine = OCR_Utilisateur) {
        return T.Creer(
            TypeRecreation{0, LibelleRecreationInitiale(AOrigine), APlace, AActive, AOrigine});
    }
    // The two predefined recesses as the initial rows make them, inactive.
    uint32_t Matin = 0, ApresMidi = 0;
    // Matin and ApresMidi stay 0 until this is called, so a test that uses them must call it
    // first. Creating a row with a predefined origin is followed by a separate registration in the
    // initial set.
    void Predefinies() {
        Matin = Creer(2, false, OCR_Matin);
        ApresMidi = Creer(7, false, OCR_ApresMidi);
        T.AjouterRecreationInitiale(Matin);
        T.AjouterRecreationInitiale(ApresMidi);
    }
};

} // namespace

TEST_F(TRecreationEssai, LibellesEtUnicite) {
    EXPECT_EQ(LibelleRecreationInitiale(OCR_Matin), u"Récréation du matin"_s);
    EXPECT_EQ(LibelleRecreationInitiale(OCR_ApresMidi), u"Récréation de l'après-midi"_s);
    EXPECT_EQ(LibelleRecreationInitiale(OCR_Utilisateur), QString());

    Predefinies();
    const uint32_t u1 = Creer(4, true), u2 = Creer(5, true);
    EXPECT_EQ(T.NumeroDOrigine(OCR_Matin), Matin);
    EXPECT_EQ(T.NumeroDOrigine(OCR_ApresMidi), ApresMidi);
    // Two user recesses exist, but a search by origin only answers for predefined origins and
    // gives 0 here.
    EXPECT_EQ(T.NumeroDOrigine(OCR_Utilisateur), 0u);
    // One recess per place, one of each predefined origin.
    EXPECT_THROW(Creer(4, false), EExceptionCreationImpossible);
    // Place 9 is free, so it is the repeated origin that causes the refusal.
    EXPECT_THROW(Creer(9, false, OCR_Matin), EExceptionCreationImpossible);
    EXPECT_NE(u1, u2);
}

TEST_F(TRecreationEssai, RecreationsActives) {
    EXPECT_FALSE(T.ExisteRecreationActive());
    EXPECT_TRUE(T.PlacesRecreationsActives().isEmpty());
    const uint32_t inactive = Creer(6, false);
    Creer(8, true);
    Creer(3, true);
    EXPECT_EQ(T.NumeroDePlace(6), inactive);
    EXPECT_EQ(T.NumeroDePlace(5), 0u);
    EXPECT_FALSE(T.EstRecreationActive(6));
    EXPECT_TRUE(T.EstRecreationActive(8));
    EXPECT_FALSE(T.EstRecreationActive(5));
    // Places come out in ascending order although 8 was created before 3, and the inactive recess
    // at place 6 is left out.
    EXPECT_EQ(T.PlacesRecreationsActives(), TCardinalDynArray({3, 8}));
    EXPECT_EQ(T.NombreRecreationsActives(), 2u);
    EXPECT_TRUE(T.ExisteRecreationActive());
}

TEST_F(TRecreationEssai, RecreationsInitiales) {
    Predefinies();
    const uint32_t utilisateur = Creer(4, true);
    struct Cas {
        uint32_t place;
        bool accepterInitiale, libre;
    };
    // Place 2 holds an initial recess and is free only if the caller accepts those. Place 4 holds
    // a user recess and is never free. Place 5 holds nothing and is free either way.
    const Cas cas[] = {
        {2, false, false}, {2, true, true},  {4, false, false},
        {4, true, false},  {5, false, true}, {5, true, true},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(T.PlaceSansRecreation(c.place, c.accepterInitiale), c.libre)
            << c.place << " " << c.accepterInitiale;

    // A predefined recess may change, never go.
    EXPECT_TRUE(T.EstModifiable(Matin));
    EXPECT_FALSE(T.EstSupprimable(Matin));
    EXPECT_TRUE(T.EstSupprimable(utilisateur));

    // Protected inside a rolled-back transaction only.
    FaireEtAnnuler(*Base, [&] {
        T.AjouterRecreationInitiale(utilisateur);
        EXPECT_FALSE(T.EstSupprimable(utilisateur));
    });
    // The rollback must undo the set as well as rows: utilisateur leaves it again, while
    // ApresMidi, registered before the transaction, remains.
    EXPECT_TRUE(T.EstSupprimable(utilisateur));
    EXPECT_FALSE(T.EstSupprimable(ApresMidi));

    // Emptying the table must also empty the initial set, otherwise the old numbers would still be
    // reported as protected.
    T.Vider();
    EXPECT_EQ(T.RecreationsInitiales().Count(), 0);
    EXPECT_TRUE(T.EstSupprimable(Matin));
    EXPECT_TRUE(T.EstSupprimable(ApresMidi));
}
