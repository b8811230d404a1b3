/*
 * Checks, with no database, how the symptoms gathered for one start place decide whether a council
 * can go there, and how two places are ranked. The first test feeds the same symptoms to a full
 * diagnostic and to a lighter one and expects the same verdict from both. The second builds values
 * from courses, councils and gaps and checks their order.
 */
#include "calc/conseils/DiagnosticPlaceConseil.h"

#include <gtest/gtest.h>

using namespace EvaluationConseils;
using S = TypeSymptome;

// Only the council itself and its mandatory participants block, and only by the blocking
// symptoms.
TEST(DiagnosticPlaceConseil, PlacePossible) {
    TRessourceConseil r;
    r.Initialiser(ProfesseurEx, 3);
    // The flag given to Initialiser is the sole difference between these two, so a verdict that
    // changes with them comes from the obligation. A null Ressource in the table is for symptoms
    // of no participant, such as the council's own unavailability.
    TRessourceEvalueeConseil obligatoire, facultatif;
    obligatoire.Initialiser(r, true);
    facultatif.Initialiser(r, false);
    const struct {
        const char *Cas;
        TRessourceEvaluee *Ressource;
        std::vector<S> Symptomes;
        bool Possible;
    } cas[] = {
        {"nothing", nullptr, {}, true},
        {"wishes", &obligatoire, {S::DiagVoeuCours, S::DiagVoeuRessource}, true},
        {"optional unavailable", &facultatif, {S::DiagConseilIndisponible}, true},
        {"mandatory unavailable", &obligatoire, {S::DiagConseilIndisponible}, false},
        {"council unavailable", nullptr, {S::DiagConseilIndisponible}, false},
        {"in a council, optional there",
         &obligatoire,
         {S::DiagConseilOccupe, S::DiagConseilOccupeObligatoire_Evaluee},
         true},
        {"in a council, mandatory at both",
         &obligatoire,
         {S::DiagConseilOccupe, S::DiagConseilOccupeObligatoire_Evaluee,
          S::DiagConseilOccupeObligatoire_Cousine},
         false},
        {"course not a priority", &obligatoire, {S::DiagConseilCoursGenant}, true},
        {"outside the grid alone", nullptr, {S::DiagHorsGrille}, true},
        {"holiday", nullptr, {S::DiagJourFerie}, false},
        {"travel, optional", &facultatif, {S::DiagConseilSitesIncompatiblesDureeTrajet}, true},
        {"days per teacher", &obligatoire, {S::DiagConseilNbJoursMaxDepasse}, false},
    };
    for (const auto &c : cas) {
        TDiagnosticPlaceConseil d(DomainePlein);
        // The best place's diagnostic, which keeps nothing, answers the same.
        TDiagnosticPossibiliteConseil rapide(DomainePlein);
        for (S s : c.Symptomes) {
            d.Ajouter(TypeElementDiagnostic::CreatePourRessource(s, c.Ressource, DomainePlein));
            rapide.Ajouter(
                TypeElementDiagnostic::CreatePourRessource(s, c.Ressource, DomainePlein));
        }
        EXPECT_EQ(d.PlacePossible(), c.Possible) << c.Cas;
        EXPECT_EQ(rapide.PlacePossible(), c.Possible) << c.Cas;
        // Complete means that a blocking symptom has come in; Clear must then make the place
        // possible again.
        EXPECT_EQ(rapide.Complet(), !c.Possible) << c.Cas;
        rapide.Clear();
        EXPECT_TRUE(rapide.PlacePossible()) << c.Cas;
        // Category 0 covers no symptom and mere wishes. The other rows give 1 even where the place
        // stays possible, as for an optional participant who is unavailable.
        EXPECT_EQ(d.CategoriserSymptomes(d.Symptomes()),
                  c.Cas == std::string("nothing") || c.Cas == std::string("wishes") ? 0 : 1)
            << c.Cas;
    }
}

TEST(DiagnosticPlaceConseil, ComparaisonDesValeurs) {
    auto v = [](uint32_t ACours, uint32_t AConseils, uint32_t ATrous) {
        TValeurPlaceConseil r;
        r.CumulerCours(ACours);
        r.CumulerConseils(AConseils);
        r.Trous = ATrous;
        return r;
    };
    // Attendu is 1 when A is the better place: 2 courses and 5 councils beat 3 courses and no
    // council, since courses weigh first.
    const struct {
        TValeurPlaceConseil A, B;
        int32_t Attendu;
    } cas[] = {
        {v(2, 5, 0), v(3, 0, 0), 1}, {v(1, 2, 9), v(1, 3, 0), 1}, {v(1, 2, 4), v(1, 2, 1), -1},
        {v(1, 2, 4), v(1, 2, 4), 0}, {v(0, 0, 0), v(0, 1, 0), 1},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(TValeurPlaceConseil::Comparer(c.A, c.B), c.Attendu) << c.A.Dump().toStdString();
        EXPECT_EQ(TValeurPlaceConseil::Comparer(c.B, c.A), -c.Attendu);
    }
    EXPECT_EQ(v(2, 5, 7).ToInteger(), -7);
    TValeurPlaceConseil t;
    // Runs of 3 and 2 give 3 * 3 + 2 * 2 = 13. The second call replaces that total, and its true
    // flag drops the run of 2, leaving 9.
    t.AjouterTrous(3, 2, false);
    EXPECT_EQ(t.Trous, 13u);
    t.AjouterTrous(3, 2, true);
    EXPECT_EQ(t.Trous, 9u);
}
