/*
 * Checks the results a pupil obtains for a sub-item of a competence, from default values to
 * lookups, date ranges and refused deletions. The fixture builds on the shared competence tree and
 * adds a pupil, a level, a competence with two sub-items and one pillar result. Its helper
 * attaches the rows it creates to that same pupil and pillar result, so the sub-item alone decides
 * whether two rows collide. A single test creates three results, two by the teacher and one
 * administrative, and reads them back from several sides.
 */
#include "school/familles/RelationEleveSousItem.h"

#include "school/notation/ReferentielsCompetenceEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/OrigineCreationNiveauDAcquisition.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/notation/SousItem.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TResultatsSousItemEssai : TReferentielsCompetenceEssai {
    TXiRelationEleveSousItem &R = *Base->XiRelationEleveSousItem;
    uint32_t Eleve = Base->CreerEleve(u"Durand"_s);
    uint32_t Acquis = Niveau(OCNDA_Acquis, 1, 3, u"A"_s);
    uint32_t Lire = Competence(Element(u"Lire"_s, 1), 1, u"Lire"_s);
    uint32_t Syllabes = SousItem(Lire, 1, u"Syllabes"_s);
    uint32_t Mots = SousItem(Lire, 2, u"Mots"_s);
    uint32_t Pilier3 = ResultatPilier(Eleve, Pilier, Cycle3);

    uint32_t Resultat(uint32_t ASousItem, TDateTime ADate, uint32_t ANiveau = 0,
                      TypeGenreIndividuAuteur AGenre = GIA_Professeur) {
        TypeRelationEleveSousItem r;
        R.ValeursParDefautDe(r);
        r.NumeroEleve = Eleve;
        r.NumeroSousItem = ASousItem;
        r.NumeroRelationElevePilier = Pilier3;
        r.NumeroNiveauDAcquisition = ANiveau;
        r.Date = ADate;
        r.GenreIndividu = AGenre;
        // The author follows from the kind: the fixture's teacher for GIA_Professeur, otherwise 0.
        r.NumeroIndividu = AGenre == GIA_Professeur ? Professeur : 0;
        return R.Creer(r);
    }
};

TEST_F(TResultatsSousItemEssai, ResultatsEtAuteurs) {
    TypeRelationEleveSousItem defaut;
    R.ValeursParDefautDe(defaut);
    EXPECT_EQ(defaut.GenreIndividu, GIA_Administratif);
    EXPECT_EQ(defaut.NumeroIndividu, 0u);

    const uint32_t a = Resultat(Syllabes, 45000.0, Acquis);
    const uint32_t b = Resultat(Mots, 45003.5);
    // The third sub-item exists for this row alone, and its author is administrative, so searches
    // on the teacher must leave c out.
    const uint32_t c = Resultat(SousItem(Lire, 3, u"Phrases"_s), 45007.0, 0, GIA_Administratif);
    // Syllabes already has result a under this pillar result, and another date does not lift the
    // clash.
    EXPECT_THROW(Resultat(Syllabes, 45001.0), EExceptionCreationImpossible);
    EXPECT_THROW(Resultat(999, 45001.0), EExceptionReferencementInvalide);

    EXPECT_EQ(R.RelationEleveSousItem(Eleve, Mots, Pilier3), b);
    EXPECT_EQ(R.RelationsEleveSousItemDEleve(Eleve).size(), 3);
    EXPECT_EQ(R.RelationsEleveSousItemDeSousItem(Syllabes), TCardinalDynArray({a}));
    EXPECT_EQ(R.RelationsEleveSousItemDeNiveau(Acquis), TCardinalDynArray({a}));
    // Results b and c have no level, and searching for 0 finds them.
    EXPECT_EQ(R.RelationsEleveSousItemDEleveEtNiveau(Eleve, 0).size(), 2);
    EXPECT_EQ(R.RelationsEleveSousItemDAuteur(Professeur, GIA_Professeur),
              TCardinalDynArray({a, b}));
    EXPECT_EQ(R.RelationsEleveSousItemDeRelationPilier(Pilier3).size(), 3);
    // The number of this sub-item was not kept, so the accessor is compared with the stored row.
    EXPECT_EQ(R.SousItemDeRelationEleveSousItem(c), R.Get(c)->NumeroSousItem);
    EXPECT_EQ(R.DateDeRelationEleveSousItem(b), 45003.5);
    EXPECT_EQ(R.NiveauDeRelationEleveSousItem(999), 0u);
    // Both ends count.
    EXPECT_EQ(
        R.RelationsEleveSousItemDAuteurEntreDates(Professeur, GIA_Professeur, 45000.0, 45003.5),
        TypeEnsembleCardinal({a, b}));
    // Moving the bounds inward by 0.1 loses both rows: 45000.0 is before 45000.1 and 45003.5 is
    // after 45003.4.
    EXPECT_EQ(
        R.RelationsEleveSousItemDAuteurEntreDates(Professeur, GIA_Professeur, 45000.1, 45003.4),
        TypeEnsembleCardinal());
    // The sub-item and the pillar result are held.
    EXPECT_THROW(Base->XiSousItem->Supprimer(TCardinalDynArray{Mots}),
                 EExceptionReferencementArticleSurSuppression);
    // The three results hang on this pillar result, so it cannot be deleted.
    EXPECT_THROW(Base->XiRelationElevePilierDeCompetence->Supprimer(TCardinalDynArray{Pilier3}),
                 EExceptionReferencementArticleSurSuppression);
}
} // namespace
