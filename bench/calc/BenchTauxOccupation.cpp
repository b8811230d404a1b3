// The occupation rate of every teacher and class of the generated school of 1,500 courses
// (BaseGenereeRequetes.h), as the resource lists ask it (options 6: placed courses only, the
// lunch break and the places given back), beside the plainest code doing the same work: one
// pass over the course-resource relations summing each resource's durations into a
// std::vector, a class adding its parts divided by their count (none of the generated parts
// is linked to another, so that is their weight), and the available places of the grid less
// the free half-days and the lunch break, per resource.
#include "school/BaseGenereeRequetes.h"

#include "data/transactions/TransactionBase.h"

#include "calc/noyau/TauxOccupation.h"
#include "school/cours/JourDeCycle.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/types/DemiJournee.h"

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <vector>

namespace {

constexpr uint8_t KOptionsListes = OptionTauxCoursPlacesSeuls | OptionTauxPauseEtPlacesRendues;

struct TEcoleTaux {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee;
    TypeDomaine Annee;

    // The generated courses weekly over the whole year, as the lists see a built timetable.
    TEcoleTaux() {
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
        Generee = RemplirBaseGeneree(*Base);
        Annee = Base->RequetesDomaines->DomaineAnnee();
        SemainesABGenerees(*Base);
        for (uint32_t c : Generee.Cours) {
            TypeCours r = Base->XiCours->GetExistant(c);
            r.Periode = TypeGenrePeriode::SemaineAB;
            r.DomainePotentiel = Annee;
            Base->XiCours->Modifier(c, r);
        }
        tr->Commit();
    }
};

TEcoleTaux &EcoleTaux() {
    static TEcoleTaux e;
    return e;
}

// The sum of the rates, which both sides must give, and the time per resource.
void Compteurs(benchmark::State &AEtat, const TEcoleTaux &AEcole, int64_t ASomme) {
    AEtat.counters["somme_taux"] = double(ASomme);
    AEtat.counters["par_ressource_us"] =
        benchmark::Counter(double(AEtat.iterations()) * double(AEcole.Generee.Professeurs.size() +
                                                               AEcole.Generee.Classes.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TOPRessource_ProfesseursEtClasses(benchmark::State &AEtat) {
    TEcoleTaux &e = EcoleTaux();
    int64_t somme = 0;
    for (auto _ : AEtat) {
        somme = 0;
        for (uint32_t p : e.Generee.Professeurs)
            somme +=
                TOPRessource(*e.Base, TypeGenreRessource::Professeur, p, KOptionsListes, e.Annee);
        for (uint32_t c : e.Generee.Classes)
            somme += TOPRessource(*e.Base, TypeGenreRessource::Classe, c, KOptionsListes, e.Annee);
        benchmark::DoNotOptimize(somme);
    }
    Compteurs(AEtat, e, somme);
}
BENCHMARK(BM_TOPRessource_ProfesseursEtClasses)->Unit(benchmark::kMicrosecond);

// The same rates from plain arrays indexed by resource number: occupied place-weeks (a
// weekly course counting twice, over half-weeks as the rate counts them), the courses over
// the lunch break and the places given back in free half-days, then the grid's places less
// the free half-days and the lunch breaks owed.
void BM_TableauSimple_TauxProfesseursEtClasses(benchmark::State &AEtat) {
    TEcoleTaux &e = EcoleTaux();
    TBaseEcoleEssai &b = *e.Base;
    TParametresGrille &grille = *b.ParametresGrille;
    const uint32_t ppj = grille.GetPlacesParJour(), ppc = grille.GetPlacesParCycle();
    const int32_t jours = int32_t(grille.GetJoursOuvresParCycle());
    const int64_t semaines = e.Annee.NombreCycles();
    const int64_t libres = int64_t(PlacesLibresParSemaine(b));
    const bool demiPension = grille.GetActivationDemiPension();
    const uint32_t debutDP = grille.GetDebutDemiPension(), finDP = grille.GetFinDemiPension();
    const int64_t pause = int64_t(finDP) - int64_t(debutDP);
    std::vector<bool> libre(ppc);
    for (uint32_t p = 0; p < ppc; ++p) {
        const int32_t j = int32_t(p / ppj);
        const bool matin = b.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::Matin, j);
        const bool soir = b.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, j);
        libre[p] = p % ppj < debutDP ? matin : p % ppj >= finDP ? soir : matin && soir;
    }
    struct TRessource {
        int64_t Occupe = 0;
        std::array<int32_t, 21> SurPause{}; // per day of the cycle
        uint64_t Rendues = 0;
    };
    int64_t somme = 0;
    for (auto _ : AEtat) {
        std::vector<TRessource> prof(size_t(b.XiProfesseur->NombreArticles()) + 1),
            classe(size_t(b.XiClasse->NombreArticles()) + 1),
            partie(size_t(b.XiPartieDeClasse->NombreArticles()) + 1);
        for (uint32_t n : b.XiRelationCoursRessource->TousLesNumeros()) {
            const TypeRelationCoursRessource &r = b.XiRelationCoursRessource->GetExistant(n);
            std::vector<TRessource> *t = r.GenreRessource == TypeGenreRessource::Professeur ? &prof
                                         : r.GenreRessource == TypeGenreRessource::Classe ? &classe
                                         : r.GenreRessource == TypeGenreRessource::PartieDivision
                                             ? &partie
                                             : nullptr;
            if (!t) continue;
            const TypeCours &c = b.XiCours->GetExistant(r.NumeroCours);
            if (c.Parente == CoursPere || (c.Etat != Pose && c.Etat != Impose)) continue;
            int64_t w = (c.DomainePotentiel * e.Annee).NombreCycles();
            if (c.Periode == TypeGenrePeriode::SemaineAB || w == 1) w *= 2;
            TRessource &x = (*t)[r.NumeroRessource];
            x.Occupe += w * c.Duree;
            const uint32_t s = c.Place % ppj;
            if (s <= debutDP && s + c.Duree >= finDP) ++x.SurPause[c.Place / ppj % 21];
            for (uint32_t q = c.Place; q < c.Place + c.Duree && q < ppc; ++q)
                if (libre[q]) x.Rendues |= uint64_t(1) << q;
        }
        // Per week: the grid less the free half-days and the breaks owed, plus the breaks
        // the courses cover and the places given back.
        const auto disponible = [&](TypeGenreRessource AGenre, uint32_t ANumero,
                                    const TRessource &AR) {
            int64_t t = int64_t(ppc) - libres + std::popcount(AR.Rendues);
            if (demiPension)
                for (int32_t j = 0; j < jours && j < 21; ++j)
                    if (DoitGarderPauseDejeuner(b, j, AGenre, ANumero))
                        t += pause * (AR.SurPause[size_t(j)] - 1);
            return TypeFractionExacte::Creer(t, 1);
        };
        const auto occupe = [&](const TRessource &AR) {
            return TypeFractionExacte::Creer(AR.Occupe, 2 * semaines);
        };
        somme = 0;
        for (uint32_t p : e.Generee.Professeurs)
            somme += TauxDeFraction(QuotientFractions(
                occupe(prof[p]), disponible(TypeGenreRessource::Professeur, p, prof[p])));
        for (size_t i = 0; i < e.Generee.Classes.size(); ++i) {
            const uint32_t c = e.Generee.Classes[i];
            const std::vector<uint32_t> &parties = e.Generee.PartiesDeClasse[i];
            TypeFractionExacte o = occupe(classe[c]);
            for (uint32_t x : parties)
                o = SommeFractions(
                    o, QuotientFractions(occupe(partie[x]),
                                         TypeFractionExacte::Creer(int64_t(parties.size()), 1)));
            somme += TauxDeFraction(
                QuotientFractions(o, disponible(TypeGenreRessource::Classe, c, classe[c])));
        }
        benchmark::DoNotOptimize(somme);
    }
    Compteurs(AEtat, e, somme);
}
BENCHMARK(BM_TableauSimple_TauxProfesseursEtClasses)->Unit(benchmark::kMicrosecond);

} // namespace
