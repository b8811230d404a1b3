/*
 * Checks the correction of cycles that belong to both frequency domains, Qz1 and Qz2. Each test
 * sets or keeps the domains, runs the table check with corrections through Verifier, then reads
 * the text and the resulting state. The fake services decide whether a correction would unplace
 * courses.
 */
#include "calc/verification/VerificateursTableCours.h"

#include "calc/analyse/EcoleAnalyseEssai.h"
#include "calc/verification/FauxServicesVerification.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include <gtest/gtest.h>

namespace {

struct DomaineFrequence : TEcoleAnalyseEssai {
    TPtr<TFauxServicesVerification> FauxVerif = TFauxServicesVerification::Installer(*Base);

    TypeDomaine Qz(TypeFrequencePlace AFrequence) const {
        return Base->ParametresAnnee->GetDomaineFrequence(AFrequence);
    }
    // The check's loop with corrections; the text of everything it said.
    QString Verifier() {
        const auto v = Creer<TVerificateurDomaineFrequence>();
        v->Init(Base.get(), Base->XiCours);
        const auto options = Creer<TOptionsVerificationArticle>(cVerifCorriger);
        TPtr<IErreur> e;
        TVerificationArticles::VerifierBoucleTable(*v, *options, e, true);
        return TexteErreur(e);
    }
};

TEST_F(DomaineFrequence, UnCycleDesDeuxFrequencesPasseEnQz1Seulement) {
    // Cycle 7 is in both ranges. The correction leaves it in Qz1 and shortens Qz2 from 7-36 to
    // 8-36.
    Frequences(Toutes, Semaines(1, 7), Semaines(7, 36));
    const QString texte = Verifier();
    EXPECT_TRUE(texte.contains(u"Erreur domaine fréquences : [7] est à la fois Qz1 et Qz2"));
    EXPECT_TRUE(texte.contains(u"Correction domaine fréquences : [7] est passé en Qz1 uniquement"));
    EXPECT_EQ(Qz(TypeFrequencePlace::QZ1), Semaines(1, 7));
    EXPECT_EQ(Qz(TypeFrequencePlace::QZ2), Semaines(8, 36));
}

TEST_F(DomaineFrequence, UneCorrectionQuiDepositionneEstAbandonnee) {
    Frequences(Toutes, Semaines(1, 7), Semaines(7, 36));
    // Makes the fake report an unplaced course, so the correction must be given up and cycle 7
    // stays in Qz2.
    FauxVerif->Depositionnes = {12};
    const QString texte = Verifier();
    EXPECT_TRUE(texte.contains(u"La correction dépositionne des cours. Faire celle-ci à la main"));
    EXPECT_EQ(Qz(TypeFrequencePlace::QZ2), Semaines(7, 36));
}

TEST_F(DomaineFrequence, DesFrequencesDisjointesNeDisentRien) {
    EXPECT_TRUE(Verifier().isEmpty());
    // With nothing to correct, the verification services must not be called at all.
    EXPECT_TRUE(FauxVerif->Appels.isEmpty());
}

} // namespace
