/*
 * Tests the table of questionnaire runs, where a run names a questionnaire and may also name an
 * assessment and an element of a diary entry. The fixture builds one entry holding a content and a
 * work, each tied to it by a relation row, and a run points to that relation rather than to the
 * content or work itself. The first test covers defaults, references and the assessment lookup;
 * the second goes from runs to contents, works and entries and back.
 */
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/ExecutionQCM.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/TravailAFaire.h"

#include "school/notation/ServicesNotationEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cahierdetextes/ModeQuestionnaire.h"
#include "school/etablissement/FichierExterne.h"
#include "school/restauration/GenrePlat.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/QCM.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// A questionnaire of the fixture's teacher, an entry with a content and a work, and an
// assessment of the maths service.
struct TExecutionQCMEssai : TServicesNotationEssai {
    TXiExecutionQCM &X = *Base->XiExecutionQCM;
    TXiRelationCahierDeTexteElement &R = *Base->XiRelationCahierDeTexteElement;
    // These initialisers run in declaration order and depend on it: the relations below read
    // Entree, Contenu and Travail, and the helpers use Base. Moving a line up could hand a helper
    // a number not yet set.
    uint32_t QCM = Questionnaire(u"Fractions"_s);
    uint32_t Entree = CreerEntree();
    uint32_t Contenu = Base->XiContenuDeCours->Creer(TypeContenuDeCours{0, 0, u"C"_s, QString()});
    uint32_t Travail = CreerTravail();
    uint32_t RelContenu =
        R.Creer(TypeRelationCahierDeTexteElement{0, Entree, tGECDT_ContenuDeCours, Contenu, 1, 0});
    uint32_t RelTravail =
        R.Creer(TypeRelationCahierDeTexteElement{0, Entree, tGECDT_TravailAFaire, Travail, 1, 0});
    uint32_t Devoir1 = CreerDevoir(Maths, 45000);

    uint32_t Questionnaire(const QString &ALibelle) {
        TypeQCM r;
        Base->XiQCM->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.GenreProprietaire = r.GenreAuteur = GPQ_Professeur;
        r.NumeroProprietaire = r.NumeroAuteur = Professeur;
        // The questionnaire refers to an external file row, so that row is created first and its
        // number stored here.
        r.NumeroFichierExterne = Base->XiFichierExterne->Creer(
            TypeFichierExterne{0, 1, ALibelle + u".xml"_s, 10, u"ab"_s});
        return Base->XiQCM->Creer(r);
    }
    uint32_t CreerEntree() {
        TypeCahierDeTexte r;
        Base->XiCahierDeTexte->ValeursParDefautDe(r);
        return Base->XiCahierDeTexte->Creer(r);
    }
    uint32_t CreerTravail() {
        TypeTravailAFaire r{};
        return Base->XiTravailAFaire->Creer(r);
    }
    // An AQCM of 0 means the fixture's questionnaire, so this helper cannot make a run without
    // one. A 0 for the assessment or the relation is passed on as it is and means none.
    uint32_t Execution(uint32_t ADevoir, uint32_t ARelation, uint32_t AQCM = 0) {
        TypeExecutionQCM r;
        X.ValeursParDefautDe(r);
        r.NumeroQCM = AQCM ? AQCM : QCM;
        r.NumeroDevoir = ADevoir;
        r.NumeroRelationCDTElement = ARelation;
        return X.Creer(r);
    }
};
} // namespace

