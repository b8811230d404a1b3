/*
 * Checks the results a pupil obtains for a competence, where a result hangs on a pillar result and
 * carries a level, a date and an author. The inherited fixture supplies the base, the pillar and
 * the teacher; this one adds a pupil, a level, a competence and a pillar result for one cycle. Its
 * helper starts from the table's default values, fills in the fields under test and inserts the
 * row. The tests then cover the defaults, the uniqueness and reference rules with the lookups, and
 * the search by author between two dates.
 */
#include "school/familles/RelationEleveCompetence.h"

#include "school/notation/ReferentielsCompetenceEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/OrigineCreationNiveauDAcquisition.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TResultatsCompetenceEssai : TReferentielsCompetenceEssai {
    TXiRelationEleveCompetence &R = *Base->XiRelationEleveCompetence;
    uint32_t Eleve = Base->CreerEleve(u"Durand"_s);
    uint32_t Acquis = Niveau(OCNDA_Acquis, 1, 3, u"A"_s);
    uint32_t Lire = Competence(Element(u"Lire"_s, 1), 1, u"Lire"_s);
    // The pupil must exist before the pillar result that refers to it, so the order of these
    // members matters.
    uint32_t Pilier3 = ResultatPilier(Eleve, Pilier, Cycle3);

    uint32_t Resultat(uint32_t ACompetence, uint32_t APilier, TDateTime ADate,
                      TypeGenreIndividuAuteur AGenre = GIA_Professeur, uint32_t AAuteur = 0,
                      uint32_t ANiveau = 0) {
        TypeRelationEleveCompetence r;
        R.ValeursParDefautDe(r);
        r.NumeroEleve = Eleve;
        r.NumeroCompetence = ACompetence;
        r.NumeroRelationElevePilier = APilier;
        r.NumeroNiveauDAcquisition = ANiveau;
        r.DateEvaluation = ADate;
        r.GenreIndividu = AGenre;
        // Author 0 with the teacher kind is replaced by the fixture's teacher. With another kind
        // the number is kept, so an administrative author stays 0.
        r.NumeroIndividu = AAuteur == 0 && AGenre == GIA_Professeur ? Professeur : AAuteur;
        return R.Creer(r);
    }
};

TEST_F(TResultatsCompetenceEssai, NouvelleLigne) {
    TypeRelationEleveCompetence r;
    R.ValeursParDefautDe(r);
    EXPECT_FALSE(r.Importee);
    EXPECT_EQ(r.GenreIndividu, GIA_Administratif);
    EXPECT_EQ(r.NumeroIndividu, 0u);
    EXPECT_EQ(r.DateVerrou, 0.0);
}

TEST_F(TResultatsCompetenceEssai, UnResultatParResultatDePilier) {
    const uint32_t pilier4 = ResultatPilier(Eleve, Pilier, Cycle4);
    const uint32_t a = Resultat(Lire, Pilier3, 45000.0, GIA_Professeur, 0, Acquis);
    const uint32_t b = Resultat(Lire, pilier4, 45001.0, GIA_Administratif);
    // Pupil, competence and pillar result form the key. A later date does not make a second row
    // possible, while the same competence under pilier4 was accepted just above.
    EXPECT_THROW(Resultat(Lire, Pilier3, 45002.0), EExceptionCreationImpossible);
    // A pillar result is compulsory, unlike the level: b was created with level 0.
    EXPECT_THROW(Resultat(Lire, 0, 45002.0), EExceptionReferencementInvalide);
    // The author is checked in the table of its kind.
    EXPECT_THROW(Resultat(Lire, pilier4, 45002.0, GIA_Personnel, 999),
                 EExceptionReferencementInvalide);

    EXPECT_EQ(R.RelationEleveCompetence(Eleve, Lire, pilier4), b);
    EXPECT_EQ(R.RelationsEleveCompetenceDEleve(Eleve), TCardinalDynArray({a, b}));
    EXPECT_EQ(R.RelationsEleveCompetenceDeCompetence(Lire), TCardinalDynArray({a, b}));
    EXPECT_EQ(R.RelationsEleveCompetenceDeRelationPilier(pilier4), TCardinalDynArray({b}));
    EXPECT_EQ(R.RelationsEleveCompetenceDeNiveau(Acquis), TCardinalDynArray({a}));
    // Level 0 can be searched like another value and finds the results without a level, here b.
    EXPECT_EQ(R.RelationsEleveCompetenceDEleveEtNiveau(Eleve, 0), TCardinalDynArray({b}));
    EXPECT_EQ(R.RelationsEleveCompetenceDAuteur(Professeur, GIA_Professeur),
              TCardinalDynArray({a}));
    EXPECT_EQ(R.RelationPilierDeRelationEleveCompetence(a), Pilier3);
    EXPECT_EQ(R.CompetenceDeRelationEleveCompetence(b), Lire);
    EXPECT_EQ(R.NiveauDeRelationEleveCompetence(a), Acquis);
    // An unknown row reads as date 0 instead of throwing.
    EXPECT_EQ(R.DateEvaluationDeRelationEleveCompetence(999), 0.0);
    // Result b still refers to this pillar result, so its deletion is refused.
    EXPECT_THROW(Base->XiRelationElevePilierDeCompetence->Supprimer(TCardinalDynArray{pilier4}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TResultatsCompetenceEssai, AuteurEntreDeuxDatesBornesComprises) {
    const uint32_t ecrire = Competence(Element(u"Écrire"_s, 2), 1, u"Écrire"_s);
    const uint32_t parler = Competence(Element(u"Parler"_s, 3), 1, u"Parler"_s);
    const uint32_t debut = Resultat(Lire, Pilier3, 45000.25);
    const uint32_t fin = Resultat(ecrire, Pilier3, 45010.75);
    // Lies just past the upper bound of 45010.75. Bounds are compared with their time of day, not
    // by whole days, so this row stays out although it is on the same day.
    Resultat(parler, Pilier3, 45010.76);
    const uint32_t autreAuteur = Resultat(Competence(Element(u"Compter"_s, 4), 1, u"Compter"_s),
                                          Pilier3, 45005.0, GIA_Administratif);
    EXPECT_EQ(
        R.RelationsEleveCompetenceDAuteurEntreDates(Professeur, GIA_Professeur, 45000.25, 45010.75),
        TypeEnsembleCardinal({debut, fin}));
    // The author is the pair of number and kind: 0 with the administrative kind finds the row of
    // 45005 and none of the teacher's.
    EXPECT_EQ(R.RelationsEleveCompetenceDAuteurEntreDates(0, GIA_Administratif, 45000, 45010),
              TypeEnsembleCardinal({autreAuteur}));
    EXPECT_TRUE(
        R.RelationsEleveCompetenceDAuteurEntreDates(Professeur, GIA_Professeur, 45011, 45020)
            .IsEmpty());
}
} // namespace
