#include "calc/contraintes/ContrainteSuccessionMatieres.h"

#include "calc/contraintes/ContraintesMatieres.h"
#include "calc/contraintes/JeuUnitaireEssai.h"

#include "school/cours/Cours.h"
#include "school/parametres/ParametresGrille.h"

using namespace Qt::StringLiterals;

namespace {

// Ten places a day in sequences of two; the rule: M1 never followed by M2.
struct SuccessionEssai : TJeuUnitaireEssai {
    uint32_t Division = 0, M1 = 0, M2 = 0;

    void SetUp() override {
        SemainesAB(4);
        Base->ParametresGrille->SetPlacesParSequence(2);
        Base->ParametresGrille->SetSequencesParJour(5);
        Construire([&] {
            Division = Classe(u"6A"_s);
            M1 = Matiere(u"M1"_s);
            M2 = Matiere(u"M2"_s);
            ContrainteMatieres(Division, M1, M2, SuccessionInterdite);
        });
    }
    uint32_t CoursDeClasse(uint32_t AMatiere) {
        uint32_t c = 0;
        Construire([&] {
            c = Cours(1, Semaines(1, 4), AMatiere);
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
    std::set<uint32_t> Evaluer(uint32_t ACours) {
        CreerJeu(
            std::make_unique<TContraintesMatieres>(*Base, TypeDiagnostics{DiagSuccessionMatiere}));
        TJeuUnitaireEssai::Evaluer(ACours, Semaines(1, 4));
        std::set<uint32_t> r;
        // Only the forbidden succession: the cousins' own places stay possible here.
        for (uint32_t p = 0; p < PlacesParCycle(); ++p)
            if (Valeurs->DiagnosticsALaPlace(int32_t(p), Semaines(1, 4))
                    .Contient(DiagSuccessionMatiere))
                r.insert(p);
        return r;
    }
};

} // namespace

// After a cousin of the first subject the next sequence is closed to the second; before a
// cousin of the second the sequence before it is closed to the first; the day's ends and the
// same subject close nothing; the half-board window does not break a succession.
TEST_F(SuccessionEssai, PlacesInterdites) {
    struct Cas {
        const char *Nom;
        bool CoursM2;
        uint32_t CousinMatiere, Duree, Place;
        std::set<uint32_t> Interdites;
    };
    const std::vector<Cas> cas{
        {"apres la premiere", true, 1, 2, 2, {4, 5}},
        {"avant la seconde, debut du jour", false, 2, 1, 0, {}},
        {"avant la seconde, place 1", false, 2, 1, 1, {0}},
        {"avant la seconde, jour 1", false, 2, 1, 15, {13, 14}},
        {"premiere en fin de jour", true, 1, 2, 8, {}},
        {"meme matiere", true, 2, 1, 3, {}},
        {"premiere avant la demi-pension", true, 1, 1, 3, {4, 5}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        Base = CreerBaseEcoleEssai();
        SetUp();
        Base->ParametresGrille->SetDebutDemiPension(4);
        Base->ParametresGrille->SetFinDemiPension(5);
        const uint32_t evalue = CoursDeClasse(c.CoursM2 ? M2 : M1);
        Cousin(c.CousinMatiere == 1 ? M1 : M2, c.Duree, c.Place);
        EXPECT_EQ(Evaluer(evalue), c.Interdites);
    }
}
