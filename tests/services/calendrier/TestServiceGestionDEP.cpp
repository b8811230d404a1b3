/*
 * Drives the service that records closed half-days, each a date with a morning or an afternoon,
 * against a small school base. The fixture registers the real service in a proxy list and sets a
 * school year from 1 September 2025 to 4 July 2026. The tests call the service, then read the
 * table back as a set of pairs to see what was added, kept or removed. One test also calls through
 * a round-trip route, to check that a refusal reaches the caller with its type and message.
 */
#include "services/calendrier/ServiceGestionDEP.h"
#include "services/support/AllerRetourService.h"
#include "services/support/InstantaneBase.h"

#include "school/BaseEcoleEssai.h"
#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresDEP.h"
#include "school/viescolaire/DemiJourneeFermeeDEP.h"

#include "core/dates/Calendrier.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using enum TypeDemiJournee;

// Months 9 to 12 fall in 2025 and the others in 2026, so Date(8, 20) is 20 August 2026, after the
// last day of the year rather than before its first.
TDateTime Date(int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AMois >= 9 ? 2025 : 2026, AMois, AJour);
}

struct TEssaiGestionDEP : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceGestionDEP> Service;

    TEssaiGestionDEP() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceGestionDEP>(&Liste, Base.get());
        Service = Liste.GetService<IServiceGestionDEP>();
        Base->ParametresAnnee->SetPremiereDate(Date(9, 1));
        Base->ParametresAnnee->SetDerniereDate(Date(7, 4));
    }
    // Base keeps a raw pointer to Liste, and Liste, declared later, is destroyed first; the
    // pointer is therefore cleared here.
    ~TEssaiGestionDEP() override {
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    std::set<std::pair<TDateTime, TypeDemiJournee>> Fermees() const {
        std::set<std::pair<TDateTime, TypeDemiJournee>> r;
        const TXiDemiJourneeFermeeDEP &t = *Base->XiDemiJourneeFermeeDEP;
        for (const uint32_t n : t.TousLesNumeros())
            r.insert({t.GetExistant(n).Date, t.GetExistant(n).DemiJournee});
        return r;
    }
};

TEST_F(TEssaiGestionDEP, DemiJourneesDuMois) {
    uint32_t n = 0;
    // The 0.4 is a time of day, the whole part of a TDateTime being the day. The sets expected
    // below hold 6 October without any time.
    Service->AjouterUneDemiJourneeFermee(Date(10, 6) + 0.4, Matin, n);
    Service->AjouterUneDemiJourneeFermee(Date(10, 31), ApresMidi, n);
    Service->AjouterUneDemiJourneeFermee(Date(11, 3), Matin, n);
    EXPECT_EQ(Base->XiDemiJourneeFermeeDEP->GetExistant(n).Date, Date(11, 3));

    // October becomes the list: the 6th's morning stays, the 31st goes, the 7th comes; a
    // pair of November is added, one outside the year skipped.
    const TypeDateEtDemiJournee liste[] = {
        {Date(10, 6), Matin}, {Date(10, 7), ApresMidi}, {Date(11, 4), Matin}, {Date(8, 1), Matin}};
    // 3 November survives although the list does not name it: pairs missing from the list are
    // removed just from the month passed, October.
    const std::set<std::pair<TDateTime, TypeDemiJournee>> attendu{
        {Date(10, 6), Matin}, {Date(10, 7), ApresMidi}, {Date(11, 3), Matin}, {Date(11, 4), Matin}};
    Service->ModifierDemiJourneesFermeesDuMois(2025, 10, liste);
    EXPECT_EQ(Fermees(), attendu);
    // Twice the same: nothing more.
    Service->ModifierDemiJourneesFermeesDuMois(2025, 10, liste);
    EXPECT_EQ(Fermees(), attendu);
    // An empty list empties the month only.
    Service->ModifierDemiJourneesFermeesDuMois(2025, 10, {});
    EXPECT_EQ(Fermees(), (std::set<std::pair<TDateTime, TypeDemiJournee>>{{Date(11, 3), Matin},
                                                                          {Date(11, 4), Matin}}));
}

TEST_F(TEssaiGestionDEP, DateHorsAnneeRefuseeJusquAuPair) {
    TAllerRetourService route(Liste, *Base, IServiceGestionDEP::IID);
    const TPtr<IServiceGestionDEP> pair = route.Client<IServiceGestionDEP>();
    uint32_t n = 0;
    try {
        pair->AjouterUneDemiJourneeFermee(Date(8, 20), Matin, n);
        // ADD_FAILURE marks the test as failed but lets it go on to the check of the table.
        ADD_FAILURE() << "accepté";
    } catch (const EErreurDEPDateHorsAnneeScolaire &e) {
        EXPECT_EQ(e.Message(), "Date hors année scolaire");
    }
    EXPECT_TRUE(Fermees().empty());
    pair->AjouterUneDemiJourneeFermee(Date(9, 2), ApresMidi, n);
    EXPECT_EQ(Base->XiDemiJourneeFermeeDEP->GetExistant(n).DemiJournee, ApresMidi);
    // The settings take any value.
    Service->ModifierSeuil(-2.5);
    Service->ModifierNbDemiJourneesOuvrees(-1);
    EXPECT_EQ(Base->ParametresDEP->GetSeuilDEP(), -2.5);
    EXPECT_EQ(Base->ParametresDEP->GetNombreDemiJourneesOuvrees(), -1);
}

TEST_F(TEssaiGestionDEP, SuppressionHorsDates) {
    uint32_t n = 0;
    for (const TDateTime d : {Date(9, 3), Date(10, 1), Date(6, 30)})
        Service->AjouterUneDemiJourneeFermee(d, Matin, n);
    // 0 as the first date keeps everything before the last one.
    Service->SupprimerDemiJourneesFermeesHorsDates(0, Date(10, 1), OOT_AnnulerSiErreur);
    // The last date is inclusive: 1 October stays and 30 June 2026 goes.
    EXPECT_EQ(Fermees(), (std::set<std::pair<TDateTime, TypeDemiJournee>>{{Date(9, 3), Matin},
                                                                          {Date(10, 1), Matin}}));
    const TPtr<IResultat> r = Service->SupprimerDemiJourneesFermeesHorsDates(
        Date(9, 10), Date(12, 1), OOT_ContinuerSiErreur);
    // A null result counts as success, like a result that carries no error.
    EXPECT_FALSE(r && r->EstErreur());
    EXPECT_EQ(Fermees(), (std::set<std::pair<TDateTime, TypeDemiJournee>>{{Date(10, 1), Matin}}));
}

} // namespace
