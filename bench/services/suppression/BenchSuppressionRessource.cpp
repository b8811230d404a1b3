// The teacher gatherer over a school of courses and marks, beside the plainest code reading
// the same relations from std vectors; then the course gatherer on bases of growing size for
// the same requested courses, and for growing requested courses on one base.
#include "services/suppression/SuppressionCours.h"
#include "services/suppression/SuppressionProfesseurs.h"

#include "services/Services.h"

#include "calc/Calc.h"

#include "verify/Verify.h"

#include "stored/Stored.h"

#include "queries/Queries.h"

#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationDevoirService.h"

#include "data/Data.h"

#include "core/Core.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Starting every layer is the constructor's whole work, so that holding one object is enough.
// TEcole keeps it as a local static: the calls run once, before the first base is made, however
// many schools the benchmarks build.
struct TDemarrageSuppression {
    TDemarrageSuppression() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
        InitialiserQueries();
        InitialiserStored();
        InitialiserCalc();
        InitialiserVerify();
        InitialiserServicesMetier();
    }
};

// The pool of teachers bounds what Demandes may be asked for, and its size fixes how courses are
// shared out: with 1,500 courses each teacher has 30, 15 as first teacher and 15 as second.
constexpr int NombreProfesseurs = 100;
constexpr int NombreDemandes = 10;

// ACours simple courses, each with two teachers over half the weeks each (so that each
// teacher leaves the course with weeks of its own), one service per teacher and AMarques
// marks spread over tests of ten pupils.
struct TEcole {
    TPtr<TBaseEcoleEssai> Base;
    std::vector<uint32_t> Professeurs;

    // Rows are made in the order in which they refer to each other, since each later row stores
    // the number Creer returned for an earlier one: subject, class and period, then teachers and
    // services, then tests and marks, then courses and their relations.
    TEcole(int ACours, int AMarques) {
        static const TDemarrageSuppression demarrage;
        (void)demarrage;
        Base = CreerBaseEcoleEssai();
        TBaseEcoleEssai &b = *Base;
        TypeMatiere m = b.XiMatiere->Defaut();
        m.Code = m.Libelle = QStringLiteral("MATHS");
        const uint32_t maths = b.XiMatiere->Creer(m);
        const uint32_t classe = b.CreerClasse(QStringLiteral("3A"));
        TypePeriodeNotation p = b.XiPeriodeNotation->Defaut();
        p.Libelle = p.Abreviation = QStringLiteral("P1");
        const uint32_t periode = b.XiPeriodeNotation->Creer(p);
        std::vector<uint32_t> services, eleves;
        for (int i = 0; i < NombreProfesseurs; ++i) {
            Professeurs.push_back(b.XiProfesseur->Creer(
                b.NouveauProfesseur(QStringLiteral("P%1").arg(i), QStringLiteral("Léo"))));
            TypeService s;
            b.XiService->ValeursParDefautDe(s);
            s.NumeroMatiere = maths;
            s.NumeroClasse = classe;
            s.NumeroProfesseur = Professeurs.back();
            const uint32_t n = b.XiService->Creer(s);
            // The service is its own parent. Its Ident is read back from the stored row after
            // Creer, so the link takes a second write through Modifier.
            s = b.XiService->GetExistant(n);
            s.IdentServicePere = s.Ident;
            b.XiService->Modifier(n, s);
            services.push_back(n);
        }
        for (int i = 0; i < 10; ++i) eleves.push_back(b.CreerEleve(QStringLiteral("E%1").arg(i)));
        // Ten marks make one test, so 2,000 marks give 200 tests and each of the 100 services gets
        // two: tests 0 and 100 go to service 0. A remainder is dropped (25 marks give 2 tests, 20
        // marks), and 0 gives neither tests nor marks.
        for (int i = 0; i < AMarques / 10; ++i) {
            TypeDevoir d = b.XrEverer->Defaut();
            d.NumeroService = services[size_t(i) % services.size()];
            d.DateDevoir = d.DateCreation = 44500 + i;
            // Counting from 1 gives each test a distinct, non-zero identifier.
            d.IdentifiantGUID.D1 = uint32_t(i + 1);
            const uint32_t devoir = b.XrEverer->Creer(d);
            // The relation names the same service as the test itself. The vector benchmark goes
            // from service to test through these rows, not through the test's own field.
            b.XiRelationDevoirService->Creer(
                TypeRelationDevoirService{0, devoir, d.NumeroService, periode, 0});
            for (const uint32_t e : eleves) {
                TypeNoteDEleve note = b.XiNoteDEleve->Defaut();
                note.NumeroDevoir = devoir;
                note.NumeroEleve = e;
                note.Note = 10;
                b.XiNoteDEleve->Creer(note);
            }
        }
        TypeDomaine premiere, seconde;
        // Bit s stands for week s and bit 0 stays clear. Weeks 1 to 31 go to the first half and 32
        // to 62 to the second, so the halves never overlap.
        for (uint32_t s = 1; s <= 62; ++s)
            (s <= 31 ? premiere : seconde).Valeur |= uint64_t(1) << s;
        for (int i = 0; i < ACours; ++i) {
            TypeCours c;
            b.XiCours->ValeursParDefautDe(c);
            c.Duree = 1;
            c.DomainePotentiel = c.DomaineCours = DomainePlein;
            const uint32_t cours = b.XiCours->Creer(c);
            for (int k = 0; k < 2; ++k) {
                TypeRelationCoursRessource r = b.XiRelationCoursRessource->Defaut();
                r.NumeroCours = cours;
                r.GenreRessource = TypeGenreRessource::Professeur;
                // The second teacher sits 37 places after the first, modulo 100: course 0 has
                // teachers 0 and 37, course 70 has 70 and 7. The step must not be a multiple of
                // the number of teachers, or both halves would fall to the same one.
                r.NumeroRessource = Professeurs[size_t(i + k * 37) % Professeurs.size()];
                r.DomaineRelation = k == 0 ? premiere : seconde;
                b.XiRelationCoursRessource->Creer(r);
            }
        }
    }
    // Takes the first ANombre teachers. ANombre must lie between 0 and the number of teachers, as
    // nothing here checks it before the iterator is advanced.
    TCardinalDynArray Demandes(int ANombre) const {
        return TCardinalDynArray(Professeurs.begin(), Professeurs.begin() + ANombre);
    }
};

