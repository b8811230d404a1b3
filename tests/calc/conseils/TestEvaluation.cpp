#include "calc/conseils/Evaluation.h"

#include "calc/conseils/DiagnosticPlaceConseil.h"

#include <gtest/gtest.h>

#include <functional>

using namespace EvaluationConseils;
using namespace Qt::StringLiterals;

namespace {

const TypeDomaine KSemaines{0b1110}; // weeks 1 to 3

// A context of one evaluated resource over 3 days of 5 slots.
struct TContexteEssai : TContexteEval {
    using TContexteEval::TContexteEval;
    std::vector<TRessourceEvaluee *> Ressources;
    std::vector<TRessourceEvaluee *> RessourcesEvaluees() const override { return Ressources; }
};

struct TEvaluationEssai : TEvaluation {
    using TEvaluation::TEvaluation;
    std::unique_ptr<TValeurPlace> CreerValeurPlace() override {
        return std::make_unique<TValeurPlaceConseil>();
    }
    std::unique_ptr<TDiagnosticPlace> CreerDiagnostic() override {
        return std::make_unique<TDiagnosticPlaceConseil>(Contexte().Domaine);
    }
};

// A constraint that records its calls and reports ASymptome at the places it is given.
struct TContrainteEssai : TContrainte {
    TContrainteEssai(TContexteEval &AContexte, bool AGardee, std::vector<TypeCoordGrille> APlaces,
                     TypeSymptome ASymptome, int *ADetruites)
        : TContrainte(AContexte), Gardee(AGardee), Places(std::move(APlaces)), Symptome(ASymptome),
          Detruites(ADetruites) {}
    ~TContrainteEssai() override { ++*Detruites; }
    bool Appliquer() override { return Gardee; }
    void CalculerDiagnostic(const TypeCoordGrille &ACoord, TDiagnosticPlace &ADiag) override {
        ++Appels;
        for (const TypeCoordGrille &p : Places)
            if (p == ACoord)
                ADiag.Ajouter(TypeElementDiagnostic::CreatePourCours(Symptome, Contexte->Domaine));
    }
    bool Gardee;
    std::vector<TypeCoordGrille> Places;
    TypeSymptome Symptome;
    int *Detruites;
    int Appels = 0;
};

struct TEvaluateurEssai : TEvaluateur {
    using TEvaluateur::TEvaluateur;
    int Completions = 0;

protected:
    std::unique_ptr<TContexteEval> CreerContexte(uint32_t ANumero,
                                                 std::unique_ptr<TContexteMaster> AMaster,
                                                 uint32_t ADuree) override {
        return std::make_unique<TContexteEssai>(std::move(AMaster), ANumero, ADuree);
    }
    TPtr<TEvaluation> CreerEvaluationContexte(std::unique_ptr<TContexteEval> AContexte) override {
        return Creer<TEvaluationEssai>(std::move(AContexte));
    }
    void CompleterContexte(TContexteEval &) override { ++Completions; }
};

std::unique_ptr<TContexteMaster> Master() {
    return std::make_unique<TContexteMaster>(TypeGrille{3, 5}, KSemaines);
}

// The constraints the meta-constraint below generates.
std::function<void(TListeContraintes &, TContexteEval &)> GGenerer;
void Generer(TListeContraintes &AListe, TContexteEval &AContexte) { GGenerer(AListe, AContexte); }

} // namespace

TEST(Evaluation, PlacesEtCoordonnees) {
    const TContexteMaster m(TypeGrille{3, 5}, KSemaines);
    const struct {
        uint32_t Place;
        TypeCoordGrille Coord;
    } cas[] = {{0, {0, 0}},  {4, {0, 4}},    {5, {1, 0}},
               {14, {2, 4}}, {15, {-1, -1}}, {4000, {-1, -1}}};
    for (const auto &c : cas) {
        EXPECT_EQ(m.PlaceEnCoord(c.Place), c.Coord) << c.Place;
        EXPECT_EQ(m.CoordEnPlace(c.Coord), c.Place < 15 ? c.Place : 15u) << c.Place;
    }
}

