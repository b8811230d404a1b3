// The grids ask, for every course they draw, whether it is held in the week shown, for every
// cause. A base of 2,000 normal courses of 80 teachers over weeks 1-30 with 300 cancellation
// rows (manual, temporary, historical), 300 substitutions (a third by history courses), a
// session of 20 councils hindered by 200 evening courses marked cancelled for it, and a
// public holiday: DomaineCoursNonAssure and EstCoursNonAssure of every course for week 12
// and all causes, beside the same union computed from plain vectors of each course's rows
// (the session, class-council and holiday weeks read once beforehand).
#include "school/BaseGenereeRequetes.h"
#include "school/calendrier/JourFerie.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesSessionsConseil.h"
#include "school/requetes/RequetesSubstituts.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
constexpr int NombreCours = 2000;
constexpr uint32_t Semaine = 12;

// What the plain computation reads of one course.
struct TLignesCours {
    std::vector<std::pair<TypeCauseAnnulationCours, TypeDomaine>> Annulations;
    std::vector<std::pair<bool, TypeDomaine>> Substitutions; // (history substitute, weeks)
    TypeDomaine Sessions;
    TypeDomaine Conseils;
    TypeDomaine Feries;
};

// Gathers the weeks of each row whose cause is asked for, then keeps only those in ADomaine.
// Restricting once at the end gives the same weeks as restricting each row, with less work.
TypeDomaine UnionEnVecteurs(const TLignesCours &ALignes, TypeDomaine ADomaine,
                            TypeCausesAnnulationCours ACauses) {
    TypeDomaine r;
    for (const auto &[cause, d] : ALignes.Annulations)
        if (ACauses.Contient(cause)) r.AjouterDomaine(d);
    // The flag picks the cause under which the row counts, so a caller can ask for history
    // substitutes without the ordinary ones, or the reverse.
    for (const auto &[historique, d] : ALignes.Substitutions)
        if (ACauses.Contient(historique ? cacHistorique : cacSubstitut)) r.AjouterDomaine(d);
    if (ACauses.Contient(cacSessionConseil)) r.AjouterDomaine(ALignes.Sessions);
    if (ACauses.Contient(cacConseilDeClasse)) r.AjouterDomaine(ALignes.Conseils);
    if (ACauses.Contient(cacJourFerie)) r.AjouterDomaine(ALignes.Feries);
    return r * ADomaine;
}

