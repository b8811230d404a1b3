#include "calc/contraintes/ValeursPlacesAssouplies.h"

#include "calc/contraintes/ArrayCycleOfTypeValeur.h"
#include "calc/contraintes/AssouplissementsEssai.h"

#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/Violable.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TypeGenreRessource GProfV = TypeGenreRessource::Professeur;
constexpr TypeDiagnostic DiagMaxV = DiagMaximumHoraireRessourceJourneeAB;

struct ValeursAssoupliesEssai : TAssouplissementsEssai {
    uint32_t Professeur = 0;
    std::unique_ptr<TContexteContraintesCours> Contexte;
    std::unique_ptr<TValeursPlacesAssouplies> Valeurs;
    std::unique_ptr<TViolable> Violable;
    const TypeDomaine D = Semaines(1, 4);

    void SetUp() override {
        SemainesAB(4);
        Construire([&] { Professeur = Prof(u"Martin"_s); });
        InstallerAssouplissements();
        Jeu->MettreSeuilsParDefaut();
        Jeu->ToutActiver(true);
        Contexte = std::make_unique<TContexteContraintesCours>(*Base, false);
        Contexte->RessourceAEvaluer = {GProfV, Professeur};
        Valeurs = std::make_unique<TValeursPlacesAssouplies>(*Base);
        Violable =
            std::make_unique<TViolable>(*Base, DiagMaxV, std::vector<TValeursIntermediaires *>{});
    }
    // A fresh evaluation with the violable constraint of the maximum hours applied.
    void Preparer(TDiagnostics *ADiagnostics = nullptr, TDiagnostics *AAssouplis = nullptr) {
        Valeurs->Initialiser(Contexte.get(), ADiagnostics, AAssouplis, D, false);
        Violable->PreparerViolation(*Valeurs, D);
        Violable->PlagerViolation(0, 3, pvJournee, 4294967295u, 0);
    }
};

} // namespace

// With the relaxation on, a relaxable refusal leaves the place possible and suspect with one
// potential violation; once the allowed count is used up the same request elsewhere is
// forbidden; with management off every refusal is hard.
TEST_F(ValeursAssoupliesEssai, RefusAssoupliPuisEpuisePuisDur) {
    TDiagnostics diagnostics(*Base, DomainePlein), assouplis(*Base, DomainePlein);
    Preparer(&diagnostics, &assouplis);
    ASSERT_EQ(Valeurs->ContrainteViolable(), Violable.get());
    Valeurs->InterdirePlace(D, 5, DiagMaxV, DiagnoPourRessource);
    EXPECT_TRUE(Valeurs->Possible(D, 5));
    EXPECT_EQ(Valeurs->DomaineSuspect(5), D);
    EXPECT_FALSE(Valeurs->PossibleSansAssouplissement(D, 5));
    EXPECT_TRUE(Valeurs->DiagnosticsALaPlace(5, D).Contient(DiagMaxV));
    EXPECT_TRUE(assouplis.GetDiagnosticsPlace(D, 5).Contient(DiagMaxV));
    EXPECT_EQ(Valeurs->NombreViolationsALaPlace(5), 1);
    EXPECT_EQ(Valeurs->StrNumerosViolations(D, 5), u":4"_s);
    EXPECT_EQ(Valeurs->PremiereViolationALaPlace(5)->FDomaine, D);
    EXPECT_EQ(Valeurs->ViolationSuivanteMemePlace(), nullptr);

    Gestion->Semblables = 1;
    Valeurs->InterdirePlace(D, 6, DiagMaxV, DiagnoPourRessource);
    EXPECT_FALSE(Valeurs->Possible(D, 6));
    EXPECT_EQ(Valeurs->NombreViolationsALaPlace(6), 1);

    // Management off and nothing retained: hard, and nothing recorded.
    Gestion->Active = false;
    Gestion->Semblables = 0;
    Preparer();
    EXPECT_EQ(Valeurs->ContrainteViolable(), nullptr);
    Valeurs->InterdirePlace(D, 5, DiagMaxV, DiagnoPourRessource);
    EXPECT_FALSE(Valeurs->Possible(D, 5));
    EXPECT_EQ(Valeurs->NombreViolationsALaPlace(5), 0);
    // Retained: still hard, and recorded for the failure kinds.
    Gestion->SetRetenirViolationsPotentielles(true);
    Preparer();
    Valeurs->InterdirePlace(D, 5, DiagMaxV, DiagnoPourRessource);
    EXPECT_FALSE(Valeurs->Possible(D, 5));
    EXPECT_EQ(Valeurs->NombreViolationsALaPlace(5), 1);
}