TEST(Evaluation, FenetreDeSuperposition) {
    const TypeGrille g = GrilleDeCoins({0, 0}, {2, 3}); // starts of a 2-slot item in 5 slots
    const struct {
        TypeCoordGrille Occupation;
        int32_t Duree;
        int32_t Debut, Fin; // Fin < Debut: empty
    } cas[] = {
        {{1, 2}, 1, 1, 2}, {{1, 0}, 1, 0, 0},  {{1, 4}, 1, 3, 3},
        {{1, 2}, 3, 1, 3}, {{3, 2}, 1, 0, -1}, {{-1, -1}, 1, 0, -1},
    };
    for (const auto &c : cas) {
        const TypeGrille f = FenetreSuperposition(g, c.Occupation, c.Duree, 2);
        SCOPED_TRACE(c.Occupation.Jour * 10 + c.Occupation.Horaire);
        if (c.Fin < c.Debut) {
            EXPECT_TRUE(f.EstVide());
            continue;
        }
        EXPECT_EQ(f.CoordDebut, (TypeCoordGrille{c.Occupation.Jour, c.Debut}));
        EXPECT_EQ(f.CoordFin(), (TypeCoordGrille{c.Occupation.Jour, c.Fin}));
    }
}

// The start places of a single-place master: the place when the item fits before the end of
// its day, none when it would end one slot after, the error when later.
TEST(Evaluation, GrillePourDureeSurPlaceUnique) {
    const struct {
        uint32_t Place, Duree;
        bool Erreur, Vide;
    } cas[] = {{7, 3, false, false}, {7, 4, false, true}, {7, 5, true, false},
               {0, 5, false, false}, {0, 6, false, true}, {14, 1, false, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Place * 10 + c.Duree);
        TContexteMaster m(TypeGrille{3, 5}, KSemaines);
        m.SetGrillePlaceUnique(c.Place);
        if (c.Erreur) {
            try {
                m.GrilleEvaluationPourDuree(c.Duree);
                ADD_FAILURE();
            } catch (const Exception &e) {
                EXPECT_EQ(e.Message(),
                          u"Evaluation pour cette durée impossible, grille trop courte"_s);
            }
            continue;
        }
        const TypeGrille g = m.GrilleEvaluationPourDuree(c.Duree);
        EXPECT_EQ(g.EstVide(), c.Vide);
        if (!c.Vide) {
            EXPECT_EQ(g.NbCases(), 1);
            EXPECT_TRUE(g.Contient(m.PlaceEnCoord(c.Place)));
        }
    }
    // A whole grid: a duration one slot longer than the day leaves no start.
    const TContexteMaster m(TypeGrille{3, 5}, KSemaines);
    EXPECT_EQ(m.GrilleEvaluationPourDuree(5).NbCases(), 3);
    EXPECT_TRUE(m.GrilleEvaluationPourDuree(6).EstVide());
    EXPECT_THROW(m.GrilleEvaluationPourDuree(7), Exception);
}

// A constraint answering false at Appliquer is freed at once and never asked; the kept ones
// are asked in order until the diagnostic has no week left.
TEST(Evaluation, ConstructionEtEvaluation) {
    int detruites = 0;
    TContrainteEssai *gardee = nullptr;
    GGenerer = [&](TListeContraintes &AListe, TContexteEval &AContexte) {
        AListe.push_back(std::make_unique<TContrainteEssai>(
            AContexte, false, std::vector<TypeCoordGrille>{{0, 1}}, TypeSymptome::DiagJourFerie,
            &detruites));
        auto k = std::make_unique<TContrainteEssai>(
            AContexte, true, std::vector<TypeCoordGrille>{{1, 2}},
            TypeSymptome::DiagConseilNbMaxDepasse, &detruites);
        gardee = k.get();
        AListe.push_back(std::move(k));
    };
    TEvaluateurEssai evaluateur({}, {&Generer});
    TPtr<TEvaluation> e = evaluateur.CreerEvaluation(7, Master(), 2);
    EXPECT_EQ(evaluateur.Completions, 1);
    EXPECT_EQ(detruites, 1);
    ASSERT_EQ(e->Contraintes().size(), 1u);
    EXPECT_EQ(e->Contraintes()[0].get(), gardee);

    auto d = e->CreerDiagnostic();
    EXPECT_TRUE(e->EvaluerPlace({1, 2}, *d, false));
    EXPECT_FALSE(d->PlacePossible());
    EXPECT_TRUE(e->EvaluerPlace({0, 1}, *d, false));
    EXPECT_TRUE(d->PlacePossible());
    // Outside the grid (the last start of a 2-slot item is slot 3): DiagHorsGrille.
    EXPECT_FALSE(e->EvaluerPlace({0, 4}, *d, false));
    EXPECT_EQ(d->Symptomes(), TypeSymptomes{TypeSymptome::DiagHorsGrille});
    // No week left to diagnose: no constraint is asked.
    const int appels = gardee->Appels;
    d->Clear();
    d->SetDomaineDiag({});
    EXPECT_TRUE(e->EvaluerPlace({1, 2}, *d, true));
    EXPECT_FALSE(e->EvaluerPlace({0, 4}, *d, true));
    EXPECT_EQ(gardee->Appels, appels);

    MappingIntegerInteger parJour;
    e->CompterPlacesPossiblesParJour(parJour, *d);
    EXPECT_EQ(parJour.GetValue(0), 4);
    EXPECT_EQ(parJour.GetValue(1), 3);
    EXPECT_EQ(parJour.GetValue(2), 4);
    d.reset();
    e = nullptr;
    EXPECT_EQ(detruites, 2);
}

