/*
 * Tests the teachings of the school report, their items and the evaluations given to pupils. A
 * teaching belongs to a stream, an item to a teaching and an evaluation to an item, so rows must
 * be created downwards and deleted upwards. The tests cover default values, the unique keys at
 * each level, the order of the lists and the refusal to delete a row that is still referenced.
 */
#include "school/enseignements/EnseignementLivretScolaire.h"

#include "school/enseignements/LivretScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/ModaliteDElection.h"
#include "school/enseignements/EvaluationLivretScolaire.h"
#include "school/enseignements/GenreEnseignement.h"
#include "school/etablissement/DefinitionBrevet.h"

using TEnseignementsLivretEssai = TLivretScolaireEssai;

TEST_F(TEnseignementsLivretEssai, ValeursParDefaut) {
    TypeEnseignementLivretScolaire r;
    // These two fields start from values other than the defaults, so the checks below prove that
    // ValeursParDefautDe overwrites them.
    r.RegleRemplissage = trrlsR05;
    r.NotationAutorisee = false;
    E.ValeursParDefautDe(r);
    EXPECT_EQ(r.RegleRemplissage, trrlsR00);
    EXPECT_EQ(r.ModaliteDElection, Facultative);
    EXPECT_TRUE(r.NotationAutorisee);
    EXPECT_FALSE(r.EvaluationObligatoire);
    EXPECT_EQ(r.NumeroFiliere, 0u);
}

TEST_F(TEnseignementsLivretEssai, ClesUniques) {
    const uint32_t commun = Enseignement(Filiere, Francais, EnsCommun, 1);
    // Same stream, meta-subject and genre; same stream, genre and rank.
    EXPECT_THROW(Enseignement(Filiere, Francais, EnsCommun, 2), EExceptionCreationImpossible);
    // The meta-subject is new here, but rank 1 of the common genre is already taken in this
    // stream, so the second key refuses the row.
    EXPECT_THROW(Enseignement(Filiere, Anglais, EnsCommun, 1), EExceptionCreationImpossible);
    // One rank in two genres, one meta-subject in two genres or two streams.
    const uint32_t lv = Enseignement(Filiere, Anglais, EnsLV, 1);
    const uint32_t facultatif = Enseignement(Filiere, Francais, EnsFacultatif, 1);
    const uint32_t ailleurs = Enseignement(Autre, Francais, EnsCommun, 1);
    EXPECT_THROW(Enseignement(0, Francais, EnsAutres, 1), EExceptionReferencementInvalide);

    EXPECT_EQ(E.NumeroEnseignement(Filiere, Francais, EnsFacultatif), facultatif);
    EXPECT_EQ(E.NumeroEnseignementDeRang(Filiere, EnsLV, 1), lv);
    EXPECT_EQ(E.NumeroEnseignementDeRang(Filiere, EnsLV, 2), 0u);
    EXPECT_EQ(E.EnseignementsDeFiliereEtMetaMatiere(Filiere, Francais),
              (TCardinalDynArray{commun, facultatif}));
    // Two of the three are in Filiere under different genres; the third is in the other stream.
    EXPECT_EQ(E.EnseignementsDeMetaMatiere(Francais).size(), 3);
    EXPECT_EQ(E.GenresDeFiliereEtMetaMatiere(Filiere, Francais),
              TypeEnsembleGenreEnseignement({EnsCommun, EnsFacultatif}));
    EXPECT_EQ(E.MetaMatieresDeFiliere(Filiere), TypeEnsembleCardinal({Francais, Anglais}));
    EXPECT_EQ(E.GetNumeroFiliere(ailleurs), Autre);
    EXPECT_EQ(E.GetGenreEnseignement(lv), EnsLV);
    EXPECT_EQ(E.GetNumeroMetaMatiere(0), 0u);
}

