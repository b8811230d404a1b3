// Making and freeing an empty school base (its blocks, its tables, query and display-query
// objects real or stand-in, the genre association, the services), against making and freeing
// as many empty vectors of a small record: what a test pays for a base of its own. Then a
// realistic school written into a base through the checked Creer, against the same records
// appended to plain vectors: what the indexes and reference checks cost per row.
#include "school/BaseEcoleEssai.h"
#include "school/ServicesBaseEssai.h"
#include "school/base/EntreesBase.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Eleve.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/GenreAuthentifiant.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/GestionBaseUtilisateurs.h"
#include "school/types/GenreRessource.h"
#include "school/types/NotificationChgtTav.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
struct TypePetitEnregistrement {
    uint32_t Ident;
    uint32_t Numero;
    double Valeur;
};

void BaseViVurVide(benchmark::State &AEtat) {
    TServicesBaseEssai services;
    for (auto _ : AEtat) {
        TPtr<TBaseViVur> base = services.CreerBase();
        benchmark::DoNotOptimize(base.get());
        base = nullptr;
    }
    const auto reelles = [](std::span<const TEntreeBase> AEntrees) {
        int r = 0;
        for (const TEntreeBase &e : AEntrees) r += e.Reel;
        return r;
    };
    AEtat.counters["tables_reelles"] = reelles(EntreesTables());
    AEtat.counters["requetes_reelles"] =
        reelles(EntreesRequetes()) + reelles(EntreesRequetesVisu());
}
BENCHMARK(BaseViVurVide)->Unit(benchmark::kMicrosecond);

// The same base without its query and display-query objects: what the two lists add.
class TBaseViVurSansRequetes : public TBaseViVur {
public:
    using TBaseViVur::TBaseViVur;
    void CreerRequetes() override {}
    void CreerRequetesVisu() override {}
};

void BaseViVurVideSansRequetes(benchmark::State &AEtat) {
    TServicesBaseEssai services;
    for (auto _ : AEtat) {
        TPtr<TBaseViVurSansRequetes> base = Creer<TBaseViVurSansRequetes>(
            0u, TPtr<IInformationApplication>(services.Information.get()),
            TPtr<IGestionBaseUtilisateurs>(services.GestionBaseUtilisateurs.get()),
            services.OutilDuree, TPtr<INotificationChgtTav>(), services.FichierVacances);
        benchmark::DoNotOptimize(base.get());
        base = nullptr;
    }
}
BENCHMARK(BaseViVurVideSansRequetes)->Unit(benchmark::kMicrosecond);

void VecteursVides(benchmark::State &AEtat) {
    for (auto _ : AEtat) {
        std::vector<std::vector<TypePetitEnregistrement>> tables(475);
        for (auto &t : tables) t.reserve(1);
        benchmark::DoNotOptimize(tables.data());
    }
}
BENCHMARK(VecteursVides)->Unit(benchmark::kMicrosecond);

// --- a realistic school ---
constexpr int KSalles = 60, KProfesseurs = 80, KClasses = 40, KEleves = 1000, KCours = 1500;
// A teacher has three logins and a constraints row, a class a constraints row, a pupil a
// login of its own.
constexpr int KLignes = KSalles + KProfesseurs * 5 + KClasses * 2 + KEleves * 2 + KCours;

// The tables' default records, taken once: both sides start every row from them.
struct TModeles {
    explicit TModeles(TBaseViVur &ABase) {
        ABase.XiSalle->ValeursParDefautDe(Salle);
        ABase.XiContraintesProfesseur->ValeursParDefautDe(ContraintesProfesseur);
        ABase.XiProfesseur->ValeursParDefautDe(Professeur);
        ABase.XiContraintesClasse->ValeursParDefautDe(ContraintesClasse);
        ABase.XiClasse->ValeursParDefautDe(Classe);
        ABase.XiEleve->ValeursParDefautDe(Eleve);
        ABase.XiCours->ValeursParDefautDe(Cours);
        Cours.Duree = 1;
        Cours.DomainePotentiel = DomainePlein;
    }
    TypeSalle Salle;
    TypeContraintesProfesseur ContraintesProfesseur;
    TypeProfesseur Professeur;
    TypeContraintesClasse ContraintesClasse;
    TypeClasse Classe;
    TypeEleve Eleve;
    TypeCours Cours;
};

