/*
 * Tests verifiers of internship, guidance and neighbouring tables on the way they treat references
 * between records. The first test only compares counts of correctors, table by table. The two
 * others play out a loss: they create linked records, delete the one referred to, run the
 * correction over the whole table, look at what is left, then run it again and expect an empty
 * text. Each test makes its own base, so nothing passes from one to the next.
 */
#include "verify/stages/VerificateursReferencesStages.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"

#include "school/familles/ResponsableGEP.h"
#include "school/lieux/Ville.h"
#include "school/notation/SousItem.h"
#include "school/professeurs/Professeur.h"
#include "school/stages/RelationProfessionSituation.h"
#include "school/stages/RelationQuestionQuestionnaireStage.h"
#include "school/stages/RelationSessionDeStageRessource.h"
#include "school/stages/RelationStageMaitreDeStage.h"
#include "school/stages/RelationStagePeriodeNotation.h"
#include "school/stages/RelationStageProfesseur.h"
#include "school/stages/ReponseQuestionnaireStage.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/SessionDeStageHistorique.h"
#include "school/stages/Stage.h"
#include "school/suivi/RelationOptionEtablissement.h"
#include "school/suivi/RelationOrientationEtablissement.h"
#include "school/suivi/RelationOrientationNiveau.h"
#include "school/suivi/RelationSpecialiteEtablissement.h"
#include "school/suivi/RelationSpecialiteOption.h"
#include "school/suivi/Specialite.h"
#include "school/viescolaire/StructureAccueil.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every declared field is a reference of its table's record: a misspelt one would be dropped.
TEST(VerificateursReferencesStages, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    // Each row pairs a verifier with a number of reference fields, for example 3 for
    // RelationOrientationNiveau, so a change in a verifier's references has to be followed here.
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, RelationStageMaitreDeStage, 2),
        TAV_CAS_CORRECTEURS(b, RelationStageProfesseur, 2),
        TAV_CAS_CORRECTEURS(b, RelationStagePeriodeNotation, 2),
        TAV_CAS_CORRECTEURS(b, RelationSessionDeStageRessource, 2),
        TAV_CAS_CORRECTEURS(b, SessionDeStage, 2),
        TAV_CAS_CORRECTEURS(b, SessionDeStageHistorique, 1),
        TAV_CAS_CORRECTEURS(b, RelationQuestionQuestionnaireStage, 2),
        TAV_CAS_CORRECTEURS(b, ReponseQuestionnaireStage, 2),
        TAV_CAS_CORRECTEURS(b, StructureAccueil, 1),
        TAV_CAS_CORRECTEURS(b, RelationOrientationEtablissement, 2),
        TAV_CAS_CORRECTEURS(b, RelationOrientationNiveau, 3),
        TAV_CAS_CORRECTEURS(b, RelationOptionEtablissement, 2),
        TAV_CAS_CORRECTEURS(b, RelationSpecialiteEtablissement, 2),
        TAV_CAS_CORRECTEURS(b, RelationSpecialiteOption, 2),
        TAV_CAS_CORRECTEURS(b, Specialite, 2),
        TAV_CAS_CORRECTEURS(b, RelationProfessionSituation, 2),
        TAV_CAS_CORRECTEURS(b, ResponsableGEP, 5),
        TAV_CAS_CORRECTEURS(b, SousItem, 1),
    };
    // EXPECT and not ASSERT: the loop goes on after a mismatch, and the streamed name tells which
    // tables differ.
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

// An internship's teacher deleted: its relation row goes, the internship stays, and a second
// run finds nothing.
TEST(VerificateursReferencesStages, LeProfesseurPerduDUnStageSupprimeSaRelation) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TypeStage s;
    base->XiStage->ValeursParDefautDe(s);
    s.NumeroEleve = base->CreerEleve(u"DURAND"_s);
    const uint32_t stage = base->XiStage->Creer(s);
    // Makes a row linking the one internship to a teacher and returns its number; two calls give
    // rows that differ only in teacher and rank.
    const auto relation = [&](uint32_t AProfesseur, int32_t AOrdre) {
        TypeRelationStageProfesseur r = base->XiRelationStageProfesseur->Defaut();
        r.NumeroStage = stage;
        r.GenreProfesseur = GIA_Professeur;
        r.NumeroProfesseur = AProfesseur;
        r.OrdreHierarchique = AOrdre;
        return base->XiRelationStageProfesseur->Creer(r);
    };
    // Two teachers, so that the test can tell the removal of the broken row from a removal of all
    // the internship's rows.
    const uint32_t parti = base->XiProfesseur->Creer(base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    const uint32_t reste = base->XiProfesseur->Creer(base->NouveauProfesseur(u"ROY"_s, u"Luc"_s));
    const uint32_t perdue = relation(parti, 1);
    const uint32_t gardee = relation(reste, 2);
    // The deletion comes after the relations are created: the row `perdue` still holds the number
    // of a teacher that no longer exists, which is the state to correct.
    base->XiProfesseur->SupprimerNumeros(TCardinalDynArray{parti});

    const QString texte = CorrigerTableEntiere<TVerificateurRelationStageProfesseur>(
        *base, base->XiRelationStageProfesseur);
    // A correction must also be reported: a row removed without a word would fail here.
    EXPECT_FALSE(texte.isEmpty());
    EXPECT_EQ(base->XiRelationStageProfesseur->Get(perdue), nullptr) << texte.toStdString();
    EXPECT_NE(base->XiRelationStageProfesseur->Get(gardee), nullptr);
    EXPECT_NE(base->XiStage->Get(stage), nullptr);
    // An empty text on the second run shows that the first one left no broken reference behind and
    // that the row kept is not reported.
    EXPECT_EQ(CorrigerTableEntiere<TVerificateurRelationStageProfesseur>(
                  *base, base->XiRelationStageProfesseur),
              QString());
}

// A national parent whose town is gone keeps its row, without town.
TEST(VerificateursReferencesStages, LaVillePerdueDUnResponsableGEPEstEffacee) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TypeVille v = base->XiVille->Defaut();
    v.Libelle = u"Albi"_s;
    const uint32_t ville = base->XiVille->Creer(v);
    TypeResponsableGEP r = base->XiResponsableGEP->Defaut();
    r.Nom = u"MARTIN"_s;
    r.NumeroVille = ville;
    const uint32_t responsable = base->XiResponsableGEP->Creer(r);
    // The parent's row keeps the number of the deleted town until the verifier runs.
    base->XiVille->SupprimerNumeros(TCardinalDynArray{ville});

    const QString texte =
        CorrigerTableEntiere<TVerificateurResponsableGEP>(*base, base->XiResponsableGEP);
    const TypeResponsableGEP *apres = base->XiResponsableGEP->Get(responsable);
    // ASSERT stops the test if the row was deleted, since the next lines read through the pointer.
    ASSERT_NE(apres, nullptr) << texte.toStdString();
    // The lost reference is set to 0 and the record stays, unlike the teacher's relation above,
    // which is deleted whole.
    EXPECT_EQ(apres->NumeroVille, 0u);
    // The name shows that the correction wrote the one field and left the rest of the record as it
    // was.
    EXPECT_EQ(apres->Nom, u"MARTIN"_s);
    EXPECT_EQ(CorrigerTableEntiere<TVerificateurResponsableGEP>(*base, base->XiResponsableGEP),
              QString());
}

} // namespace
