// The stored forms of the rooms, the teachers, the pupils and their guardians (all encrypted)
// and of the courses (half of them children, their fathers made again from the course
// relations) written and read. The rooms, the teachers, the pupils and the guardians stand beside
// the stored-table benchmark's test table (bench/data/TableNetXiBench.h) padded to the same stored
// bytes per row, in the clear and enciphered, written and read the same way: what the school half
// (conversions, reference translations through the school base) adds per row to the stored-table
// machinery shows as the ratio of the two. The record serialiser alone over the same stored records
// is the floor.
#include "data/TableNetXiBench.h"
#include "stored/BancTablesStockees.h"
#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetSalle.h"
#include "stored/cours/NetCours.h"
#include "stored/professeurs/NetProfesseur.h"

#include "school/classes/Eleve.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationCours.h"
#include "school/familles/Responsable.h"
#include "school/professeurs/Professeur.h"
#include "stored/classes/NetEleve.h"
#include "stored/familles/NetResponsable.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"
#include "data/net/NetXiTransType.h"
#include "data/net/SerialisateurArticle.h"
#include "data/tables/references/XiClientServeur.h"
#include "data/verification/ErreursVerification.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

void RemplirSalles(TBaseEcoleEssai &ABase, uint32_t ANombre) {
    for (uint32_t i = 1; i <= ANombre; ++i) {
        TypeSalle s;
        ABase.XiSalle->ValeursParDefautDe(s);
        s.Nom = QStringLiteral("Salle %1").arg(i, 6, 10, QLatin1Char('0'));
        s.Capacite = 30;
        s.NumeroSite = 0;
        s.Infos = QStringLiteral("étage %1").arg(i % 5);
        ABase.XiSalle->Creer(s);
    }
}

// The teachers share the logins and constraints of the undesignated teacher: the base a
// file is read into holds those rows alike.
void RemplirProfesseurs(TBaseEcoleEssai &ABase, uint32_t ANombre) {
    const TypeProfesseur modele =
        *ABase.XiProfesseur->GetArticleExistant(ABase.XiProfesseur->NumeroProfesseurNonDesigne());
    for (uint32_t i = 1; i <= ANombre; ++i) {
        TypeProfesseur p = modele;
        p.Ident = 0;
        p.OrigineCreation = OCPr_Utilisateur;
        p.Nom = QStringLiteral("Nom %1").arg(i, 6, 10, QLatin1Char('0'));
        p.Prenom = QStringLiteral("Prénom");
        p.NombreDOccurences = 1;
        p.CodeProfesseur = QStringLiteral("P%1").arg(i);
        ABase.XiProfesseur->Creer(p);
    }
}

// The pupils share the fixture's pupils' login and the yearly exit authorisation.
void RemplirEleves(TBaseEcoleEssai &ABase, uint32_t ANombre) {
    for (uint32_t i = 1; i <= ANombre; ++i)
        ABase.CreerEleve(QStringLiteral("Nom %1").arg(i, 6, 10, QLatin1Char('0')),
                         QStringLiteral("Prénom"), 40000 + i % 1000);
}

// Two guardians per pupil of RemplirEleves, over the pupils' login.
void RemplirResponsables(TBaseEcoleEssai &ABase, uint32_t ANombre) {
    const uint32_t login = ABase.LoginEleves();
    TypeResponsable r;
    ABase.XiResponsable->ValeursParDefautDe(r);
    r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = login;
    for (uint32_t i = 1; i <= ANombre; ++i) {
        r.Nom = QStringLiteral("Parent %1").arg((i + 1) / 2, 6, 10, QLatin1Char('0'));
        r.Prenoms = i % 2 ? QStringLiteral("Anne") : QStringLiteral("Paul");
        ABase.XiResponsable->Creer(r);
    }
}

