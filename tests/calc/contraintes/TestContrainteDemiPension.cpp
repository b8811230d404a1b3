#include "calc/contraintes/ContrainteDemiPension.h"

#include "calc/contraintes/ContraintesEssai.h"
#include "calc/contraintes/JeuUniqueEssai.h"

#include "school/cours/JourDeCycle.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/professeurs/Professeur.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TypeGenreRessource GClasseD = TypeGenreRessource::Classe;
constexpr TypeGenreRessource GProfD = TypeGenreRessource::Professeur;
constexpr TypeGenreRessource GSalleD = TypeGenreRessource::Salle;

const TypeDiagnostics DiagsDP{DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses,
                              DiagDemiPensionPasDeServiceSeul};

// Two days of four places, lunch window 1 to 3, services 0 (place 1) and 1 (place 2), both days
// concerned by half-board; a one-place course of a class, a teacher and a room, each eating on
// day 0 only.
struct DemiPensionEssai : TJeuUniqueEssai {
    uint32_t Division = 0, Professeur = 0, Local = 0, Evalue = 0;

    void SetUp() override {
        SemainesAB(4);
        Base->GrilleDemiPensionEssai();
        Construire([&] {
            for (int32_t j : {0, 1}) {
                TypeJourDeCycle jour{0, j, true, {}, false, {}};
                if (const uint32_t n = Base->XiJourDeCycle->NumeroDIndice(j)) {
                    jour.Ident = n;
                    Base->XiJourDeCycle->Modifier(n, jour);
                } else {
                    Base->XiJourDeCycle->Creer(jour);
                }
            }
            Division = Classe(u"6A"_s);
            Professeur = Prof(u"Martin"_s);
            Local = Salle(u"S1"_s);
            Evalue = Cours(1, Semaines(1, 4));
            for (auto [g, n] : {std::pair{GClasseD, Division}, std::pair{GProfD, Professeur},
                                std::pair{GSalleD, Local}}) {
                Lier(Evalue, g, n);
                Base->XiRelationRessourceJourDemiPension->Creer(
                    TypeRelationRessourceJourDemiPension{0, g, n,
                                                         Base->XiJourDeCycle->NumeroDIndice(0)});
            }
        });
        OuvrirCalcul();
    }
    // A one-place cousin of the three resources.
    void Cousin(uint32_t APlace) {
        Construire([&] {
            const uint32_t c = CoursPlace(1, APlace, Semaines(1, 4));
            Lier(c, GClasseD, Division);
            Lier(c, GProfD, Professeur);
            Lier(c, GSalleD, Local);
        });
    }
    // The set with the half-board constraint; APreparer changes the services of every day and
    // week before it runs.
    void JeuDP(std::function<void(TypeInfosDP &)> APreparer = {}) {
        std::unique_ptr<TContrainte> avant;
        if (APreparer) {
            auto compteur = std::make_unique<TCompteurEssai>(*Base, TypeDiagnostics());
            compteur->Action = [this, APreparer](TValeursPlaces &) {
                for (uint32_t j : {0u, 1u})
                    for (uint32_t c = 1; c <= 4; ++c)
                        APreparer(Jeu->ContexteCours()->InfosDP(j, c));
            };
            avant = std::move(compteur);
        }
        CreerJeu(ncContrainteDeCousin, std::make_unique<TContrainteDeDemiPension>(*Base, DiagsDP),
                 false, std::move(avant));
    }
    // Only the half-board's refusals of one resource are read: the set evaluates the three.
    bool DiagnosticRessource(TDiagnostics &ADiags, TypeGenreRessource AGenre, uint32_t ANumero,
                             uint32_t APlace, TypeDiagnostic ADiag) {
        return ADiags.DiagnosticsRessourceNumeroDuGenre(AGenre, ANumero, Semaines(1, 4), APlace)
            .Contient(ADiag);
    }
};

} // namespace

