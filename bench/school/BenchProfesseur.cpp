// The teachers of a school: creating 400 of them through 32 indexes and 19 checked
// references, then the reads every resource list makes (NombreProfesseursReels,
// ListeProfesseursReels, NumeroDeNomEtPrenom), each beside the same work on a std::vector of
// the records with one sorted key vector per index, kept by hand. The table merges the rows
// of its non-unique indexes at their first read: the creation rounds end with every index
// merged, and the vector sorts those keys once at the end.
#include "core/Core.h"
#include "core/comparaisons/Comparaisons.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/Civilite.h"
#include "school/etablissement/FichierExterne.h"
#include "school/etablissement/FonctionProf.h"
#include "school/etablissement/Grade.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Ville.h"
#include "school/notation/Evolution.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/personnels/Discipline.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/ModaliteAffectation.h"
#include "school/personnels/ModaliteService.h"
#include "school/personnels/NatureSupport.h"
#include "school/personnels/Statut.h"
#include "school/personnels/TypesProfesseur.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/O365.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// The constructor of the constant below runs the three initialisers during static initialisation,
// so they are done before main starts a benchmark.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
const TDemarrage Demarrage;

constexpr int NombreProfesseurs = 400;
constexpr int NombreRecherches = 1024;

// A base with the two placeholders, and 400 teachers' records with their logins and
// constraints rows made, not yet created.
struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<TypeProfesseur> Lignes;

    TJeu() {
        // The 400 teachers share 150 family names: records 0, 150 and 300 are all "Nom 0". The
        // first name differs each time, so the pair stays unique while the index on the family
        // name alone gets ties to order.
        for (int i = 0; i < NombreProfesseurs; ++i) {
            TypeProfesseur r = Base->NouveauProfesseur(QString(u"Nom %1"_s).arg(i % 150),
                                                       QString(u"Prénom %1"_s).arg(i));
            r.NumeroInsee = QString::number(1000000 + i);
            r.RemplacantPotentiel = i % 3 == 0;
            Lignes.push_back(r);
        }
    }
    // Creates the rows from the prepared records, so making the records and the rows they refer to
    // is kept out of the timing of the creation benchmark.
    void Remplir() {
        for (const TypeProfesseur &r : Lignes) Base->XiProfesseur->Creer(r);
    }
};

// Filled once, on first use, and shared by the read benchmarks. The creation benchmarks build
// their own TJeu instead, because one of them empties the teachers' table in each round.
TJeu &JeuRempli() {
    static TJeu jeu = [] {
        TJeu j;
        j.Remplir();
        return j;
    }();
    return jeu;
}

void BM_Professeur_Creer(benchmark::State &AEtat) {
    TJeu j;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        j.Base->XiProfesseur->Vider(); // the rows of the previous round go untimed
        AEtat.ResumeTiming();
        j.Remplir();
        // The table's hooks are not all comparison indexes, hence the cast, which skips the
        // others. Retrier is called with the timer running, so the ordering work is counted here
        // as Trier is counted for the vector.
        for (TAccrocheXi *a : j.Base->XiProfesseur->Accroches())
            if (const auto *index = dynamic_cast<const TIndexComparaison_ *>(a)) index->Retrier();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreProfesseurs);
}
BENCHMARK(BM_Professeur_Creer)->Unit(benchmark::kMicrosecond);

// One index of the vector: its order on the records (a field comparison, ties by number),
// whether it refuses a second equal key, and which rows it holds.
using TComparaison = int32_t (*)(const TypeProfesseur &, const TypeProfesseur &);
// Turns the result that ComparerTexte writes through its last argument into a return value, so
// that text and number comparisons chain in the same way.
int32_t Texte(const QString &A, const QString &B) {
    int32_t r = 0;
    ComparerTexte(A, B, r);
    return r;
}
// Compares instead of subtracting, since the difference of two unsigned numbers would wrap: 2
// against 5 gives -1. For flags, false comes before true.
template <class V> int32_t Valeur(V A, V B) { return A < B ? -1 : (A > B ? 1 : 0); }
// Comparer returns a negative, zero or positive value. A null Tient means that the key holds every
// row; otherwise only the rows it accepts are stored and checked for uniqueness.
struct TCleVecteur {
    TComparaison Comparer;
    bool Unique;
    bool (*Tient)(const TypeProfesseur &) = nullptr;
};
// One non-unique entry ordered by a reference field. The trailing comma is part of the macro, as
// the list macro below expands it once per field inside the initialiser.
#define TAV_CLE_CARDINAL(C)                                                                        \
    TCleVecteur{[](const TypeProfesseur &A, const TypeProfesseur &B) { return Valeur(A.C, B.C); }, \
                false},
