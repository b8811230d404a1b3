#include "calc/coherence/CoursVerificateur.h"
#include "calc/coherence/DomaineVerificateur.h"
#include "calc/coherence/InterpretationEchec.h"
#include "calc/coherence/RessourcesVerificateur.h"
#include "calc/coherence/Verificateur.h"
#include "calc/coherence/ZonesVerificateur.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/contrats/ProgressionVerificateur.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Groupe.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/ContraintesProfesseur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using G = TypeGenreRessource;
using F = TypeGenrePeriode;

class TProgressionEssai : public TObjetInterfacable, public IProgressionVerificateur {
    TAV_INTERFACES(TProgressionEssai, TObjetInterfacable, IProgressionVerificateur)
public:
    TProgressionEssai() : TObjetInterfacable(true) {}
    bool DemandeSiInterruption() override { return ++Demandes >= InterrompreA && InterrompreA > 0; }
    void Progression(uint32_t APourcent) override { Pourcents.push_back(APourcent); }
    int32_t Demandes = 0, InterrompreA = 0;
    std::vector<uint32_t> Pourcents;
};

// A year of ten AB weeks shown whole; the grid is the base's.
struct TVerificateurEssai : TEcoleCalculEssai {
    uint32_t PlacesParJour = 0, Jours = 0, PlacesParCycle = 0;

    void SetUp() override {
        SemainesAB(10);
        OuvrirCalcul();
        TParametresGrille &grille = *Base->ParametresGrille;
        PlacesParJour = grille.GetPlacesParJour();
        Jours = grille.GetJoursOuvresParCycle();
        PlacesParCycle = grille.GetPlacesParCycle();
        ASSERT_GT(PlacesParJour, 1u);
        ASSERT_GT(Jours, 1u);
    }
    std::unique_ptr<TVerificateurAcces> Acces() {
        auto a = std::make_unique<TVerificateurAcces>(*Base);
        a->Verificateur().SetDomaineAffichage(Semaines(1, 10));
        return a;
    }
    // The classes the session over every class names, in order.
    static std::vector<uint32_t> ClassesEchouees(TVerificateurAcces &AAcces) {
        TypeAssocIndiceListeEchecs echecs;
        AAcces.SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Classe, echecs);
        std::vector<uint32_t> r;
        for (const auto &[indice, liste] : echecs)
            for (const auto &e : liste) r.push_back(e->FNumeroXi);
        std::sort(r.begin(), r.end());
        return r;
    }
    uint32_t Hebdomadaire(uint32_t ADuree) {
        return CreerCours(*Base, DomainePlein, [&](TypeCours &c) {
            c.Duree = ADuree;
            c.Periode = F::SemaineAB;
            c.ChoixSemaine = {S1, S2};
        });
    }
    // A weekly course of the subject for the class.
    uint32_t CoursDeMatiere(uint32_t AClasse, uint32_t ADuree, uint32_t AMatiere) {
        const uint32_t n = Hebdomadaire(ADuree);
        Construire([&] {
            TypeCours k = Base->XiCours->GetExistant(n);
            k.NumeroMatiere = AMatiere;
            Base->XiCours->Modifier(n, k);
            Lier(n, G::Classe, AClasse);
        });
        return n;
    }
    // ANombre weekly courses of a day each for the resource.
    std::vector<uint32_t> Journees(G AGenre, uint32_t ARessource, uint32_t ANombre,
                                   TypeDomaine ARelation = DomainePlein) {
        std::vector<uint32_t> r;
        Construire([&] {
            for (uint32_t k = 0; k < ANombre; ++k) {
                r.push_back(Hebdomadaire(PlacesParJour));
                Lier(r.back(), AGenre, ARessource, ARelation);
            }
        });
        return r;
    }
    // The resource unavailable on the whole day AJour.
    void JourIndisponible(TypeGenreArticleDispo AGenre, uint32_t AArticle, uint32_t AJour) {
        Construire([&] {
            TypeDisponibilite d{};
            d.GenreArticle = AGenre;
            d.NumeroArticle = AArticle;
            d.PlaceDebut = AJour * PlacesParJour;
            d.PlaceFin = d.PlaceDebut + PlacesParJour - 1;
            d.GenreDisponibilite = GD_IndisponibiliteDure;
            d.DomaineDisponibilite = DomainePlein;
            Base->XiDisponibilite->Creer(d);
        });
    }
    void ContraintesProf(uint32_t AProf,
                         const std::function<void(TypeContraintesProfesseur &)> &AM) {
        Construire([&] {
            const uint32_t n = Base->XiProfesseur->GetExistant(AProf).NumeroContraintes;
            TypeContraintesProfesseur c = Base->XiContraintesProfesseur->GetExistant(n);
            AM(c);
            Base->XiContraintesProfesseur->Modifier(n, c);
        });
    }
    // What the analyser must leave as it found it.
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint64_t, uint64_t>> Lignes() const {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint64_t, uint64_t>> r;
        for (const uint32_t n : Base->XiCours->TousLesNumeros()) {
            const TypeCours &c = Base->XiCours->GetExistant(n);
            r.emplace_back(n, c.Duree, c.Place, uint64_t(c.DomaineCours), uint64_t(c.Periode));
        }
        for (const uint32_t n : Base->XiRelationCoursRessource->TousLesNumeros()) {
            const TypeRelationCoursRessource &l = Base->XiRelationCoursRessource->GetExistant(n);
            r.emplace_back(n, l.NumeroCours, l.NumeroRessource, uint64_t(l.DomaineRelation),
                           uint64_t(l.GenreRessource));
        }
        return r;
    }
};

} // namespace

TEST_F(TVerificateurEssai, ProfesseurSurcharge) {
    const uint32_t libre = Prof(u"Libre"_s), charge = Prof(u"Charge"_s);
    Journees(G::Professeur, libre, Jours);
    const std::vector<uint32_t> cours = Journees(G::Professeur, charge, Jours + 1);
    const auto avant = Lignes();
    auto acces = Acces();
    EXPECT_FALSE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, 0));
    std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->FGenreRessource, G::Professeur);
    EXPECT_EQ(e->FNumeroXi, charge);
    EXPECT_EQ(e->FModeTest, VTestRessource);
    EXPECT_EQ(e->FDomaine, Semaines(1, 10));
    EXPECT_EQ(e->FFrequence, F::SemaineAB);
    // Over the fortnight a weekly course weighs twice.
    EXPECT_EQ(e->FChargeNonPlacee, 2 * PlacesParJour);
    EXPECT_EQ(e->FCharge, 2 * (Jours + 1) * PlacesParJour);
    EXPECT_EQ(e->ChargeCoursNonPlaceFrequence(false, F::SemaineAB), PlacesParJour);
    // The narrowest failing test names the occupation alone: no unavailability is involved.
    EXPECT_EQ(e->FIndice, 1u);
    EXPECT_EQ(e->NumerosCoursAPlacer(), QList<uint32_t>(cours.begin(), cours.end()));
    EXPECT_EQ(Lignes(), avant);
    // The caller owns it: the next answer is a new snapshot.
    std::unique_ptr<TVerificateurEchecAcces> encore(acces->SessionEchec(true));
    EXPECT_NE(encore.get(), e.get());
    // Checked alone, the other passes.
    EXPECT_TRUE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, libre));
}

TEST_F(TVerificateurEssai, IndisponibilitesReluesAChaqueSession) {
    // One analyser over changing rows: each session reads the unavailabilities afresh, a
    // teacher without any having the whole grid free.
    const uint32_t p = Prof(u"Rangs"_s);
    Journees(G::Professeur, p, Jours - 1);
    auto acces = Acces();
    auto session = [&] {
        return acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, p);
    };
    EXPECT_TRUE(session());
    JourIndisponible(GA_Professeur, p, 0);
    EXPECT_TRUE(session());
    JourIndisponible(GA_Professeur, p, 1);
    EXPECT_FALSE(session());
}

