// The school base verifier over a base of 2,000 and 4,000 pupils (TEcole below): a run that does
// not correct (flags 8, both passes), its references pass alone (every registered table verifier's,
// in the base's order), beside the plainest code doing the references pass's work: every declared
// reference of every live row looked up in a std::unordered_set of the live numbers of the table it
// names. And the full patch list of a school base applied while every patch is pending: only the
// selection runs. The start-up of the layers is BenchVerificateursAbsences.cpp's.
#include "verify/base/VerificateurBaseVuz.h"
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/base/BaseNeuveEssai.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/references/Referencement.h"
#include "data/tables/references/XiClientServeur.h"
#include "data/verification/OptionsVerification.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/Service.h"
#include "school/professeurs/Professeur.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace {

// A school of AEleves pupils as a timetable base holds one: a class per 25 pupils, each pupil
// in three classes over the year; a teacher per 20 pupils and a room per 30; twelve subjects;
// per class ten weekly courses (its class, a teacher and a room) and a teaching service per
// subject. The stored initial rows are there, so that the run meets what a real base holds.
struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TVerificateurBaseVuz> Verificateur;

    explicit TEcole(int32_t AEleves) {
        using G = TypeGenreRessource;
        QList<uint32_t> classes, profs, salles, matieres;
        for (int32_t c = 0; c < std::max(3, AEleves / 25); ++c)
            classes << Base->CreerClasse(QStringLiteral("C%1").arg(c));
        for (int32_t p = 0; p < AEleves / 20; ++p)
            profs << Base->XiProfesseur->Creer(
                Base->NouveauProfesseur(QStringLiteral("P%1").arg(p), QStringLiteral("Ana")));
        for (int32_t r = 0; r < AEleves / 30; ++r) {
            TypeSalle s;
            Base->XiSalle->ValeursParDefautDe(s);
            s.Nom = QStringLiteral("S%1").arg(r);
            salles << Base->XiSalle->Creer(s);
        }
        for (int32_t m = 0; m < 12; ++m) {
            TypeMatiere s;
            Base->XiMatiere->ValeursParDefautDe(s);
            s.Code = s.Libelle = QStringLiteral("M%1").arg(m);
            matieres << Base->XiMatiere->Creer(s);
        }
        const double septembre = 44440;
        for (int32_t e = 0; e < AEleves; ++e) {
            const uint32_t eleve = Base->CreerEleve(QStringLiteral("E%1").arg(e));
            for (int32_t k = 0; k < 3; ++k)
                Base->XiRelationRessourceEleve->Creer(TypeRelationRessourceEleve{
                    0, G::Classe, classes[(e / 25 + k) % classes.size()], eleve,
                    septembre + 100 * k, septembre + 100 * k + 99});
        }
        int32_t n = 0;
        for (const uint32_t classe : classes)
            for (int32_t k = 0; k < 12; ++k, ++n) {
                const uint32_t prof = profs.isEmpty() ? 0 : profs[n % profs.size()];
                TypeService service;
                Base->XiService->ValeursParDefautDe(service);
                service.GenreService = GS_Matiere;
                service.NumeroMatiere = matieres[k];
                service.NumeroClasse = classe;
                service.NumeroProfesseur = prof;
                const uint32_t sv = Base->XiService->Creer(service);
                service = Base->XiService->GetExistant(sv);
                service.IdentServicePere = service.Ident;
                Base->XiService->Modifier(sv, service);
                if (k >= 10) continue;
                TypeCours c;
                Base->XiCours->ValeursParDefautDe(c);
                c.NumeroMatiere = matieres[k];
                c.Duree = 1;
                c.DomainePotentiel = c.DomaineCours = DomainePlein;
                const uint32_t cours = Base->XiCours->Creer(c);
                const auto lier = [&](G AGenre, uint32_t ARessource) {
                    if (!ARessource) return;
                    TypeRelationCoursRessource r;
                    Base->XiRelationCoursRessource->ValeursParDefautDe(r);
                    r.NumeroCours = cours;
                    r.GenreRessource = AGenre;
                    r.NumeroRessource = ARessource;
                    r.DomaineRelation = DomainePlein;
                    Base->XiRelationCoursRessource->Creer(r);
                };
                lier(G::Classe, classe);
                lier(G::Professeur, prof);
                lier(G::Salle, salles.isEmpty() ? 0 : salles[n % salles.size()]);
            }
        LignesInitialesDeBaseStockee(*Base);
        Verificateur = CreerVerificateurBaseVuz(*Base, false, {});
    }
};