// Ten entries are written out and the rest come from the list of reference fields. A position here
// is also the position in Cles, and entry 0 must remain the unique family and first name key,
// because NumeroDeNomEtPrenom and ListeReels read Cles[0] directly. An entry short of 32 would be
// left with a null Comparer.
const std::array<TCleVecteur, 32> ClesVecteur{
    {{[](const TypeProfesseur &A, const TypeProfesseur &B) {
          // The first name is compared only when the family names are equal.
          const int32_t r = Texte(A.Nom, B.Nom);
          return r != 0 ? r : Texte(A.Prenom, B.Prenom);
      },
      true},
     {[](const TypeProfesseur &A, const TypeProfesseur &B) {
          // The arguments are swapped so that extracted teachers come first: with A true and B
          // false, Valeur(false, true) gives -1. Names then decide between equal flags.
          const int32_t r = Valeur(B.EstExtrait, A.EstExtrait);
          if (r != 0) return r;
          const int32_t n = Texte(A.Nom, B.Nom);
          return n != 0 ? n : Texte(A.Prenom, B.Prenom);
      },
      false},
     {[](const TypeProfesseur &A, const TypeProfesseur &B) { return Texte(A.Nom, B.Nom); }, false},
     {[](const TypeProfesseur &A, const TypeProfesseur &B) {
          return Texte(A.NumeroInsee, B.NumeroInsee);
      },
      false},
     {[](const TypeProfesseur &A, const TypeProfesseur &B) {
          // Unique among the rows that have a photo. Those with 0 are left out by the filter, so
          // any number of teachers can be without one.
          return Valeur(A.NumeroFichierExternePhoto, B.NumeroFichierExternePhoto);
      },
      true, [](const TypeProfesseur &A) { return A.NumeroFichierExternePhoto != 0; }},
     {[](const TypeProfesseur &A, const TypeProfesseur &B) {
          // At most one teacher for each origin other than OCPr_Utilisateur; rows with that origin
          // are not held, so they can repeat.
          return Valeur(A.OrigineCreation, B.OrigineCreation);
      },
      true, [](const TypeProfesseur &A) { return A.OrigineCreation != OCPr_Utilisateur; }},
     {[](const TypeProfesseur &A, const TypeProfesseur &B) {
          const int32_t r = ComparerTexteSansCasseNiAccents(A.Nom, B.Nom);
          return r != 0 ? r : ComparerTexteSansCasseNiAccents(A.Prenom, B.Prenom);
      },
      false},
     {[](const TypeProfesseur &A, const TypeProfesseur &B) {
          // Three fields in order of weight: the permission, then the start date, then the end
          // date, each consulted only when the previous ones are equal.
          if (const int32_t r = Valeur(A.ConsultationCDTAutorisee, B.ConsultationCDTAutorisee))
              return r;
          if (const int32_t r = Valeur(A.DateDebutConsultationCDT, B.DateDebutConsultationCDT))
              return r;
          return Valeur(A.DateFinConsultationCDT, B.DateFinConsultationCDT);
      },
      false},
     {[](const TypeProfesseur &A, const TypeProfesseur &B) {
          return Valeur(A.RemplacantPotentiel, B.RemplacantPotentiel);
      },
      false},
     {[](const TypeProfesseur &A, const TypeProfesseur &B) {
          // Unique only among the identifiers that EstGuidVieEtabVide does not count as empty, so
          // teachers without one do not refuse each other.
          return Texte(A.GuidVieEtab, B.GuidVieEtab);
      },
      true,
      [](const TypeProfesseur &A) { return !TXiProfesseur::EstGuidVieEtabVide(A.GuidVieEtab); }},
     TAV_CLES_REFERENCES_PROFESSEUR(TAV_CLE_CARDINAL)}};
