// The cost the calendar exclusions, the substitution placement and the cycle distribution add
// to one application of a course constraint set: a course of two places with a teacher, a
// class and a room, each with 20 placed cousins, on 5 days of 8 places and one cycle, a public
// holiday, an absence and priority ranges of the teacher. The substitute set with and without
// the holidays, absences, personalised-support weeks, councils, priorities and gaps, beside the
// plainest code doing its work on std containers; the annual set with and without the closed
// periods, the cycle distribution, the grouping of parts and the fortnight of one subject, in
// the best-place mode.
#include "calc/contraintes/ContraintesCalendrier.h"
#include "calc/contraintes/ContraintesInitialisation.h"
#include "calc/contraintes/ContraintesRemplacement.h"
#include "calc/contraintes/ContraintesRepartition.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contraintes/NonSimultaneiteRessource.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/calendrier/JourFerie.h"
#include "school/classes/Salle.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace BenchExclusionsEtRepartition {

// Builds one small school once and times the same two-place course against four constraint sets
// that differ only in which constraints they hold, so the difference between two timings is the
// cost of the added ones. The school's constructor fills the base first and then assembles the
// sets. Each constraint benchmark picks a set through a pointer to member and runs it in a shared
// timing loop. The container version reads the cousin places recorded while the base was filled,
// so it works from the same occupation without going through the constraint layer.
constexpr uint32_t Places = 40, ParJour = 8;
// Monday 4 to Friday 8 September 2023; the holiday is the Wednesday (day 2).
constexpr TDateTime Lundi = 45173, Mercredi = 45175, Vendredi = 45177;
// The teacher's absence and priority ranges, in places of the cycle.
constexpr uint32_t AbsenceDebut = 25, AbsenceFin = 28, PrioriteDebut = 4, PrioriteFin = 35;

// The domain of week 1 alone. The year's frequency, the cousins and the evaluation all use it, so
// that they meet on the same single week.
TypeDomaine Cycle1() { return Semaines(1, 1); }

