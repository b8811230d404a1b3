// The mark check over 200,000 marks (2,000 pupils of 100 marks each, in 40 classes paired in
// 20 groups; every pupil moves to the next class at mid-year, half of them into another
// group; one pupil in twenty-five leaves a month before the end; one mark in fifty is on an
// assignment of a class the pupil is not in at its date, which the pupil's own class's link
// does not reach),
// a test-only pass over every mark, beside the plainest code doing the same work: the
// memberships, services, links and assignments copied into std containers and the pupil's
// class and group found at each assignment's date.
#include "verify/notation/VerificateurNoteDEleve.h"

#include "verify/PasseTestSeul.h"

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "school/classes/Groupe.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationDevoirService.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

// The layers are started by the absences' benchmark of this program.

constexpr int32_t KClasses = 40, KDevoirsParService = 50, KNotesParEleve = 100;

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

struct TEcoleNotes {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    const TDateTime Debut = J(2018, 9, 3), Milieu = J(2019, 1, 28), Fin = J(2019, 6, 28);
    // Per class: its class service and its part of its group's service, and their
    // assignments, the first half before mid-year.
    std::vector<uint32_t> Classes, Groupes, ServicesClasse, ServicesGroupe;
    std::vector<std::vector<uint32_t>> DevoirsClasse, DevoirsGroupe;

