/*
 * Checks the table that records who must answer a questionnaire run, where a respondent is a
 * number together with a genre, pupil or guardian. The fixture prepares one questionnaire and two
 * runs of it, one free and one carried by a course content. The test first covers the unique key,
 * the lookups and the deletion rule on these runs. It then arranges numbers that exist in just one
 * of the two people tables, to show that the genre selects the table in which a number is checked.
 */
#include "school/cahierdetextes/RelationExecutionQCMRepondant.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/ExecutionQCM.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/familles/FamillesEssai.h"
#include "school/notation/ServicesNotationEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cahierdetextes/GenreRepondantQuestionnaire.h"
#include "school/classes/Eleve.h"
#include "school/etablissement/FichierExterne.h"
#include "school/familles/Responsable.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/QCM.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// A questionnaire run without homework-book element, one carried by a course content, a
// pupil and a guardian.
struct TRepondantsQCMEssai : TServicesNotationEssai {
    TXiRelationExecutionQCMRepondant &R = *Base->XiRelationExecutionQCMRepondant;
    // The order of these members matters: Execution() reads QCM, so the questionnaire must exist
    // before either run is created.
    uint32_t QCM = Questionnaire();
    uint32_t Libre = Execution(0);
    uint32_t SurContenu = Execution(ElementContenu());
    uint32_t Eleve = Base->CreerEleve(u"Lou"_s);
    uint32_t Responsable = CreerResponsableEssai(*Base, u"Martin"_s);

    uint32_t Questionnaire() {
        TypeQCM r;
        Base->XiQCM->ValeursParDefautDe(r);
        r.Libelle = u"Fractions"_s;
        r.GenreProprietaire = r.GenreAuteur = GPQ_Professeur;
        r.NumeroProprietaire = r.NumeroAuteur = Professeur;
        // The questionnaire refers to an external file row, which is created on the spot so that
        // its number is valid.
        r.NumeroFichierExterne = Base->XiFichierExterne->Creer(
            TypeFichierExterne{0, 1, u"Fractions.xml"_s, 10, u"ab"_s});
        return Base->XiQCM->Creer(r);
    }
    // Builds the chain entry, content, then the relation that puts the content in the entry. The
    // relation's number is returned, not the content's, because a run points at the relation.
    uint32_t ElementContenu() {
        TypeCahierDeTexte e;
        Base->XiCahierDeTexte->ValeursParDefautDe(e);
        const uint32_t entree = Base->XiCahierDeTexte->Creer(e);
        const uint32_t contenu =
            Base->XiContenuDeCours->Creer(TypeContenuDeCours{0, 0, u"C"_s, QString()});
        return Base->XiRelationCahierDeTexteElement->Creer(
            TypeRelationCahierDeTexteElement{0, entree, tGECDT_ContenuDeCours, contenu, 1, 0});
    }
    // A relation number of 0 makes a run that hangs on no homework-book element.
    uint32_t Execution(uint32_t ARelation) {
        TypeExecutionQCM r;
        Base->XiExecutionQCM->ValeursParDefautDe(r);
        r.NumeroQCM = QCM;
        r.NumeroRelationCDTElement = ARelation;
        return Base->XiExecutionQCM->Creer(r);
    }
    uint32_t Repondant(uint32_t AExecution, TypeGenreRepondantQuestionnaire AGenre,
                       uint32_t ARepondant) {
        TypeRelationExecutionQCMRepondant r{};
        r.NumeroExecutionQCM = AExecution;
        r.GenreRepondant = AGenre;
        r.NumeroRepondant = ARepondant;
        return R.Creer(r);
    }
};
} // namespace

