/*
 * Checks two repairs on a lateness: creating its missing main follow-up, and replacing a deleted
 * reason by the predefined one. Follow-ups are created through a service, so the first test
 * corrects without it and then with it. The predefined reason has to exist before the verifier
 * runs, because the second repair takes its number as the replacement value.
 */
#include "verify/viescolaire/VerificateurRetard.h"

#include "verify/VerificationEssai.h"
#include "verify/viescolaire/FauxServiceSuivi.h"

#include "school/BaseEcoleEssai.h"

#include "school/viescolaire/Media.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/OrigineCreationMotifRetard.h"
#include "school/viescolaire/Retard.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The predefined reason not yet known, which a lost reason becomes.
uint32_t MotifNonEncoreConnu(TBaseEcoleEssai &ABase) {
    TypeMotifRetard inconnu = ABase.XiMotifRetard->ArticlePredefini(
        TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
    inconnu.Libelle = u"Motif non encore connu"_s;
    return ABase.XiMotifRetard->Creer(inconnu);
}

// A lateness whose only follow-up is a letter sent gets its main follow-up; a test alone
// creates none.
TEST(VerificateurRetard, UnRetardSansSuiviPrincipalLeRecoit) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TypeRetard r = base->XiRetard->Defaut();
    r.NumeroEleve = base->CreerEleve(u"MARTIN"_s);
    // Both reason fields get a number that exists, so the missing follow-up is the one fault that
    // remains to be reported.
    r.NumeroMotif = r.NumeroMotifParent = MotifNonEncoreConnu(*base);
    const uint32_t retard = base->XiRetard->Creer(r);
    ASSERT_NE(retard, 0u);
    TypeMedia m = base->XiMedia->Defaut();
    m.Code = u"LET"_s;
    m.Libelle = u"Lettre"_s;
    TypeSuiviAbsenceRetard lettre = base->XiSuiviAbsenceRetard->Defaut();
    lettre.GenreAbsenceRetard = GAR_Retard;
    lettre.NumeroElement = retard;
    // A follow-up that carries a medium is not the main one, so this letter must not satisfy the
    // check.
    lettre.NumeroMedia = base->XiMedia->Creer(m);
    base->XiSuiviAbsenceRetard->Creer(lettre);

    // Queries the table again at each call, so the same expression serves before and after a
    // correction.
    const auto suivi = [&] {
        return base->XiSuiviAbsenceRetard->ElementAvecSuiviSansMedia(retard, GAR_Retard);
    };
    EXPECT_TRUE(VerifierTable<TVerificateurRetard>(*base, base->XiRetard, false)
                    .contains(u"Suivi Retard manquant"));
    EXPECT_FALSE(suivi());
    // The order matters: without the service the fault is reported and stays, which leaves it in
    // place for the second pass to repair. The other way round, the first pass would have nothing
    // to report.
    for (const bool avecService : {false, true}) {
        if (avecService) TFauxServiceSuivi::Installer(*base);
        const QString texte = VerifierTable<TVerificateurRetard>(*base, base->XiRetard, true);
        EXPECT_TRUE(texte.contains(u"Suivi Retard manquant")) << texte.toStdString();
        EXPECT_EQ(texte.contains(u"Service IServiceSuiviAbsenceRetard absent"), !avecService);
        EXPECT_EQ(suivi(), avecService);
    }
    // Once the follow-up exists, a further correcting run is silent.
    EXPECT_EQ(VerifierTable<TVerificateurRetard>(*base, base->XiRetard, true), QString());
}

// Every declared field is a reference of the lateness; a lost reason becomes the predefined
// one.
TEST(VerificateurRetard, UnMotifPerduDevientLeMotifNonEncoreConnu) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const uint32_t predefini = MotifNonEncoreConnu(*base);
    // The table must recognise the record just created as its predefined reason, otherwise the
    // comparisons at the end would prove nothing.
    ASSERT_EQ(base->XiMotifRetard->NumeroMotifNonEncoreConnu(), predefini);
    TypeMotifRetard mo = base->XiMotifRetard->Defaut();
    mo.Libelle = u"Bus"_s;
    const uint32_t motif = base->XiMotifRetard->Creer(mo);
    TypeRetard r = base->XiRetard->Defaut();
    r.NumeroEleve = base->CreerEleve(u"MARTIN"_s);
    r.NumeroMotif = motif;
    r.NumeroMotifParent = motif;
    const uint32_t retard = base->XiRetard->Creer(r);
    // Deleted after the lateness was stored, which leaves both of its reason fields pointing at a
    // number that no longer exists.
    base->XiMotifRetard->SupprimerNumeros(TCardinalDynArray{motif});
    // The corrector's value is read when the verifier is declared, after the reason exists.
    EXPECT_EQ(CorrecteursRetenus<TVerificateurRetard>(*base, base->XiRetard), 9);
    TFauxServiceSuivi::Installer(*base);
    const QString texte = CorrigerTableEntiere<TVerificateurRetard>(*base, base->XiRetard);
    // Read after the correction, so it reflects the stored row and not the local copy used to
    // create it.
    const TypeRetard &apres = base->XiRetard->GetExistant(retard);
    EXPECT_EQ(apres.NumeroMotif, predefini) << texte.toStdString();
    EXPECT_EQ(apres.NumeroMotifParent, predefini);
}

} // namespace