TEST_F(TVerificateurEssai, CoursDUnGroupeRelusAChaqueSession) {
    // A group drawn from two classes: each class counts the group's courses, read once for
    // both within a session and afresh at the next one. 6A has a day of its own, 6B none.
    const uint32_t a = Classe(u"6A"_s), b = Classe(u"6B"_s);
    uint32_t groupe = 0;
    Construire([&] {
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = u"LV2"_s;
        groupe = Base->XiGroupe->Creer(g);
        for (const uint32_t c : {a, b})
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, groupe, c, G::Classe});
    });
    Journees(G::Groupe, groupe, Jours - 1);
    Journees(G::Classe, a, 1);
    auto acces = Acces();
    const auto echoues = [&] { return ClassesEchouees(*acces); };
    EXPECT_EQ(echoues(), std::vector<uint32_t>{});
    // One more day for the group: 6A has a day too many, 6B still fits.
    Journees(G::Groupe, groupe, 1);
    EXPECT_EQ(echoues(), std::vector<uint32_t>{a});
    // Two more: both classes fail, 6B as well as 6A.
    Journees(G::Groupe, groupe, 1);
    EXPECT_EQ(echoues(), (std::vector<uint32_t>{a, b}));
}

TEST_F(TVerificateurEssai, GroupesParLesPartiesRelusAChaqueSession) {
    // A group drawn from a part of 6A and from the whole of 6B: both classes count its
    // courses, whatever the compositions are at each session. The walk over every class and
    // the check of one class at a time agree.
    const uint32_t a = Classe(u"6A"_s), b = Classe(u"6B"_s);
    uint32_t partie = 0, groupe = 0, parPartie = 0;
    Construire([&] {
        partie = Partie(a, u"G1"_s);
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = u"LV1"_s;
        groupe = Base->XiGroupe->Creer(g);
        parPartie = Base->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, groupe, partie, G::PartieDivision});
        Base->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, groupe, b, G::Classe});
    });
    Journees(G::Groupe, groupe, Jours - 1);
    Journees(G::Classe, a, 1);
    auto acces = Acces();
    const auto echoues = [&] {
        const std::vector<uint32_t> r = ClassesEchouees(*acces);
        std::vector<uint32_t> uneAUne;
        for (const uint32_t c : {a, b})
            if (!acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Classe, c))
                uneAUne.push_back(c);
        EXPECT_EQ(uneAUne, r);
        return r;
    };
    const struct {
        const char *etape;
        std::function<void()> changer;
        std::vector<uint32_t> attendus;
    } cas[] = {
        {"every day full at most", [] {}, {}},
        {"a group day more: 6A too much", [&] { Journees(G::Groupe, groupe, 1); }, {a}},
        {"the part leaves the group",
         [&] {
             Construire([&] {
                 Base->XiRelationGroupeComposante->Supprimer(TCardinalDynArray{parPartie});
             });
         },
         {}},
        {"a group day more: 6B too much", [&] { Journees(G::Groupe, groupe, 1); }, {b}},
        {"the part joins again",
         [&] {
             Construire([&] {
                 Base->XiRelationGroupeComposante->Creer(
                     TypeRelationGroupeComposante{0, groupe, partie, G::PartieDivision});
             });
         },
         {a, b}},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.etape);
        k.changer();
        EXPECT_EQ(echoues(), k.attendus);
    }
}

TEST_F(TVerificateurEssai, EchecsGroupesParIndice) {
    const uint32_t c1 = Classe(u"6A"_s), c2 = Classe(u"6B"_s), c3 = Classe(u"6C"_s);
    Journees(G::Classe, c1, Jours + 2);
    Journees(G::Classe, c2, Jours);
    Journees(G::Classe, c3, Jours);
    JourIndisponible(GA_Classe, c3, 0);
    auto acces = Acces();
    TypeAssocIndiceListeEchecs echecs;
    EXPECT_FALSE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Classe, echecs));
    // The overloaded class fails on its occupation alone, the other on its unavailability.
    ASSERT_EQ(echecs.size(), 2u);
    ASSERT_EQ(echecs.at(1u).size(), 1u);
    EXPECT_EQ(echecs.at(1u)[0]->FNumeroXi, c1);
    EXPECT_EQ(echecs.at(1u)[0]->FChargeNonPlacee, 2 * 2 * PlacesParJour);
    ASSERT_EQ(echecs.at(1u | 2u).size(), 1u);
    EXPECT_EQ(echecs.at(1u | 2u)[0]->FNumeroXi, c3);
    EXPECT_EQ(echecs.at(1u | 2u)[0]->FChargeNonPlacee, 2 * PlacesParJour);
    // Nothing is left with the accessor, and the session is over.
    EXPECT_EQ(acces->SessionEchec(false), nullptr);
    EXPECT_EQ(acces->Verificateur().ModeTest(), VTestNone);

    // A feasible school answers true and an empty map.
    Construire([&] {
        for (const uint32_t n : Base->XiRelationCoursRessource->TousLesNumeros())
            if (Base->XiRelationCoursRessource->GetExistant(n).NumeroRessource != c2)
                Base->XiRelationCoursRessource->Supprimer(TCardinalDynArray{n});
    });
    EXPECT_TRUE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Classe, echecs));
    EXPECT_TRUE(echecs.empty());
}

TEST_F(TVerificateurEssai, RessourcesSansRienAVerifier) {
    TProgressionEssai progression;
    auto acces = Acces();
    acces->SetRappels(&progression);
    // Only the two reserved teachers: nothing to check.
    EXPECT_TRUE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, 0));
    EXPECT_EQ(progression.Pourcents, (std::vector<uint32_t>{100}));

    const uint32_t supprime = Prof(u"Parti"_s), sansCours = Prof(u"Oisif"_s),
                   horsSemaines = Prof(u"Absent"_s);
    Journees(G::Professeur, supprime, Jours + 1);
    Construire([&] {
        for (const uint32_t n : Base->XiRelationCoursRessource->TousLesNumeros())
            if (Base->XiRelationCoursRessource->GetExistant(n).NumeroRessource == supprime)
                Base->XiRelationCoursRessource->Supprimer(TCardinalDynArray{n});
        Base->XiProfesseur->Supprimer(TCardinalDynArray{supprime});
    });
    // Courses in weeks 11 and 12 only, outside the weeks shown.
    Journees(G::Professeur, horsSemaines, Jours + 1, Semaines(11, 12));
    for (const uint32_t p : {supprime, sansCours, horsSemaines})
        EXPECT_TRUE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, p))
            << p;
    TypeAssocIndiceListeEchecs echecs;
    EXPECT_TRUE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, echecs));
    EXPECT_TRUE(echecs.empty());
    // Shown over those weeks, the last one fails.
    acces->Verificateur().SetDomaineAffichage(Semaines(1, 12));
    EXPECT_FALSE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, 0));
}

TEST_F(TVerificateurEssai, ProgressionEtInterruption) {
    const uint32_t p1 = Prof(u"Un"_s), p2 = Prof(u"Deux"_s);
    Journees(G::Professeur, p1, 1);
    Journees(G::Professeur, p2, 1);
    TProgressionEssai progression;
    auto acces = Acces();
    acces->SetRappels(&progression);
    EXPECT_TRUE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, 0));
    EXPECT_EQ(progression.Pourcents, (std::vector<uint32_t>{0, 50, 100}));

    // Both overloaded; stopped after the first, the second form keeps what it found and the
    // session stays open.
    Journees(G::Professeur, p1, Jours);
    Journees(G::Professeur, p2, Jours);
    progression.InterrompreA = 1;
    TypeAssocIndiceListeEchecs echecs;
    EXPECT_FALSE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, echecs));
    ASSERT_EQ(echecs.size(), 1u);
    ASSERT_EQ(echecs.begin()->second.size(), 1u);
    EXPECT_EQ(echecs.begin()->second[0]->FNumeroXi, p1);
    EXPECT_EQ(acces->Verificateur().ModeTest(), VTestRessource);
    acces->SetRappels(nullptr);
    EXPECT_FALSE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, echecs));
    EXPECT_EQ(echecs.begin()->second.size(), 2u);
}

TEST_F(TVerificateurEssai, SallesAOccurrencesMultiples) {
    const uint32_t simple = Salle(u"S1"_s), double_ = Salle(u"S2"_s);
    Construire([&] {
        TypeSalle s = Base->XiSalle->GetExistant(double_);
        s.NombreDOccurences = 2;
        Base->XiSalle->Modifier(double_, s);
    });
    Journees(G::Salle, simple, Jours + 1);
    Journees(G::Salle, double_, 2 * Jours);
    auto acces = Acces();
    TypeAssocIndiceListeEchecs echecs;
    EXPECT_FALSE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Salle, echecs));
    ASSERT_EQ(echecs.size(), 1u);
    ASSERT_EQ(echecs.begin()->second.size(), 1u);
    EXPECT_EQ(echecs.begin()->second[0]->FNumeroXi, simple);
    EXPECT_EQ(echecs.begin()->second[0]->FNbreOccurence, 1u);
    Journees(G::Salle, double_, 1);
    EXPECT_FALSE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Salle, double_));
    std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->FNbreOccurence, 2u);
    EXPECT_EQ(e->FChargeNonPlacee, 2 * PlacesParJour);
}