TEST_F(TRepondantsQCMEssai, RepondantsParGenre) {
    EXPECT_FALSE(R.ExecutionARepondants(Libre));
    const uint32_t eleve = Repondant(Libre, GRQ_Eleve, Eleve);
    // Run, genre and respondent form the key, so the same pupil is refused twice on Libre but
    // accepted on SurContenu further down.
    EXPECT_THROW(Repondant(Libre, GRQ_Eleve, Eleve), EExceptionCreationImpossible);
    // Zero is not taken as "none" here: a missing respondent or a missing run is a reference
    // error.
    EXPECT_THROW(Repondant(Libre, GRQ_Eleve, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Repondant(0, GRQ_Eleve, Eleve), EExceptionReferencementInvalide);
    const uint32_t responsable = Repondant(Libre, GRQ_Responsable, Responsable);
    const uint32_t autre = Repondant(SurContenu, GRQ_Eleve, Eleve);
    EXPECT_EQ(R.NumeroDeCle(Libre, GRQ_Eleve, Eleve), eleve);
    EXPECT_EQ(R.NumeroDeCle(Libre, GRQ_Responsable, Responsable), responsable);
    // A key that is not in the table gives 0; the guardian answers Libre but not SurContenu.
    EXPECT_EQ(R.NumeroDeCle(SurContenu, GRQ_Responsable, Responsable), 0u);
    EXPECT_EQ(R.DExecution(Libre), TableauCardinal({eleve, responsable}));
    EXPECT_EQ(R.DeRepondant(Eleve, GRQ_Eleve), TableauCardinal({eleve, autre}));
    EXPECT_EQ(R.DeRepondant(Responsable, GRQ_Responsable), TableauCardinal({responsable}));
    EXPECT_TRUE(R.ExecutionARepondants(Libre));
    // A course content's run without assessment has no respondents, whatever the table holds.
    EXPECT_FALSE(R.ExecutionARepondants(SurContenu));
    EXPECT_FALSE(R.ExecutionARepondants(0));
    // The respondents hold their run.
    EXPECT_THROW(Base->XiExecutionQCM->Supprimer(TableauCardinal({Libre})),
                 EExceptionReferencementArticleSurSuppression);
    // A new run keeps the checks below clear of the keys already used on Libre and SurContenu.
    const uint32_t autreExecution = Execution(0);
    // The respondent's number is checked in the table of his genre: a number that only a
    // pupil has is refused for a guardian, and the other way round.
    const uint32_t seulEleve = CreerResponsableEssai(*Base, u"Durand"_s);
    // The number comes from the guardian table. Pupils are added until one has the same number,
    // and deleting the guardian then leaves it to the pupil alone. The limit of 50 keeps the loop
    // finite, and the assertion after it stops the test if the number was never reached.
    for (int i = 0; i < 50 && !Base->XiEleve->Existe(seulEleve); ++i)
        Base->CreerEleve(u"Élève %1"_s.arg(i));
    Base->XiResponsable->Supprimer(TableauCardinal({seulEleve}));
    ASSERT_TRUE(Base->XiEleve->Existe(seulEleve));
    EXPECT_THROW(Repondant(autreExecution, GRQ_Responsable, seulEleve),
                 EExceptionReferencementInvalide);
    // The same number is accepted once the genre is pupil, so the refusal just before was due to
    // the genre and not to the run.
    EXPECT_NE(Repondant(autreExecution, GRQ_Eleve, seulEleve), 0u);
    // The mirror case: the number comes from a pupil, guardians are added until one shares it, and
    // the pupil is then deleted. The variable is named after that final state.
    const uint32_t seulResponsable = Base->CreerEleve(u"Passager"_s);
    for (int i = 0; i < 50 && !Base->XiResponsable->Existe(seulResponsable); ++i)
        CreerResponsableEssai(*Base, u"Durand %1"_s.arg(i));
    Base->XiEleve->Supprimer(TableauCardinal({seulResponsable}));
    ASSERT_TRUE(Base->XiResponsable->Existe(seulResponsable));
    EXPECT_THROW(Repondant(autreExecution, GRQ_Eleve, seulResponsable),
                 EExceptionReferencementInvalide);
    EXPECT_NE(Repondant(autreExecution, GRQ_Responsable, seulResponsable), 0u);
}