// A cousin on service 0 leaves service 1 alone free: the start on it is refused for the class
// and the teacher, on the day they eat only; a room never takes half-board; with the
// diagnostics of the cousins' services inactive nothing is forbidden.
TEST_F(DemiPensionEssai, CousinSurUnService) {
    Cousin(1);
    JeuDP();
    TDiagnostics diagnostics(*Base, DomainePlein);
    Evaluer(Evalue, Semaines(1, 4), meEvaluerCoursPlacesPossibles, &diagnostics);
    EXPECT_EQ(Interdites(Semaines(1, 4), 1), (std::set<int32_t>{2}));
    for (auto [g, n, refuse] :
         {std::tuple{GClasseD, Division, true}, std::tuple{GProfD, Professeur, true},
          std::tuple{GSalleD, Local, false}})
        EXPECT_EQ(DiagnosticRessource(diagnostics, g, n, 2, DiagDemiPensionPasDeService), refuse)
            << int(g);
    EXPECT_FALSE(
        DiagnosticRessource(diagnostics, GClasseD, Division, 3, DiagDemiPensionPasDeService));

    Evaluer(Evalue, Semaines(1, 4), meEvaluerCoursPlacesPossibles, nullptr,
            {DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses});
    EXPECT_TRUE(Interdites(Semaines(1, 4), 1).empty());
    // A cousin on the day no resource eats changes nothing.
    Cousin(5);
    Evaluer(Evalue, Semaines(1, 4));
    EXPECT_EQ(Interdites(Semaines(1, 4), 1), (std::set<int32_t>{2}));
}

// A teacher of two occurrences takes no half-board.
TEST_F(DemiPensionEssai, ProfesseurDeDeuxOccurrences) {
    Construire([&] {
        TypeProfesseur r = Base->XiProfesseur->GetExistant(Professeur);
        r.NombreDOccurences = 2;
        Base->XiProfesseur->Modifier(Professeur, r);
    });
    Cousin(1);
    JeuDP();
    TDiagnostics diagnostics(*Base, DomainePlein);
    Evaluer(Evalue, Semaines(1, 4), meEvaluerCoursPlacesPossibles, &diagnostics);
    EXPECT_FALSE(
        DiagnosticRessource(diagnostics, GProfD, Professeur, 2, DiagDemiPensionPasDeService));
    EXPECT_TRUE(
        DiagnosticRessource(diagnostics, GClasseD, Division, 2, DiagDemiPensionPasDeService));
}

// A course covering every service wherever it stands is not subject to half-board.
TEST_F(DemiPensionEssai, CoursTropLong) {
    uint32_t long_ = 0;
    Construire([&] {
        long_ = Cours(4, Semaines(1, 4));
        Lier(long_, GClasseD, Division);
    });
    JeuDP();
    Evaluer(long_, Semaines(1, 4));
    EXPECT_TRUE(Valeurs->Possible(Semaines(1, 4), 0));
}

// No service left not full on a day: the gap between the morning's end and the afternoon's
// start is refused with the maxima exceeded, on the day the class eats.
TEST_F(DemiPensionEssai, ServicesTousPleins) {
    JeuDP([](TypeInfosDP &AInfos) { AInfos.ServicesNonPleins = 0; });
    TDiagnostics diagnostics(*Base, DomainePlein);
    Evaluer(Evalue, Semaines(1, 4), meEvaluerCoursPlacesPossibles, &diagnostics);
    EXPECT_EQ(Interdites(Semaines(1, 4), 1), (std::set<int32_t>{1, 2}));
    for (uint32_t p : {1u, 2u})
        EXPECT_TRUE(
            DiagnosticRessource(diagnostics, GClasseD, Division, p, DiagDemiPensionMaximaDepasses))
            << p;
}

// A class course gets 10 at the starts leaving its preferred services free; no bonus for the
// teacher's or the room's evaluation.
TEST_F(DemiPensionEssai, PreferenceDesServices) {
    JeuDP([](TypeInfosDP &AInfos) { AInfos.ServicesPrioritaires = 0b10; });
    Evaluer(Evalue, Semaines(1, 4));
    EXPECT_EQ(Valeurs->GetValeur(1, 1), 10);
    EXPECT_EQ(Valeurs->GetValeur(1, 2), 0);
    EXPECT_EQ(Valeurs->GetValeur(1, 5), 10);
}
