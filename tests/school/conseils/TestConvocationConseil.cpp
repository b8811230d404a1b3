/*
 * Tests what surrounds a class council: who is convened, when participants are unavailable, which
 * courses are kept during it, and a headcount total. The fixture prepares two sessions with one
 * council each, so that every filter by session or council has something to leave out. Rows are
 * created through small helpers, which throw when a key is repeated or a reference is invalid, and
 * the row numbers they return are then compared with the answers of the lookups.
 */
#include "school/conseils/AssociationMatiereEffectif.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"
#include "school/conseils/RelationConseilCoursMaintenu.h"

#include "school/conseils/ConseilsEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/types/Conseil.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// TConseilsEssai is a base class, so Base exists before these members are initialised. Their order
// matters too: the sessions must be declared before the councils that refer to them.
struct ConvocationsConseil : ::testing::Test, TConseilsEssai {
    TXiConvocationConseil &Convocations = *Base->XiConvocationConseil;
    uint32_t Session1 = Session(u"S1"_s), Session2 = Session(u"S2"_s);
    uint32_t Conseil1 = Conseil(Session1), Conseil2 = Conseil(Session2);

    uint32_t Convoquer(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonne,
                       bool AObligatoire = true) {
        return Convocations.Creer(
            TypeConvocationConseil{0, AConseil, AGenre, APersonne, AObligatoire});
    }
};

} // namespace

TEST_F(ConvocationsConseil, PresidentEtConvoques) {
    const uint32_t directeur = Personnel(u"Directeur"_s), adjoint = Personnel(u"Adjoint"_s);
    const uint32_t eleve1 = Base->CreerEleve(u"Un"_s), eleve2 = Base->CreerEleve(u"Deux"_s);

    const uint32_t president = Convoquer(Conseil1, GCC_President, directeur);
    // A second president of the same council is refused, another council may have one.
    EXPECT_THROW(Convoquer(Conseil1, GCC_President, adjoint), EExceptionCreationImpossible);
    // The deputy refused as second president of Conseil1 can preside over Conseil2, and is also
    // convened to Conseil1 below under another genre.
    const uint32_t president2 = Convoquer(Conseil2, GCC_President, adjoint);
    // Any number of pupils, each once.
    const uint32_t e1 = Convoquer(Conseil1, GCC_Eleve, eleve1);
    // The only pupil convened without obligation; the filters on that flag further down rely on
    // it.
    const uint32_t e2 = Convoquer(Conseil1, GCC_Eleve, eleve2, false);
    EXPECT_THROW(Convoquer(Conseil1, GCC_Eleve, eleve1), EExceptionCreationImpossible);
    const uint32_t e1bis = Convoquer(Conseil2, GCC_Eleve, eleve1);
    const uint32_t autre = Convoquer(Conseil1, GCC_AutrePersonnel, adjoint, false);
    // The person must be a row of the genre's table.
    EXPECT_THROW(Convoquer(Conseil1, GCC_Responsable, eleve2), EExceptionReferencementInvalide);
    EXPECT_THROW(Convoquer(999, GCC_Eleve, eleve2), EExceptionReferencementInvalide);

    EXPECT_EQ(Convocations.ConvocationUniqueDuConseil(Conseil1, GCC_President), president);
    EXPECT_EQ(Convocations.ConvocationUniqueDuConseil(Conseil2, GCC_President), president2);
    // Conseil1 has two pupil rows, yet the answer is 0: this lookup serves genres limited to one
    // row per council, such as the president.
    EXPECT_EQ(Convocations.ConvocationUniqueDuConseil(Conseil1, GCC_Eleve), 0u);
    EXPECT_EQ(Convocations.ConvocationDe(GCC_Eleve, eleve2, Conseil1), e2);
    EXPECT_EQ(Convocations.ConvocationDe(GCC_Eleve, eleve2, Conseil2), 0u);
    // Rows come back in the order they were created, with all genres mixed.
    EXPECT_EQ(Convocations.ConvocationsDuConseil(Conseil1),
              TableauCardinal({president, e1, e2, autre}));
    EXPECT_EQ(Convocations.ConvocationsDuConseilDeGenre(Conseil1, GCC_Eleve),
              TableauCardinal({e1, e2}));
    EXPECT_EQ(Convocations.ConvocationsDe(GCC_Eleve, eleve1), TableauCardinal({e1, e1bis}));
    EXPECT_EQ(Convocations.NombreConvocationsDe(GCC_Eleve, eleve1), 2);
    EXPECT_EQ(Convocations.ConseilsDe(GCC_Eleve, eleve1),
              TypeEnsembleCardinal({Conseil1, Conseil2}));
    // The first pupil is convened in both sessions; only the row of Conseil2, which belongs to
    // Session2, may remain.
    EXPECT_EQ(
        Convocations.ConvocationsDeLaPersonneDansLaSession(GCC_Eleve, eleve1, Session2).Items(),
        TableauCardinal({e1bis}));
    // Gives the numbers of the people, not of the convocation rows. With false the flag filters
    // nothing; with true only those convened with obligation stay, which drops the second pupil.
    EXPECT_EQ(Convocations.ConvoquesDuConseil(Conseil1, GCC_Eleve, false).Items(),
              TableauCardinal({eleve1, eleve2}));
    EXPECT_EQ(Convocations.ConvoquesDuConseil(Conseil1, GCC_Eleve, true).Items(),
              TableauCardinal({eleve1}));

    const TypeGenresConvocationConseil personnels{GCC_President, GCC_AutrePersonnel};
    // The deputy's row in Conseil1 is optional, so it appears here and disappears when the last
    // argument is true.
    EXPECT_EQ(Convocations.ConvocationsDuConseilDeGenres(Conseil1, personnels, false),
              TypeEnsembleCardinal({president, autre}));
    EXPECT_EQ(Convocations.ConvocationsDuConseilDeGenres(Conseil1, personnels, true),
              TypeEnsembleCardinal({president}));
    // Without a council argument the search covers both councils, hence the two presidents. The
    // deputy's optional row is left out again.
    EXPECT_EQ(Convocations.ConvocationsDeGenres(personnels, true),
              TypeEnsembleCardinal({president, president2}));
    EXPECT_EQ(Convocations.ConvocationsDeGenres({GCC_Eleve}, false),
              TypeEnsembleCardinal({e1, e2, e1bis}));
}

