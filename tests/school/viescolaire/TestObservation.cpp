/*
 * Covers the table of observation kinds, which mixes three predefined kinds with kinds added by
 * the user. The fixture opens a base and offers helpers to create one kind or the three predefined
 * ones, which it also registers as initial rows. The tests then follow uniqueness, the rights to
 * edit and delete, the set of initial rows under rollback, and the lookups by genre. A kind's
 * genre derives from its origin, and user kinds fall under OVS_Autres.
 */
#include "school/viescolaire/Observation.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/viescolaire/GenreObservationVS.h"
#include "school/viescolaire/OrigineCreationObservation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// GoogleTest builds a new fixture for each test, so rows do not pass from one test to another.
// Base must stay declared before O, because members are initialised in declaration order and O
// refers into Base.
struct TObservationsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiObservation &O = *Base->XiObservation;

    // Returns the number of the new row. APubliable is false by default, which the test of
    // EstPubliable relies on for the user kind.
    uint32_t Observation(TypeOrigineCreationObservation AOrigine, const QString &ALibelle,
                         bool APubliable = false) {
        return O.Creer(TypeObservation{0, ALibelle, AOrigine, APubliable});
    }
    // The three predefined kinds, as the initial-rows step makes them.
    void Predefinies() {
        for (const auto o :
             {OCO_Pre_DefautDeCarnet, OCO_Pre_Encouragement, OCO_Pre_ObservationParents})
            O.AjouterArticleInitial(Observation(o, LibelleObservationPredefinie(o), true));
    }
};
} // namespace

TEST(OrigineCreationObservation, GenreEtLibelles) {
    const struct {
        TypeOrigineCreationObservation origine;
        TypeGenreObservationVS genre;
        QString libelle;
    } cas[] = {
        {OCO_Utilisateur, OVS_Autres, u""_s},
        {OCO_Pre_DefautDeCarnet, OVS_DefautCarnet, u"Défauts de carnet"_s},
        {OCO_Pre_Encouragement, OVS_Encouragement, u"Encouragements"_s},
        {OCO_Pre_ObservationParents, OVS_ObservationParent,
         u"Observations à l'attention des parents"_s},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(GenreObservationVSDeOrigine(c.origine), c.genre) << int(c.origine);
        EXPECT_EQ(LibelleObservationPredefinie(c.origine), c.libelle) << int(c.origine);
    }
    // None of these three labels belongs to a predefined kind; the tests below create them with
    // the user origin.
    EXPECT_EQ(LibellesObservationsInitiales(),
              (QStringList{u"Leçon non apprise"_s, u"Oubli de matériel"_s, u"Travail non fait"_s}));
}

// Each predefined origin once, any number of user kinds, never two of one label.
TEST_F(TObservationsEssai, Unicite) {
    Predefinies();
    const uint32_t oubli = Observation(OCO_Utilisateur, u"Oubli de matériel"_s);
    const struct {
        const char *cas;
        TypeOrigineCreationObservation origine;
        QString libelle;
        bool accepte;
    } cas[] = {
        {"second encouragement", OCO_Pre_Encouragement, u"Bravo"_s, false},
        {"second défaut de carnet", OCO_Pre_DefautDeCarnet, u"Carnet"_s, false},
        {"même libellé", OCO_Utilisateur, u"Oubli de matériel"_s, false},
        {"autre observation d'utilisateur", OCO_Utilisateur, u"Travail non fait"_s, true},
        {"encore un", OCO_Utilisateur, u"Leçon non apprise"_s, true},
    };
    // The cases share one base and run in order, so an accepted row remains for those that follow.
    // The refused origins come with new labels and the refused label comes with the user origin,
    // so a refusal has one cause at a time.
    for (const auto &c : cas) {
        if (c.accepte)
            EXPECT_NE(Observation(c.origine, c.libelle), 0u) << c.cas;
        else
            EXPECT_THROW(Observation(c.origine, c.libelle), EExceptionCreationImpossible) << c.cas;
    }
    // A user's kind may not take a predefined origin already held either.
    TypeObservation r = *O.Get(oubli);
    // The copied row keeps its label, leaving the origin as the sole cause of the refusal.
    // Modifier reports it with its own exception type, not the one Creer uses.
    r.OrigineCreation = OCO_Pre_ObservationParents;
    EXPECT_THROW(O.Modifier(oubli, r), EExceptionModificationImpossible);

    EXPECT_EQ(O.NumeroObservationPredefinie(OCO_Utilisateur), 0u);
    EXPECT_EQ(O.Libelle(O.NumeroDefautDeCarnet()), u"Défauts de carnet"_s);
    EXPECT_EQ(O.Libelle(O.NumeroEncouragement()), u"Encouragements"_s);
    EXPECT_EQ(O.Libelle(O.NumeroObservationParents()), u"Observations à l'attention des parents"_s);
}

