// The week checks of the course-resource verifier over 2,500 and 5,000 courses (about 4 and 8
// rows each: 10,000 and 20,000 rows): each course has a teacher and a room, and either a
// class or a group with its two components (a class and a part of another class); one group
// course in twenty holds its class over fewer weeks, one course in twenty-five has a row past
// its potential weeks; fathers have two children. A test-only pass of the group-component and
// potential-weeks checks over every row, beside the plainest code finding the same rows: the
// rows copied into a std::map by course and the inclusions tested there.
#include "verify/cours/VerificateurRelationCoursRessource.h"

#include "verify/PasseTestSeul.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <benchmark/benchmark.h>

#include <map>
#include <tuple>
#include <vector>

namespace {

using G = TypeGenreRessource;

// A school of ACours courses whose resource rows carry two kinds of planted fault, read by both
// benchmarks: a group's class present over fewer weeks than the group, and rows reaching outside
// the course's potential weeks. Relations lists the rows in creation order and is what both passes
// go through.
struct TEcoleCours {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TCardinalDynArray Relations;

    explicit TEcoleCours(int32_t ACours) {
        constexpr int32_t KClasses = 40;
        uint32_t classes[KClasses], parties[KClasses], groupes[KClasses];
        for (int32_t c = 0; c < KClasses; ++c) {
            classes[c] = Base->CreerClasse(QStringLiteral("C%1").arg(c));
            TypePartition p;
            Base->XiPartition->ValeursParDefautDe(p);
            p.NumeroClasse = classes[c];
            p.Nom = QStringLiteral("Langues");
            TypePartieDeClasse r;
            Base->XiPartieDeClasse->ValeursParDefautDe(r);
            r.NumeroClasse = classes[c];
            r.NumeroPartition = Base->XiPartition->Creer(p);
            r.Nom = QStringLiteral("Allemand");
            parties[c] = Base->XiPartieDeClasse->Creer(r);
        }
        // A second loop, because group c takes the part of class c + 1, which must already exist;
        // the modulo gives the last group, 39, the part of class 0.
        for (int32_t c = 0; c < KClasses; ++c) {
            TypeGroupe g;
            Base->XiGroupe->ValeursParDefautDe(g);
            g.NomTav = g.NomDorvane = QStringLiteral("G%1").arg(c);
            groupes[c] = Base->XiGroupe->Creer(g);
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, groupes[c], classes[c], G::Classe});
            Base->XiRelationGroupeComposante->Creer(TypeRelationGroupeComposante{
                0, groupes[c], parties[(c + 1) % KClasses], G::PartieDivision});
        }
        const uint32_t prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("PIC"), QStringLiteral("Ana")));
        TypeSalle s;
        Base->XiSalle->ValeursParDefautDe(s);
        s.Nom = QStringLiteral("B12");
        const uint32_t salle = Base->XiSalle->Creer(s);
        const TypeDomaine moitie = TypeDomaine::FromArray({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        uint32_t pere = 0;
        for (int32_t i = 0; i < ACours; ++i) {
            TypeCours c;
            Base->XiCours->ValeursParDefautDe(c);
            c.Duree = 1;
            c.DomainePotentiel = c.DomaineCours = DomainePlein;
            // Its rows reach past its potential weeks.
            if (i % 25 == 3) c.DomainePotentiel = moitie;
            if (i % 10 == 0) c.Parente = CoursPere;
            // Courses go by tens: the first is a father, the next two are its children, the other
            // seven keep the default. The father comes first, so pere already holds its number
            // when courses 1 and 2 read it.
            if (i % 10 == 1 || i % 10 == 2) {
                c.Parente = CoursFils;
                c.NumeroCoursPere = pere;
            }
            const uint32_t cours = Base->XiCours->Creer(c);
            if (i % 10 == 0) pere = cours;
            const auto lier = [&](G AGenre, uint32_t ARessource, TypeDomaine ADomaine) {
                TypeRelationCoursRessource r;
                Base->XiRelationCoursRessource->ValeursParDefautDe(r);
                r.NumeroCours = cours;
                r.GenreRessource = AGenre;
                r.NumeroRessource = ARessource;
                r.DomaineRelation = ADomaine;
                Relations.append(Base->XiRelationCoursRessource->Creer(r));
            };
            lier(G::Professeur, prof, DomainePlein);
            lier(G::Salle, salle, DomainePlein);
            const int32_t k = i % KClasses;
            // Two courses in five are group courses with five rows, the others have three: 3.8
            // rows on average, or 9,500 for 2,500 courses. The class and part linked here are the
            // very components given to groupes[k] above, so each component has a row of its own.
            if (i % 5 < 2) {
                lier(G::Groupe, groupes[k], DomainePlein);
                // Courses 1, 21, 41 and so on, 125 out of 2,500, hold their class over moitie
                // while the group keeps DomainePlein. They never coincide with the courses of
                // reduced potential weeks (3, 28, 53...), which leave 3 modulo 5 and so have no
                // group.
                lier(G::Classe, classes[k], i % 20 == 1 ? moitie : DomainePlein);
                lier(G::PartieDivision, parties[(k + 1) % KClasses], DomainePlein);
            } else {
                lier(G::Classe, classes[k], DomainePlein);
            }
        }
    }
};