// Pairs of a father and its child, linked through the course relations.
void RemplirCours(TBaseEcoleEssai &ABase, uint32_t ANombre) {
    TypeCours c;
    ABase.XiCours->ValeursParDefautDe(c);
    c.Duree = 2;
    c.Etat = Pose;
    for (uint32_t i = 1; i + 1 <= ANombre; i += 2) {
        c.Place = i % 50;
        c.IdentifiantCours = i;
        c.Parente = CoursPere;
        const uint32_t pere = ABase.XiCours->Creer(c);
        c.Parente = CoursFils;
        const uint32_t fils = ABase.XiCours->Creer(c);
        ABase.XiRelationCours->Creer(TypeRelationCours{0, pere, fils});
    }
}

// The tables of ATags read from ASource into ACible: the rows the table read names.
void LireTables(const TBasesEcole &ASource, TBasesEcole &ACible, const QStringList &ATags) {
    for (const QString &tag : ATags) {
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
        ASource.Net->Table(tag)->EcrireTable(f.get());
        const QByteArray octets =
            static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets();
        ACible.Net->Table(tag)->LireTable(
            CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, octets).get());
    }
}

// The subjects, modalities and weightings the courses name, read beforehand.
void LireTablesDesCours(const TBasesEcole &ASource, TBasesEcole &ACible) {
    LireTables(ASource, ACible, {u"MATIERE"_qs, u"MODALITE"_qs, u"PONDERATION"_qs});
}

// The base read into holds the relations already (read before the courses here; a whole base
// reads them after, and makes the fathers again) and the tables the courses name.
void PreparerCours(const TBasesEcole &ASource, TBasesEcole &ACible) {
    LireTablesDesCours(ASource, ACible);
    TXiRelationCours &s = *ASource.Base->XiRelationCours;
    for (const uint32_t n : s.TousLesNumeros())
        ACible.Base->XiRelationCours->CreerArticle(s.GetArticleExistant(n));
}

using TRemplir = void (*)(TBaseEcoleEssai &, uint32_t);
using TPreparer = std::function<void(const TBasesEcole &, TBasesEcole &)>;

