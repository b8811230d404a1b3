#include "calc/violations/ViolationsEssai.h"

#include "calc/FauxServicesCours.h"

#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/violations/CoursComplices.h"

#include <map>

namespace {

// The open places of each course, as the solver's counter would give them.
TypeCompteurPlacesOuvertes Compteur(std::map<uint32_t, int32_t> APlaces) {
    return [p = std::move(APlaces)](uint32_t ACours, TValeursPlacesAssouplies &,
                                    const TypeDateEffet &, TypeDomaine) {
        const auto i = p.find(ACours);
        return i == p.end() ? 0 : i->second;
    };
}

std::vector<TypeEnsembleCardinal> Ensembles(const TCoursComplices &AComplices) {
    std::vector<TypeEnsembleCardinal> r;
    for (int32_t i = 0; i < AComplices.NombreEnsemblesGenants(); ++i)
        r.push_back(AComplices.GetEnsemblesGenants(i));
    return r;
}

} // namespace

struct TCoursComplicesEssai : TViolationsEssai {
    // The evaluated course tried at APlace after an evaluation of its places.
    bool Evaluer(TCoursComplices &AComplices, uint32_t APlace, bool AForcees = false) {
        TValeursPlacesAssouplies v(*Base);
        JeuDeContraintesCoursAnnuel(*Base).AppliquerContraintesCoursNumero(
            TypeDateEffet(), Evalue, Semaines(1, 4), meEvaluerCoursPlacesPossibles, nullptr,
            nullptr, {}, v, cModeManuel);
        return AComplices.ChercherPourCoursNumeroEvalue(
            Evalue, Semaines(1, 4), {}, v, APlace, TypeGenrePeriode::SemaineAB, AForcees, false);
    }
    void TearDown() override {
        FermerContraintesCoursDeBase(*Base);
        TViolationsEssai::TearDown();
    }
    void SetUp() override {
        TViolationsEssai::SetUp();
        OuvrirContraintesCoursDeBase(*Base, nullptr);
    }
};

// Three courses of one teacher on day 4 break the daily maximum: the course tried there is
// told the violation, moving either placed course clears it, and the set of the course with
// more open places (the easier to move) comes first; elsewhere in the week nothing is found.
TEST_F(TCoursComplicesEssai, CoursEvalueAUnePlace) {
    TCoursComplices complices(*Base, TypeDateEffet(), Semaines(1, 4),
                              Compteur({{Cousins[0], 3}, {Cousins[1], 12}}));
    ASSERT_TRUE(Evaluer(complices, 42));
    ASSERT_EQ(complices.Complices().size(), 1u);
    EXPECT_EQ(complices.Complices()[0].GenantsUniques,
              TypeEnsembleCardinal({Cousins[0], Cousins[1]}));
    EXPECT_TRUE(complices.Complices()[0].GenantsCollectif.IsEmpty());
    TValeursPlacesAssouplies v(*Base);
    ASSERT_EQ(complices.TrouverEtTrierEnsemblesGenants(2, v), 2);
    EXPECT_EQ(Ensembles(complices),
              (std::vector<TypeEnsembleCardinal>{{Cousins[1]}, {Cousins[0]}}));
    EXPECT_LT(complices.EnsembleGenant(0).FMaxComplexite,
              complices.EnsembleGenant(1).FMaxComplexite);
    // Nothing was written to the base's tables, and the private ones are emptied.
    EXPECT_EQ(NbViolations(), 0);

    // Asked for forced violations only, one its relaxation covers does not count.
    EXPECT_FALSE(Evaluer(complices, 42, true));
    EXPECT_FALSE(Evaluer(complices, 12));
    EXPECT_TRUE(complices.Complices().empty());
    EXPECT_EQ(complices.TrouverEtTrierEnsemblesGenants(2, v), 0);
}

// Placed for real, the course finds its complices in the base's manager, but only among the
// violations its relaxation does not cover while the relaxations are on; taken off, none.
TEST_F(TCoursComplicesEssai, CoursPose) {
    TCoursComplices complices(*Base, TypeDateEffet(), Semaines(1, 4), Compteur({}));
    TValeursPlacesAssouplies v(*Base);
    Poser(Evalue, 42, Aucune());
    ASSERT_EQ(NbViolations(), 1);
    EXPECT_FALSE(complices.ChercherPourCoursPose(Evalue, v, Semaines(1, 4), {}, false));
    v.Assouplissements()->JeuActif = false;
    ASSERT_TRUE(complices.ChercherPourCoursPose(Evalue, v, Semaines(1, 4), {}, false));
    ASSERT_EQ(complices.Complices().size(), 1u);
    EXPECT_EQ(complices.Complices()[0].GenantsUniques,
              TypeEnsembleCardinal({Cousins[0], Cousins[1]}));
    // From a placed cousin's side, the two others are in the way.
    ASSERT_TRUE(complices.ChercherPourCoursPose(Cousins[0], v, Semaines(1, 4), {}, false));
    EXPECT_EQ(complices.Complices()[0].GenantsUniques, TypeEnsembleCardinal({Evalue, Cousins[1]}));
    Deposer(Evalue);
    EXPECT_FALSE(complices.ChercherPourCoursPose(Evalue, v, Semaines(1, 4), {}, false));
    EXPECT_EQ(complices.TrouverEtTrierEnsemblesGenants(2, v), 0);
    v.Assouplissements()->JeuActif = true;
}

