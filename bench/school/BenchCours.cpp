// The course reads the grids and solvers make constantly (GetPlace, GetEtat,
// GetPlaceEtDuree over 5,000 courses, half of them children), the key lookups CoursFilsDe and
// CoursDeMatiere, and the creation of 5,000 courses through 18 indexes and 8 references,
// each beside the same work on a plain std::vector of the records.
#include "core/Core.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Site.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/LibelleCours.h"
#include "school/cours/Matiere.h"
#include "school/cours/Modalite.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/cours/Ponderation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

namespace {
// Measures the course table's reads, key lookups and creation, pairing each measurement with
// equivalent work on plain vectors. The libraries are initialised before main, then Jeu() builds
// and fills one base on its first call; the read and lookup benchmarks share that base and must
// leave it unchanged. The vector versions copy their rows from it before their timed loop. The two
// creation benchmarks stay out of the shared base: one fills a new base per iteration, the other
// appends records to a new vector while checking references against a base that holds no courses.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
// Constructed during static initialisation, so the three libraries are ready before a benchmark
// body creates a base. The bases themselves are created inside functions, hence later.
const TDemarrage Demarrage;

// Must stay a multiple of 4: Remplir makes 1250 rounds of four courses, and the creation
// benchmarks report this constant as their item count, so 5001 would still create 5000 courses but
// count one more.
constexpr int NombreCours = 5000;
constexpr int NombreMatieres = 50;
constexpr int NombreRecherches = 1024;

// A quarter fathers, a quarter simple courses, half children (two per father); fathers
// alternately placed and to place.
struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<uint32_t> Matieres;
    std::vector<uint32_t> Numeros;
    std::vector<uint32_t> Peres;

    // Creates the subjects but no course, so that the creation benchmark can build this part
    // untimed and time Remplir alone.
    TJeu() {
        TXiMatiere &m = *Base->XiMatiere;
        for (int i = 0; i < NombreMatieres; ++i) {
            TypeMatiere r;
            // The defaults come first, since filling them in later could overwrite the label.
            m.ValeursParDefautDe(r);
            r.Libelle = QString::number(i);
            Matieres.push_back(m.Creer(r));
        }
    }
    // Builds a record without storing it; subject, place and state all follow from the index.
    // Index 42 gives Matieres[42], place 2 (42 % 40) and, being even, APoser. Matieres must not be
    // empty, as its size is the divisor.
    TypeCours Ligne(int AIndice, TypeParenteCours AParente, uint32_t APere) const {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Parente = AParente;
        r.NumeroCoursPere = APere;
        r.NumeroMatiere = Matieres[size_t(AIndice) % Matieres.size()];
        r.Place = uint32_t(AIndice % 40);
        r.Duree = 2;
        r.Etat = AIndice % 2 ? Pose : APoser;
        r.DomaineCours = TypeDomaine(0b110);
        return r;
    }
    // Adds father, simple course and two children per round; the father goes first because the
    // children store the number it receives. A second call would append another 5000 courses to
    // the same lists.
    void Remplir() {
        TXiCours &c = *Base->XiCours;
        for (int i = 0; i < NombreCours / 4; ++i) {
            const uint32_t pere = c.Creer(Ligne(i, CoursPere, 0));
            Peres.push_back(pere);
            Numeros.push_back(pere);
            Numeros.push_back(c.Creer(Ligne(i, CoursSimple, 0)));
            // The children take indices i and i + 1, so father 3 at place 3 has children whose
            // stored places are 3 and 4.
            for (int f = 0; f < 2; ++f) Numeros.push_back(c.Creer(Ligne(i + f, CoursFils, pere)));
        }
    }
};

// Built and filled once, on the first call, which the benchmarks make before their timed loop.
TJeu &Jeu() {
    static TJeu jeu = [] {
        TJeu j;
        j.Remplir();
        return j;
    }();
    return jeu;
}

