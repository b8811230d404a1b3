#include "calc/contraintes/ContraintePoidsPedagogiques.h"

#include "calc/contraintes/JeuUnitaireEssai.h"

#include "school/cours/Cours.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

using namespace Qt::StringLiterals;

namespace {

// Ten places a day in sequences of two, the morning 0 to 5; a class where the subject Lourd
// weighs 4 and Leger 2, and a teacher.
struct PoidsEssai : TJeuUnitaireEssai {
    uint32_t Division = 0, Professeur = 0, Lourd = 0, Leger = 0;

    void SetUp() override {
        SemainesAB(4);
        GrilleSequencesDeDeux(6);
        Construire([&] {
            Division = Classe(u"6A"_s);
            Professeur = Prof(u"Martin"_s);
            Lourd = Matiere(u"Lourd"_s);
            Leger = Matiere(u"Leger"_s);
            Poids(Division, Lourd, 4);
            Poids(Division, Leger, 2);
        });
    }
    void Limites(int32_t AMatin, int32_t AJournee) {
        Base->ParametresCalculateur->SetInfosPoidsLimiteMatin(AMatin);
        Base->ParametresCalculateur->SetInfosPoidsLimiteJournee(AJournee);
    }
    uint32_t CoursDe(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMatiere,
                     uint32_t ADuree) {
        uint32_t c = 0;
        Construire([&] {
            c = Cours(ADuree, Semaines(1, 4), AMatiere);
            Lier(c, AGenre, ARessource);
        });
        return c;
    }
};

} // namespace

// A limit per sequence holds the weighted places of the half-day or the day: the cousins' and
// the course's places times their weights, up to the limit times two places a sequence.
TEST_F(PoidsEssai, LimitesDeLaClasse) {
    struct Cas {
        const char *Nom;
        int32_t Matin, Journee;
        uint32_t MatiereCours, DureeCours;
        uint32_t MatiereCousin, DureeCousin, PlaceCousin;
        std::set<uint32_t> Interdites;
        TypeDiagnostic Diag;
    };
    const std::vector<Cas> cas{
        // 4 x 4 + 2 x 2 = 20 places of a day limited to 10 x 2.
        {"journee atteinte", 0, 10, Leger, 2, Lourd, 4, 0, {}, DiagAucun},
        {"journee depassee", 0, 10, Leger, 3, Lourd, 4, 0, Plage(0, 7),
         DiagPoidsPedagogiquesJournee},
        // 2 x 2 + 4 = 8 in a morning limited to 2 x 2; the afternoon is free.
        {"matin depasse", 2, 0, Lourd, 1, Leger, 2, 0, Plage(0, 5), DiagPoidsPedagogiquesMatin},
        // The course alone reaches the limit: only Tuesday morning, with the cousin, is over.
        {"matin d'un autre jour", 2, 0, Lourd, 1, Leger, 2, 10, Plage(10, 15),
         DiagPoidsPedagogiquesMatin},
        {"limites negatives", -3, -1, Lourd, 1, Lourd, 5, 0, {}, DiagAucun},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        Base = CreerBaseEcoleEssai();
        SetUp();
        Limites(c.Matin, c.Journee);
        const uint32_t evalue = CoursDe(GClasse, Division, c.MatiereCours, c.DureeCours);
        CoursPlaceDe(GClasse, Division, c.DureeCousin, c.PlaceCousin, c.MatiereCousin);
        CreerJeu(std::make_unique<TContraintePoidsPedagogiques>(*Base));
        Evaluer(evalue, Semaines(1, 4));
        EXPECT_EQ(Interdites(Semaines(1, 4), c.DureeCours), c.Interdites);
        for (const uint32_t p : c.Interdites)
            EXPECT_TRUE(Valeurs->DiagnosticsALaPlace(int32_t(p), Semaines(1, 4)).Contient(c.Diag))
                << p;
    }
}

// Only classes and class parts carry weight limits: a teacher's day is never weighed.
TEST_F(PoidsEssai, ProfesseurNonConcerne) {
    Limites(1, 1);
    const uint32_t evalue = CoursDe(GProf, Professeur, Lourd, 1);
    CoursPlaceDe(GProf, Professeur, 4, 0, Lourd);
    CreerJeu(std::make_unique<TContraintePoidsPedagogiques>(*Base));
    Evaluer(evalue, Semaines(1, 4));
    EXPECT_TRUE(Interdites(Semaines(1, 4), 1).empty());
}
