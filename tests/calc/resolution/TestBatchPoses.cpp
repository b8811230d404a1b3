#include "calc/resolution/BatchPosesCours.h"

#include "calc/conseils/BatchPosesConseils.h"
#include "calc/resolution/BatchPosesRencontres.h"
#include "data/fichier/ContexteSerialisation.h"
#include "school/agenda/RencontresEssai.h"
#include "school/requetes/CoursEssai.h"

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

namespace {

// A reader of AOctets whose context names ABase "BaseXi", as a base file's does.
TObjetPossede<TBinaryFormatter> LecteurSurBase(const QByteArray &AOctets, TBaseXi &ABase) {
    TObjetPossede<TBinaryFormatter> f = Lecteur(AOctets);
    TPtr<TContexteSerialisation> contexte = Creer<TContexteSerialisation>();
    contexte->SetObjet(QStringLiteral("BaseXi"), &ABase);
    f->SetContexte(TPtr<IInterface>(static_cast<IContexteSerialisation *>(contexte.get())));
    return f;
}

// Two courses in each base, the identifiers of the second base crossed: course n of one base
// is course 3 - n of the other.
struct TDeuxBases {
    TPtr<TBaseEcoleEssai> A = CreerBaseEcoleEssai(), B = CreerBaseEcoleEssai();
    uint32_t A1 = CreerCours(*A, DomainePlein), A2 = CreerCours(*A, DomainePlein);
    uint32_t B1 = CreerCours(*B, DomainePlein), B2 = CreerCours(*B, DomainePlein);
    TDeuxBases() {
        TypeCours b1 = B->XiCours->GetExistant(B1), b2 = B->XiCours->GetExistant(B2);
        std::swap(b1.Ident, b2.Ident);
        b1.Ident += 100;
        b2.Ident += 100;
        B->XiCours->EcrireArticle(B1, &b1);
        B->XiCours->EcrireArticle(B2, &b2);
        b1.Ident -= 100;
        b2.Ident -= 100;
        B->XiCours->EcrireArticle(B1, &b1);
        B->XiCours->EcrireArticle(B2, &b2);
    }
};

} // namespace

// A council pose says whether it is placed, removed or failed.
TEST(BatchPoses, DescriptionsConseilsEtRencontres) {
    TBatchPosesConseils conseils(false);
    conseils.Ajouter(TPose<TypePlacementConseil>::PourCours(4, {TypeCoordGrille{2, 7}, {}}, 0));
    conseils.Ajouter(TPose<TypePlacementConseil>::PourCours(5, TypePlacementConseil::Depose(), 0));
    conseils.Ajouter(TPose<TypePlacementConseil>::PourCours(6, TypePlacementConseil::EnEchec(), 0));
    EXPECT_EQ(conseils.Descriptions(),
              QStringList({QStringLiteral("4 posé j 2 h 7"), QStringLiteral("5 déposé"),
                           QStringLiteral("6 en échec")}));
    TBatchPosesRencontres rencontres(false);
    rencontres.Ajouter(TPose<TypePlacementRencontre>::PourCours(3, {600, {}, false}, 0));
    rencontres.Ajouter(TPose<TypePlacementRencontre>::PourCours(
        8, {TypePlacementRencontre::PlaceSansRencontre, {}, false}, 0));
    rencontres.Ajouter(TPose<TypePlacementRencontre>::PourCours(9, {600, {}, true}, 0));
    EXPECT_EQ(rencontres.Descriptions(),
              QStringList({QStringLiteral("3 posé p 600"), QStringLiteral("8 déposé"),
                           QStringLiteral("9 en échec")}));
}

// Councils travel by their courses' identifiers: written on one base and read on the other,
// each council and council in the way comes back as the course of the same identifier;
// moving the batch to its own base changes nothing, to the other renumbers it.
TEST(BatchPoses, ConseilsParIdentifiants) {
    TDeuxBases b;
    TBatchPosesConseils lot(b.A.get(), false);
    lot.Ajouter(TPose<TypePlacementConseil>::PourCours(b.A1, {TypeCoordGrille{1, 3}, {b.A2}}, 0));
    lot.Ajouter(TPose<TypePlacementConseil>::PourFrac(7, TypePlacementConseil::Depose(), 2));
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) { lot.Serialiser(f, nullptr); });

    TBatchPosesConseils lu(false);
    lu.Deserialiser(LecteurSurBase(octets, *b.B).get(), nullptr);
    ASSERT_EQ(lu.Nombre(), 2);
    EXPECT_EQ(lu.Base(), b.B.get());
    EXPECT_EQ(lu.Pose(0).CoursPose, b.B2);
    EXPECT_EQ(lu.Pose(0).Placement, (TypePlacementConseil{TypeCoordGrille{1, 3}, {b.B1}}));
    EXPECT_EQ(lu.Pose(1).CoursPose, 0u);
    EXPECT_EQ(lu.Pose(1).FracPose, 7u);
    EXPECT_EQ(lu.Pose(1).Fractionne, 2u);
    EXPECT_TRUE(lu.Pose(1).Placement.Coord.EstInvalide());

    lot.ChangerDeBase(b.A.get());
    EXPECT_EQ(lot.Pose(0).CoursPose, b.A1);
    lot.ChangerDeBase(b.B.get());
    EXPECT_EQ(lot.Base(), b.B.get());
    EXPECT_EQ(lot.Pose(0).CoursPose, b.B2);
    EXPECT_EQ(lot.Pose(0).Placement.Genants, TCardinalDynArray{b.B1});
    // Without a base, a council cannot be named by its identifier.
    TBatchPosesConseils sansBase(false);
    sansBase.Ajouter(lu.Pose(0));
    EXPECT_THROW(Ecrire([&](TBinaryFormatter *f) { sansBase.Serialiser(f, nullptr); }),
                 EErreurAnormale);
}

// A meeting pose keeps its meeting, place, failure flag and meetings in the way, by their
// identifiers; the split fields are not written.
TEST(BatchPoses, RencontresAllerRetour) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TOutilsRencontres outils(*base);
    const uint32_t session = outils.Session(JourEssai(2026, 11, 5));
    const uint32_t prof = outils.Professeur();
    const uint32_t r1 = outils.Rencontre(session, outils.Eleve(), prof);
    const uint32_t r2 = outils.Rencontre(session, outils.Eleve(), prof);
    TBatchPosesRencontres lot(base.get(), false);
    lot.Ajouter(TPose<TypePlacementRencontre>::PourCours(r2, {1000, {r1}, false}, 5));
    lot.Ajouter(TPose<TypePlacementRencontre>::PourCours(r1, {0, {}, true}, 0));
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) { lot.Serialiser(f, nullptr); });
    TBatchPosesRencontres lu(false);
    lu.Deserialiser(LecteurSurBase(octets, *base).get(), nullptr);
    ASSERT_EQ(lu.Nombre(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(lu.Pose(i).CoursPose, lot.Pose(i).CoursPose);
        EXPECT_EQ(lu.Pose(i).Placement, lot.Pose(i).Placement);
    }
    EXPECT_EQ(lu.Pose(0).Fractionne, 0u);
}
