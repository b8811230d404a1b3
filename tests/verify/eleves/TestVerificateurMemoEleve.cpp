/*
 * Shows that a pupil's memo outlives its author: when the teacher it names is deleted, the
 * correction hands the memo to the administration with individual number 0. The memo itself and
 * its text are kept, and a second run finds nothing more to say.
 */
#include "verify/eleves/VerificateurMemoEleve.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"

#include "school/professeurs/Professeur.h"
#include "school/suivi/MemoEleve.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(VerificateurMemoEleve, UnAuteurPerduDevientLAdministration) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const uint32_t eleve = base->CreerEleve(u"DURAND"_s);
    const uint32_t prof = base->XiProfesseur->Creer(base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    TypeMemoEleve m = base->XiMemoEleve->Defaut();
    m.NumeroEleve = eleve;
    m.Texte = u"Oubli de matériel"_s;
    m.GenreIndividu = GIA_Professeur;
    m.NumeroIndividu = prof;
    const uint32_t memo = base->XiMemoEleve->Creer(m);
    // Deleting the teacher after the memo is created leaves the memo with a number that no longer
    // leads to a row.
    base->XiProfesseur->SupprimerNumeros(TCardinalDynArray{prof});
    const QString texte = CorrigerTableEntiere<TVerificateurMemoEleve>(*base, base->XiMemoEleve);
    EXPECT_TRUE(texte.contains(
        u"Modification MemoEleve effectuée (Table TXiMemoEleve ArticleNumero %1)"_s.arg(memo)))
        << texte.toStdString();
    // The row is read again from the table, since m still holds the values from before the
    // correction.
    const TypeMemoEleve *apres = base->XiMemoEleve->Get(memo);
    ASSERT_NE(apres, nullptr);
    EXPECT_EQ(apres->Texte, m.Texte);
    EXPECT_EQ(apres->GenreIndividu, GIA_Administratif);
    EXPECT_EQ(apres->NumeroIndividu, 0u);
    EXPECT_EQ(CorrigerTableEntiere<TVerificateurMemoEleve>(*base, base->XiMemoEleve), QString());
}

} // namespace
