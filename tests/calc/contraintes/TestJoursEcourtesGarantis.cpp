#include "calc/contraintes/JoursEcourtesGarantis.h"

#include "calc/contraintes/JeuUniqueEssai.h"

#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TypeGenreRessource GProfJEG = TypeGenreRessource::Professeur;

// Five days of ten places and a teacher; the evaluated course and its cousins span four weeks.
struct JoursEcourtesEssai : TJeuUniqueEssai {
    void SetUp() override { SemainesAB(4); }
};

using JoursEcourtesGarantisAssouplis = JoursEcourtesEssai;

} // namespace

// Two late-start days of two places or two early-end days of two places, five working days:
// the days still shortened are protected once no day is left to spare, also when the
// guarantee is broken already; cousins inside the limits record nothing.
TEST_F(JoursEcourtesEssai, JoursGarantis) {
    struct Cas {
        const char *Nom;
        bool AuPlusTard;
        uint32_t Duree;
        std::initializer_list<std::pair<uint32_t, uint32_t>> Cousins; // place, duration
        std::set<int32_t> Attendues;
    };
    const Cas cas[] = {
        {"aucun jour à épargner", false, 1, {{0, 1}, {10, 1}, {20, 1}}, {30, 31, 40, 41}},
        {"garantie déjà rompue", false, 1, {{1, 1}, {11, 1}, {21, 1}, {31, 1}}, {40, 41}},
        {"un jour à épargner", false, 1, {{0, 1}, {10, 1}}, {}},
        {"cousins dans les limites", false, 1, {{2, 6}, {12, 6}, {22, 6}, {32, 6}}, {}},
        {"fin au plus tôt", true, 3, {{9, 1}, {19, 1}, {29, 1}}, {36, 37, 46, 47}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t evalue = 0;
        Construire([&] {
            const uint32_t professeur = Prof(QString::fromUtf8(c.Nom));
            const uint32_t n = Base->XiProfesseur->GetExistant(professeur).NumeroContraintes;
            TypeContraintesProfesseur r = Base->XiContraintesProfesseur->GetExistant(n);
            (c.AuPlusTard ? r.JoursEcourtesAuPlusTardGarantis : r.JoursEcourtesAuPlusTotGarantis) =
                2;
            (c.AuPlusTard ? r.NombreHeuresEcourteesAuPlusTard : r.NombreHeuresEcourteesAuPlusTot) =
                2;
            Base->XiContraintesProfesseur->Modifier(n, r);
            evalue = Cours(c.Duree, Semaines(1, 4));
            Lier(evalue, GProfJEG, professeur);
            for (auto [p, d] : c.Cousins)
                Lier(CoursPlace(d, p, Semaines(1, 4)), GProfJEG, professeur);
        });
        OuvrirCalcul();
        CreerJeu(ncContrainteDeCousin, std::make_unique<TContrainteJoursEcourtesGarantis>(
                                           *Base, TypeDiagnostics{DiagJoursEcourtesGarantis}));
        Evaluer(evalue, Semaines(1, 4));
        EXPECT_EQ(Interdites(Semaines(1, 4), c.Duree), c.Attendues);
        if (!c.Attendues.empty()) {
            EXPECT_TRUE(
                DiagnosticEn(*c.Attendues.begin(), Semaines(3, 3), DiagJoursEcourtesGarantis));
        }
    }
}

// A guarantee broken already (four of five days start before place 2): relaxed values record
// the violation over the first two places of every day, those of the breaking days included,
// and nowhere else.
TEST_F(JoursEcourtesGarantisAssouplis, ViolationSurLesPremieresPlaces) {
    ActiverAssouplissements();
    uint32_t evalue = 0;
    Construire([&] {
        const uint32_t professeur = Prof(u"Martin"_s);
        const uint32_t n = Base->XiProfesseur->GetExistant(professeur).NumeroContraintes;
        TypeContraintesProfesseur r = Base->XiContraintesProfesseur->GetExistant(n);
        r.JoursEcourtesAuPlusTotGarantis = 2;
        r.NombreHeuresEcourteesAuPlusTot = 2;
        Base->XiContraintesProfesseur->Modifier(n, r);
        evalue = Cours(1, Semaines(1, 4));
        Lier(evalue, GProfJEG, professeur);
        for (uint32_t p : {1u, 11u, 21u, 31u})
            Lier(CoursPlace(1, p, Semaines(1, 4)), GProfJEG, professeur);
    });
    OuvrirCalcul();
    CreerJeu(ncContrainteDeCousin, std::make_unique<TContrainteJoursEcourtesGarantis>(
                                       *Base, TypeDiagnostics{DiagJoursEcourtesGarantis}));
    TValeursPlacesAssouplies &v = ValeursAssouplies();
    Evaluer(evalue, Semaines(1, 4));
    for (int32_t p = 0; p < int32_t(PlacesParCycle()); ++p)
        EXPECT_EQ(v.NombreViolationsALaPlace(p) > 0, p % 10 < 2) << p;
    // Day 4 still starts late: its first places are relaxed, not forbidden.
    EXPECT_TRUE(v.Possible(Semaines(1, 4), 40));
    EXPECT_EQ(v.DomaineSuspect(40), Semaines(1, 4));
}