TEST_F(TVerificateurEssai, QuinzainesEtSemaines) {
    // Week-A courses fill week A; weekly courses still find week B free but not week A.
    const uint32_t p = Prof(u"Quinzaine"_s);
    Journees(G::Professeur, p, Jours,
             Semaines(1, 10) * Base->ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1));
    auto acces = Acces();
    EXPECT_TRUE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, p));
    Journees(G::Professeur, p, 1);
    EXPECT_FALSE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, p));
    std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ChargeCoursAPlacerFrequence(F::SemaineA), Jours * PlacesParJour);
    EXPECT_EQ(e->ChargeCoursNonPlaceFrequence(false, F::SemaineAB), PlacesParJour);
    EXPECT_EQ(e->ChargeCoursNonPlaceFrequence(false, F::SemaineA), 0u);
}

TEST_F(TVerificateurEssai, PartiesQuiFontLaClasse) {
    const uint32_t c = Classe(u"5A"_s);
    uint32_t g1 = 0, g2 = 0;
    Construire([&] {
        g1 = Partie(c, u"G1"_s);
        g2 = Partie(c, u"G2"_s);
    });
    auto acces = Acces();
    const struct {
        std::vector<uint32_t> parties;
        QList<uint32_t> attendues;
    } cas[] = {{{g1}, {g1}}, {{g1, g2}, {}}};
    for (const auto &k : cas) {
        Construire([&] {
            for (const uint32_t n : Base->XiRelationCoursRessource->TousLesNumeros())
                Base->XiRelationCoursRessource->Supprimer(TCardinalDynArray{n});
        });
        Journees(G::Classe, c, Jours);
        for (const uint32_t g : k.parties) Journees(G::PartieDivision, g, 1);
        EXPECT_FALSE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Classe, c));
        std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->NumerosPartieDeClasse(), k.attendues);
    }
}

TEST_F(TVerificateurEssai, LimitesDuProfesseur) {
    const uint32_t p = Prof(u"Limites"_s);
    Journees(G::Professeur, p, 1);
    auto acces = Acces();
    TVerificateur &v = acces->Verificateur();
    const struct {
        std::function<void(TypeContraintesProfesseur &)> modifier;
        TypeDiagnostic diagnostic, secondaire;
        bool avec;
        uint32_t valeur;
    } cas[] = {
        {[](auto &c) { c.MaxHeuresParJour = 0; }, DiagMaximumHoraireRessourceJourneeAB, DiagAucun,
         false, SansLimite},
        {[](auto &c) { c.MaxHeuresParJour = 6; }, DiagMaximumHoraireRessourceJourneeAB, DiagAucun,
         true, 6},
        {[](auto &c) { c.MaxHeuresApresMidi = 3; }, DiagMaximumHoraireRessourceSoirAB,
         DiagMaximumHoraireRessourceSoirQ, true, 3},
        {[](auto &c) { c.MaxMatinsTravailles = 8; }, DiagDemiJourneeTravaillee,
         DiagMaximumHoraireRessourceMatinQ, false, SansLimite},
        {[](auto &c) { c.MaxMatinsTravailles = 3; }, DiagDemiJourneeTravaillee,
         DiagMaximumHoraireRessourceMatinQ, true, 3},
        {[](auto &c) { c.MaxApresMidisTravailles = 7; }, DiagDemiJourneeTravaillee,
         DiagMaximumHoraireRessourceSoirQ, true, 7},
        {[](auto &c) { c.TravailEnDemiJournee = true; }, DiagDemiJourneeTravaillee,
         DiagMaximumHoraireRessourceMatinOuSoirQ, true, 1},
        // Another selector falls back to the rules every resource follows.
        {[](auto &c) { c.MaxMatinsTravailles = 3; }, DiagDemiJourneeTravaillee, DiagAucun, false,
         0},
        {[](auto &c) { c.DemiJoursLibresGarantis = 2; }, DiagPlageHoraireGarantie,
         DiagMaximumHoraireRessourceMatinOuSoirAB, true, 2},
        {[](auto &c) { c.JoursLibresGarantis = 0; }, DiagPlageHoraireGarantie,
         DiagMaximumHoraireRessourceJourneeQ, false, 0},
        {[](auto &c) {
             c.JoursEcourtesAuPlusTotGarantis = 2;
             c.NombreHeuresEcourteesAuPlusTot = 3;
         },
         DiagJoursEcourtesGarantis, DiagMaximumHoraireMatiereMatinQ, true, 20003},
        {[](auto &c) {
             c.JoursEcourtesAuPlusTardGarantis = 2;
             c.NombreHeuresEcourteesAuPlusTard = 0;
         },
         DiagJoursEcourtesGarantis, DiagMaximumHoraireMatiereSoirQ, false, 0},
        {[](auto &) {}, DiagPoidsPedagogiquesJournee, DiagAucun, false, SansLimite},
    };
    for (const auto &k : cas) {
        ContraintesProf(p, k.modifier);
        v.SessionStandard(TypeDateEffet::MakeAnnuel, G::Professeur, VTestRessource, p, nullptr);
        // The session is over: check a fresh element of the teacher.
        auto *prof = CreerElement<TVProfesseur>(&v, p);
        ASSERT_TRUE(prof->InitialisationSession());
        bool avec = !k.avec;
        uint32_t valeur = 12345;
        EXPECT_TRUE(prof->LireLimite(k.diagnostic, k.secondaire, avec, valeur)) << k.valeur;
        EXPECT_EQ(avec, k.avec) << k.valeur;
        EXPECT_EQ(valeur, k.valeur);
        ContraintesProf(p, [](auto &c) {
            TypeContraintesProfesseur vide{};
            vide.Ident = c.Ident;
            c = vide;
        });
    }
}

TEST_F(TVerificateurEssai, PoidsPedagogiquesEtDemiJournees) {
    auto acces = Acces();
    TVerificateur &v = acces->Verificateur();
    const struct {
        int32_t matin;
        bool avec;
        uint32_t valeur;
    } cas[] = {{0, false, SansLimite}, {3, true, 3 * 0u}};
    for (const auto &k : cas) {
        Base->ParametresCalculateur->SetInfosPoidsLimiteMatin(k.matin);
        v.LireParametresGrille();
        bool avec = !k.avec;
        uint32_t valeur = 0;
        EXPECT_TRUE(v.LireLimite(DiagPoidsPedagogiquesMatin, DiagAucun, avec, valeur));
        EXPECT_EQ(avec, k.avec);
        EXPECT_EQ(valeur, k.avec ? uint32_t(k.matin) * v.PlacesParSequence() : SansLimite);
    }
    EXPECT_FALSE(v.LireLimite(DiagOccupe, DiagAucun, *std::make_unique<bool>(true).get(),
                              *std::make_unique<uint32_t>(0).get()));

    const uint32_t n = v.NbDemiJoursOuverts();
    EXPECT_EQ(n, 2 * v.NbJoursOuverts());
    const struct {
        uint32_t jours, reponse;
    } demi[] = {{0, n}, {1, n - 2}, {n / 2, 0}, {n, 0}, {n + 5, 0}};
    for (const auto &k : demi)
        EXPECT_EQ(v.NombreDemiJoursOuvertsSuivantJoursLibresGarantis(k.jours), k.reponse)
            << k.jours;
}