void BM_SemainesRelationCoursRessource(benchmark::State &AEtat) {
    TEcoleCours &e = EcoleDeTaille<TEcoleCours>(int32_t(AEtat.range(0)));
    int32_t fautes = 0;
    for (auto _ : AEtat) {
        // The two checks are added into one counter, so a row failing both counts twice; the plain
        // pass adds them up the same way.
        fautes = PasseTestSeul<TVerificateurComposantesGroupeDeRelation>(
                     e.Base.get(), e.Base->XiRelationCoursRessource, e.Relations) +
                 PasseTestSeul<TVerificateurDebordementDomaineDeRelation>(
                     e.Base.get(), e.Base->XiRelationCoursRessource, e.Relations);
        benchmark::DoNotOptimize(fautes);
    }
    AEtat.counters["fautes"] = fautes;
    AEtat.counters["lignes"] = double(e.Relations.size());
}

void BM_PlatSemainesRelationCoursRessource(benchmark::State &AEtat) {
    TEcoleCours &e = EcoleDeTaille<TEcoleCours>(int32_t(AEtat.range(0)));
    const TBaseViVur &base = *e.Base;
    int32_t fautes = 0;
    for (auto _ : AEtat) {
        // Keyed by course, kind and resource, with a list of weeks as value, since a resource may
        // have several rows in one course. These copies are rebuilt in each iteration and so
        // belong to the measured cost.
        std::map<std::tuple<uint32_t, G, uint32_t>, std::vector<TypeDomaine>> parCours;
        std::map<uint32_t, std::vector<std::pair<G, uint32_t>>> composantes;
        std::map<uint32_t, uint32_t> classeDePartie;
        std::map<uint32_t, std::pair<TypeStatutCours, TypeDomaine>> cours;
        for (const uint32_t n : base.XiRelationCoursRessource->TousLesNumeros()) {
            const TypeRelationCoursRessource &r = base.XiRelationCoursRessource->GetExistant(n);
            parCours[{r.NumeroCours, r.GenreRessource, r.NumeroRessource}].push_back(
                r.DomaineRelation);
        }
        for (const uint32_t n : base.XiRelationGroupeComposante->TousLesNumeros()) {
            const TypeRelationGroupeComposante &c = base.XiRelationGroupeComposante->GetExistant(n);
            composantes[c.NumeroGroupe].push_back({c.GenreComposante, c.NumeroComposante});
        }
        for (const uint32_t n : base.XiPartieDeClasse->TousLesNumeros())
            classeDePartie[n] = base.XiPartieDeClasse->GetExistant(n).NumeroClasse;
        for (const uint32_t n : base.XiCours->TousLesNumeros()) {
            const TypeCours &c = base.XiCours->GetExistant(n);
            cours[n] = {c.StatutCours, c.DomainePotentiel};
        }
        fautes = 0;
        for (const uint32_t n : e.Relations) {
            const TypeRelationCoursRessource &r = base.XiRelationCoursRessource->GetExistant(n);
            const auto &[statut, potentiel] = cours[r.NumeroCours];
            // The potential-weeks check applies to every row, whatever its kind, so it must come
            // before the continue below, which leaves only group rows of courses other than class
            // councils. Here <= tests inclusion: each week of the row must be among the potential
            // weeks.
            if (!(r.DomaineRelation <= potentiel)) ++fautes;
            if (statut == ConseilDeClasse || r.GenreRessource != G::Groupe) continue;
            bool faute = false;
            for (const auto &[genre, numero] : composantes[r.NumeroRessource]) {
                auto l = parCours.find({r.NumeroCours, genre, numero});
                // A part without a row of its own is covered by a row of its whole class in the
                // same course. Only a component found neither way makes the group row faulty at
                // once.
                if (l == parCours.end() && genre == G::PartieDivision)
                    l = parCours.find({r.NumeroCours, G::Classe, classeDePartie[numero]});
                if (l == parCours.end()) {
                    faute = true;
                    break;
                }
                // Each row of the component must contain all the group's weeks; one that does not
                // is enough for a fault. In course 1 the class row holds only moitie against the
                // group's DomainePlein. The break leaves this inner loop alone, and faute stays
                // set while the remaining components are read.
                for (const TypeDomaine d : l->second)
                    if (!(r.DomaineRelation <= d)) {
                        faute = true;
                        break;
                    }
            }
            // Counted once per group row, however many of its components fall short.
            if (faute) ++fautes;
        }
        benchmark::DoNotOptimize(fautes);
    }
    AEtat.counters["fautes"] = fautes;
}

} // namespace

// The argument is the number of courses, not of rows; the lignes counter of this benchmark gives
// the rows.
BENCHMARK(BM_SemainesRelationCoursRessource)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlatSemainesRelationCoursRessource)
    ->Arg(2500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
