/*
 * Checks what the queries say about a course modality: whether it is in use, whether it means
 * co-teaching, and whether two courses share a national modality. A modality can be tied to a
 * national one in two ways, by the number it stores or by having the same code, and the queries
 * differ in which way they take. The test data sets the two ways against each other so that a
 * mix-up would show.
 */
#include "school/requetes/RequetesModalite.h"

#include "school/cours/Cours.h"
#include "school/cours/Modalite.h"
#include "school/cours/ModaliteGEP.h"
#include "school/cours/OrigineCreationModalite.h"
#include "school/cours/StatutCours.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/requetes/CoursEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TRequetesModaliteEssai : ::testing::Test {
    // Declared first because the members below are initialised from it, in the order of their
    // declaration.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesModalite &Q = *Base->RequetesModalite;
    // The two national modalities differ in this first flag, the one that the co-teaching answers
    // follow: true for CG, false for CO.
    uint32_t GepCG = Base->XiModaliteGEP->Creer(TypeModaliteGEP{0, u"CG"_s, true, false});
    uint32_t GepCO = Base->XiModaliteGEP->Creer(TypeModaliteGEP{0, u"CO"_s, false, false});
    // An AGEP of 0 leaves the modality without a national one; its code may still match one.
    uint32_t Modalite(const QString &ACode, uint32_t AGEP = 0) {
        return Base->XiModalite->Creer(TypeModalite{0, OCMod_Utilisateur, AGEP, ACode, ACode});
    }
    uint32_t Cours(uint32_t AModalite, TypeStatutCours AStatut = EnseignementNormal) {
        return CreerCours(*Base, Semaines(1, 4), [&](TypeCours &C) {
            C.NumeroModalite = AModalite;
            C.StatutCours = AStatut;
        });
    }
};
} // namespace

TEST_F(TRequetesModaliteEssai, Utilisations) {
    const uint32_t vide = Base->XiModalite->NumeroModaliteVide();
    const uint32_t normale = Modalite(u"N1"_s), historique = Modalite(u"H1"_s);
    Cours(historique, EnseignementHistorique);
    Cours(historique, EnseignementRemplacement);
    Cours(normale, EnseignementHistorique);
    Cours(normale);
    // Demande is a mask of the uses to look for, and the answer keeps only the bits asked: normale
    // gives 2 for 3 but 0 for 1. Bit 2 comes from its one normal course, since the historical and
    // replacement courses of historique count for nothing. An unknown number gives 0.
    const struct {
        uint32_t Modalite;
        uint8_t Demande, Attendu;
    } cas[] = {
        {vide, 3, 1}, {normale, 3, 2}, {normale, 1, 0}, {historique, 3, 0}, {999, 3, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q.UtilisationsDeLaModalite(c.Modalite, c.Demande), c.Attendu) << c.Modalite;
    EXPECT_TRUE(Q.EstModaliteDUnCours(normale));
    EXPECT_FALSE(Q.EstModaliteDUnCours(historique));
}

TEST_F(TRequetesModaliteEssai, CoEnseignementEtModalitesNationales) {
    // The number and the code are crossed on purpose. This one stores CO under a code no national
    // modality has, and the next stores CG under the code "CO", so each gets opposite answers from
    // the two co-teaching queries.
    const uint32_t inconnue = Modalite(u"ZZ"_s, GepCO);
    const uint32_t co = Modalite(u"CO"_s, GepCG);
    const uint32_t sansGep = Modalite(u"XY"_s);
    // Through the national modality it names.
    EXPECT_FALSE(Q.EstModaliteEnCoEnseignement(inconnue));
    EXPECT_TRUE(Q.EstModaliteEnCoEnseignement(co));
    EXPECT_FALSE(Q.EstModaliteEnCoEnseignement(sansGep));
    // Through its code: an unknown code falls back on "CG".
    EXPECT_TRUE(Q.EstCoEnseignementSelonCode(inconnue));
    EXPECT_FALSE(Q.EstCoEnseignementSelonCode(co));
    // The fallback on "CG" is for a modality with an unknown code; a modality that does not exist
    // gives false.
    EXPECT_FALSE(Q.EstCoEnseignementSelonCode(999));
    EXPECT_TRUE(Q.AUneModaliteGEPDeMemeCode(co));
    EXPECT_FALSE(Q.AUneModaliteGEPDeMemeCode(inconnue));

    const uint32_t co2 = Modalite(u"C3"_s);
    const uint32_t coursCO = Cours(co), coursCO2 = Cours(co);
    const uint32_t coursZZ = Cours(inconnue), coursXY = Cours(sansGep), coursC3 = Cours(co2);
    // Takes courses, not modalities: both of these use co, whose code matches the national CO.
    EXPECT_TRUE(Q.ModalitesGEPIdentiques(coursCO, coursCO2));
    EXPECT_FALSE(Q.ModalitesGEPIdentiques(coursCO, coursZZ));
    // Codes matching no national modality are never the same one.
    EXPECT_FALSE(Q.ModalitesGEPIdentiques(coursZZ, coursXY));
    EXPECT_FALSE(Q.ModalitesGEPIdentiques(coursZZ, coursC3));
    // The second course does not exist, so there is nothing to compare and the answer is false.
    EXPECT_FALSE(Q.ModalitesGEPIdentiques(coursCO, 999));
}