TEST_F(TVerificateurEssai, EquipePedagogique) {
    const uint32_t c = Classe(u"4A"_s), t1 = Prof(u"T1"_s), t2 = Prof(u"T2"_s),
                   multiple = Prof(u"Multiple"_s);
    Construire([&] {
        TypeProfesseur m = Base->XiProfesseur->GetExistant(multiple);
        m.NombreDOccurences = 3;
        Base->XiProfesseur->Modifier(multiple, m);
    });
    std::vector<uint32_t> cours = Journees(G::Classe, c, Jours);
    Construire([&] {
        Lier(cours[0], G::Professeur, t1);
        Lier(cours[1], G::Professeur, t2);
        Lier(cours[1], G::Professeur, multiple);
    });
    // Day 0: t1 and the multiple teacher away; day 1: t1 alone. The whole team is never
    // away: the class gains nothing.
    JourIndisponible(GA_Professeur, t1, 0);
    JourIndisponible(GA_Professeur, multiple, 0);
    JourIndisponible(GA_Professeur, t1, 1);
    auto acces = Acces();
    TVerificateur &v = acces->Verificateur();
    EXPECT_TRUE(v.SessionStandard(TypeDateEffet::MakeAnnuel, G::Classe, VTestEquipePedagogique, c,
                                  nullptr));
    // Day 1 with t2 away too: the class is unavailable there and fails for its team.
    JourIndisponible(GA_Professeur, t2, 1);
    EXPECT_FALSE(v.SessionStandard(TypeDateEffet::MakeAnnuel, G::Classe, VTestEquipePedagogique, c,
                                   nullptr));
    const TVEchec *e = v.SessionEchec();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->FGenreRessourceService, G::Professeur);
    EXPECT_EQ(e->FTabNumeroRessourceService, (TypeEnsembleCardinal{t1, t2}));
    // Alone, the class passes.
    EXPECT_TRUE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Classe, c));
    // A class that fails on its own is not reported by its team check.
    Journees(G::Classe, c, 1);
    EXPECT_TRUE(v.SessionStandard(TypeDateEffet::MakeAnnuel, G::Classe, VTestEquipePedagogique, c,
                                  nullptr));
}

TEST_F(TVerificateurEssai, ServiceDuProfesseur) {
    const uint32_t p = Prof(u"Service"_s), c1 = Classe(u"3A"_s), c2 = Classe(u"3B"_s);
    std::vector<uint32_t> a = Journees(G::Professeur, p, Jours - 1);
    Construire([&] {
        for (const uint32_t k : a) Lier(k, G::Classe, c1);
        Lier(Hebdomadaire(PlacesParJour), G::Professeur, p);
    });
    const uint32_t avecC2 = Base->XiCours->TousLesNumeros().last();
    Construire([&] { Lier(avecC2, G::Classe, c2); });
    auto acces = Acces();
    EXPECT_TRUE(acces->SessionStandardService(0));
    // Class 3A away for two days: its courses with the teacher no longer fit.
    JourIndisponible(GA_Classe, c1, 0);
    JourIndisponible(GA_Classe, c1, 1);
    EXPECT_FALSE(acces->SessionStandardService(p));
    std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->FModeTest, VTestServiceProf);
    EXPECT_EQ(e->FGenreRessourceService, G::Classe);
    EXPECT_EQ(e->NumerosRessourceService(), (QList<uint32_t>{c1}));
    EXPECT_EQ(e->NumerosCoursAPlacer(), QList<uint32_t>(a.begin(), a.end()));
    // A teacher overloaded on its own is the resource session's, not the service's.
    Construire([&] {
        for (const uint32_t n : Base->XiDisponibilite->TousLesNumeros())
            Base->XiDisponibilite->Supprimer(TCardinalDynArray{n});
    });
    Construire([&] {
        for (uint32_t k = 0; k < 2; ++k) {
            const uint32_t n = Hebdomadaire(PlacesParJour);
            Lier(n, G::Professeur, p);
            Lier(n, G::Classe, c1);
        }
    });
    TypeAssocIndiceListeEchecs echecs;
    EXPECT_TRUE(acces->SessionStandardService(echecs));
    EXPECT_TRUE(echecs.empty());
    EXPECT_FALSE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, p));
}

TEST_F(TVerificateurEssai, ElementsDeCours) {
    const uint32_t c = Classe(u"2A"_s), p = Prof(u"Cours"_s);
    uint32_t g = 0, hebdo = 0, partie = 0;
    const TypeDomaine a =
        Semaines(1, 10) * Base->ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1);
    Construire([&] {
        g = Partie(c, u"G"_s);
        hebdo = Hebdomadaire(2);
        Lier(hebdo, G::Classe, c, a);
        Lier(hebdo, G::Professeur, p);
        partie = Hebdomadaire(1);
        Lier(partie, G::PartieDivision, g);
    });
    auto acces = Acces();
    TVerificateur &v = acces->Verificateur();
    v.SessionStandard(TypeDateEffet::MakeAnnuel, G::Classe, VTestRessource, c, nullptr);
    auto *classe = CreerElement<TVClasse>(TypeDateEffet::MakeAnnuel, &v, c);
    ASSERT_TRUE(classe->InitialisationSession());
    TVListe liste(classe->GetPool(eTypeEltCours));
    ASSERT_EQ(liste.Count(), 2);
    liste.Trier({}, nullptr);
    // The week-A relation makes a week-A course, sorted after... weekly first.
    const auto *c1 = static_cast<TVCours *>(liste.Items(0));
    const auto *c2 = static_cast<TVCours *>(liste.Items(1));
    EXPECT_EQ(c1->NumeroXi(), partie);
    EXPECT_EQ(c1->Frequence(), F::SemaineAB);
    EXPECT_EQ(c1->FNumeroXiClique, g);
    EXPECT_EQ(c2->NumeroXi(), hebdo);
    EXPECT_EQ(c2->Frequence(), F::SemaineA);
    EXPECT_EQ(c2->FChoixSemaine, TypeChoixSemaine{S1});
    EXPECT_EQ(c2->FNumeroXiClique, 0u);
    EXPECT_GE(c2->FPoidsPedagogique, 1);
    EXPECT_TRUE(classe->GetPresenceCoursFrequence(F::SemaineA));
    EXPECT_FALSE(classe->GetPresenceCoursFrequence(F::SemaineB));
    // A teacher's relation weighs 0 in the cache: it counts 1.
    auto *prof = CreerElement<TVProfesseur>(&v, p);
    ASSERT_TRUE(prof->InitialisationSession());
    EXPECT_EQ(static_cast<TVCours *>(prof->GetElement(eTypeEltCours, 0))->FPoidsPedagogique, 1);
}

TEST_F(TVerificateurEssai, GroupesDeCoursFils) {
    const uint32_t c = Classe(u"1A"_s);
    uint32_t pere = 0, seul = 0;
    std::vector<uint32_t> fils;
    auto enfant = [&](uint32_t APere, F APeriode, TypeChoixSemaine AChoix, uint32_t ADuree) {
        const uint32_t n = CreerCours(*Base, DomainePlein, [&](TypeCours &k) {
            k.Parente = CoursFils;
            k.NumeroCoursPere = APere;
            k.Periode = APeriode;
            k.ChoixSemaine = AChoix;
            k.Duree = ADuree;
        });
        Lier(n, G::Classe, c);
        return n;
    };
    Construire([&] {
        pere = Pere(4, DomainePlein);
        seul = Pere(2, DomainePlein);
        fils = {enfant(pere, F::SemaineAB, {S1, S2}, 3), enfant(pere, F::SemaineAB, {S1, S2}, 2),
                enfant(pere, F::SemaineA, {S1}, 1), enfant(seul, F::SemaineAB, {S1, S2}, 2)};
    });
    auto acces = Acces();
    TVerificateur &v = acces->Verificateur();
    v.SessionStandard(TypeDateEffet::MakeAnnuel, G::Classe, VTestRessource, c, nullptr);
    auto *classe = CreerElement<TVClasse>(TypeDateEffet::MakeAnnuel, &v, c);
    TVListe aPlacer;
    std::vector<TVCoursMatiere *> elements;
    for (const uint32_t f : fils) {
        const TypeCours &k = Base->XiCours->GetExistant(f);
        uint32_t r = 0;
        for (const uint32_t n : Base->XiRelationCoursRessource->TousLesNumeros())
            if (Base->XiRelationCoursRessource->GetExistant(n).NumeroCours == f) r = n;
        elements.push_back(
            CreerElement<TVCoursMatiere>(classe, k, Base->XiRelationCoursRessource->GetExistant(r),
                                         TypeEnsembleCardinal{}, TypeEnsembleCardinal{}));
        aPlacer.Add(elements.back());
    }
    EXPECT_EQ(elements[0]->FNumeroXiPere, pere);
    EXPECT_EQ(elements[0]->FDureePere, 4u);
    std::array<TypeAssocNumeroPereListeCoursFils, 2> groupes;
    TVListeCoursMatiereMemePere::RemplirMapDesCoursFils(groupes, {&aPlacer, nullptr});
    // One child alone is no group.
    ASSERT_EQ(groupes[0].size(), 1u);
    EXPECT_TRUE(groupes[1].empty());
    TVListeCoursMatiereMemePere &g = *groupes[0].at(pere);
    EXPECT_EQ(g.Count(), 3);
    // The weekly children count in the weekly, week A and week B lists.
    EXPECT_EQ(g.NombreCoursAPlacer(F::SemaineAB), 2);
    EXPECT_EQ(g.NombreCoursAPlacer(F::SemaineA), 3);
    EXPECT_EQ(g.NombreCoursAPlacer(F::SemaineB), 2);
    EXPECT_EQ(g.NombreCoursAPlacer(F::SemaineQ), 0);
    // Capped by the parent's duration without weights only.
    EXPECT_EQ(g.Charge(F::SemaineAB, false), 4u);
    EXPECT_EQ(g.Charge(F::SemaineAB, true), 5u * uint32_t(elements[0]->FPoidsPedagogique));
    EXPECT_TRUE(g.CoursAPlacerSemaine(F::SemaineQ, true) == false);
    EXPECT_TRUE(g.CoursAPlacerAussiAutreSemaine(F::SemaineA, false));

    TypeAssocNumeroCoursPlaces places{{fils[0], elements[0]}};
    g.InitialisationPourPZS(&places);
    EXPECT_EQ(g.Charge(F::SemaineAB, false), 2u);
    g.CoursAPlacerPlaces(F::SemaineA, nullptr);
    ASSERT_NE(g.CoursPlaces(F::SemaineA), nullptr);
    EXPECT_EQ(g.CoursPlaces(F::SemaineA)->Count(), 2);
    EXPECT_EQ(g.ChargePlaces(F::SemaineA, false), 3u);
    g.CoursAPlacerPlaces(F::SemaineB, elements[0]); // placed already: not added
    EXPECT_EQ(g.CoursPlaces(F::SemaineB)->Count(), 0);
}