// Base is declared before the four sets, which are built on a reference to it. Members are
// destroyed in reverse order, so the sets go before the base does.
struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Evalue = 0;
    // The cousins' places per resource, in the order of the array in the constructor: index 0 is
    // the teacher, 1 the class, 2 the room. The plain benchmark relies on index 0 being the
    // teacher.
    std::array<std::vector<uint32_t>, 3> PlacesCousins;
    std::unique_ptr<TJeuDeContraintesCours> Substitut, SubstitutNu, Annuel, AnnuelNu;

    TEcole() {
        Base->ParametresGrille->SetSequencesParJour(ParJour);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Cycle1());
        Base->ParametresAnnee->SetPremiereDate(Lundi);
        Base->ParametresAnnee->SetDerniereDate(Vendredi);
        // Both invalidations follow the settings of the grid, the frequency and the year's dates,
        // and come before the absence's places are converted to places of the year below.
        Base->RequetesDatesCycles->Invalider();
        Base->RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
        const uint32_t prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
        const std::array<std::pair<TypeGenreRessource, uint32_t>, 3> ressources{
            {{TypeGenreRessource::Professeur, prof},
             {TypeGenreRessource::Classe, Base->CreerClasse(QStringLiteral("6A"))},
             {TypeGenreRessource::Salle,
              Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("S1"), 1, 30, 0, false, {}, 0})}}};
        // The evaluated course gets only its length here; unlike the cousins it is given no place
        // and no placed state.
        Evalue = CreerCours(*Base, Cycle1(), [](TypeCours &r) { r.Duree = 2; });
        for (size_t i = 0; i < ressources.size(); ++i) {
            LierAuCours(*Base, Evalue, ressources[i].first, ressources[i].second);
            for (uint32_t k = 0; k < 20; ++k) {
                // Every second place, shifted by the resource's index: the teacher gets 0, 2, ...
                // 38, the class 1, 3, ... 39, and the room 2, 4, ... 38 then 0 by the modulo.
                // Together they cover all 40 places.
                const uint32_t place = (k * 2 + uint32_t(i)) % Places;
                LierAuCours(*Base,
                            CreerCours(*Base, Cycle1(),
                                       [&](TypeCours &r) {
                                           r.Place = place;
                                           r.DomaineCours = Cycle1();
                                           r.Etat = Pose;
                                       }),
                            ressources[i].first, ressources[i].second);
                PlacesCousins[i].push_back(place);
            }
        }
        Base->XiJourFerie->Creer(TypeJourFerie{0, Mercredi, Mercredi, QStringLiteral("Férié")});
        TypeMotifAbsenceRessource motif{};
        motif.Libelle = QStringLiteral("Stage");
        TypeAbsenceRessource absence{};
        absence.GenreRessource = TypeGenreRessource::Professeur;
        absence.NumeroRessource = prof;
        absence.NumeroMotif = Base->XiMotifAbsenceRessource->Creer(motif);
        // An absence is stored in places of the year, so the places 25 and 28 of the cycle are
        // converted for cycle 1. On days of 8 places they fall on the Thursday (24 to 31).
        absence.PlaceDebut = uint32_t(Base->RequetesPlaces->PlaceAnnuelleDePlace(AbsenceDebut, 1));
        absence.PlaceFin = uint32_t(Base->RequetesPlaces->PlaceAnnuelleDePlace(AbsenceFin, 1));
        Base->XiAbsenceRessource->Creer(absence);
        // Both priority levels get the same range, 4 to 35, so places 0 to 3 and 36 to 39 lie
        // outside either one.
        for (TypeGenreDisponibilite g : {GD_Priorite1, GD_Priorite2})
            Base->XiDisponibilite->Creer(TypeDisponibilite{0, GA_Professeur, prof, PrioriteDebut,
                                                           PrioriteFin, g, DomainePlein});

        Substitut = Jeu(true, true);
        SubstitutNu = Jeu(true, false);
        Annuel = Jeu(false, true);
        AnnuelNu = Jeu(false, false);
    }

    // Returns a set holding the initialisation constraints and the resource non-simultaneity in
    // every case. AAvecLesNotres adds the constraints being measured, and ASubstitut chooses both
    // the class of the set and which of them are added.
    std::unique_ptr<TJeuDeContraintesCours> Jeu(bool ASubstitut, bool AAvecLesNotres) {
        std::unique_ptr<TJeuDeContraintesCours> jeu;
        if (ASubstitut)
            jeu = std::make_unique<TJeuDeContraintesSubstitut>(*Base, nullptr, TypeDiagnostics());
        else
            jeu = std::make_unique<TJeuDeContraintesCoursAnnuel>(*Base, nullptr, TypeDiagnostics());
        std::vector<std::unique_ptr<TContrainte>> init, cours, ressource, cousins;
        init.push_back(
            std::make_unique<TContrainteInitialisationInfosDJ>(*Base, TypeDiagnostics()));
        init.push_back(
            std::make_unique<TContrainteInitialisationInfosDP>(*Base, TypeDiagnostics()));
        cousins.push_back(std::make_unique<TContrainteNonSimultaneiteRessource>(
            *Base, TypeDiagnostics{DiagOccupe, DiagOccupeVerrouilleDure, DiagOccupePermanence,
                                   DiagOccupePermanenceVerrouillee}));
        if (AAvecLesNotres && ASubstitut) {
            ressource.push_back(
                std::make_unique<TContrainteJoursFeries>(*Base, TypeDiagnostics{DiagJourFerie}));
            ressource.push_back(std::make_unique<TContrainteAbsenceRessource>(
                *Base, TypeDiagnostics{DiagAbsenceRessource}));
            ressource.push_back(std::make_unique<TContrainteChangementCycleGAEV>(
                *Base, TypeDiagnostics{DiagChangementCycleGAEV}));
            ressource.push_back(std::make_unique<TContrainteConseilDeClasse>(
                *Base, TypeDiagnostics{DiagPresenceConseil}));
            ressource.push_back(std::make_unique<TContraintePrioriteRemplacementProf>(
                *Base,
                TypeDiagnostics{DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2}));
            // Goes with the cousin constraints, not the resource ones: the gap around a start
            // depends on the neighbouring cousins.
            cousins.push_back(std::make_unique<TContrainteRemplacementDansTrou>(
                *Base, TypeDiagnostics{DiagRemplacementHorsTrou}));
        } else if (AAvecLesNotres) {
            cours.push_back(std::make_unique<TContraintePeriodesClotureesCours>(
                *Base, TypeDiagnostics{DiagPeriodeCloturee, DiagChoixSemaineCours}));
            ressource.push_back(
                std::make_unique<TContrainteRepartitionCycle>(*Base, TypeDiagnostics{DiagAucun}));
            ressource.push_back(std::make_unique<TContrainteRegroupementCoursDePartie>(
                *Base, TypeDiagnostics{DiagAucun}));
            cousins.push_back(std::make_unique<TContrainteRepartitionQuinzaineMemeMatiere>(
                *Base, TypeDiagnostics{DiagRepartitionQuinzaine}));
        }
        jeu->AjouterContraintes(ncContrainteDInitialisation, std::move(init));
        // The course and resource lists stay empty in the bare sets, and the substitute set has no
        // course constraint, so an empty list is not handed over. The initialisation and cousin
        // lists hold at least one constraint in every set.
        if (!cours.empty()) jeu->AjouterContraintes(ncContrainteDeCours, std::move(cours));
        if (!ressource.empty())
            jeu->AjouterContraintes(ncContrainteDeRessource, std::move(ressource));
        jeu->AjouterContraintes(ncContrainteDeCousin, std::move(cousins));
        return jeu;
    }
};

// Built on the first call and shared by all the benchmarks here. Callers fetch it before their
// timing loop, so filling the base is not timed.
TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