// The cases of a request at one place.
TEST_F(ValeursAssoupliesEssai, CasDesRequetes) {
    int assouplissables = 0;
    for (int d = 0; d < NombreDiagnostics; ++d)
        assouplissables += DiagnosticsAssouplissables().Contient(TypeDiagnostic(d));
    EXPECT_EQ(assouplissables, 37);
    EXPECT_TRUE(DiagnosticsAssouplissables().Contient(DiagMatieresEcartDj));
    EXPECT_FALSE(DiagnosticsAssouplissables().Contient(DiagSitesIncompatiblesNbTransitionsJour));
    // A hard cause stays hard while a violable constraint is applied.
    Preparer();
    Valeurs->InterdirePlace(D, 5, DiagOccupe, DiagnoPourRessource);
    EXPECT_FALSE(Valeurs->Possible(D, 5));
    EXPECT_EQ(Valeurs->NombreViolationsALaPlace(5), 0);
    // Two requests of one identity at a place: one violation over the union.
    Preparer();
    Valeurs->InterdirePlace(Semaines(1, 2), 7, DiagMaxV, DiagnoPourRessource);
    Valeurs->InterdirePlace(3, 7, DiagMaxV, DiagnoPourRessource);
    ASSERT_EQ(Valeurs->NombreViolationsALaPlace(7), 1);
    EXPECT_EQ(Valeurs->PremiereViolationALaPlace(7)->FDomaine, Semaines(1, 3));
    // The relaxation off, no forced violation: recorded, nothing accepted.
    Jeu->Element(0)->SetActif(false);
    Preparer();
    Valeurs->InterdirePlace(D, 8, DiagMaxV, DiagnoPourRessource);
    EXPECT_FALSE(Valeurs->Possible(D, 8));
    EXPECT_EQ(Valeurs->NombreViolationsALaPlace(8), 1);
    // The set off: nothing accepted either.
    Jeu->Element(0)->SetActif(true);
    Jeu->JeuActif = false;
    Preparer();
    Valeurs->InterdirePlace(D, 8, DiagMaxV, DiagnoPourRessource);
    EXPECT_FALSE(Valeurs->Possible(D, 8));
}

// A counter that falls below its threshold under a relaxed violable constraint raises its
// threshold within the plus margin (one place beyond) instead of forbidding; beyond the margin
// the week is forbidden for good at that place.
TEST_F(ValeursAssoupliesEssai, CompteurAssoupli) {
    Preparer();
    TValeursIntermediaires *vi = Valeurs->InstancierValeursIntermediaires();
    auto *assoupli = dynamic_cast<TValeursIntermediairesAssouplies *>(vi);
    ASSERT_NE(assoupli, nullptr);
    vi->InitialiserValeurs(1, D);
    EXPECT_EQ(assoupli->Assouplissement(), Jeu->Element(0));
    vi->DecrementerValPlace(1, 5, 1, DiagMaxV, DiagnoPourRessource, false);
    EXPECT_TRUE(Valeurs->Possible(1, 5));
    EXPECT_TRUE(Valeurs->DomaineSuspect(5).Contient(1));
    EXPECT_EQ(vi->GetSeuil(1, 5), 0);
    EXPECT_EQ(Violable->ValeursIntermediairesResponsable, nullptr);
    vi->DecrementerValPlace(1, 5, 1, DiagMaxV, DiagnoPourRessource, false);
    EXPECT_FALSE(Valeurs->Possible(1, 5));
    // The other places and weeks are untouched.
    EXPECT_TRUE(Valeurs->PossibleSansAssouplissement(Semaines(2, 2), 5));
    EXPECT_TRUE(Valeurs->PossibleSansAssouplissement(Semaines(1, 1), 6));
    Valeurs->LibererValeursIntermediaires(vi);
    EXPECT_EQ(vi, nullptr);
}

// The violations of a place move from one values object to another; a copy takes none.
TEST_F(ValeursAssoupliesEssai, TransfertEtCopie) {
    Preparer();
    Valeurs->InterdirePlace(D, 5, DiagMaxV, DiagnoPourRessource);
    TValeursPlacesAssouplies autre(*Base);
    autre.TransfererViolationsDe(*Valeurs, D, 5);
    EXPECT_EQ(autre.NombreViolationsALaPlace(5), 1);
    EXPECT_EQ(Valeurs->NombreViolationsALaPlace(5), 0);
    autre.Copier(*Valeurs);
    EXPECT_EQ(autre.NombreViolationsALaPlace(5), 0);
    EXPECT_EQ(autre.PremiereViolationALaPlace(100000), nullptr);
}

TEST(ArrayCycleOfTypeValeur, Operations) {
    TArrayCycleOfTypeValeur a;
    a.Initialiser(3, Semaines(1, 2));
    EXPECT_EQ(a.GetValeurEntiereCycle(2), 3);
    EXPECT_EQ(a.GetValeurEntiereCycle(3), 0);
    struct Cas {
        int32_t Valeur;
        int32_t Apres;
        bool Resultat;
    };
    for (const Cas &c : {Cas{3, 0, false}, Cas{5, 2, true}, Cas{0, 0, true}, Cas{-1, -1, true}}) {
        a.SetValeurEntiereCycle(1, c.Valeur);
        EXPECT_EQ(a.Enlever(3, 1u), c.Resultat) << c.Valeur;
        EXPECT_EQ(a.GetValeurEntiereCycle(1), c.Apres) << c.Valeur;
    }
    EXPECT_EQ(a.GetValeurEntiere(TypeDomaine(), 0), 2147483647);
    EXPECT_EQ(a.GetValeurEntiere(TypeDomaine(), 1), -2147483647);
    EXPECT_EQ(a.GetValeurEntiere(Semaines(1, 2), 2), 0);
    a.Initialiser(2147483647, Semaines(1, 2));
    a.Ajouter(5, Semaines(1, 3));
    EXPECT_EQ(a.GetValeurEntiereCycle(1), 2147483647);
    EXPECT_EQ(a.GetValeurEntiereCycle(3), 5);
    TArrayCycleOfTypeValeur b;
    b.Initialiser(7, Semaines(1, 4));
    a.PrendreMaxValeurEntiere(b, Semaines(3, 4));
    EXPECT_EQ(a.GetValeurEntiereCycle(3), 7);
    EXPECT_EQ(a.GetValeurEntiere(Semaines(1, 4), 0), 7);
    b.Initialiser(4, Semaines(1, 2));
    EXPECT_EQ(b.Enlever(4, Semaines(1, 4)), Semaines(1, 2));
}