// The same records in a vector indexed by number, the father found by its number.
struct TVecteurCours {
    std::vector<TypeCours> Lignes;
    explicit TVecteurCours(const TJeu &AJeu) {
        const TXiCours &c = *AJeu.Base->XiCours;
        // One slot beyond the table's count, so that a number equal to that count is still a valid
        // index. Slots without a course keep a default record.
        Lignes.resize(c.NombreEmplacements() + 1);
        for (const uint32_t n : AJeu.Numeros) Lignes[n] = *c.Get(n);
    }
    // Exactly these two states count as unplaced; any other makes a child's place relative to its
    // father's.
    static bool NonPlace(TypeEtatCours AEtat) { return AEtat == EnEchec || AEtat == APoser; }
    // A child's stored place is an offset from its father's place once the father is placed.
    // Father 3 is Pose at place 3, so its children come out at 6 and 7; father 2 is APoser, so
    // both its children report 2 and their own offsets are ignored.
    uint32_t Place(uint32_t ANumero) const {
        const TypeCours &r = Lignes[ANumero];
        if (r.Parente != CoursFils) return r.Place;
        const TypeCours &p = Lignes[r.NumeroCoursPere];
        return NonPlace(p.Etat) ? p.Place : p.Place + r.Place;
    }
    // A child's own state is never read here: the second child of father 2 is stored as Pose, yet
    // the answer is the father's APoser.
    TypeEtatCours Etat(uint32_t ANumero) const {
        const TypeCours &r = Lignes[ANumero];
        return r.Parente == CoursFils ? Lignes[r.NumeroCoursPere].Etat : r.Etat;
    }
    // Only the place is resolved through the father; duration, period and domain come from the
    // course's own row.
    TypePlaceEtDuree PlaceEtDuree(uint32_t ANumero) const {
        const TypeCours &r = Lignes[ANumero];
        return TypePlaceEtDuree::Create(Place(ANumero), r.Duree, r.Periode, r.DomaineCours);
    }
};

void BM_Cours_GetPlace(benchmark::State &AEtat) {
    const TJeu &j = Jeu();
    for (auto _ : AEtat)
        for (const uint32_t n : j.Numeros) benchmark::DoNotOptimize(j.Base->XiCours->GetPlace(n));
    // One iteration visits all the courses, so the item count turns the result into a rate per
    // course, comparable with the vector version.
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(j.Numeros.size()));
}
BENCHMARK(BM_Cours_GetPlace);

void BM_Vecteur_Place(benchmark::State &AEtat) {
    // Copied before the timed loop, so the cost of building the vector is not measured.
    const TVecteurCours v(Jeu());
    for (auto _ : AEtat)
        for (const uint32_t n : Jeu().Numeros) benchmark::DoNotOptimize(v.Place(n));
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(Jeu().Numeros.size()));
}
BENCHMARK(BM_Vecteur_Place);

void BM_Cours_GetEtat(benchmark::State &AEtat) {
    const TJeu &j = Jeu();
    for (auto _ : AEtat)
        for (const uint32_t n : j.Numeros) benchmark::DoNotOptimize(j.Base->XiCours->GetEtat(n));
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(j.Numeros.size()));
}
BENCHMARK(BM_Cours_GetEtat);

void BM_Vecteur_Etat(benchmark::State &AEtat) {
    const TVecteurCours v(Jeu());
    for (auto _ : AEtat)
        for (const uint32_t n : Jeu().Numeros) benchmark::DoNotOptimize(v.Etat(n));
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(Jeu().Numeros.size()));
}
BENCHMARK(BM_Vecteur_Etat);

void BM_Cours_GetPlaceEtDuree(benchmark::State &AEtat) {
    const TJeu &j = Jeu();
    for (auto _ : AEtat)
        for (const uint32_t n : j.Numeros)
            benchmark::DoNotOptimize(j.Base->XiCours->GetPlaceEtDuree(n));
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(j.Numeros.size()));
}
BENCHMARK(BM_Cours_GetPlaceEtDuree);

