// A pupil's marks over a trimester among 200,000 mark rows (1,000 pupils in 40 classes, 400
// services, 8,000 assessments of 20 per service over three trimesters, each marked for the 25
// pupils of its class), against filtering a plain vector of the pupil's (date, mark) pairs.
#include "school/BaseEcoleEssai.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"
#include "school/types/Note.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Times two queries on one pupil's marks in the second trimester, the date of the last mark and
// the list of marks, each against a scan of a vector. TEcoleNotee fills the database class by
// class and, for one chosen pupil, also keeps the date and value of each mark. The queries have to
// find that pupil among all the rows, while the scans start from a vector that already holds only
// his 200 marks.
constexpr int NombreClasses = 40, ElevesParClasse = 25, ServicesParClasse = 10,
              DevoirsParService = 20;
constexpr TDateTime DebutAnnee = 45170.0, DureeTrimestre = 90.0;
// The window runs from 45260 to 45349, and the scans include both days.
constexpr TDateTime DebutT2 = DebutAnnee + DureeTrimestre, FinT2 = DebutT2 + DureeTrimestre - 1;

struct TEcoleNotee {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Eleve = 0;
    std::vector<std::pair<TDateTime, TypeNote>> NotesDeLEleve;

    TEcoleNotee() {
        TBaseEcoleEssai &b = *Base;
        const uint32_t professeur = b.XiProfesseur->Creer(b.NouveauProfesseur(u"Pic"_s, u"A"_s));
        std::vector<uint32_t> matieres;
        for (int m = 0; m < ServicesParClasse; ++m) {
            TypeMatiere r;
            b.XiMatiere->ValeursParDefautDe(r);
            r.Code = r.Libelle = u"M"_s + QString::number(m);
            matieres.push_back(b.XiMatiere->Creer(r));
        }
        int compteur = 0;
        for (int c = 0; c < NombreClasses; ++c) {
            const uint32_t classe = b.CreerClasse(u"C"_s + QString::number(c));
            std::vector<uint32_t> eleves;
            for (int e = 0; e < ElevesParClasse; ++e)
                eleves.push_back(b.CreerEleve(u"E"_s + QString::number(c * 100 + e)));
            // The pupil comes from the middle of the middle class (class 20, position 12), so his
            // rows are neither first nor last. He must be chosen before his class is marked, or
            // the copy below would miss marks.
            if (c == NombreClasses / 2) Eleve = eleves[ElevesParClasse / 2];
            for (const uint32_t matiere : matieres) {
                TypeService s;
                b.XiService->ValeursParDefautDe(s);
                s.GenreService = GS_Matiere;
                s.NumeroMatiere = matiere;
                s.NumeroClasse = classe;
                s.NumeroProfesseur = professeur;
                const uint32_t service = b.XiService->Creer(s);
                for (int d = 0; d < DevoirsParService; ++d) {
                    TypeDevoir r;
                    b.XrEverer->ValeursParDefautDe(r);
                    r.NumeroService = service;
                    // Homeworks are 13.5 days apart, shifted by 0 to 3 days depending on the
                    // subject. For d = 6 the offset is at most 84, still in the first trimester; d
                    // = 7 to 13 gives 94.5 to 178.5, inside the second. That makes 7 per service
                    // and 70 for the pupil.
                    r.DateDevoir =
                        DebutAnnee + (d * 3 * DureeTrimestre) / DevoirsParService + (matiere % 4);
                    const uint32_t devoir = b.XrEverer->Creer(r);
                    for (const uint32_t eleve : eleves) {
                        // One mark in 17 is an absence and the others run from 0 to 20, so the
                        // date search has entries to skip.
                        const TypeNote note = (++compteur % 17 == 0) ? NoteAbsent : compteur % 21;
                        b.XiNoteDEleve->Creer(TypeNoteDEleve{0, note, eleve, devoir, {}});
                        // Pairs are added service by service, so the vector is not in date order
                        // and a scan cannot stop at the first date past the window.
                        if (eleve == Eleve) NotesDeLEleve.emplace_back(r.DateDevoir, note);
                    }
                }
            }
        }
    }
};
// The 200,000 rows are created once, on the first call, and shared by the four benchmarks.
TEcoleNotee &Ecole() {
    static TEcoleNotee ecole;
    return ecole;
}

void BM_Notes_DateDerniereNoteDEleveEntreLesDates(benchmark::State &AEtat) {
    const TEcoleNotee &e = Ecole();
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(
            e.Base->XiNoteDEleve->DateDerniereNoteDEleveEntreLesDates(e.Eleve, DebutT2, FinT2));
}
BENCHMARK(BM_Notes_DateDerniereNoteDEleveEntreLesDates);

void BM_Notes_DateDerniere_Vecteur(benchmark::State &AEtat) {
    const TEcoleNotee &e = Ecole();
    for (auto _ : AEtat) {
        // 0.0 remains when no mark qualifies. Absences are skipped, so a later absence does not
        // move the date.
        TDateTime r = 0.0;
        for (const auto &[date, note] : e.NotesDeLEleve)
            if (date >= DebutT2 && date <= FinT2 && !TXiNoteDEleve::EstAbsence(note))
                r = std::max(r, date);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Notes_DateDerniere_Vecteur);

void BM_Notes_ListeNotesDEleveEntreLesDates(benchmark::State &AEtat) {
    const TEcoleNotee &e = Ecole();
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(
            e.Base->XiNoteDEleve->ListeNotesDEleveEntreLesDates(e.Eleve, DebutT2, FinT2));
}
BENCHMARK(BM_Notes_ListeNotesDEleveEntreLesDates);

void BM_Notes_Liste_Vecteur(benchmark::State &AEtat) {
    const TEcoleNotee &e = Ecole();
    for (auto _ : AEtat) {
        // Positions in the vector are collected, not the marks. Absences stay in this list, unlike
        // in the date search, and the vector grows from empty in each iteration, so its
        // allocations are timed.
        std::vector<size_t> r;
        for (size_t i = 0; i < e.NotesDeLEleve.size(); ++i)
            if (e.NotesDeLEleve[i].first >= DebutT2 && e.NotesDeLEleve[i].first <= FinT2)
                r.push_back(i);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Notes_Liste_Vecteur);
} // namespace
