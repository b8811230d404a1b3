#include "school/requetes/RequetesDomaines.h"

#include "school/requetes/AnneeScolaireEssai.h"

#include "core/application/HorlogeDateTest.h"
#include "core/socle/Exceptions.h"
#include "school/calendrier/DateDeJourCycle.h"
#include "school/calendrier/JourFerie.h"
#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/ModeleCalendrier.h"
#include "school/cours/Alternance.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/CorrespondanceDatesCycles.h"
#include "school/types/GenrePeriode.h"
#include "school/types/ParametresSelonPays.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TypeDomaine De(int32_t ADebut, int32_t AFin, int32_t APas = 1) {
    TypeDomaine r;
    for (int32_t c = ADebut; c <= AFin; c += APas) r.AjouterCycle(uint32_t(c));
    return r;
}

// Wednesday 1 September 2021 to Friday 1 July 2022, Monday to Friday, weekly cycles: 44
// weeks from Monday 30 August.
struct TRequetesDomainesEssai : TAnneeScolaireEssai {
    TRequetesDomaines &Q = *Base->RequetesDomaines;

    uint32_t Periode(uint32_t ADebut, uint32_t AFin, bool ACloturee = false) {
        TypePeriodeCalendrier r;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(r);
        r.Libelle = u"P"_s + QString::number(ADebut);
        r.DomainePeriode.AjouterIntervalle(ADebut, AFin);
        r.EstCloturee = ACloturee;
        return Base->XiPeriodeCalendrier->Creer(r);
    }
    void Lier(uint32_t APeriode, uint32_t ACalendrier) {
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
            TypeRelationAlternancePeriodeCalendrierCalendrier{
                0, OCRAPCC_Utilisateur, Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H),
                APeriode, ACalendrier});
    }
};

} // namespace

TEST_F(TRequetesDomainesEssai, SemainesNonOuvrees) {
    EXPECT_EQ(Q.DomaineAnnee(), De(1, 44));
    // Weeks past the year's always count as without a working day.
    EXPECT_EQ(Q.DomaineSemainesNonOuvreesAnnee(), De(45, 62));
    // Weeks 4 and 5 wholly off; week 6 keeps its Friday.
    Base->XiJourFerie->Creer(TypeJourFerie{0, J(2021, 9, 20), J(2021, 10, 1), u"a"_s});
    Base->XiJourFerie->Creer(TypeJourFerie{0, J(2021, 10, 4), J(2021, 10, 7), u"b"_s});
    EXPECT_EQ(Q.DomaineSemainesNonOuvreesAnnee(), De(45, 62)); // cached
    TypeDomaine ancien, nouveau;
    Q.RecalculerDomaineSemainesNonOuvreesAnnee(ancien, nouveau);
    EXPECT_EQ(ancien, De(45, 62));
    EXPECT_EQ(nouveau, De(4, 5) + De(45, 62));
    EXPECT_EQ(Q.NombreSemainesOuvrees(Q.DomaineAnnee()), 42);
    EXPECT_TRUE(Q.InvaliderDomaineSemainesNonOuvreesAnnee());
    EXPECT_FALSE(Q.InvaliderDomaineSemainesNonOuvreesAnnee());
    Q.RecalculerDomaineSemainesNonOuvreesAnnee(ancien, nouveau);
    EXPECT_TRUE(ancien.EstVide());
    // An interval: its own weeks, counted from its first date.
    EXPECT_EQ(Q.DomaineSemainesNonOuvrees(J(2021, 9, 8), J(2021, 9, 9)), De(2, 62));
    EXPECT_EQ(Q.DomaineSemainesNonOuvrees(J(2021, 9, 11), J(2021, 9, 12)), De(1, 62));
    EXPECT_EQ(Q.DomaineSemainesNonOuvrees(J(2021, 9, 13), J(2021, 10, 8)), De(2, 3) + De(5, 62));
}

