/*
 * Tests the storage of the answers given to an internship's questionnaire. An answer points to an
 * internship and to the relation between a question and its questionnaire, not to the question
 * itself, so a helper first builds that whole chain. The tests then send answers through a round
 * trip, read one whose references are broken, and check the version from which the table is
 * stored.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetReponseQuestionnaireStage.h"

#include "school/classes/Eleve.h"
#include "school/stages/QuestionStage.h"
#include "school/stages/QuestionnaireStage.h"
#include "school/stages/RelationQuestionQuestionnaireStage.h"
#include "school/stages/ReponseQuestionnaireStage.h"
#include "school/stages/Stage.h"

#include <gtest/gtest.h>

namespace {

const QString KTag = QStringLiteral("REPONSEQUESTIONNAIRESTAGE");

// The numbers an answer needs in order to exist in a base.
struct TAppuisReponses {
    uint32_t Stage;
    QList<uint32_t> Questions; // the relations of the questionnaire
};

// Creates the rows in the order of their references: the pupil before the internship, the
// questionnaire and each question before the relation that joins them.
TAppuisReponses AppuisReponses(TBaseEcoleEssai &ABase) {
    TypeStage s = ABase.XiStage->Defaut();
    s.NumeroEleve = ABase.CreerEleve(QStringLiteral("Stagiaire"));
    s.EstExtrait = false;
    TAppuisReponses a{ABase.XiStage->Creer(s), {}};
    const uint32_t questionnaire = ABase.XiQuestionnaireStage->Creer(
        TypeQuestionnaireStage{0, QStringLiteral("Bilan de fin de stage"), OCQS_Utilisateur});
    for (const QString &libelle : {QStringLiteral("Accueil"), QStringLiteral("Ambiance")}) {
        const uint32_t question =
            ABase.XiQuestionStage->Creer(TypeQuestionStage{0, libelle, OCQUS_Utilisateur});
        // The rank is the list's size before the new relation is added, so the two questions get
        // ranks 0 and 1.
        a.Questions << ABase.XiRelationQuestionQuestionnaireStage->Creer(
            TypeRelationQuestionQuestionnaireStage{0, questionnaire, question,
                                                   int32_t(a.Questions.size())});
    }
    return a;
}

} // namespace

// Each answer back with its internship, its question and its satisfaction, the first and the
// last of the scale.
TEST(NetReponseQuestionnaireStage, AllerRetour) {
    TBasesEcole b;
    const TAppuisReponses a = AppuisReponses(*b.Base);
    // The two answers use different questions and opposite ends of the scale, so a mix-up between
    // rows would be seen.
    b.Base->XiReponseQuestionnaireStage->Creer(
        TypeReponseQuestionnaireStage{0, a.Stage, a.Questions[0], Tes_NonEvalue});
    b.Base->XiReponseQuestionnaireStage->Creer(
        TypeReponseQuestionnaireStage{0, a.Stage, a.Questions[1], Tes_TresSatisfait});
    // The target base gets a pupil of the same name as the one AppuisReponses made in the source.
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      ACible.Base->CreerEleve(QStringLiteral("Stagiaire"));
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// An answer of no internship or of a question the base lacks is still read, with 0 there and
// the broken reference reported.
TEST(NetReponseQuestionnaireStage, ReferencesRequises) {
    // In this bare base neither reference can resolve: 0 names no internship, and no relation was
    // made with the identifier 77.
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetReponseQuestionnaireStage>(
        KTag, {TypeNetReponseQuestionnaireStage{3, 0, 77, Tes_Satisfait}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiStage"))) << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiRelationQuestionQuestionnaireStage")))
        << erreurs.toStdString();
    // The record's own identifier 3 still finds it, which proves that the row was created despite
    // both errors.
    const uint32_t lu = cible.Base->XiReponseQuestionnaireStage->NumeroDeIdent(3);
    ASSERT_NE(lu, 0u);
    const TypeReponseQuestionnaireStage &r =
        cible.Base->XiReponseQuestionnaireStage->GetExistant(lu);
    EXPECT_EQ(r.NumeroStage, 0u);
    EXPECT_EQ(r.NumeroRelationQuestionQuestionnaireStage, 0u);
    // The satisfaction depends on no other row, so it is kept as read.
    EXPECT_EQ(r.EtatSatisfaction, Tes_Satisfait);
}

TEST(NetReponseQuestionnaireStage, StockeeDepuis2017) {
    // Versions 27 and 2017 are the two sides of the limit, with 27 the lower one.
    EXPECT_EQ(CasStockageFaux(KTag, {{PKV_DIZUDO, {27, 0, 0, 0}, false},
                                     {PKV_DIZUDO, {2017, 0, 0, 0}, true},
                                     {PKV_DORVANE, {27, 0, 0, 0}, false},
                                     {PKV_TAV, {2017, 0, 0, 0}, true}}),
              QString());
}
