#include "calc/contraintes/ContrainteRecreation.h"

#include "calc/contraintes/JeuUniqueEssai.h"

#include "school/horaires/Recreation.h"

using namespace Qt::StringLiterals;

namespace {

struct RecreationEssai : TJeuUniqueEssai {
    uint32_t Division = 0;

    void SetUp() override {
        SemainesAB(4);
        Construire([&] {
            Division = Classe(u"6A"_s);
            Base->XiRecreation->Creer(TypeRecreation{0, u"R"_s, 2, true, OCR_Utilisateur});
            Base->XiRecreation->Creer(TypeRecreation{0, u"R2"_s, 5, false, OCR_Utilisateur});
        });
        OuvrirCalcul();
    }
    uint32_t CoursDeClasse(uint32_t ADuree, bool AAvecInterClasse) {
        uint32_t c = 0;
        Construire([&] {
            c = CreerCours(*Base, Semaines(1, 4), [&](TypeCours &r) {
                r.Duree = ADuree;
                r.AvecInterClasse = AAvecInterClasse;
            });
            Lier(c, TypeGenreRessource::Classe, Division);
        });
        return c;
    }
};

} // namespace

// A course of several places starting just before the active recess is forbidden, on every
// day; one starting at it is not; a one-place course, a course not marked and an inactive
// recess change nothing.
TEST_F(RecreationEssai, CoursAChevalSurLaRecreation) {
    struct Cas {
        uint32_t Duree;
        bool AvecInterClasse;
        std::set<int32_t> Interdites; // offsets in the day
    };
    for (const Cas &k :
         {Cas{2, true, {1}}, Cas{3, true, {0, 1}}, Cas{1, true, {}}, Cas{2, false, {}}}) {
        const uint32_t cours = CoursDeClasse(k.Duree, k.AvecInterClasse);
        CreerJeu(ncContrainteDeRessource,
                 std::make_unique<TContrainteRecreation>(*Base, TypeDiagnostics{DiagRecreation}));
        Evaluer(cours, Semaines(1, 4));
        std::set<int32_t> attendues;
        for (uint32_t j = 0; j < PlacesParCycle() / PlacesParJour(); ++j)
            for (int32_t o : k.Interdites) attendues.insert(int32_t(j * PlacesParJour()) + o);
        EXPECT_EQ(Interdites(Semaines(1, 4), k.Duree), attendues) << k.Duree;
        for (int32_t p : attendues) EXPECT_TRUE(DiagnosticEn(p, Semaines(1, 1), DiagRecreation));
    }
}