// A week that a tied date ends early, its remaining days all off, has no working day.
TEST_F(TRequetesDomainesEssai, SemainesAJoursSautes) {
    Base->ParametresGrille->SetGrillesTavEnCycle(TMG_CycleAvecferies);
    Base->ParametresGrille->SetJoursOuvresParCycle(5);
    const auto lier = [&](TDateTime ADate, int32_t AIndice) {
        const uint32_t jour =
            Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, AIndice, false, {}, false, {}});
        Base->XiDateDeJourCycle->Creer(TypeDateDeJourCycle{0, jour, ADate, false});
    };
    lier(J(2021, 9, 14), 3); // week 3 loses days 1 and 2, week 4 starts on Thursday 16
    lier(J(2021, 9, 29), 0); // week 5 (from Thursday 23) loses day 4
    Invalider();
    ASSERT_EQ(Dates.SemaineEtJourDeDate(J(2021, 9, 28)), TypeCycleEtIndice::Create(5, 3));
    Ferie(J(2021, 9, 23), J(2021, 9, 28));
    EXPECT_TRUE(Q.DomaineSemainesNonOuvreesAnnee().Contient(5));
    EXPECT_FALSE(Q.DomaineSemainesNonOuvreesAnnee().Contient(6));
    EXPECT_EQ(Dates.CyclesIrreguliers(J(2021, 9, 1), J(2022, 7, 1)),
              TypeDomaine::FromArray({3, 5, 6}));
    // An interval that is not the year's reads every one of its weeks from the dates.
    EXPECT_EQ(Dates.CyclesIrreguliers(J(2021, 9, 6), J(2021, 10, 8)), De(1, 6));
}

TEST_F(TRequetesDomainesEssai, SemainesPasseesEtVerrous) {
    {
        const THorlogeDateTest horloge(J(2021, 10, 1));
        EXPECT_TRUE(DomaineSemainesPassees(1, J(2021, 9, 1), J(2022, 7, 1)).EstVide());
        EXPECT_EQ(DomaineSemainesPassees(5, J(2021, 9, 1), J(2022, 7, 1)), De(1, 4));
        EXPECT_TRUE(DomaineSemainesPassees(5, J(2021, 10, 2), J(2022, 7, 1)).EstVide());
        EXPECT_EQ(DomaineSemainesPassees(5, J(2021, 1, 1), J(2021, 9, 30)).Valeur,
                  0x7FFFFFFFFFFFFFFEull);
        EXPECT_TRUE(Q.DomaineVerrouAutomatique().EstVide());
        Base->ParametresConfiguration->SetClotureAutomatiqueVerrouCycles(true);
        EXPECT_EQ(Q.DomaineVerrouAutomatique(), De(1, 4)); // 1 October is in week 5
    }
    Base->ParametresConfiguration->SetDomaineVerrouCycles(De(1, 3));
    EXPECT_EQ(Q.DomaineNonVerrouille(De(2, 6)), De(4, 6));
}

TEST_F(TRequetesDomainesEssai, Frequences) {
    Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, De(1, 61, 2));
    Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, De(2, 62, 2));
    const struct {
        TypeDomaine domaine;
        int32_t genre;
    } cas[] = {{De(1, 5, 2), 0}, {De(2, 6, 2), 1}, {De(1, 2), 2}, {TypeDomaine(), 3}};
    for (const auto &c : cas) EXPECT_EQ(Q.GenreFrequenceDomaine(c.domaine), c.genre);

    const uint32_t impaire = Periode(3, 3), paire = Periode(4, 4), deux = Periode(5, 6);
    EXPECT_TRUE(Q.PeriodeDansUneFrequence(impaire));
    EXPECT_FALSE(Q.PeriodeDansUneFrequence(deux));
    TypeEnsembleCardinal periodes;
    EXPECT_TRUE(Q.PeriodesDansUneFrequence(periodes, 0));
    EXPECT_TRUE(periodes.Contains(impaire) && periodes.Contains(paire));
    EXPECT_FALSE(periodes.Contains(deux));
    EXPECT_EQ(Q.DomainePeriodesDansUneFrequence(0), De(3, 4));

    Ferie(J(2021, 9, 20), J(2021, 9, 24)); // week 4
    EXPECT_TRUE(Q.PeriodeNonOuvree(paire));
    EXPECT_TRUE(Q.PeriodesNonOuvrees(periodes, 0));
    EXPECT_EQ(periodes.Count(), 1);
}

TEST_F(TRequetesDomainesEssai, Mois) {
    EXPECT_EQ(Q.MoisCouvertsParDomaine(TypeDomaine()), 0);
    // Never bit 0, 14 or 15.
    EXPECT_EQ(Q.MoisCouvertsParDomaine(DomaineComplet), 0x3FFE);
    // The table starts on Monday 30 August: month 1 is August, month 2 September (weeks 1
    // to 5, the first bounded to 1).
    EXPECT_EQ(Q.DomaineDeMois(1 << 2), De(1, 5));
    EXPECT_EQ(Q.MoisCouvertsParDomaine(De(1, 5)), (1 << 1) | (1 << 2));
    EXPECT_EQ(Q.DomaineDeMois(0xFFFF), DomaineComplet);
    // From a December, months 14 and 15 fall two calendar years on: they have no weeks.
    Annee(J(2021, 12, 6), J(2022, 11, 30));
    EXPECT_TRUE(Q.DomaineDeMois(uint16_t(3u << 14)).EstVide());
    EXPECT_FALSE(Q.DomaineDeMois(uint16_t(1u << 13)).EstVide());
}