void Application(benchmark::State &AEtat, std::unique_ptr<TJeuDeContraintesCours> TEcole::*AJeu,
                 TypeModeEvaluationCours AMode) {
    TEcole &e = Ecole();
    TJeuDeContraintesCours &jeu = *(e.*AJeu);
    // Created once outside the loop and reused by each iteration, so its construction stays out of
    // the measured time.
    TValeursPlaces v(jeu.ContexteCours()->InfoBase);
    for (auto _ : AEtat) {
        jeu.AppliquerContraintesCoursNumero(TypeDateEffet(), e.Evalue, Cycle1(), AMode, nullptr,
                                            nullptr, {}, v, cModeManuel);
        // Reads one result back so that the compiler cannot drop the work as unused.
        benchmark::DoNotOptimize(v.Possible(Cycle1(), 5));
    }
}
void SubstitutAvecExclusions(benchmark::State &AEtat) {
    Application(AEtat, &TEcole::Substitut, meEvaluerCoursPlacesPossibles);
}
void SubstitutSansExclusions(benchmark::State &AEtat) {
    Application(AEtat, &TEcole::SubstitutNu, meEvaluerCoursPlacesPossibles);
}
void AnnuelAvecRepartition(benchmark::State &AEtat) {
    Application(AEtat, &TEcole::Annuel, meEvaluerCoursMeilleurePlace);
}
void AnnuelSansRepartition(benchmark::State &AEtat) {
    Application(AEtat, &TEcole::AnnuelNu, meEvaluerCoursMeilleurePlace);
}
BENCHMARK(SubstitutAvecExclusions);
BENCHMARK(SubstitutSansExclusions);
BENCHMARK(AnnuelAvecRepartition);
BENCHMARK(AnnuelSansRepartition);

// The substitute set's work on std containers: the cousins' starts forbidden, the holiday's
// day, the absence's range and the places outside the priority ranges, then for the teacher
// the gap around each start from the nearest cousins before and after it.
void SubstitutTableauxSimples(benchmark::State &AEtat) {
    TEcole &e = Ecole();
    constexpr uint32_t duree = 2;
    // Only index 0 of each place's row is read or written; the other elements just spread the
    // values out in memory.
    std::array<std::array<int32_t, 62>, Places> valeurs{};
    // Forbids each start from which a course of two places would cover a place of the range. Place
    // 25 rules out starts 24 and 25; place 24 rules out only 24, since 23 belongs to the day
    // before. The test on p keeps the unsigned subtraction from wrapping at place 0.
    auto interdire = [&](uint32_t ADebut, uint32_t AFin) {
        for (uint32_t p = ADebut; p <= AFin; ++p)
            for (uint32_t s = p >= duree - 1 ? p - (duree - 1) : 0; s <= p; ++s)
                if (s / ParJour == p / ParJour) valeurs[s][0] = -1;
    };
    for (auto _ : AEtat) {
        for (auto &p : valeurs) p[0] = 0;
        for (const std::vector<uint32_t> &cousins : e.PlacesCousins)
            for (uint32_t place : cousins) interdire(place, place);
        for (uint32_t p = 2 * ParJour; p < 3 * ParJour; ++p) valeurs[p][0] = -1;
        // Places 25 to 28 rule out starts 24 to 28, because a course starting at 24 would run into
        // 25.
        interdire(AbsenceDebut, AbsenceFin);
        // Place 36 also rules out start 35, which is itself inside the range but whose second
        // place is not.
        for (uint32_t p = 0; p < Places; ++p)
            if (p < PrioriteDebut || p > PrioriteFin) interdire(p, p);
        // For each start, suivant is the offset in the day of the nearest cousin at or after the
        // course's end, and precedent the offset just after the nearest cousin before it. Zero can
        // mean "none": a written suivant is at least 2 and a written precedent at least 1.
        std::array<uint32_t, Places> suivant{}, precedent{};
        for (uint32_t place : e.PlacesCousins[0]) {
            const uint32_t jour = place / ParJour * ParJour, o = place - jour;
            for (uint32_t s = jour; s + duree <= place; ++s)
                suivant[s] = suivant[s] ? std::min(suivant[s], o) : o;
            for (uint32_t s = place + 1; s < jour + ParJour; ++s)
                precedent[s] = std::max(precedent[s], o + 1);
        }
        // The difference is the length of the gap, and more than 3 places is refused, as is a
        // start lacking a cousin on either side. With cousins at offsets 0, 2, 4 and 6, start 1
        // has suivant 4 and precedent 1, a gap of 3, and passes this test; start 0 has nothing
        // before it and fails. The subtraction cannot wrap, as suivant lies past the start and
        // precedent does not.
        for (uint32_t s = 0; s < Places; ++s)
            if (!suivant[s] || !precedent[s] || suivant[s] - precedent[s] > duree + 1)
                valeurs[s][0] = -1;
        int possibles = 0;
        for (const auto &p : valeurs) possibles += p[0] == 0;
        benchmark::DoNotOptimize(possibles);
    }
}
BENCHMARK(SubstitutTableauxSimples);

} // namespace BenchExclusionsEtRepartition