// The rows of the school, each given to its table's Creer, the numbers it answers used by
// the rows after it. ATables is a school base or TVecteursEcole.
template <class B> void RemplirEcole(B &ATables, const TModeles &AModeles) {
    const auto login = [&](const QString &ALogin, TypeGenreAuthentifiant AGenre) {
        TypeAuthentifiant r{};
        r.GenreAuthentifiant = AGenre;
        r.Login = TypeLoginChiffre::Create(ALogin);
        r.MotDePasse = TypeMotDePasseChiffre::Create(QString());
        return ATables.XiAuthentifiant->Creer(r);
    };
    for (int i = 0; i < KSalles; ++i) {
        TypeSalle r = AModeles.Salle;
        r.Nom = u"Salle "_s + QString::number(i);
        r.Capacite = 30;
        ATables.XiSalle->Creer(r);
    }
    for (int i = 0; i < KProfesseurs; ++i) {
        const QString nom = u"prof"_s + QString::number(i);
        TypeProfesseur r = AModeles.Professeur;
        r.Nom = nom;
        r.Prenom = u"Camille"_s;
        r.NumeroAuthentifiant = login(nom, GAut_Dizudo);
        r.NumeroAuthentifiantENT = login(nom + u".ent"_s, GAut_ENT);
        r.NumeroAuthentifiantVelmar = login(nom + u".velmar"_s, GAut_Velmar);
        r.NumeroContraintes =
            ATables.XiContraintesProfesseur->Creer(AModeles.ContraintesProfesseur);
        ATables.XiProfesseur->Creer(r);
    }
    for (int i = 0; i < KClasses; ++i) {
        TypeClasse r = AModeles.Classe;
        r.Nom = u"Classe "_s + QString::number(i);
        r.NumeroContraintes = ATables.XiContraintesClasse->Creer(AModeles.ContraintesClasse);
        ATables.XiClasse->Creer(r);
    }
    for (int i = 0; i < KEleves; ++i) {
        const QString nom = u"eleve"_s + QString::number(i);
        TypeEleve r = AModeles.Eleve;
        r.Nom = nom;
        r.Prenom = u"Léa"_s;
        r.InfoNaissance.Date = 40000 + i % 700;
        r.NumeroAuthentifiant = login(nom, GAut_ENT);
        r.NumeroAuthentifiantENT = r.NumeroAuthentifiant;
        ATables.XiEleve->Creer(r);
    }
    for (int i = 0; i < KCours; ++i) {
        TypeCours r = AModeles.Cours;
        r.Place = uint32_t(i % 50);
        ATables.XiCours->Creer(r);
    }
}

// The same rows appended to vectors, each number its row's position from 1.
template <class T> struct TVecteur {
    std::vector<T> Lignes;
    uint32_t Creer(const T &ARecord) {
        Lignes.push_back(ARecord);
        return uint32_t(Lignes.size());
    }
    TVecteur *operator->() { return this; }
};
struct TVecteursEcole {
    TVecteur<TypeAuthentifiant> XiAuthentifiant;
    TVecteur<TypeSalle> XiSalle;
    TVecteur<TypeContraintesProfesseur> XiContraintesProfesseur;
    TVecteur<TypeProfesseur> XiProfesseur;
    TVecteur<TypeContraintesClasse> XiContraintesClasse;
    TVecteur<TypeClasse> XiClasse;
    TVecteur<TypeEleve> XiEleve;
    TVecteur<TypeCours> XiCours;
};

// The base itself (its reserved rows included) is made and freed outside the timing.
void EcoleRealiste(benchmark::State &AEtat) {
    const TModeles modeles(*CreerBaseEcoleEssai());
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
        AEtat.ResumeTiming();
        RemplirEcole(*base, modeles);
        benchmark::DoNotOptimize(base->XiCours->NombreArticles());
        AEtat.PauseTiming();
        base = nullptr;
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * KLignes);
}
BENCHMARK(EcoleRealiste)->Unit(benchmark::kMillisecond);

void EcoleRealisteVecteurs(benchmark::State &AEtat) {
    const TModeles modeles(*CreerBaseEcoleEssai());
    for (auto _ : AEtat) {
        TVecteursEcole vecteurs;
        RemplirEcole(vecteurs, modeles);
        benchmark::DoNotOptimize(vecteurs.XiCours.Lignes.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * KLignes);
}
BENCHMARK(EcoleRealisteVecteurs)->Unit(benchmark::kMillisecond);
} // namespace