TEST_F(TRequetesDomainesEssai, PeriodesDuCalendrier) {
    EXPECT_TRUE(Q.DomaineDePeriodesCalendrier(TypeDomaine(), 0).EstVide());
    // The base's only period is the whole year.
    EXPECT_EQ(Q.DomaineDePeriodesCalendrier(De(3, 3), 0), DomaineComplet);
    const uint32_t p1 = Periode(1, 22), p2 = Periode(23, 44, true);
    EXPECT_EQ(Q.DomaineDePeriodesCalendrier(De(3, 3), 0), De(1, 22));
    EXPECT_EQ(Q.DomaineDePeriodesCalendrier(De(3, 3) + De(30, 30), 0), DomaineComplet);

    const uint32_t c1 = Base->XiCalendrier->Creer(TypeCalendrier{0, u"C1"_s, Trimestriel, 1});
    const uint32_t c2 = Base->XiCalendrier->Creer(TypeCalendrier{0, u"C2"_s, Semestriel, 2});
    Lier(Base->XiPeriodeCalendrier->NumeroPeriodePredefinie(), c1);
    // A calendar with the whole year only: every week for any domain.
    EXPECT_EQ(Q.DomaineDePeriodesCalendrier(De(3, 3), c1), DomaineComplet);
    Lier(p1, c2);
    Lier(p2, c2);
    EXPECT_EQ(Q.DomaineDePeriodesCalendrier(De(25, 25), c2), De(23, 44));

    // Closed weeks computed on first need, as after CalculerDomainesClotures.
    const TypeDomaine avant =
        Q.DomaineDePeriodesCalendrierNonCloturees(c2, De(3, 3) + De(25, 25), true);
    Q.CalculerDomainesClotures();
    EXPECT_EQ(Q.DomaineDePeriodesCalendrierNonCloturees(c2, De(3, 3) + De(25, 25), true), avant);
    EXPECT_EQ(avant, De(1, 22));
    EXPECT_EQ(Q.DomaineDePeriodesCalendrierNonCloturees(c2, De(3, 3) + De(25, 25), false),
              DomaineComplet);
    // Calendar 0: the weeks closed in every calendar, none here.
    EXPECT_EQ(Q.DomaineDePeriodesCalendrierNonCloturees(0, De(25, 25), true), De(23, 44));
    EXPECT_EQ(Q.GetDomainesPeriodesCalendrier(c2), TDomaineDynArray({De(1, 22), De(23, 44)}));
    EXPECT_EQ(Q.CalendrierDePeriode(p2), c2);
    EXPECT_EQ(Q.CalendrierDePeriode(Base->XiPeriodeCalendrier->NumeroPeriodePredefinie()), c1);
    EXPECT_EQ(Q.CalendrierDePeriode(Periode(50, 50)), c1);
}

// No shift, a reference holding cycle 1: the free weeks up to its last stay in place, and
// the free weeks after it carry the alternation on.
TEST_F(TRequetesDomainesEssai, DecalerDomainesQuinzaines) {
    const TypeDomaine exclus = TypeDomaine::FromArray({3, 12});
    TypeDomaine r1, r2;
    Q.DecalerDomainesQuinzaines(0, exclus, De(1, 10), De(1, 9, 2), De(2, 10, 2), De(1, 9, 2),
                                TypeDomaine(), r1, r2);
    EXPECT_EQ(r1, TypeDomaine::FromArray({1, 5, 7, 9, 11}) + De(14, 62, 2));
    EXPECT_TRUE(r2.EstVide());
    // Both halves of the alternation in the course: each keeps its weeks.
    Q.DecalerDomainesQuinzaines(0, TypeDomaine(), De(1, 10), De(1, 61, 2), De(2, 62, 2),
                                De(1, 9, 2), De(2, 10, 2), r1, r2);
    EXPECT_EQ(r1, De(1, 9, 2));
    EXPECT_EQ(r2, De(2, 10, 2));
    // Moved two weeks earlier: the first two weeks go out.
    Q.DecalerDomainesQuinzaines(2, TypeDomaine(), De(1, 10), De(1, 61, 2), De(2, 62, 2),
                                De(1, 9, 2), De(2, 10, 2), r1, r2);
    EXPECT_EQ(r1, De(1, 7, 2));
    EXPECT_EQ(r2, De(2, 8, 2));
}
