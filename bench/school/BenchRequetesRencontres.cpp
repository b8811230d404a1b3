// The meeting lists and grids ask once per row for a teacher's or a guardian's meetings in a
// session, a guardian's pupils in it and a meeting's room. Bases of 2,000 and 20,000 meetings
// (40 sessions, 300 teachers, 3,000 pupils each with one legal guardian attending his
// meetings, a room per teacher and session), the same 1,000 questions asked on each, beside
// the answers read from std::multimaps of the rows.
#include "school/BaseEcoleEssai.h"
#include "school/agenda/RelationClasseSessionRencontre.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/agenda/RelationSessionRencontreProfSalle.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/RequetesRencontres.h"
#include "school/agenda/SessionRencontre.h"
#include "school/classes/Salle.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/Responsable.h"
#include "school/professeurs/Professeur.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {
constexpr uint32_t NombreSessions = 40, NombreProfesseurs = 300, NombreEleves = 3000;
constexpr uint32_t NombreQuestions = 1000;

using TCle = std::pair<uint32_t, uint32_t>;

// Builds a base of the requested size and mirrors its rows in standard maps as it goes. Each row
// that matters to a question must be added on both sides, or the two benchmarks of a pair would no
// longer answer alike.
struct TJeuRencontres {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Base numbers by creation position. Eleves[e] and Responsables[e] belong together, which the
    // meeting loop relies on.
    std::vector<uint32_t> Sessions, Professeurs, Eleves, Responsables, Rencontres;
    // The plain answers: (teacher, session) and (guardian, session) to meetings, guardian
    // to pupils, (teacher, session) to room, meeting to (teacher, session).
    std::multimap<TCle, uint32_t> ParProfesseur, ParResponsable;
    std::multimap<uint32_t, uint32_t> ElevesParResponsable;
    std::map<TCle, uint32_t> Salles;
    std::map<uint32_t, TCle> Rencontre;

