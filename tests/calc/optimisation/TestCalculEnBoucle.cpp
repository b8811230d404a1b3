#include "calc/optimisation/CalculEnBoucle.h"

#include "calc/optimisation/BoucleEssai.h"
#include "calc/resolution/ResolutionEssai.h"

#include "calc/contrats/CalculCoursExtraits.h"
#include "calc/contrats/ServiceParametresCalculateur.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include <map>
#include <utility>
#include <vector>

namespace {

// The options as the calculation sets them, and a placement that follows two of them: the
// teacher's second course at the place of option 2, the third in failure when option 1 is
// negative. Each run's options are recorded.
class TCalculBoucleEssai : public TObjetInterfacable,
                           public TParametresBoucleNeutres,
                           public ICalculCoursExtraits {
    TAV_INTERFACES(TCalculBoucleEssai, TObjetInterfacable, IServiceParametresCalculateur,
                   ICalculCoursExtraits)
public:
    explicit TCalculBoucleEssai(TResolutionEssai &AEssai)
        : TObjetInterfacable(true), Essai(AEssai) {}
    TResolutionEssai &Essai;
    uint32_t Cours[3] = {};
    std::map<int, int32_t> Options;
    std::vector<std::pair<int32_t, int32_t>> Calculs;

    void ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) override {
        Options[int(AGenre)] = AVal;
    }
    void CalculerCoursExtraits(const TypeDateEffet &, IProgressionCalculCours *) override {
        Calculs.emplace_back(Options[1], Options[2]);
        const TypeDomaine annee = Essai.Annee;
        Essai.Faux->Placer(TypeDateEffet(), Cours[0], 0, TypeGenrePeriode::SemaineAB, 0, annee, {});
        Essai.Faux->Placer(TypeDateEffet(), Cours[1], uint32_t(Options[2]) % 5,
                           TypeGenrePeriode::SemaineAB, 0, annee, {});
        if (Options[1] < 0) {
            TypeCours r = Essai.Base->XiCours->GetExistant(Cours[2]);
            r.Etat = EnEchec;
            Essai.Base->XiCours->Modifier(Cours[2], r);
        }
    }
};

struct TCalculEnBoucleEssai : TResolutionEssai {
    TPtr<TCalculBoucleEssai> Calcul;
    QTemporaryDir Dossier;

    void SetUp() override {
        TResolutionEssai::SetUp();
        Calcul = Creer<TCalculBoucleEssai>(*this);
        Construire([&] {
            const uint32_t prof = Prof(QStringLiteral("Martin"));
            for (uint32_t &c : Calcul->Cours) c = CoursDe({{GProf, prof}});
        });
        Ouvrir();
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceParametresCalculateur::IID,
            TPtr<IInterface>(static_cast<IServiceParametresCalculateur *>(Calcul.get())));
        Base->DictionnaireExtensions().AjouterExtension(
            ICalculCoursExtraits::IID,
            TPtr<IInterface>(static_cast<ICalculCoursExtraits *>(Calcul.get())));
    }
    // Criterion 1 and 2 over the ranges given, the others at 0 alone.
    static TypeCriteresCalculBoucle Criteres(TypeBornesMultiCalcul A1, TypeBornesMultiCalcul A2,
                                             int32_t ASigne1 = 1) {
        TypeCriteresCalculBoucle c{};
        c[0].Bornes = A1;
        c[0].Signe = ASigne1;
        c[1].Bornes = A2;
        return c;
    }
    QString Chemin() const { return Dossier.filePath(QStringLiteral("essai.RES")); }
    QByteArray Octets() const {
        QFile f(Chemin());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::vector<TypeResultat> Executer(const TypeCriteresCalculBoucle &ACriteres,
                                       IProgressionMultiCalcul *AProgression = nullptr) {
        TCalculEnBoucle boucle(*Base, ACriteres, 10, Annee, TypeDateEffet());
        boucle.CheminBase = QStringLiteral("C:/bases/essai.tav");
        boucle.Executer(Chemin(), AProgression);
        return boucle.Fichier().Resultats;
    }
};

} // namespace

