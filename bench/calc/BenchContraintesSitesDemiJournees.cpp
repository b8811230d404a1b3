// The site, guaranteed free time, worked half-days and shortened-day constraints in a course
// constraint set, beside the set with the non-simultaneity alone and beside the plainest code
// doing their work: a two-place course on site X of a teacher, a class and a room, each with
// 20 placed cousins half on site Y, on 5 days of 8 places and one cycle. The baseline reads
// per resource a vector of (place, site) of the cousins, counts per day on std::array and
// marks the refused starts in a std::array of 62 values per place.
#include "calc/contraintes/ContrainteSite.h"
#include "calc/contraintes/ContraintesInitialisation.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contraintes/JoursEcourtesGarantis.h"
#include "calc/contraintes/NonSimultaneiteRessource.h"
#include "calc/contraintes/RepartitionDemiJournees.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/classes/TrajetSite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresSite.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/CoursEssai.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace BenchContraintesSitesDemiJournees {

// DebutDP is an offset inside a day, not a place of the week: offsets 0 to 3 are the morning and 4
// to 7 the rest of the day, on each of the 5 days. A place of the week is day * PlacesJour +
// offset, so place 13 is offset 5 of day 1.
constexpr uint32_t PlacesJour = 8, Jours = 5, Places = PlacesJour * Jours, DebutDP = 4;

// The one cycle of the grid.
const TypeDomaine Semaine1(uint64_t(1) << 1);

