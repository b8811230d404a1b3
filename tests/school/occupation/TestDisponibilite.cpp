/*
 * Exercises availability rows, each giving an article a kind of availability over a run of places
 * and a set of weeks, then the packed words and arrays that describe places. Rows go in through
 * the table's own creation, so references are checked there, and the row numbers it returns are
 * what lookups and place tests are compared with. The last two tests need no school: they call
 * free functions on plain 32-bit words and on an array behind a nullable pointer.
 */
#include "school/occupation/Disponibilite.h"

#include "school/requetes/ElevesEssai.h"

#include "core/socle/Exceptions.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Salle.h"
#include "school/occupation/TypesDisponibilite.h"
#include "school/types/GenreArticleDispo.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The list names weeks one by one: {1, 2} is weeks 1 and 2, not the bounds of a range.
TypeDomaine Semaines(std::initializer_list<int32_t> ACycles) {
    return TypeDomaine::FromArray(ACycles);
}

struct TDisponibiliteEssai : TElevesEssai {
    TXiDisponibilite *D = nullptr;
    uint32_t Salle = 0;

    void SetUp() override {
        TElevesEssai::SetUp();
        D = Base->XiDisponibilite;
        Salle = Base->XiSalle->Creer(TypeSalle{0, u"S1"_s, 1, 30, 0, false, {}, 0});
    }
    uint32_t Ligne(TypeGenreArticleDispo AGenreArticle, uint32_t AArticle,
                   TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin,
                   TypeDomaine ADomaine) {
        // The leading 0 leaves the row number to the table, which returns the one it gave. The
        // run's ends go before the kind here, unlike in the parameter list.
        return D->Creer(
            TypeDisponibilite{0, AGenreArticle, AArticle, ADebut, AFin, AGenre, ADomaine});
    }
};

} // namespace

// The reference follows the kind of article; 0 and a missing article are refused.
TEST_F(TDisponibiliteEssai, ReferenceParGenre) {
    EXPECT_NE(Ligne(GA_Classe, A, GD_Voeu, 0, 1, Semaines({1})), 0u);
    EXPECT_NE(Ligne(GA_Salle, Salle, GD_Voeu, 0, 1, Semaines({1})), 0u);
    EXPECT_THROW(Ligne(GA_Classe, 0, GD_Voeu, 0, 1, Semaines({1})),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Ligne(GA_Salle, Salle + 100, GD_Voeu, 0, 1, Semaines({1})),
                 EExceptionReferencementInvalide);
}

// The lookups answer in index order (kind of row, then row number), by article and weeks.
TEST_F(TDisponibiliteEssai, Recherches) {
    // The hard row is created first so that a lookup returning rows merely as inserted would put
    // dure before voeu and fail.
    const uint32_t dure = Ligne(GA_Classe, A, GD_IndisponibiliteDure, 2, 3, Semaines({1, 2}));
    const uint32_t voeu = Ligne(GA_Classe, A, GD_Voeu, 0, 1, Semaines({2}));
    const uint32_t souple = Ligne(GA_Classe, A, GD_IndisponibiliteSouple, 4, 4, Semaines({3}));
    const uint32_t voeu2 = Ligne(GA_Classe, A, GD_Voeu, 5, 6, Semaines({1}));
    const uint32_t autre = Ligne(GA_Classe, B, GD_Voeu, 0, 1, Semaines({1}));
    const uint32_t salle = Ligne(GA_Salle, Salle, GD_Priorite1, 0, 1, Semaines({1}));

    EXPECT_EQ(D->NumerosDisponibilitesDeArticle(A, GA_Classe),
              TCardinalDynArray({voeu, voeu2, souple, dure}));
    // B's wish comes after A's hard row, although wishes come first within one article, so the
    // article ranks above the kind.
    EXPECT_EQ(D->NumerosDisponibilitesDuGenreArticle(GA_Classe),
              TCardinalDynArray({voeu, voeu2, souple, dure, autre}));
    EXPECT_EQ(D->NumerosDisponibilitesDuGenreArticle(GA_Salle), TCardinalDynArray({salle}));
    // Sharing one week is enough: dure spans weeks 1 and 2 and is kept, while voeu, in week 2
    // only, drops out.
    EXPECT_EQ(D->NumerosDisponibilitesSurDomaine(A, GA_Classe, Semaines({1})),
              TCardinalDynArray({voeu2, dure}));
    EXPECT_EQ(D->NumerosDisponibilitesDeGenre(A, GA_Classe, GD_Voeu, Semaines({1, 2})),
              TCardinalDynArray({voeu, voeu2}));
    EXPECT_EQ(D->NumerosDisponibilitesDeGenres(A, GA_Classe, GenresIndisponibilite, Semaines({3})),
              TCardinalDynArray({souple}));
    EXPECT_TRUE(D->NumerosDisponibilitesSurDomaine(B, GA_Classe, Semaines({2})).isEmpty());
}