// Rank 3 is created before rank 1, so a list in creation order would fail. The rank 2 row has
// another genre and counts only for the whole stream.
TEST_F(TEnseignementsLivretEssai, EnseignementsDeFiliereEtGenreParRang) {
    const uint32_t trois = Enseignement(Filiere, Francais, EnsSpecialite, 3);
    const uint32_t un = Enseignement(Filiere, Anglais, EnsSpecialite, 1);
    Enseignement(Filiere, Anglais, EnsCommun, 2);
    EXPECT_EQ(E.EnseignementsDeFiliereEtGenre(Filiere, EnsSpecialite),
              (TCardinalDynArray{un, trois}));
    EXPECT_EQ(E.EnseignementsDeFiliere(Filiere).size(), 3);
    EXPECT_TRUE(E.EnseignementsDeFiliere(Autre).isEmpty());
}

TEST_F(TEnseignementsLivretEssai, PremierGenreDeMetaMatiere) {
    Enseignement(Filiere, Francais, EnsFacultatif, 1);
    Enseignement(Filiere, Francais, EnsSpecifique, 1);
    // No row created here has this genre, so finding it unchanged after a failed search shows that
    // the output parameter is left alone.
    TypeGenreEnseignement genre = EnsAutres;
    EXPECT_FALSE(E.PremierGenreDeMetaMatiere(Anglais, Filiere, genre));
    EXPECT_EQ(genre, EnsAutres);
    EXPECT_FALSE(E.PremierGenreDeMetaMatiere(Francais, Autre, genre));
    EXPECT_EQ(genre, EnsAutres);
    // The first in genre order; the meta-subject comes first in the call.
    EXPECT_TRUE(E.PremierGenreDeMetaMatiere(Francais, Filiere, genre));
    // The optional genre was created first, so this result cannot come from creation order.
    EXPECT_EQ(genre, EnsSpecifique);
}

TEST_F(TEnseignementsLivretEssai, ItemsEtEvaluations) {
    TXiEvaluationLivretScolaire &V = *Base->XiEvaluationLivretScolaire;
    const uint32_t enseignement = Enseignement(Filiere, Francais, EnsCommun, 1);
    // Item 2 is created before item 1, so that the list below shows sorting by rank.
    const uint32_t deux = Item(enseignement, 2), un = Item(enseignement, 1);
    EXPECT_THROW(Item(enseignement, 2), EExceptionCreationImpossible);
    EXPECT_EQ(I.ItemsDeEnseignement(enseignement), (TCardinalDynArray{un, deux}));
    EXPECT_EQ(I.NumeroItem(enseignement, 2), deux);
    EXPECT_EQ(I.GetNumeroEnseignement(un), enseignement);
    EXPECT_EQ(I.GetNumeroEnseignement(0), 0u);

    const uint32_t e = V.Creer(TypeEvaluationLivretScolaire{0, Lea, un, 3});
    // Only the last value differs from the existing row: one pupil has at most one evaluation per
    // item, whatever it holds.
    EXPECT_THROW(V.Creer(TypeEvaluationLivretScolaire{0, Lea, un, 4}),
                 EExceptionCreationImpossible);
    const uint32_t f = V.Creer(TypeEvaluationLivretScolaire{0, Noe, un, 2});
    EXPECT_EQ(V.NumeroEvaluationDeItem(Lea, un), e);
    EXPECT_EQ(V.EvaluationsDeItem(un), (TCardinalDynArray{e, f}));
    EXPECT_EQ(V.EvaluationsDeEleve(Noe), TCardinalDynArray{f});
    EXPECT_EQ(V.GetNumeroItem(f), un);
    EXPECT_EQ(V.GetNumeroEleve(f), Noe);

    // A teaching with items, and an item with evaluations, are kept.
    EXPECT_THROW(E.Supprimer(TCardinalDynArray{enseignement}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(I.Supprimer(TCardinalDynArray{un}), EExceptionReferencementArticleSurSuppression);
    // Evaluations go first, then items, then the teaching. Any earlier attempt from the top is
    // refused, as the two checks above show.
    V.Supprimer(TCardinalDynArray{e, f});
    I.Supprimer(TCardinalDynArray{un, deux});
    E.Supprimer(TCardinalDynArray{enseignement});
    EXPECT_EQ(E.NombreArticles(), 0);
}
