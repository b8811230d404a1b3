/*
 * Tests the recording and reading of diagnoses, the reasons that weigh against putting a course at
 * a place. TDiagnostic holds records by place and cycle; TDiagnostics keeps records for the
 * course, for resources and for slots, and combines them on reading. The fixture binds a
 * TDiagnostics to a context: Evaluer fills the context, then Initialiser clears the former records
 * and marks the starts that run past the end of a day. The last test covers the context itself:
 * its option text, its inactive diagnoses and its clone.
 */
#include "calc/noyau/Diagnostics.h"

#include "school/requetes/ElevesEssai.h"

#include "core/systeme/Path.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TypeDomaine DomD(std::initializer_list<int32_t> ACycles) { return TypeDomaine::FromArray(ACycles); }

// A grid of 8 places a day over 5 days.
TypeInfoGrilleCalcul Grille() {
    TypeInfoGrilleCalcul g;
    g.PlacesParJour = 8;
    g.JoursOuvresParCycle = 5;
    g.PlacesParCycle = 40;
    return g;
}

struct DiagnosticsEssai : TElevesEssai {
    TContexteContraintes Contexte{Grille()};
    // With 40 given here, NombrePlaces answers 41, one more than the 40 places of the grid.
    std::unique_ptr<TDiagnostics> D = TDiagnostics::CreateNonStd(*Base, 40, DomainePlein);

    // The duration and the resource go into the context before Initialiser, because the
    // out-of-grid marks depend on the duration. A test that needs a sole place sets it before
    // calling this.
    void Evaluer(uint32_t ADuree, TypeGenreRessource AGenre = TypeGenreRessource::Professeur,
                 uint32_t ANumero = 1) {
        Contexte.CoursAEvaluer.Duree = ADuree;
        Contexte.RessourceAEvaluer = {AGenre, ANumero};
        D->Initialiser(&Contexte);
    }
};

} // namespace

TEST(Diagnostics, UnDiagnosticEnregistreEtLit) {
    TDiagnostic d(0, 4, DomD({1, 2, 3}));
    // DiagAucun is no diagnosis and cycle 5 is outside the filter, so neither call leaves a trace.
    d.Ajouter(DomD({1}), 1, DiagAucun, 0, 0, {});
    d.Ajouter(DomD({5}), 1, DiagOccupe, 0, 0, {});
    EXPECT_TRUE(d.GetDiagnostics(DomainePlein, 1).EstVide());

    d.Ajouter(DomD({1}), 1, DiagOccupe, 0, 0, {});
    d.Ajouter(DomD({2}), 1, DiagOccupe, 0, 0, {});
    EXPECT_EQ(d.GetDiagnostics(DomD({2}), 1), TypeDiagnostics{DiagOccupe});
    EXPECT_TRUE(d.GetDiagnostics(DomD({3}), 1).EstVide());

    // Two pairs of subjects are kept, the same pair once, a third dropped.
    d.Ajouter(DomD({1}), 2, DiagSuccessionMatiere, 4, 5, {});
    d.Ajouter(DomD({1}), 2, DiagSuccessionMatiere, 4, 5, {});
    EXPECT_EQ(d.GetMatieres(2)[DiagSuccessionMatiere], (TypeMatieresDuDiagnostic{4, 5, 0, 0}));
    d.Ajouter(DomD({1}), 2, DiagSuccessionMatiere, 6, 7, {});
    d.Ajouter(DomD({1}), 2, DiagSuccessionMatiere, 8, 9, {});
    EXPECT_EQ(d.GetMatieres(2)[DiagSuccessionMatiere], (TypeMatieresDuDiagnostic{4, 5, 6, 7}));

    // A half-board slot without service hides the half-board maxima.
    for (TypeDiagnostic sans : {DiagDemiPensionPasDeService, DiagDemiPensionPasDeServiceSeul}) {
        TDiagnostic dp(0, 1, DomainePlein);
        dp.Ajouter(DomD({1}), 0, DiagDemiPensionMaximaDepasses, 0, 0, {});
        dp.Ajouter(DomD({1}), 0, sans, 0, 0, {});
        EXPECT_EQ(dp.GetDiagnostics(DomainePlein, 0), TypeDiagnostics{sans});
    }

    d.Ajouter(DomD({1}), 3, DiagOccupe, 0, 0, {7, 3});
    d.Ajouter(DomD({2}), 3, DiagOccupe, 0, 0, {3, 9});
    // Parts come back sorted and without doubles, limited to the cycles asked for: {7, 3} in cycle
    // 1 and {3, 9} in cycle 2 give 3, 7 for cycle 1 and 3, 7, 9 for both.
    EXPECT_EQ(d.GetPartiesLiees(DomD({1}), 3), (QList<uint32_t>{3, 7}));
    EXPECT_EQ(d.GetPartiesLiees(DomD({1, 2}), 3), (QList<uint32_t>{3, 7, 9}));

    // Rewrites the whole place, not just cycle 1: the DiagOccupe recorded for cycle 2 goes too,
    // along with the related parts.
    d.SetDiagnostics(DomD({1}), 3, {DiagVoeuCours});
    EXPECT_EQ(d.GetDiagnostics(DomainePlein, 3), TypeDiagnostics{DiagVoeuCours});
    EXPECT_TRUE(d.GetPartiesLiees(DomD({1}), 3).isEmpty());

    // Places outside the range are ignored.
    d.Ajouter(DomD({1}), 4, DiagOccupe, 0, 0, {});
    EXPECT_TRUE(d.GetDiagnostics(DomainePlein, 4).EstVide());
    // Vider leaves this object unable to record: the Ajouter that follows is ignored, whereas
    // after Initialiser new records are accepted.
    d.Vider();
    d.Ajouter(DomD({1}), 1, DiagOccupe, 0, 0, {});
    EXPECT_TRUE(d.GetDiagnostics(DomainePlein, 1).EstVide());
}