TEST_F(TExecutionQCMEssai, ValeursParDefautEtDevoirs) {
    TypeExecutionQCM r;
    X.ValeursParDefautDe(r);
    EXPECT_EQ(r.ModeQuestionnaire, MQZ_NoteSans);
    EXPECT_EQ(r.ModeCorrection, FBQ_CorrigeALaFin);
    EXPECT_EQ(r.DureeMaxQCM.Valeur, 0.0);
    EXPECT_FALSE(r.PublierCorrige);

    // Runs without an assessment coexist, out of the assessment index.
    const uint32_t libre1 = Execution(0, 0), libre2 = Execution(0, 0);
    EXPECT_NE(libre1, libre2);
    // Two runs hold assessment 0 at this point, yet asking for 0 returns nothing.
    EXPECT_TRUE(X.NumerosDuDevoir(0).isEmpty());
    const uint32_t note = Execution(Devoir1, 0);
    // An assessment takes a single run; Devoir1 already has one.
    EXPECT_THROW(Execution(Devoir1, 0), EExceptionCreationImpossible);
    EXPECT_EQ(X.NumerosDuDevoir(Devoir1), TableauCardinal({note}));
    EXPECT_EQ(X.NumerosDuQCM(QCM), TableauCardinal({libre1, libre2, note}));
    EXPECT_TRUE(X.EstAvecDevoir(note));
    EXPECT_FALSE(X.EstAvecDevoir(libre1));
    // An unknown run answers false instead of throwing.
    EXPECT_FALSE(X.EstAvecDevoir(999));
    EXPECT_THROW(Execution(999, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Execution(0, 999), EExceptionReferencementInvalide);
    // Three runs still name the questionnaire, so its deletion is refused.
    EXPECT_THROW(Base->XiQCM->Supprimer(TableauCardinal({QCM})),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TExecutionQCMEssai, ContenusEtTravaux) {
    const uint32_t surContenu = Execution(0, RelContenu);
    const uint32_t surTravail = Execution(0, RelTravail);
    const uint32_t surContenuNote = Execution(Devoir1, RelContenu);
    // Same content as surContenu but another questionnaire: it must show up by content and by
    // entry, which do not filter on the questionnaire.
    const uint32_t autreQCM = Execution(0, RelContenu, Questionnaire(u"Autre"_s));

    EXPECT_EQ(X.ContenuDeExecution(surContenu), Contenu);
    // The run exists but sits on a work, so it has no content; an unknown run gives the same 0.
    EXPECT_EQ(X.ContenuDeExecution(surTravail), 0u);
    EXPECT_EQ(X.ContenuDeExecution(999), 0u);
    EXPECT_EQ(X.ExecutionsDuContenu(Contenu),
              TypeEnsembleCardinal({surContenu, surContenuNote, autreQCM}));
    EXPECT_EQ(X.ExecutionsDuCahierDeTexte(Entree),
              TypeEnsembleCardinal({surContenu, surTravail, surContenuNote, autreQCM}));
    EXPECT_TRUE(X.EstSurContenuSansDevoir(surContenu));
    // Being on the content is not enough: this run also has an assessment.
    EXPECT_FALSE(X.EstSurContenuSansDevoir(surContenuNote));
    EXPECT_FALSE(X.EstSurContenuSansDevoir(surTravail));
    EXPECT_TRUE(X.SurTravailSansDevoir(*X.Get(surTravail)));
    EXPECT_FALSE(X.SurTravailSansDevoir(*X.Get(surContenu)));

    // The starting value is arbitrary and differs from both expected results, which shows that the
    // call writes the relation.
    uint32_t relation = 123;
    EXPECT_EQ(X.ExecutionDuTravail(Travail, relation), surTravail);
    EXPECT_EQ(relation, RelTravail);
    // The new work has no relation and no run, and the output is set back to 0 rather than keeping
    // RelTravail.
    EXPECT_EQ(X.ExecutionDuTravail(CreerTravail(), relation), 0u);
    EXPECT_EQ(relation, 0u);

    // The set starts with a foreign number to show that the call replaces its content. Two runs of
    // QCM lie on Contenu, which appears once.
    TypeEnsembleCardinal contenus{999};
    EXPECT_TRUE(X.ContenusAvecExecutionDuQCM(Entree, QCM, contenus));
    EXPECT_EQ(contenus, TypeEnsembleCardinal({Contenu}));
    // A new entry has no element: the answer is false and the set left by the previous call is
    // emptied.
    EXPECT_FALSE(X.ContenusAvecExecutionDuQCM(CreerEntree(), QCM, contenus));
    EXPECT_EQ(contenus.Count(), 0);
    // The element is held by its runs.
    EXPECT_THROW(R.Supprimer(TableauCardinal({RelContenu})),
                 EExceptionReferencementArticleSurSuppression);
}