TEcole &Ecole(int32_t AEleves) {
    static std::map<int32_t, std::unique_ptr<TEcole>> ecoles;
    std::unique_ptr<TEcole> &e = ecoles[AEleves];
    if (!e) e = std::make_unique<TEcole>(AEleves);
    return *e;
}

void BM_VerificationSansCorrection(benchmark::State &AEtat) {
    TEcole &e = Ecole(int32_t(AEtat.range(0)));
    const auto options = Creer<TImplOptionsVerification>(cVerifForcee);
    for (auto _ : AEtat) {
        TPtr<IErreur> erreur;
        e.Verificateur->Verifier(erreur, options.get());
        benchmark::DoNotOptimize(erreur.get());
    }
}

void BM_PasseReferences(benchmark::State &AEtat) {
    TEcole &e = Ecole(int32_t(AEtat.range(0)));
    const auto options = Creer<TImplOptionsVerification>(cVerifForcee);
    int64_t lignes = 0;
    for (auto _ : AEtat) {
        lignes = 0;
        for (int32_t i = 0; i < e.Base->NombreTables(); ++i) {
            TVerificateurTable *v = e.Verificateur->TrouverVerificateurTable(e.Base->Tables(i));
            if (!v) continue;
            lignes += v->Table()->NombreArticles();
            TPtr<IErreur> erreur;
            TNumerosParTable enErreur;
            v->VerifierReferencements(erreur, options.get(), nullptr, &enErreur);
            benchmark::DoNotOptimize(erreur.get());
        }
    }
    AEtat.counters["lignes"] = double(lignes);
}

// The same tables, the same declared references, each value looked up among the live numbers
// of its target (gathered once, outside the timing).
void BM_PasseReferencesUnorderedSet(benchmark::State &AEtat) {
    TEcole &e = Ecole(int32_t(AEtat.range(0)));
    std::unordered_map<const TXiClientServeur_ *, std::unordered_set<uint32_t>> vivants;
    for (int32_t i = 0; i < e.Base->NombreTables(); ++i) {
        const TXiClientServeur_ *t = e.Base->Tables(i);
        std::unordered_set<uint32_t> &s = vivants[t];
        for (const uint32_t n : t->TousLesNumeros()) s.insert(n);
    }
    int64_t perdues = 0;
    for (auto _ : AEtat) {
        perdues = 0;
        for (int32_t i = 0; i < e.Base->NombreTables(); ++i) {
            TXiClientServeur_ *t = e.Base->Tables(i);
            if (!e.Verificateur->TrouverVerificateurTable(t)) continue;
            for (const uint32_t n : t->TousLesNumeros()) {
                const void *record = t->Contenu(n);
                for (const std::unique_ptr<TReferencement> &ref : t->Referencements().Declares()) {
                    const uint32_t valeur = ref->Valeur(record);
                    if (valeur == 0) continue;
                    const TXiClientServeur_ *cible = ref->Cible(record);
                    const auto it = vivants.find(cible);
                    if (it == vivants.end() || !it->second.count(valeur)) ++perdues;
                }
            }
        }
        benchmark::DoNotOptimize(perdues);
    }
    AEtat.counters["perdues"] = double(perdues);
}

void BM_AppliquerPatchsEnAttente(benchmark::State &AEtat) {
    TEcole &e = Ecole(2000);
    const auto liste =
        Creer<TListePatcheursNetBaseDizudo>(e.Base.get(), TypeVersion{2016, 0, 1}, PKV_DIZUDO,
                                            FRANCE, TypeVersion{2017, 0, 2, 10}, FRANCE);
    for (auto _ : AEtat) {
        TPtr<IErreur> erreur;
        liste->Appliquer(erreur, true);
        benchmark::DoNotOptimize(erreur.get());
    }
}

BENCHMARK(BM_VerificationSansCorrection)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasseReferences)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasseReferencesUnorderedSet)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppliquerPatchsEnAttente)->Unit(benchmark::kMicrosecond);

} // namespace