// Cousinages out of domain are accepted whatever their weeks; others must meet the
// context's weeks and, with the day check, fall on a day of the evaluation grid.
TEST(Evaluation, AcceptationDesCousinages) {
    struct TCousins : TContrainteCousins {
        using TContrainteCousins::TContrainteCousins;
        void CalculerDiagnostic(const TypeCoordGrille &, TDiagnosticPlace &) override {}
        void ContribuerCousinageFixe(const TCousinage &) override {}
    };
    auto m = Master();
    m->SetGrillePlaceUnique(TypeCoordGrille{1, 0});
    TContexteEssai contexte(std::move(m), 1, 1);
    const struct {
        TypeDomaine Semaines;
        int32_t Jour;
        TypeDependanceCousinage Genre;
        bool ControleJour, Accepte;
    } cas[] = {
        {TypeDomaine{0b10000}, 1, cHorsDomaine, true, true},
        {TypeDomaine{0b10000}, 1, cHorsDomaineSelf, false, true},
        {TypeDomaine{0b10000}, 1, cFixe, false, false},
        {TypeDomaine{0b00100}, 2, cFixe, false, true},
        {TypeDomaine{0b00100}, 2, cFixe, true, false},
        {TypeDomaine{0b00100}, 1, cFixe, true, true},
        {TypeDomaine{0b00100}, 2, cSynchrone, true, true},
    };
    for (const auto &c : cas) {
        TCousins k(contexte, nullptr, c.ControleJour);
        TCousinage x;
        x.DomaineCousinageTousJours = x.DomaineCousinageMemeJour = c.Semaines;
        x.CoordCousin = {c.Jour, 0};
        EXPECT_EQ(k.AccepterCousinage(x, c.Genre), c.Accepte)
            << c.Semaines.Valeur << ' ' << c.Jour << ' ' << int(c.Genre) << ' ' << c.ControleJour;
    }
    EXPECT_THROW(contexte.Rebrancher(), ENotImplemented);
}

// The first week asked fixes the category that every later one must share; a first week of
// a non-forcable category is refused and fixes nothing.
TEST(Evaluation, ChoixDesSemainesParCategorie) {
    int detruites = 0;
    GGenerer = [&](TListeContraintes &AListe, TContexteEval &AContexte) {
        AListe.push_back(std::make_unique<TContrainteEssai>(
            AContexte, true, std::vector<TypeCoordGrille>{{0, 0}}, TypeSymptome::DiagVoeuCours,
            &detruites));
    };
    TEvaluateurEssai evaluateur({}, {&Generer});
    const TPtr<TEvaluation> e = evaluateur.CreerEvaluation(7, Master(), 1);
    struct TSemaines : TContrainte {
        using TContrainte::TContrainte;
        bool Appliquer() override { return true; }
        void CalculerDiagnostic(const TypeCoordGrille &, TDiagnosticPlace &ADiag) override {
            ADiag.Ajouter(TypeElementDiagnostic::CreatePourCours(
                TypeSymptome::DiagConseilIndisponible, TypeDomaine{0b100}));
        }
    };
    e->AjouterContrainte(std::make_unique<TSemaines>(e->Contexte()));
    TEvaluateurDomaine *d = e->GetEvaluateursDomaines().at(0);
    TypeDomaine plus;
    // Week 1: wishes only (category 0); week 2: unavailable (category 1).
    d->Initialiser({0, 0}, KSemaines);
    EXPECT_EQ(d->AccepterCycle(2, false, plus), cCycleRefuseDur);
    EXPECT_EQ(d->AccepterCycle(1, false, plus), cCycleAccepte);
    EXPECT_EQ(d->AccepterCycle(3, false, plus), cCycleAccepte);
    EXPECT_EQ(d->AccepterCycle(2, false, plus), cCycleRefuseDur);
    TypeValeurCycle v{5, 0};
    d->ContribuerCycle(2, v);
    EXPECT_EQ(v.Categorie, 1);
    EXPECT_EQ(v.ValReduite, 0);
    d->Finaliser();
}
