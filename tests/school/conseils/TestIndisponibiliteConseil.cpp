/*
 * Tests two things attached to council sessions: the places where a council cannot be held, and
 * the subjects that are optional for a session. Unavailable places are stored as ranges with both
 * ends included, and are expanded into sets on reading. Optional subjects are stored as rows, and
 * the remaining subjects are worked out by taking them away from the full list. Both tests create
 * rows out of order to show how the lists are sorted.
 */
#include "school/conseils/IndisponibiliteConseil.h"
#include "school/conseils/RelationMatiereFacultativeSessionConseil.h"

#include "school/conseils/ConseilsEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/Matiere.h"
#include "school/cours/OrigineCreationMatiere.h"
#include "school/notation/GenreFamilleGenerique.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TIndisponibilitesConseilEssai : ::testing::Test, TConseilsEssai {
    TXiIndisponibiliteConseil &I = *Base->XiIndisponibiliteConseil;
    uint32_t Indispo(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
        return I.Creer(TypeIndisponibiliteConseil{0, AConseil, ADebut, AFin});
    }
};
} // namespace

TEST_F(TIndisponibilitesConseilEssai, PlacesDesConseils) {
    const uint32_t s1 = Session(u"Trimestre 1"_s), s2 = Session(u"Trimestre 2"_s);
    const uint32_t a = Conseil(s1), b = Conseil(s1), c = Conseil(s2);
    // The range 8 to 9 is created before 5 to 7, and the last one ends before it begins.
    const uint32_t a9 = Indispo(a, 8, 9), a7 = Indispo(a, 5, 7), envers = Indispo(b, 7, 5);
    const uint32_t c1 = Indispo(c, 1, 1);

    // For one council the rows are sorted by starting place; for a whole session, on the next
    // line, they keep the order of creation.
    EXPECT_EQ(I.IndisponibilitesDeConseil(a), TCardinalDynArray({a7, a9}));
    EXPECT_EQ(I.IndisponibilitesDeSession(s1), TCardinalDynArray({a9, a7, envers}));
    EXPECT_EQ(I.IndisponibilitesDeSession(s2), TCardinalDynArray({c1}));
    EXPECT_EQ(I.PlacesIndisponibles(a7), TypeEnsembleCardinal({5, 6, 7}));
    // A reversed range is stored without an error but expands to no places.
    EXPECT_EQ(I.PlacesIndisponibles(envers), TypeEnsembleCardinal{});
    EXPECT_EQ(I.PlacesIndisponibles(c1), TypeEnsembleCardinal({1}));
    EXPECT_EQ(I.PlacesIndisponibles(999), TypeEnsembleCardinal{});
    // A damaged row: cut to the session's places.
    EXPECT_EQ(I.PlacesIndisponibles(Indispo(c, 0xFFFFFFFE, 0xFFFFFFFF)), TypeEnsembleCardinal{});
    // Place 0 counts, so the range is cut to places 0 to NombrePlacesSessionConseil - 1.
    EXPECT_EQ(I.PlacesIndisponibles(Indispo(c, 0, 0xFFFFFFFF)).Count(),
              int32_t(NombrePlacesSessionConseil));
    EXPECT_THROW(Indispo(0, 1, 2), EExceptionReferencementInvalide);
}

TEST_F(TIndisponibilitesConseilEssai, MatieresFacultatives) {
    TXiMatiere &M = *Base->XiMatiere;
    TXiRelationMatiereFacultativeSessionConseil &F =
        *Base->XiRelationMatiereFacultativeSessionConseil;
    const auto matiere = [&](const QString &ALibelle, TypeOrigineCreationMatiere AOrigine) {
        TypeMatiere m;
        M.ValeursParDefautDe(m);
        m.Libelle = m.Code = ALibelle;
        m.OrigineCreation = AOrigine;
        return M.Creer(m);
    };
    // The base may already hold these two reserved subjects. Each is created only when its lookup
    // gives 0, so both exist before the full list is read.
    uint32_t nonDesignee = M.NumeroMatiereNonDesignee();
    if (nonDesignee == 0) nonDesignee = matiere(u"Non désignée"_s, OCMa_Util_NonDesignee);
    uint32_t salle = M.NumeroMatiereReservationSalle();
    if (salle == 0) salle = matiere(u"Réservation de salle"_s, OCMa_Util_ReservationSalle);
    const uint32_t latin = matiere(u"Latin"_s, OCMa_Utilisateur);
    const uint32_t grec = matiere(u"Grec"_s, OCMa_Utilisateur);
    const uint32_t s1 = Session(u"Trimestre 1"_s), s2 = Session(u"Trimestre 2"_s);

    TypeEnsembleCardinal toutes;
    toutes.AddNotSorted(M.TousLesNumeros());
    TypeEnsembleCardinal attendu = toutes;
    // The two reserved subjects are never offered as non-optional, even though no row marks them
    // as optional.
    attendu.Remove(nonDesignee);
    attendu.Remove(salle);
    // The empty subject is an ordinary member of the result. Asserting it here makes sure the
    // comparison really covers that case.
    ASSERT_TRUE(attendu.Contains(M.NumeroMatiereVide()));
    EXPECT_EQ(F.MatieresNonFacultatives(s1), attendu);

    // Greek is attached before Latin, but Latin was created first as a subject. Both lists below
    // give Latin first, so they follow neither the order of attachment nor the alphabet.
    const uint32_t g = F.Creer(TypeRelationMatiereFacultativeSessionConseil{0, s1, grec});
    const uint32_t l = F.Creer(TypeRelationMatiereFacultativeSessionConseil{0, s1, latin});
    F.Creer(TypeRelationMatiereFacultativeSessionConseil{0, s2, latin});
    EXPECT_THROW(F.Creer(TypeRelationMatiereFacultativeSessionConseil{0, s1, grec}),
                 EExceptionCreationImpossible);
    EXPECT_THROW(F.Creer(TypeRelationMatiereFacultativeSessionConseil{0, s1, 0}),
                 EExceptionReferencementInvalide);
    EXPECT_EQ(F.MatieresFacultatives(s1), TCardinalDynArray({latin, grec}));
    EXPECT_EQ(F.RelationsDeSession(s1), TCardinalDynArray({l, g}));
    // One row in each session: being optional in one says nothing about the other.
    EXPECT_EQ(F.RelationsDeMatiere(latin).size(), 2);
    attendu.Remove(latin);
    attendu.Remove(grec);
    EXPECT_EQ(F.MatieresNonFacultatives(s1), attendu);
}
