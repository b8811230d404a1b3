#include "calc/contraintes/RepartitionDemiJournees.h"

#include "calc/contraintes/JeuUniqueEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/cours/JourDeCycle.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr TypeGenreRessource GProfR = TypeGenreRessource::Professeur;

// Five days of ten places, the morning before place 4, the afternoon from place 5; a
// one-place course of a teacher over four weeks.
struct DemiJourneesEssai : TJeuUniqueEssai {
    uint32_t Professeur = 0, Evalue = 0;

    void SetUp() override {
        SemainesAB(4);
        Base->ParametresGrille->SetDebutDemiPension(4);
        Base->ParametresGrille->SetFinDemiPension(5);
        Nouveau();
    }
    // A new teacher and his course: each case of a table has its own.
    void Nouveau() {
        Construire([&] {
            Professeur = Prof(u"Martin%1"_s.arg(++FNumero));
            Evalue = Cours(1, Semaines(1, 4));
            Lier(Evalue, GProfR, Professeur);
        });
    }
    uint32_t FNumero = 0;
    void Contraintes(const std::function<void(TypeContraintesProfesseur &)> &AChanger) {
        Construire([&] {
            const uint32_t n = Base->XiProfesseur->GetExistant(Professeur).NumeroContraintes;
            TypeContraintesProfesseur c = Base->XiContraintesProfesseur->GetExistant(n);
            AChanger(c);
            Base->XiContraintesProfesseur->Modifier(n, c);
        });
    }
    void Cousins(std::initializer_list<uint32_t> APlaces) {
        Construire([&] {
            for (uint32_t p : APlaces) Lier(CoursPlace(1, p, Semaines(1, 4)), GProfR, Professeur);
        });
    }
    void IgnorerPourJoursLibres(int32_t AJour) {
        Construire([&] {
            TypeJourDeCycle jour{0, AJour, true, {}, true, {}};
            if (const uint32_t n = Base->XiJourDeCycle->NumeroDIndice(AJour)) {
                jour.Ident = n;
                Base->XiJourDeCycle->Modifier(n, jour);
            } else {
                Base->XiJourDeCycle->Creer(jour);
            }
        });
    }
};

} // namespace

