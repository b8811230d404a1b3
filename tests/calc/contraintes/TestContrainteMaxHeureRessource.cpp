#include "calc/contraintes/ContrainteMaxHeureRessource.h"

#include "calc/contraintes/JeuUnitaireEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/ContraintesProfesseur.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Ten places a day in sequences of two, the morning 0 to 5; a teacher, a class and its part.
struct MaxHeureEssai : TJeuUnitaireEssai {
    uint32_t Professeur = 0, Division = 0, Groupe = 0;

    void SetUp() override {
        SemainesAB(4);
        GrilleSequencesDeDeux(6);
        Construire([&] {
            Professeur = Prof(u"Martin"_s);
            Division = Classe(u"6A"_s);
            Groupe = Partie(Division, u"G1"_s);
        });
    }
    void Recommencer() {
        Base = CreerBaseEcoleEssai();
        SetUp();
    }
    void MaximaProf(uint32_t AMatin, uint32_t AJournee) {
        Construire([&] {
            const uint32_t n = Base->XiProfesseur->GetExistant(Professeur).NumeroContraintes;
            TypeContraintesProfesseur c = Base->XiContraintesProfesseur->GetExistant(n);
            c.MaxHeuresMatin = AMatin;
            c.MaxHeuresParJour = AJournee;
            Base->XiContraintesProfesseur->Modifier(n, c);
        });
    }
    void MaximumJourClasse(uint32_t AJournee) {
        Construire([&] {
            const uint32_t n = Base->XiClasse->GetExistant(Division).NumeroContraintes;
            TypeContraintesClasse c = Base->XiContraintesClasse->GetExistant(n);
            c.MaxHeuresParJour = AJournee;
            Base->XiContraintesClasse->Modifier(n, c);
        });
    }
    uint32_t CoursDe(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADuree = 1) {
        uint32_t c = 0;
        Construire([&] {
            c = Cours(ADuree, Semaines(1, 4));
            Hebdomadaire(c);
            Lier(c, AGenre, ARessource);
        });
        return c;
    }
    void CousinDe(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADuree, uint32_t APlace,
                  TypeDomaine ADomaine = Semaines(1, 4)) {
        CoursPlaceDe(AGenre, ARessource, ADuree, APlace, 0, ADomaine, TypeGenrePeriode::SemaineAB);
    }
    void Hebdomadaire(uint32_t ACours) {
        TypeCours r = Base->XiCours->GetExistant(ACours);
        r.Periode = TypeGenrePeriode::SemaineAB;
        Base->XiCours->Modifier(ACours, r);
    }
    void EvaluerMaxHeure(uint32_t ACours, bool AJumeaux = false) {
        CreerJeu(std::make_unique<TContrainteMaxHeureRessource>(*Base, AJumeaux));
        Evaluer(ACours, Semaines(1, 4));
    }
    bool DiagA(uint32_t APlace, TypeDiagnostic ADiag, TypeDomaine ADomaine) const {
        return Valeurs->DiagnosticsALaPlace(int32_t(APlace), ADomaine).Contient(ADiag);
    }
};

} // namespace

// A morning maximum of 4 places: a non-strict fortnight adds half a sequence (5 places), the
// class's strict option (which governs teachers too) keeps 4.
TEST_F(MaxHeureEssai, MatinDuProfesseurEtTolerance) {
    struct Cas {
        bool Strict;
        uint32_t PlacesCousin;
        bool Interdit;
    };
    for (const Cas &c :
         std::vector<Cas>{{false, 4, false}, {false, 5, true}, {true, 3, false}, {true, 4, true}}) {
        SCOPED_TRACE(testing::Message() << c.Strict << " " << c.PlacesCousin);
        Recommencer();
        if (c.Strict)
            Base->ParametresCalculateur->SetOptionsCalculQuinzaines(
                {oqMaxHoraireClasseStrictChaqueQuinzaine});
        MaximaProf(4, 0);
        const uint32_t evalue = CoursDe(GProf, Professeur);
        CousinDe(GProf, Professeur, c.PlacesCousin, 0);
        EvaluerMaxHeure(evalue);
        EXPECT_EQ(Interdites(Semaines(1, 4), 1), c.Interdit ? Plage(0, 5) : std::set<uint32_t>{});
        if (c.Interdit) {
            EXPECT_TRUE(DiagA(0, DiagMaximumHoraireRessourceMatinQ, Semaines(1, 4)));
        }
    }
}

