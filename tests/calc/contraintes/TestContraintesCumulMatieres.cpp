#include "calc/contraintes/ContraintesCumulMatieres.h"

#include "calc/contraintes/MatieresClasseEssai.h"

using namespace Qt::StringLiterals;

namespace {

// The class's fixture with a third subject; the subject constraint of the set with the
// cumulative daughters' diagnostics.
struct CumulMatieresEssai : TMatieresClasseEssai {
    uint32_t M3 = 0;

    void SetUp() override {
        TMatieresClasseEssai::SetUp();
        Construire([&] { M3 = Matiere(u"M3"_s); });
    }
    void Evaluer(uint32_t ACours, uint32_t ADuree = 1) {
        TypeDiagnostics diags;
        for (auto f : {fcmMaxHeuresJumelles, fcmMaxHeures, fcmIncompatibilite})
            diags = diags + TContrainteCoupleMatieres::DiagnosticsFille(f);
        CreerJeu(std::make_unique<TContraintesMatieres>(*Base, diags));
        TJeuUnitaireEssai::Evaluer(ACours, Semaines(1, 4));
        FDuree = ADuree;
    }
    std::set<uint32_t> Jour0() const {
        std::set<uint32_t> r;
        for (uint32_t p : Interdites(Semaines(1, 4), FDuree))
            if (p < 10) r.insert(p);
        EXPECT_EQ(Interdites(Semaines(1, 4), FDuree), r) << "another day";
        return r;
    }

private:
    uint32_t FDuree = 1;
};

} // namespace

// Not in one half-day: a morning cousin of the other subject forbids the morning only; not on
// one day: the whole day.
TEST_F(CumulMatieresEssai, IncompatibiliteDemiJourneeEtJournee) {
    const uint32_t evalue = CoursDeClasse(M1);
    Cousin(M2, 2, 1);
    Regle(MemeDemiJournee);
    Evaluer(evalue);
    EXPECT_EQ(Jour0(), Plage(0, 3));
    EXPECT_TRUE(DiagA(0, DiagMatieresIncompatiblesMatin));

    Regle(MemeJournee);
    Evaluer(evalue);
    EXPECT_EQ(Jour0(), Plage(0, 9));
    EXPECT_TRUE(DiagA(7, DiagMatieresIncompatiblesJournee));
}

// Which cousins count: the other subject, or both subjects; never the same subject alone or
// a subject outside the pair.
TEST_F(CumulMatieresEssai, IncompatibiliteCousinsQuiComptent) {
    struct Cas {
        const char *Nom;
        bool CousinM1, CousinM2;
        bool Interdit;
    };
    for (const Cas &c : std::vector<Cas>{{"autre matiere", false, true, true},
                                         {"meme matiere", true, false, false},
                                         {"les deux", true, true, true},
                                         {"hors paire", false, false, false}}) {
        SCOPED_TRACE(c.Nom);
        Recommencer();
        const uint32_t evalue = CoursDeClasse(M1);
        // A father course whose children carry the subjects gives both to the class.
        if (c.CousinM1) Cousin(M1, 1, 5);
        if (c.CousinM2) Cousin(M2, 1, 6);
        if (!c.CousinM1 && !c.CousinM2) Cousin(M3, 1, 6);
        Regle(MemeJournee);
        Evaluer(evalue);
        EXPECT_EQ(Jour0(), c.Interdit ? Plage(0, 9) : std::set<uint32_t>{});
    }
}

// One set evaluated again keeps its couples between evaluations: the same answer each time,
// a rule changed in between is read again (a couple kept from before would still hold the old
// limit), and the kept couples do not outlive their set.
TEST_F(CumulMatieresEssai, CouplesGardesEntreEvaluations) {
    const uint32_t evalue = CoursDeClasse(M1);
    Cousin(M2, 1, 0);
    Cousin(M1, 1, 8);
    const uint32_t regle = Regle(MaxHJournee, 2);
    Evaluer(evalue);
    EXPECT_EQ(Jour0(), Plage(0, 9));
    TJeuUnitaireEssai::Evaluer(evalue, Semaines(1, 4));
    EXPECT_EQ(Jour0(), Plage(0, 9));
    EXPECT_TRUE(DiagA(3, DiagMaximumHoraireMatiereJourneeQ));

    // The couples kept name no set: the constraint taken out of its set outlives it.
    std::unique_ptr<TContrainte> gardee =
        Jeu->SupprimerContrainte(Jeu->GetContrainte<TContraintesMatieres>());
    ASSERT_NE(gardee, nullptr);
    Jeu.reset();
    gardee.reset();
    Evaluer(evalue);
    EXPECT_EQ(Jour0(), Plage(0, 9));

    Construire([&] {
        TypeContrainteMatiereClasse r = Base->XiContrainteMatiereClasse->GetExistant(regle);
        r.MaxHeures = 3;
        Base->XiContrainteMatiereClasse->Modifier(regle, r);
    });
    TJeuUnitaireEssai::Evaluer(evalue, Semaines(1, 4));
    EXPECT_TRUE(Jour0().empty());

    Construire([&] { Base->XiContrainteMatiereClasse->Supprimer(TCardinalDynArray{regle}); });
    Cousin(M2, 1, 2);
    TJeuUnitaireEssai::Evaluer(evalue, Semaines(1, 4));
    EXPECT_TRUE(Jour0().empty());
}

// Maximum places of the pair per day: the limit reached is allowed, one more is forbidden
// with the per-fortnight diagnostic; the afternoon limit counts the afternoon only.
TEST_F(CumulMatieresEssai, MaximumHeuresDeLaPaire) {
    const uint32_t evalue = CoursDeClasse(M1);
    Cousin(M2, 1, 0);
    Regle(MaxHJournee, 2);
    Evaluer(evalue);
    EXPECT_TRUE(Jour0().empty());

    Cousin(M1, 1, 8);
    Evaluer(evalue);
    EXPECT_EQ(Jour0(), Plage(0, 9));
    EXPECT_TRUE(DiagA(3, DiagMaximumHoraireMatiereJourneeQ));

    Base = CreerBaseEcoleEssai();
    SetUp();
    const uint32_t evalue2 = CoursDeClasse(M1);
    Cousin(M2, 2, 5);
    Cousin(M3, 3, 0);
    Regle(MaxHDemiJournee, 2);
    Evaluer(evalue2);
    EXPECT_EQ(Jour0(), Plage(4, 9));
    EXPECT_TRUE(DiagA(4, DiagMaximumHoraireMatiereSoirQ));
}
