// Whom an author may address (pupils, guardians), on the generated school of the query
// benchmarks (BaseGenereeRequetes.h: 1,000 pupils in 40 classes, 80 teachers, 1,500 courses)
// with two guardians per pupil: for a teacher held to his classes and for a staff author.
// The messaging windows ask it each time they open. Beside it, the plainest code: the same
// filters written over plain vectors of the rows (pupils' dates, pupils' classes, courses'
// teachers and classes, guardian links).
#include "school/BaseGenereeRequetes.h"

#include "core/dates/DateHeure.h"
#include "school/classes/Eleve.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/communication/RequetesDestinataire.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/Responsable.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/personnels/Personnel.h"
#include "school/restauration/GenrePlat.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenresVieScolaire.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Times RequetesDestinataire's IndividusAccessibles against hand-written filters, for a teacher
// and a staff author, asking for pupils and then for guardians. TEcole fills the database once,
// fixes the current day, then copies the stored rows into vectors, so both sides work on the same
// data. The filters chain: a teacher's courses give classes, classes give pupils, and pupils give
// guardians. Each step returns a sorted list without duplicates, because the next one looks values
// up in it by binary search. Both benchmarks publish the size of their last result as a counter,
// so the two answers can be compared.
struct TLigneEleve {
    uint32_t Numero;
    TDateTime Entree, Sortie;
};
// One stay of a pupil in a class, with both end days included. A pupil may have several rows, so
// whatever is collected from them needs its duplicates removed.
struct TLigneClasse {
    uint32_t Eleve, Classe;
    TDateTime Debut, Fin;
};
// One resource attached to one course. A course with a teacher and a class has two rows, joined
// through Cours.
struct TLigneCours {
    uint32_t Cours;
    TypeGenreRessource Genre;
    uint32_t Ressource;
};
struct TLigneResponsable {
    uint32_t Eleve, Responsable;
};

