#include "calc/resolution/BatchPosesCours.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/OutilsSerialisation.h"

#include <gtest/gtest.h>

namespace {

TPose<TypePlacementVuz> UnePose(uint32_t ACours, uint32_t APlace, TCardinalDynArray AGenants,
                                uint32_t AFrac = 0) {
    TypePlacementVuz p;
    p.Place = APlace;
    p.Domaine = TypeDomaine(0b11110);
    p.Periode = TypeGenrePeriode::SemaineB;
    p.Genants = AGenants;
    p.GenantsIndirects = AGenants.mid(1);
    return TPose<TypePlacementVuz>::PourCours(ACours, p, AFrac);
}

QByteArray Flux(TBatchPosesCours &ABatch) {
    return Ecrire([&](TBinaryFormatter *f) { ABatch.Serialiser(f, nullptr); });
}

} // namespace

// The room reserved at the first pose, doubled when full.
TEST(BatchPoses, Capacite) {
    TBatchPosesCours b(false);
    b.Ajouter(UnePose(1, 0, {}));
    EXPECT_EQ(b.Capacite(), 40);
    for (int i = 1; i < 40; ++i) b.Ajouter(UnePose(1, 0, {}));
    EXPECT_EQ(b.Capacite(), 40);
    b.Ajouter(UnePose(1, 0, {}));
    EXPECT_EQ(b.Capacite(), 80);
    EXPECT_EQ(b.Nombre(), 41);
}

// Every pose comes back with its course, split parts, place, weeks, week kind and removed
// courses; a batch of the former form, its count alone, reads empty; a count the stream
// cannot hold is refused before anything is made.
TEST(BatchPoses, SerialisationDesPoses) {
    TBatchPosesCours b(false);
    b.Ajouter(UnePose(7, 3, {4, 9}, 12));
    TPose<TypePlacementVuz> frac = UnePose(0, 5, {});
    frac.FracPose = 12;
    b.Ajouter(frac);
    TBatchPosesCours lu(false);
    lu.Deserialiser(Lecteur(Flux(b)).get(), nullptr);
    ASSERT_EQ(lu.Nombre(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(lu.Pose(i).CoursPose, b.Pose(i).CoursPose);
        EXPECT_EQ(lu.Pose(i).FracPose, b.Pose(i).FracPose);
        EXPECT_EQ(lu.Pose(i).Fractionne, b.Pose(i).Fractionne);
        EXPECT_EQ(lu.Pose(i).Placement, b.Pose(i).Placement);
    }
    lu.Deserialiser(Lecteur(Hex("00 03000000")).get(), nullptr);
    EXPECT_EQ(lu.Nombre(), 0);
    EXPECT_ANY_THROW(lu.Deserialiser(Lecteur(Hex("00 ffffff7f 01000000")).get(), nullptr));
    EXPECT_EQ(b.Descriptions(), QStringList({QString(), QString()}));
}

// Two placements are the same when place, weeks, week kind and the courses removed, in order,
// are; the indirect ones follow from the rest and are not compared. MemePlace leaves the
// courses removed out.
TEST(PlacementVuz, EgaliteEtMemePlace) {
    const TypePlacementVuz a{10, TypeDomaine(0b110), TypeGenrePeriode::SemaineA, {3, 4}, {4}};
    struct Cas {
        const char *Nom;
        TypePlacementVuz B;
        bool Egal, MemePlace;
    };
    const Cas cas[] = {
        {"identique", a, true, true},
        {"autres indirects",
         {10, TypeDomaine(0b110), TypeGenrePeriode::SemaineA, {3, 4}, {}},
         true,
         true},
        {"autre ordre des génants",
         {10, TypeDomaine(0b110), TypeGenrePeriode::SemaineA, {4, 3}, {4}},
         false,
         true},
        {"autres semaines",
         {10, TypeDomaine(0b10), TypeGenrePeriode::SemaineA, {3, 4}, {4}},
         false,
         false},
        {"autre période",
         {10, TypeDomaine(0b110), TypeGenrePeriode::SemaineB, {3, 4}, {4}},
         false,
         false},
        {"autre place",
         {11, TypeDomaine(0b110), TypeGenrePeriode::SemaineA, {3, 4}, {4}},
         false,
         false},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.Nom);
        EXPECT_EQ(a == k.B, k.Egal);
        EXPECT_EQ(a.MemePlace(k.B), k.MemePlace);
    }
}