TEST_F(TVerificateurEssai, GrilleDeTropDeZones) {
    const uint32_t p = Prof(u"Cycle"_s);
    Journees(G::Professeur, p, 1);
    TParametresGrille &grille = *Base->ParametresGrille;
    grille.SetGrillesTavEnCycle(TMG_CycleAvecferies);
    const struct {
        uint32_t jours;
        bool analysee;
    } cas[] = {{23, false}, {22, true}};
    for (const auto &k : cas) {
        grille.SetJoursOuvresParCycle(k.jours);
        ASSERT_EQ(grille.GetJoursOuvresParCycle(), k.jours);
        auto acces = Acces();
        EXPECT_EQ(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, 0),
                  k.analysee)
            << k.jours;
        EXPECT_EQ(acces->SessionEchec(true), nullptr);
        EXPECT_EQ(acces->MessageRefus().isEmpty(), k.analysee);
        if (!k.analysee) {
            EXPECT_EQ(acces->MessageRefus(), u"analyse impossible: trop de zones"_s);
        }
    }
}

TEST_F(TVerificateurEssai, LimitesDuServiceCombinees) {
    const uint32_t p = Prof(u"Combine"_s), c = Classe(u"TS"_s);
    std::vector<uint32_t> cours = Journees(G::Professeur, p, Jours);
    Construire([&] {
        for (const uint32_t k : cours) Lier(k, G::Classe, c);
    });
    JourIndisponible(GA_Classe, c, 0);
    const struct {
        uint32_t prof, classe;
        TypeDiagnostic diagnostic, secondaire;
        bool avec;
        uint32_t valeur;
    } cas[] = {
        // Maximum hours: the smaller wins, the class's alone when the teacher has none.
        {6, 4, DiagMaximumHoraireRessourceJourneeAB, DiagAucun, true, 4},
        {3, 4, DiagMaximumHoraireRessourceJourneeAB, DiagAucun, true, 3},
        {0, 5, DiagMaximumHoraireRessourceJourneeAB, DiagAucun, true, 5},
        {0, 0, DiagMaximumHoraireRessourceJourneeAB, DiagAucun, false, SansLimite},
        // Half-day work: the larger wins.
        {0, 1, DiagDemiJourneeTravaillee, DiagMaximumHoraireRessourceMatinOuSoirQ, true, 1},
        // Mornings worked: the smaller.
        {5, 2, DiagDemiJourneeTravaillee, DiagMaximumHoraireRessourceMatinQ, true, 2},
    };
    for (const auto &k : cas) {
        ContraintesProf(p, [&](auto &x) {
            x.MaxHeuresParJour = k.diagnostic == DiagMaximumHoraireRessourceJourneeAB ? k.prof : 0;
            // 8 mornings and more: no limit (0 would forbid every morning).
            x.MaxMatinsTravailles = k.secondaire == DiagMaximumHoraireRessourceMatinQ ? k.prof : 8;
            x.TravailEnDemiJournee = false;
        });
        Construire([&] {
            const uint32_t n = Base->XiClasse->GetExistant(c).NumeroContraintes;
            TypeContraintesClasse x = Base->XiContraintesClasse->GetExistant(n);
            x.MaxHeuresParJour =
                k.diagnostic == DiagMaximumHoraireRessourceJourneeAB ? k.classe : 0;
            x.MaxMatinsTravailles =
                k.secondaire == DiagMaximumHoraireRessourceMatinQ ? k.classe : 8;
            x.TravailEnDemiJournee =
                k.secondaire == DiagMaximumHoraireRessourceMatinOuSoirQ && k.classe;
            Base->XiContraintesClasse->Modifier(n, x);
        });
        auto acces = Acces();
        TVerificateur &v = acces->Verificateur();
        // Stopped on the teacher with its class current.
        ASSERT_FALSE(v.SessionStandard(TypeDateEffet::MakeIgnore, G::Professeur, VTestServiceProf,
                                       p, nullptr));
        ASSERT_NE(v.GetRessourceServiceCur(), nullptr);
        auto *prof =
            static_cast<TVRessource *>(v.GetElement(eTypeEltProfesseur, v.IndRessourceCur()));
        ASSERT_NE(prof, nullptr);
        bool avec = !k.avec;
        uint32_t valeur = 12345;
        prof->LireLimite(k.diagnostic, k.secondaire, avec, valeur);
        EXPECT_EQ(avec, k.avec) << k.prof << " " << k.classe;
        EXPECT_EQ(valeur, k.valeur) << k.prof << " " << k.classe;
    }
}

TEST_F(TVerificateurEssai, ReserveDesEchecs) {
    auto acces = Acces();
    TVerificateur &v = acces->Verificateur();
    // A failure made outside any session is never handed out.
    CreerElement<TVEchec>(&v, TypeDiagnostics{DiagOccupe});
    EXPECT_EQ(v.SessionEchec()->FModeTest, VTestNone);
    EXPECT_EQ(acces->SessionEchec(false), nullptr);
    auto *second = CreerElement<TVEchec>(&v, TypeDiagnostics{DiagRecreation});
    std::unique_ptr<TVEchec> dernier = v.DernierEchecExtraire();
    EXPECT_EQ(dernier.get(), second);
    EXPECT_NE(v.SessionEchec(), second);
    v.DernierEchecRemettre(std::move(dernier));
    EXPECT_EQ(v.SessionEchec(), second);
    v.SupprimerDernierEchec();
    v.SupprimerDernierEchec();
    EXPECT_EQ(v.SessionEchec(), nullptr);
    EXPECT_EQ(v.DernierEchecExtraire(), nullptr);
}

TEST_F(TVerificateurEssai, CacheDesPoidsRendu) {
    TCachePoidsCours &cache = TCachePoidsCours::DeBase(*Base);
    // Closed before: open for the analysis, closed again after it; open before: left open.
    for (const bool ouvert : {false, true}) {
        if (ouvert)
            cache.OuvrirCachePoidsCours();
        else
            cache.FermerCachePoidsCours();
        {
            auto acces = Acces();
            EXPECT_TRUE(cache.EstOuvert());
        }
        EXPECT_EQ(cache.EstOuvert(), ouvert);
    }
}

