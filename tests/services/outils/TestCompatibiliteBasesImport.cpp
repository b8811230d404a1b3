/*
 * Checks whether a timetable base may be imported into the open one. The first test changes one
 * setting at a time in a fresh base and looks at the blocking messages and warnings that come
 * back; the second adds calendars with periods to both bases and checks that the imported periods
 * fit. Both rely on new test bases being alike, so that a message can only come from what the test
 * changed.
 */
#include "services/outils/CompatibiliteBasesImport.h"

#include "school/requetes/CoursEssai.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresPropriete.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct TDeuxBases : ::testing::Test {
    TPtr<TBaseEcoleEssai> Importee = CreerBaseEcoleEssai();
    TPtr<TBaseEcoleEssai> Ouverte = CreerBaseEcoleEssai();

    // A calendar after the base's own, with a period over each of the weeks given.
    static uint32_t Calendrier(TBaseEcoleEssai &ABase,
                               std::initializer_list<TypeDomaine> APeriodes) {
        // The rank follows the calendars already there, so calendars added in the same order to
        // two new bases get the same rank and are compared with each other.
        const auto rang = uint32_t(ABase.XiCalendrier->NombreArticles() + 1);
        const uint32_t k = ABase.XiCalendrier->Creer(
            TypeCalendrier{0, u"K"_s + QString::number(rang), Personnalise, rang});
        for (const TypeDomaine d : APeriodes) {
            TypePeriodeCalendrier r;
            ABase.XiPeriodeCalendrier->ValeursParDefautDe(r);
            r.Libelle = u"P"_s + QString::number(ABase.XiPeriodeCalendrier->NombreArticles());
            r.DomainePeriode = d;
            const uint32_t p = ABase.XiPeriodeCalendrier->Creer(r);
            // A period belongs to a calendar only through this relation row; without it the
            // calendar would count as having no period.
            ABase.XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
                TypeRelationAlternancePeriodeCalendrierCalendrier{
                    0, OCRAPCC_Utilisateur,
                    ABase.XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H), p, k});
        }
        return k;
    }
    // The argument order matters: the imported base comes first, and its periods must lie inside
    // those of the open one, not the other way round.
    TypeResultatCompatibiliteImport Verifier() {
        return VerifierCompatibiliteBasesImport(*Importee, *Ouverte);
    }
};

} // namespace

// Two bases alike are compatible; each difference of what a timetable depends on gives its
// message, a different origin a warning only.
TEST_F(TDeuxBases, DifferencesDesBases) {
    const TypeResultatCompatibiliteImport egales = Verifier();
    EXPECT_TRUE(egales.Bloquants.isEmpty()) << egales.Bloquants.join(u'\n').toStdString();
    EXPECT_TRUE(egales.Avertissements.isEmpty());

    struct Cas {
        const char *Nom;
        std::function<void(TBaseEcoleEssai &)> Changer;
        QString Bloquant;
        bool Avertissement;
    };
    const QString grille = u"Les paramètres de la grille horaire"_s;
    const std::vector<Cas> cas = {
        {"premier jour",
         [](TBaseEcoleEssai &B) {
             // Gives the next day and wraps within 1 to 7: 1 becomes 2, and 7 becomes 7 % 7 + 1 =
             // 1. The result differs from the old day whatever the base starts with.
             B.ParametresGrille->SetPremierJourSemaine(
                 B.ParametresGrille->GetPremierJourSemaine() % 7 + 1);
         },
         u"Les premiers jours de la semaine de chaque base doivent être identiques."_s, false},
        {"séquences par jour",
         [](TBaseEcoleEssai &B) {
             B.ParametresGrille->SetSequencesParJour(B.ParametresGrille->GetSequencesParJour() + 1);
         },
         grille, false},
        {"semaines A",
         [](TBaseEcoleEssai &B) {
             B.ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, Semaines(1, 3));
         },
         u"Les calendriers (dates, fériés et définition des semaines"_s, false},
        {"provenance",
         [](TBaseEcoleEssai &B) {
             B.ParametresPropriete->SetIdentificateurBase(
                 B.ParametresPropriete->GetIdentificateurBase() + 1);
         },
         QString(), true},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.Nom);
        // A new base for each case keeps the differences from adding up, which is what allows
        // exactly one blocking message to be expected.
        TPtr<TBaseEcoleEssai> copie = CreerBaseEcoleEssai();
        k.Changer(*copie);
        const TypeResultatCompatibiliteImport r =
            VerifierCompatibiliteBasesImport(*copie, *Ouverte);
        if (k.Bloquant.isEmpty()) {
            EXPECT_TRUE(r.Bloquants.isEmpty());
        } else {
            ASSERT_EQ(r.Bloquants.size(), 1) << r.Bloquants.join(u'\n').toStdString();
            // Only the start is compared, as some expected texts in the table are just the
            // beginning of the message.
            EXPECT_TRUE(r.Bloquants[0].startsWith(k.Bloquant)) << r.Bloquants[0].toStdString();
        }
        EXPECT_EQ(r.Avertissements.size(), k.Avertissement ? 1 : 0);
    }
}

// Periods of the imported base must each lie inside one of the open base's, calendar by
// calendar; only the calendars both have are compared, and a calendar without period fits.
TEST_F(TDeuxBases, PeriodesDesCalendriers) {
    // Two periods against one: weeks 1 to 4 and 5 to 8 both lie inside 1 to 8, so the calendars
    // fit without having the same periods.
    Calendrier(*Importee, {Semaines(1, 4), Semaines(5, 8)});
    Calendrier(*Ouverte, {Semaines(1, 8)});
    EXPECT_TRUE(Verifier().Bloquants.isEmpty());
    // A calendar the open base does not have.
    Calendrier(*Importee, {Semaines(20, 30)});
    EXPECT_TRUE(Verifier().Bloquants.isEmpty());
    // A calendar without period on one side.
    Calendrier(*Ouverte, {});
    EXPECT_TRUE(Verifier().Bloquants.isEmpty());

    TPtr<TBaseEcoleEssai> autre = CreerBaseEcoleEssai();
    // Weeks 1 to 4 fit in the open calendar's 1 to 8, but 3 to 9 runs past week 8. One period that
    // does not fit is enough for the message.
    Calendrier(*autre, {Semaines(1, 4), Semaines(3, 9)});
    const TypeResultatCompatibiliteImport r = VerifierCompatibiliteBasesImport(*autre, *Ouverte);
    EXPECT_EQ(r.Bloquants, QStringList{u"les périodes de chaque base doivent être identiques"_s});

    // The calendar without period was added last, so one less than the count is the rank of the
    // calendar covering weeks 1 to 8. Weeks 2 to 6 lie inside it, and 7 to 9 leave it at week 9.
    const int32_t rang = int32_t(Ouverte->XiCalendrier->NombreArticles()) - 1;
    EXPECT_TRUE(DomaineCompatibleCalendrier(*Ouverte, rang, Semaines(2, 6)));
    EXPECT_FALSE(DomaineCompatibleCalendrier(*Ouverte, rang, Semaines(7, 9)));
    // The next rank is the calendar without period. Asked about given weeks it answers no,
    // although the comparison of whole bases accepts such a calendar.
    EXPECT_FALSE(DomaineCompatibleCalendrier(*Ouverte, rang + 1, Semaines(2, 6)));
}