// The members depend on each other's order: the constraint sets are built on *Base, so Base is
// declared first and, members being destroyed in reverse order, is released after Jeux.
struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Evalue = 0, X = 0, Y = 0;
    // Per resource, the cousins' (place, site).
    std::array<std::vector<std::pair<uint32_t, uint32_t>>, 3> Cousins;
    // Index: which of the four constraints join the non-simultaneity, one bit each in the
    // order site, free time, worked half-days, shortened days.
    std::array<std::unique_ptr<TJeuDeContraintesCoursAnnuel>, 16> Jeux;

    // Builds one set from the bits of AContraintes. The two initialisation constraints and the
    // non-simultaneity are present for every value, so the difference between two sets comes from
    // the tested bits alone; 0 gives the bare reference and 15 = 1 + 2 + 4 + 8 the full set.
    std::unique_ptr<TJeuDeContraintesCoursAnnuel> Jeu(uint32_t AContraintes) {
        auto jeu =
            std::make_unique<TJeuDeContraintesCoursAnnuel>(*Base, nullptr, TypeDiagnostics());
        std::vector<std::unique_ptr<TContrainte>> init, cousins;
        init.push_back(
            std::make_unique<TContrainteInitialisationInfosDJ>(*Base, TypeDiagnostics()));
        init.push_back(
            std::make_unique<TContrainteInitialisationInfosDP>(*Base, TypeDiagnostics()));
        cousins.push_back(std::make_unique<TContrainteNonSimultaneiteRessource>(
            *Base, TypeDiagnostics{DiagOccupe, DiagOccupeVerrouilleDure, DiagOccupePermanence,
                                   DiagOccupePermanenceVerrouillee}));
        if (AContraintes & 1)
            cousins.push_back(std::make_unique<TContrainteSite>(
                *Base, TypeDiagnostics{DiagSitesIncompatiblesHeureTransition,
                                       DiagSitesIncompatiblesDureeTrajet,
                                       DiagSitesIncompatiblesNbTransitionsJour,
                                       DiagSitesIncompatiblesNbTransitionsHebdo}));
        if (AContraintes & 2)
            cousins.push_back(std::make_unique<TContraintePlagesHorairesGaranties>(
                *Base, TypeDiagnostics{DiagPlageHoraireGarantie}));
        if (AContraintes & 4)
            cousins.push_back(std::make_unique<TContrainteMaxDemiJourneesTravaillees>(
                *Base, TypeDiagnostics{DiagDemiJourneeTravaillee}));
        if (AContraintes & 8)
            cousins.push_back(std::make_unique<TContrainteJoursEcourtesGarantis>(
                *Base, TypeDiagnostics{DiagJoursEcourtesGarantis}));
        // The two lists are registered under different natures, the initialisation ones apart from
        // those that look at the cousins. Both vectors are moved from, so they must not be used
        // after these calls.
        jeu->AjouterContraintes(ncContrainteDInitialisation, std::move(init));
        jeu->AjouterContraintes(ncContrainteDeCousin, std::move(cousins));
        return jeu;
    }

    // The settings, sites and resources are created before the courses that refer to their
    // numbers, and the constraint sets last, once the base is complete.
    TEcole() {
        Base->ParametresGrille->SetSequencesParJour(PlacesJour);
        Base->ParametresGrille->SetDebutDemiPension(DebutDP);
        Base->ParametresGrille->SetFinDemiPension(DebutDP + 1);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Semaine1);
        TParametresSite &sites = *Base->ParametresSite;
        // The same limits are given to both kinds of resource. The 2 is repeated as a literal in
        // ReglesTableauxSimples (changements > 2), so the two must be changed together.
        for (const TypeGenreRessourceSite g : {grsProfesseur, grsEleve}) {
            sites.SetGenreActivation(g, ToutMoment);
            sites.SetMaxChangements(g, 2);
            sites.SetMaxChangementsCycle(g, 6);
        }
        X = Base->XiSite->Creer(
            TypeSite{0, OCS_Utilisateur, QStringLiteral("X"), TXiSite::CouleurParDefaut});
        Y = Base->XiSite->Creer(
            TypeSite{0, OCS_Utilisateur, QStringLiteral("Y"), TXiSite::CouleurParDefaut});
        // A trip is stored per direction, hence two rows with the same duration, X to Y and Y to
        // X.
        Base->XiTrajetSite->Creer(TypeTrajetSite{0, X, Y, TypeDuree{1.0 / 24}});
        Base->XiTrajetSite->Creer(TypeTrajetSite{0, Y, X, TypeDuree{1.0 / 24}});

        const uint32_t prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
        const uint32_t nProf = Base->XiProfesseur->GetExistant(prof).NumeroContraintes;
        // The constraints are edited on a copy, and nothing reaches the base before Modifier.
        // These values have their counterparts in the baseline: one free day (libres <= 1), four
        // mornings (matins >= 4), one shortened day (courts <= 1) of one hour (k < 1).
        TypeContraintesProfesseur cp = Base->XiContraintesProfesseur->GetExistant(nProf);
        cp.JoursLibresGarantis = 1;
        cp.MaxMatinsTravailles = 4;
        cp.JoursEcourtesAuPlusTotGarantis = 1;
        cp.NombreHeuresEcourteesAuPlusTot = 1;
        Base->XiContraintesProfesseur->Modifier(nProf, cp);
        const uint32_t classe = Base->CreerClasse(QStringLiteral("6A"));
        const uint32_t nClasse = Base->XiClasse->GetExistant(classe).NumeroContraintes;
        TypeContraintesClasse cc = Base->XiContraintesClasse->GetExistant(nClasse);
        cc.MaxMatinsTravailles = 4;
        cc.JoursEcourtesAuPlusTardGarantis = 1;
        cc.NombreHeuresEcourteesAuPlusTard = 1;
        Base->XiContraintesClasse->Modifier(nClasse, cc);
        const uint32_t salle =
            Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("S1"), 1, 30, X, false, {}, 0});
        const std::array<std::pair<TypeGenreRessource, uint32_t>, 3> ressources{
            {{TypeGenreRessource::Professeur, prof},
             {TypeGenreRessource::Classe, classe},
             {TypeGenreRessource::Salle, salle}}};
        // The duration also decides the state: the two-place course is the one still to be placed,
        // and the one-place courses are the placed cousins. A cousin of two places would need the
        // state to be passed separately.
        auto place = [&](uint32_t APlace, uint32_t ADuree, uint32_t ASite) {
            return CreerCours(*Base, Semaine1, [&](TypeCours &c) {
                c.Duree = ADuree;
                c.Place = APlace;
                c.DomaineCours = Semaine1;
                c.NumeroSite = ASite;
                c.Etat = ADuree == 2 ? APoser : Pose;
            });
        };
        // The evaluated course is created first, then linked to each resource in the loop, so the
        // 20 courses linked after it to the same resource become its cousins.
        Evalue = place(0, 2, X);
        for (size_t i = 0; i < ressources.size(); ++i) {
            LierAuCours(*Base, Evalue, ressources[i].first, ressources[i].second);
            for (uint32_t k = 0; k < 20; ++k) {
                // Steps of two places spread 20 cousins over the 40 places with no repeat within a
                // resource. The teacher (i = 0) gets 0, 2, ..., 38, the class (i = 1) gets 1, 3,
                // ..., 39, and the room (i = 2) gets 2, 4, ..., 38 and then 0 by the modulo.
                const uint32_t p = (k * 2 + uint32_t(i)) % Places;
                // The teacher and the class alternate X and Y from one cousin to the next, while
                // the room, itself on site X, keeps all its cousins there.
                const uint32_t site = i < 2 && k % 2 ? Y : X;
                LierAuCours(*Base, place(p, 1, site), ressources[i].first, ressources[i].second);
                // The baseline reads this copy instead of the base, so it must describe exactly
                // the course created on the line above.
                Cousins[i].push_back({p, site});
            }
        }
        // Only these six sets are built and the other ten pointers stay null. A new Arg on the
        // Application benchmark needs its index added here, since Application dereferences the
        // pointer without a test.
        for (uint32_t k : {0u, 1u, 2u, 4u, 8u, 15u}) Jeux[k] = Jeu(k);
    }
};

// The school is built at the first call and shared by both benchmarks. They call this before their
// timed loop, so the construction is not measured.
TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

