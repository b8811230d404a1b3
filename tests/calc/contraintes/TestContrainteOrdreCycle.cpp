#include "calc/contraintes/ContrainteOrdreCycle.h"

#include "calc/contraintes/MatieresClasseEssai.h"

namespace {

struct OrdreCycleEssai : TMatieresClasseEssai {
    // 1: M1, 2: M2, 3: both.
    struct TCousin {
        int Matieres;
        uint32_t Duree, Place;
    };
    uint32_t Preparer(int AMatiereCours, uint32_t ADuree, const std::vector<TCousin> &ACousins) {
        Regle(OrdreHebdo);
        const uint32_t evalue = CoursDeClasse(AMatiereCours == 1 ? M1 : M2, ADuree);
        for (const TCousin &c : ACousins) {
            if (c.Matieres == 3)
                CousinDeuxMatieres(c.Duree, c.Place);
            else
                Cousin(c.Matieres == 1 ? M1 : M2, c.Duree, c.Place);
        }
        return evalue;
    }
};

} // namespace

// M1 before M2 in the cycle of 50 places: the second subject may not end before a single
// blocker nor start before the end of the earliest of several; the first subject may not
// start after a second-subject cousin that comes before every blocker.
TEST_F(OrdreCycleEssai, PlacesInterdites) {
    struct Cas {
        const char *Nom;
        int MatiereCours;
        uint32_t Duree;
        std::vector<TCousin> Cousins;
        std::set<uint32_t> Interdites;
    };
    const std::vector<Cas> cas{
        {"un bloqueur", 2, 2, {{1, 1, 10}}, Plage(0, 8)},
        {"deux bloqueurs", 2, 1, {{1, 3, 10}, {1, 1, 30}}, Plage(0, 12)},
        // The earliest blocker runs past the cycle: the range stops at its last place.
        {"bloqueur en fin de cycle", 2, 1, {{1, 3, 49}, {1, 1, 49}}, Plage(0, 49)},
        {"premiere matiere avant le bloquable", 1, 1, {{2, 1, 20}}, Plage(21, 49)},
        {"bloquable apres un bloqueur", 1, 1, {{1, 1, 5}, {2, 1, 20}}, {}},
        // A cousin with both subjects is a blocker and nothing else.
        {"les deux matieres, cours de M1", 1, 1, {{3, 1, 20}}, {}},
        {"les deux matieres, cours de M2", 2, 1, {{3, 1, 20}}, Plage(0, 19)},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        Recommencer();
        const uint32_t evalue = Preparer(c.MatiereCours, c.Duree, c.Cousins);
        EvaluerMatieres(evalue);
        EXPECT_EQ(Interdites(Semaines(1, 4), c.Duree), c.Interdites);
        for (const uint32_t p : c.Interdites) EXPECT_TRUE(DiagA(p, DiagOrdreHebdo)) << p;
    }
}

// Where a blocker already comes first, the starts before the second-subject cousin get a bonus.
TEST_F(OrdreCycleEssai, BonusAvantLeBloquable) {
    const uint32_t evalue = Preparer(1, 1, {{1, 1, 5}, {2, 1, 20}});
    EvaluerMatieres(evalue);
    for (const uint32_t semaine : {1u, 4u}) {
        EXPECT_EQ(Valeurs->GetValeur(semaine, 19) - Valeurs->GetValeur(semaine, 20),
                  TContrainteOrdreCycle::BonusAvantBloquable);
        EXPECT_EQ(Valeurs->GetValeur(semaine, 0), Valeurs->GetValeur(semaine, 19));
    }
}