TEST_F(TVerificateurEssai, ServicesDeDemiPension) {
    TParametresGrille &grille = *Base->ParametresGrille;
    grille.SetDebutDemiPension(4);
    grille.SetFinDemiPension(6);
    const struct {
        bool active;
        std::vector<std::array<uint32_t, 2>> services;
        uint32_t finPremier, debutDernier;
    } cas[] = {
        {true, {{4, 5}, {5, 6}}, 5, 5},
        {true, {{3, 7}}, 7, 3},
        // No service, or the half-board off: the half-board window's bounds.
        {true, {}, 4, 6},
        {false, {{4, 5}}, 4, 6},
    };
    auto acces = Acces();
    TVerificateur &v = acces->Verificateur();
    for (const auto &k : cas) {
        grille.SetActivationDemiPension(k.active);
        for (int32_t s = 0; s < 4; ++s) {
            const bool avec = size_t(s) < k.services.size();
            grille.SetServiceDemiPensionActif(s, avec);
            if (!avec) continue;
            grille.SetDebutServiceDemiPension(s, k.services[size_t(s)][0]);
            grille.SetFinServiceDemiPension(s, k.services[size_t(s)][1]);
        }
        v.LireParametresGrille();
        EXPECT_EQ(v.DemiPensionActive(), k.active);
        EXPECT_EQ(v.FinPremierService(), k.finPremier) << k.services.size();
        EXPECT_EQ(v.DebutDernierService(), k.debutDernier) << k.services.size();
    }
    // Without free half-days no place is unworked under the half-board.
    for (uint32_t p = 0; p < PlacesParCycle; ++p)
        EXPECT_FALSE(v.EstUnePlaceCycleDansDemiJourneeNonTravailleeSelonDemiPension(p)) << p;
}

TEST_F(TVerificateurEssai, TestsZonauxDuProfesseur) {
    // A teacher with a day-long course on every day of the cycle: each limit that the week
    // cannot keep names the failure; without it the session passes.
    const struct {
        const char *nom;
        std::function<void(TypeContraintesProfesseur &)> contraintes;
        bool ok;
        TypeDiagnostic nomme;
    } cas[] = {
        {"sans limite", [](TypeContraintesProfesseur &) {}, true, DiagAucun},
        {"un jour libre garanti", [](TypeContraintesProfesseur &c) { c.JoursLibresGarantis = 1; },
         false, DiagPlageHoraireGarantie},
        {"matins comptes",
         [this](TypeContraintesProfesseur &c) { c.MaxMatinsTravailles = Jours - 1; }, false,
         DiagDemiJourneeTravaillee},
        {"matins suffisants",
         [this](TypeContraintesProfesseur &c) { c.MaxMatinsTravailles = Jours; }, true, DiagAucun},
        {"un jour écourté garanti",
         [](TypeContraintesProfesseur &c) {
             c.JoursEcourtesAuPlusTotGarantis = 1;
             c.NombreHeuresEcourteesAuPlusTot = 1;
         },
         false, DiagJoursEcourtesGarantis},
        // A guarantee without its places is none.
        {"jour écourté sans heures",
         [](TypeContraintesProfesseur &c) {
             c.JoursEcourtesAuPlusTardGarantis = 1;
             c.NombreHeuresEcourteesAuPlusTard = 0;
         },
         true, DiagAucun},
        // A lone course of a day stands even above the day's maximum.
        {"maximum par jour", [](TypeContraintesProfesseur &c) { c.MaxHeuresParJour = 1; }, true,
         DiagAucun},
    };
    const uint32_t p = Prof(u"Zonal"_s);
    Journees(G::Professeur, p, Jours);
    TypeContraintesProfesseur initiales{};
    Construire([&] {
        initiales = Base->XiContraintesProfesseur->GetExistant(
            Base->XiProfesseur->GetExistant(p).NumeroContraintes);
    });
    for (const auto &k : cas) {
        SCOPED_TRACE(k.nom);
        ContraintesProf(p, [&](TypeContraintesProfesseur &c) {
            c = initiales;
            k.contraintes(c);
        });
        auto acces = Acces();
        EXPECT_EQ(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, p),
                  k.ok);
        std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
        ASSERT_EQ(e != nullptr, !k.ok);
        if (!e) continue;
        EXPECT_TRUE(e->FDiagnostics.Contient(k.nomme));
        EXPECT_FALSE(e->FDiagnostics.Contient(DiagIndisponibiliteDureRessource));
        EXPECT_EQ(e->ChargeCoursNonPlaceFrequence(false, F::SemaineAB), PlacesParJour);
    }
}

TEST_F(TVerificateurEssai, IndisponibilitesCommunesDesCours) {
    // A day-long course on every day: a day closed to every course leaves one over; closed to
    // one course only, another course takes it.
    const uint32_t p = Prof(u"Cours"_s);
    const std::vector<uint32_t> cours = Journees(G::Professeur, p, Jours);
    JourIndisponible(GA_Cours, cours[0], 0);
    EXPECT_TRUE(Acces()->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, p));
    for (size_t i = 1; i < cours.size(); ++i) JourIndisponible(GA_Cours, cours[i], 0);
    auto acces = Acces();
    EXPECT_FALSE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, p));
    std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(TVerificateurEchecAcces::PresenceIndisponibilites(e->FDiagnostics),
              eVIndispoCoursSeulement);
    EXPECT_EQ(e->ChargeCoursNonPlaceFrequence(false, F::SemaineAB), PlacesParJour);
}

TEST_F(TVerificateurEssai, ContraintesMatieresDeLaClasse) {
    const uint32_t c = Classe(u"3A"_s);
    uint32_t m1 = 0, m2 = 0, m3 = 0;
    auto cours = [&](uint32_t ADuree, uint32_t AMatiere) { CoursDeMatiere(c, ADuree, AMatiere); };
    Construire([&] {
        m1 = Matiere(u"M1"_s);
        m2 = Matiere(u"M2"_s);
        m3 = Matiere(u"M3"_s);
        ContrainteMatieres(c, m1, m3, MemeJournee);
    });
    // Every day holds a weekly course of M1 leaving one place free.
    for (uint32_t j = 0; j < Jours; ++j) cours(PlacesParJour - 1, m1);
    cours(1, m2);
    auto acces = Acces();
    TVerificateur &v = acces->Verificateur();
    auto session = [&] {
        return v.SessionStandard(TypeDateEffet::MakeAnnuel, G::Classe, VTestContrainteMatiere, c,
                                 nullptr);
    };
    // M3 has no course: the course of M2 takes any free place.
    EXPECT_TRUE(session());
    Construire([&] { ContrainteMatieres(c, m2, m1, MemeJournee); });
    ASSERT_FALSE(session());
    const TVEchec *e = v.SessionEchec();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->FDiagnostics.Contient(DiagMatieresIncompatiblesJournee));
    EXPECT_EQ(e->NumerosMatiere(), QList<uint32_t>{m2});
    // Found by the pass over the pair M1-M2: that pair's constraint alone is named.
    EXPECT_EQ(e->NumerosContrainte().size(), 1);
    // Explained as a subject failure; the same failure found again hashes the same.
    auto interpretation = [&](const TVEchec &AEchec) {
        return TInterpretationEchec::CreerInterpretation(
            *Base, std::make_unique<TVerificateurEchecAcces>(AEchec));
    };
    const auto i = interpretation(*e);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->GetDescription(),
              u"Les contraintes de la classe ne permettent pas le placement de tous les cours."_s);
    ASSERT_FALSE(session());
    EXPECT_EQ(interpretation(*v.SessionEchec())->GetHash(), i->GetHash());
    // Without its constraints the class fits: a plain resource session passes.
    EXPECT_TRUE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Classe, c));
}