TEST_F(ConvocationsConseil, Indisponibilites) {
    TXiIndisponibiliteParticipantConseil &Indispos = *Base->XiIndisponibiliteParticipantConseil;
    const uint32_t eleve = Base->CreerEleve(u"Un"_s);
    const auto indispo = [&](uint32_t ASession, uint32_t ADebut, uint32_t AFin,
                             TypeParticipantConseil AGenre = PC_Eleve, uint32_t AQui = 0) {
        return Indispos.Creer(TypeIndisponibiliteParticipantConseil{0, ASession, ADebut, AFin,
                                                                    AGenre, AQui ? AQui : eleve});
    };
    // The later range is created first, so that order of creation and order of starting place give
    // different lists.
    const uint32_t tard = indispo(Session1, 4, 5), tot = indispo(Session1, 2, 4);
    const uint32_t ailleurs = indispo(Session2, 1, 1);
    // The pupil's number is not a row of the table that PC_Responsable refers to, so the genre
    // decides where the number is looked up.
    EXPECT_THROW(indispo(Session1, 1, 1, PC_Responsable), EExceptionReferencementInvalide);

    int32_t nombre = -1;
    EXPECT_EQ(Indispos.PlacesIndisponibles(Session1, eleve, PC_Eleve, nombre),
              TypeEnsembleCardinal({2, 3, 4, 5}));
    // The count adds up the ranges without merging them: 4 to 5 gives 2 places and 2 to 4 gives 3,
    // so 5 in all, while the set has only 4 members because place 4 is shared.
    EXPECT_EQ(nombre, 5);
    EXPECT_EQ(Indispos.PremiereIndispoDe(eleve, PC_Eleve, Session1), tot);
    EXPECT_EQ(Indispos.PremiereIndispoDe(eleve, PC_Professeur, Session1), 0u);
    // Within one session the rows are sorted by starting place, so the range 2 to 4 precedes 4 to
    // 5.
    EXPECT_EQ(Indispos.IndisposDuParticipantDansLaSession(eleve, PC_Eleve, Session1).Items(),
              TableauCardinal({tot, tard}));
    // Session 0 stands for all sessions. The rows then follow creation order: the one starting at
    // place 1 comes last.
    EXPECT_EQ(Indispos.IndisposDuParticipantDansLaSession(eleve, PC_Eleve, 0).Items(),
              TableauCardinal({tard, tot, ailleurs}));
    EXPECT_EQ(Indispos.IndisposDuParticipant(PC_Eleve, eleve).size(), 3);
    EXPECT_EQ(Indispos.IndisposDeLaSession(Session2), TableauCardinal({ailleurs}));
    EXPECT_EQ(Indispos.PlacesDeLIndispo(tot), TypeEnsembleCardinal({2, 3, 4}));
    // An unknown row number gives an empty set and does not throw.
    EXPECT_EQ(Indispos.PlacesDeLIndispo(999).Count(), 0);

    // A range ending before it begins covers nothing, in the set and in the count.
    indispo(Session2, 7, 3);
    EXPECT_EQ(Indispos.PlacesIndisponibles(Session2, eleve, PC_Eleve, nombre),
              TypeEnsembleCardinal({1}));
    EXPECT_EQ(nombre, 1);

    // A damaged row covering every Cardinal fills the session's places and no more, in the
    // set and in the count (which wrapped to 0).
    const uint32_t tout = indispo(Session2, 0, 0xFFFFFFFF);
    const int32_t places = int32_t(NombrePlacesSessionConseil);
    EXPECT_EQ(Indispos.PlacesIndisponibles(Session2, eleve, PC_Eleve, nombre).Count(), places);
    // One more than the set holds: the row on place 1 is counted again on top of the full range,
    // which already covers that place.
    EXPECT_EQ(nombre, places + 1);
    EXPECT_EQ(Indispos.PlacesDeLIndispo(tout).Count(), places);
    EXPECT_TRUE(Indispos.PlacesDeLIndispo(tout).Contains(NombrePlacesSessionConseil - 1));
    EXPECT_FALSE(Indispos.PlacesDeLIndispo(tout).Contains(NombrePlacesSessionConseil));
}