    explicit TEcoleNotes(int32_t AEleves) {
        Base->ParametresAnnee->SetPremiereDate(Debut);
        Base->ParametresAnnee->SetDerniereDate(Fin);
        Base->RequetesDatesCycles->Invalider();
        Base->RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
        const uint32_t periode = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
        const uint32_t prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("PIC"), QStringLiteral("Ana")));
        const auto matiere = [&](const QString &ACode) {
            TypeMatiere m = Base->XiMatiere->Defaut();
            m.Code = m.Libelle = ACode;
            return Base->XiMatiere->Creer(m);
        };
        const uint32_t maths = matiere(QStringLiteral("MATHS")),
                       langue = matiere(QStringLiteral("ESP"));
        const auto service = [&](uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                                 uint32_t APere) {
            TypeService s = Base->XiService->Defaut();
            s.GenreService = GS_Matiere;
            s.NumeroMatiere = AMatiere;
            s.NumeroClasse = AClasse;
            s.NumeroGroupe = AGroupe;
            s.NumeroProfesseur = prof;
            const uint32_t n = Base->XiService->Creer(s);
            TypeService m = *Base->XiService->Get(n);
            m.IdentServicePere = Base->XiService->Get(APere ? APere : n)->Ident;
            Base->XiService->Modifier(n, m);
            return n;
        };
        const auto devoir = [&](uint32_t AService, TDateTime ADate) {
            TypeDevoir d = Base->XrEverer->Defaut();
            d.NumeroService = AService;
            d.DateDevoir = ADate;
            return Base->XrEverer->Creer(d);
        };
        const auto lien = [&](uint32_t ADevoir, uint32_t AService) {
            Base->XiRelationDevoirService->Creer(
                TypeRelationDevoirService{0, ADevoir, AService, periode, 0});
        };
        for (int32_t c = 0; c < KClasses; ++c)
            Classes.push_back(Base->CreerClasse(QStringLiteral("C%1").arg(c)));
        std::vector<uint32_t> servicesDeGroupe;
        for (int32_t g = 0; g < KClasses / 2; ++g) {
            TypeGroupe r = Base->XiGroupe->Defaut();
            r.NomTav = r.NomDorvane = QStringLiteral("G%1").arg(g);
            const uint32_t groupe = Base->XiGroupe->Creer(r);
            Groupes.push_back(groupe);
            for (int32_t k = 0; k < 2; ++k)
                Base->XiRelationGroupeComposante->Creer(TypeRelationGroupeComposante{
                    0, groupe, Classes[size_t(2 * g + k)], TypeGenreRessource::Classe});
            servicesDeGroupe.push_back(service(langue, 0, groupe, 0));
        }
        DevoirsClasse.resize(size_t(KClasses));
        DevoirsGroupe.resize(size_t(KClasses / 2));
        const double pas = (Fin - Debut) / KDevoirsParService;
        for (int32_t c = 0; c < KClasses; ++c) {
            ServicesClasse.push_back(service(maths, Classes[size_t(c)], 0, 0));
            ServicesGroupe.push_back(service(langue, Classes[size_t(c)], Groupes[size_t(c / 2)],
                                             servicesDeGroupe[size_t(c / 2)]));
            for (int32_t k = 0; k < KDevoirsParService; ++k) {
                const uint32_t d = devoir(ServicesClasse.back(), Debut + k * pas + 0.4);
                lien(d, ServicesClasse.back());
                DevoirsClasse[size_t(c)].push_back(d);
            }
        }
        for (int32_t g = 0; g < KClasses / 2; ++g)
            for (int32_t k = 0; k < KDevoirsParService; ++k) {
                const uint32_t d = devoir(servicesDeGroupe[size_t(g)], Debut + k * pas + 0.6);
                lien(d, ServicesGroupe[size_t(2 * g)]);
                lien(d, ServicesGroupe[size_t(2 * g + 1)]);
                DevoirsGroupe[size_t(g)].push_back(d);
            }
        const auto lier = [&](uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
            TypeRelationRessourceEleve r = Base->XiRelationRessourceEleve->Defaut();
            r.GenreRessource = TypeGenreRessource::Classe;
            r.NumeroRessource = AClasse;
            r.NumeroEleve = AEleve;
            r.DateDebut = ADebut;
            r.DateFin = AFin;
            Base->XiRelationRessourceEleve->Creer(r);
        };
        int32_t rang = 0;
        for (int32_t e = 0; e < AEleves; ++e) {
            const uint32_t eleve = Base->CreerEleve(QStringLiteral("E%1").arg(e));
            const int32_t avant = e % KClasses, apres = (avant + 1) % KClasses;
            lier(eleve, Classes[size_t(avant)], Debut, Milieu - 1);
            // One pupil in twenty-five leaves a month before the end: his last marks have no
            // class.
            lier(eleve, Classes[size_t(apres)], Milieu, e % 25 == 0 ? Fin - 30 : Fin);
            // Half the marks on class assignments, half on group ones, each of the class he
            // is in at the assignment's date, except one in fifty.
            for (int32_t k = 0; k < KNotesParEleve; ++k, ++rang) {
                const int32_t indice = k / 2 % KDevoirsParService;
                const bool premiereMoitie = Debut + indice * pas < Milieu - 1;
                int32_t classe = premiereMoitie ? avant : apres;
                if (rang % 50 == 0) classe = (classe + 2) % KClasses;
                const uint32_t d = k % 2 == 0 ? DevoirsClasse[size_t(classe)][size_t(indice)]
                                              : DevoirsGroupe[size_t(classe / 2)][size_t(indice)];
                TypeNoteDEleve n{0, double(k % 20), eleve, d, {}};
                // A pupil has one mark per assignment: the later ones of a double are left out.
                if (!Deja(eleve, d)) Base->XiNoteDEleve->Creer(n);
            }
        }
    }
    bool Deja(uint32_t AEleve, uint32_t ADevoir) {
        return !Notes.insert(uint64_t(AEleve) << 32 | ADevoir).second;
    }
    std::set<uint64_t> Notes;
};

void BM_CoherenceDateDeNoteDEleve(benchmark::State &AEtat) {
    TEcoleNotes &e = EcoleDeTaille<TEcoleNotes>(int32_t(AEtat.range(0)));
    const TCardinalDynArray numeros = e.Base->XiNoteDEleve->TousLesNumeros();
    int32_t erreurs = 0;
    for (auto _ : AEtat) {
        erreurs = PasseTestSeul<TVerificateurCoherenceDateDeNoteDEleve>(
            e.Base.get(), e.Base->XiNoteDEleve, numeros);
        benchmark::DoNotOptimize(erreurs);
    }
    AEtat.counters["erreurs"] = erreurs;
    AEtat.counters["notes"] = double(numeros.size());
}

