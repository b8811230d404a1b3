#include "calc/contraintes/ContrainteDeuxJoursMatiere.h"

#include "calc/contraintes/ContraintesEssai.h"
#include "calc/contraintes/MatieresClasseEssai.h"

#include "school/parametres/ParametresCalculateur.h"

using namespace Qt::StringLiterals;

namespace {

struct DeuxJoursEssai : TMatieresClasseEssai {
    // The forbidden days of the first week, and whether each forbidden place has ADiag.
    std::set<uint32_t> JoursInterdits(uint32_t ACours, TypeDiagnostic ADiag) {
        CreerJeu(std::make_unique<TContraintesMatieres>(
            *Base, TypeDiagnostics{DiagMatieresIncompatiblesDeuxJours, DiagMatieresEcartDj}));
        Evaluer(ACours, Semaines(1, 4));
        std::set<uint32_t> jours;
        for (uint32_t p : Interdites(Semaines(1, 4), 1)) {
            EXPECT_TRUE(Valeurs->DiagnosticsALaPlace(int32_t(p), Semaines(1, 4)).Contient(ADiag))
                << p;
            jours.insert(p / PlacesParJour());
        }
        return jours;
    }
};

} // namespace

// A cousin on Tuesday of a weekly grid closes Monday to Wednesday; the same subject closes
// nothing.
TEST_F(DeuxJoursEssai, DeuxJoursSemaine) {
    ASSERT_EQ(Base->ParametresGrille->GetGrillesTavEnCycle(), TMG_CycleHebdomadaire);
    Regle(DeuxJours);
    const uint32_t evalue = CoursDeClasse(M1);
    Cousin(M1, 1, 13);
    EXPECT_TRUE(JoursInterdits(evalue, DiagMatieresIncompatiblesDeuxJours).empty());
    Cousin(M2, 1, 15);
    EXPECT_EQ(JoursInterdits(evalue, DiagMatieresIncompatiblesDeuxJours),
              (std::set<uint32_t>{0, 1, 2}));
}

// Counted on the working days of the cycle the days wrap: a cousin on the last day closes
// the first; with two days or one day every day is closed, without reading past the days.
TEST_F(DeuxJoursEssai, JoursDuCycleEnroules) {
    for (uint32_t jours : {5u, 2u, 1u}) {
        SCOPED_TRACE(jours);
        Recommencer();
        JoursOuvres(jours);
        Base->ParametresCalculateur->SetIncompatibiliteMatiere2jours(true);
        Regle(DeuxJours);
        const uint32_t evalue = CoursDeClasse(M1);
        Cousin(M2, 1, (jours - 1) * 10 + 2);
        std::set<uint32_t> attendus{jours - 1, 0};
        if (jours > 1) attendus.insert(jours - 2);
        EXPECT_EQ(JoursInterdits(evalue, DiagMatieresIncompatiblesDeuxJours), attendus);
    }
}

// A gap of 3 half-days around a Wednesday morning cousin: Monday afternoon, Tuesday,
// Wednesday and Thursday; a gap of 0 is the two-days rule.
TEST_F(DeuxJoursEssai, EcartEnDemiJournees) {
    Regle(EcartDj, 3);
    const uint32_t evalue = CoursDeClasse(M1);
    Cousin(M2, 1, 21);
    JoursInterdits(evalue, DiagMatieresEcartDj);
    std::set<uint32_t> attendues;
    for (uint32_t p : Interdites(Semaines(1, 4), 1)) attendues.insert(p);
    std::set<uint32_t> plages;
    for (uint32_t p = 4; p < 10; ++p) plages.insert(p);
    for (uint32_t p = 10; p < 40; ++p) plages.insert(p);
    EXPECT_EQ(attendues, plages);

    Recommencer();
    Regle(EcartDj, 0);
    const uint32_t evalue2 = CoursDeClasse(M1);
    Cousin(M2, 1, 21);
    EXPECT_EQ(JoursInterdits(evalue2, DiagMatieresIncompatiblesDeuxJours),
              (std::set<uint32_t>{1, 2, 3}));
}

// In a best-place search counted on the week, the days next to the days off (Monday after
// Sunday, Friday before Saturday) draw the course, and the days next to those lose part of
// it; a half-day wholly unavailable is blocked too. Nothing of the kind is added counted on
// the cycle or when only the places possible are sought. Afternoons against Wednesday's.
TEST_F(DeuxJoursEssai, ScoresDeMeilleurePlace) {
    struct Cas {
        const char *Nom;
        bool SurLeCycle;
        TypeModeEvaluationCours Mode;
        bool MercrediMatinIndisponible;
        std::vector<int32_t> Ecarts; // Monday to Friday
    };
    const int32_t b = TContrainteDeuxJoursMatiere::BonusProcheBloquee;
    const int32_t m = TContrainteDeuxJoursMatiere::MalusVoisinsBloques;
    for (const Cas &c : std::vector<Cas>{
             {"semaine",
              false,
              meEvaluerCoursMeilleurePlace,
              false,
              {2 * b + 2 * m, 4 * m, 0, 4 * m, 2 * b + 2 * m}},
             {"mercredi matin indisponible",
              false,
              meEvaluerCoursMeilleurePlace,
              true,
              {b, 2 * m, 0, 2 * m, b}},
             {"cycle", true, meEvaluerCoursMeilleurePlace, false, {0, 0, 0, 0, 0}},
             {"places possibles", false, meEvaluerCoursPlacesPossibles, false, {0, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.Nom);
        Recommencer();
        Base->ParametresCalculateur->SetIncompatibiliteMatiere2jours(c.SurLeCycle);
        Regle(DeuxJours);
        const uint32_t evalue = CoursDeClasse(M1);
        OuvrirCalcul();
        std::unique_ptr<TContrainte> avant;
        if (c.MercrediMatinIndisponible) {
            auto indisponible = std::make_unique<TCompteurEssai>(*Base, TypeDiagnostics());
            indisponible->Action = [](TValeursPlaces &AValeurs) {
                AValeurs.Interdire(Semaines(1, 4), 20, 23, 0, nullptr, nullptr,
                                   DiagIndisponibiliteCours, DiagnoPourRessource);
            };
            avant = std::move(indisponible);
        }
        TJeuUniqueEssai::CreerJeu(
            ncContrainteDeCousin,
            std::make_unique<TContraintesMatieres>(
                *Base, TContrainteCoupleMatieres::DiagnosticsFille(fcmDeuxJours)),
            false, std::move(avant));
        TJeuUniqueEssai::Evaluer(evalue, Semaines(1, 4), c.Mode);
        for (uint32_t jour = 0; jour < 5; ++jour) {
            std::vector<uint32_t> places{jour * 10 + 7};
            if (!c.MercrediMatinIndisponible) places.push_back(jour * 10);
            for (const uint32_t place : places)
                EXPECT_EQ(Valeurs->GetValeur(1, int32_t(place)) - Valeurs->GetValeur(1, 27),
                          c.Ecarts[jour])
                    << place;
        }
    }
}
