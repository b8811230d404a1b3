/*
 * Tests the links that name teachers as coordinators of a pole. The fixture only offers helpers to
 * create poles and teachers, and the test builds its own rows. It checks that a pair is unique,
 * that both references must exist, that the lists are sorted, and that a link protects its pole
 * against deletion.
 */
#include "school/professeurs/RelationCoordinateurPoleDisciplinaire.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/personnels/OrigineCreationPoleDisciplinaire.h"
#include "school/personnels/PoleDisciplinaire.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TCoordinateurPoleEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPoleDisciplinaire &T = *Base->XiPoleDisciplinaire;
    TXiRelationCoordinateurPoleDisciplinaire &C = *Base->XiRelationCoordinateurPoleDisciplinaire;
    // Poles differ by their label only; the origin is the same for each.
    uint32_t Pole(const QString &ALibelle) {
        return T.Creer(TypePoleDisciplinaire{0, OCPD_Utilisateur, ALibelle});
    }
    uint32_t Prof(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"Ana"_s));
    }
};

} // namespace

TEST_F(TCoordinateurPoleEssai, Coordinateurs) {
    const uint32_t p1 = Pole(u"Sciences"_s), p2 = Pole(u"Lettres"_s);
    const uint32_t a = Prof(u"Martin"_s), b = Prof(u"Durand"_s), seul = Prof(u"Seul"_s);
    // b is linked before a, so the sorted list of p1 differs from creation order when a has the
    // lower number.
    const uint32_t rb = C.Creer(TypeRelationCoordinateurPoleDisciplinaire{0, p1, b});
    C.Creer(TypeRelationCoordinateurPoleDisciplinaire{0, p1, a});
    // The same teacher may coordinate two poles. This link is also what blocks the deletion of p2
    // at the end.
    C.Creer(TypeRelationCoordinateurPoleDisciplinaire{0, p2, a});
    EXPECT_THROW(C.Creer(TypeRelationCoordinateurPoleDisciplinaire{0, p1, a}),
                 EExceptionCreationImpossible);

    // The refused pairs are the empty teacher, no pole, no teacher, and a pole number that does
    // not exist. In each pair the other side is valid, so one reference alone causes the refusal.
    const struct {
        uint32_t pole, prof;
    } refus[] = {{p1, Base->XiProfesseur->NumeroProfesseurVide()}, {0, a}, {p1, 0}, {999, a}};
    for (const auto &c : refus)
        EXPECT_THROW(C.Creer(TypeRelationCoordinateurPoleDisciplinaire{0, c.pole, c.prof}),
                     EExceptionReferencementInvalide)
            << c.pole << " " << c.prof;

    EXPECT_EQ(C.NumeroRelation(p1, b), rb);
    // b coordinates p1 only, and the missing pair gives 0.
    EXPECT_EQ(C.NumeroRelation(p2, b), 0u);
    // Coordinators come by ascending teacher number. The comparison keeps the test independent of
    // how Creer hands out numbers.
    EXPECT_EQ(C.CoordinateursDePole(p1),
              (a < b ? TCardinalDynArray{a, b} : TCardinalDynArray{b, a}));
    EXPECT_EQ(C.PolesDeCoordinateur(a), TCardinalDynArray({p1, p2}));
    EXPECT_TRUE(C.PolesDeCoordinateur(seul).isEmpty());
    // A pole that a coordinator names cannot go.
    EXPECT_THROW(T.Supprimer(TCardinalDynArray{p2}), EExceptionReferencementArticleSurSuppression);
}