// The same answers from copies: each pupil's class memberships, each class's group, each
// service's class and group, each assignment's date and linked services.
void BM_PlatConteneursStd(benchmark::State &AEtat) {
    TEcoleNotes &e = EcoleDeTaille<TEcoleNotes>(int32_t(AEtat.range(0)));
    const TBaseViVur &b = *e.Base;
    const TCardinalDynArray numeros = b.XiNoteDEleve->TousLesNumeros();
    int32_t erreurs = 0;
    for (auto _ : AEtat) {
        struct TAppartenance {
            uint32_t Classe;
            TDateTime Debut, Fin;
        };
        std::unordered_map<uint32_t, std::vector<TAppartenance>> appartenances;
        for (const uint32_t n : b.XiRelationRessourceEleve->TousLesNumeros()) {
            const TypeRelationRessourceEleve &r = *b.XiRelationRessourceEleve->Get(n);
            if (r.GenreRessource == TypeGenreRessource::Classe)
                appartenances[r.NumeroEleve].push_back({r.NumeroRessource, r.DateDebut, r.DateFin});
        }
        std::unordered_map<uint32_t, std::vector<uint32_t>> classesDeGroupe;
        for (const uint32_t n : b.XiRelationGroupeComposante->TousLesNumeros()) {
            const TypeRelationGroupeComposante &r = *b.XiRelationGroupeComposante->Get(n);
            if (r.GenreComposante == TypeGenreRessource::Classe)
                classesDeGroupe[r.NumeroGroupe].push_back(r.NumeroComposante);
        }
        std::unordered_map<uint32_t, std::pair<uint32_t, uint32_t>> services;
        for (const uint32_t n : b.XiService->TousLesNumeros()) {
            const TypeService &s = *b.XiService->Get(n);
            services[n] = {s.NumeroClasse, s.NumeroGroupe};
        }
        std::unordered_map<uint32_t, std::vector<uint32_t>> liens;
        for (const uint32_t n : b.XiRelationDevoirService->TousLesNumeros()) {
            const TypeRelationDevoirService &r = *b.XiRelationDevoirService->Get(n);
            liens[r.NumeroDevoir].push_back(r.NumeroService);
        }
        const auto classeA = [&](uint32_t AEleve, TDateTime ADebut, TDateTime AFin) -> uint32_t {
            for (const TAppartenance &a : appartenances[AEleve])
                if (a.Debut <= AFin && ADebut <= a.Fin + 1) return a.Classe;
            return 0;
        };
        erreurs = 0;
        for (const uint32_t n : numeros) {
            const TypeNoteDEleve &note = *b.XiNoteDEleve->Get(n);
            const TDateTime date = b.XrEverer->Get(note.NumeroDevoir)->DateDevoir;
            const uint32_t classe = classeA(note.NumeroEleve, std::floor(date), std::floor(date));
            if (classe == 0) {
                // No class on the day.
                ++erreurs;
                continue;
            }
            for (const uint32_t s : liens[note.NumeroDevoir]) {
                const auto [classeService, groupe] = services[s];
                if (classeService != classe) continue;
                const uint32_t presente = classeA(note.NumeroEleve, date, date);
                bool dedans = presente == classe;
                if (groupe != 0) {
                    dedans = false;
                    for (const uint32_t c : classesDeGroupe[groupe]) dedans |= c == presente;
                }
                if (!dedans) ++erreurs;
                break;
            }
        }
        benchmark::DoNotOptimize(erreurs);
    }
    AEtat.counters["erreurs"] = erreurs;
}

} // namespace

BENCHMARK(BM_CoherenceDateDeNoteDEleve)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlatConteneursStd)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
