/*
 * Tests closed half-days at three levels: the ordered value made of a date and a half-day, the
 * table that stores closures, and the queries that read them within the school year. The table
 * works on the stored date with its time of day, whereas the queries reduce dates to their day and
 * ignore closures outside the year. The fixture therefore sets the first and last dates of the
 * year before each test.
 */
#include "school/viescolaire/DemiJourneeFermeeDEP.h"

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresDEP.h"
#include "school/types/DemiJournee.h"
#include "school/viescolaire/DateEtDemiJournee.h"
#include "school/viescolaire/RequetesDEP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
constexpr TypeDemiJournee Matin = TypeDemiJournee::Matin;
constexpr TypeDemiJournee ApresMidi = TypeDemiJournee::ApresMidi;

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}
TypeDateEtDemiJournee DJ(TDateTime ADate, TypeDemiJournee ADemiJournee) {
    return TypeDateEtDemiJournee::Create(ADate, ADemiJournee);
}

struct TDemiJourneesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiDemiJourneeFermeeDEP &D = *Base->XiDemiJourneeFermeeDEP;
    TRequetesDEP &Q = *Base->RequetesDEP;

    void SetUp() override {
        Base->ParametresAnnee->SetPremiereDate(J(2023, 9, 4));
        Base->ParametresAnnee->SetDerniereDate(J(2024, 7, 5));
    }
    uint32_t Fermer(TDateTime ADate, TypeDemiJournee ADemiJournee) {
        return D.Creer(TypeDemiJourneeFermeeDEP{0, ADate, ADemiJournee});
    }
};
} // namespace

TEST(DateEtDemiJournee, OrdreEtEnsemble) {
    const TDateTime d = J(2024, 2, 5);
    EXPECT_LT(DJ(d, Matin), DJ(d, ApresMidi));
    EXPECT_LT(DJ(d, ApresMidi), DJ(d + 1, Matin));
    // The date is compared first, time of day included, and the half-day only separates equal
    // dates. Noon marked as morning thus comes after midnight marked as afternoon.
    EXPECT_GT(DJ(d + 0.5, Matin), DJ(d, ApresMidi));
    EXPECT_NE(DJ(d + 0.5, Matin), DJ(d, Matin));
    EXPECT_EQ(DJ(d, ApresMidi), DJ(d, ApresMidi));

    TypeEnsembleDateEtDemiJournee e;
    EXPECT_TRUE(e.Add(DJ(d, ApresMidi)));
    EXPECT_TRUE(e.Add(DJ(d, Matin)));
    // Add returns false when the element is already there, and the set does not grow.
    EXPECT_FALSE(e.Add(DJ(d, Matin)));
    EXPECT_TRUE(e.Add(DJ(d - 3, ApresMidi)));
    EXPECT_EQ(e.Items(),
              (QList<TypeDateEtDemiJournee>{DJ(d - 3, ApresMidi), DJ(d, Matin), DJ(d, ApresMidi)}));
    EXPECT_TRUE(e.Contains(DJ(d, Matin)));
    EXPECT_FALSE(e.Contains(DJ(d - 3, Matin)));
    int32_t pos = -1;
    // When the value is missing, the position given is where it would be inserted: after d - 3 at
    // index 0 and before d at index 1, hence 1.
    EXPECT_FALSE(e.Dichotomy(DJ(d - 1, Matin), pos, 0));
    EXPECT_EQ(pos, 1);

    // A copy keeps its elements when the original grows.
    const TypeEnsembleDateEtDemiJournee copie = e;
    // Ten new mornings, d + 1 to d + 10, bring the original from 3 elements to 13.
    for (int32_t i = 1; i <= 10; ++i) e.Add(DJ(d + i, Matin));
    EXPECT_EQ(copie.Count(), 3);
    EXPECT_EQ(e.Count(), 13);
    EXPECT_NE(copie, e);
    // Built from an unsorted list of four with one repeat, the set ends up equal to the three
    // sorted elements of the copy.
    EXPECT_EQ(TypeEnsembleDateEtDemiJournee(
                  {DJ(d, ApresMidi), DJ(d - 3, ApresMidi), DJ(d, Matin), DJ(d, Matin)}),
              copie);
}

