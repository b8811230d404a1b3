/*
 * Checks the table of subject poles: default values, uniqueness of labels, protection of the empty
 * pole, and how its recorded number behaves on rollback and on emptying the table. The fixture
 * gives each test a new base, and its helpers create the poles that the tests then question.
 */
#include "school/personnels/PoleDisciplinaire.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/notation/Evolution.h"
#include "school/personnels/OrigineCreationPoleDisciplinaire.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TPoleEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPoleDisciplinaire &T = *Base->XiPoleDisciplinaire;
    uint32_t Pole(const QString &ALibelle,
                  TypeOrigineCreationPoleDisciplinaire AOrigine = OCPD_Utilisateur) {
        return T.Creer(TypePoleDisciplinaire{0, AOrigine, ALibelle});
    }
    // The empty pole as the initial rows make it.
    uint32_t Vide() {
        // Creation and recording are two steps. Protection follows the recorded number: below, an
        // ordinary pole becomes undeletable once its number is set here.
        const uint32_t vide = Pole(QString(), OCPD_Vide);
        T.SetNumeroPoleVide(vide);
        return vide;
    }
};

} // namespace

TEST_F(TPoleEssai, OriginesEtLibelles) {
    TypePoleDisciplinaire defaut;
    T.ValeursParDefautDe(defaut);
    EXPECT_EQ(defaut.OrigineCreation, OCPD_Utilisateur);

    const uint32_t vide = Vide();
    const uint32_t artistique = Pole(u"Exploration artistique"_s, OCPD_Expl_Artistique);
    Pole(u"Sciences"_s);
    Pole(u"Lettres"_s);
    // The label is new, so it is the second row of the empty origin that is refused. User origins
    // may repeat, as Sciences and Lettres show.
    EXPECT_THROW(Pole(u"Autre vide"_s, OCPD_Vide), EExceptionCreationImpossible);
    EXPECT_THROW(Pole(u"Sciences"_s), EExceptionCreationImpossible);
    EXPECT_EQ(T.NombreArticles(), 4);

    EXPECT_FALSE(T.EstModifiable(vide));
    EXPECT_FALSE(T.EstSupprimable(vide));
    EXPECT_TRUE(T.EstModifiable(artistique));
    EXPECT_TRUE(T.EstSupprimable(artistique));
}

TEST_F(TPoleEssai, PoleVideTransactionnel) {
    const uint32_t vide = Vide();
    const uint32_t autre = Pole(u"Sciences"_s);
    FaireEtAnnuler(*Base, [&] {
        T.SetNumeroPoleVide(autre);
        EXPECT_FALSE(T.EstSupprimable(autre));
    });
    EXPECT_EQ(T.NumeroPoleVide(), vide);
    EXPECT_TRUE(T.EstSupprimable(autre));

    // Emptying must also reset the recorded number to 0; a new row given the old number would
    // otherwise be protected as the empty pole.
    T.Vider();
    EXPECT_EQ(T.NumeroPoleVide(), 0u);
    const uint32_t nouveau = Pole(u"Sciences"_s);
    EXPECT_TRUE(T.EstModifiable(nouveau));
    EXPECT_TRUE(T.EstSupprimable(nouveau));
}
