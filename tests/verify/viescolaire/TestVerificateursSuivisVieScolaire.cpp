/*
 * Checks the verifiers of absence follow-ups, communications, convocations, alerts and medical
 * visits. Field counts are compared for every one of these tables, while only the medical visit is
 * taken through a real correction, from a deleted author to a row that a second pass leaves alone.
 */
#include "verify/viescolaire/VerificateursSuivisVieScolaire.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"

#include "school/communication/Alerte.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/VisiteMedicale.h"
#include "school/viescolaire/Communication.h"
#include "school/viescolaire/ConvocationDirIzirorar.h"
#include "school/viescolaire/ConvocationDirIzirorarEvenement.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Tables are only inspected for their fields here, so the base stays empty. Each hand-written
// count must be updated along with its verifier.
TEST(VerificateursSuivisVieScolaire, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, SuiviAbsenceRetard, 5),
        TAV_CAS_CORRECTEURS(b, Communication, 5),
        TAV_CAS_CORRECTEURS(b, ConvocationDirIzirorar, 3),
        TAV_CAS_CORRECTEURS(b, ConvocationDirIzirorarEvenement, 2),
        TAV_CAS_CORRECTEURS(b, Alerte, 1),
        TAV_CAS_CORRECTEURS(b, VisiteMedicale, 2),
    };
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

// A visit whose author was lost is the administration's, no individual named.
TEST(VerificateursSuivisVieScolaire, AuteurPerduDeVisiteMedicale) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    const uint32_t prof = b->XiProfesseur->Creer(b->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    TypeVisiteMedicale v = b->XiVisiteMedicale->Defaut();
    v.NumeroEleve = b->CreerEleve(u"DURAND"_s);
    // The author is stored as a kind plus a number within that kind, so both must be replaced
    // together once the teacher is gone.
    v.GenreIndividu = GIA_Professeur;
    v.NumeroIndividu = prof;
    const uint32_t visite = b->XiVisiteMedicale->Creer(v);
    // Comes after the visit's creation: the visit must first refer to an existing teacher, then
    // lose it.
    b->XiProfesseur->SupprimerNumeros(TCardinalDynArray{prof});
    const QString texte =
        CorrigerTableEntiere<TVerificateurVisiteMedicale>(*b, b->XiVisiteMedicale);
    // Looks for the message with this visit's number, so a change made to another row would not
    // pass.
    EXPECT_TRUE(texte.contains(u"Modification article visite médicale effectuée (Table "
                               u"TXiVisiteMedicale ArticleNumero %1)"_s.arg(visite)))
        << texte.toStdString();
    // ASSERT, not EXPECT: the next lines dereference what Get returns, so the test stops here if
    // the correction deleted the visit.
    ASSERT_TRUE(b->XiVisiteMedicale->Existe(visite));
    EXPECT_EQ(b->XiVisiteMedicale->Get(visite)->GenreIndividu, GIA_Administratif);
    EXPECT_EQ(b->XiVisiteMedicale->Get(visite)->NumeroIndividu, 0u);
    // Nothing may remain to be corrected: kind administration with number 0 has to count as a
    // valid author.
    EXPECT_EQ(CorrigerTableEntiere<TVerificateurVisiteMedicale>(*b, b->XiVisiteMedicale),
              QString());
}

} // namespace