// Holds the same facts twice: as rows of the base for the queries, and as plain vectors for the
// baseline. Lignes[i] must describe Cours[i], so a row added to one side has to be added to the
// other.
struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<uint32_t> Cours;
    std::vector<TLignesCours> Lignes; // in the order of Cours
    TypeDomaine Domaine;

    uint32_t Lier(uint32_t ACours, uint32_t AProf) {
        return LierProfesseurAuCours(*Base, ACours, AProf);
    }
    uint32_t NouveauCours(TypeStatutCours AStatut, uint32_t APlace, TypeDomaine ADomaine) {
        return CreerCoursDeStatut(*Base, AStatut, APlace, ADomaine);
    }
    TJeu() {
        Domaine.AjouterCycle(Semaine);
        const TDateTime debut = Base->ParametresAnnee->GetPremiereDate();
        // 78 is 11 x 7 + 1, so the holiday is the second day of the twelfth week counted from the
        // year's first date, which matches the week measured.
        Base->XiJourFerie->Creer(TypeJourFerie{0, debut + 78, debut + 78, u"Congé"_s});
        // The holiday has just been written, so what was derived from the calendar is invalidated
        // here, before the queries further down use it.
        Base->RequetesDatesCycles->Invalider();
        Base->RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();

        TypeSessionConseil s = Base->XiSessionConseil->Defaut();
        s.Libelle = u"Session"_s;
        s.DateDebut = debut + 35;
        s.DateFin = s.DateDebut + 11;
        s.PlaceRelativeATav = 8;
        s.PlacesParSequence = 2;
        s.DureeParJour = 4;
        s.PlacesDansSession = 40;
        s.NumeroPeriodeNotation = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
        const uint32_t session = Base->XiSessionConseil->Creer(s);
        std::vector<uint32_t> profs;
        for (int i = 0; i < 80; ++i)
            profs.push_back(
                Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Prof %1"_s.arg(i), u"P"_s)));
        // Teachers 0 to 59 are spread three by three over the 20 councils; the other 20 have none.
        // The condition i % 80 < 60 further down relies on this.
        for (int k = 0; k < 20; ++k) {
            const uint32_t c = NouveauCours(ConseilDeClasse, 0, DomainePlein);
            TypeConseilDeClasse conseil = Base->XiConseilDeClasse->Defaut();
            conseil.NumeroSession = session;
            conseil.NumeroCours = c;
            Base->XiConseilDeClasse->Creer(conseil);
            for (int j = 0; j < 3; ++j) Lier(c, profs[size_t(k * 3 + j)]);
        }

        TypeDomaine semaines;
        semaines.AjouterIntervalle(1, 30);
        for (uint32_t i = 0; i < NombreCours; ++i) {
            // Even courses are at place 1 of their day and odd ones at place 7: i = 2 gives 21, i
            // = 3 gives 37. Only the odd ones are evening courses.
            const uint32_t c =
                NouveauCours(EnseignementNormal, (i % 5) * 10 + 1 + 6 * (i % 2), semaines);
            Lier(c, profs[i % 80]);
            Cours.push_back(c);
        }
        // Sized once all the courses exist, so that both vectors share their indices and a course
        // with no row keeps empty lists.
        Lignes.resize(Cours.size());

        // The fixed seed gives the same rows on each run, which keeps timings comparable. Adding
        // or moving a draw changes all the rows drawn after it.
        std::mt19937 aleas(11);
        const TypeCauseAnnulationCours causes[] = {cacManuelle, cacTemporaire, cacHistorique};
        for (int k = 0; k < 300; ++k) {
            // Courses are drawn with repetition: one course may get several rows and another none.
            const size_t i = aleas() % Cours.size();
            TypeDomaine d;
            d.AjouterIntervalle(1 + aleas() % 30, 1 + aleas() % 30);
            // The two bounds are drawn independently, so the first can exceed the second. A domain
            // left empty gets the measured week instead, so that each row cancels at least one
            // week.
            if (d.EstVide()) d.AjouterCycle(Semaine);
            TypeAnnulationCours r;
            Base->XiAnnulationCours->ValeursParDefautDe(r);
            r.NumeroCours = Cours[i];
            r.GenreCauseAnnulation = causes[k % 3];
            r.NumeroCauseAnnulation = uint32_t(k); // one row per (course, cause, number)
            r.DomaineAnnulation = d;
            // The row is copied to the plain vectors only when its creation returned a number, so
            // the baseline does not count a row that the base lacks.
            if (Base->XiAnnulationCours->Creer(r))
                Lignes[i].Annulations.emplace_back(r.GenreCauseAnnulation, d);
        }
        // Each substitution covers a single week. k = 0, 3, 6 and so on are history courses, 100
        // out of 300, and the others are replacements.
        for (int k = 0; k < 300; ++k) {
            const size_t i = aleas() % Cours.size();
            TypeDomaine d;
            d.AjouterCycle(1 + aleas() % 30);
            const bool historique = k % 3 == 0;
            // The substitute is a course of its own, with no teacher linked; the relation row
            // created next ties it to the normal course for the same week.
            const uint32_t substitut =
                NouveauCours(historique ? EnseignementHistorique : EnseignementRemplacement, 3, d);
            TypeRelationCoursSubstitut r;
            Base->XiRelationCoursSubstitut->ValeursParDefautDe(r);
            r.NumeroCoursNormal = Cours[i];
            r.NumeroCoursSubstitut = substitut;
            r.Domaine = d;
            Base->XiRelationCoursSubstitut->Creer(r);
            Lignes[i].Substitutions.emplace_back(historique, d);
        }
        // The evening courses (place 7 of a day) of the councils' teachers hinder the session.
        int marques = 0;
        // Keeps odd courses, which are in the evening, whose teacher sits on a council. Each run
        // of 80 courses gives 30 of them, so the count of 200 is reached in the seventh run, at i
        // = 519.
        for (size_t i = 0; i < Cours.size() && marques < 200; ++i)
            if (i % 2 == 1 && i % 80 < 60) {
                Base->XiCoursGenantSession->Creer(
                    TypeCoursGenantSession{0, session, Cours[i], pcgAnnule});
                ++marques;
            }
        TRequetesSubstituts &q = *Base->RequetesSubstituts;
        // For these three causes the baseline stores what the query answers, one cause at a time
        // over all weeks, so it measures only the union and not the finding of those weeks. The
        // loop must stay after the creation of every row above, or the stored weeks would miss
        // some.
        for (size_t i = 0; i < Cours.size(); ++i) {
            Lignes[i].Sessions =
                q.DomaineCoursNonAssure(Cours[i], DomainePlein, {cacSessionConseil});
            Lignes[i].Conseils =
                q.DomaineCoursNonAssure(Cours[i], DomainePlein, {cacConseilDeClasse});
            Lignes[i].Feries = q.DomaineCoursNonAssure(Cours[i], DomainePlein, {cacJourFerie});
        }
    }
};

// One base serves the three benchmarks, which only read it; its long construction happens at the
// first call, before a timed loop starts.
TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

// One iteration asks for all 2,000 courses, so the time shown is that of a whole grid and not of
// one course.
void DomaineCoursNonAssure(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    TRequetesSubstituts &q = *jeu.Base->RequetesSubstituts;
    for (auto _ : AEtat)
        for (const uint32_t c : jeu.Cours)
            benchmark::DoNotOptimize(
                q.DomaineCoursNonAssure(c, jeu.Domaine, ToutesCausesAnnulation));
    // Counting courses rather than passes makes the report give a rate in courses per second,
    // comparable between the three benchmarks.
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreCours);
}
BENCHMARK(DomaineCoursNonAssure);

// Same courses, week and causes as above, but only a yes or no is asked: the gap between the two
// is the price of getting the weeks themselves.
void EstCoursNonAssure(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    TRequetesSubstituts &q = *jeu.Base->RequetesSubstituts;
    for (auto _ : AEtat)
        for (const uint32_t c : jeu.Cours)
            benchmark::DoNotOptimize(q.EstCoursNonAssure(c, jeu.Domaine, ToutesCausesAnnulation));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreCours);
}
BENCHMARK(EstCoursNonAssure);

// Lignes is walked directly, without looking a course up by number, so this is close to the least
// the union can cost.
void NonAssureEnVecteurs(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    for (auto _ : AEtat)
        for (const TLignesCours &l : jeu.Lignes)
            benchmark::DoNotOptimize(UnionEnVecteurs(l, jeu.Domaine, ToutesCausesAnnulation));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreCours);
}
BENCHMARK(NonAssureEnVecteurs);
} // namespace
