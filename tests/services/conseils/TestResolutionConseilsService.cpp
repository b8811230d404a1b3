#include "services/conseils/ServicesConseilsEssai.h"

#include "calc/conseils/BatchPosesConseils.h"
#include "calc/conseils/ResolutionConseilsEssai.h"

namespace {

// The council solver's search on the product's council-course service instead of its fake:
// in a day of six slots C fits only once A moves.
struct ResolutionConseilsService : TResolutionConseilsEssai, TServicesConseilsEssai {
    void SetUp() override {
        TResolutionConseilsEssai::SetUp();
        Installer(*Base);
        TroisConseils(6);
    }
    void TearDown() override { Retirer(); }
};

TEST_F(ResolutionConseilsService, TroisConseilsPlaces) {
    TPlaceurResoluteurConseil p(*Base, Session, Max(100));
    TControleConseilsEssai k(*Base);
    TBatchPosesConseils batch(Base.get(), false);
    const TypeListeCardinal restants = Lancer(p, k, {CC}, 2, INT_MAX, &batch);
    EXPECT_TRUE(restants.IsEmpty());
    ASSERT_EQ(k.Fins.size(), 1u);
    EXPECT_EQ(k.Fins[0].Raison, cResolSucces);
    EXPECT_EQ(Ligne(CC), std::make_pair(Pose, 0u));
    EXPECT_EQ(Ligne(CA), std::make_pair(Pose, 2u));
    EXPECT_EQ(Ligne(CB), std::make_pair(Pose, 4u));
    // Every council written went through the council-course write; the co-teaching
    // maintenance ends released.
    EXPECT_TRUE(Journal.Appels.contains(QStringLiteral("maintien %1").arg(Session)));
    EXPECT_EQ(Substitut->VerrouCoEnseignement, 0);
}

// Refused solutions leave the base as it was, the councils taken off and put back by the
// service included.
TEST_F(ResolutionConseilsService, SolutionsRefuseesSansTrace) {
    const auto avant = Lignes();
    TPlaceurResoluteurConseil p(*Base, Session, Max(100));
    TControleConseilsEssai k(*Base);
    k.Accepter = [](const TCardinalDynArray &) { return 0; };
    const TypeListeCardinal restants = Lancer(p, k, {CC}, 0, INT_MAX);
    ASSERT_EQ(k.Fins.size(), 1u);
    EXPECT_EQ(k.Fins[0].Raison, cResolPasseVide);
    EXPECT_TRUE(restants.IsEmpty());
    EXPECT_EQ(Lignes(), avant);
}

} // namespace
