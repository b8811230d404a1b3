/*
 * Checks the texts made from violation quantities and threshold gaps, the overlap of place ranges,
 * and the answers of a persistable object built on a null manager.
 */
#include "calc/noyau/PreViolation.h"

#include "calc/noyau/Persistable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PreViolation, TextesEtPlages) {
    TypeQuantiteViolation q;
    q.ServicesOqp.Inclure(1);
    q.ServicesOqp.Inclure(3);
    EXPECT_EQ(StrQuantite(DiagDemiPensionPasDeService, q), u"[13]"_s);
    EXPECT_EQ(StrQuantite(DiagRecreation, q), QString());
    TypeQuantiteViolation n;
    n.Places = 4;
    EXPECT_EQ(StrQuantite(DiagPicOccupation, n), u"4"_s);
    AjouterQuantite(DiagPicOccupation, n, n);
    EXPECT_EQ(n.Places, 8);

    TypeDeltaSeuilViolation d;
    d.FPlacesSupp = 2;
    EXPECT_EQ(StrDeltaSeuil(DiagMaximumHoraireRessourceJourneeAB, d), u"violé2"_s);
    d.FRespecte = true;
    EXPECT_EQ(StrDeltaSeuil(DiagRecreation, d), u"respecté"_s);
    EXPECT_EQ(StrPlage(pvMatinOuSoir), u"joker"_s);
    EXPECT_EQ(StrPlage(pvInvalide), u"BUG!"_s);

    // Each range is a start and a length: 3 with length 2 covers 3 and 4, so it meets a range at 4
    // but not one at 5. A length of 0 covers nothing, even at a shared start.
    EXPECT_TRUE(PlagesSeChevauchent(3, 2, 4, 1));
    EXPECT_FALSE(PlagesSeChevauchent(3, 2, 5, 1));
    EXPECT_FALSE(PlagesSeChevauchent(3, 0, 3, 1));
    EXPECT_FALSE(PlagesSeChevauchent(3, 2, 3, 0));
}

TEST(Persistable, SansBaseNiGestionnaire) {
    TPersistable p(nullptr);
    EXPECT_EQ(p.BasePersistance(), nullptr);
    EXPECT_FALSE(p.ClientBaseDistante());
}
