/*
 * Checks which items of a competence tree an evaluation assesses, and the pupils' results recorded
 * on those items. An evaluation is designated by its kind and its number together, since current
 * and archived evaluations live in separate tables whose numbers may coincide. The fixture
 * prepares one of each kind with the same number, so a query that ignored the kind would mix their
 * rows. Lier creates the row joining an evaluation to an item, and Resultat then hangs a pupil's
 * result on that row. The tests cover keys and references, order and referentials, the search
 * through descendants, and finally the results.
 */
#include "school/familles/RelationEvaluationEleve.h"
#include "school/familles/RelationEvaluationSousItem.h"

#include "school/notation/ArbreCompetencesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/notation/Competence.h"
#include "school/notation/Evaluation.h"
#include "school/notation/GenreElementCompetence.h"
#include "school/notation/GenreEvaluation.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/SousItem.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A current evaluation and an archived one of the same number, over a small tree: an element
// with a competence and its sub-item, and a second element.
struct TEvaluationsEvalueesEssai : TArbreCompetencesEssai {
    TXiRelationEvaluationSousItem &R = *Base->XiRelationEvaluationSousItem;
    TXiRelationEvaluationEleve &RE = *Base->XiRelationEvaluationEleve;
    // The members are built from top to bottom and later ones use earlier ones: the evaluation
    // needs the teacher and the class, the competence needs E1 and the sub-item needs C1.
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    uint32_t Classe = Base->CreerClasse(u"6A"_s);
    uint32_t E1 = Element(u"Lire"_s, 1), E2 = Element(u"Écrire"_s, 2);
    uint32_t C1 = Competence(E1, u"Comprendre"_s);
    uint32_t S1 = SousItem(C1, u"Inférer"_s);
    // The current and the archived evaluation are each the first that the fixture puts in their
    // table. The first test asserts that their numbers are equal, which gives the checks on the
    // kind their worth.
    uint32_t Courante = Evaluation(u"Contrôle"_s);
    uint32_t Archivee = EvaluationArchivee();

    uint32_t Competence(uint32_t AElement, const QString &ALibelle) {
        TypeCompetence r;
        Base->XiCompetence->ValeursParDefautDe(r);
        r.NumeroElementPilierDeCompetence = AElement;
        r.Ordre = 1;
        // The label also serves as the identifier, so competences created here with different
        // labels differ in both.
        r.Libelle = r.IdCompetence = ALibelle;
        return Base->XiCompetence->Creer(r);
    }
    uint32_t SousItem(uint32_t ACompetence, const QString &ALibelle) {
        TypeSousItem r;
        Base->XiSousItem->ValeursParDefautDe(r);
        r.NumeroCompetence = ACompetence;
        r.Ordre = 1;
        r.Libelle = r.IdSousItem = ALibelle;
        return Base->XiSousItem->Creer(r);
    }
    uint32_t Evaluation(const QString &ALibelle, int32_t ACoefficient = 1) {
        TypeEvaluation r;
        Base->XiEvaluation->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.NumeroIndividu = Prof;
        // Attaches the evaluation to the class, which is how RelationsDeClasse finds its rows
        // later.
        r.NumeroRessource = Classe;
        r.NumeroPeriodeNotation = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
        r.Coefficient = ACoefficient;
        return Base->XiEvaluation->Creer(r);
    }
    // An archived evaluation relies on a subject, a level and an archived teacher, so the first
    // and the last are created on the spot and the level is taken from those of the base.
    uint32_t EvaluationArchivee() {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"FRA"_s;
        TypeEvaluationHistorique r;
        Base->XiEvaluationHistorique->ValeursParDefautDe(r);
        r.IdentifiantGUID.D1 = 1;
        r.NumeroMatiere = Base->XiMatiere->Creer(m);
        r.NumeroNiveau = Base->XiNiveau->TousLesNumeros().first();
        // The kind tells in which table the author's number is looked up: here the archived
        // teachers, not the table that holds Prof.
        r.GenreIndividu = GIA_ProfesseurHistorique;
        r.NumeroIndividu =
            Base->XiProfesseurHistorique->Creer(TypeProfesseurHistorique{0, u"PIC"_s, u"Ana"_s, 0});
        // Differs from the default of 1 used for current evaluations, so a coefficient read from
        // the wrong table would show.
        r.Coefficient = 3;
        return Base->XiEvaluationHistorique->Creer(r);
    }
    // The first four arguments form the key of the row. The order is not part of it and may be
    // repeated within an evaluation.
    uint32_t Lier(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                  TypeGenreElementCompetence AItem, uint32_t AElement, int32_t AOrdre = 0) {
        TypeRelationEvaluationSousItem r;
        R.ValeursParDefautDe(r);
        r.GenreEvaluation = AGenre;
        r.NumeroEvaluation = AEvaluation;
        r.GenreElement = AItem;
        r.NumeroElement = AElement;
        r.Ordre = AOrdre;
        return R.Creer(r);
    }
    uint32_t Niveau() {
        TypeNiveauDAcquisition r;
        Base->XiNiveauDAcquisition->ValeursParDefautDe(r);
        r.Libelle = r.Abreviation = u"A"_s;
        r.Ordre = 1;
        return Base->XiNiveauDAcquisition->Creer(r);
    }
    // ARelation is a row made by Lier, not an evaluation number: the result reaches its evaluation
    // and its item through that row.
    uint32_t Resultat(uint32_t ARelation, uint32_t AEleve, uint32_t ANiveau) {
        return RE.Creer(TypeRelationEvaluationEleve{0, ARelation, AEleve, ANiveau, 45000.0, {}});
    }
};