// Each kind finds its own entry whatever the order of the records, after an Initialiser that
// kept the memory, in a copy and after the place is rewritten.
TEST(Diagnostics, EntreeDeChaqueGenre) {
    TDiagnostic d(0, 2, DomD({1, 2, 3}));
    for (TypeDiagnostic g : {DiagRecreation, DiagOccupe, DiagVoeuCours, DiagSuccessionMatiere})
        d.Ajouter(DomD({1}), 0, g, 0, 0, {});
    // The earlier DiagOccupe had subjects 0 and 0, which do not count as a pair, so 4 and 5 take
    // the first two slots.
    d.Ajouter(DomD({2}), 0, DiagOccupe, 4, 5, {});
    d.Ajouter(DomD({3}), 0, DiagVoeuCours, 0, 0, {});
    EXPECT_EQ(d.GetDiagnostics(DomD({2}), 0), TypeDiagnostics{DiagOccupe});
    EXPECT_EQ(d.GetDiagnostics(DomD({3}), 0), TypeDiagnostics{DiagVoeuCours});
    EXPECT_EQ(d.GetDiagnostics(DomainePlein, 0),
              (TypeDiagnostics{DiagRecreation, DiagOccupe, DiagVoeuCours, DiagSuccessionMatiere}));
    EXPECT_EQ(d.GetMatieres(0)[DiagOccupe], (TypeMatieresDuDiagnostic{4, 5, 0, 0}));
    EXPECT_EQ(d.GetMatieres(0)[DiagRecreation], TypeMatieresDuDiagnostic{});
    EXPECT_TRUE(d.GetDiagnostics(DomainePlein, 1).EstVide());

    // Drops the records but still accepts new ones; the former pair 4, 5 must not reappear beside
    // 6, 7.
    d.Initialiser();
    EXPECT_TRUE(d.GetDiagnostics(DomainePlein, 0).EstVide());
    d.Ajouter(DomD({3}), 0, DiagSuccessionMatiere, 0, 0, {});
    d.Ajouter(DomD({2}), 0, DiagOccupe, 6, 7, {});
    d.Ajouter(DomD({1}), 0, DiagSuccessionMatiere, 0, 0, {});
    EXPECT_EQ(d.GetDiagnostics(DomD({1}), 0), TypeDiagnostics{DiagSuccessionMatiere});
    EXPECT_EQ(d.GetDiagnostics(DomD({2}), 0), TypeDiagnostics{DiagOccupe});
    EXPECT_EQ(d.GetMatieres(0)[DiagOccupe], (TypeMatieresDuDiagnostic{6, 7, 0, 0}));

    // Built with no place and an empty filter, so the record added below can be kept only if
    // Assign takes over the range and filter of d.
    TDiagnostic copie(0, 0, TypeDomaine());
    copie.Assign(d);
    copie.Ajouter(DomD({1}), 0, DiagOccupe, 0, 0, {});
    EXPECT_EQ(copie.GetDiagnostics(DomD({1}), 0),
              (TypeDiagnostics{DiagSuccessionMatiere, DiagOccupe}));
    EXPECT_EQ(d.GetDiagnostics(DomD({1}), 0), TypeDiagnostics{DiagSuccessionMatiere});

    d.SetDiagnostics(DomD({2}), 0, {DiagRecreation});
    d.Ajouter(DomD({3}), 0, DiagOccupe, 0, 0, {});
    EXPECT_EQ(d.GetDiagnostics(DomD({2}), 0), TypeDiagnostics{DiagRecreation});
    EXPECT_EQ(d.GetDiagnostics(DomD({3}), 0), TypeDiagnostics{DiagOccupe});
    EXPECT_EQ(d.GetDiagnostics(DomainePlein, 0), (TypeDiagnostics{DiagRecreation, DiagOccupe}));
}

