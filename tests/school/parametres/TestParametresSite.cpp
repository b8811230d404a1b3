#include "school/parametres/ParametresSite.h"

#include "school/parametres/BlocEssai.h"
#include "school/parametres/ParametresStatistiques.h"

#include <gtest/gtest.h>

// The breaks and limits of a new base by its places a day (sequences times places).
TEST(ParametresSite, InitialiserSelonGrille) {
    struct Cas {
        uint32_t PlacesParSequence, SequencesParJour;
        int32_t Pause2, Pause3, MaxJour;
    };
    const Cas cas[] = {{1, 8, 4, 7, 3}, {2, 4, 4, 7, 3}, {1, 1, 1, 1, 3},
                       {1, 2, 1, 1, 1}, {1, 3, 1, 2, 2}, {1, 0, 1, 1, 3}};
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.PlacesParSequence * c.SequencesParJour);
        TBlocEssai<TParametresSite> t;
        TParametresSite &b = *t.Bloc;
        b.SetGenreActivation(grsEleve, SurPauses);
        b.SetActivationPause(grsProfesseur, gpsPause2, true);
        t.Partenaire->FChangements.clear();
        TypeParametresGrilleNouvelleBase grille;
        grille.PlacesParSequence = c.PlacesParSequence;
        grille.SequencesParJour = c.SequencesParJour;
        b.InitialiserSelonGrille(grille);
        for (const TypeGenreRessourceSite g : {grsProfesseur, grsEleve}) {
            EXPECT_EQ(b.GetGenreActivation(g), Aucune);
            for (const TypeGenrePauseSite p : {gpsPause1, gpsPause2, gpsPause3})
                EXPECT_FALSE(b.GetActivationPause(g, p));
            EXPECT_EQ(b.GetPositionPause(g, gpsPause1), 1);
            EXPECT_EQ(b.GetPositionPause(g, gpsPause2), c.Pause2);
            EXPECT_EQ(b.GetPositionPause(g, gpsPause3), c.Pause3);
            EXPECT_EQ(b.GetMaxChangements(g), c.MaxJour);
            EXPECT_EQ(b.GetMaxChangementsCycle(g), 3 * c.MaxJour);
        }
        EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    }
}

TEST(ParametresSite, EstActifSeulementPourLesDeuxGenres) {
    TBlocEssai<TParametresSite> t;
    TParametresSite &b = *t.Bloc;
    EXPECT_FALSE(b.EstActif());
    b.SetGenreActivation(grsProfesseur, ToutMoment);
    EXPECT_FALSE(b.EstActif());
    b.SetGenreActivation(grsEleve, SurPauses);
    EXPECT_TRUE(b.EstActif());
    b.SetGenreActivation(grsProfesseur, Aucune);
    EXPECT_FALSE(b.EstActif());
    // A subscript out of its range is refused before anything is stored.
    EXPECT_THROW(b.SetMaxChangements(TypeGenreRessourceSite(2), 1), ERangeError);
    EXPECT_THROW(b.GetPositionPause(grsEleve, TypeGenrePauseSite(3)), ERangeError);
}

TEST(ParametresStatistiques, InitialiserSelonPays) {
    TBlocEssai<TParametresStatistiques> t;
    TypeParametresSelonPays pays;
    pays.CompterTrousAutourDPProfDef = true;
    pays.CompterTrousAutourDPClasseDef = false;
    t.Bloc->SetCompterTrousAutourDPClasse(true);
    t.Partenaire->FChangements.clear();
    t.Bloc->InitialiserSelonPays(pays);
    EXPECT_TRUE(t.Bloc->GetCompterTrousAutourDPProf());
    EXPECT_FALSE(t.Bloc->GetCompterTrousAutourDPClasse());
    EXPECT_TRUE(t.Bloc->ParametresPays().CompterTrousAutourDPProfDef);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    EXPECT_TRUE(t.Publies.isEmpty());
}
