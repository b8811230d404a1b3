#include "calc/resolution/EcoleTrenteCoursEssai.h"
#include "calc/resolution/ResolutionEssai.h"

#include "calc/resolution/NiveauDeResolutionOptimisation.h"
#include "calc/resolution/ResoluteurEchecs.h"

#include <span>

struct TEcoleTrenteCoursEssai : TResolutionEssai {};

// The school of 30 courses, unplaced, placed by the main road on the fake course service:
// every course placed and no resource shared, as through the real services
// (tests/services/resolution).
TEST_F(TEcoleTrenteCoursEssai, PlaceeSurLeServiceFactice) {
    TEcoleTrenteCours ecole(*Base);
    ecole.RemplirEcoleEssai();
    ecole.ToutDeposer();
    Ouvrir();
    TControleEssai controle(*Base);
    TypeEnsembleCardinal cours(std::span<const uint32_t>(ecole.AP.data(), ecole.AP.size()));
    TypeEnsembleCardinal exclus;
    ResoudreCoursParPasses(*Base, TypeDateEffet(), cours, ecole.Annee, false, 1, 3, Adaptateur(),
                           controle, exclus, false);
    uint32_t echecs = 0;
    for (uint32_t c : ecole.AP) echecs += Ligne(c).Etat != Pose;
    NiveauDeResolutionOptimisation().RevenirDefauts();
    NombreEchecsInitial() = echecs;
    TypeEnsembleCardinal deplaces;
    ResoudreCoursEnEchec(*Base, TypeDateEffet(), roResolutionCours, {}, nullptr, ecole.Annee, {},
                         false, deplaces, 0, 0);
    for (uint32_t c : ecole.AP) EXPECT_EQ(Ligne(c).Etat, Pose) << c;
    EXPECT_TRUE(SansRessourcePartagee(*Base));
}