TEST_F(TVerificateurEssai, ParcoursDesContraintesMatieresParGenreOuEnsemble) {
    // Kind by kind, or every kind at once with the retries of the older traversal: the class
    // whose two incompatible subjects cannot share its days fails naming the constraint and
    // the subject; while they can, it passes.
    const uint32_t c = Classe(u"3A"_s);
    uint32_t m1 = 0, m2 = 0;
    auto cours = [&](uint32_t ADuree, uint32_t AMatiere) { CoursDeMatiere(c, ADuree, AMatiere); };
    Construire([&] {
        m1 = Matiere(u"M1"_s);
        m2 = Matiere(u"M2"_s);
        // A second kind, loose enough to bind nothing.
        ContrainteMatieres(c, m2, m2, MaxHJournee, PlacesParJour);
    });
    for (uint32_t j = 0; j < Jours; ++j) cours(PlacesParJour - 1, m1);
    cours(1, m2);
    auto session = [&](bool ANouveau) {
        auto acces = Acces();
        TVerificateur &v = acces->Verificateur();
        v.OptionsAnalyseur().NouveauParcoursContraintesMatieresAnalyseur = ANouveau;
        const bool ok = v.SessionStandard(TypeDateEffet::MakeAnnuel, G::Classe,
                                          VTestContrainteMatiere, c, nullptr);
        const TVEchec *e = v.SessionEchec();
        EXPECT_EQ(e == nullptr, ok);
        if (e) {
            EXPECT_TRUE(e->FDiagnostics.Contient(DiagMatieresIncompatiblesJournee));
            EXPECT_EQ(e->NumerosMatiere(), QList<uint32_t>{m2});
        }
        return ok;
    };
    for (const bool nouveau : {true, false}) EXPECT_TRUE(session(nouveau)) << nouveau;
    Construire([&] { ContrainteMatieres(c, m2, m1, MemeJournee); });
    for (const bool nouveau : {true, false}) EXPECT_FALSE(session(nouveau)) << nouveau;
}

TEST_F(TVerificateurEssai, EquipeDesContraintesMatieres) {
    // The subject courses of a class fill every day but one; their teacher T is away on two
    // days. Without the teachers the class fits; with its team (T alone) it loses both days
    // and fails, naming T as the team. T's limits go with the class's.
    const uint32_t c = Classe(u"3A"_s), t = Prof(u"T"_s), u = Prof(u"U"_s);
    uint32_t m1 = 0;
    Construire([&] {
        m1 = Matiere(u"M1"_s);
        ContrainteMatieres(c, m1, m1, MaxHJournee, PlacesParJour);
    });
    std::vector<uint32_t> cours;
    for (uint32_t j = 0; j + 1 < Jours; ++j) cours.push_back(CoursDeMatiere(c, PlacesParJour, m1));
    Construire([&] {
        for (const uint32_t n : cours) Lier(n, G::Professeur, t);
    });
    auto session = [&] {
        return Acces()->Verificateur().SessionStandard(TypeDateEffet::MakeAnnuel, G::Classe,
                                                       VTestContrainteMatiere, c, nullptr);
    };
    EXPECT_TRUE(session());
    // Two days guaranteed free to T leave too few days to the class's courses of T.
    ContraintesProf(t, [](TypeContraintesProfesseur &k) { k.JoursLibresGarantis = 2; });
    {
        auto acces = Acces();
        TVerificateur &v = acces->Verificateur();
        EXPECT_FALSE(v.SessionStandard(TypeDateEffet::MakeAnnuel, G::Classe, VTestContrainteMatiere,
                                       c, nullptr));
        const TVEchec *e = v.SessionEchec();
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->FDiagnostics.Contient(DiagPlageHoraireGarantie));
    }
    ContraintesProf(t, [](TypeContraintesProfesseur &k) { k.JoursLibresGarantis = 1; });
    EXPECT_TRUE(session());
    ContraintesProf(t, [](TypeContraintesProfesseur &k) { k.JoursLibresGarantis = 0; });
    JourIndisponible(GA_Professeur, t, 0);
    EXPECT_TRUE(session()) << "un jour d'absence laisse la place";
    JourIndisponible(GA_Professeur, t, 1);
    {
        auto acces = Acces();
        TVerificateur &v = acces->Verificateur();
        EXPECT_FALSE(v.SessionStandard(TypeDateEffet::MakeAnnuel, G::Classe, VTestContrainteMatiere,
                                       c, nullptr));
        const TVEchec *e = v.SessionEchec();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->FGenreRessourceService, G::Professeur);
        EXPECT_EQ(e->FTabNumeroRessourceService, TypeEnsembleCardinal{t});
        // Alone, the class passes.
        EXPECT_TRUE(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Classe, c));
    }
    // A second teacher U present on day 1 on one course: the team is away together on day 0
    // only, and the teacher pass of T alone finds T's failure.
    Construire([&] { Lier(cours[0], G::Professeur, u); });
    {
        auto acces = Acces();
        TVerificateur &v = acces->Verificateur();
        EXPECT_FALSE(v.SessionStandard(TypeDateEffet::MakeAnnuel, G::Classe, VTestContrainteMatiere,
                                       c, nullptr));
        const TVEchec *e = v.SessionEchec();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->FTabNumeroRessourceService, TypeEnsembleCardinal{t});
    }
}

TEST_F(TVerificateurEssai, EchecDuPremierRangementLaissePasser) {
    // Under the half-board no course runs over both halves: a course filling each open zone
    // but one place leaves a course of 2 without a zone, though the places left hold it. The
    // first fit is no proof: the failure is not reported. With every zone filled the charge
    // left over has no room and the failure stands.
    TParametresGrille &grille = *Base->ParametresGrille;
    grille.SetActivationDemiPension(true);
    grille.SetDebutDemiPension(PlacesParJour / 2);
    grille.SetFinDemiPension(PlacesParJour / 2 + 1);
    for (int32_t s = 0; s < 4; ++s) grille.SetServiceDemiPensionActif(s, false);
    // Every day of the cycle under the half-board, and each teacher eating every day: the
    // teachers are checked under the half-board.
    std::vector<uint32_t> joursDeCycle;
    Construire([&] {
        for (uint32_t j = 0; j < Jours; ++j)
            joursDeCycle.push_back(
                Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, int32_t(j), true, {}, false, {}}));
    });
    auto demiPensionnaire = [&](uint32_t AProf) {
        for (const uint32_t j : joursDeCycle)
            Base->XiRelationRessourceJourDemiPension->Creer(
                TypeRelationRessourceJourDemiPension{0, G::Professeur, AProf, j});
    };
    std::vector<uint32_t> longueurs;
    {
        auto acces = Acces();
        TVZones &zones = acces->Verificateur().Zones();
        for (uint32_t z = 0; z < zones.NombreZones(); ++z)
            if (zones.GetZone(z).FbOuvree) longueurs.push_back(zones.GetZone(z).FTabDuree[0]);
        ASSERT_FALSE(zones.GetZone(0).FbCumulableAvecAutreDemiJournee);
    }
    ASSERT_FALSE(longueurs.empty());
    for (const uint32_t l : longueurs) ASSERT_GE(l, 3u);

    const struct {
        const char *nom;
        uint32_t reste; // places each zone leaves
        bool ok;
    } cas[] = {{"places eparses suffisantes", 1, true}, {"plus de place", 0, false}};
    for (const auto &k : cas) {
        SCOPED_TRACE(k.nom);
        const uint32_t p = Prof(QString::fromLatin1(k.nom));
        Construire([&] {
            demiPensionnaire(p);
            for (const uint32_t l : longueurs) Lier(Hebdomadaire(l - k.reste), G::Professeur, p);
            Lier(Hebdomadaire(2), G::Professeur, p);
        });
        auto acces = Acces();
        EXPECT_EQ(acces->SessionStandardRessource(TypeDateEffet::MakeAnnuel, G::Professeur, p),
                  k.ok);
        std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
        ASSERT_EQ(e != nullptr, !k.ok);
        if (e) {
            EXPECT_EQ(e->ChargeCoursNonPlaceFrequence(false, F::SemaineAB), 2u);
        }
    }
}

