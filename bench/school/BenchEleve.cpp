// The pupils table on the paths the later queries take: creating 2,000 pupils through 41
// keys and 23 references, then changing one field of each; the name-and-birth look-up; the
// walks over the members of 80 national classes and of 80 training levels. Each beside the
// same work on a plain std::vector of the records.
#include "core/Core.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/classes/Eleve.h"
#include "school/classes/MEF.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/GenreAuthentifiant.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/types/GenresVieScolaire.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
// Its constructor runs during static initialisation, so the three libraries are set up, in this
// order, before a benchmark here creates a base.
const TDemarrage Demarrage;

constexpr int NombreEleves = 2000;
constexpr int NombreClasses = 80;
constexpr int NombreRecherches = 1024;

QString NomClasse(int AIndice) { return u"C%1"_s.arg(AIndice); }

// A base with its classes and training levels, and the records of the pupils to create.
struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Both are indexed by class, 0 to 79, so that entry i of each was made from the same name.
    std::vector<uint32_t> Divisions, MEFs;
    std::vector<TypeEleve> Lignes;
    std::vector<uint32_t> Numeros;

    TJeu() {
        TypeAuthentifiant a{};
        a.GenreAuthentifiant = GAut_ENT;
        a.GenreConnexion = GConnex_Eleves;
        a.Login = TypeLoginChiffre::Create(u"eleve"_s);
        // One login is enough: the pupils below all refer to it, through two fields.
        const uint32_t login = Base->XiAuthentifiant->Creer(a);
        for (int i = 0; i < NombreClasses; ++i) {
            TypeDivisionGEP d{};
            d.Nom = NomClasse(i);
            d.NumeroEtablissementBase =
                Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
            d.NumeroContrat = Base->XiContrat->NumeroContratInitial();
            Divisions.push_back(Base->XiDivisionGEP->Creer(d));
            TypeMEF m;
            Base->XiMEF->ValeursParDefautDe(m);
            m.Formation = NomClasse(i);
            MEFs.push_back(Base->XiMEF->Creer(m));
        }
        std::mt19937 alea(7);
        for (int i = 0; i < NombreEleves; ++i) {
            TypeEleve r;
            Base->XiEleve->ValeursParDefautDe(r);
            // Names and first names repeat, but the birth date 38000 + i differs for each pupil,
            // so the name-and-birth key stays unique. The random names also make the keys arrive
            // out of order, which spreads the insertions over a sorted index.
            r.Nom = u"Nom%1"_s.arg(alea() % 1500);
            r.Prenom = u"Prénom%1"_s.arg(i % 37);
            r.InfoNaissance.Date = 38000 + i;
            // Only the odd pupils get a national number, 1,000 of the 2,000; the others leave it
            // empty.
            if (i % 2) r.NumeroNational = u"N%1"_s.arg(i);
            r.NumeroAuthentifiant = login;
            r.NumeroAuthentifiantENT = login;
            // The class is given by name and the training level by number, both from i % 80, so
            // each class and each level has 2,000 / 80 = 25 pupils.
            r.NomDivisionGEP = NomClasse(i % NombreClasses);
            r.ScolariteActive.NumeroMEF = MEFs[size_t(i % NombreClasses)];
            Lignes.push_back(r);
        }
    }
    // Kept apart from the constructor so that the creations can be timed alone. Call it once per
    // object: Numeros[i] must remain the number of Lignes[i], and a second call would append to
    // the list.
    void Remplir() {
        for (const TypeEleve &r : Lignes) Numeros.push_back(Base->XiEleve->Creer(r));
    }
};

TJeu &Jeu() {
    // Filled once and then shared by the look-ups and walks, which must leave it unchanged. The
    // creation benchmark builds its own instead, as it needs a base without these pupils.
    static TJeu j = [] {
        TJeu r;
        r.Remplir();
        return r;
    }();
    return j;
}

// The plain side: the records in a vector, the three unique keys (name and birth, national
// number, and the identifier) in sorted vectors kept by hand, the references checked by
// bounds.
struct TVecteur {
    using TCleNom = std::tuple<QString, QString, double, uint32_t>;
    std::vector<TypeEleve> Lignes;
    std::vector<TCleNom> Noms;
    std::vector<std::pair<QString, uint32_t>> Nationaux;
    std::vector<std::pair<uint32_t, uint32_t>> Idents;