void BM_Vecteur_PlaceEtDuree(benchmark::State &AEtat) {
    const TVecteurCours v(Jeu());
    for (auto _ : AEtat)
        for (const uint32_t n : Jeu().Numeros) benchmark::DoNotOptimize(v.PlaceEtDuree(n));
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(Jeu().Numeros.size()));
}
BENCHMARK(BM_Vecteur_PlaceEtDuree);

// Draws 1024 keys with repetition. The fixed seed gives the table and vector benchmarks the same
// keys in the same order when they pass the same list. An empty list would divide by zero.
template <class T> std::vector<T> Tirages(const std::vector<T> &AValeurs) {
    std::mt19937 alea(11);
    std::vector<T> r;
    for (int i = 0; i < NombreRecherches; ++i) r.push_back(AValeurs[alea() % AValeurs.size()]);
    return r;
}

void BM_Cours_CoursFilsDe(benchmark::State &AEtat) {
    const TJeu &j = Jeu();
    const std::vector<uint32_t> peres = Tirages(j.Peres);
    for (auto _ : AEtat)
        for (const uint32_t p : peres) benchmark::DoNotOptimize(j.Base->XiCours->CoursFilsDe(p));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Cours_CoursFilsDe);

// (key, number) pairs sorted, the key's rows by equal_range, copied out as the table does.
template <class K> struct TCleTriee {
    // Chercher uses binary search, so Trier must run after the last insertion and before the first
    // lookup. Rows sort by key, then by number.
    std::vector<std::pair<K, uint32_t>> Entrees;
    void Trier() { std::sort(Entrees.begin(), Entrees.end()); }
    // Returns the numbers whose key lies in [ADebut, AFin), the end excluded; an absent key gives
    // an empty vector. Pairing each bound with number 0 places it before all the rows of that key.
    std::vector<uint32_t> Chercher(const K &ADebut, const K &AFin) const {
        const auto debut =
            std::lower_bound(Entrees.begin(), Entrees.end(), std::pair<K, uint32_t>{ADebut, 0});
        // Searching from debut onwards is valid only if ADebut does not exceed AFin.
        const auto fin = std::lower_bound(debut, Entrees.end(), std::pair<K, uint32_t>{AFin, 0});
        std::vector<uint32_t> r;
        for (auto it = debut; it != fin; ++it) r.push_back(it->second);
        return r;
    }
};

void BM_Vecteur_FilsDe(benchmark::State &AEtat) {
    const TJeu &j = Jeu();
    TCleTriee<uint32_t> v;
    // Only children enter the index, under their father's number, so a lookup from p to p + 1
    // returns that father's two children.
    for (const uint32_t n : j.Numeros)
        if (const TypeCours *r = j.Base->XiCours->Get(n); r->Parente == CoursFils)
            v.Entrees.push_back({r->NumeroCoursPere, n});
    v.Trier();
    const std::vector<uint32_t> peres = Tirages(j.Peres);
    for (auto _ : AEtat)
        for (const uint32_t p : peres) benchmark::DoNotOptimize(v.Chercher(p, p + 1));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Vecteur_FilsDe);

// Subjects are dealt out evenly: 5000 courses over 50 subjects make 100 rows per lookup, against
// two for the children of a father.
void BM_Cours_CoursDeMatiere(benchmark::State &AEtat) {
    const TJeu &j = Jeu();
    const std::vector<uint32_t> matieres = Tirages(j.Matieres);
    for (auto _ : AEtat)
        for (const uint32_t m : matieres)
            benchmark::DoNotOptimize(j.Base->XiCours->CoursDeMatiere(m));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Cours_CoursDeMatiere);