// Guaranteed free days and half-days: the last free day is kept, a half-day guarantee only
// forbids the starts that would take a free half still needed, a day left out of the free
// days is none.
TEST_F(DemiJourneesEssai, PlagesHorairesGaranties) {
    struct Cas {
        const char *Nom;
        uint32_t Jours, DemiJours;
        std::initializer_list<uint32_t> Cousins;
        bool IgnorerJour4;
        std::set<int32_t> Attendues;
    };
    const Cas cas[] = {
        {"le dernier jour libre", 1, 0, {0, 10, 20, 30}, false, Plages({{40, 49}})},
        {"un autre jour libre", 1, 0, {0, 10, 20}, false, {}},
        {"une demi-journée", 0, 1, {0, 6, 10, 16, 20, 26, 30, 36}, false, {}},
        {"deux demi-journées",
         0,
         2,
         {0, 6, 10, 16, 20, 26, 30, 36},
         false,
         Plages({{40, 43}, {45, 49}})},
        // Last: the day stays left out for the base.
        {"jour ignoré", 1, 0, {0, 10, 20, 30}, true, {}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        Nouveau();
        Contraintes([&](TypeContraintesProfesseur &r) {
            r.JoursLibresGarantis = c.Jours;
            r.DemiJoursLibresGarantis = c.DemiJours;
        });
        if (c.IgnorerJour4) IgnorerPourJoursLibres(4);
        Cousins(c.Cousins);
        OuvrirCalcul();
        CreerJeu(ncContrainteDeCousin, std::make_unique<TContraintePlagesHorairesGaranties>(
                                           *Base, TypeDiagnostics{DiagPlageHoraireGarantie}));
        Evaluer(Evalue, Semaines(1, 4));
        EXPECT_EQ(Interdites(Semaines(1, 4), 1), c.Attendues);
        if (!c.Attendues.empty()) {
            EXPECT_TRUE(
                DiagnosticEn(*c.Attendues.begin(), Semaines(2, 2), DiagPlageHoraireGarantie));
        }
    }
}

// Three mornings at most: a fourth morning is refused, the lunch window and the afternoon
// are not. Working by half-days refuses the other half of a worked day and nothing else.
TEST_F(DemiJourneesEssai, MaxDemiJourneesTravaillees) {
    struct Cas {
        const char *Nom;
        uint32_t Matins, Soirs;
        bool ParDemiJournee;
        std::initializer_list<uint32_t> Cousins;
        std::set<int32_t> Attendues;
    };
    const Cas cas[] = {
        {"trois matins", 3, 8, false, {0, 10, 20}, Plages({{30, 33}, {40, 43}})},
        {"deux matins", 3, 8, false, {0, 10}, {}},
        {"par demi-journée", 8, 8, true, {0}, Plages({{5, 9}})},
        {"sans demi-journée", 8, 8, false, {0}, {}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        Nouveau();
        Contraintes([&](TypeContraintesProfesseur &r) {
            r.MaxMatinsTravailles = c.Matins;
            r.MaxApresMidisTravailles = c.Soirs;
            r.TravailEnDemiJournee = c.ParDemiJournee;
        });
        Cousins(c.Cousins);
        OuvrirCalcul();
        CreerJeu(ncContrainteDeCousin, std::make_unique<TContrainteMaxDemiJourneesTravaillees>(
                                           *Base, TypeDiagnostics{DiagDemiJourneeTravaillee}));
        Evaluer(Evalue, Semaines(1, 4));
        EXPECT_EQ(Interdites(Semaines(1, 4), 1), c.Attendues);
        if (!c.Attendues.empty()) {
            EXPECT_TRUE(
                DiagnosticEn(*c.Attendues.begin(), Semaines(1, 1), DiagDemiJourneeTravaillee));
        }
    }
}

// A replacing teacher present on the morning of day 0 only: the other days are refused, and
// day 0 from the lunch start on; with both diagnostics off nothing is.
TEST_F(DemiJourneesEssai, RemplacementOuDejaPresent) {
    // Four weeks from Monday 4 September 2023: the weeks a cousin is held.
    Annee(45173, 45198);
    Cousins({1});
    OuvrirCalcul();
    const TypeDiagnostics diags{DiagRemplacementHorsJourneePresence,
                                DiagRemplacementHorsDemiJourneePresence};
    CreerJeu(ncContrainteDeCousin,
             std::make_unique<TContrainteRemplacementOuDejaPresent>(*Base, diags), true);
    Evaluer(Evalue, Semaines(1, 4), meEvaluerSubstitutPlacesPossibles);
    EXPECT_EQ(Interdites(Semaines(1, 4), 1), Plages({{4, 49}}));
    EXPECT_TRUE(DiagnosticEn(15, Semaines(1, 1), DiagRemplacementHorsJourneePresence));
    EXPECT_TRUE(DiagnosticEn(6, Semaines(1, 1), DiagRemplacementHorsDemiJourneePresence));

    Evaluer(Evalue, Semaines(1, 4), meEvaluerSubstitutPlacesPossibles, nullptr, diags);
    EXPECT_TRUE(Interdites(Semaines(1, 4), 1).empty());
}

// A class of the default limits (eight mornings and afternoons, whole days) has no maximum of
// worked half-days; three mornings or work by half-days make one.
TEST_F(DemiJourneesEssai, MaxDemiJourneesApplicable) {
    struct Cas {
        uint32_t Matins;
        bool ParDemiJournee, Applicable;
    };
    for (const Cas &c : {Cas{8, false, false}, Cas{3, false, true}, Cas{8, true, true}}) {
        SCOPED_TRACE(c.Matins + 10 * c.ParDemiJournee);
        uint32_t classe = 0;
        Construire([&] {
            classe = Classe(u"6%1%2"_s.arg(c.Matins).arg(c.ParDemiJournee));
            const uint32_t n = Base->XiClasse->GetExistant(classe).NumeroContraintes;
            TypeContraintesClasse r = Base->XiContraintesClasse->GetExistant(n);
            r.MaxMatinsTravailles = c.Matins;
            r.TravailEnDemiJournee = c.ParDemiJournee;
            Base->XiContraintesClasse->Modifier(n, r);
        });
        auto *contrainte =
            CreerJeu(ncContrainteDeCousin, std::make_unique<TContrainteMaxDemiJourneesTravaillees>(
                                               *Base, TypeDiagnostics{DiagDemiJourneeTravaillee}));
        Jeu->ContexteCours()->RessourceAEvaluer = {TypeGenreRessource::Classe, classe};
        EXPECT_EQ(contrainte->Applicable(Semaines(1, 4)), c.Applicable);
    }
}

// Relaxed values, four days holding cousins: one free day guaranteed relaxes the starts of the
// free day into violations; two guaranteed leave the week short whatever the course does, so
// every day records the violation, and taking the free day too goes past the relaxation's
// margin: it stays refused.
TEST_F(DemiJourneesEssai, PlagesHorairesGarantiesAssouplies) {
    ActiverAssouplissements();
    for (const uint32_t jours : {1u, 2u}) {
        SCOPED_TRACE(jours);
        Nouveau();
        Contraintes([&](TypeContraintesProfesseur &r) { r.JoursLibresGarantis = jours; });
        Cousins({0, 10, 20, 30});
        OuvrirCalcul();
        CreerJeu(ncContrainteDeCousin, std::make_unique<TContraintePlagesHorairesGaranties>(
                                           *Base, TypeDiagnostics{DiagPlageHoraireGarantie}));
        TValeursPlacesAssouplies &v = ValeursAssouplies();
        Evaluer(Evalue, Semaines(1, 4));
        for (int32_t p = 0; p < int32_t(PlacesParCycle()); ++p) {
            EXPECT_EQ(v.NombreViolationsALaPlace(p) > 0, jours == 2 || p >= 40) << p;
            EXPECT_EQ(v.Possible(Semaines(1, 4), p), jours == 1 || p < 40) << p;
        }
        if (jours == 1) {
            EXPECT_EQ(v.DomaineSuspect(45), Semaines(1, 4));
        }
    }
}