// Members are initialised in declaration order: Generee fills *Base and Requetes refers into it,
// so Base must stay first.
struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesDestinataire &Requetes = *Base->RequetesDestinataire;
    uint32_t Personnel = 0, Professeur = 0;
    // The same rows, as plain vectors.
    std::vector<TLigneEleve> Eleves;
    std::vector<TLigneClasse> Classes;
    std::vector<TLigneCours> Cours;
    std::vector<TLigneResponsable> Responsables;

    TEcole() {
        // Mid-year: the reference day is today.
        const TDateTime milieu = Generee.Debut + 100;
        Base->ParametresAnnee->SetDerniereDate(Generee.Fin);
        // The clock source is a plain function without state, which is why the day sits in the
        // static GMilieu. Until the next line sets it, Milieu() returns 0, so nothing may ask for
        // the current day between the two.
        DefinirSourceMaintenant(&Milieu);
        GMilieu = milieu;
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = QStringLiteral("CPE");
        // One credential serves both fields here, whereas each guardian below gets two separate
        // ones, with the suffixes "a" and "b".
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT =
            Base->CreerAuthentifiant(QStringLiteral("cpe"));
        Personnel = Base->XiPersonnel->Creer(p);
        Professeur = Generee.Professeurs[0];
        // For pupil number 12 this creates R12-0 and R12-1, with ResponsableLegal 1 and 2, both
        // with access to the parents' area.
        for (const uint32_t e : Generee.Eleves)
            for (int i = 0; i < 2; ++i) {
                TypeResponsable r;
                Base->XiResponsable->ValeursParDefautDe(r);
                r.Nom = QStringLiteral("R%1-%2").arg(e).arg(i);
                r.NumeroAuthentifiant = Base->CreerAuthentifiant(r.Nom + QStringLiteral("a"));
                r.NumeroAuthentifiantENT = Base->CreerAuthentifiant(r.Nom + QStringLiteral("b"));
                TypeRelationEleveResponsable l{};
                l.NumeroEleve = e;
                // The guardian is created first because the link needs the number that Creer
                // returns.
                l.NumeroResponsable = Base->XiResponsable->Creer(r);
                l.ResponsableLegal = uint32_t(i + 1);
                l.AccesEspaceParents = true;
                Base->XiRelationEleveResponsable->Creer(l);
            }
        // The vectors are read back from the database only now, once the guardians and their links
        // exist; rows created later would be missing from them.
        for (const uint32_t e : Base->XiEleve->TousLesNumeros()) {
            const TypeEleve *r = Base->XiEleve->Get(e);
            Eleves.push_back({e, r->DateEntreeEtablissement, r->DateSortieEtablissement});
        }
        // Only rows whose resource is a class are kept, so ElevesPlats can compare Classe without
        // checking the kind.
        for (const uint32_t n : Base->XiRelationRessourceEleve->TousLesNumeros())
            if (const TypeRelationRessourceEleve *r = Base->XiRelationRessourceEleve->Get(n);
                r->GenreRessource == TypeGenreRessource::Classe)
                Classes.push_back({r->NumeroEleve, r->NumeroRessource, r->DateDebut, r->DateFin});
        // Rows of every kind are kept, because ClassesDuProfesseur needs teachers, classes and
        // class parts.
        for (const uint32_t n : Base->XiRelationCoursRessource->TousLesNumeros()) {
            const TypeRelationCoursRessource *r = Base->XiRelationCoursRessource->Get(n);
            Cours.push_back({r->NumeroCours, r->GenreRessource, r->NumeroRessource});
        }
        for (const uint32_t n : Base->XiRelationEleveResponsable->TousLesNumeros()) {
            const TypeRelationEleveResponsable *r = Base->XiRelationEleveResponsable->Get(n);
            Responsables.push_back({r->NumeroEleve, r->NumeroResponsable});
        }
    }
    static TDateTime Milieu() { return GMilieu; }
    static inline TDateTime GMilieu = 0;

    // --- the plain filters ---
    static bool Present(const TLigneEleve &AEleve, TDateTime ADate) {
        // An exit date of 0 means that none is set, and the pupil stays present from the entry day
        // on. With entry 100 and day 150, exit 0 gives true, exit 150 gives true and exit 140
        // gives false.
        return AEleve.Sortie > 0 ? AEleve.Entree <= ADate && ADate <= AEleve.Sortie
                                 : ADate >= AEleve.Entree;
    }
    // The classes of the teacher's courses, directly or through one of their parts.
    std::vector<uint32_t> ClassesDuProfesseur(uint32_t AProfesseur) const {
        // Two passes over the course rows: the first collects the teacher's courses, the second
        // the classes attached to them. One pass would not do, as a class row may come before the
        // teacher row of its course.
        std::vector<uint32_t> cours, r;
        for (const TLigneCours &l : Cours)
            if (l.Genre == TypeGenreRessource::Professeur && l.Ressource == AProfesseur)
                cours.push_back(l.Cours);
        std::sort(cours.begin(), cours.end());
        for (const TLigneCours &l : Cours) {
            if (!std::binary_search(cours.begin(), cours.end(), l.Cours)) continue;
            if (l.Genre == TypeGenreRessource::Classe) r.push_back(l.Ressource);
            // A part does not name its class, so the lists of parts are scanned for it.
            // PartiesDeClasse and Classes are parallel: index c means the same class in both.
            if (l.Genre == TypeGenreRessource::PartieDivision)
                for (size_t c = 0; c < Generee.PartiesDeClasse.size(); ++c)
                    if (std::ranges::count(Generee.PartiesDeClasse[c], l.Ressource))
                        r.push_back(Generee.Classes[c]);
        }
        // Several courses often share a class. Sorting brings the repeats together for unique and
        // gives callers the order their binary search needs.
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }
    // A null AClasses means no restriction and reads the pupils' own dates; an empty list means no
    // class at all and gives an empty result. A list that is given must be sorted.
    std::vector<uint32_t> ElevesPlats(const std::vector<uint32_t> *AClasses,
                                      TDateTime ADate) const {
        std::vector<uint32_t> r;
        if (AClasses) {
            for (const TLigneClasse &l : Classes)
                if (l.Debut <= ADate && ADate <= l.Fin &&
                    std::binary_search(AClasses->begin(), AClasses->end(), l.Classe))
                    r.push_back(l.Eleve);
        } else {
            for (const TLigneEleve &e : Eleves)
                if (Present(e, ADate)) r.push_back(e.Numero);
        }
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }
    // AEleves must be sorted but may hold duplicates: each link is tested once, and a guardian
    // linked to several pupils is reduced to one entry at the end.
    std::vector<uint32_t> ResponsablesPlats(const std::vector<uint32_t> &AEleves) const {
        std::vector<uint32_t> r;
        for (const TLigneResponsable &l : Responsables)
            if (std::binary_search(AEleves.begin(), AEleves.end(), l.Eleve))
                r.push_back(l.Responsable);
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    }
};