TEST_F(DiagnosticsEssai, HorsGrilleALInitialisation) {
    struct Cas {
        uint32_t Duree;
        std::vector<uint32_t> HorsGrille;
    };
    // With 8 places a day, a course of duration 3 can start at place 5 of a day at the latest,
    // covering 5, 6 and 7. Starts 6 and 7 would run past the end of the day, and the same holds
    // for the five days. Duration 1 fits everywhere.
    const Cas cas[] = {{1, {}}, {3, {6, 7, 14, 15, 22, 23, 30, 31, 38, 39}}};
    for (const Cas &c : cas) {
        Evaluer(c.Duree);
        for (uint32_t p = 0; p < 40; ++p) {
            const bool attendu =
                std::find(c.HorsGrille.begin(), c.HorsGrille.end(), p) != c.HorsGrille.end();
            EXPECT_EQ(D->GetDiagnosticsPlace(DomD({1}), p).Contient(DiagHorsGrille), attendu) << p;
            EXPECT_EQ(D->GetDiagnosticsCours(DomD({1}), p).Contient(DiagHorsGrille), attendu) << p;
        }
    }
}

// Emptied: no diagnosis of the former evaluation, no out-of-grid mark, no context; still
// usable, and a new Initialiser starts again.
TEST_F(DiagnosticsEssai, ViderOublieToutEtLeContexte) {
    Evaluer(3);
    D->Ajouter(2u, 5, DiagOccupe, true);
    D->AjouterPourPlage(DomD({2}), 4, 4, DiagVoeuCours);
    D->Vider();
    EXPECT_EQ(D->Contexte(), nullptr);
    EXPECT_EQ(D->NombrePlaces(), 41u);
    EXPECT_EQ(D->DomaineFiltre(), DomainePlein);
    // Place 4 had the slot record, 5 the resource record, and 6 and 7 the out-of-grid marks of
    // duration 3.
    for (uint32_t p : {4u, 5u, 6u, 7u}) {
        EXPECT_TRUE(D->GetDiagnosticsPlace(DomainePlein, p).EstVide()) << p;
        EXPECT_TRUE(D->GetDiagnosticsPlage(DomainePlein, p).EstVide()) << p;
        EXPECT_TRUE(
            D->DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource::Professeur, 1, DomainePlein, p)
                .EstVide())
            << p;
    }
    D->Ajouter(2u, 5, DiagOccupe, false);
    EXPECT_EQ(D->GetDiagnosticsCours(DomD({2}), 5), TypeDiagnostics{DiagOccupe});
    Evaluer(2);
    EXPECT_TRUE(D->GetDiagnosticsCours(DomD({2}), 5).EstVide());
    EXPECT_TRUE(D->GetDiagnosticsCours(DomD({2}), 7).Contient(DiagHorsGrille));
}

