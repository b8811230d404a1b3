/*
 * Checks how availability rows are read back: who carries them, which weeks and places they cover,
 * and how they are grouped and weighed. Each test on the fixture first writes rows through Ligne,
 * then questions R, which reads them from the same base. SetUp must fix the two week kinds first,
 * because several expected values depend on which of weeks 1 to 4 belong to A and which to B. The
 * last test needs no base: it exercises the map from kind to number set that the grouping query
 * fills.
 */
#include "school/occupation/RequetesDisponibilite.h"

#include "school/requetes/ElevesEssai.h"

#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/MappingGenreDisponibiliteEnsembleCardinal.h"
#include "school/occupation/TypesDisponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/GenreArticleDispo.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

TypeDomaine Semaines(std::initializer_list<int32_t> ACycles) {
    return TypeDomaine::FromArray(ACycles);
}

// The pupil queries' school (group G = 6A and B1) with weeks A = 1, 3 and weeks B = 2, 4.
struct TRequetesDisponibiliteEssai : TElevesEssai {
    TRequetesDisponibilite *R = nullptr;
    const TypeDomaine Quatre = Semaines({1, 2, 3, 4});

    void SetUp() override {
        TElevesEssai::SetUp();
        R = Base->RequetesDisponibilite;
        // QZ1 stands for weeks A and QZ2 for weeks B. With two weeks in each kind, a row can cover
        // a kind wholly, partly or not at all, and the tests below need all three situations.
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, Semaines({1, 3}));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, Semaines({2, 4}));
    }
    uint32_t Salle(const QString &ANom) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, 1, 30, 0, false, {}, 0});
    }
    // Both ends count: a row from 4 to 5 is found at place 5. Returns the new row's number, which
    // EstDisponibiliteNonAnnuelle takes.
    uint32_t Ligne(TypeGenreArticleDispo AGenreArticle, uint32_t AArticle,
                   TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin,
                   TypeDomaine ADomaine) {
        return Base->XiDisponibilite->Creer(
            TypeDisponibilite{0, AGenreArticle, AArticle, ADebut, AFin, AGenre, ADomaine});
    }
};

} // namespace

// Not yearly: neither every week A nor every week B; a course's row never.
TEST_F(TRequetesDisponibiliteEssai, DisponibiliteNonAnnuelle) {
    TypeCours c;
    Base->XiCours->ValeursParDefautDe(c);
    // A real course, so that the GA_Cours row below names an existing article.
    const uint32_t cours = Base->XiCours->Creer(c);
    // Weeks {1, 2} miss week 3 of A and week 4 of B, so the row is not yearly. Adding 3 completes
    // A, and that alone makes it yearly. The course row covers only week 1, which would count as
    // not yearly for a class, yet the answer is false.
    const struct {
        const char *nom;
        TypeGenreArticleDispo genreArticle;
        TypeDomaine semaines;
        bool attendu;
    } cas[] = {
        {"une A, une B", GA_Classe, Semaines({1, 2}), true},
        {"tout A, une B", GA_Classe, Semaines({1, 2, 3}), false},
        {"une A, tout B", GA_Classe, Semaines({1, 2, 4}), false},
        {"toute l'année", GA_Classe, Quatre, false},
        {"cours", GA_Cours, Semaines({1}), false},
    };
    for (const auto &c : cas) {
        // Rows pile up on place 0 from case to case. This does not disturb the answers, since the
        // query is asked about one row number.
        const uint32_t ligne = Ligne(c.genreArticle, c.genreArticle == GA_Cours ? cours : A,
                                     GD_Voeu, 0, 0, c.semaines);
        EXPECT_EQ(R->EstDisponibiliteNonAnnuelle(ligne, 0), c.attendu) << c.nom;
    }
    // An unknown row number gives false and does not raise.
    EXPECT_FALSE(R->EstDisponibiliteNonAnnuelle(9999, 0));
}

