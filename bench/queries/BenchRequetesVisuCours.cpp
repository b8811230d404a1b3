// A grid of the whole school draws, for every course block, its audience, its teachers and
// its label. N courses (750 to 3,000) of a 36-week year, each with one class or one group
// (itself made of a class) and one or two of 120 teachers, every fifth one cancelled by hand
// in week 5: the audience and teacher texts over the year's domain, then the label of week 5,
// beside the same names gathered from plain std::vectors of each course's relations. The
// label has two baselines: the user's label and the cancellation rows alone, and the same
// checks the label makes (substitutes, council sessions, class councils, holidays) over
// plain rows.
#include "core/Core.h"
#include "data/Data.h"
#include "queries/Queries.h"
#include "queries/cours/RequetesVisuCours.h"
#include "queries/cours/RequetesVisuEtiquetteCours.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/requetes/CoursEssai.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
        InitialiserQueries();
    }
};
const TDemarrage Demarrage;

constexpr int32_t SemaineEtiquette = 5;

// What the baseline keeps of one course: its relations as (kind, number, weeks).
struct TRelationPlate {
    TypeGenreRessource Genre;
    uint32_t Numero;
    TypeDomaine Domaine;
};

struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<uint32_t> Cours;
    std::vector<std::vector<TRelationPlate>> Relations;
    std::vector<QString> NomsClasses, NomsGroupes, NomsProfs; // by number
    // The baseline's rows: per course its user labels (week, label) and its cancellations
    // (cause, weeks); the labels as (origin, reason).
    std::vector<std::vector<std::pair<int32_t, uint32_t>>> EtiquettesUtilisateur;
    std::vector<std::vector<std::pair<TypeCauseAnnulationCours, TypeDomaine>>> Annulations;
    std::vector<std::pair<TypeOrigineCreationEtiquetteCours, QString>> Etiquettes;
    // What the label's other sources read, as plain rows per course: the weeks given to its
    // substitutes, the council sessions it hinders (their weeks), the class councils over
    // it, and the public holidays of its place.
    std::vector<std::vector<TypeDomaine>> Substituts, Sessions, Conseils;
    std::vector<TypeDomaine> Feries;

    explicit TJeu(int32_t ANombre) {
        const auto agrandir = [](std::vector<QString> &ANoms, uint32_t ANumero,
                                 const QString &ANom) {
            if (ANoms.size() <= ANumero) ANoms.resize(ANumero + 1);
            ANoms[ANumero] = ANom;
        };
        std::vector<uint32_t> classes, groupes, profs;
        for (int32_t i = 0; i < 60; ++i) {
            const QString nom = u"C%1"_s.arg(i, 2, 10, u'0');
            classes.push_back(Base->CreerClasse(nom));
            agrandir(NomsClasses, classes.back(), nom);
        }
        for (int32_t i = 0; i < 40; ++i) {
            TypeGroupe g;
            Base->XiGroupe->ValeursParDefautDe(g);
            g.NomTav = g.NomDorvane = u"G%1"_s.arg(i, 2, 10, u'0');
            groupes.push_back(Base->XiGroupe->Creer(g));
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, groupes.back(), classes[size_t(i)], Classe});
            agrandir(NomsGroupes, groupes.back(), g.NomTav);
        }
        for (int32_t i = 0; i < 120; ++i) {
            const QString nom = u"PROF%1"_s.arg(119 - i, 3, 10, u'0');
            profs.push_back(Base->XiProfesseur->Creer(Base->NouveauProfesseur(nom, u"P"_s)));
            agrandir(NomsProfs, profs.back(), nom);
        }
        TypeEtiquetteCours e{};
        e.OrigineCreation = OCEC_Pre_Annule;
        e.Raison = u"Annulé"_s;
        Base->XiEtiquetteCours->Creer(e);
        Etiquettes.emplace_back(e.OrigineCreation, e.Raison);
        for (int32_t i = 0; i < ANombre; ++i) {
            const uint32_t c = CreerCours(*Base, DomainePlein, [](TypeCours &r) {
                r.Place = 40;
                r.DomaineCours = DomainePlein;
            });
            std::vector<TRelationPlate> relations;
            const auto lier = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
                LierAuCours(*Base, c, AGenre, ANumero);
                relations.push_back({AGenre, ANumero, DomainePlein});
            };
            if (i % 3 == 0)
                lier(Groupe, groupes[size_t(i) % groupes.size()]);
            else
                lier(Classe, classes[size_t(i) % classes.size()]);
            lier(Professeur, profs[size_t(i) % profs.size()]);
            if (i % 2 == 0) lier(Professeur, profs[size_t(i * 7 + 3) % profs.size()]);
            Annulations.emplace_back();
            if (i % 5 == 0) {
                TypeDomaine annulation;
                annulation.AjouterCycle(SemaineEtiquette);
                AnnulerCours(*Base, c, cacManuelle, annulation);
                Annulations.back().emplace_back(cacManuelle, annulation);
            }
            Cours.push_back(c);
            Relations.push_back(std::move(relations));
            EtiquettesUtilisateur.emplace_back();
            Substituts.emplace_back();
            Sessions.emplace_back();
            Conseils.emplace_back();
            Feries.push_back(Base->RequetesPlaces->DomaineFerieDePlace(40, DomainePlein));
        }
    }
};