    bool Creer(const TypeEleve &ALigne, uint32_t ABorneMEF) {
        // The refusals come before the first insertion, so a refused record leaves the four
        // vectors as they were.
        if (ALigne.ScolariteActive.NumeroMEF > ABorneMEF) return false;
        // Numbers start at 1, which leaves 0 for the search keys.
        const auto n = uint32_t(Lignes.size() + 1);
        // With 0 in last place the key sorts before a stored entry with the same name, first name
        // and date, so lower_bound stops on that entry if there is one. The test after it
        // therefore compares the first three parts and leaves the number out.
        const TCleNom cle{ALigne.Nom, ALigne.Prenom, ALigne.InfoNaissance.Date, 0};
        const auto ou = std::lower_bound(Noms.begin(), Noms.end(), cle);
        if (ou != Noms.end() && std::get<0>(*ou) == ALigne.Nom &&
            std::get<1>(*ou) == ALigne.Prenom && std::get<2>(*ou) == ALigne.InfoNaissance.Date)
            return false;
        // An empty national number is neither checked nor stored; otherwise the second pupil
        // without one would be refused as a duplicate.
        if (!ALigne.NumeroNational.isEmpty()) {
            const std::pair<QString, uint32_t> c{ALigne.NumeroNational, 0};
            const auto o = std::lower_bound(Nationaux.begin(), Nationaux.end(), c);
            if (o != Nationaux.end() && o->first == ALigne.NumeroNational) return false;
            Nationaux.insert(o, {ALigne.NumeroNational, n});
        }
        // The position found earlier is still valid, as Noms has not changed since. Inserting
        // there keeps the vector sorted without a new search, at the cost of shifting the entries
        // behind it.
        Noms.insert(ou, {ALigne.Nom, ALigne.Prenom, ALigne.InfoNaissance.Date, n});
        // Numbers only grow, so appending is enough to keep this vector sorted.
        Idents.emplace_back(n, n);
        Lignes.push_back(ALigne);
        Lignes.back().Ident = n;
        return true;
    }
};

void BM_Eleve_CreerEtModifier(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        // Building the base, its classes and the records is left out of the time; the creations
        // and changes that follow are what counts.
        AEtat.PauseTiming();
        TJeu j;
        AEtat.ResumeTiming();
        j.Remplir();
        for (const uint32_t n : j.Numeros) {
            // Works on a copy of the whole record, changes one field and hands it back, so
            // Modifier receives a full record each time.
            TypeEleve r = j.Base->XiEleve->GetExistant(n);
            r.NumeroDansEtablissement = u"X"_s;
            j.Base->XiEleve->Modifier(n, r);
        }
        AEtat.PauseTiming();
        // Destroyed here while the clock is stopped; left to the end of the loop body, the base
        // would be torn down on the measured time.
        j.Base.reset();
        AEtat.ResumeTiming();
    }
    // An item is one pupil, created and then modified.
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreEleves);
}
BENCHMARK(BM_Eleve_CreerEtModifier)->Unit(benchmark::kMillisecond);

