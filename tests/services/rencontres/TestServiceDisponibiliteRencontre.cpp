/*
 * Checks how the unavailable minutes of a teacher in a session are added, cleared and stored. A
 * mask holds one bit per minute of the day, and the row that carries it exists as long as some
 * minute is set: calls create it, change it and delete it once empty. The tests call the service,
 * then read the row back from its table or compare snapshots of the database. They also cover
 * masks that are too short and arrays in which one element fails.
 */
#include "services/rencontres/ServiceDisponibiliteRencontre.h"

#include "services/rencontres/ServicesRencontresEssai.h"
#include "services/support/InstantaneBase.h"
#include "services/support/ResultatTableauEssai.h"

#include "calc/SessionRencontreEssai.h"
#include "calc/contrats/ExceptionsServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct TEssaiDisponibiliteRencontre : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    TServicesRencontresEssai Services{*Base};
    TPtr<IServiceDisponibiliteRencontre> Service =
        Services.Liste.GetService<IServiceDisponibiliteRencontre>();
    uint32_t Session = CreerSessionEssai(*Base, {1020, 120, 0, 0});
    uint32_t P = Outils.Professeur();

    // Both ends are included: Minutes(1030, 1039) marks ten minutes, 17:10 to 17:19.
    static TypeIndisponibiliteRencontre Minutes(uint32_t ADe, uint32_t AA) {
        TypeIndisponibiliteRencontre m{};
        for (uint32_t p = ADe; p <= AA; ++p) FixerPlaceIndisponible(true, m, p);
        return m;
    }
    // The number of P's row for the session, or 0 when there is none, which is how the tests see
    // that a row was deleted.
    uint32_t Ligne() const {
        return Base->XiDisponibiliteRencontre->NumeroDisponibilite(Session, GR_Professeur, P);
    }
    // Reads P's row, so a test first makes sure that there is one.
    TypeIndisponibiliteRencontre Masque() const {
        return Base->XiDisponibiliteRencontre->GetExistant(Ligne()).Indisponibilites;
    }
    TInstantaneBase Instantane() const { return TInstantaneBase::Prendre(*Base); }
};

} // namespace

TEST_F(TEssaiDisponibiliteRencontre, AjouterModifierOuSupprimer) {
    // The last argument chooses the direction: true adds the mask's minutes to those stored, false
    // clears them.
    Service->AjouterModifierOuSupprimer(Session, GR_Professeur, P, Minutes(1030, 1039), true);
    ASSERT_NE(Ligne(), 0u);
    EXPECT_EQ(Masque(), Minutes(1030, 1039));
    Service->AjouterModifierOuSupprimer(Session, GR_Professeur, P, Minutes(1030, 1034), false);
    // Clearing 1030 to 1034 out of 1030 to 1039 leaves the other five minutes, so the mask given
    // is subtracted and doesn't replace the stored one.
    EXPECT_EQ(Masque(), Minutes(1035, 1039));

    // Clearing minutes that are not set writes nothing.
    const uint32_t q = Outils.Professeur();
    const TInstantaneBase avant = Instantane();
    Service->AjouterModifierOuSupprimer(Session, GR_Professeur, P, Minutes(1100, 1110), false);
    Service->AjouterModifierOuSupprimer(Session, GR_Professeur, q, Minutes(1100, 1110), false);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // These are the last minutes set, so the row goes with them.
    Service->AjouterModifierOuSupprimer(Session, GR_Professeur, P, Minutes(1035, 1039), false);
    EXPECT_EQ(Ligne(), 0u);

    // A row already empty goes at the next call on its element, whatever the call.
    Base->XiDisponibiliteRencontre->Creer(
        TypeDisponibiliteRencontre{0, Session, P, GR_Professeur, {}});
    // Makes sure that the empty row really is there, or its absence after the call would prove
    // nothing.
    ASSERT_NE(Ligne(), 0u);
    Service->AjouterModifierOuSupprimer(Session, GR_Professeur, P, Minutes(1100, 1100), false);
    EXPECT_EQ(Ligne(), 0u);
}