// A second teacher of the three courses with the same maximum breaks a second rule with the
// same courses in the way: one entry, one set per course.
TEST_F(TCoursComplicesEssai, ViolationsDeMemesGenantsFusionnees) {
    Construire([&] {
        const uint32_t p = Prof(QStringLiteral("Durand"));
        for (uint32_t c : {Evalue, Cousins[0], Cousins[1]}) Lier(c, GProf, p);
        const uint32_t n = Base->XiProfesseur->GetExistant(p).NumeroContraintes;
        TypeContraintesProfesseur c = Base->XiContraintesProfesseur->GetExistant(n);
        c.MaxHeuresParJour = 2;
        Base->XiContraintesProfesseur->Modifier(n, c);
    });
    OuvrirCalcul();
    TCoursComplices complices(*Base, TypeDateEffet(), Semaines(1, 4), Compteur({}));
    ASSERT_TRUE(Evaluer(complices, 42));
    ASSERT_EQ(complices.Complices().size(), 1u);
    TValeursPlacesAssouplies v(*Base);
    EXPECT_EQ(complices.TrouverEtTrierEnsemblesGenants(1, v), 2);
}

// Found through the base's extensions, the search answers as the object itself.
TEST_F(TCoursComplicesEssai, ParLesExtensions) {
    EnregistrerCoursComplices(*Base, Compteur({{Cousins[0], 20}}));
    TPtr<ICreateurCoursComplices> createur;
    ASSERT_TRUE(Base->TryGetExtension(createur));
    TPtr<ICoursComplices> complices =
        createur->CreerCoursComplices(TypeDateEffet(), Semaines(1, 4));
    TValeursPlacesAssouplies v(*Base);
    JeuDeContraintesCoursAnnuel(*Base).AppliquerContraintesCoursNumero(
        TypeDateEffet(), Evalue, Semaines(1, 4), meEvaluerCoursPlacesPossibles, nullptr, nullptr,
        {}, v, cModeManuel);
    ASSERT_TRUE(complices->ChercherPourCoursNumeroEvalue(
        Evalue, Semaines(1, 4), {}, v, 42, TypeGenrePeriode::SemaineAB, false, false));
    ASSERT_EQ(complices->TrouverEtTrierEnsemblesGenants(1, v), 2);
    EXPECT_EQ(complices->GetEnsemblesGenants(0), TypeEnsembleCardinal({Cousins[0]}));
}

// The enumeration of hampering sets over given entries: a letter per course.
TEST_F(TCoursComplicesEssai, EnumerationDesEnsembles) {
    const uint32_t a = Cousins[0], b = Cousins[1], c = Evalue;
    struct Cas {
        const char *Nom;
        std::vector<TypeComplicesDeViolation> Entrees;
        int32_t N;
        std::vector<TypeEnsembleCardinal> Attendus;
    };
    const std::vector<Cas> cas = {
        {"aucune entrée", {}, 3, {}},
        {"uniques {a, b}, N = 1: triés par complexité", {{{}, {a, b}, {}}}, 1, {{b}, {a}}},
        {"seulement collectif {a, b, c}, N = 2", {{{}, {}, {a, b, c}}}, 2, {}},
        {"seulement collectif {a, b, c}, N = 3", {{{}, {}, {a, b, c}}}, 3, {{a, b, c}}},
        {"{a} puis {b}, N = 1: plus de place", {{{}, {a}, {}}, {{}, {b}, {}}}, 1, {}},
        {"{a} puis {b}, N = 2", {{{}, {a}, {}}, {{}, {b}, {}}}, 2, {{a, b}}},
        {"{a} puis {a}, N = 1: l'ensemble ne grandit pas", {{{}, {a}, {}}, {{}, {a}, {}}}, 1, {}},
        {"uniques {a} et collectif {a, b}, N = 2: le plus petit d'abord",
         {{{}, {a}, {a, b}}},
         2,
         {{a}, {a, b}}},
        {"une entrée sans rien: aucun chemin", {{{}, {a}, {}}, {{}, {}, {}}}, 2, {}},
    };
    TValeursPlacesAssouplies v(*Base);
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoursComplices complices(*Base, TypeDateEffet(), Semaines(1, 4),
                                  Compteur({{a, 1}, {b, 5}}));
        complices.FixerComplices(k.Entrees);
        EXPECT_EQ(complices.TrouverEtTrierEnsemblesGenants(k.N, v), int32_t(k.Attendus.size()));
        EXPECT_EQ(Ensembles(complices), k.Attendus);
    }
}