TEST_F(DiagnosticsEssai, PartiesEtCumulsParGenre) {
    Evaluer(1, TypeGenreRessource::PartieDivision, A1);
    // The flag true files the diagnosis under the evaluated resource, not the course, which is why
    // GetDiagnosticsCours stays empty at place 5 further down. B1 is stored as a related part.
    D->Ajouter(2u, 5, DiagOccupe, true, 0, 0, {B1});
    EXPECT_EQ(
        D->DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource::PartieDivision, A1, DomD({2}), 5),
        TypeDiagnostics{DiagOccupe});
    EXPECT_EQ(D->DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource::Classe, A, DomD({2}), 5),
              TypeDiagnostics{DiagOccupe});
    // The 99 is stale content: the call must replace the set, not add to it. Asking for the class
    // then leaves it empty, even though B1 was just in it.
    TypeEnsembleCardinal parties{99};
    D->DiagnosticsRessourceNumeroDuGenrePlusPartiesLiees(TypeGenreRessource::PartieDivision, A1,
                                                         DomD({2}), 5, parties);
    EXPECT_EQ(parties, TypeEnsembleCardinal({B1}));
    D->DiagnosticsRessourceNumeroDuGenrePlusPartiesLiees(TypeGenreRessource::Classe, A, DomD({2}),
                                                         5, parties);
    EXPECT_EQ(parties.Count(), 0);
    EXPECT_TRUE(D->GetDiagnosticsCours(DomD({2}), 5).EstVide());

    // Cycles 0 and outside the filter are ignored.
    D->Ajouter(0u, 6, DiagOccupe, false);
    D->Ajouter(64u, 6, DiagOccupe, false);
    EXPECT_TRUE(D->GetDiagnosticsPlace(DomainePlein, 6).EstVide());

    // A room and a teacher share the same place and cycle: the totals must tell rooms from the
    // rest and also join the two.
    D->AjouterPourRessource(TypeGenreRessource::Salle, 3, DomD({1}), 8,
                            DiagIndisponibiliteDureRessource, true);
    D->AjouterPourRessource(TypeGenreRessource::Professeur, 4, DomD({1}), 8, DiagAbsenceRessource,
                            true);
    EXPECT_EQ(D->DiagnosticsCumulRessourcesSalles(DomD({1}), 8),
              TypeDiagnostics{DiagIndisponibiliteDureRessource});
    EXPECT_EQ(D->DiagnosticsCumulRessourcesNonSalles(DomD({1}), 8),
              TypeDiagnostics{DiagAbsenceRessource});
    EXPECT_EQ(D->DiagnosticsCumulRessources(DomD({1}), 8),
              (TypeDiagnostics{DiagAbsenceRessource, DiagIndisponibiliteDureRessource}));

    int appels = 0;
    // Although three resources have records, the visit makes one call, with the resource
    // (InvalideEx, 0).
    EXPECT_TRUE(
        D->ParcourirDiagnosticsBrutsRessources([&](const TypeRessourceEx &R, const TDiagnostic &) {
            ++appels;
            EXPECT_EQ(R, TypeRessourceEx(InvalideEx, 0));
            return true;
        }));
    EXPECT_EQ(appels, 1);

    TypeMatieresParDiagnostic m{};
    EXPECT_EQ(D->DiagnosticsRessourceGroupeCumulard(*Base, TypeGenreRessource::Groupe, G, 5,
                                                    DomD({2}), m),
              TypeDiagnostics{DiagOccupe});

    const auto copie = TDiagnostics::CreateCopie(*D);
    ASSERT_NE(copie->Contexte(), nullptr);
    EXPECT_NE(copie->Contexte(), &Contexte);
    EXPECT_EQ(copie->DiagnosticsCumulRessources(DomD({1}), 8),
              D->DiagnosticsCumulRessources(DomD({1}), 8));
}

TEST_F(DiagnosticsEssai, PlaceUniqueEtPlages) {
    Contexte.OptionsEvaluation.Inclure(oeAvecPlaceUnique);
    Contexte.CoursAEvaluer.PlaceUnique = 12;
    Evaluer(1);
    D->Ajouter(1u, 11, DiagOccupe, false);
    D->Ajouter(DomainePlein, 13, DiagOccupe, false);
    D->Ajouter(1u, 12, DiagVoeuCours, false);
    D->AjouterPourPlage(DomD({1}), 10, 14, DiagOccupe);
    for (uint32_t p = 10; p <= 14; ++p) {
        // Of the records made at 11, 12 and 13, the one at 12 alone survives. The slot range 10 to
        // 14 leaves nothing, even at 12.
        EXPECT_EQ(D->GetDiagnosticsPlace(DomD({1}), p).EstVide(), p != 12) << p;
        EXPECT_TRUE(D->GetDiagnosticsPlage(DomD({1}), p).EstVide());
    }

    auto unique = TDiagnostics::CreatePlaceUnique(*Base, 12, DomainePlein);
    // This form keeps the sole place and the one after it: 12 and 13 are recorded, 11 and 14 are
    // dropped.
    for (uint32_t p : {11u, 12u, 13u, 14u}) unique->Ajouter(1u, p, DiagOccupe, false);
    EXPECT_TRUE(unique->GetDiagnosticsPlace(DomainePlein, 11).EstVide());
    EXPECT_FALSE(unique->GetDiagnosticsPlace(DomainePlein, 12).EstVide());
    EXPECT_FALSE(unique->GetDiagnosticsPlace(DomainePlein, 13).EstVide());
    EXPECT_TRUE(unique->GetDiagnosticsPlace(DomainePlein, 14).EstVide());
}