// The place tests read the run both ends included, the kind and the weeks; a missing row
// answers false or 0, and a priority carries no mark.
TEST_F(TDisponibiliteEssai, TestsALaPlace) {
    const uint32_t dure = Ligne(GA_Professeur, 1, GD_IndisponibiliteDure, 2, 3, Semaines({1}));
    const uint32_t souple = Ligne(GA_Professeur, 1, GD_IndisponibiliteSouple, 5, 5, Semaines({2}));
    const uint32_t voeu = Ligne(GA_Professeur, 1, GD_Voeu, 7, 7, Semaines({1}));
    const uint32_t priorite = Ligne(GA_Professeur, 1, GD_Priorite1, 8, 8, Semaines({1}));

    // A zero mark does not mean the place is outside the row: place 8 is inside the priority row,
    // place 1 is outside the hard one, and both give 0.
    const struct {
        uint32_t ligne, place;
        bool dans;
        uint32_t marque;
    } lignes[] = {
        {dure, 1, false, 0},
        {dure, 2, true, MarqueIndisponibiliteDure},
        {dure, 3, true, MarqueIndisponibiliteDure},
        {dure, 4, false, 0},
        {souple, 5, true, MarqueIndisponibiliteSouple},
        {voeu, 7, true, MarqueVoeu},
        {priorite, 8, true, 0},
        {priorite + 100, 8, false, 0},
    };
    for (const auto &c : lignes) {
        SCOPED_TRACE(testing::Message() << c.ligne << " @" << c.place);
        EXPECT_EQ(D->EstPlaceDansDisponibilite(c.ligne, c.place), c.dans);
        EXPECT_EQ(D->MarqueDisponibiliteALaPlace(c.ligne, c.place), c.marque);
    }

    // Place 5 in week 2 is closed only softly, so the hard test answers false and the general one
    // true. Place 2 in week 2 is open because the hard row covers week 1 alone.
    const struct {
        uint32_t place;
        TypeDomaine semaines;
        bool dur, indisponible;
    } places[] = {
        {2, Semaines({1}), true, true},   {2, Semaines({2}), false, false},
        {5, Semaines({2}), false, true},  {5, Semaines({1}), false, false},
        {7, Semaines({1}), false, false}, {8, Semaines({1}), false, false},
    };
    for (const auto &c : places) {
        SCOPED_TRACE(testing::Message() << "place " << c.place);
        EXPECT_EQ(D->EstIndisponibleDurALaPlace(1, GA_Professeur, c.place, c.semaines), c.dur);
        EXPECT_EQ(D->EstIndisponibleALaPlace(1, GA_Professeur, c.place, c.semaines),
                  c.indisponible);
    }
    EXPECT_FALSE(D->EstIndisponibleALaPlace(2, GA_Professeur, 2, Semaines({1})));
}

