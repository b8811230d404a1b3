#include "calc/grilles/DatesEffet.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/contrats/FournisseursGrilles.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/HorlogeEssai.h"
#include "school/parametres/ParametresConfiguration.h"

namespace {

class TPreferencesEssai : public TObjetInterfacable, public IPreferencesDateEffet {
    TAV_INTERFACES(TPreferencesEssai, TObjetInterfacable, IPreferencesDateEffet)
public:
    TPreferencesEssai(bool AAction, bool AAffichage, bool AOubli)
        : TObjetInterfacable(true), FAction(AAction), FAffichage(AAffichage), FOubli(AOubli) {}
    bool DateActionDansBandeaux() override { return FAction; }
    bool DateAffichageDansBandeaux() override { return FAffichage; }
    bool AvecOubli() override { return FOubli; }

private:
    bool FAction, FAffichage, FOubli;
};

// Registers the preferences while it lives.
struct TPreferencesRecensees {
    TPreferencesRecensees(bool AAction, bool AAffichage, bool AOubli) {
        TSingletonDictionnaireExtensions::AjouterExtension(
            IPreferencesDateEffet::IID,
            TPtr<IInterface>(
                Creer<TPreferencesEssai>(AAction, AAffichage, AOubli)->CommeInterface()));
    }
    ~TPreferencesRecensees() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPreferencesDateEffet::IID);
    }
};

// The year from Monday 1 September 2025 to Friday 3 July 2026.
constexpr TDateTime cLundi1erSeptembre = 45901;
constexpr TDateTime cDerniere = 46206;

struct DatesEffet : TEcoleCalculEssai {
    void SetUp() override {
        SemainesAB(44);
        Annee(cLundi1erSeptembre, cDerniere);
        Base->ParametresConfiguration->SetDateEffetMinimum(-1.0);
    }
    TDateTime PremierJourSemaineDe(TDateTime ADate) {
        bool dansAnnee = false;
        return Base->RequetesDatesCycles->PremierJourSemaine(
            Base->RequetesDatesCycles->SemaineDeDateDansAnnee(ADate, dansAnnee));
    }
};

} // namespace

TEST_F(DatesEffet, DateChoisieDansLesBandeaux) {
    TPreferencesRecensees pref(true, true, true);
    TDatesEffetStd dates(*Base, {});
    // The start registers the tool; without one the rules read 0.
    EXPECT_TRUE(Supports<IOutilDateEffet>(GetExtension<IOutilDateEffet>()));
    TOutilDateEffet::Retirer();
    EXPECT_EQ(dates.ActionStd().DebutDateEffet, 0.0);
    EXPECT_TRUE(dates.ActionStd().AvecOubli);
    // Before a title bar sets a date the tool holds -1.0, passed on unchanged.
    TOutilDateEffet::Recenser();
    EXPECT_EQ(dates.ActionStd().DebutDateEffet, -1.0);
    EXPECT_EQ(dates.AffStd().DebutDateEffet, -1.0);
    EXPECT_EQ(dates.ImpressionStd().FinDateEffet, -1.0);
    TPtr<IOutilDateEffet> outil = GetExtension<IOutilDateEffet>();
    outil->SetDateAction(45945.5);
    outil->SetDateAffichage(45950);
    EXPECT_EQ(dates.ActionStd().DebutDateEffet, 45945.5);
    EXPECT_EQ(dates.ImpressionStd().DebutDateEffet, 45950);
    // A fresh tool for the tests that follow.
    TOutilDateEffet::Recenser();
}

TEST_F(DatesEffet, ReglesStandard) {
    TDatesEffetStd dates(*Base, {});
    const TDateTime mercredi = 45945.4; // Wednesday 15 October 2025, mid-morning
    THorlogeEssai horloge(mercredi);

    // This week, whole weeks; the display shows today.
    EXPECT_EQ(dates.ActionStd().DebutDateEffet, PremierJourSemaineDe(mercredi));
    EXPECT_FALSE(dates.ActionStd().AvecOubli);
    EXPECT_EQ(dates.AffStd().DebutDateEffet, 45945);
    EXPECT_EQ(dates.AffStd().FinDateEffet, 45945);

    // -3: from next week; on a week's first day at midnight, that day.
    Base->ParametresConfiguration->SetDateEffetMinimum(-3.0);
    EXPECT_EQ(dates.ActionStd().DebutDateEffet, PremierJourSemaineDe(mercredi) + 7);
    horloge.Regler(PremierJourSemaineDe(mercredi));
    EXPECT_EQ(dates.ActionStd().DebutDateEffet, PremierJourSemaineDe(mercredi));
    horloge.Regler(mercredi);

    // A minimum in the future applies; one in the past only when the configuration says so.
    Base->ParametresConfiguration->SetDateEffetMinimum(45965);
    EXPECT_EQ(dates.ActionStd().DebutDateEffet, PremierJourSemaineDe(45965));
    Base->ParametresConfiguration->SetDateEffetMinimum(45910);
    EXPECT_EQ(dates.ActionStd().DebutDateEffet, PremierJourSemaineDe(mercredi));
    Base->ParametresConfiguration->SetDateEffetFixe(true);
    EXPECT_EQ(dates.ActionStd().DebutDateEffet, PremierJourSemaineDe(45910));
    Base->ParametresConfiguration->SetDateEffetFixe(false);
    Base->ParametresConfiguration->SetDateEffetMinimum(-1.0);

    // After the year: the year's first date; actions from the week of week 1's first date.
    horloge.Regler(46254.5);
    EXPECT_EQ(dates.AffStd().DebutDateEffet, cLundi1erSeptembre);
    EXPECT_EQ(dates.ImpressionStd().DebutDateEffet, cLundi1erSeptembre);
    EXPECT_EQ(dates.ActionStd().DebutDateEffet,
              PremierJourSemaineDe(Base->RequetesDatesCycles->DateDebutAnnee()));
}

TEST_F(DatesEffet, DomaineAffiche) {
    TypeDomaine domaine;
    TDatesEffetStd dates(*Base, [&] { return domaine; });
    const TDateTime mercredi = 45945.4;
    THorlogeEssai horloge(mercredi);
    bool dansAnnee = false;
    const int32_t semaine = Base->RequetesDatesCycles->SemaineDeDateDansAnnee(45945, dansAnnee);
    // The current week shown: today stays.
    domaine = TypeDomaine::FromArray({semaine});
    EXPECT_EQ(dates.AffStd().DebutDateEffet, 45945);
    // Not shown: the first day of the next week shown.
    domaine = TypeDomaine::FromArray({semaine - 2, semaine + 3});
    EXPECT_EQ(dates.AffStd().DebutDateEffet,
              Base->RequetesDatesCycles->PremierJourSemaine(semaine + 3));
    // None after it: the last week shown.
    domaine = TypeDomaine::FromArray({semaine - 2});
    EXPECT_EQ(dates.AffStd().DebutDateEffet,
              Base->RequetesDatesCycles->PremierJourSemaine(semaine - 2));
    // Printing ignores the displayed weeks.
    EXPECT_EQ(dates.ImpressionStd().DebutDateEffet, 45945);
}