void BM_DonneesSuppressionProfesseurs(benchmark::State &AEtat) {
    // The school is built on each call of the function, before the loop, so its cost stays out of
    // the measured time.
    const TEcole ecole(1500, 2000);
    const TCardinalDynArray demandes = ecole.Demandes(NombreDemandes);
    TypeEnsembleCardinal supprimables, refuses, coEnseignement;
    TypeDonneesSuppression donnees;
    for (auto _ : AEtat) {
        DonneesSuppressionProfesseurs(supprimables, *ecole.Base, demandes, true, {}, {DBSC_Notes},
                                      {}, refuses, donnees, coEnseignement);
        benchmark::DoNotOptimize(donnees.Listes.data());
    }
}
BENCHMARK(BM_DonneesSuppressionProfesseurs)->Unit(benchmark::kMicrosecond);

// The same answer from vectors: each teacher's services and the tests with a mark, each
// teacher's courses and, per course, whether the requested teachers leave weeks empty.
void BM_DonneesSuppressionProfesseurs_Vecteurs(benchmark::State &AEtat) {
    const TEcole ecole(1500, 2000);
    const TBaseEcoleEssai &b = *ecole.Base;
    const TCardinalDynArray demandes = ecole.Demandes(NombreDemandes);
    struct TRelation {
        uint32_t Cours, Professeur;
        uint64_t Semaines;
    };
    // These indexes are filled before the loop, so the timed part only looks up and combines;
    // reading the base's tables is not counted.
    std::map<uint32_t, std::vector<uint32_t>> servicesParProfesseur, devoirsParService,
        coursParProfesseur;
    std::map<uint32_t, std::vector<TRelation>> relationsParCours;
    std::map<uint32_t, int> notesParDevoir;
    for (const uint32_t s : b.XiService->TousLesNumeros())
        servicesParProfesseur[b.XiService->GetExistant(s).NumeroProfesseur].push_back(s);
    for (const uint32_t r : b.XiRelationDevoirService->TousLesNumeros()) {
        const TypeRelationDevoirService &l = b.XiRelationDevoirService->GetExistant(r);
        devoirsParService[l.NumeroService].push_back(l.NumeroDevoir);
    }
    // Counts marks per test. A test without marks has no entry, and the lookup in the loop then
    // yields 0, which leaves its teacher deletable.
    for (const uint32_t n : b.XiNoteDEleve->TousLesNumeros())
        ++notesParDevoir[b.XiNoteDEleve->GetExistant(n).NumeroDevoir];
    for (const uint32_t r : b.XiRelationCoursRessource->TousLesNumeros()) {
        const TypeRelationCoursRessource &l = b.XiRelationCoursRessource->GetExistant(r);
        relationsParCours[l.NumeroCours].push_back(
            {l.NumeroCours, l.NumeroRessource, l.DomaineRelation.Valeur});
        coursParProfesseur[l.NumeroRessource].push_back(l.NumeroCours);
    }
    for (auto _ : AEtat) {
        std::vector<uint32_t> notes, aSupprimer, aModifier, vus;
        std::vector<uint32_t> supprimables(demandes.begin(), demandes.end());
        const auto demande = [&](uint32_t p) {
            return std::find(demandes.begin(), demandes.end(), p) != demandes.end();
        };
        for (const uint32_t p : demandes)
            for (const uint32_t s : servicesParProfesseur[p])
                for (const uint32_t d : devoirsParService[s])
                    if (notesParDevoir[d] > 0) {
                        notes.push_back(d);
                        // The first marked test takes the teacher out; for later ones remove finds
                        // nothing and the erase is empty. Here each of the ten teachers has two
                        // marked tests, so notes ends with 20 entries and supprimables with none.
                        supprimables.erase(std::remove(supprimables.begin(), supprimables.end(), p),
                                           supprimables.end());
                    }
        for (const uint32_t p : demandes)
            for (const uint32_t c : coursParProfesseur[p]) {
                // A course held by two requested teachers is reached once through each, and must
                // be classed only once.
                if (std::find(vus.begin(), vus.end(), c) != vus.end()) continue;
                vus.push_back(c);
                // A course is to be deleted when the requested teachers hold at least one week
                // that no other teacher covers. For course 0 with teacher 0 requested, siens has
                // weeks 1 to 31 and autres 32 to 62, so siens & ~autres is not zero. Had teacher
                // 37 held all 62 weeks, the course would only be modified.
                uint64_t siens = 0, autres = 0;
                for (const TRelation &r : relationsParCours[c])
                    (demande(r.Professeur) ? siens : autres) |= r.Semaines;
                ((siens & ~autres) ? aSupprimer : aModifier).push_back(c);
            }
        // The lists were filled teacher by teacher; sorting puts them in ascending number order
        // whatever the order of the requests.
        std::sort(notes.begin(), notes.end());
        std::sort(aSupprimer.begin(), aSupprimer.end());
        benchmark::DoNotOptimize(notes.data());
        benchmark::DoNotOptimize(aSupprimer.data());
        benchmark::DoNotOptimize(aModifier.data());
    }
}
BENCHMARK(BM_DonneesSuppressionProfesseurs_Vecteurs)->Unit(benchmark::kMicrosecond);