TJeu &Jeu(int32_t ANombre) {
    static std::vector<std::pair<int32_t, std::unique_ptr<TJeu>>> jeux;
    for (auto &[n, j] : jeux)
        if (n == ANombre) return *j;
    jeux.emplace_back(ANombre, std::make_unique<TJeu>(ANombre));
    return *jeux.back().second;
}

// The baseline: names of the relations that meet the domain, sorted and joined.
QString Noms(const std::vector<TRelationPlate> &ARelations, TypeGenreRessource AGenre,
             const std::vector<QString> &ANoms, TypeDomaine ADomaine) {
    std::vector<QString> noms;
    for (const TRelationPlate &r : ARelations)
        if (r.Genre == AGenre && !r.Domaine.EstDisjoint(ADomaine)) noms.push_back(ANoms[r.Numero]);
    std::sort(noms.begin(), noms.end());
    QString t;
    for (const QString &n : noms) t = t.isEmpty() ? n : t + u", "_s + n;
    return t;
}

void BM_PublicEtProfesseurs(benchmark::State &AEtat) {
    TJeu &jeu = Jeu(int32_t(AEtat.range(0)));
    TRequetesVisuCours &v = *jeu.Base->RequetesVisuCours;
    for (auto _ : AEtat) {
        qsizetype taille = 0;
        for (const uint32_t c : jeu.Cours) {
            taille += v.StrCours(c, DomainePlein, Partie_Nom, false, u", "_s, false).size();
            taille +=
                v.StrNomsProfsDeCoursSurDomaine(c, DomainePlein, MNP_Nom, false, u", "_s).size();
        }
        benchmark::DoNotOptimize(taille);
    }
    AEtat.SetComplexityN(AEtat.range(0));
}

void BM_PublicEtProfesseurs_Vecteurs(benchmark::State &AEtat) {
    TJeu &jeu = Jeu(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        qsizetype taille = 0;
        for (const std::vector<TRelationPlate> &r : jeu.Relations) {
            const QString groupes = Noms(r, Groupe, jeu.NomsGroupes, DomainePlein);
            const QString classes = Noms(r, Classe, jeu.NomsClasses, DomainePlein);
            taille += (groupes.isEmpty() ? classes : groupes).size();
            taille += Noms(r, Professeur, jeu.NomsProfs, DomainePlein).size();
        }
        benchmark::DoNotOptimize(taille);
    }
    AEtat.SetComplexityN(AEtat.range(0));
}

void BM_EtiquetteSemaine(benchmark::State &AEtat) {
    TJeu &jeu = Jeu(int32_t(AEtat.range(0)));
    TRequetesVisuEtiquetteCours &v = *jeu.Base->RequetesVisuEtiquetteCours;
    TypeDomaine semaine;
    semaine.AjouterCycle(SemaineEtiquette);
    for (auto _ : AEtat) {
        qsizetype taille = 0;
        for (const uint32_t c : jeu.Cours) taille += v.StrRaison(c, semaine, {}, false).size();
        benchmark::DoNotOptimize(taille);
    }
    AEtat.SetComplexityN(AEtat.range(0));
}

