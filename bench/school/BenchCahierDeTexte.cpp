// The teacher's weekly homework-book view, on the generated school of the query benchmarks
// (BaseGenereeRequetes.h: 1,500 courses over 36 weeks): an entry for 60 % of the course
// occurrences, each with a content and a work, and a visa on a tenth of them, both lock
// settings on. For each occurrence of one teacher's week the view asks its entry, then
// whether it is locked and whether it is empty. Beside it, the plainest code: the same
// answers precomputed per (course, cycle) in a vector.
#include "school/BaseGenereeRequetes.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/RequetesCahierDeTexte.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/cahierdetextes/VisaCahierDeTexte.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/notation/Evolution.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/restauration/GenrePlat.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// Cycles are numbered 1 to this value, which also sets the row width in Case.
constexpr int NombreSemaines = 36;
// Must stay within 1 to NombreSemaines, since the vector benchmark indexes Drapeaux with it
// directly.
constexpr int32_t SemaineVue = 10;

// Entree at 0 means the course has no entry in that cycle, and the two flags then carry no answer.
struct TDrapeaux {
    uint32_t Entree = 0;
    bool Verrouille = false, Vide = false;
};

// Base is declared first because members are initialised in declaration order, and both Generee
// and Requetes are built from it.
struct TCahiers {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesCahierDeTexte &Requetes = *Base->RequetesCahierDeTexte;
    std::vector<uint32_t> CoursDuProfesseur;
    // Per course number and cycle, as the plain code would keep them.
    std::vector<TDrapeaux> Drapeaux;

    // One row of 37 slots per course number, slot 0 unused as cycles start at 1. Course 2 in cycle
    // 10 lands at 2 * 37 + 10 = 84.
    size_t Case(uint32_t ACours, int32_t ACycle) const {
        return size_t(ACours) * (NombreSemaines + 1) + size_t(ACycle);
    }

    TCahiers() {
        // Both settings go in before the loop, because the lock answers stored in Drapeaux are
        // asked inside it.
        Base->ParametresConfiguration->SetVerrouillerCDTVises(true);
        Base->ParametresConfiguration->SetVerrouillerCDTNonRempliVises(true);
        // The fixed seed gives the same draws on each run. They come from one sequence, so adding
        // or reordering a draw changes all the data that follows.
        std::mt19937 alea(17);
        uint32_t maxCours = 0;
        for (const uint32_t c : Generee.Cours) maxCours = std::max(maxCours, c);
        // Slot 0 of the row after the last is one past the highest index needed: with a highest
        // number of 1500, the size is 1501 * 37 = 55537 and the last slot used is 55536.
        Drapeaux.resize(Case(maxCours + 1, 0));
        for (const uint32_t c : Generee.Cours)
            for (int32_t s = 1; s <= NombreSemaines; ++s) {
                // Draws 0 to 5 go on to create an entry; 6 to 9 leave the slot with Entree at 0.
                if (alea() % 10 >= 6) continue;
                TypeCahierDeTexte e;
                Base->XiCahierDeTexte->ValeursParDefautDe(e);
                e.NumeroCours = c;
                e.NumeroCycle = s;
                const uint32_t entree = Base->XiCahierDeTexte->Creer(e);
                // A third of the entries were opened but never filled in.
                const bool vide = alea() % 3 == 0;
                // An unfilled entry still gets its content row, with an empty paragraph as markup
                // rather than no text.
                const uint32_t contenu = Base->XiContenuDeCours->Creer(TypeContenuDeCours{
                    0, 0, vide ? QString() : QStringLiteral("Séance %1").arg(s),
                    vide ? QStringLiteral("<p><br></p>") : QStringLiteral("<p>Exercices</p>")});
                TypeTravailAFaire t{};
                if (!vide) t.Libelle = QStringLiteral("<p>Lire la page %1</p>").arg(s);
                const uint32_t travail = Base->XiTravailAFaire->Creer(t);
                // The links need the numbers returned for the entry, the content and the work, so
                // they come after all three.
                Base->XiRelationCahierDeTexteElement->Creer(TypeRelationCahierDeTexteElement{
                    0, entree, tGECDT_ContenuDeCours, contenu, 1, 0});
                Base->XiRelationCahierDeTexteElement->Creer(TypeRelationCahierDeTexteElement{
                    0, entree, tGECDT_TravailAFaire, travail, 1, 0});
                if (alea() % 10 == 0) {
                    TypeVisaCahierDeTexte v{};
                    v.NumeroCahierDeTexte = entree;
                    v.GenreIndividu = GIA_Administratif;
                    Base->XiVisaCahierDeTexte->Creer(v);
                }
                // Asked last, once the links and any visa exist, and with the arguments the timed
                // loop uses. The stored answers do not follow later changes to the base.
                Drapeaux[Case(c, s)] = {entree, Requetes.EstCahierDeTexteVerrouille(entree),
                                        Requetes.EstCahierDeTexteVide(entree, true, false)};
            }
        const uint32_t professeur = Generee.Professeurs[0];
        for (const uint32_t n : Base->XiRelationCoursRessource->TousLesNumeros())
            if (const TypeRelationCoursRessource *r = Base->XiRelationCoursRessource->Get(n);
                r->GenreRessource == TypeGenreRessource::Professeur &&
                r->NumeroRessource == professeur)
                CoursDuProfesseur.push_back(r->NumeroCours);
    }
};

// Built on the first call and shared by both benchmarks, which call it before their timed loops so
// that the filling is not measured.
TCahiers &Cahiers() {
    static TCahiers cahiers;
    return cahiers;
}

void CahierDeTexteSemaineProfesseur(benchmark::State &AEtat) {
    TCahiers &c = Cahiers();
    size_t entrees = 0, verrouilles = 0;
    for (auto _ : AEtat) {
        // Reset on each pass, so the counters report one week's view and not a sum over the
        // iterations.
        entrees = verrouilles = 0;
        for (const uint32_t cours : c.CoursDuProfesseur) {
            const uint32_t e = c.Base->XiCahierDeTexte->NumeroDuCoursEtCycle(cours, SemaineVue);
            if (e == 0) continue;
            ++entrees;
            const bool verrouille = c.Requetes.EstCahierDeTexteVerrouille(e);
            const bool vide = c.Requetes.EstCahierDeTexteVide(e, true, false);
            verrouilles += verrouille;
            benchmark::DoNotOptimize(vide);
        }
    }
    AEtat.counters["seances"] = double(c.CoursDuProfesseur.size());
    AEtat.counters["entrees"] = double(entrees);
    AEtat.counters["verrouillees"] = double(verrouilles);
}
BENCHMARK(CahierDeTexteSemaineProfesseur)->Unit(benchmark::kMicrosecond);

void CahierDeTexteSemaineProfesseurDrapeaux(benchmark::State &AEtat) {
    TCahiers &c = Cahiers();
    size_t entrees = 0;
    for (auto _ : AEtat) {
        entrees = 0;
        for (const uint32_t cours : c.CoursDuProfesseur) {
            // Stays in bounds only while the teacher's course numbers do not exceed the largest in
            // Generee.Cours, which sized the vector.
            const TDrapeaux &d = c.Drapeaux[c.Case(cours, SemaineVue)];
            if (d.Entree == 0) continue;
            ++entrees;
            benchmark::DoNotOptimize(d.Verrouille);
            benchmark::DoNotOptimize(d.Vide);
        }
    }
    AEtat.counters["entrees"] = double(entrees);
}
BENCHMARK(CahierDeTexteSemaineProfesseurDrapeaux)->Unit(benchmark::kMicrosecond);

} // namespace