    explicit TJeuRencontres(uint32_t ANombreRencontres) {
        TBaseEcoleEssai &b = *Base;
        for (uint32_t s = 0; s < NombreSessions; ++s) {
            TypeSessionRencontre r;
            b.XiSessionRencontre->ValeursParDefautDe(r);
            r.Libelle = QStringLiteral("S%1").arg(s);
            Sessions.push_back(b.XiSessionRencontre->Creer(r));
        }
        for (uint32_t p = 0; p < NombreProfesseurs; ++p)
            Professeurs.push_back(b.XiProfesseur->Creer(
                b.NouveauProfesseur(QStringLiteral("P%1").arg(p), QStringLiteral("A"))));
        for (uint32_t e = 0; e < NombreEleves; ++e) {
            Eleves.push_back(b.CreerEleve(QStringLiteral("E%1").arg(e)));
            TypeResponsable r;
            b.XiResponsable->ValeursParDefautDe(r);
            r.Nom = QStringLiteral("R%1").arg(e);
            // The authenticator is created before the guardian, whose record stores its number in
            // both fields.
            r.NumeroAuthentifiant = b.CreerAuthentifiant(r.Nom);
            r.NumeroAuthentifiantENT = r.NumeroAuthentifiant;
            Responsables.push_back(b.XiResponsable->Creer(r));
            TypeRelationEleveResponsable l{};
            l.NumeroEleve = Eleves.back();
            l.NumeroResponsable = Responsables.back();
            l.ResponsableLegal = 1;
            b.XiRelationEleveResponsable->Creer(l);
            ElevesParResponsable.emplace(Responsables.back(), Eleves.back());
        }
        // e runs through the pupils and k counts the full rounds. Meeting 3005 gives e = 5 and k =
        // 1, so session position (5 + 7) % 40 = 12 and teacher position (65 + 31) % 300 = 96. With
        // 2,000 meetings, pupils from position 2000 on have none; with 20,000, each has six or
        // seven. The step of 7 sessions per round keeps a pupil's meetings in different sessions.
        for (uint32_t i = 0; i < ANombreRencontres; ++i) {
            const uint32_t e = i % NombreEleves, k = i / NombreEleves;
            const uint32_t s = Sessions[(e + k * 7) % NombreSessions];
            const uint32_t p = Professeurs[(e * 13 + k * 31) % NombreProfesseurs];
            TypeRencontre r;
            b.XiRencontre->ValeursParDefautDe(r);
            r.NumeroSessionRencontre = s;
            r.NumeroEleve = Eleves[e];
            r.NumeroProfesseur = p;
            const uint32_t m = b.XiRencontre->Creer(r);
            // The guardian at the pupil's own position attends, so the meeting is linked to that
            // pupil's legal guardian.
            b.XiRelationRencontreResponsable->Creer(
                TypeRelationRencontreResponsable{0, m, Responsables[e]});
            Rencontres.push_back(m);
            ParProfesseur.emplace(TCle{p, s}, m);
            ParResponsable.emplace(TCle{Responsables[e], s}, m);
            Rencontre.emplace(m, TCle{p, s});
        }
        // Numbers the rooms from 1 across all sessions, so that each has its own name.
        uint32_t salle = 0;
        for (const uint32_t s : Sessions)
            for (uint32_t p = 0; p < NombreProfesseurs; p += 3) {
                // One teacher in three gets a room, a different one in each session: 100 teachers
                // by 40 sessions make 4,000 rooms. Meetings of the other teachers have none, so
                // the room question also meets the case without an answer.
                const uint32_t n = b.XiSalle->Creer(
                    TypeSalle{0, QStringLiteral("Salle%1").arg(++salle), 1, 30, 0, false, {}, 0});
                b.XiRelationSessionRencontreProfSalle->Creer(
                    TypeRelationSessionRencontreProfSalle{0, Professeurs[p], n, s});
                Salles.emplace(TCle{Professeurs[p], s}, n);
            }
    }
    // The i-th question's teacher, guardian, session and meeting: the same on every base.
    uint32_t Professeur(uint32_t I) const { return Professeurs[(I * 7) % NombreProfesseurs]; }
    // 11 shares no factor with 3,000, so the 1,000 questions name 1,000 different guardians. On
    // the small base some of them have no meeting and the answer is empty.
    uint32_t Responsable(uint32_t I) const { return Responsables[(I * 11) % NombreEleves]; }
    uint32_t Session(uint32_t I) const { return Sessions[I % NombreSessions]; }
    // Takes even positions from 0 to 1998, which exist on the smaller base too. A base of fewer
    // than 1,999 meetings would be read past its end.
    uint32_t UneRencontre(uint32_t I) const { return Rencontres[(I * 2) % 2000]; }
};

// Keeps one base per size for the whole run, so the benchmarks of one size share it and only the
// first pays for building it.
TJeuRencontres &Jeu(int64_t ANombre) {
    static std::map<int64_t, std::unique_ptr<TJeuRencontres>> jeux;
    // A reference to the map's slot: a new size gives an empty pointer, and the assignment below
    // fills the slot itself.
    auto &j = jeux[ANombre];
    if (!j) j = std::make_unique<TJeuRencontres>(uint32_t(ANombre));
    return *j;
}

// Runs the same 1,000 questions in each iteration. The base is fetched before the loop, so
// building it is not timed.
template <class F> void Mesurer(benchmark::State &AEtat, F &&AQuestion) {
    const TJeuRencontres &j = Jeu(AEtat.range(0));
    for (auto _ : AEtat)
        for (uint32_t i = 0; i < NombreQuestions; ++i) benchmark::DoNotOptimize(AQuestion(j, i));
    // Counts questions, so the rate is per question and can be compared between the two sizes.
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * NombreQuestions);
}

// Copies the values stored under one key into a list, in the order they were inserted. An unknown
// key gives an empty range and so an empty list.
template <class M> TCardinalDynArray Valeurs(const M &AMap, const typename M::key_type &ACle) {
    TCardinalDynArray r;
    const auto [debut, fin] = AMap.equal_range(ACle);
    for (auto i = debut; i != fin; ++i) r.append(i->second);
    return r;
}

