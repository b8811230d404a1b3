/*
 * Checks ChercherContraintesPresentes, which sums up the constraints a school base holds, and
 * DiagnosticsDesContraintesPresentes, which turns that summary into the diagnostics those
 * constraints can raise. The fixture fills a base with one teacher, one class and two subjects;
 * the tests then change records inside Construire, compute the summary from Base and compare its
 * resource bits or its set of subject rules. Since the summary is a plain value, the last test
 * also edits it by hand to check the second step without the base.
 */
#include "calc/contraintes/ContraintesPresentes.h"

#include "calc/EcoleCalculEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/ContraintesProfesseur.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct PresentesEssai : TEcoleCalculEssai {
    uint32_t Professeur = 0, Division = 0, M1 = 0, M2 = 0;
    // Also called by hand in the table test after Base is replaced: the numbers kept in the fields
    // belong to one base and must be taken again from the new one.
    void SetUp() override {
        Construire([&] {
            Professeur = Prof(u"Martin"_s);
            Division = Classe(u"6A"_s);
            M1 = Matiere(u"M1"_s);
            M2 = Matiere(u"M2"_s);
        });
    }
    // The limits live in a separate record reached through the teacher's NumeroContraintes.
    // AChanger works on a local copy, so nothing reaches the base until Modifier writes it back,
    // and the fields it leaves alone keep their values.
    void ContraintesProf(const std::function<void(TypeContraintesProfesseur &)> &AChanger) {
        Construire([&] {
            const uint32_t n = Base->XiProfesseur->GetExistant(Professeur).NumeroContraintes;
            TypeContraintesProfesseur c = Base->XiContraintesProfesseur->GetExistant(n);
            AChanger(c);
            Base->XiContraintesProfesseur->Modifier(n, c);
        });
    }
    void ContraintesClasse(const std::function<void(TypeContraintesClasse &)> &AChanger) {
        Construire([&] {
            const uint32_t n = Base->XiClasse->GetExistant(Division).NumeroContraintes;
            TypeContraintesClasse c = Base->XiContraintesClasse->GetExistant(n);
            AChanger(c);
            Base->XiContraintesClasse->Modifier(n, c);
        });
    }
};

} // namespace

// A fresh base holds nothing and can give no diagnostic of these kinds.
TEST_F(PresentesEssai, BaseVide) {
    const TypeContraintesPresentes p = ChercherContraintesPresentes(*Base);
    EXPECT_EQ(p, TypeContraintesPresentes());
    EXPECT_TRUE(DiagnosticsDesContraintesPresentes(p).EstVide());
}

// Each resource limit sets its bit, and the bit its diagnostics.
TEST_F(PresentesEssai, ContraintesDesRessources) {
    struct Cas {
        const char *Nom;
        std::function<void(PresentesEssai &)> Changer;
        int32_t Bit;
        TypeDiagnostic Diagnostic;
    };
    using P = TypeContraintesProfesseur;
    using C = TypeContraintesClasse;
    // Each case pairs one change with the bit number it must raise, not with a mask: bit 10 is
    // compared as 1 << 10 = 1024. The half-day diagnostic appears twice, since a teacher limit
    // (bit 4) and a class setting (bit 8) both lead to it.
    const std::vector<Cas> cas{
        {"prof max jour", [](auto &e) { e.ContraintesProf([](P &c) { c.MaxHeuresParJour = 6; }); },
         0, DiagMaximumHoraireRessourceSoirQ},
        {"prof apres-midi",
         [](auto &e) { e.ContraintesProf([](P &c) { c.MaxHeuresApresMidi = 3; }); }, 1,
         DiagMaximumHoraireRessourceJourneeAB},
        {"prof jours libres",
         [](auto &e) { e.ContraintesProf([](P &c) { c.JoursLibresGarantis = 1; }); }, 2,
         DiagPlageHoraireGarantie},
        {"prof 7 matins",
         [](auto &e) { e.ContraintesProf([](P &c) { c.MaxMatinsTravailles = 7; }); }, 4,
         DiagDemiJourneeTravaillee},
        {"prof jours ecourtes",
         [](auto &e) {
             e.ContraintesProf([](P &c) {
                 c.JoursEcourtesAuPlusTardGarantis = 1;
                 c.NombreHeuresEcourteesAuPlusTard = 2;
             });
         },
         5, DiagJoursEcourtesGarantis},
        {"classe matin", [](auto &e) { e.ContraintesClasse([](C &c) { c.MaxHeuresMatin = 4; }); },
         7, DiagMaximumHoraireRessourceMatinAB},
        {"classe demi-journees",
         [](auto &e) { e.ContraintesClasse([](C &c) { c.TravailEnDemiJournee = true; }); }, 8,
         DiagDemiJourneeTravaillee},
        {"poids apres-midi 1",
         [](auto &e) { e.Base->ParametresCalculateur->SetInfosPoidsLimiteApMidi(1); }, 10,
         DiagPoidsPedagogiquesMatinOuSoir},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new base for each case keeps the limit set by the previous one from adding its bit to
        // this result.
        Base = CreerBaseEcoleEssai();
        SetUp();
        // Both at 8 and not by half-days: no half-day-worked flag.
        ContraintesProf([](P &p) { p.MaxMatinsTravailles = p.MaxApresMidisTravailles = 8; });
        ContraintesClasse([](C &p) { p.MaxMatinsTravailles = p.MaxApresMidisTravailles = 8; });
        // Must come after the two baseline calls: the "prof 7 matins" case lowers the 8 to 7, and
        // a baseline applied later would put 8 back and lose bit 4.
        c.Changer(*this);
        const TypeContraintesPresentes p = ChercherContraintesPresentes(*Base);
        // Equality on the whole field, not a test of one bit, so a case also fails when its change
        // raises a second bit.
        EXPECT_EQ(p.ContraintesRessources, uint16_t(1u << c.Bit));
        EXPECT_TRUE(DiagnosticsDesContraintesPresentes(p).Contient(c.Diagnostic));
    }
}

// The kinds of the subject rules; class 0 is ignored and Rien adds no diagnostic.
TEST_F(PresentesEssai, ReglesDeMatieres) {
    Construire([&] {
        ContrainteMatieres(Division, M1, M2, Rien);
        ContrainteMatieres(Division, M1, M2, SuccessionInterdite);
    });
    TypeContraintesPresentes p = ChercherContraintesPresentes(*Base);
    // Rien is kept in the set of kinds found, although the next check shows that it leads to no
    // diagnostic.
    EXPECT_EQ(p.IncompatibilitesPresentes,
              (TypeIncompatibilitesMatiereClasse{Rien, SuccessionInterdite}));
    EXPECT_EQ(DiagnosticsDesContraintesPresentes(p), TypeDiagnostics{DiagSuccessionMatiere});

    // Replaces the kinds found in the base, so SuccessionInterdite is gone and its diagnostic must
    // go too; the result depends on the set passed in, not on the records.
    p.IncompatibilitesPresentes = {EcartDj, MaxHJournee};
    const TypeDiagnostics d = DiagnosticsDesContraintesPresentes(p);
    EXPECT_TRUE(d.Contient(DiagMatieresIncompatiblesDeuxJours));
    EXPECT_TRUE(d.Contient(DiagMaximumHoraireMatiereMatinOuSoirQ));
    EXPECT_FALSE(d.Contient(DiagSuccessionMatiere));
}