// Two criteria of two values: four records, each equal to the record of a run of its
// combination alone; the base as before; the file read back equal to what was written.
TEST_F(TCalculEnBoucleEssai, QuatreCombinaisonsCommeQuatreCalculsSepares) {
    const auto avant = Instantane();
    const std::vector<TypeResultat> serie = Executer(Criteres({-1, 1, 2}, {1, 3, 2}));
    ASSERT_EQ(serie.size(), 4u);
    EXPECT_EQ(Instantane(), avant);
    EXPECT_EQ(Calcul->Calculs,
              (std::vector<std::pair<int32_t, int32_t>>{{-1, 1}, {-1, 3}, {1, 1}, {1, 3}}));

    TypeFichierResultat lu = LireFichierResultat(Octets());
    EXPECT_EQ(lu.CheminBaseOrigine, QStringLiteral("C:/bases/essai.tav"));
    EXPECT_EQ(lu.Bornes[1].Fin, 3);
    ASSERT_EQ(lu.Resultats.size(), 4u);
    for (TypeResultat &r : lu.Resultats) r.Cle1 = r.Cle2 = 0;
    EXPECT_EQ(lu.Resultats, serie);

    const std::pair<int32_t, int32_t> combinaisons[] = {{-1, 1}, {-1, 3}, {1, 1}, {1, 3}};
    for (size_t i = 0; i < 4; ++i) {
        const auto [v1, v2] = combinaisons[i];
        const std::vector<TypeResultat> seul = Executer(Criteres({v1, v1, 0}, {v2, v2, 0}));
        ASSERT_EQ(seul.size(), 1u);
        EXPECT_EQ(seul[0], serie[i]) << i;
        EXPECT_EQ(Instantane(), avant);
    }
    // The fixture shows the measures: a two-place gap with option 2 at 3, one failure with
    // option 1 negative.
    EXPECT_EQ(serie[0].TrousP, 0);
    EXPECT_GT(serie[1].TrousP, 0);
    EXPECT_EQ(serie[0].Echecs, 1u);
    EXPECT_EQ(serie[2].Echecs, 0u);
    EXPECT_EQ(serie[0].NbProfs, 1);
}

// The enumeration: criterion 1 outermost, a step of 0 giving Debut alone, a Debut beyond
// Fin giving nothing; the option takes the sign, the record the value before it.
TEST_F(TCalculEnBoucleEssai, OrdreEtBornesDesCombinaisons) {
    using V = std::vector<std::pair<int32_t, int32_t>>;
    const struct {
        const char *nom;
        TypeCriteresCalculBoucle criteres;
        V calculs;
    } cas[] = {
        {"three by two",
         Criteres({100, 200, 50}, {50, 100, 50}),
         {{100, 50}, {100, 100}, {150, 50}, {150, 100}, {200, 50}, {200, 100}}},
        {"step 0", Criteres({3, 9, 0}, {1, 1, 0}), {{3, 1}}},
        {"Debut above Fin", Criteres({3, 2, 1}, {1, 1, 0}), {}},
        {"penalty", Criteres({100, 100, 0}, {1, 1, 0}, -1), {{-100, 1}}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Calcul->Calculs.clear();
        const std::vector<TypeResultat> r = Executer(c.criteres);
        EXPECT_EQ(Calcul->Calculs, c.calculs);
        ASSERT_EQ(r.size(), c.calculs.size());
        if (!r.empty()) {
            EXPECT_EQ(r[0].Criteres[0], c.criteres[0].Bornes.Debut);
        }
        EXPECT_EQ(LireFichierResultat(Octets()).Resultats.size(), c.calculs.size());
    }
}

// Stopped during the fourth of ten: three records, the header counting them; the file
// there before is kept as ".OLD".
TEST_F(TCalculEnBoucleEssai, InterruptionEtAncienFichier) {
    {
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    }
    const auto avant = Instantane();
    const TPtr<TProgressionBoucleEssai> p = Creer<TProgressionBoucleEssai>();
    p->ArretAuCalcul = 4;
    const std::vector<TypeResultat> r = Executer(Criteres({1, 10, 1}, {1, 1, 0}), p.get());
    EXPECT_EQ(r.size(), 3u);
    EXPECT_EQ(Calcul->Calculs.size(), 4u);
    const QByteArray octets = Octets();
    ASSERT_GE(octets.size(), 20);
    uint32_t compte = 0;
    std::memcpy(&compte, octets.constData() + 16, 4);
    EXPECT_EQ(compte, 3u);
    EXPECT_EQ(Instantane(), avant);
    QFile ancien(Dossier.filePath(QStringLiteral("essai.OLD")));
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), QByteArray("ancien"));
}

TEST(CalculEnBoucle, TempsRestant) {
    EXPECT_EQ(TempsRestant(180000, 2, 10), 720000);
    EXPECT_EQ(TempsRestant(100, 3, 4), 33); // rounded to the nearest
    EXPECT_EQ(TempsRestant(100, 0, 4), 0);
    const struct {
        int64_t centiemes;
        const char *texte;
    } cas[] = {{720000, "2h00mn"}, {45 * 6000, "45mn"}, {7 * 6000, "07mn"}, {5999, ""}};
    for (const auto &c : cas) EXPECT_EQ(TexteTempsRestant(c.centiemes), QString::fromUtf8(c.texte));
}

TEST_F(TCalculEnBoucleEssai, SansCalculAutomatiqueRefuse) {
    Base->DictionnaireExtensions().SupprimerExtension(ICalculCoursExtraits::IID);
    EXPECT_THROW(Executer(Criteres({1, 1, 0}, {1, 1, 0})), EArgumentInvalide);
    EXPECT_FALSE(QFile::exists(Chemin()));
}