// The courses that count: a class part is held to its class's maxima, and a class counts its
// parts' courses, only under a clique mode; a teacher without maxima is never limited.
TEST_F(MaxHeureEssai, CoursDeLaRessourceEtCliques) {
    struct Cas {
        const char *Nom;
        bool PartieEvaluee;
        bool Cliques;
        bool Interdit;
    };
    for (const Cas &c : std::vector<Cas>{{"partie, cliques", true, true, true},
                                         {"partie, sans cliques", true, false, false},
                                         {"classe, cliques", false, true, true},
                                         {"classe, sans cliques", false, false, false}}) {
        SCOPED_TRACE(c.Nom);
        Recommencer();
        Base->ParametresCalculateur->SetCliquesDesactivees(!c.Cliques);
        MaximumJourClasse(2);
        const uint32_t evalue =
            c.PartieEvaluee ? CoursDe(GPartie, Groupe) : CoursDe(GClasse, Division);
        // Two places and the tolerance of half a sequence: 3 places a day.
        if (c.PartieEvaluee)
            CousinDe(GClasse, Division, 3, 0);
        else
            CousinDe(GPartie, Groupe, 3, 0);
        EvaluerMaxHeure(evalue);
        EXPECT_EQ(Interdites(Semaines(1, 4), 1), c.Interdit ? Plage(0, 9) : std::set<uint32_t>{});
        if (c.Interdit) {
            EXPECT_TRUE(DiagA(3, DiagMaximumHoraireRessourceJourneeQ, Semaines(1, 4)));
        }
    }

    Recommencer();
    const uint32_t evalue = CoursDe(GProf, Professeur);
    CousinDe(GProf, Professeur, 9, 0);
    EvaluerMaxHeure(evalue);
    EXPECT_TRUE(Interdites(Semaines(1, 4), 1).empty());
}

// One set evaluated again and again while the clique mode changes: which cousins count for
// the resource is found again at each application, never carried over from the last one.
TEST_F(MaxHeureEssai, ReevaluationApresChangementDeCliques) {
    MaximumJourClasse(2);
    // The part's course is a cousin of the class in both modes; it counts only with cliques.
    const uint32_t evalue = CoursDe(GClasse, Division);
    CousinDe(GPartie, Groupe, 3, 0);
    CreerJeu(std::make_unique<TContrainteMaxHeureRessource>(*Base, false));
    for (const bool cliques : {true, false, true}) {
        SCOPED_TRACE(cliques);
        Base->ParametresCalculateur->SetCliquesDesactivees(!cliques);
        Evaluer(evalue, Semaines(1, 4));
        EXPECT_EQ(Interdites(Semaines(1, 4), 1), cliques ? Plage(0, 9) : std::set<uint32_t>{});
    }
}

// With the weeks of a fortnight cumulated the maximum is doubled, a weekly course counts
// twice and a cousin of week A counts in week B too.
TEST_F(MaxHeureEssai, CyclesJumeaux) {
    for (const uint32_t placesCousin : {2u, 3u}) {
        SCOPED_TRACE(placesCousin);
        Recommencer();
        MaximaProf(0, 2);
        const uint32_t evalue = CoursDe(GProf, Professeur);
        CousinDe(GProf, Professeur, placesCousin, 0, Semaines(1, 1));
        EvaluerMaxHeure(evalue, true);
        const std::set<uint32_t> lundi = placesCousin == 3 ? Plage(0, 9) : std::set<uint32_t>{};
        EXPECT_EQ(Interdites(Semaines(1, 1), 1), lundi);
        EXPECT_EQ(Interdites(Semaines(2, 2), 1), lundi);
        EXPECT_TRUE(Interdites(Semaines(3, 4), 1).empty());
        if (!lundi.empty()) {
            EXPECT_TRUE(DiagA(0, DiagMaximumHoraireRessourceJourneeAB, Semaines(2, 2)));
        }
    }
}