// The school is built on the first call and shared by the benchmarks below. They call this before
// their timed loop, so the construction is not measured.
TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

void IndividusAccessibles(benchmark::State &AEtat, TypeGenreInternetIndividu AGenre,
                          bool AProfesseur) {
    TEcole &e = Ecole();
    const uint32_t auteur = AProfesseur ? e.Professeur : e.Personnel;
    const TypeGenreIndividuAuteur genre = AProfesseur ? GIA_Professeur : GIA_Personnel;
    size_t n = 0;
    for (auto _ : AEtat) {
        // The result is created and destroyed inside the loop, so its allocation is part of the
        // measured time, as it is for the vectors.
        const TCardinalDynArray r =
            e.Requetes.IndividusAccessibles(auteur, genre, AGenre, false, 0);
        n = size_t(r.size());
        benchmark::DoNotOptimize(r.constData());
    }
    AEtat.counters["individus"] = double(n);
}
// The name after the function labels the case in the report; the last argument picks the author,
// true for the teacher and false for the staff member.
BENCHMARK_CAPTURE(IndividusAccessibles, ElevesProfesseur, InternetIndividu_Eleve, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IndividusAccessibles, ElevesPersonnel, InternetIndividu_Eleve, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IndividusAccessibles, ParentsProfesseur, InternetIndividu_Parent, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IndividusAccessibles, ParentsPersonnel, InternetIndividu_Parent, false)
    ->Unit(benchmark::kMicrosecond);

// The plain filters: the restricted teacher's pupils at the day, every pupil present, and
// their guardians (the teacher's over the year, as the query takes them).
void IndividusAccessiblesVecteurs(benchmark::State &AEtat, TypeGenreInternetIndividu AGenre,
                                  bool AProfesseur) {
    TEcole &e = Ecole();
    // Row bounds are compared as inclusive days. A time of day left in the value would exclude a
    // row on its last day: 150.5 <= 150 is false.
    const TDateTime jour = std::trunc(TEcole::Milieu());
    size_t n = 0;
    for (auto _ : AEtat) {
        std::vector<uint32_t> r;
        if (AProfesseur) {
            // The classes are worked out again in each iteration, so finding them counts in the
            // teacher's cases.
            const std::vector<uint32_t> classes = e.ClassesDuProfesseur(e.Professeur);
            if (AGenre == InternetIndividu_Eleve)
                r = e.ElevesPlats(&classes, jour);
            else {
                // No date test here: a pupil who was in one of the classes at some point counts.
                // Repeats can stay, since this list only serves for lookups.
                std::vector<uint32_t> eleves;
                for (const TLigneClasse &l : e.Classes)
                    if (std::binary_search(classes.begin(), classes.end(), l.Classe))
                        eleves.push_back(l.Eleve);
                std::sort(eleves.begin(), eleves.end());
                r = e.ResponsablesPlats(eleves);
            }
        } else {
            r = e.ElevesPlats(nullptr, jour);
            // The pupils in r are read in full before the returned list replaces them.
            if (AGenre == InternetIndividu_Parent) r = e.ResponsablesPlats(r);
        }
        n = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    AEtat.counters["individus"] = double(n);
}
BENCHMARK_CAPTURE(IndividusAccessiblesVecteurs, ElevesProfesseur, InternetIndividu_Eleve, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IndividusAccessiblesVecteurs, ElevesPersonnel, InternetIndividu_Eleve, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IndividusAccessiblesVecteurs, ParentsProfesseur, InternetIndividu_Parent, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IndividusAccessiblesVecteurs, ParentsPersonnel, InternetIndividu_Parent, false)
    ->Unit(benchmark::kMicrosecond);

} // namespace