// The user's label of the course in the label's week; 0 for none.
uint32_t EtiquetteUtilisateur(const TJeu &AJeu, size_t ACours) {
    uint32_t r = 0;
    for (const auto &[w, e] : AJeu.EtiquettesUtilisateur[ACours])
        if (w == SemaineEtiquette) r = e;
    return r;
}

// The user's label of the week, else the label of the cancellation's origin.
void BM_EtiquetteSemaine_Vecteurs(benchmark::State &AEtat) {
    TJeu &jeu = Jeu(int32_t(AEtat.range(0)));
    TypeDomaine semaine;
    semaine.AjouterCycle(SemaineEtiquette);
    for (auto _ : AEtat) {
        qsizetype taille = 0;
        for (size_t i = 0; i < jeu.Cours.size(); ++i) {
            if (EtiquetteUtilisateur(jeu, i) != 0) {
                taille += 1;
                continue;
            }
            bool annule = false;
            for (const auto &[cause, domaine] : jeu.Annulations[i])
                annule = annule || !domaine.EstDisjoint(semaine);
            if (!annule) continue;
            for (const auto &[origine, raison] : jeu.Etiquettes)
                if (origine == OCEC_Pre_Annule) taille += raison.size();
        }
        benchmark::DoNotOptimize(taille);
    }
    AEtat.SetComplexityN(AEtat.range(0));
}

// The same checks as the label over plain rows: the user's label of the week, the
// cancellations meeting it (absences by kind, a manual one), else the substitutes, the
// council sessions, the class councils and the holidays, then the origin's label.
void BM_EtiquetteSemaine_MemesControles(benchmark::State &AEtat) {
    TJeu &jeu = Jeu(int32_t(AEtat.range(0)));
    TypeDomaine semaine;
    semaine.AjouterCycle(SemaineEtiquette);
    const auto rencontre = [&](const std::vector<TypeDomaine> &ADomaines) {
        return std::any_of(ADomaines.begin(), ADomaines.end(),
                           [&](const TypeDomaine &d) { return !d.EstDisjoint(semaine); });
    };
    for (auto _ : AEtat) {
        qsizetype taille = 0;
        for (size_t i = 0; i < jeu.Cours.size(); ++i) {
            if (EtiquetteUtilisateur(jeu, i) != 0) {
                taille += 1;
                continue;
            }
            bool annule = false, manuelle = false;
            std::vector<TypeCauseAnnulationCours> absences;
            for (const auto &[cause, domaine] : jeu.Annulations[i]) {
                if (domaine.EstDisjoint(semaine)) continue;
                annule = true;
                manuelle = manuelle || cause == cacManuelle;
                if (cause == cacAbsence) absences.push_back(cause);
            }
            if (absences.empty() && !annule &&
                !(rencontre(jeu.Substituts[i]) || rencontre(jeu.Sessions[i]) ||
                  rencontre(jeu.Conseils[i]) || !jeu.Feries[i].EstDisjoint(semaine)))
                continue;
            const TypeOrigineCreationEtiquetteCours origine =
                manuelle ? OCEC_Pre_Annule : OCEC_Pre_ATraiter;
            for (const auto &[o, raison] : jeu.Etiquettes)
                if (o == origine) taille += raison.size();
        }
        benchmark::DoNotOptimize(taille);
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
} // namespace

BENCHMARK(BM_PublicEtProfesseurs)
    ->RangeMultiplier(2)
    ->Range(750, 3000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PublicEtProfesseurs_Vecteurs)
    ->RangeMultiplier(2)
    ->Range(750, 3000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EtiquetteSemaine)
    ->RangeMultiplier(2)
    ->Range(750, 3000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EtiquetteSemaine_Vecteurs)
    ->RangeMultiplier(2)
    ->Range(750, 3000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EtiquetteSemaine_MemesControles)
    ->RangeMultiplier(2)
    ->Range(750, 3000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
