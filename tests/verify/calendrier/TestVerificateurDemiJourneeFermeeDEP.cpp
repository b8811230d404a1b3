/*
 * Tests the verifier of closed half-days, which reports the rows dated outside the school year and
 * has a service delete them. The fake service really deletes from the base's table and counts its
 * calls, so a report run, which must leave the five rows alone, can be told from a correction run.
 * The last test registers no service and fixes what happens then.
 */
#include "verify/calendrier/VerificateurDemiJourneeFermeeDEP.h"

#include "verify/contrats/ServiceGestionDEPVerifie.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "verify/VerificationEssai.h"

#include "school/viescolaire/DemiJourneeFermeeDEP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Deletes the rows outside the dates, as the closed half-days' service does.
class TFauxServiceDEP : public TObjetInterfacable, public IServiceGestionDEPVerifie {
    TAV_INTERFACES(TFauxServiceDEP, TObjetInterfacable, IServiceGestionDEPVerifie)
public:
    explicit TFauxServiceDEP(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    TPtr<IResultat>
    SupprimerDemiJourneesFermeesHorsDates(const TDateTime &ADateMin, const TDateTime &ADateMax,
                                          TypeOptionOperationTableau AOption) override {
        EXPECT_EQ(AOption, OOT_ContinuerSiErreur);
        TCardinalDynArray hors;
        // Numbers are gathered first and deleted in one call after the loop, so the table does not
        // change while it is being walked.
        for (const uint32_t n : FBase.XiDemiJourneeFermeeDEP->TousLesNumeros()) {
            const TDateTime d = FBase.XiDemiJourneeFermeeDEP->Get(n)->Date;
            // Strict comparisons keep both bounds: from 1 September 2021 to 1 July 2022, rows on
            // those two days stay, while 31 August and 2 July go.
            if (d < ADateMin || d > ADateMax) hors.append(n);
        }
        FBase.XiDemiJourneeFermeeDEP->SupprimerNumeros(hors);
        ++Appels;
        return nullptr;
    }
    int32_t Appels = 0;

private:
    TBaseViVur &FBase;
};

struct DemiJourneeFermeeVerifiee : TAnneeScolaireEssai {
    uint32_t Fermee(TDateTime ADate, TypeDemiJournee ADemiJournee = TypeDemiJournee::Matin) {
        return Base->XiDemiJourneeFermeeDEP->Creer(
            TypeDemiJourneeFermeeDEP{0, ADate, ADemiJournee});
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurDemiJourneeFermeeDEP>(*Base, Base->XiDemiJourneeFermeeDEP,
                                                                ACorriger);
    }
};

// The year's first and last days are inside it; the days around them are not.
TEST_F(DemiJourneeFermeeVerifiee, HorsDeLAnneeScolaire) {
    const TPtr<TFauxServiceDEP> service =
        InstallerServiceEssai<IServiceGestionDEPVerifie, TFauxServiceDEP>(*Base);
    const TDateTime p = J(2021, 9, 1), d = J(2022, 7, 1);
    const uint32_t premier = Fermee(p, TypeDemiJournee::ApresMidi), dernier = Fermee(d);
    // p - 1 and p - 30 make the "2 avant" of the message, and d + 1 makes the "1 après".
    Fermee(p - 1);
    Fermee(p - 30, TypeDemiJournee::ApresMidi);
    Fermee(d + 1);
    ASSERT_EQ(Base->XiDemiJourneeFermeeDEP->NombreArticles(), 5);

    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"des demi-journée fermées pour DEP existent en dehors de l'année "
                              u"scolaire : 2 avant et 1 après"_s))
        << test.toStdString();
    EXPECT_EQ(Base->XiDemiJourneeFermeeDEP->NombreArticles(), 5);
    EXPECT_EQ(service->Appels, 0);

    const QString correction = Verifier(true);
    EXPECT_TRUE(
        correction.contains(u"Suppression des demi journée fermées DEP hors année scolaire"_s))
        << correction.toStdString();
    EXPECT_EQ(service->Appels, 1);
    // Both edge days survive, one a morning and the other an afternoon, so the half-day plays no
    // part in the limit.
    EXPECT_EQ(Base->XiDemiJourneeFermeeDEP->TousLesNumeros(),
              (TCardinalDynArray{premier, dernier}));
    EXPECT_EQ(Verifier(false), QString());
}

// With no service registered the verifier does not delete by itself: it names the absent service
// in the report, and the row of 1 August 2021, a month before the year starts, stays in the table.
TEST_F(DemiJourneeFermeeVerifiee, SansServiceRienNEstSupprime) {
    Fermee(J(2021, 8, 1));
    EXPECT_TRUE(Verifier(true).contains(u"Service IServiceGestionDEPVerifie absent"_s));
    EXPECT_EQ(Base->XiDemiJourneeFermeeDEP->NombreArticles(), 1);
}

} // namespace