TEST_F(ConvocationsConseil, CoursMaintenus) {
    TXiRelationConseilCoursMaintenu &Maintenus = *Base->XiRelationConseilCoursMaintenu;
    const uint32_t a = Cours(), b = Cours(), jamais = Cours();
    const auto maintenir = [&](uint32_t AConseil, uint32_t ACours, bool ACoEnseignement) {
        return Maintenus.Creer(
            TypeRelationConseilCoursMaintenu{0, AConseil, ACours, 3, 2, ACoEnseignement});
    };
    // Course a is kept by both councils, without co-teaching in Conseil1 and with it in Conseil2,
    // so a filter on the flag has to separate two rows of one course.
    const uint32_t r1 = maintenir(Conseil1, a, false), r2 = maintenir(Conseil2, a, true);
    const uint32_t r3 = maintenir(Conseil1, b, true);
    // The co-teaching flag is not part of the key: the same council and course are refused even
    // with another value.
    EXPECT_THROW(maintenir(Conseil1, a, true), EExceptionCreationImpossible);
    // A row without council is accepted; a row without course is not.
    EXPECT_NE(maintenir(0, b, false), 0u);
    EXPECT_THROW(maintenir(Conseil2, 0, false), EExceptionReferencementInvalide);

    EXPECT_EQ(Maintenus.RelationDe(Conseil1, b), r3);
    EXPECT_EQ(Maintenus.RelationsDuConseil(Conseil1), TableauCardinal({r1, r3}));
    EXPECT_EQ(Maintenus.RelationsDuCoursMaintenu(a), TableauCardinal({r1, r2}));
    EXPECT_TRUE(Maintenus.EstCoursMaintenu(a));
    EXPECT_FALSE(Maintenus.EstCoursMaintenu(jamais));
    EXPECT_EQ(Maintenus.RelationsDuCoursMaintenuEnCoEnseignement(a, true).Items(),
              TableauCardinal({r2}));
    const uint32_t deux[] = {Conseil1, Conseil2};
    // Course b drops out when false is passed, because its only row among these councils is
    // co-taught. Its other row has no council and so does not bring it back. Course a stays
    // through its row in Conseil1.
    EXPECT_EQ(Maintenus.CoursMaintenusDesConseils(deux, true), TypeEnsembleCardinal({a, b}));
    EXPECT_EQ(Maintenus.CoursMaintenusDesConseils(deux, false), TypeEnsembleCardinal({a}));
}

TEST(AssociationMatiereEffectif, Total) {
    TAssociationMatiereEffectif m;
    EXPECT_EQ(m.EffectifTotal, 0);
    // Writing an entry leaves EffectifTotal alone. The total moves only through
    // IncrementerEffectifTotal, so it reaches 12 + 3 = 15 while the single entry stays at 12, and
    // callers must update both.
    m[4] += 12;
    m.IncrementerEffectifTotal(12);
    m.IncrementerEffectifTotal(3);
    EXPECT_EQ(m.value(4), 12);
    EXPECT_EQ(m.EffectifTotal, 15);
}