#undef TAV_CLE_CARDINAL

// The records by number (slot 0 unused), the key vectors, and the references checked against
// the live numbers of the base's tables.
struct TVecteurProfesseurs {
    // The braces create one blank record, which makes a record's position equal to its number: the
    // first row added gets number 1.
    std::vector<TypeProfesseur> Lignes{1};
    // Cles[k] holds record numbers in the order defined by ClesVecteur[k]. Unique keys are in
    // order after each addition, the others only after Trier.
    std::array<std::vector<uint32_t>, 32> Cles;

    void Reserver() {
        // Room for 400 teachers, two placeholders and the unused slot 0, that is 403 records; the
        // keys need only 402 entries. No vector has to grow during a fill.
        Lignes.reserve(NombreProfesseurs + 3);
        for (auto &c : Cles) c.reserve(NombreProfesseurs + 2);
    }
    static bool ReferencesValides(const TBaseEcoleEssai &B, const TypeProfesseur &R) {
        // Number 0 means no reference and is accepted only where the last argument allows it,
        // without asking the table. Other numbers must exist in the table.
        const auto existe = [](const TXiClientServeur_ &ATable, uint32_t ANumero, bool ANulOk) {
            return ANumero == 0 ? ANulOk : ATable.Existe(ANumero);
        };
        // The checks stop at the first invalid reference. The first six fields all point to the
        // login table, and three of those may be 0.
        return existe(*B.XiAuthentifiant, R.NumeroAuthentifiant, false) &&
               existe(*B.XiAuthentifiant, R.NumeroAuthentifiantENT, false) &&
               existe(*B.XiAuthentifiant, R.NumeroAuthentifiantVelmar, false) &&
               existe(*B.XiAuthentifiant, R.NumeroAuthentifiantCAS, true) &&
               existe(*B.XiAuthentifiant, R.NumeroAuthentifiantIManuel, true) &&
               existe(*B.XiAuthentifiant, R.NumeroAuthentifiantImportENT, true) &&
               existe(*B.XiAutorisationProfesseur, R.NumeroAutorisation, false) &&
               existe(*B.XiCivilite, R.NumeroCivilite, true) &&
               existe(*B.XiContraintesProfesseur, R.NumeroContraintes, false) &&
               existe(*B.XiCoordonnees, R.NumeroCoordonnees, true) &&
               existe(*B.XiDiscipline, R.NumeroDisciplineRecrut, true) &&
               existe(*B.XiFichierExterne, R.NumeroFichierExternePhoto, true) &&
               existe(*B.XiFonctionProf, R.NumeroFonctionProf, true) &&
               existe(*B.XiGrade, R.NumeroGrade, true) &&
               existe(*B.XiInspecteurPedagogique, R.NumeroInspecteur, true) &&
               existe(*B.XiMatiere, R.NumeroMatierePref, false) &&
               existe(*B.XiModaliteAffectation, R.NumeroModaliteAffectation, true) &&
               existe(*B.XiModaliteService, R.NumeroModaliteService, true) &&
               existe(*B.XiNatureSupport, R.NumeroNatureSupport, true) &&
               existe(*B.XiO365, R.NumeroO365, true) &&
               existe(*B.XiSalle, R.NumeroSallePreferentielle, true) &&
               existe(*B.XiStatut, R.NumeroStatut, false) &&
               existe(*B.XiVille, R.NumeroVilleNaissance, true);
    }
    // 0 when a reference or a unique key refuses the row.
    uint32_t Ajouter(const TBaseEcoleEssai &B, const TypeProfesseur &R) {
        if (!ReferencesValides(B, R)) return 0;
        const auto n = uint32_t(Lignes.size());
        // The unique keys refuse a second equal key, before anything is written.
        std::array<std::vector<uint32_t>::iterator, 32> places;
        // Remembers where each unique key will be inserted. An entry is set only for a unique key
        // that holds the row, and the second loop applies the same two conditions before using it,
        // so an unset iterator is never read.
        for (size_t k = 0; k < Cles.size(); ++k) {
            const TCleVecteur &cle = ClesVecteur[k];
            if (!cle.Unique || (cle.Tient && !cle.Tient(R))) continue;
            auto &v = Cles[k];
            // Finds the first stored row that is not before R. It is either an equal one, which
            // refuses the row, or the place where R belongs. R has no number yet, so the
            // comparison takes the record itself.
            places[k] = std::lower_bound(v.begin(), v.end(), R, [&](uint32_t AN, const auto &) {
                return cle.Comparer(Lignes[AN], R) < 0;
            });
            // Refusing here, before the first write, leaves the records and all the keys as they
            // were.
            if (places[k] != v.end() && cle.Comparer(Lignes[*places[k]], R) == 0) return 0;
        }
        Lignes.push_back(R);
        // Replaces the number copied from the source record with the position in this vector.
        Lignes.back().Ident = n;
        for (size_t k = 0; k < Cles.size(); ++k) {
            const TCleVecteur &cle = ClesVecteur[k];
            if (cle.Tient && !cle.Tient(R)) continue;
            // The saved iterators are still valid, as no key vector has changed since the search
            // and each receives a single insertion. Later entries are shifted to keep the key in
            // order.
            if (cle.Unique)
                Cles[k].insert(places[k], n);
            else
                Cles[k].push_back(n); // put in order by Trier
        }
        return n;
    }
    // The non-unique keys in order, equal keys by number.
    void Trier() {
        // Unique keys are skipped, being in order already. Numbers were appended in increasing
        // order and the sort is stable, so ties stay in number order: the three teachers called
        // "Nom 0" remain 1, 151, 301. An unstable sort would lose that.
        for (size_t k = 0; k < Cles.size(); ++k)
            if (!ClesVecteur[k].Unique)
                std::stable_sort(Cles[k].begin(), Cles[k].end(), [&](uint32_t A, uint32_t B) {
                    return ClesVecteur[k].Comparer(Lignes[A], Lignes[B]) < 0;
                });
    }
    uint32_t NumeroDeNomEtPrenom(const QString &ANom, const QString &APrenom) const {
        // A blank record carrying only the two names is enough, since entry 0 compares nothing
        // else. That key is unique, so it can be searched even before Trier.
        TypeProfesseur cle{};
        cle.Nom = ANom;
        cle.Prenom = APrenom;
        const auto &v = Cles[0];
        const auto p = std::lower_bound(v.begin(), v.end(), cle, [&](uint32_t AN, const auto &) {
            return ClesVecteur[0].Comparer(Lignes[AN], cle) < 0;
        });
        // The search may stop at the end or on the next greater name, so both are tested before
        // the number is returned; 0 means not found.
        return p != v.end() && ClesVecteur[0].Comparer(Lignes[*p], cle) == 0 ? *p : 0;
    }
};