void BM_Rencontres_DeProfesseurDansSession(benchmark::State &AEtat) {
    Mesurer(AEtat, [](const TJeuRencontres &j, uint32_t i) {
        return j.Base->RequetesRencontres->RencontresDeProfesseurDansSession(j.Professeur(i),
                                                                             j.Session(i));
    });
}
void BM_Multimap_DeProfesseurDansSession(benchmark::State &AEtat) {
    Mesurer(AEtat, [](const TJeuRencontres &j, uint32_t i) {
        return Valeurs(j.ParProfesseur, TCle{j.Professeur(i), j.Session(i)});
    });
}
void BM_Rencontres_DeResponsableDansSession(benchmark::State &AEtat) {
    Mesurer(AEtat, [](const TJeuRencontres &j, uint32_t i) {
        return j.Base->RequetesRencontres->RencontresDeResponsableDansSession(j.Responsable(i),
                                                                              j.Session(i));
    });
}
void BM_Multimap_DeResponsableDansSession(benchmark::State &AEtat) {
    Mesurer(AEtat, [](const TJeuRencontres &j, uint32_t i) {
        return Valeurs(j.ParResponsable, TCle{j.Responsable(i), j.Session(i)});
    });
}
void BM_Rencontres_ElevesDeResponsableDansSession(benchmark::State &AEtat) {
    Mesurer(AEtat, [](const TJeuRencontres &j, uint32_t i) {
        return j.Base->RequetesRencontres->ElevesDeResponsableDansSession(j.Responsable(i),
                                                                          j.Session(i));
    });
}
void BM_Multimap_ElevesDeResponsableDansSession(benchmark::State &AEtat) {
    Mesurer(AEtat, [](const TJeuRencontres &j, uint32_t i) {
        TCardinalDynArray r;
        const uint32_t g = j.Responsable(i), s = j.Session(i);
        // Tested once, outside the loop: in these bases a guardian has a single pupil and attends
        // that pupil's meetings, so any meeting in the session concerns him.
        const bool aRencontre = j.ParResponsable.count(TCle{g, s}) != 0;
        for (const uint32_t e : Valeurs(j.ElevesParResponsable, g))
            if (aRencontre) r.append(e);
        return r;
    });
}
void BM_Rencontres_SalleDeRencontre(benchmark::State &AEtat) {
    Mesurer(AEtat, [](const TJeuRencontres &j, uint32_t i) {
        return j.Base->RequetesRencontres->SalleDeRencontre(j.UneRencontre(i));
    });
}
void BM_Map_SalleDeRencontre(benchmark::State &AEtat) {
    Mesurer(AEtat, [](const TJeuRencontres &j, uint32_t i) {
        // Used without a test for the end, because the number comes from Rencontres and each
        // meeting there was also added to this map.
        const auto m = j.Rencontre.find(j.UneRencontre(i));
        const auto s = j.Salles.find(m->second);
        // 0 when the teacher has no room in that session. Question 1 takes meeting position 2,
        // teacher position 26, which has no room; question 3 takes position 6, teacher position
        // 78, which has one.
        return s == j.Salles.end() ? 0u : s->second;
    });
}
} // namespace

// The argument is the number of meetings, passed to Jeu. Both sides of a pair must be given the
// same sizes to be comparable.
BENCHMARK(BM_Rencontres_DeProfesseurDansSession)->Arg(2000)->Arg(20000);
BENCHMARK(BM_Multimap_DeProfesseurDansSession)->Arg(2000)->Arg(20000);
BENCHMARK(BM_Rencontres_DeResponsableDansSession)->Arg(2000)->Arg(20000);
BENCHMARK(BM_Multimap_DeResponsableDansSession)->Arg(2000)->Arg(20000);
BENCHMARK(BM_Rencontres_ElevesDeResponsableDansSession)->Arg(2000)->Arg(20000);
BENCHMARK(BM_Multimap_ElevesDeResponsableDansSession)->Arg(2000)->Arg(20000);
BENCHMARK(BM_Rencontres_SalleDeRencontre)->Arg(2000)->Arg(20000);
BENCHMARK(BM_Map_SalleDeRencontre)->Arg(2000)->Arg(20000);