TEST_F(TVerificateurEssai, RessourcesSansDemiPension) {
    // A room, or a teacher or class eating on fewer days than the cycle has under the
    // half-board, is checked on zones built as if the half-board were off.
    TParametresGrille &grille = *Base->ParametresGrille;
    grille.SetActivationDemiPension(true);
    grille.SetDebutDemiPension(PlacesParJour / 2);
    grille.SetFinDemiPension(PlacesParJour / 2 + 1);
    std::vector<uint32_t> jours;
    uint32_t tousLesJours = 0, unJour = 0, aucun = 0, classe = 0, salle = 0;
    Construire([&] {
        for (uint32_t j = 0; j < Jours; ++j)
            jours.push_back(
                Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, int32_t(j), j != 0, {}, false, {}}));
        tousLesJours = Prof(u"Tous"_s);
        unJour = Prof(u"Un"_s);
        aucun = Prof(u"Aucun"_s);
        classe = Classe(u"4A"_s);
        salle = Salle(u"S1"_s);
        auto manger = [&](G AGenre, uint32_t ANumero, size_t ANombre) {
            for (size_t j = 1; j <= ANombre && j < jours.size(); ++j)
                Base->XiRelationRessourceJourDemiPension->Creer(
                    TypeRelationRessourceJourDemiPension{0, AGenre, ANumero, jours[j]});
        };
        // Day 0 is not under the half-board: the days after it are the ones that count.
        manger(G::Professeur, tousLesJours, Jours - 1);
        manger(G::Professeur, unJour, 1);
        manger(G::Classe, classe, Jours - 1);
    });
    auto acces = Acces();
    TVerificateur &v = acces->Verificateur();
    const struct {
        const char *nom;
        std::function<const TVRessource *()> creer;
        bool sansDemiPension;
    } cas[] = {
        {"tous les jours", [&] { return CreerElement<TVProfesseur>(&v, tousLesJours); }, false},
        {"un seul jour", [&] { return CreerElement<TVProfesseur>(&v, unJour); }, Jours > 2},
        {"aucun jour", [&] { return CreerElement<TVProfesseur>(&v, aucun); }, true},
        {"classe", [&] { return CreerElement<TVClasse>(TypeDateEffet::MakeAnnuel, &v, classe); },
         false},
        {"salle", [&] { return CreerElement<TVSalle>(&v, salle); }, true},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.nom);
        EXPECT_EQ(v.EstRessourceSansDemiPension(*k.creer()), k.sansDemiPension);
    }
    // Without the half-board the two halves of a day under it make one stretch again.
    v.RecreerZones(false);
    EXPECT_FALSE(v.Zones().GetZone(2).FbCumulableAvecAutreDemiJournee);
    v.RecreerZones(true);
    EXPECT_TRUE(v.Zones().GetZone(2).FbCumulableAvecAutreDemiJournee);
    v.RecreerZones(false);
    EXPECT_FALSE(v.Zones().GetZone(2).FbCumulableAvecAutreDemiJournee);
}

TEST_F(TVerificateurEssai, ContraintesMatieresParMatiere) {
    // M1 at most 2 a day, M2 at most as much as a day holds: the pass over M1 alone names M1
    // and its own row, not M2's of the same kind.
    const struct {
        const char *nom;
        uint32_t places;
        bool ok;
    } cas[] = {{"trop pour la limite", 2 * Jours + 2, false}, {"dans la limite", 2 * Jours, true}};
    for (const auto &k : cas) {
        SCOPED_TRACE(k.nom);
        const uint32_t c = Classe(QString::fromLatin1(k.nom));
        uint32_t m1 = 0, m2 = 0, ligne1 = 0;
        Construire([&] {
            m1 = Matiere(u"A"_s + QString::number(c));
            m2 = Matiere(u"B"_s + QString::number(c));
            ligne1 = ContrainteMatieres(c, m1, m1, MaxHJournee, 2);
            ContrainteMatieres(c, m2, m2, MaxHJournee, PlacesParJour);
        });
        auto cours = [&](uint32_t AMatiere) {
            const uint32_t n = Hebdomadaire(1);
            Construire([&] {
                TypeCours t = Base->XiCours->GetExistant(n);
                t.NumeroMatiere = AMatiere;
                Base->XiCours->Modifier(n, t);
                Lier(n, G::Classe, c);
            });
        };
        for (uint32_t i = 0; i < k.places; ++i) cours(m1);
        cours(m2);
        auto acces = Acces();
        EXPECT_EQ(acces->SessionStandardMatieres(c), k.ok);
        std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
        ASSERT_EQ(e != nullptr, !k.ok);
        if (!e) continue;
        EXPECT_EQ(e->FModeTest, VTestContrainteMatiere);
        EXPECT_TRUE(e->FDiagnostics.Contient(DiagMaximumHoraireMatiereJourneeAB));
        EXPECT_EQ(e->NumerosMatiere(), QList<uint32_t>{m1});
        EXPECT_EQ(e->NumerosContrainte(), QList<uint32_t>{ligne1});
    }
}

TEST_F(TVerificateurEssai, ContraintesMatieresParProfesseur) {
    // M1 and M2 not on the same day. P1 gives M1 every day, leaving one place, and M2; P2
    // gives one more hour of M1. Neither subject alone binds anything; P1's courses alone
    // already fail, and the failure lists them without P2's.
    const uint32_t c = Classe(u"2A"_s);
    uint32_t m1 = 0, m2 = 0, p1 = 0, p2 = 0;
    Construire([&] {
        m1 = Matiere(u"M1"_s);
        m2 = Matiere(u"M2"_s);
        p1 = Prof(u"P1"_s);
        p2 = Prof(u"P2"_s);
        ContrainteMatieres(c, m1, m2, MemeJournee);
    });
    auto cours = [&](uint32_t ADuree, uint32_t AMatiere, uint32_t AProf) {
        const uint32_t n = Hebdomadaire(ADuree);
        Construire([&] {
            TypeCours t = Base->XiCours->GetExistant(n);
            t.NumeroMatiere = AMatiere;
            Base->XiCours->Modifier(n, t);
            Lier(n, G::Classe, c);
            Lier(n, G::Professeur, AProf);
        });
        return n;
    };
    for (uint32_t j = 0; j < Jours; ++j) cours(PlacesParJour - 1, m1, p1);
    const uint32_t deP1 = cours(1, m2, p1);
    const uint32_t deP2 = cours(1, m1, p2);
    auto acces = Acces();
    EXPECT_FALSE(acces->SessionStandardMatieres(c));
    std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->NumerosMatiere(), QList<uint32_t>{m2});
    const QList<uint32_t> listes = e->NumerosCoursAPlacer();
    EXPECT_TRUE(listes.contains(deP1));
    EXPECT_FALSE(listes.contains(deP2));
}

TEST_F(TVerificateurEssai, ContraintesMatieresParGroupe) {
    // M1 apart from M2 and from M3 on the same day, M4 apart from M5 (no course). A half-day
    // course of M1 on every day but the last, whose other half is closed to the class: M2 or
    // M3 alone finds that half, both together do not. The group of M1 and its partners fails,
    // naming its two rows and not M4-M5's.
    Base->ParametresGrille->SetActivationDemiPension(false);
    uint32_t matin = 0, soir = 0;
    {
        auto a = Acces();
        matin = a->Verificateur().Zones().GetZone(0).FTabDuree[0];
        soir = a->Verificateur().Zones().GetZone(1).FTabDuree[0];
    }
    ASSERT_GT(std::min(matin, soir), 0u);
    const uint32_t demi = std::min(matin, soir), dernier = Jours - 1;
    const uint32_t c = Classe(u"1A"_s);
    uint32_t m[6] = {};
    uint32_t l12 = 0, l13 = 0;
    Construire([&] {
        for (int i = 1; i <= 5; ++i) m[i] = Matiere(u"G"_s + QString::number(i));
        l12 = ContrainteMatieres(c, m[1], m[2], MemeJournee);
        l13 = ContrainteMatieres(c, m[1], m[3], MemeJournee);
        ContrainteMatieres(c, m[4], m[5], MemeJournee);
        // The half the first fit fills first (the longer, the morning on a tie) is closed.
        TypeDisponibilite d{};
        d.GenreArticle = GA_Classe;
        d.NumeroArticle = c;
        d.PlaceDebut = dernier * PlacesParJour + (matin >= soir ? 0 : matin);
        d.PlaceFin =
            matin >= soir ? dernier * PlacesParJour + matin - 1 : (dernier + 1) * PlacesParJour - 1;
        d.GenreDisponibilite = GD_IndisponibiliteDure;
        d.DomaineDisponibilite = DomainePlein;
        Base->XiDisponibilite->Creer(d);
    });
    auto cours = [&](uint32_t ADuree, uint32_t AMatiere) { CoursDeMatiere(c, ADuree, AMatiere); };
    for (uint32_t j = 0; j < dernier; ++j) cours(demi, m[1]);
    cours(demi, m[2]);
    cours(demi, m[3]);
    auto acces = Acces();
    EXPECT_FALSE(acces->SessionStandardMatieres(c));
    std::unique_ptr<TVerificateurEchecAcces> e(acces->SessionEchec(true));
    ASSERT_NE(e, nullptr);
    QList<uint32_t> lignes = e->NumerosContrainte();
    std::sort(lignes.begin(), lignes.end());
    EXPECT_EQ(lignes, (QList<uint32_t>{l12, l13}));
}