void BM_VecteurProfesseurs_Creer(benchmark::State &AEtat) {
    TJeu j;
    for (auto _ : AEtat) {
        // A new vector for each round, so allocating, filling, sorting and freeing it are all
        // timed. The base serves only for the reference checks.
        TVecteurProfesseurs v;
        v.Reserver();
        for (const TypeProfesseur &r : j.Lignes) v.Ajouter(*j.Base, r);
        v.Trier();
        benchmark::DoNotOptimize(v.Lignes.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreProfesseurs);
}
BENCHMARK(BM_VecteurProfesseurs_Creer)->Unit(benchmark::kMicrosecond);

// The filled vector, the two placeholders first as in the table.
struct TVecteurRempli {
    // Vide and NonDesigne keep the numbers the placeholders receive in this vector, which need not
    // be those they have in the table. A value of 0 means the row was refused.
    TVecteurProfesseurs V;
    uint32_t Vide = 0, NonDesigne = 0;
    TVecteurRempli() {
        const TBaseEcoleEssai &b = *JeuRempli().Base;
        V.Reserver();
        Vide = V.Ajouter(b, *b.XiProfesseur->Get(b.XiProfesseur->NumeroProfesseurVide()));
        NonDesigne =
            V.Ajouter(b, *b.XiProfesseur->Get(b.XiProfesseur->NumeroProfesseurNonDesigne()));
        for (const TypeProfesseur &r : JeuRempli().Lignes) V.Ajouter(b, r);
        V.Trier();
    }
    int32_t NombreReels() const {
        // Removes slot 0 and each placeholder that was accepted: 403 records give 403 - 1 - 1 - 1
        // = 400.
        return int32_t(V.Lignes.size() - 1) - (Vide != 0) - (NonDesigne != 0);
    }
    std::vector<uint32_t> ListeReels() const {
        std::vector<uint32_t> r;
        r.reserve(V.Cles[0].size());
        // Walking the name key gives the result in name order without sorting. The placeholders
        // are in that key too and have to be skipped.
        for (const uint32_t n : V.Cles[0])
            if (n != Vide && n != NonDesigne) r.push_back(n);
        return r;
    }
};

// Built on first use from the filled base, so the first call may also fill the shared table.
// Callers fetch it before their timed loop.
const TVecteurRempli &VecteurRempli() {
    static const TVecteurRempli v;
    return v;
}

void BM_Professeur_NombreProfesseursReels(benchmark::State &AEtat) {
    const TXiProfesseur &p = *JeuRempli().Base->XiProfesseur;
    for (auto _ : AEtat) benchmark::DoNotOptimize(p.NombreProfesseursReels());
}
BENCHMARK(BM_Professeur_NombreProfesseursReels);

void BM_VecteurProfesseurs_NombreReels(benchmark::State &AEtat) {
    const TVecteurRempli &v = VecteurRempli();
    for (auto _ : AEtat) benchmark::DoNotOptimize(v.NombreReels());
}
BENCHMARK(BM_VecteurProfesseurs_NombreReels);

void BM_Professeur_ListeProfesseursReels(benchmark::State &AEtat) {
    const TXiProfesseur &p = *JeuRempli().Base->XiProfesseur;
    for (auto _ : AEtat) {
        // The list is built and released within each round, as is the vector's list in the
        // counterpart below.
        const TypeListeCardinal l = p.ListeProfesseursReels();
        benchmark::DoNotOptimize(l.Count());
    }
}
BENCHMARK(BM_Professeur_ListeProfesseursReels)->Unit(benchmark::kMicrosecond);

void BM_VecteurProfesseurs_ListeReels(benchmark::State &AEtat) {
    const TVecteurRempli &v = VecteurRempli();
    for (auto _ : AEtat) {
        const std::vector<uint32_t> l = v.ListeReels();
        benchmark::DoNotOptimize(l.data());
    }
}
BENCHMARK(BM_VecteurProfesseurs_ListeReels)->Unit(benchmark::kMicrosecond);

std::vector<const TypeProfesseur *> Tirages() {
    // The fixed seed makes both look-up benchmarks search for the same names in the same order.
    // With 1,024 draws from 400 records, some repeat.
    std::mt19937 alea(7);
    std::vector<const TypeProfesseur *> r;
    // The pointers refer to records of the shared set, which stays alive and is not resized after
    // it is built. Each name drawn belongs to a created teacher, so only successful searches are
    // timed.
    for (int i = 0; i < NombreRecherches; ++i)
        r.push_back(&JeuRempli().Lignes[alea() % JeuRempli().Lignes.size()]);
    return r;
}

void BM_Professeur_NumeroDeNomEtPrenom(benchmark::State &AEtat) {
    const TXiProfesseur &p = *JeuRempli().Base->XiProfesseur;
    const auto tirages = Tirages();
    for (auto _ : AEtat)
        for (const TypeProfesseur *t : tirages)
            benchmark::DoNotOptimize(p.NumeroDeNomEtPrenom(t->Nom, t->Prenom));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_Professeur_NumeroDeNomEtPrenom)->Unit(benchmark::kMicrosecond);

void BM_VecteurProfesseurs_NumeroDeNomEtPrenom(benchmark::State &AEtat) {
    const TVecteurRempli &v = VecteurRempli();
    const auto tirages = Tirages();
    for (auto _ : AEtat)
        for (const TypeProfesseur *t : tirages)
            benchmark::DoNotOptimize(v.V.NumeroDeNomEtPrenom(t->Nom, t->Prenom));
    // One item is one look-up, which makes the rate comparable with the table's despite the 1,024
    // searches per iteration.
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(BM_VecteurProfesseurs_NumeroDeNomEtPrenom)->Unit(benchmark::kMicrosecond);
} // namespace
