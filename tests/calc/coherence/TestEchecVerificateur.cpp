/*
 * Checks what a failure record derives from the diagnostics it is built with, and what its read
 * copy keeps. The constructor computes the index and sets the secondary members apart; the setters
 * then fill the charges and number lists that the place count, the comparison and
 * TVerificateurEchecAcces read back. The access object is built from a record already filled, so
 * the setters come before it. No school base is needed: the records take a null first argument.
 */
#include "calc/coherence/EchecVerificateur.h"

#include <gtest/gtest.h>

namespace {

using Fq = TypeGenrePeriode;

TVEchec Echec(const TypeDiagnostics &ADiagnostics) { return TVEchec(nullptr, ADiagnostics); }

} // namespace

TEST(EchecVerificateur, IndiceSelonLesContraintes) {
    const struct {
        TypeDiagnostics diagnostics;
        // Expected value as a union of bits, one for each family of constraints present. The
        // worked half-days, guaranteed free time and shortened days give 1 + 32 + 64 + 128 = 225.
        // The two rows with teaching weights lack the 1, so 4 | 512 is 516 and not 517, while an
        // empty set still gives 1.
        uint32_t indice;
    } cas[] = {
        {{}, 1},
        {{DiagOccupe}, 1},
        {{DiagPoidsPedagogiquesJournee}, 4},
        {{DiagPoidsPedagogiquesMatinOuSoir, DiagRecreation}, 4 | 512},
        {{DiagOccupe, DiagIndisponibiliteDureRessource}, 1 | 2},
        {{DiagIndisponibiliteSoupleMateriel}, 1 | 2},
        {{DiagIndisponibiliteEtablissement, DiagChoixSemaineCours}, 1 | 2},
        {{DiagMaximumHoraireRessourceSoirAB}, 1 | 16},
        {{DiagDemiJourneeTravaillee, DiagPlageHoraireGarantie, DiagJoursEcourtesGarantis},
         1 | 32 | 64 | 128},
        {{DiagDemiPensionPasDeServiceSeul}, 1 | 256},
        // A secondary member is no maximum-hours member of its own.
        {{DiagMaximumHoraireRessourceJourneeQ}, 1},
    };
    for (const auto &k : cas) EXPECT_EQ(Echec(k.diagnostics).FIndice, k.indice) << k.indice;
}

TEST(EchecVerificateur, SecondairesGardesAPart) {
    const TypeDiagnostics s{
        DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinOuSoirAB,
        DiagMaximumHoraireRessourceJourneeQ,  DiagMaximumHoraireRessourceMatinQ,
        DiagMaximumHoraireRessourceSoirQ,     DiagMaximumHoraireRessourceMatinOuSoirQ,
        DiagMaximumHoraireMatiereMatinQ,      DiagMaximumHoraireMatiereSoirQ,
        DiagMaximumHoraireMatiereJourneeQ};
    const TVEchec e = Echec(s);
    // The full set has to survive beside the reduced one: of these nine members FDiagnostics keeps
    // two.
    EXPECT_EQ(e.FDiagnosticsAvecSecondaires, s);
    // The subject's day maximum of the Q fortnight is not a selector: it stays.
    EXPECT_EQ(e.FDiagnostics, (TypeDiagnostics{DiagMaximumHoraireRessourceJourneeAB,
                                               DiagMaximumHoraireMatiereJourneeQ}));
    EXPECT_EQ(TVerificateurEchecAcces(e).FDiagnostics, e.FDiagnostics);
    EXPECT_EQ(e.FModeTest, VTestNone);
    EXPECT_EQ(e.FGenreRessourceService, TypeGenreRessource::Groupe);
    EXPECT_EQ(e.FNbreOccurence, 1u);
    EXPECT_FALSE(e.FReVerifier);
    EXPECT_TRUE(e.FRePrendreTout);
}