TEST_F(TObservationsEssai, ModificationEtSuppression) {
    Predefinies();
    const uint32_t oubli = Observation(OCO_Utilisateur, u"Oubli de matériel"_s);
    // Editing and deleting are separate rights: the "défaut de carnet" row may be edited but not
    // deleted, and the other two predefined rows allow neither. For a missing number the answers
    // split as well, with false for editing and true for deleting.
    const struct {
        const char *cas;
        uint32_t numero;
        bool modifiable, supprimable;
    } cas[] = {
        {"défaut de carnet", O.NumeroDefautDeCarnet(), true, false},
        {"encouragement", O.NumeroEncouragement(), false, false},
        {"parents", O.NumeroObservationParents(), false, false},
        {"utilisateur", oubli, true, true},
        {"absente", 999, false, true},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(O.EstModifiable(c.numero), c.modifiable) << c.cas;
        EXPECT_EQ(O.EstSupprimable(c.numero), c.supprimable) << c.cas;
    }
}

// The initial rows follow rollbacks, leave with a deleted row and go with Vider.
TEST_F(TObservationsEssai, ArticlesInitiaux) {
    const uint32_t carnet = Observation(OCO_Pre_DefautDeCarnet, u"Défauts de carnet"_s);
    const uint32_t oubli = Observation(OCO_Utilisateur, u"Oubli de matériel"_s);
    O.AjouterArticleInitial(carnet);
    // Registering a user's kind as initial is enough to make it undeletable. The rollback
    // withdraws that registration, so oubli becomes deletable again, while carnet, registered
    // before the block, keeps its protection.
    FaireEtAnnuler(*Base, [&] {
        O.AjouterArticleInitial(oubli);
        EXPECT_FALSE(O.EstSupprimable(oubli));
    });
    EXPECT_TRUE(O.EstSupprimable(oubli));
    EXPECT_FALSE(O.EstSupprimable(carnet));

    // Supprimer removes this row although EstSupprimable has just answered false for it: that
    // answer is for the caller to consult beforehand. The row's entry among the initial rows goes
    // with it.
    O.Supprimer({carnet});
    EXPECT_TRUE(O.ArticlesInitiaux().EstVide());
    O.AjouterArticleInitial(oubli);
    O.Vider();
    EXPECT_TRUE(O.ArticlesInitiaux().EstVide());
}

TEST_F(TObservationsEssai, ObservationsDuGenre) {
    // Without the predefined rows, their genres hold 0.
    EXPECT_EQ(O.ObservationsDuGenre(OVS_Encouragement), TypeEnsembleCardinal({0}));
    Predefinies();
    // OVS_Autres gathers the user kinds, so without one the set is empty, unlike a predefined
    // genre, whose set holds 0 when its row is missing.
    EXPECT_TRUE(O.ObservationsDuGenre(OVS_Autres).IsEmpty());
    const uint32_t oubli = Observation(OCO_Utilisateur, u"Oubli de matériel"_s);
    const uint32_t lecon = Observation(OCO_Utilisateur, u"Leçon non apprise"_s);
    EXPECT_EQ(O.ObservationsDuGenre(OVS_Autres), TypeEnsembleCardinal({oubli, lecon}));
    EXPECT_EQ(O.ObservationsDuGenre(OVS_DefautCarnet),
              TypeEnsembleCardinal({O.NumeroDefautDeCarnet()}));
    EXPECT_EQ(O.ObservationsDuGenre(OVS_ObservationParent),
              TypeEnsembleCardinal({O.NumeroObservationParents()}));
    // User kinds exist, yet the user's origin names none.
    EXPECT_EQ(O.NumeroObservationPredefinie(OCO_Utilisateur), 0u);

    // The missing number 999 reports OVS_Autres just as a user kind does. The genre alone
    // therefore does not prove that a user row exists, and EstObservationUtilisateur tells the two
    // apart.
    const struct {
        uint32_t numero;
        TypeGenreObservationVS genre;
        bool utilisateur, publiable;
    } cas[] = {
        {O.NumeroEncouragement(), OVS_Encouragement, false, true},
        {O.NumeroObservationParents(), OVS_ObservationParent, false, true},
        {oubli, OVS_Autres, true, false},
        {999, OVS_Autres, false, false},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(O.GenreObservationVS(c.numero), c.genre) << c.numero;
        EXPECT_EQ(O.EstObservationUtilisateur(c.numero), c.utilisateur) << c.numero;
        EXPECT_EQ(O.EstPubliable(c.numero), c.publiable) << c.numero;
    }
}

TEST_F(TObservationsEssai, StrLibelles) {
    const uint32_t oubli = Observation(OCO_Utilisateur, u"Oubli de matériel"_s);
    const uint32_t lecon = Observation(OCO_Utilisateur, u"Leçon non apprise"_s);
    // Numbers without a row are skipped along with their separator: four numbers go in, and two
    // labels come out with a single comma between them.
    EXPECT_EQ(O.StrLibelles({lecon, 999, oubli, 0}), u"Leçon non apprise, Oubli de matériel"_s);
    EXPECT_EQ(O.StrLibelles({999}), u""_s);
    EXPECT_EQ(O.Libelle(999), u""_s);
}
