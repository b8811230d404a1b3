#include "calc/pilotage/PilotageEssai.h"

#include "calc/contrats/CalculCoursExtraits.h"
#include "calc/optimisation/BoucleEssai.h"
#include "calc/optimisation/CalculEnBoucle.h"
#include "calc/pilotage/CalculCoursExtraits.h"

#include "school/parametres/ParametresCalculateur.h"

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <tuple>
#include <vector>

namespace {

// The calculator settings' service as the base's own would write an option: into the block,
// inside the caller's transaction.
class TParametresPilotageEssai : public TObjetInterfacable, public TParametresBoucleNeutres {
    TAV_INTERFACES(TParametresPilotageEssai, TObjetInterfacable, IServiceParametresCalculateur)
public:
    explicit TParametresPilotageEssai(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    void ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) override {
        Interroger<IParametresCalculateurRW>(FBase.ParametresCalculateur)
            ->SetOptionsCalcul(AGenre, AVal);
    }

private:
    TBaseViVur &FBase;
};

using TypeOptionsVues = std::array<int32_t, NombreCriteresResultat>;

// What the real placement shows each calculation of the series: the options of kinds 1 to 9
// when the run begins and the courses placed when it ends.
class TProgressionSerieEssai : public TProgressionBoucleEssai {
public:
    explicit TProgressionSerieEssai(TBaseViVur &ABase) : FBase(ABase) {}
    std::vector<TypeOptionsVues> OptionsAuDebut;
    // The courses placed when each run ends.
    std::vector<int> PlacesALaFin;

    void ChangerEtatProgression(TypeEtatProgressionCalcul AEtat, bool ADebut) override {
        if (!ADebut) return;
        if (AEtat == epcDebutCalcul) {
            TypeOptionsVues o{};
            for (int32_t i = 1; i <= NombreCriteresResultat; ++i)
                o[size_t(i - 1)] =
                    FBase.ParametresCalculateur->GetOptionsCalcul(TypeGenreOption(i));
            OptionsAuDebut.push_back(o);
        }
        if (AEtat == epcFinCalcul) {
            int places = 0;
            for (uint32_t c : FBase.XiCours->TousLesNumeros())
                places += FBase.XiCours->GetExistant(c).Etat == Pose;
            PlacesALaFin.push_back(places);
        }
    }

private:
    TBaseViVur &FBase;
};

// A placement another module registers.
class TAutreCalcul : public TObjetInterfacable, public ICalculCoursExtraits {
    TAV_INTERFACES(TAutreCalcul, TObjetInterfacable, ICalculCoursExtraits)
public:
    TAutreCalcul() : TObjetInterfacable(true) {}
    void CalculerCoursExtraits(const TypeDateEffet &, IProgressionCalculCours *) override {}
};

struct TCalculCoursExtraitsEssai : TPilotageEssai {
    QTemporaryDir Dossier;
    std::vector<uint32_t> Cours;
    // The course that cannot be placed: its teacher has one more course than places.
    uint32_t CoursDeTrop = 0;

    // Two teachers and two classes met twice each, and a third teacher with eleven courses
    // for ten places: every calculation leaves that teacher's last one in failure.
    void Ecole() {
        Construire([&] {
            const uint32_t profs[] = {Prof(QStringLiteral("P0")), Prof(QStringLiteral("P1"))};
            const uint32_t classes[] = {Classe(QStringLiteral("C0")), Classe(QStringLiteral("C1"))};
            for (int f = 0; f < 2; ++f)
                for (uint32_t p : profs)
                    for (uint32_t c : classes)
                        Cours.push_back(CoursExtrait({{GProf, p}, {GClasse, c}}));
            const uint32_t charge = Prof(QStringLiteral("P2"));
            for (int k = 0; k < 11; ++k) Cours.push_back(CoursExtrait({{GProf, charge}}));
        });
        OuvrirPilotage();
        const TPtr<TParametresPilotageEssai> p = Creer<TParametresPilotageEssai>(*Base);
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceParametresCalculateur::IID,
            TPtr<IInterface>(static_cast<IServiceParametresCalculateur *>(p.get())));
    }
    // Each course's state, place, extraction and failure reason, and the nine options.
    using TypeEtatBase =
        std::pair<std::vector<std::tuple<uint32_t, int, uint32_t, bool, int>>, TypeOptionsVues>;
    TypeEtatBase EtatBase() const {
        TypeEtatBase r;
        for (uint32_t n : Base->XiCours->TousLesNumeros()) {
            const TypeCours c = Base->XiCours->GetExistant(n);
            r.first.emplace_back(n, int(c.Etat), c.Place, c.EstExtrait, int(c.RaisonEchec));
        }
        for (int32_t i = 1; i <= NombreCriteresResultat; ++i)
            r.second[size_t(i - 1)] =
                Base->ParametresCalculateur->GetOptionsCalcul(TypeGenreOption(i));
        return r;
    }
    QString Chemin() const { return Dossier.filePath(QStringLiteral("serie.RES")); }
};

} // namespace