void BM_Vecteur_DeMatiere(benchmark::State &AEtat) {
    const TJeu &j = Jeu();
    // The subject, then the place descending.
    TCleTriee<std::pair<uint32_t, int64_t>> v;
    for (const uint32_t n : j.Numeros) {
        const TypeCours *r = j.Base->XiCours->Get(n);
        // Negating the place makes an ascending sort yield descending places: 10 and 3 become -10
        // and -3. The widening to 64 bits comes first because negating an unsigned 32-bit value
        // would wrap.
        v.Entrees.push_back({{r->NumeroMatiere, -int64_t(r->Place)}, n});
    }
    v.Trier();
    const std::vector<uint32_t> matieres = Tirages(j.Matieres);
    // INT64_MIN lies below any negated 32-bit place, so the range from subject m to m + 1 takes
    // every row of m and none of the next.
    for (auto _ : AEtat)
        for (const uint32_t m : matieres)
            benchmark::DoNotOptimize(v.Chercher({m, INT64_MIN}, {m + 1, INT64_MIN}));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Vecteur_DeMatiere);

void BM_Cours_Creer(benchmark::State &AEtat) {
    // An optional lets each iteration destroy the old base and construct a new one in place, both
    // while the timer is paused.
    std::optional<TJeu> j;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        j.emplace(); // the previous base goes untimed
        AEtat.ResumeTiming();
        j->Remplir();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreCours);
}
BENCHMARK(BM_Cours_Creer)->Unit(benchmark::kMillisecond);

// The same records appended to a vector, the eight references checked by hand against the
// live numbers of their tables.
void BM_Vecteur_Creer(benchmark::State &AEtat) {
    // Never filled with courses: it supplies the subjects, the record builder and the tables that
    // the reference checks query.
    const TJeu modele;
    const TBaseEcoleEssai &b = *modele.Base;
    // Zero means no reference and passes only where ANulOk allows it, without querying the table.
    const auto existe = [](const TXiClientServeur_ &ATable, uint32_t ANumero, bool ANulOk) {
        return ANumero == 0 ? ANulOk : ATable.Existe(ANumero);
    };
    for (auto _ : AEtat) {
        std::vector<TypeCours> v;
        v.reserve(NombreCours + 1);
        // Slot 0 is a filler, so real numbers start at 1 and 0 can mean no father. The reserve
        // above counts it, which avoids any reallocation while appending.
        v.push_back({});
        // Returns the new number, or 0 without appending when a reference fails.
        const auto ajouter = [&](TypeCours ARecord) {
            // A father number below the current size belongs to a row already appended, so fathers
            // must be added before their children.
            const bool pereOk = ARecord.NumeroCoursPere == 0 || ARecord.NumeroCoursPere < v.size();
            if (!(pereOk && existe(*b.XiAlternance, ARecord.NumeroAlternance, false) &&
                  existe(*b.XiCalendrier, ARecord.NumeroCalendrier, true) &&
                  existe(*b.XiLibelleCours, ARecord.NumeroLibelle, true) &&
                  existe(*b.XiMatiere, ARecord.NumeroMatiere, false) &&
                  existe(*b.XiModalite, ARecord.NumeroModalite, false) &&
                  existe(*b.XiPonderation, ARecord.NumeroPonderation, false) &&
                  existe(*b.XiSite, ARecord.NumeroSite, true)))
                return uint32_t(0);
            // The size before the append is the index the record is about to occupy, which is also
            // the number returned.
            ARecord.Ident = uint32_t(v.size());
            v.push_back(std::move(ARecord));
            return uint32_t(v.size() - 1);
        };
        for (int i = 0; i < NombreCours / 4; ++i) {
            const uint32_t pere = ajouter(modele.Ligne(i, CoursPere, 0));
            ajouter(modele.Ligne(i, CoursSimple, 0));
            for (int f = 0; f < 2; ++f) ajouter(modele.Ligne(i + f, CoursFils, pere));
        }
        benchmark::DoNotOptimize(v.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreCours);
}
BENCHMARK(BM_Vecteur_Creer)->Unit(benchmark::kMillisecond);
} // namespace