// The carrier: a part's class, a room's top room group, anyone else himself.
TEST_F(TRequetesDisponibiliteEssai, Porteur) {
    const uint32_t haut = Salle(u"Haut"_s), milieu = Salle(u"Milieu"_s), s = Salle(u"S"_s),
                   seule = Salle(u"Seule"_s);
    // Two levels, haut over milieu over s: a query that climbed only one step would answer milieu
    // for s.
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, haut, milieu, 0});
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, milieu, s, 0});
    EXPECT_EQ(R->PorteurDisponibilite(A1, GR::PartieDivision),
              (TypePorteurDisponibilite{GA_Classe, A}));
    EXPECT_EQ(R->PorteurDisponibilite(s, GR::Salle), (TypePorteurDisponibilite{GA_Salle, haut}));
    EXPECT_EQ(R->PorteurDisponibilite(seule, GR::Salle),
              (TypePorteurDisponibilite{GA_Salle, seule}));
    // This test creates no teacher: the number comes back as given, and only the genre is
    // translated into an article genre.
    EXPECT_EQ(R->PorteurDisponibilite(3, GR::Professeur),
              (TypePorteurDisponibilite{GA_Professeur, 3}));
    EXPECT_EQ(R->NumeroPorteurDisponibilite(GR::Classe, B), B);
}