// The requested teachers' courses fixed (10 teachers, about 30 courses each when the base has
// 1,500), the base growing: the gatherer reads only what the requested resources hold.
void BM_DonneesSuppressionCours_Base(benchmark::State &AEtat) {
    const int cours = int(AEtat.range(0));
    const TEcole ecole(cours, 0);
    // As many courses per requested teacher whatever the base: a share of the teachers.
    const int nombre = std::max(1, NombreDemandes * 1500 / cours);
    // With 1,500, 3,000 and 6,000 courses a teacher has 30, 60 and 120, and 10, 5 and 2 teachers
    // are requested (2.5 is cut to 2). That makes 300, 300 and 240 courses, so the last size has
    // slightly less to gather. The bounds keep the request between one teacher and all of them.
    const TCardinalDynArray demandes = ecole.Demandes(std::min(nombre, NombreProfesseurs));
    TypeEnsembleCardinal supprimables;
    TypeDonneesSuppression donnees;
    for (auto _ : AEtat) {
        DonneesSuppressionCours(supprimables, *ecole.Base, TypeGenreRessource::Professeur, demandes,
                                true, {}, {}, {}, donnees);
        benchmark::DoNotOptimize(donnees.Listes.data());
    }
    // Read once after the loop, this shows how many courses the gatherer classed, so that times
    // for different bases can be set against the work done.
    AEtat.counters["cours_examines"] = double(donnees[DBSC_CoursNormalASupprimer].Count() +
                                              donnees[DBSC_CoursNormalAModifier].Count());
}
BENCHMARK(BM_DonneesSuppressionCours_Base)
    ->Arg(1500)
    ->Arg(3000)
    ->Arg(6000)
    ->Unit(benchmark::kMicrosecond);

// One base, more requested teachers: linear in their courses.
void BM_DonneesSuppressionCours_Demandes(benchmark::State &AEtat) {
    // Static, so the four arguments and repeated calls share one school. The measured call must
    // therefore leave the base as it found it.
    static const TEcole ecole(1500, 0);
    const TCardinalDynArray demandes = ecole.Demandes(int(AEtat.range(0)));
    TypeEnsembleCardinal supprimables;
    TypeDonneesSuppression donnees;
    for (auto _ : AEtat) {
        DonneesSuppressionCours(supprimables, *ecole.Base, TypeGenreRessource::Professeur, demandes,
                                true, {}, {}, {}, donnees);
        benchmark::DoNotOptimize(donnees.Listes.data());
    }
    // N is the number of teachers, not of courses. Up to 20 teachers no course has two requested
    // ones, giving 150, 300 and 600 courses; with 40, teachers 0 to 2 share 45 courses with 37 to
    // 39, giving 1,155 instead of 1,200, a little under a straight line.
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_DonneesSuppressionCours_Demandes)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace
