/*
 * Tests which teachers are members of which poles. A single test creates two poles and two
 * teachers, links them, then reads the links by pair, by pole and by teacher. A teacher may belong
 * to several poles, but only once to each, and both references must be usable.
 */
#include "school/professeurs/RelationProfPoleDisciplinaire.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/personnels/OrigineCreationPoleDisciplinaire.h"
#include "school/personnels/PoleDisciplinaire.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Needs no fixture: the two lambdas below take the place of helper methods and capture base by
// reference, so they are only valid inside this test.
TEST(RelationProfPoleDisciplinaire, MembresDesPoles) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiRelationProfPoleDisciplinaire &r = *base->XiRelationProfPoleDisciplinaire;
    const auto pole = [&](const QString &ALibelle) {
        return base->XiPoleDisciplinaire->Creer(
            TypePoleDisciplinaire{0, OCPD_Utilisateur, ALibelle});
    };
    const auto prof = [&](const QString &ANom) {
        return base->XiProfesseur->Creer(base->NouveauProfesseur(ANom, u"Ana"_s));
    };
    const uint32_t sciences = pole(u"Sciences"_s), lettres = pole(u"Lettres"_s);
    const uint32_t a = prof(u"Martin"_s), b = prof(u"Durand"_s);
    // b joins before a, so the lists of the pole have to be sorted to match when a has the lower
    // number.
    const uint32_t rb = r.Creer(TypeRelationProfPoleDisciplinaire{0, b, sciences});
    const uint32_t ra = r.Creer(TypeRelationProfPoleDisciplinaire{0, a, sciences});
    const uint32_t ral = r.Creer(TypeRelationProfPoleDisciplinaire{0, a, lettres});
    // a already has two poles, so it is the repeated pair that is refused and not a further link
    // for the teacher.
    EXPECT_THROW(r.Creer(TypeRelationProfPoleDisciplinaire{0, a, sciences}),
                 EExceptionCreationImpossible);
    // Empty teacher, no teacher, no pole. The other half of each pair is valid, so a refusal has
    // one cause.
    const struct {
        uint32_t prof, pole;
    } refus[] = {{base->XiProfesseur->NumeroProfesseurVide(), sciences}, {0, sciences}, {a, 0}};
    for (const auto &c : refus)
        EXPECT_THROW(r.Creer(TypeRelationProfPoleDisciplinaire{0, c.prof, c.pole}),
                     EExceptionReferencementInvalide)
            << c.prof << " " << c.pole;

    // The look-up takes the pole first and the teacher second, the reverse of the record's fields.
    EXPECT_EQ(r.NumeroRelation(sciences, b), rb);
    EXPECT_EQ(r.NumeroRelation(lettres, b), 0u);
    // By teacher number within the pole.
    EXPECT_EQ(r.RelationsDePole(sciences),
              (a < b ? TCardinalDynArray{ra, rb} : TCardinalDynArray{rb, ra}));
    // Teachers come in the same order as their links above, so the two lists match place by place.
    EXPECT_EQ(r.ProfesseursDePole(sciences),
              (a < b ? TCardinalDynArray{a, b} : TCardinalDynArray{b, a}));
    EXPECT_EQ(r.RelationsDeProfesseur(a), TCardinalDynArray({ra, ral}));
    // A pole that exists but has no member gives an empty list.
    EXPECT_TRUE(r.ProfesseursDePole(pole(u"Arts"_s)).isEmpty());
}
