/*
 * Checks the rules of the planned action table: which actions can be changed or deleted, and which
 * creations or changes are refused as duplicates. The fixture gives each test its own base and a
 * helper that creates an action from an origin and a label and returns its number.
 */
#include "school/viescolaire/ActionEnvisagee.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/viescolaire/OrigineCreationActionEnvisagee.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TActionsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Base must stay declared above this reference, since members are initialised in declaration
    // order.
    TXiActionEnvisagee &A = *Base->XiActionEnvisagee;

    uint32_t Action(TypeOrigineCreationActionEnvisagee AOrigine, const QString &ALibelle) {
        return A.Creer(TypeActionEnvisagee{0, AOrigine, ALibelle});
    }
};
} // namespace

// Only a user's own action may be changed or deleted through a service.
TEST_F(TActionsEssai, ActionsPredefiniesProtegees) {
    const uint32_t police = Action(OCAE_AppelPolice, u"Appel de la police"_s);
    const uint32_t plainte = Action(OCAE_DepotPlainte, u"Dépôt de plainte"_s);
    const uint32_t mienne = Action(OCAE_Utilisateur, u"Convocation des parents"_s);
    // The row with 999 covers a number that was never created: it is reported as neither
    // changeable nor deletable, without an exception.
    const struct {
        uint32_t action;
        bool libre;
    } cas[] = {{police, false}, {plainte, false}, {mienne, true}, {999, false}};
    for (const auto &c : cas) {
        EXPECT_EQ(A.EstModifiable(c.action), c.libre) << c.action;
        EXPECT_EQ(A.EstSupprimable(c.action), c.libre) << c.action;
    }
}

TEST_F(TActionsEssai, Unicite) {
    Action(OCAE_AppelPolice, u"Appel de la police"_s);
    const uint32_t mienne = Action(OCAE_Utilisateur, u"Convocation"_s);
    // Labels are unique, case ignored; each predefined action exists once, user actions
    // as many times as they like.
    const struct {
        const char *cas;
        TypeOrigineCreationActionEnvisagee origine;
        QString libelle;
        bool accepte;
    } cas[] = {
        {"même libellé", OCAE_Utilisateur, u"Convocation"_s, false},
        {"même libellé, autre casse", OCAE_Utilisateur, u"CONVOCATION"_s, false},
        {"seconde police", OCAE_AppelPolice, u"Police"_s, false},
        {"pompiers", OCAE_AppelPompiers, u"Appel des pompiers"_s, true},
        {"autre action", OCAE_Utilisateur, u"Exclusion"_s, true},
    };
    // Accepted rows stay in the table for what follows: the change below collides with the label
    // "Exclusion" created by the last row.
    for (const auto &c : cas) {
        if (c.accepte)
            EXPECT_NE(Action(c.origine, c.libelle), 0u) << c.cas;
        else
            EXPECT_THROW(Action(c.origine, c.libelle), EExceptionCreationImpossible) << c.cas;
    }
    // r is a copy, so editing it leaves the stored record alone until Modifier is called.
    TypeActionEnvisagee r = *A.Get(mienne);
    r.Libelle = u"Exclusion"_s;
    EXPECT_THROW(A.Modifier(mienne, r), EExceptionModificationImpossible);
    // The refused change must leave the stored label as it was.
    EXPECT_EQ(A.Get(mienne)->Libelle, u"Convocation"_s);
}