// Arg: the constraints beside the non-simultaneity (0 none, 1 site, 2 free time, 4 worked
// half-days, 8 shortened days, 15 all four).
void Application(benchmark::State &AEtat) {
    TEcole &e = Ecole();
    TJeuDeContraintesCoursAnnuel &jeu = *e.Jeux[size_t(AEtat.range(0))];
    // One set of values serves all the rounds, which keeps its construction out of the measured
    // time.
    TValeursPlaces v(jeu.ContexteCours()->InfoBase);
    for (auto _ : AEtat) {
        jeu.AppliquerContraintesCoursNumero(TypeDateEffet(), e.Evalue, Semaine1,
                                            meEvaluerCoursPlacesPossibles, nullptr, nullptr, {}, v,
                                            cModeManuel);
        // Reading one result stops the compiler from discarding the computation; the place 5 has
        // no other role in the measurement.
        benchmark::DoNotOptimize(v.Possible(Semaine1, 5));
    }
}
BENCHMARK(Application)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15);

// The same rules on std containers: the occupation, per day the worked halves, the late
// starts and the site runs, then the starts each rule refuses.
void ReglesTableauxSimples(benchmark::State &AEtat) {
    TEcole &e = Ecole();
    constexpr uint32_t duree = 2;
    // Slot 0 of each place holds the verdict, 0 for possible and -1 for refused. The other 61
    // values are never written and only give the array its size, so the reset at the head of each
    // round touches slot 0 alone.
    std::array<std::array<int32_t, 62>, Places> valeurs{};
    for (auto _ : AEtat) {
        for (auto &p : valeurs) p[0] = 0;
        for (size_t r = 0; r < e.Cousins.size(); ++r) {
            // These tables are declared inside the loop over the resources so that each one starts
            // empty: the half-days and sites of the teacher must not count for the class.
            std::array<bool, Jours> matin{}, soir{}, jour{}, tot{};
            // 0 means that no cousin is there, which relies on site numbers never being 0.
            std::array<std::array<uint32_t, PlacesJour>, Jours> site{};
            for (const auto &[place, s] : e.Cousins[r]) {
                const uint32_t d = place / PlacesJour, o = place % PlacesJour;
                jour[d] = true;
                (o < DebutDP ? matin : soir)[d] = true;
                // True once a cousin takes the first place of the day; a day left false still
                // counts as one with a late start.
                tot[d] = tot[d] || o < 1;
                site[d][o] = s;
                // A two-place course covers its start and the next place, so a cousin at offset o
                // refuses the starts o - 1 and o: one at offset 4 refuses 3 and 4. At offset 0
                // only the start 0 is refused, which avoids an unsigned wrap and keeps the mark
                // inside the day.
                for (uint32_t k = o > 0 ? o - 1 : 0; k <= o; ++k)
                    valeurs[d * PlacesJour + k][0] = -1;
            }
            // These are totals over the week, so they must be complete before any start of any day
            // is judged.
            uint32_t matins = 0, libres = 0, courts = 0;
            for (uint32_t d = 0; d < Jours; ++d) {
                matins += matin[d];
                libres += !jour[d];
                courts += !tot[d];
            }
            for (uint32_t d = 0; d < Jours; ++d) {
                int32_t changements = 0;
                uint32_t precedent = 0;
                for (uint32_t o = 0; o < PlacesJour; ++o)
                    if (const uint32_t s = site[d][o]) {
                        // Free places are skipped and precedent keeps the last site met, so a gap
                        // does not hide a change. The teacher's cousins on day 0 lie at offsets 0,
                        // 2, 4 and 6 on X, Y, X, Y, which makes three changes.
                        changements += precedent && s != precedent;
                        precedent = s;
                    }
                // The bound keeps both places in the same day: the last start is offset 6,
                // covering 6 and 7.
                for (uint32_t k = 0; k + duree <= PlacesJour; ++k) {
                    // A quota refuses a start only when it would use up a day or morning not yet
                    // counted. With one free day left (libres = 1), a start on that day would
                    // leave none, whereas a day already worked costs nothing more. The free day
                    // and the late start are tested for r == 0 alone, because only the teacher was
                    // given those guarantees.
                    bool refus = (r == 0 && !jour[d] && libres <= 1) ||
                                 (!matin[d] && k < DebutDP && matins >= 4) ||
                                 (r == 0 && !tot[d] && k < 1 && courts <= 1) || changements > 2;
                    // Refuses a start that touches a cousin on another site, leaving no free place
                    // for the trip. A cousin on Y at offset 2 refuses the start 3, just after it,
                    // and the start 0, whose second place is offset 1.
                    for (uint32_t o = 0; o < PlacesJour && !refus; ++o)
                        if (site[d][o] && site[d][o] != e.X) refus = o + 1 == k || k + duree == o;
                    if (refus) valeurs[d * PlacesJour + k][0] = -1;
                }
            }
        }
        int possibles = 0;
        for (const auto &p : valeurs) possibles += p[0] == 0;
        benchmark::DoNotOptimize(possibles);
    }
}
BENCHMARK(ReglesTableauxSimples);

} // namespace BenchContraintesSitesDemiJournees