void Ecrire(benchmark::State &AEtat, const QString &ATag, TRemplir ARemplir) {
    TBasesEcole b;
    ARemplir(*b.Base, uint32_t(AEtat.range(0)));
    TNetXi *net = b.Net->Table(ATag);
    for (auto _ : AEtat) benchmark::DoNotOptimize(Image(net));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

// The plainest code of the same bytes: the stored records, converted once, through the
// record serialiser with their markers; no translation, no enciphering.
template <class TNet> void SerialiseurSeul(benchmark::State &AEtat, const TNet &AModele) {
    const TSerialisateurArticle serialisateur(InfoType<TNet>());
    std::vector<TNet> lignes(size_t(AEtat.range(0)), AModele);
    for (size_t i = 0; i < lignes.size(); ++i) lignes[i].Ident = uint32_t(i + 1);
    for (auto _ : AEtat) {
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
        for (const TNet &l : lignes) {
            f->WriteBuffer("ArTi", 4);
            serialisateur.Ecrire(f.get(), &l);
        }
        benchmark::DoNotOptimize(f.get());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

void BM_Eleve_SerialiseurSeul(benchmark::State &AEtat) {
    TypeNetEleve e{};
    e.Nom = QStringLiteral("Nom 000001");
    e.Prenom = QStringLiteral("Prénom");
    e.InfoNaissance.Date = 40001;
    e.IdentAuthentifiant = e.IdentAuthentifiantENT = 1;
    e.ScolariteActive.IdentAutorisationSortie = 1;
    e.IdPrv = 0xFFFFFFFF;
    e.AccesEspaceEleve = true;
    SerialiseurSeul(AEtat, e);
}

// A stored school table the comparison takes: its current layout and size hint, to register
// it again in the clear beside the real, enciphered, one.
// Preparer: what a base read into must hold before the table (the rows it names), nil: none.
using TPreparerCible = void (*)(const TBasesEcole &, TBasesEcole &);
struct TFormeEcole {
    const char16_t *Tag;
    TRemplir Remplir;
    TClasseNetXi EnClair;
    TClass (*ClasseXi)();
    uint32_t Taille;
    TPreparerCible Preparer;
};
const TFormeEcole Salles{u"SALLE", RemplirSalles, ClasseNetXi<TNetSalle>(), &TXiSalle::ClassType,
                         40,       nullptr};
// The teachers name the undesignated teacher's constraints row.
const TFormeEcole Professeurs{u"PROFESSEUR",
                              RemplirProfesseurs,
                              ClasseNetXi<TNetProfesseur>(),
                              &TXiProfesseur::ClassType,
                              400,
                              [](const TBasesEcole &ASource, TBasesEcole &ACible) {
                                  LireTables(ASource, ACible, {u"CONTRAINTESPROFESSEUR"_qs});
                              }};
// The pupils name their login and the source's yearly exit authorisation, the guardians the
// login: the base read into holds them beforehand.
const TFormeEcole Eleves{u"ELEVE",
                         RemplirEleves,
                         ClasseNetXi<TNetEleve>(),
                         &TXiEleve::ClassType,
                         366,
                         [](const TBasesEcole &ASource, TBasesEcole &ACible) {
                             LireTables(ASource, ACible, {u"AUTORISATIONSORTIE"_qs});
                             ACible.Base->LoginEleves();
                         }};
const TFormeEcole Responsables{
    u"RESPONSABLE",
    RemplirResponsables,
    ClasseNetXi<TNetResponsable>(),
    &TXiResponsable::ClassType,
    95,
    [](const TBasesEcole &, TBasesEcole &ACible) { ACible.Base->LoginEleves(); }};

// The table's stored form, enciphered as the base stores it, or the same layout in the clear
// (it takes over the table's persistence, as the real one did).
TNetXi *Forme(TBasesEcole &ABases, const TFormeEcole &AForme, bool AChiffre) {
    if (AChiffre) return ABases.Net->Table(QString::fromUtf16(AForme.Tag));
    return ABases.Net->CreerNetTable(AForme.EnClair, AForme.ClasseXi(),
                                     QString::fromUtf16(AForme.Tag), TypeVersion{}, AForme.Taille,
                                     0, false);
}

// The stored bytes of one row in the clear, marker included, header apart.
double OctetsParLigne(const TFormeEcole &AForme) {
    constexpr uint32_t lignes = 1000;
    const auto octets = [&](uint32_t ALignes) {
        TBasesEcole b;
        AForme.Remplir(*b.Base, ALignes);
        return Image(Forme(b, AForme, false)).size();
    };
    return double(octets(lignes) - octets(0)) / lignes;
}

// Both tables are written into one cleared stream and read from a fresh base in the same way.
void EcrireNet(benchmark::State &AEtat, TNetXi *ANet) {
    TMemoryStream flux;
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &flux, false);
    for (auto _ : AEtat) {
        flux.Clear();
        benchmark::DoNotOptimize(ANet->EcrireTable(f.get()));
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

template <class TBases>
void LireNet(benchmark::State &AEtat, const QByteArray &AImage,
             const std::function<std::unique_ptr<TBases>()> &ANouvelle,
             const std::function<TNetXi *(TBases &)> &ANet) {
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = ANouvelle();
        TNetXi *net = ANet(*b);
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, AImage);
        AEtat.ResumeTiming();
        const TPtr<IErreur> erreurs = net->LireTable(f.get());
        AEtat.PauseTiming();
        // A row whose reading reports an error costs its message: the figure would not be
        // the reading's.
        if (const QString texte = TexteErreur(erreurs); !texte.isEmpty()) {
            AEtat.SkipWithError(
                QString(texte).replace(u'\n', u' ').left(300).toStdString().c_str());
            break;
        }
        if (net->Table()->NombreArticles() < AEtat.range(0)) AEtat.SkipWithError("lignes perdues");
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

// The rows of ARemplir written by the table of ATag and read into a bare base that APreparer
// has filled beforehand.
void Lire(benchmark::State &AEtat, const QString &ATag, TRemplir ARemplir,
          const TPreparer &APreparer = {}) {
    TBasesEcole a;
    ARemplir(*a.Base, uint32_t(AEtat.range(0)));
    LireNet<TBasesEcole>(
        AEtat, Image(a.Net->Table(ATag)),
        [&] {
            auto b = std::make_unique<TBasesEcole>(false);
            if (APreparer) APreparer(a, *b);
            return b;
        },
        [&](TBasesEcole &ABases) { return ABases.Net->Table(ATag); });
}

// Arguments: the rows, then 1 enciphered (the stored form as the base registers it) or 0.
void EcrireForme(benchmark::State &AEtat, const TFormeEcole &AForme) {
    const bool chiffre = AEtat.range(1);
    TBasesEcole b;
    AForme.Remplir(*b.Base, uint32_t(AEtat.range(0)));
    TNetXi *net = Forme(b, AForme, chiffre);
    if (net->EstChiffre() != chiffre) return AEtat.SkipWithError("chiffrement inattendu");
    EcrireNet(AEtat, net);
    AEtat.counters["octets_ligne"] = OctetsParLigne(AForme);
}

void LireForme(benchmark::State &AEtat, const TFormeEcole &AForme) {
    const bool chiffre = AEtat.range(1);
    TBasesEcole a;
    AForme.Remplir(*a.Base, uint32_t(AEtat.range(0)));
    const QByteArray image = Image(Forme(a, AForme, chiffre));
    LireNet<TBasesEcole>(
        AEtat, image,
        [&] {
            auto b = std::make_unique<TBasesEcole>(false);
            if (AForme.Preparer) AForme.Preparer(a, *b);
            return b;
        },
        [&](TBasesEcole &ABases) { return Forme(ABases, AForme, chiffre); });
}

// The test table whose rows store as many bytes as the school table's.
void EcrireTableNetXi(benchmark::State &AEtat, const TFormeEcole &AForme) {
    const int longueur = LongueurNomPourOctets(OctetsParLigne(AForme));
    TBasesBench b(AEtat.range(1), uint32_t(AEtat.range(0)), longueur, AForme.Taille);
    EcrireNet(AEtat, b.Net->Lignes);
    AEtat.counters["octets_ligne"] = OctetsParLigneBench(longueur);
}

void LireTableNetXi(benchmark::State &AEtat, const TFormeEcole &AForme) {
    const bool chiffre = AEtat.range(1);
    const int longueur = LongueurNomPourOctets(OctetsParLigne(AForme));
    QByteArray image;
    {
        TBasesBench a(chiffre, uint32_t(AEtat.range(0)), longueur, AForme.Taille);
        image = Image(a.Net->Lignes);
    }
    LireNet<TBasesBench>(
        AEtat, image,
        [&] { return std::make_unique<TBasesBench>(chiffre, 0, longueur, AForme.Taille); },
        [](TBasesBench &ABases) { return ABases.Net->Lignes; });
}

void BM_Salle_Ecrire(benchmark::State &AEtat) { EcrireForme(AEtat, Salles); }
void BM_Salle_Lire(benchmark::State &AEtat) { LireForme(AEtat, Salles); }
void BM_Salle_TableNetXi_Ecrire(benchmark::State &AEtat) { EcrireTableNetXi(AEtat, Salles); }
void BM_Salle_TableNetXi_Lire(benchmark::State &AEtat) { LireTableNetXi(AEtat, Salles); }
void BM_Salle_SerialiseurSeul(benchmark::State &AEtat) {
    SerialiseurSeul(AEtat, TypeNetSalle{0, QStringLiteral("Salle 000001"), 1, 30, 0,
                                        QStringLiteral("étage 1"), 0});
}
void BM_Eleve_Ecrire(benchmark::State &AEtat) { EcrireForme(AEtat, Eleves); }
void BM_Eleve_Lire(benchmark::State &AEtat) { LireForme(AEtat, Eleves); }
void BM_Eleve_TableNetXi_Ecrire(benchmark::State &AEtat) { EcrireTableNetXi(AEtat, Eleves); }
void BM_Eleve_TableNetXi_Lire(benchmark::State &AEtat) { LireTableNetXi(AEtat, Eleves); }
void BM_Responsable_Ecrire(benchmark::State &AEtat) { EcrireForme(AEtat, Responsables); }
void BM_Responsable_Lire(benchmark::State &AEtat) { LireForme(AEtat, Responsables); }
void BM_Responsable_TableNetXi_Ecrire(benchmark::State &AEtat) {
    EcrireTableNetXi(AEtat, Responsables);
}
void BM_Responsable_TableNetXi_Lire(benchmark::State &AEtat) {
    LireTableNetXi(AEtat, Responsables);
}
void BM_Professeur_Ecrire(benchmark::State &AEtat) { EcrireForme(AEtat, Professeurs); }
void BM_Professeur_Lire(benchmark::State &AEtat) { LireForme(AEtat, Professeurs); }
void BM_Professeur_TableNetXi_Ecrire(benchmark::State &AEtat) {
    EcrireTableNetXi(AEtat, Professeurs);
}
void BM_Professeur_TableNetXi_Lire(benchmark::State &AEtat) { LireTableNetXi(AEtat, Professeurs); }
void BM_Professeur_SerialiseurSeul(benchmark::State &AEtat) {
    TypeNetProfesseur p{};
    p.Nom = QStringLiteral("Nom 000001");
    p.Prenom = QStringLiteral("Prénom");
    p.CodeProfesseur = QStringLiteral("P1");
    SerialiseurSeul(AEtat, p);
}

// The baseline table of the same stored bytes as a course: its rows are the stored records,
// copied as they stand, one identifier index, no reference, no hook.
class TXiCoursBrut : public TXiClientServeur<TypeNetCours> {
    TAV_CLASSE_XI(TXiCoursBrut, TXiClientServeur_)
public:
    TXiCoursBrut() : TXiClientServeur(QStringLiteral("TXiCoursBrut")) {}
};

class TBaseXiCoursBrut : public TBaseXi {
    TAV_CLASSE(TBaseXiCoursBrut, TBaseXi)
public:
    TBaseXiCoursBrut() : TBaseXi(0) {}
    void CreerTables() override { Cours = AjouterTable(std::make_unique<TXiCoursBrut>()); }
    TXiCoursBrut *Cours = nullptr;
};

class TNetCoursBrut : public TNetXiTransType<TypeNetCours, TypeNetCours> {
    TAV_CLASSE(TNetCoursBrut, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetCours &ANet, TypeNetCours &AArticle,
                            uint8_t) override {
        AArticle = ANet;
    }
    void ConvertirVersNet(TPtr<IErreur> &, const TypeNetCours &AArticle, TypeNetCours &ANet,
                          uint8_t, uint32_t) override {
        ANet = AArticle;
    }
};

class TNetBaseCoursBrut : public TNetBase {
public:
    TNetXi *Cours = nullptr;
    void CreerNetXis() override {
        TNetBase::CreerNetXis();
        Cours = CreerNetTable(ClasseNetXi<TNetCoursBrut>(), TXiCoursBrut::ClassType(),
                              QStringLiteral("COURS"), {}, 105, 1, false);
    }
};

struct TBasesCoursBrut {
    TPtr<TBaseXiCoursBrut> Base = Creer<TBaseXiCoursBrut>();
    TPtr<TNetBaseCoursBrut> Net = Creer<TNetBaseCoursBrut>();
    explicit TBasesCoursBrut(uint32_t ANombre) {
        Net->AffecterBaseXi(Base.get());
        Net->SetVersionBase(TNetBase::VersionProgramme());
        TypeNetCours c{};
        c.Duree = 2;
        c.Etat = Pose;
        for (uint32_t i = 1; i <= ANombre; ++i) {
            c.Place = i % 50;
            c.Parente = i % 2 ? CoursPere : CoursFils;
            c.IdentifiantCours = i;
            Base->Cours->Creer(c);
        }
    }
    ~TBasesCoursBrut() { Net->Free(); }
};

void BM_CoursBrut_Ecrire(benchmark::State &AEtat) {
    TBasesCoursBrut b(uint32_t(AEtat.range(0)));
    for (auto _ : AEtat) benchmark::DoNotOptimize(Image(b.Net->Cours));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

void BM_CoursBrut_Lire(benchmark::State &AEtat) {
    QByteArray image;
    {
        TBasesCoursBrut a(uint32_t(AEtat.range(0)));
        image = Image(a.Net->Cours);
    }
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = std::make_unique<TBasesCoursBrut>(0);
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, image);
        AEtat.ResumeTiming();
        benchmark::DoNotOptimize(b->Net->Cours->LireTable(f.get()));
        AEtat.PauseTiming();
        if (b->Base->Cours->NombreArticles() < AEtat.range(0))
            AEtat.SkipWithError("lignes perdues");
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

void BM_Cours_Ecrire(benchmark::State &AEtat) {
    Ecrire(AEtat, QStringLiteral("COURS"), RemplirCours);
}
void BM_Cours_Lire(benchmark::State &AEtat) {
    Lire(AEtat, QStringLiteral("COURS"), RemplirCours, PreparerCours);
}
// The course table's own cost: the rows read, already converted, created straight into an
// empty course table with its indexes.
void BM_Cours_CreerArticleSeul(benchmark::State &AEtat) {
    std::vector<TypeCours> lignes;
    {
        TBasesEcole a;
        RemplirCours(*a.Base, uint32_t(AEtat.range(0)));
        for (const uint32_t n : a.Base->XiCours->TousLesNumeros())
            lignes.push_back(*a.Base->XiCours->GetArticleExistant(n));
    }
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = std::make_unique<TBasesEcole>(false);
        AEtat.ResumeTiming();
        for (const TypeCours &c : lignes) b->Base->XiCours->CreerArticle(&c);
        AEtat.PauseTiming();
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}
void BM_Cours_SerialiseurSeul(benchmark::State &AEtat) {
    TypeNetCours c{};
    c.Duree = 2;
    c.Etat = Pose;
    c.Parente = CoursFils;
    c.PlaceMiseEnAttente = c.DernierePlaceConnue = TXiCours::PlaceAucune;
    SerialiseurSeul(AEtat, c);
}

} // namespace

BENCHMARK(BM_Eleve_SerialiseurSeul)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
// Pupils and, two each, their guardians; arguments: the rows, then enciphered (1) or not.
BENCHMARK(BM_Eleve_Ecrire)->ArgsProduct({{2000, 20000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Eleve_Lire)->ArgsProduct({{2000, 20000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Eleve_TableNetXi_Ecrire)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Eleve_TableNetXi_Lire)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Responsable_Ecrire)
    ->ArgsProduct({{4000, 40000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Responsable_Lire)->ArgsProduct({{4000, 40000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Responsable_TableNetXi_Ecrire)
    ->ArgsProduct({{4000, 40000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Responsable_TableNetXi_Lire)
    ->ArgsProduct({{4000, 40000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Salle_Ecrire)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Salle_Lire)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Salle_TableNetXi_Ecrire)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Salle_TableNetXi_Lire)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Salle_SerialiseurSeul)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Professeur_Ecrire)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Professeur_Lire)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Professeur_TableNetXi_Ecrire)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Professeur_TableNetXi_Lire)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Professeur_SerialiseurSeul)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cours_Ecrire)->Arg(1500)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cours_Lire)->Arg(1500)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cours_CreerArticleSeul)->Arg(1500)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cours_SerialiseurSeul)->Arg(1500)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoursBrut_Ecrire)->Arg(1500)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoursBrut_Lire)->Arg(1500)->Arg(15000)->Unit(benchmark::kMillisecond);
