// A school base saved and loaded whole through its stored form and the base file, beside the
// same bytes written and read by one write and one read; and the making of the stored parts
// alone (CreerNetXis), which a loading runs once.
//
// The base holds the tables stored so far: teachers, subjects, a grant per pupil and the
// subjects' weights in classes. The pupils and the classes are not stored yet: the base a
// file is read into makes them alike, outside the timing.
#include "stored/BancTablesStockees.h"
#include "stored/EcrireLireOctets.h"
#include "stored/base/NetBaseVuzEssai.h"

#include "school/classes/ContraintesClasse.h"
#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/familles/Bourse.h"
#include "school/familles/RelationBourseEleve.h"
#include "school/professeurs/Professeur.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Scale 1: 2,000 pupils, 150 teachers, 5,000 subject weights; scale 2 doubles each.
struct TEchelle {
    uint32_t Eleves, Professeurs, Poids;
};
TEchelle Echelle(int64_t AFacteur) {
    return {uint32_t(2000 * AFacteur), uint32_t(150 * AFacteur), uint32_t(5000 * AFacteur)};
}

struct TNonStockees {
    QList<uint32_t> Eleves, Classes;
    uint32_t Bourse;
};
// The rows of tables not stored yet, made in the same order in every base; the pupils and the
// class constraints the classes make are stored, and come from the file in the base read.
TNonStockees RemplirNonStockees(TBaseEcoleEssai &ABase, const TEchelle &AEchelle) {
    TNonStockees r;
    for (uint32_t i = 0; i < AEchelle.Eleves; ++i)
        r.Eleves.append(ABase.CreerEleve(QStringLiteral("Eleve %1").arg(i)));
    for (uint32_t i = 0; i < 20; ++i)
        r.Classes.append(ABase.CreerClasse(QStringLiteral("Classe %1").arg(i)));
    r.Bourse = ABase.XiBourse->Creer(TypeBourse{0, QStringLiteral("BN"), QStringLiteral("Bourse"),
                                                QStringLiteral("Bourse nationale"), true});
    return r;
}

void RemplirStockees(TBaseEcoleEssai &ABase, const TEchelle &AEchelle, const TNonStockees &A) {
    const TypeProfesseur modele =
        *ABase.XiProfesseur->GetArticleExistant(ABase.XiProfesseur->NumeroProfesseurNonDesigne());
    for (uint32_t i = 0; i < AEchelle.Professeurs; ++i) {
        TypeProfesseur p = modele;
        p.Ident = 0;
        p.OrigineCreation = OCPr_Utilisateur;
        p.Nom = QStringLiteral("Professeur %1").arg(i);
        p.CodeProfesseur = QStringLiteral("P%1").arg(i);
        ABase.XiProfesseur->Creer(p);
    }
    for (const uint32_t e : A.Eleves)
        ABase.XiRelationBourseEleve->Creer(TypeRelationBourseEleve{0, A.Bourse, e, 1.5});
    const QList<uint32_t> &classes = A.Classes;
    const uint32_t parClasse = AEchelle.Poids / uint32_t(classes.size()) + 1;
    uint32_t faits = 0;
    for (uint32_t m = 0; m < parClasse && faits < AEchelle.Poids; ++m) {
        TypeMatiere matiere;
        ABase.XiMatiere->ValeursParDefautDe(matiere);
        matiere.Code = QStringLiteral("M%1").arg(m);
        matiere.Libelle = QStringLiteral("Matière %1").arg(m);
        const uint32_t n = ABase.XiMatiere->Creer(matiere);
        for (const uint32_t c : classes)
            if (faits++ < AEchelle.Poids)
                ABase.XiRelationClasseMatiere->Creer(TypeRelationClasseMatiere{0, c, n, 2});
    }
}

// A filled base saved under a file of its own; the file is let go.
struct TBaseSauvee {
    QTemporaryDir Dossier;
    QString Nom = Dossier.filePath(QStringLiteral("B.tav"));
    std::unique_ptr<TBaseVuzEssai> Source = std::make_unique<TBaseVuzEssai>();
    explicit TBaseSauvee(const TEchelle &AEchelle) {
        RemplirStockees(*Source->Base, AEchelle, RemplirNonStockees(*Source->Base, AEchelle));
        Source->Net->EnregistrerSous(Nom);
    }
};

void BM_Enregistrer(benchmark::State &AEtat) {
    TBaseSauvee b(Echelle(AEtat.range(0)));
    for (auto _ : AEtat) benchmark::DoNotOptimize(b.Source->Net->Enregistrer());
    AEtat.counters["octets"] = double(QFile(b.Nom).size());
}

void BM_Charger(benchmark::State &AEtat) {
    const TEchelle echelle = Echelle(AEtat.range(0));
    TBaseSauvee b(echelle);
    b.Source->Fichier->Fermer();
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        // Every table the source filled is stored: the base read into has only the pupils'
        // login, which is not.
        auto cible = std::make_unique<TBaseVuzEssai>(false);
        cible->Base->LoginEleves();
        AEtat.ResumeTiming();
        benchmark::DoNotOptimize(cible->Net->LireBase(b.Nom));
        AEtat.PauseTiming();
        cible.reset();
        AEtat.ResumeTiming();
    }
}

// The plainest code moving the same bytes.
void BM_EcrireLireOctets(benchmark::State &AEtat) {
    TBaseSauvee b(Echelle(AEtat.range(0)));
    b.Source->Fichier->Fermer();
    EcrireLireOctets(AEtat, b.Nom, b.Dossier.filePath(QStringLiteral("C.bin")));
}

// The stored parts made again, as a loading of an older file makes them.
void BM_CreerNetXis(benchmark::State &AEtat) {
    TBaseVuzEssai b;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        b.Net->SetVersionBase({});
        AEtat.ResumeTiming();
        b.Net->SetVersionBase(TNetBase::VersionProgramme());
    }
}

} // namespace

BENCHMARK(BM_Enregistrer)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Charger)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_EcrireLireOctets)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CreerNetXis)->Unit(benchmark::kMillisecond)->Iterations(10);
