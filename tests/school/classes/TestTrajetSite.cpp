/*
 * Checks that a journey between two sites has one direction: the pair (departure, arrival) is its
 * key, and the opposite pair is another journey. Three sites and three journeys, 1 to 2, 1 to 3
 * and 3 to 2, give each lookup something to find and something to leave out.
 */
#include "school/classes/Site.h"
#include "school/classes/TrajetSite.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TrajetSite, UnSensParTrajet) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiTrajetSite &t = *base->XiTrajetSite;
    const auto site = [&](const QString &ANom) {
        TypeSite r;
        base->XiSite->ValeursParDefautDe(r);
        r.Nom = ANom;
        return base->XiSite->Creer(r);
    };
    const uint32_t s1 = site(u"Nord"_s), s2 = site(u"Sud"_s), s3 = site(u"Est"_s);
    const uint32_t t12 = t.Creer(TypeTrajetSite{0, s1, s2, TypeDuree{0.25}});
    const uint32_t t13 = t.Creer(TypeTrajetSite{0, s1, s3, TypeDuree{0.5}});
    const uint32_t t32 = t.Creer(TypeTrajetSite{0, s3, s2, TypeDuree{0.5}});
    // The pair alone decides: another duration does not make it a new journey.
    EXPECT_THROW(t.Creer(TypeTrajetSite{0, s1, s2, TypeDuree{1}}), EExceptionCreationImpossible);
    // Site 0 is refused as an arrival, like a reference to nothing.
    EXPECT_THROW(t.Creer(TypeTrajetSite{0, s2, 0, TypeDuree{1}}), EExceptionReferencementInvalide);

    // Starting at 7 shows that the found duration, 0.25, is really written.
    TypeDuree d{7};
    EXPECT_TRUE(t.DureeTrajet(s1, s2, d));
    EXPECT_EQ(d.Valeur, 0.25);
    EXPECT_FALSE(t.DureeTrajet(s2, s1, d)) << "the way back is not asked";
    EXPECT_EQ(t.TrajetsDepuisSite(s1), TableauCardinal({t12, t13}));
    EXPECT_EQ(t.TrajetsVersSite(s2), TableauCardinal({t12, t32}));
    // Site 2 is only an arrival here, so nothing leaves from it.
    EXPECT_EQ(t.TrajetsDepuisSite(s2), TCardinalDynArray{});
}