// A mask shorter than a day would be read past its end: refused before anything changes.
TEST_F(TEssaiDisponibiliteRencontre, UnMasqueIncompletEstRefuse) {
    // Gives P a row, so that the call that modifies by row number has one to work on.
    Service->AjouterModifierOuSupprimer(Session, GR_Professeur, P, Minutes(1030, 1039), true);
    // One word short: 44 words of 32 minutes cover 1408 of the day's 1440.
    const std::vector<BitSet> court(NombreMotsIndispoRencontre - 1, ~0u);
    const TCardinalDynArray elements{P};
    const TInstantaneBase avant = Instantane();
    const std::function<void()> appels[] = {
        [&] { Service->AjouterModifierOuSupprimer(Session, GR_Professeur, P, court, true); },
        [&] {
            uint32_t cree = 0;
            Service->Creer(Session, GR_Professeur, Outils.Professeur(), court, cree);
        },
        [&] { Service->ModifierIndisponibilite(Ligne(), court); },
        [&] {
            // Even with OOT_ContinuerSiErreur the short mask is thrown as an error of the whole
            // call, not reported element by element.
            Service->AjouterModifierOuSupprimerTableau(Session, GR_Professeur, elements, court,
                                                       true, OOT_ContinuerSiErreur);
        },
    };
    for (const auto &appel : appels) {
        // Caught by hand because the message is checked as well as the type; a call that accepts
        // the mask is recorded as a failure and the loop goes on.
        try {
            appel();
            ADD_FAILURE() << "a mask of 44 words was taken";
        } catch (const EArgumentInvalide &e) {
            EXPECT_EQ(e.Message(), u"masque de disponibilité incomplet"_s);
        }
    }
    // Outils.Professeur() made a teacher row: compare the masks' table only.
    const TInstantaneBase apres = Instantane();
    // Both snapshots list the tables in the same order, so one index serves for the two.
    for (qsizetype t = 0; t < avant.Tables.size(); ++t)
        if (avant.Tables[t].Nom == u"TXiDisponibiliteRencontre"_s) {
            EXPECT_EQ(avant.Tables[t].Champs, apres.Tables[t].Champs);
        }
}

// An element that fails is reported by its row's number (0 without one); under
// OOT_AnnulerSiErreur nothing of the array stays.
TEST_F(TEssaiDisponibiliteRencontre, TableauDElements) {
    const uint32_t q = Outils.Professeur();
    const TInstantaneBase avant = Instantane();
    // P comes before the unknown 999, so a row written for P has to be undone for the comparison
    // to find no difference.
    EXPECT_ANY_THROW(Service->AjouterModifierOuSupprimerTableau(
        Session, GR_Professeur, TCardinalDynArray{P, 999, q}, Minutes(1020, 1029), true,
        OOT_AnnulerSiErreur));
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    const TResultatTableauEssai r = TResultatTableauEssai::De([&] {
        return Service->AjouterModifierOuSupprimerTableau(
            Session, GR_Professeur, TCardinalDynArray{P, 999, q}, Minutes(1020, 1029), true,
            OOT_ContinuerSiErreur);
    });
    // Stops the test here when there is no partial result, since the next line dereferences it.
    ASSERT_TRUE(r.Partiel);
    // 999 is no teacher and has no availability row, so the failure is listed as 0 and not as 999.
    EXPECT_EQ(r.Partiel->NumerosEchecs(), QList<uint32_t>{0});
    EXPECT_EQ(Masque(), Minutes(1020, 1029));
    // This teacher comes after the failing element, so his row shows that the work went on past
    // the error.
    EXPECT_NE(Base->XiDisponibiliteRencontre->NumeroDisponibilite(Session, GR_Professeur, q), 0u);
}