TEST(EchecVerificateur, PlacesRestantesParFrequence) {
    const struct {
        uint32_t a, b, ab, q;
        int32_t libresA, libresB;
        bool tient;
    } cas[] = {
        {0, 0, 0, 0, 0, 0, true},
        {0, 0, 0, 0, 3, 4, true},
        {2, 0, 0, 0, 2, 0, true},
        {3, 0, 0, 0, 2, 9, false},
        // Weekly courses need the smaller week, after its own fortnight courses.
        {1, 0, 4, 0, 5, 4, true},
        {1, 0, 5, 0, 5, 9, false},
        {0, 0, 2, 0, 3, 2, true},
        {0, 0, 3, 0, 3, 2, false},
        // Either-week courses take what both weeks leave.
        {0, 0, 1, 3, 3, 3, true},
        {0, 0, 1, 5, 3, 3, false},
        {0, 0, 0, 0, -1, 5, false},
    };
    for (const auto &k : cas) {
        TVEchec e = Echec({DiagOccupe});
        e.SetChargeCoursNonPlaceFrequence(false, Fq::SemaineA, k.a);
        e.SetChargeCoursNonPlaceFrequence(false, Fq::SemaineB, k.b);
        e.SetChargeCoursNonPlaceFrequence(false, Fq::SemaineAB, k.ab);
        e.SetChargeCoursNonPlaceFrequence(false, Fq::SemaineQ, k.q);
        // Weighted charges never count here.
        e.SetChargeCoursNonPlaceFrequence(true, Fq::SemaineAB, 1000);
        // With 5 and 4 free places, one course in week A leaves 4 and 4, so a weekly charge of 4
        // just fits. With 3 and 3, a weekly charge of 1 leaves 2 + 2 = 4 places for either-week
        // courses: 3 fit, 5 do not. A negative free count fails even when nothing is left to
        // place.
        EXPECT_EQ(e.CalculPlacesRestantesParFrequence({k.libresA, k.libresB}), k.tient)
            << k.a << " " << k.b << " " << k.ab << " " << k.q << " / " << k.libresA << " "
            << k.libresB;
    }
}

TEST(EchecVerificateur, MeilleurEchecEtCopie) {
    TVEchec petit = Echec({DiagOccupe}), grand = Echec({DiagOccupe}), egal = Echec({DiagOccupe});
    petit.FChargeNonPlacee = 2;
    egal.FChargeNonPlacee = 2;
    grand.FChargeNonPlacee = 5;
    EXPECT_TRUE(petit.EstMeilleurQue(grand));
    EXPECT_FALSE(grand.EstMeilleurQue(petit));
    // At equal unplaced charge each record is better than the other, so the relation is "less or
    // equal". It is no strict order and cannot serve as a comparator for std::sort.
    EXPECT_TRUE(petit.EstMeilleurQue(egal));
    EXPECT_TRUE(egal.EstMeilleurQue(petit));

    grand.SetNumerosCoursAPlacer(std::vector<uint32_t>{9, 4});
    grand.AjouterNumeroCoursAPlacer(6);
    grand.SetNumerosMatiere(std::vector<uint32_t>{3});
    grand.SetChargeCoursAPlacerFrequence(Fq::SemaineQ, 7);
    grand.SetChargeCoursNonPlaceFrequence(true, Fq::SemaineB, 11);
    const TVerificateurEchecAcces c(grand);
    // Given as 9, 4 and then 6, the numbers are read back in ascending order.
    EXPECT_EQ(c.NumerosCoursAPlacer(), (QList<uint32_t>{4, 6, 9}));
    EXPECT_EQ(c.NumerosMatiere(), (QList<uint32_t>{3}));
    EXPECT_TRUE(c.NumerosPartieDeClasse().isEmpty());
    EXPECT_EQ(c.ChargeCoursAPlacerFrequence(Fq::SemaineQ), 7u);
    EXPECT_EQ(c.ChargeCoursNonPlaceFrequence(true, Fq::SemaineB), 11u);
    // Weighted and unweighted charges are stored apart: the 11 set with true leaves the false
    // entry of the same week at 0.
    EXPECT_EQ(c.ChargeCoursNonPlaceFrequence(false, Fq::SemaineB), 0u);
    EXPECT_EQ(c.FChargeNonPlacee, 5u);
}

TEST(EchecVerificateur, PresenceDesIndisponibilites) {
    const struct {
        TypeDiagnostics diagnostics;
        // Soft unavailabilities do not count towards the presence: two soft members give
        // eVIndispoAucune, and a soft room member beside a hard resource one changes nothing.
        TypeVPresenceIndispo presence;
    } cas[] = {
        {{}, eVIndispoAucune},
        {{DiagIndisponibiliteSoupleCours, DiagIndisponibiliteSoupleProf}, eVIndispoAucune},
        {{DiagIndisponibiliteCours}, eVIndispoCoursSeulement},
        {{DiagIndisponibiliteDureRessource, DiagIndisponibiliteSoupleSalle},
         eVIndispoRessourcesSeulement},
        {{DiagIndisponibiliteCours, DiagIndisponibiliteDureRessource}, eVIndispoCoursEtRessources},
    };
    for (const auto &k : cas)
        EXPECT_EQ(TVerificateurEchecAcces::PresenceIndisponibilites(k.diagnostics), k.presence);
}
