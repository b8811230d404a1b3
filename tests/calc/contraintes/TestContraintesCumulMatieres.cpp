#include "calc/contraintes/ContraintesCumulMatieres.h"

#include "calc/contraintes/ContraintesMatieres.h"
#include "calc/contraintes/JeuUnitaireEssai.h"

#include "school/cours/Cours.h"
#include "school/parametres/ParametresGrille.h"

using namespace Qt::StringLiterals;

namespace {

// A class with subjects 1 to 3, ten places a day, the morning 0 to 3, the afternoon 4 to 9;
// the subject constraint of the set with every daughter's diagnostics.
struct CumulMatieresEssai : TJeuUnitaireEssai {
    uint32_t Division = 0, M1 = 0, M2 = 0, M3 = 0;

    void SetUp() override {
        SemainesAB(4);
        Base->ParametresGrille->SetDebutDemiPension(4);
        Base->ParametresGrille->SetFinDemiPension(4);
        Construire([&] {
            Division = Classe(u"6A"_s);
            M1 = Matiere(u"M1"_s);
            M2 = Matiere(u"M2"_s);
            M3 = Matiere(u"M3"_s);
        });
    }
    uint32_t CoursDeClasse(uint32_t AMatiere, uint32_t ADuree = 1) {
        uint32_t c = 0;
        Construire([&] {
            c = Cours(ADuree, Semaines(1, 4), AMatiere);
            Lier(c, GClasse, Division);
        });
        return c;
    }
    void Cousin(uint32_t AMatiere, uint32_t ADuree, uint32_t APlace) {
        Construire([&] {
            const uint32_t c = CoursPlace(ADuree, APlace, Semaines(1, 4));
            TypeCours r = Base->XiCours->GetExistant(c);
            r.NumeroMatiere = AMatiere;
            Base->XiCours->Modifier(c, r);
            Lier(c, GClasse, Division);
        });
    }
    void Regle(TypeIncompatibiliteMatiereClasse AGenre, uint32_t AMax = 0) {
        Construire([&] { ContrainteMatieres(Division, M1, M2, AGenre, AMax); });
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
    bool DiagA(uint32_t APlace, TypeDiagnostic ADiag) const {
        return Valeurs->DiagnosticsALaPlace(int32_t(APlace), Semaines(1, 4)).Contient(ADiag);
    }
    static std::set<uint32_t> Plage(uint32_t ADebut, uint32_t AFin) {
        std::set<uint32_t> r;
        for (uint32_t p = ADebut; p <= AFin; ++p) r.insert(p);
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
        Base = CreerBaseEcoleEssai();
        SetUp();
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