TEST_F(TEvaluationsEvalueesEssai, ReferencesEtCles) {
    ASSERT_EQ(Courante, Archivee); // one number in both tables
    TypeRelationEvaluationSousItem r;
    R.ValeursParDefautDe(r);
    EXPECT_EQ(r.GenreEvaluation, tGE_Evaluation);
    EXPECT_EQ(r.Coefficient, 1);
    EXPECT_EQ(r.Ordre, 0);

    const uint32_t courant = Lier(tGE_Evaluation, Courante, tGEC_Competence, C1);
    // The same item in the archived evaluation of that number is another row.
    const uint32_t archive = Lier(tGE_EvaluationHistorique, Archivee, tGEC_Competence, C1);
    EXPECT_NE(archive, 0u);
    EXPECT_THROW(Lier(tGE_Evaluation, Courante, tGEC_Competence, C1), EExceptionCreationImpossible);
    // Each case spoils one reference and keeps the others valid. Both numbers are looked up in the
    // table of their kind: C1 + 5 is no sub-item, and Archivee + 1 is past the only archive.
    const struct {
        const char *cas;
        TypeGenreEvaluation genre;
        uint32_t evaluation;
        TypeGenreElementCompetence item;
        uint32_t element;
    } refus[] = {
        {"compétence absente", tGE_Evaluation, Courante, tGEC_Competence, 999},
        {"un sous-item du numéro d'une compétence absent", tGE_Evaluation, Courante, tGEC_SousItem,
         C1 + 5},
        {"évaluation absente", tGE_Evaluation, 999, tGEC_ElementPilier, E1},
        {"archive absente", tGE_EvaluationHistorique, Archivee + 1, tGEC_ElementPilier, E1},
        {"sans évaluation", tGE_Evaluation, 0, tGEC_ElementPilier, E1},
    };
    for (const auto &c : refus)
        EXPECT_THROW(Lier(c.genre, c.evaluation, c.item, c.element),
                     EExceptionReferencementInvalide)
            << c.cas;

    EXPECT_EQ(R.NumeroRelation(tGE_Evaluation, Courante, tGEC_Competence, C1), courant);
    EXPECT_EQ(R.NumeroRelation(tGE_EvaluationHistorique, Archivee, tGEC_Competence, C1), archive);
    EXPECT_TRUE(R.EstRelationHistorique(archive));
    EXPECT_FALSE(R.EstRelationHistorique(courant));
    EXPECT_FALSE(R.EstRelationHistorique(999));
    // An unknown row yields tGEC_ElementPilier, which is also the kind of real rows, so this
    // answer does not prove that the row exists.
    EXPECT_EQ(R.GenreElementDeRelation(999), tGEC_ElementPilier);
    EXPECT_EQ(R.CompetenceDeRelation(courant), C1);
    EXPECT_EQ(R.CoefficientEvaluationDeRelation(courant), 1);
    // The 3 comes from the archived evaluation. The row's own coefficient was left at its default
    // of 1 and plays no part.
    EXPECT_EQ(R.CoefficientEvaluationDeRelation(archive), 3);
    EXPECT_EQ(R.CoefficientEvaluationDeRelation(999), 0);
    // A referenced item or evaluation stays.
    EXPECT_THROW(Base->XiCompetence->Supprimer(TCardinalDynArray{C1}),
                 EExceptionReferencementArticleSurSuppression);
    // The archived evaluation is held by the row that refers to it, just as the current items are.
    EXPECT_THROW(Base->XiEvaluationHistorique->Supprimer(TCardinalDynArray{Archivee}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TEvaluationsEvalueesEssai, OrdreEtReferentiels) {
    EXPECT_EQ(R.DernierOrdre(tGE_Evaluation, Courante), 0);
    // The orders are 5, 2 and 2. Sorting puts b last although it was created first, and the tie
    // between a and c keeps the order of creation, giving a, c, b.
    const uint32_t b = Lier(tGE_Evaluation, Courante, tGEC_SousItem, S1, 5);
    const uint32_t a = Lier(tGE_Evaluation, Courante, tGEC_ElementPilier, E2, 2);
    const uint32_t c = Lier(tGE_Evaluation, Courante, tGEC_Competence, C1, 2);
    // Same evaluation number but the archived kind: its order 9 must not raise the last order of
    // the current evaluation, which stays at 5.
    Lier(tGE_EvaluationHistorique, Archivee, tGEC_ElementPilier, E1, 9);
    EXPECT_EQ(R.RelationsDEvaluationTriees(tGE_Evaluation, Courante), TableauCardinal({a, c, b}));
    EXPECT_EQ(R.DernierOrdre(tGE_Evaluation, Courante), 5);
    EXPECT_EQ(R.DernierOrdre(tGE_EvaluationHistorique, Archivee), 9);
    // Unknown row 999 is skipped, and the three others reduce to their one common evaluation.
    EXPECT_EQ(R.EvaluationsDesRelations(TableauCardinal({b, a, 999, c}), tGE_Evaluation),
              TableauCardinal({Courante}));

    const TypeReferentiel pilier = TypeReferentiel::Create(GR_PilierDeCompetence, Pilier);
    EXPECT_EQ(R.ReferentielDeRelation(b), pilier); // through competence and element
    EXPECT_EQ(R.PalierDeRelation(b), Cycle3);
    EXPECT_EQ(R.ReferentielDeRelation(999), TypeReferentiel{});
    // Rows on a sub-item, an element and a competence all lead up to the same pillar, so the set
    // has a single member.
    EXPECT_EQ(R.ReferentielsDEvaluation(tGE_Evaluation, Courante),
              TypeEnsembleReferentiel({pilier}));
    EXPECT_EQ(R.ReferentielsEtendusDEvaluation(tGE_Evaluation, Courante),
              TypeEnsembleReferentielEtendu({TypeReferentielEtendu::Create(Cycle3, pilier)}));
    EXPECT_EQ(R.ServiceDeRelation(a), 0u);
    EXPECT_EQ(R.RelationsDeClasse(Classe, pilier, Cycle3), TableauCardinal({a, c, b}));
    // The pillar matches but the cycle does not, and both are required.
    EXPECT_TRUE(R.RelationsDeClasse(Classe, pilier, Cycle3 + 1).isEmpty());
    // The number of a class means nothing as a group, so the same criteria find no row.
    EXPECT_TRUE(R.RelationsDeGroupe(Classe, pilier, Cycle3).isEmpty());
}

TEST_F(TEvaluationsEvalueesEssai, EvaluationsDesDescendants) {
    const uint32_t autre = Evaluation(u"Dictée"_s), troisieme = Evaluation(u"Oral"_s);
    // The evaluations are attached at different depths: a sub-item, its competence, another
    // element and, for the archive, the first element itself.
    Lier(tGE_Evaluation, Courante, tGEC_SousItem, S1);
    Lier(tGE_Evaluation, autre, tGEC_Competence, C1);
    Lier(tGE_Evaluation, troisieme, tGEC_ElementPilier, E2);
    Lier(tGE_EvaluationHistorique, Archivee, tGEC_ElementPilier, E1);
    // The search goes down from the given item. E1 finds Courante through C1 and S1 and autre
    // through C1, while S1 finds Courante alone because it does not go back up. The pillar kind
    // gives nothing although the elements lie below it.
    const struct {
        const char *cas;
        TypeGenreEvaluation genre;
        TypeGenreElementCompetence item;
        uint32_t element;
        TypeEnsembleCardinal attendu;
    } cas[] = {
        {"élément", tGE_Evaluation, tGEC_ElementPilier, E1, {Courante, autre}},
        {"compétence", tGE_Evaluation, tGEC_Competence, C1, {Courante, autre}},
        {"sous-item", tGE_Evaluation, tGEC_SousItem, S1, {Courante}},
        {"autre élément", tGE_Evaluation, tGEC_ElementPilier, E2, {troisieme}},
        {"archives", tGE_EvaluationHistorique, tGEC_ElementPilier, E1, {Archivee}},
        {"pilier", tGE_Evaluation, tGEC_Pilier, Pilier, {}},
        {"élément absent", tGE_Evaluation, tGEC_ElementPilier, 999, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.EvaluationsDElementEtDescendants(c.genre, c.item, c.element), c.attendu)
            << c.cas;
    EXPECT_EQ(R.EvaluationsCourantesDElement(E1), TypeEnsembleCardinal({Courante, autre}));
    // No descent here: only rows placed directly on the elements count. E1 has just an archived
    // one, so the one row found is that of troisieme on E2.
    EXPECT_EQ(
        R.RelationsDElements(tGE_Evaluation, tGEC_ElementPilier, TableauCardinal({E1, E2})).Count(),
        1);
}

TEST_F(TEvaluationsEvalueesEssai, ResultatsDesEleves) {
    const uint32_t eleve = Base->CreerEleve(u"MARTIN"_s), autre = Base->CreerEleve(u"DURAND"_s);
    const uint32_t niveau = Niveau();
    const uint32_t courant = Lier(tGE_Evaluation, Courante, tGEC_Competence, C1);
    const uint32_t sousItem = Lier(tGE_Evaluation, Courante, tGEC_SousItem, S1, 1);
    const uint32_t archive = Lier(tGE_EvaluationHistorique, Archivee, tGEC_Competence, C1);

    const uint32_t sansNiveau = Resultat(courant, eleve, 0); // no level is allowed
    EXPECT_NE(sansNiveau, 0u);
    EXPECT_THROW(Resultat(courant, autre, 999), EExceptionReferencementInvalide);
    // The item row and the pupil form the key. Bringing a level does not replace the result
    // recorded without one; the creation is refused.
    EXPECT_THROW(Resultat(courant, eleve, niveau), EExceptionCreationImpossible);
    EXPECT_THROW(Resultat(0, eleve, niveau), EExceptionReferencementInvalide);
    const uint32_t deux = Resultat(sousItem, autre, niveau);
    // Same pupil and same competence as sansNiveau, yet accepted, because the archive has its own
    // item row.
    const uint32_t ancien = Resultat(archive, eleve, niveau);

    EXPECT_EQ(RE.NumeroDeCle(courant, eleve), sansNiveau);
    EXPECT_EQ(RE.NiveauDAcquisition(sousItem, autre), niveau);
    // This pupil has no result on the sub-item, which reads as level 0, the same answer as a
    // result without a level.
    EXPECT_EQ(RE.NiveauDAcquisition(sousItem, eleve), 0u);
    // The archived result is left out despite the equal evaluation number.
    EXPECT_EQ(RE.LignesDEvaluation(tGE_Evaluation, Courante), TableauCardinal({sansNiveau, deux}));
    EXPECT_EQ(RE.ElevesDeEvaluation(Courante), TypeEnsembleCardinal({eleve, autre}));
    EXPECT_EQ(RE.RelationsDEleveDeGenre(eleve, tGE_EvaluationHistorique),
              TypeEnsembleCardinal({ancien}));
    EXPECT_EQ(RE.EvaluationsDEleve(eleve, tGE_Evaluation), TypeEnsembleCardinal({Courante}));
    EXPECT_EQ(RE.CompetenceDeLigne(sansNiveau), C1);
    // The result is on a sub-item, and the competence above it is not looked up, so the answer is
    // 0.
    EXPECT_EQ(RE.CompetenceDeLigne(deux), 0u);
    // Both kinds of evaluation are included, and what is returned are the item rows, not the
    // results.
    EXPECT_EQ(RE.RelationsESIDEleve(eleve), TableauCardinal({courant, archive}));
    EXPECT_TRUE(RE.NiveauUtiliseParEvaluationCourante(niveau));
    // This is the only result of a current evaluation that uses the level: sansNiveau has none and
    // ancien belongs to the archive. Removing it frees the level as far as current evaluations are
    // concerned.
    Base->XiRelationEvaluationEleve->Supprimer(TCardinalDynArray{deux});
    EXPECT_FALSE(RE.NiveauUtiliseParEvaluationCourante(niveau)); // the archive's row only
    // An evaluated item with results stays.
    EXPECT_THROW(R.Supprimer(TCardinalDynArray{courant}),
                 EExceptionReferencementArticleSurSuppression);
}

} // namespace