// The series over the real placement: one record per combination in the enumeration order,
// each from a run made with its options (the penalty's sign included) that placed every
// course but the one too many, left in failure; a stop during a calculation leaves no record
// for it. The base afterwards as before, options included.
TEST_F(TCalculCoursExtraitsEssai, SerieSurLePlacementReel) {
    const struct {
        const char *nom;
        int32_t arret;
        size_t enregistrements;
    } cas[] = {{"whole", 0, 4}, {"stopped at the third", 3, 2}};
    // (criterion 1, criterion 3) in the order of the series.
    const std::pair<int32_t, int32_t> combinaisons[] = {{0, 1}, {0, 2}, {2, 1}, {2, 2}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        Base = CreerBaseEcoleEssai();
        TResolutionEssai::SetUp();
        Cours.clear();
        Ecole();
        const TypeEtatBase avant = EtatBase();
        TypeCriteresCalculBoucle criteres{};
        criteres[0].Bornes = {0, 2, 2};
        criteres[2].Bornes = {1, 2, 1};
        criteres[2].Signe = -1;
        const TPtr<TProgressionSerieEssai> suivi = Creer<TProgressionSerieEssai>(*Base);
        suivi->ArretAuCalcul = c.arret;
        TCalculEnBoucle boucle(*Base, criteres, 4, Annee, TypeDateEffet());
        boucle.Executer(Chemin(), suivi.get());

        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const TypeFichierResultat lu = LireFichierResultat(f.readAll());
        ASSERT_EQ(lu.Resultats.size(), c.enregistrements);
        for (size_t i = 0; i < lu.Resultats.size(); ++i) {
            SCOPED_TRACE(i);
            const TypeResultat &r = lu.Resultats[i];
            const auto [v1, v3] = combinaisons[i];
            EXPECT_EQ(r.Criteres[0], v1);
            EXPECT_EQ(r.Criteres[2], v3);
            EXPECT_EQ(r.Echecs, 1u);
            EXPECT_EQ(r.EchecSimple, 1u);
            EXPECT_EQ(r.NbProfs, 3);
            EXPECT_EQ(r.NbClasses, 2);
            ASSERT_GT(suivi->OptionsAuDebut.size(), i);
            TypeOptionsVues attendues{};
            attendues[0] = v1;
            attendues[2] = -v3;
            EXPECT_EQ(suivi->OptionsAuDebut[i], attendues);
            ASSERT_GT(suivi->PlacesALaFin.size(), i);
            EXPECT_EQ(suivi->PlacesALaFin[i], int(Cours.size()) - 1);
        }
        EXPECT_EQ(EtatBase(), avant);
    }
}

// The base's calculation caches bring the placement with them and take it away with them;
// one another module registered first is neither replaced nor removed.
TEST_F(TCalculCoursExtraitsEssai, EnregistreAvecLesCachesDeCalcul) {
    const auto present = [&] {
        TPtr<ICalculCoursExtraits> c;
        return Base->TryGetExtension(c) && c;
    };
    const auto fermer = [&] { Base->DeEnregistrerObjet(TVuzCachesCalcul::ClassType(), true); };
    EXPECT_FALSE(present());
    OuvrirPilotage();
    EXPECT_TRUE(present());
    fermer();
    EXPECT_FALSE(present());
    OuvrirPilotage(); // a second caches object on the same base
    EXPECT_TRUE(present());
    fermer();

    EXPECT_TRUE(EnregistrerCalculCoursExtraits(*Base));
    EXPECT_FALSE(EnregistrerCalculCoursExtraits(*Base));
    RetirerCalculCoursExtraits(*Base);
    EXPECT_FALSE(present());

    const TPtr<TAutreCalcul> autre = Creer<TAutreCalcul>();
    Base->DictionnaireExtensions().AjouterExtension(
        ICalculCoursExtraits::IID,
        TPtr<IInterface>(static_cast<ICalculCoursExtraits *>(autre.get())));
    OuvrirPilotage();
    fermer();
    RetirerCalculCoursExtraits(*Base);
    TPtr<ICalculCoursExtraits> reste;
    ASSERT_TRUE(Base->TryGetExtension(reste));
    EXPECT_EQ(reste.get(), static_cast<ICalculCoursExtraits *>(autre.get()));
}
