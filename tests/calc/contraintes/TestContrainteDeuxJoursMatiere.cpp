#include "calc/contraintes/ContrainteDeuxJoursMatiere.h"

#include "calc/contraintes/ContraintesMatieres.h"
#include "calc/contraintes/JeuUnitaireEssai.h"

#include "school/cours/Cours.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

using namespace Qt::StringLiterals;

namespace {

// The rule between M1 and M2 of a class; ten places a day, the morning 0 to 3.
struct DeuxJoursEssai : TJeuUnitaireEssai {
    uint32_t Division = 0, M1 = 0, M2 = 0;

    void SetUp() override {
        SemainesAB(4);
        Base->ParametresGrille->SetDebutDemiPension(4);
        Base->ParametresGrille->SetFinDemiPension(4);
        Construire([&] {
            Division = Classe(u"6A"_s);
            M1 = Matiere(u"M1"_s);
            M2 = Matiere(u"M2"_s);
        });
    }
    void Regle(TypeIncompatibiliteMatiereClasse AGenre, uint32_t AMax = 0) {
        Construire([&] { ContrainteMatieres(Division, M1, M2, AGenre, AMax); });
    }
    uint32_t CoursDeClasse(uint32_t AMatiere) {
        uint32_t c = 0;
        Construire([&] {
            c = Cours(1, Semaines(1, 4), AMatiere);
            Lier(c, GClasse, Division);
        });
        return c;
    }
    void Cousin(uint32_t AMatiere, uint32_t APlace) {
        Construire([&] {
            const uint32_t c = CoursPlace(1, APlace, Semaines(1, 4));
            TypeCours r = Base->XiCours->GetExistant(c);
            r.NumeroMatiere = AMatiere;
            Base->XiCours->Modifier(c, r);
            Lier(c, GClasse, Division);
        });
    }
    // The forbidden days of the first week, and whether each forbidden place has ADiag.
    std::set<uint32_t> JoursInterdits(uint32_t ACours, TypeDiagnostic ADiag) {
        CreerJeu(std::make_unique<TContraintesMatieres>(
            *Base, TypeDiagnostics{DiagMatieresIncompatiblesDeuxJours, DiagMatieresEcartDj}));
        Evaluer(ACours, Semaines(1, 4));
        std::set<uint32_t> jours;
        for (uint32_t p : Interdites(Semaines(1, 4), 1)) {
            EXPECT_TRUE(Valeurs->DiagnosticsALaPlace(int32_t(p), Semaines(1, 4)).Contient(ADiag))
                << p;
            jours.insert(p / PlacesParJour());
        }
        return jours;
    }
};

} // namespace

// A cousin on Tuesday of a weekly grid closes Monday to Wednesday; the same subject closes
// nothing.
TEST_F(DeuxJoursEssai, DeuxJoursSemaine) {
    ASSERT_EQ(Base->ParametresGrille->GetGrillesTavEnCycle(), TMG_CycleHebdomadaire);
    Regle(DeuxJours);
    const uint32_t evalue = CoursDeClasse(M1);
    Cousin(M1, 13);
    EXPECT_TRUE(JoursInterdits(evalue, DiagMatieresIncompatiblesDeuxJours).empty());
    Cousin(M2, 15);
    EXPECT_EQ(JoursInterdits(evalue, DiagMatieresIncompatiblesDeuxJours),
              (std::set<uint32_t>{0, 1, 2}));
}

// Counted on the working days of the cycle the days wrap: a cousin on the last day closes
// the first; with two days or one day every day is closed, without reading past the days.
TEST_F(DeuxJoursEssai, JoursDuCycleEnroules) {
    for (uint32_t jours : {5u, 2u, 1u}) {
        SCOPED_TRACE(jours);
        Base = CreerBaseEcoleEssai();
        SetUp();
        TParametresGrille &g = *Base->ParametresGrille;
        for (int32_t i = 0; i < 7; ++i)
            g.SetJoursOuvres(TypeIndiceJoursOuvres(i), uint32_t(i) < jours);
        g.SetJoursOuvresParCycle(jours);
        Base->ParametresCalculateur->SetIncompatibiliteMatiere2jours(true);
        Regle(DeuxJours);
        const uint32_t evalue = CoursDeClasse(M1);
        Cousin(M2, (jours - 1) * 10 + 2);
        std::set<uint32_t> attendus{jours - 1, 0};
        if (jours > 1) attendus.insert(jours - 2);
        EXPECT_EQ(JoursInterdits(evalue, DiagMatieresIncompatiblesDeuxJours), attendus);
    }
}

// A gap of 3 half-days around a Wednesday morning cousin: Monday afternoon, Tuesday,
// Wednesday and Thursday; a gap of 0 is the two-days rule.
TEST_F(DeuxJoursEssai, EcartEnDemiJournees) {
    Regle(EcartDj, 3);
    const uint32_t evalue = CoursDeClasse(M1);
    Cousin(M2, 21);
    JoursInterdits(evalue, DiagMatieresEcartDj);
    std::set<uint32_t> attendues;
    for (uint32_t p : Interdites(Semaines(1, 4), 1)) attendues.insert(p);
    std::set<uint32_t> plages;
    for (uint32_t p = 4; p < 10; ++p) plages.insert(p);
    for (uint32_t p = 10; p < 40; ++p) plages.insert(p);
    EXPECT_EQ(attendues, plages);

    Base = CreerBaseEcoleEssai();
    SetUp();
    Regle(EcartDj, 0);
    const uint32_t evalue2 = CoursDeClasse(M1);
    Cousin(M2, 21);
    EXPECT_EQ(JoursInterdits(evalue2, DiagMatieresIncompatiblesDeuxJours),
              (std::set<uint32_t>{1, 2, 3}));
}