TEST_F(TDemiJourneesEssai, UneFoisParDemiJournee) {
    const uint32_t lundiMatin = Fermer(J(2024, 2, 5), Matin);
    EXPECT_THROW(Fermer(J(2024, 2, 5), Matin), EExceptionCreationImpossible);
    const uint32_t lundiSoir = Fermer(J(2024, 2, 5), ApresMidi);
    const uint32_t mardi = Fermer(J(2024, 2, 6), Matin);
    EXPECT_EQ(D.NumeroDemiJourneeFermee(J(2024, 2, 5), ApresMidi), lundiSoir);
    EXPECT_EQ(D.NumeroDemiJourneeFermee(J(2024, 2, 6), ApresMidi), 0u);
    EXPECT_EQ(D.DemiJourneesFermeesEntre(J(2024, 2, 5), J(2024, 2, 6)),
              TypeEnsembleCardinal({lundiMatin, lundiSoir, mardi}));
    // The lower bound is compared with its time of day: both Monday closures are stored at
    // midnight, before 0.1, so only Tuesday remains.
    EXPECT_EQ(D.DemiJourneesFermeesEntre(J(2024, 2, 5) + 0.1, J(2024, 2, 6)),
              TypeEnsembleCardinal({mardi}));
    // The upper bound is inclusive, so both halves of 5 February are returned.
    EXPECT_EQ(D.DemiJourneesFermeesEntre(J(2024, 2, 1), J(2024, 2, 5)),
              TypeEnsembleCardinal({lundiMatin, lundiSoir}));
}

// A time of day finds the closed half-day of its day, while the table's lookup needs the
// stored value itself.
TEST_F(TDemiJourneesEssai, EstDemiJourneeFermee) {
    Fermer(J(2024, 2, 5), ApresMidi);
    Fermer(J(2024, 7, 5), ApresMidi);
    // This closure lies after the last day of the year, 5 July, so the query must answer false
    // although the row exists.
    Fermer(J(2024, 7, 8), Matin);
    // In the row for the last day, 5 July plus 0.6 exceeds the stored last date as a raw value but
    // is still within the year once reduced to its day.
    const struct {
        const char *cas;
        TDateTime date;
        TypeDemiJournee demiJournee;
        bool fermee;
    } cas[] = {
        {"le jour", J(2024, 2, 5), ApresMidi, true},
        {"avec une heure", J(2024, 2, 5) + 0.6, ApresMidi, true},
        {"autre demi-journée", J(2024, 2, 5) + 0.6, Matin, false},
        {"autre jour", J(2024, 2, 6), ApresMidi, false},
        {"dernier jour, l'après-midi", J(2024, 7, 5) + 0.6, ApresMidi, true},
        {"après l'année", J(2024, 7, 8), Matin, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q.EstDemiJourneeFermee(c.date, c.demiJournee), c.fermee) << c.cas;
    EXPECT_EQ(D.NumeroDemiJourneeFermee(J(2024, 2, 5) + 0.6, ApresMidi), 0u);
}

TEST_F(TDemiJourneesEssai, DemiJourneesFermees) {
    Fermer(J(2023, 9, 1), Matin); // before the year
    Fermer(J(2023, 9, 4), ApresMidi);
    Fermer(J(2023, 9, 4), Matin);
    // Stored at 6:00; the month query below returns it as plain 1 February.
    Fermer(J(2024, 2, 1) + 0.25, Matin);
    Fermer(J(2024, 2, 29), ApresMidi);
    Fermer(J(2024, 3, 1), Matin);
    Fermer(J(2024, 7, 8), Matin); // after it

    // The range starts in August, but the closure of 1 September is left out because the year
    // opens on the 4th. The afternoon was created before the morning, and the result is sorted all
    // the same.
    EXPECT_EQ(
        Q.DemiJourneesFermees(J(2023, 8, 1), J(2023, 9, 30)).Items(),
        (QList<TypeDateEtDemiJournee>{DJ(J(2023, 9, 4), Matin), DJ(J(2023, 9, 4), ApresMidi)}));
    // The closure of 8 July is inside the requested range but outside the year, hence 0.
    EXPECT_EQ(Q.DemiJourneesFermees(J(2024, 6, 1), J(2024, 12, 31)).Count(), 0);
    // The whole of February, 29 included; each date reduced to its day.
    EXPECT_EQ(
        Q.DemiJourneesFermeesDuMois(2, 2024).Items(),
        (QList<TypeDateEtDemiJournee>{DJ(J(2024, 2, 1), Matin), DJ(J(2024, 2, 29), ApresMidi)}));
    // September 2023 has three closures in the table; the one on the 1st precedes the year, which
    // leaves 2.
    EXPECT_EQ(Q.DemiJourneesFermeesDuMois(9, 2023).Count(), 2);
    // A month outside 1 to 12 gives an empty set and no exception.
    for (const int32_t mois : {0, 13, -1})
        EXPECT_EQ(Q.DemiJourneesFermeesDuMois(mois, 2024).Count(), 0) << mois;
}

TEST_F(TDemiJourneesEssai, SeuilDEP) {
    Base->ParametresDEP->InitialiserNouvelleBase();
    // The threshold is a fraction of a day, 2/24 being two hours. The comparison is exact, so the
    // setting must yield the very same double.
    EXPECT_EQ(Q.SeuilDEP(), 2.0 / 24);
}
