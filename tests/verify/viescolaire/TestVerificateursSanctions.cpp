/*
 * Checks the verifiers of sanctions and of related tables for pupils, health and messages. One
 * test compares, table by table, the corrected fields retained with the number declared. The other
 * follows a single sanction through the loss of its author: it is stored with a valid teacher, the
 * teacher is deleted, the correction runs, and the row is read back. A second correction must then
 * find nothing to say.
 */
#include "verify/viescolaire/VerificateursSanctions.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"

#include "school/cahierdetextes/RelationTravailAFaireEleve.h"
#include "school/communication/RelationMessageDocJointEtablissement.h"
#include "school/communication/StatsUtilisateurInternet.h"
#include "school/eleves/RelationDossierInfoMedical.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/RelationProjetIndividuelEleveInfoMedicale.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/RelationActeMedicalPassageInfirmerie.h"
#include "school/viescolaire/RelationMesureDisciplinaireObjetDossier.h"
#include "school/viescolaire/RelationObservationIndividu.h"
#include "school/viescolaire/RelationProfilAutorisationNaturePunitionSanction.h"
#include "school/viescolaire/RelationSanctionSanctionsPrecedentes.h"
#include "school/viescolaire/RelationSymptomeMedicalPassageInfirmerie.h"
#include "school/viescolaire/ReportPunition.h"
#include "school/viescolaire/Sanction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The counts in the rows are kept by hand and must follow the verifiers' declarations. All rows
// use one fresh base, since only the record layouts matter and no data is created.
TEST(VerificateursSanctions, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, Sanction, 7),
        TAV_CAS_CORRECTEURS(b, RelationObservationIndividu, 2),
        TAV_CAS_CORRECTEURS(b, ReportPunition, 3),
        TAV_CAS_CORRECTEURS(b, RelationMesureDisciplinaireObjetDossier, 2),
        TAV_CAS_CORRECTEURS(b, RelationProfilAutorisationNaturePunitionSanction, 2),
        TAV_CAS_CORRECTEURS(b, RelationSanctionSanctionsPrecedentes, 2),
        TAV_CAS_CORRECTEURS(b, RelationSymptomeMedicalPassageInfirmerie, 2),
        TAV_CAS_CORRECTEURS(b, RelationProjetIndividuelEleveInfoMedicale, 2),
        TAV_CAS_CORRECTEURS(b, RelationTravailAFaireEleve, 3),
        TAV_CAS_CORRECTEURS(b, RelationMessageDocJointEtablissement, 2),
        TAV_CAS_CORRECTEURS(b, StatsUtilisateurInternet, 1),
        TAV_CAS_CORRECTEURS(b, RelationActeMedicalPassageInfirmerie, 2),
        TAV_CAS_CORRECTEURS(b, RelationDossierInfoMedical, 2),
    };
    // The table's name is printed on failure, as the two numbers alone would not tell which row is
    // wrong.
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

// A sanction asked for by a deleted teacher becomes the administration's, with no author.
TEST(VerificateursSanctions, UnAuteurPerduDevientLAdministration) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // The teacher must exist before the sanction so that the sanction can hold a real number.
    const uint32_t prof = base->XiProfesseur->Creer(base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    TypeNatureSanction n = base->XiNatureSanction->Defaut();
    n.Libelle = u"Exclusion"_s;
    TypeSanction s = base->XiSanction->Defaut();
    s.NumeroNatureSanction = base->XiNatureSanction->Creer(n);
    s.NumeroEleve = base->CreerEleve(u"DURAND"_s);
    // Kind and number form a pair: the kind tells which table the number belongs to. A correction
    // that changed only one of them would point to somebody else.
    s.GenreIndividu = GIA_Professeur;
    s.NumeroIndividu = prof;
    const uint32_t sanction = base->XiSanction->Creer(s);
    // Removes the teacher directly from the table, leaving the sanction with a number that no
    // longer leads to anyone.
    base->XiProfesseur->SupprimerNumeros(TCardinalDynArray{prof});

    const QString texte = CorrigerTableEntiere<TVerificateurSanction>(*base, base->XiSanction);
    // The report must name this very row, which shows that the sanction was modified and not
    // deleted.
    EXPECT_TRUE(texte.contains(
        u"Modification article Sanction effectuée (Table TXiSanction ArticleNumero %1)"_s.arg(
            sanction)))
        << texte.toStdString();
    // Read after the correction, while s still holds the values from before it; the comparisons
    // below use both.
    const TypeSanction &apres = base->XiSanction->GetExistant(sanction);
    EXPECT_EQ(apres.GenreIndividu, GIA_Administratif);
    EXPECT_EQ(apres.NumeroIndividu, 0u);
    // The pupil is still there, so this reference must come through the correction unchanged.
    EXPECT_EQ(apres.NumeroEleve, s.NumeroEleve);
    // An empty report on the second pass shows that the corrected row satisfies the verifier and
    // isn't rewritten on each run.
    EXPECT_EQ(CorrigerTableEntiere<TVerificateurSanction>(*base, base->XiSanction), QString());
}

} // namespace