// The place word keeps its two parts apart: an occupant never reaches the marks.
TEST(MotDePlace, Routines) {
    uint32_t occupant = 0, marques = 0;
    // The low 24 bits hold the occupant and the high 8 the marks, which stay in their high
    // position instead of being shifted down.
    DecomposerMarquePlace(0x2A000123u, occupant, marques);
    EXPECT_EQ(occupant, 0x123u);
    EXPECT_EQ(marques, 0x2A000000u);
    EXPECT_EQ(ComposerMarquePlace(0x2A000000u, 0x123u), 0x2A000123u);

    // An occupant too large for 24 bits is capped at 0xFFFFFF: truncating 0x01000005 would store
    // 5, and adding it whole would spill into the marks. Occupant 0 empties the place but keeps
    // its marks.
    const struct {
        uint32_t mot, cours, attendu;
    } affectations[] = {
        {0x40000007u, 9u, 0x40000009u},
        {0x40000007u, 0u, 0x40000000u},
        {0x10000000u, 0x00FFFFFFu, 0x10FFFFFFu},
        {0x10000000u, 0x01000005u, 0x10FFFFFFu},
    };
    for (const auto &c : affectations) {
        uint32_t mot = c.mot;
        EXPECT_EQ(AffecterOccupantPlace(mot, c.cours), c.mot & MasqueMarques);
        EXPECT_EQ(mot, c.attendu) << std::hex << c.cours;
    }

    // Counting stops at 0xFFFFFF; one more would carry into the marks and turn 0x20 into 0x21.
    const struct {
        uint32_t mot, attendu;
    } increments[] = {
        {0x20000000u, 0x20000001u}, {0x20FFFFFEu, 0x20FFFFFFu}, {0x20FFFFFFu, 0x20FFFFFFu}};
    for (const auto &c : increments) {
        uint32_t mot = c.mot;
        IncrementerOccupantPlace(mot);
        EXPECT_EQ(mot, c.attendu) << std::hex << c.mot;
    }

    bool voeu = false;
    // The wish comes out twice, as the flag and as bit 0x10000000 still set in the marks.
    // Composing adds that bit to 0x08000000 when the flag is true, which with occupant 4 gives
    // 0x18000004.
    DecomposerMarquePlaceAvecVoeu(0x18000004u, marques, voeu, occupant);
    EXPECT_EQ(marques, 0x18000000u);
    EXPECT_TRUE(voeu);
    EXPECT_EQ(occupant, 4u);
    EXPECT_EQ(ComposerMarquePlaceAvecVoeu(0x08000000u, true, 4u), 0x18000004u);
    EXPECT_EQ(ComposerMarquePlaceAvecVoeu(0x08000000u, false, 4u), 0x08000004u);

    EXPECT_EQ(GenreDisponibiliteGrille(GD_Priorite2), 4u);
    EXPECT_EQ(GenreDisponibiliteGrille(GD_Voeu), 0u);
    EXPECT_EQ(GenreDisponibiliteGrille(TypeGenreDisponibilite(9)), 2u);
}

// The fixed arrays hold 16,384 places: a longer cycle is refused; clearing stops at the
// array's end and leaves a null array alone.
TEST(MotDePlace, DiagnosticsConseil) {
    TypeDiagnosticRessourceConseil d = nullptr;
    // The refusal leaves the pointer null, so the clearing call below really runs on a null array.
    EXPECT_THROW(AllouerDiagnosticsConseil(d, NombreMaxPlacesCycle + 1), ERangeError);
    EXPECT_EQ(d, nullptr);
    EffacerDiagnosticsConseil(d, 0, 10);
    AllouerDiagnosticsConseil(d, NombreMaxPlacesCycle);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE((*d)[NombreMaxPlacesCycle - 1].EstVide());
    // Every entry is filled first so that a cleared one can be told from one that was empty from
    // the start.
    for (auto &e : *d) e.Inclure(DIndisponible);
    // The arguments are a start and a count: 100 places from 16,382 would run to 16,481, but only
    // 16,382 and 16,383 exist, and 16,381 must keep its value.
    EffacerDiagnosticsConseil(d, NombreMaxPlacesCycle - 2, 100);
    EXPECT_TRUE((*d)[NombreMaxPlacesCycle - 1].EstVide());
    EXPECT_TRUE((*d)[NombreMaxPlacesCycle - 2].EstVide());
    EXPECT_TRUE((*d)[NombreMaxPlacesCycle - 3].Contient(DIndisponible));
    LibererDiagnosticsConseil(d);
    EXPECT_EQ(d, nullptr);
}