// Twenty violations of two ways each could give a million sets: the paths examined stop at
// the bound, and every set found keeps within the size asked.
TEST_F(TCoursComplicesEssai, NombreDeCheminsBorne) {
    TCoursComplices complices(*Base, TypeDateEffet(), Semaines(1, 4), Compteur({}));
    complices.FixerComplices(std::vector<TypeComplicesDeViolation>(
        20, TypeComplicesDeViolation{{}, {Cousins[0], Cousins[1]}, {}}));
    TValeursPlacesAssouplies v(*Base);
    const int32_t n = complices.TrouverEtTrierEnsemblesGenants(20, v);
    EXPECT_EQ(n, TCoursComplices::NombreMaxCheminsExamines);
    for (int32_t i = 0; i < n; ++i) EXPECT_LE(complices.GetEnsemblesGenants(i).Count(), 2);
}

// Duration times resource relations, less 1000 per open place; the sum of a set saturates.
TEST_F(TCoursComplicesEssai, Complexite) {
    uint32_t cours = 0;
    Construire([&] {
        cours = Cours(2, Semaines(1, 4));
        for (const QString &nom : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
            Lier(cours, GProf, Prof(nom));
    });
    EXPECT_EQ(ComplexiteCours(*Base, cours, 10), -9994);
    TEnsembleGenant e(TypeEnsembleCardinal({cours, Evalue}));
    TValeursPlacesAssouplies v(*Base);
    e.CalculerComplexite(*Base, Compteur({{cours, 10}, {Evalue, 3000000}}), v, TypeDateEffet(),
                         Semaines(1, 4));
    EXPECT_EQ(e.FMaxComplexite, -9994);
    // Saturated near the bottom, never wrapped round to a positive sum.
    EXPECT_LT(e.FSommeComplexite, std::numeric_limits<int32_t>::min() + 10);
}

namespace {

std::vector<int> DiagnosticsNonVides(const TypeComplicesParDiagnostic &AComplices) {
    std::vector<int> r;
    for (int i = 0; i < NombreDiagnostics; ++i)
        if (!AComplices[size_t(i)].empty()) r.push_back(i);
    return r;
}

} // namespace

// For display, the course tried on day 4 has both placed courses as complices of the one
// diagnostic it breaks there; elsewhere none; an unknown course answers false.
TEST_F(TCoursComplicesEssai, TousLesComplicesALaPlace) {
    TCoursComplices complices(*Base, TypeDateEffet(), Semaines(1, 4), Compteur({}));
    TValeursPlacesAssouplies v(*Base);
    TypeComplicesParDiagnostic parDiagnostic;
    ASSERT_TRUE(complices.ChercherTousComplicesCoursNumero(
        v, Evalue, Semaines(1, 4), {}, 42, TypeGenrePeriode::SemaineAB, false, parDiagnostic));
    const std::vector<int> diagnostics = DiagnosticsNonVides(parDiagnostic);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(parDiagnostic[size_t(diagnostics[0])],
              (TypeEnsembleCardinalCardinal{{Cousins[0], 0}, {Cousins[1], 0}}));
    EXPECT_EQ(NbViolations(), 0);

    // A kind not asked for is not searched.
    TypeDiagnostics autres;
    autres.Inclure(TypeDiagnostic((diagnostics[0] + 1) % NombreDiagnostics));
    EXPECT_FALSE(complices.ChercherTousComplicesCoursNumero(
        v, Evalue, Semaines(1, 4), autres, 42, TypeGenrePeriode::SemaineAB, false, parDiagnostic));
    EXPECT_FALSE(complices.ChercherTousComplicesCoursNumero(
        v, Evalue, Semaines(1, 4), {}, 12, TypeGenrePeriode::SemaineAB, false, parDiagnostic));
    EXPECT_TRUE(DiagnosticsNonVides(parDiagnostic).empty());
    EXPECT_FALSE(complices.ChercherTousComplicesCoursNumero(
        v, 999999, Semaines(1, 4), {}, 42, TypeGenrePeriode::SemaineAB, false, parDiagnostic));
}

// A placed course is taken off the grid for the search, so its own place does not count
// against the one tried; afterwards the base is as it was, the course placed again.
TEST_F(TCoursComplicesEssai, TousLesComplicesDUnCoursPose) {
    const TPtr<TFauxServicesCours> services = TFauxServicesCours::Installer(*Base);
    Poser(Evalue, 42, Aucune());
    ASSERT_EQ(NbViolations(), 1);
    TCoursComplices complices(*Base, TypeDateEffet(), Semaines(1, 4), Compteur({}));
    TValeursPlacesAssouplies v(*Base);
    TypeComplicesParDiagnostic parDiagnostic;
    // Tried at the place after its own, on a day with room for one course only.
    ASSERT_TRUE(complices.ChercherTousComplicesCoursNumero(
        v, Evalue, Semaines(1, 4), {}, 43, TypeGenrePeriode::SemaineAB, false, parDiagnostic));
    const std::vector<int> diagnostics = DiagnosticsNonVides(parDiagnostic);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(parDiagnostic[size_t(diagnostics[0])],
              (TypeEnsembleCardinalCardinal{{Cousins[0], 0}, {Cousins[1], 0}}));
    EXPECT_TRUE(services->Appels.contains(QStringLiteral("DeposerCours %1").arg(Evalue)));
    const TypeCours apres = Base->XiCours->GetExistant(Evalue);
    EXPECT_EQ(apres.Etat, Pose);
    EXPECT_EQ(apres.Place, 42u);
    EXPECT_EQ(NbViolations(), 1);
    EXPECT_FALSE(Base->TransactionEnCours());
}

// The courses that push the lunch maxima over: placed courses sharing a resource, holding a
// class, on the same day and over a lunch place (services 0 and 2 active: places 4-5, 7).
TEST_F(TCoursComplicesEssai, ComplicesDeDemiPension) {
    Base->ParametresGrille->SetServiceDemiPensionActif(0, true);
    Base->ParametresGrille->SetDebutServiceDemiPension(0, 4);
    Base->ParametresGrille->SetFinServiceDemiPension(0, 5);
    Base->ParametresGrille->SetServiceDemiPensionActif(2, true);
    Base->ParametresGrille->SetDebutServiceDemiPension(2, 7);
    Base->ParametresGrille->SetFinServiceDemiPension(2, 7);
    struct Cas {
        const char *Nom;
        uint32_t Place, Duree;
        TypeGenrePeriode Periode;
        bool AvecClasse, Attendu;
    };
    const TypeGenrePeriode ab = TypeGenrePeriode::SemaineAB, a = TypeGenrePeriode::SemaineA,
                           b = TypeGenrePeriode::SemaineB;
    const std::vector<Cas> cas = {
        {"sur le repas", 24, 1, ab, true, true},
        {"finit sur le repas", 22, 3, ab, true, true},
        {"finit avant le repas", 22, 2, ab, true, false},
        {"entre deux services", 26, 1, ab, true, false},
        {"second service", 27, 1, ab, true, true},
        {"autre jour", 34, 1, ab, true, false},
        {"semaine de l'autre parité", 24, 1, b, true, false},
        {"même semaine", 24, 1, a, true, true},
        {"sans classe", 24, 1, ab, false, false},
    };
    std::vector<uint32_t> autres;
    uint32_t essaye = 0, pere = 0, fils = 0;
    Construire([&] {
        const uint32_t salle = Salle(QStringLiteral("S1"));
        essaye = Cours(1, Semaines(1, 4));
        Lier(essaye, TypeGenreRessource::Salle, salle);
        for (const Cas &k : cas) {
            const uint32_t o = CoursPlace(k.Duree, k.Place, Semaines(1, 4));
            TypeCours r = Base->XiCours->GetExistant(o);
            r.Periode = k.Periode;
            Base->XiCours->Modifier(o, r);
            Lier(o, TypeGenreRessource::Salle, salle);
            if (k.AvecClasse) Lier(o, TypeGenreRessource::Classe, Classe(QString::fromUtf8(k.Nom)));
            autres.push_back(o);
        }
        // A father's lunch complices are its child's, at the father's place plus the child's.
        pere = Pere(1, Semaines(1, 4));
        fils = Fils(pere, ab, 4, 1);
        Lier(fils, TypeGenreRessource::Salle, salle);
    });
    TypeEnsembleCardinalCardinal complices;
    AjouterComplicesDemiPension(*Base, essaye, 24, a, complices);
    for (size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(cas[i].Nom);
        EXPECT_EQ(complices.count({autres[i], 0}) == 1, cas[i].Attendu);
    }
    TypeEnsembleCardinalCardinal duPere;
    AjouterComplicesDemiPension(*Base, pere, 20, a, duPere);
    EXPECT_EQ(duPere, complices);
    // The father is never a complice itself, nor is a course not on the grid.
    EXPECT_FALSE(complices.count({pere, 0}));
}