// Unavailability at a place: soft only when asked, priorities always, wishes never; a part
// through its class, a group through its components.
TEST_F(TRequetesDisponibiliteEssai, IndisponibiliteEnPlace) {
    // Each kind has a place of its own, so each case below meets a single row of A or B.
    Ligne(GA_Classe, A, GD_IndisponibiliteSouple, 0, 0, Quatre);
    Ligne(GA_Classe, A, GD_Priorite2, 1, 1, Semaines({2}));
    Ligne(GA_Classe, A, GD_Voeu, 2, 2, Quatre);
    Ligne(GA_Classe, B, GD_IndisponibiliteDure, 3, 3, Quatre);
    // The priority row at place 1 holds only week 2. Asked for week 2 it blocks even with souple
    // false; asked for week 1 it does not block even with souple true, because the row and the
    // question share no week.
    const struct {
        GR genre;
        uint32_t numero, place;
        TypeDomaine semaines;
        bool souple, attendu;
    } cas[] = {
        {GR::Classe, A, 0, Quatre, true, true},
        {GR::Classe, A, 0, Quatre, false, false},
        {GR::PartieDivision, A2, 0, Quatre, true, true},
        {GR::Classe, A, 1, Semaines({2}), false, true},
        {GR::Classe, A, 1, Semaines({1}), true, false},
        {GR::Classe, A, 2, Quatre, true, false},
        {GR::Groupe, G, 0, Quatre, true, true},
        {GR::Groupe, G, 3, Quatre, false, true}, // through B1, whose rows are B's
        {GR::PartieDivision, B1, 3, Quatre, false, true},
        {GR::Groupe, G, 2, Quatre, true, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R->EstIndisponibleEnPlace(c.genre, c.numero, c.semaines, c.place, c.souple),
                  c.attendu)
            << int(c.genre) << " " << c.numero << " @" << c.place;
}

// The indicator reads wishes first and passes priorities by.
TEST_F(TRequetesDisponibiliteEssai, IndicateurEnPlace) {
    // Place 0 gets both a hard unavailability and a wish, place 1 the hard one alone. The answer
    // at place 0 is the wish mark by itself, not the two marks combined.
    Ligne(GA_Classe, A, GD_IndisponibiliteDure, 0, 1, Quatre);
    Ligne(GA_Classe, A, GD_Voeu, 0, 0, Quatre);
    Ligne(GA_Classe, A, GD_Priorite1, 2, 2, Quatre);
    EXPECT_EQ(R->IndicateurDisponibiliteEnPlace(A, GR::Classe, Quatre, 0), MarqueVoeu);
    EXPECT_EQ(R->IndicateurDisponibiliteEnPlace(A1, GR::PartieDivision, Quatre, 1),
              MarqueIndisponibiliteDure);
    EXPECT_EQ(R->IndicateurDisponibiliteEnPlace(A, GR::Classe, Quatre, 2), 0u);
    // Unlike EstIndisponibleEnPlace, this query does not go through a group's components: A
    // belongs to G and has rows at place 0, yet the group gets 0.
    EXPECT_EQ(R->IndicateurDisponibiliteEnPlace(G, GR::Groupe, Quatre, 0), 0u);
}

// Per kind and week kind, the articles covering a place, restricted to the teachers given;
// the priorities' weights count them.
TEST_F(TRequetesDisponibiliteEssai, RessourcesEtPonderations) {
    // One week of a kind is enough: week 1 puts teacher 1 among weeks A only, and week 4 puts
    // teacher 2's second priority among weeks B only. The class row on the same place must stay
    // out of the teachers' sets.
    Ligne(GA_Professeur, 1, GD_Priorite1, 4, 5, Semaines({1}));
    Ligne(GA_Professeur, 2, GD_Priorite1, 5, 5, Quatre);
    Ligne(GA_Professeur, 2, GD_Priorite2, 5, 5, Semaines({4}));
    Ligne(GA_Classe, A, GD_Priorite1, 5, 5, Quatre);
    MappingGenreDisponibiliteEnsembleCardinal a, b;
    // An empty last list means no restriction.
    R->RessourcesParGenreDisponibilite(GA_Professeur, Quatre, 5, a, b, {});
    EXPECT_EQ(a.GetValue(GD_Priorite1), TypeEnsembleCardinal({1, 2}));
    EXPECT_EQ(b.GetValue(GD_Priorite1), TypeEnsembleCardinal({2}));
    EXPECT_EQ(b.GetValue(GD_Priorite2), TypeEnsembleCardinal({2}));
    EXPECT_TRUE(a.GetValue(GD_Priorite2).IsEmpty());
    // The same maps are passed again, still filled: teacher 2 has to vanish from both, so the call
    // replaces old content and does not add to it.
    R->RessourcesParGenreDisponibilite(GA_Professeur, Quatre, 5, a, b, {1});
    EXPECT_EQ(a.GetValue(GD_Priorite1), TypeEnsembleCardinal({1}));
    EXPECT_TRUE(b.GetValue(GD_Priorite1).IsEmpty());

    // The 9s show that the results are overwritten, even where the weight is 0.
    std::array<double, 2> p1{9, 9}, p2{9, 9};
    R->PonderationsPrioritesEnPlace(Quatre, 5, p1, p2, {}, 0.5);
    // Index 0 is weeks A, index 1 weeks B. Two teachers at 0.5 give 1.0 in A, one gives 0.5 in B.
    // Counting the class row too would give 1.5 and 1.0.
    EXPECT_EQ(p1, (std::array<double, 2>{1.0, 0.5}));
    EXPECT_EQ(p2, (std::array<double, 2>{0.0, 0.5}));
}

// A copy keeps its content when the original is written; Clear empties.
TEST(MappingGenreDisponibilite, Valeurs) {
    MappingGenreDisponibiliteEnsembleCardinal m;
    EXPECT_TRUE(m.GetValue(GD_Voeu).IsEmpty());
    m.SetValue(GD_Priorite1, {1, 2});
    // A second SetValue replaces the set: 1 and 2 are gone.
    m.SetValue(GD_Priorite1, {3});
    EXPECT_EQ(m.GetValue(GD_Priorite1), TypeEnsembleCardinal({3}));
    // AddTo on a kind without an entry starts its set.
    m.AddTo(GD_Voeu, 7);
    EXPECT_EQ(m.GetValue(GD_Voeu), TypeEnsembleCardinal({7}));
    m.AddTo(GD_Voeu, 4);
    EXPECT_EQ(m.GetValue(GD_Voeu), TypeEnsembleCardinal({4, 7}));
    for (TypeGenreDisponibilite g :
         {GD_IndisponibiliteSouple, GD_IndisponibiliteDure, GD_Priorite2})
        m.AddTo(g, 1);
    // Count gives the kinds held, not the numbers in them: five kinds here, for six numbers in
    // all.
    EXPECT_EQ(m.Count(), 5);

    const MappingGenreDisponibiliteEnsembleCardinal copie = m;
    m.AddTo(GD_Voeu, 9);
    EXPECT_EQ(copie.GetValue(GD_Voeu), TypeEnsembleCardinal({4, 7}));
    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_TRUE(m.GetValue(GD_Voeu).IsEmpty());
}