void BM_Vecteur_CreerEtModifier(benchmark::State &AEtat) {
    // Taken before the loop, so that filling the shared base, if this is its first use, is not
    // timed.
    const std::vector<TypeEleve> &lignes = Jeu().Lignes;
    for (auto _ : AEtat) {
        TVecteur v;
        for (const TypeEleve &r : lignes) benchmark::DoNotOptimize(v.Creer(r, 1u << 20));
        for (TypeEleve &r : v.Lignes) r.NumeroDansEtablissement = u"X"_s;
        benchmark::DoNotOptimize(v.Lignes.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreEleves);
}
BENCHMARK(BM_Vecteur_CreerEtModifier)->Unit(benchmark::kMillisecond);

// The fixed seed gives the table and the vector the same 1,024 picks in the same order. Indices
// run from 0 to AMax - 1, and AMax must not be 0 because of the modulo.
std::vector<size_t> Tirages(size_t AMax) {
    std::mt19937 alea(11);
    std::vector<size_t> r(NombreRecherches);
    for (size_t &i : r) i = alea() % AMax;
    return r;
}

void BM_Eleve_NumeroParNomPrenomDate(benchmark::State &AEtat) {
    TJeu &j = Jeu();
    const std::vector<size_t> tirages = Tirages(j.Lignes.size());
    for (auto _ : AEtat)
        for (const size_t i : tirages) {
            // The key is read from a record that was created, so the searches are for pupils who
            // exist.
            const TypeEleve &r = j.Lignes[i];
            benchmark::DoNotOptimize(
                j.Base->XiEleve->NumeroParNomPrenomDate(r.Nom, r.Prenom, r.InfoNaissance.Date));
        }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Eleve_NumeroParNomPrenomDate);

// The same key in a sorted vector, compared as the table's key does: names ignoring case.
void BM_Vecteur_NomPrenomDate(benchmark::State &AEtat) {
    TJeu &j = Jeu();
    using TCle = std::tuple<QString, QString, double, uint32_t>;
    // The number takes no part in the order, so a search key ending in 0 is equivalent to the
    // stored entry with the same names and date. The sort and the search must share this order, or
    // equal_range would work on a vector not sorted for it.
    const auto inferieur = [](const TCle &A, const TCle &B) {
        if (const int c = std::get<0>(A).compare(std::get<0>(B), Qt::CaseInsensitive)) return c < 0;
        if (const int c = std::get<1>(A).compare(std::get<1>(B), Qt::CaseInsensitive)) return c < 0;
        return std::get<2>(A) < std::get<2>(B);
    };
    std::vector<TCle> cles;
    // Pairs each record with its number by position, which holds because Remplir creates the
    // records in the order of Lignes.
    for (size_t i = 0; i < j.Lignes.size(); ++i)
        cles.emplace_back(j.Lignes[i].Nom, j.Lignes[i].Prenom, j.Lignes[i].InfoNaissance.Date,
                          j.Numeros[i]);
    std::sort(cles.begin(), cles.end(), inferieur);
    const std::vector<size_t> tirages = Tirages(j.Lignes.size());
    for (auto _ : AEtat)
        for (const size_t i : tirages) {
            const TypeEleve &r = j.Lignes[i];
            const auto [debut, fin] =
                std::equal_range(cles.begin(), cles.end(),
                                 TCle{r.Nom, r.Prenom, r.InfoNaissance.Date, 0}, inferieur);
            // An empty range gives 0. Birth dates are distinct, so a range holds one entry at most
            // and its first is the answer.
            benchmark::DoNotOptimize(debut != fin ? std::get<3>(*debut) : 0u);
        }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Vecteur_NomPrenomDate);

void BM_Eleve_ElevesDeDivisionGEP(benchmark::State &AEtat) {
    TJeu &j = Jeu();
    for (auto _ : AEtat)
        for (const uint32_t d : j.Divisions)
            benchmark::DoNotOptimize(j.Base->XiEleve->ElevesDeDivisionGEP(d));
    // An item is one class walked, not one pupil: 80 per iteration.
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreClasses);
}
BENCHMARK(BM_Eleve_ElevesDeDivisionGEP);

void BM_Eleve_ElevesDeMEFActif(benchmark::State &AEtat) {
    TJeu &j = Jeu();
    for (auto _ : AEtat)
        for (const uint32_t m : j.MEFs)
            benchmark::DoNotOptimize(j.Base->XiEleve->ElevesDeMEFActif(m));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreClasses);
}
BENCHMARK(BM_Eleve_ElevesDeMEFActif);

// The members of each class from a vector sorted by class, the numbers copied out.
void BM_Vecteur_MembresDeClasse(benchmark::State &AEtat) {
    TJeu &j = Jeu();
    std::vector<std::pair<uint32_t, uint32_t>> membres;
    // Level first, pupil's number second: the plain sort then groups each level and puts the
    // numbers in ascending order within it.
    for (size_t i = 0; i < j.Lignes.size(); ++i)
        membres.emplace_back(j.Lignes[i].ScolariteActive.NumeroMEF, j.Numeros[i]);
    std::sort(membres.begin(), membres.end());
    for (auto _ : AEtat)
        for (const uint32_t m : j.MEFs) {
            // Only the level is compared, so the 0 beside m is ignored and the range covers the
            // whole level, here 25 entries. Comparing whole pairs would look for a pupil numbered
            // 0 and find nothing.
            const auto [debut, fin] =
                std::equal_range(membres.begin(), membres.end(), std::pair{m, 0u},
                                 [](const auto &A, const auto &B) { return A.first < B.first; });
            // Built anew for each level, so that the cost of producing a result array is counted
            // along with the search; its size is known from the range and reserved at once.
            TCardinalDynArray r;
            r.reserve(fin - debut);
            for (auto i = debut; i != fin; ++i) r.append(i->second);
            benchmark::DoNotOptimize(r);
        }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreClasses);
}
BENCHMARK(BM_Vecteur_MembresDeClasse);
} // namespace