TEST_F(DiagnosticsEssai, CouleursDesCellules) {
    Contexte.AvecCouleursPartielles = false;
    Evaluer(3);
    // Start 8 (first of day 2) only covers cell 8; cell 10 is covered from 8, 9 and 10.
    D->Ajouter(1u, 8, DiagOccupe, true);
    // A course of duration 3 could cover cell 8 from 6, 7 or 8, but 6 and 7 belong to the day
    // before. The one start left is occupied, so the cell is too.
    EXPECT_EQ(D->DiagnosticsPlageAdapte(DomD({1}), 8), TypeDiagnostics{DiagOccupe});
    D->Ajouter(1u, 9, DiagOccupe, true);
    EXPECT_TRUE(D->DiagnosticsPlageAdapte(DomD({1}), 10).EstVide());
    D->Ajouter(1u, 10, DiagIndisponibiliteCours, false);
    D->Ajouter(1u, 10, DiagOccupe, true);
    // Cell 10 takes the diagnosis once its three starts have it; DiagIndisponibiliteCours,
    // recorded at start 10 alone, does not show.
    EXPECT_EQ(D->DiagnosticsPlageAdapte(DomD({1}), 10), TypeDiagnostics{DiagOccupe});

    Contexte.AvecCouleursPartielles = true;
    // With partial colours on, a diagnosis on slots 20 to 21 shows at cell 21 even though this
    // test records nothing at the starts that cover it.
    D->AjouterPourPlage(DomD({1}), 20, 21, DiagPicOccupation);
    EXPECT_EQ(D->DiagnosticsPlageAdapte(DomD({1}), 21), TypeDiagnostics{DiagPicOccupation});
}

TEST(ContexteContraintes, OptionsEtDiagnosticsInactifs) {
    TContexteContraintes c(Grille());
    // Of the three, DiagVoeuCours alone is accepted; DiagOccupe and DiagHorsGrille cannot be made
    // inactive.
    c.SetDiagnosticsInactifs({DiagOccupe, DiagVoeuCours, DiagHorsGrille});
    EXPECT_EQ(c.DiagnosticsInactifs(), TypeDiagnostics{DiagVoeuCours});
    EXPECT_EQ(c.StrOptionsEvaluation(), u"[ ]"_s);
    c.OptionsEvaluation = {oeAvecMeilleurePlace, oeAvecPlaceUnique, oeAvecRessourceARemplacer,
                           oeAvecPermutations};
    c.CoursAEvaluer.PlaceUnique = 12;
    c.RessourceARemplacer = {TypeGenreRessource::Salle, 4};
    // Three of the four options have a text here; oeAvecPermutations adds none. The sole place and
    // the resource to replace are printed with their values.
    EXPECT_EQ(c.StrOptionsEvaluation(), u"[ avMP PU=12 RR=Salle/4 ]"_s);
    EXPECT_TRUE(c.PlaceEstAEvaluer(12));
    EXPECT_FALSE(c.PlaceEstAEvaluer(13));

    const auto clone = c.Cloner();
    EXPECT_EQ(clone->StrOptionsEvaluation(), c.StrOptionsEvaluation());
    EXPECT_EQ(clone->DiagnosticsInactifs(), c.DiagnosticsInactifs());

    EXPECT_THROW(MinimumListe({}), EArgumentException);
    EXPECT_THROW(MaximumListe({}), EArgumentException);
    EXPECT_EQ(MinimumListe({4, 2, 9}), 2u);
    EXPECT_EQ(MaximumListe({4, 2, 9}), 9u);
}
