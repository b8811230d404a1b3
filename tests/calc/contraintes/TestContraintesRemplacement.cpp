#include "calc/contraintes/ContraintesRemplacement.h"

#include "calc/contraintes/JeuUniqueEssai.h"

#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresGrille.h"

#include <set>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A one-place course of a replacing teacher, in the substitute set, over ten places a day.
struct RemplacementEssai : TJeuUniqueEssai {
    static constexpr TypeGenreRessource GProf = TypeGenreRessource::Professeur;
    uint32_t Professeur = 0, Evalue = 0;

    void Grille(uint32_t APlacesParSequence) {
        Base->ParametresGrille->SetPlacesParSequence(APlacesParSequence);
        Base->ParametresGrille->SetSequencesParJour(10 / APlacesParSequence);
    }
    void Ecole(uint32_t ADuree, std::initializer_list<std::pair<uint32_t, uint32_t>> ACousins) {
        SemainesAB(2);
        // Monday 4 to Friday 15 September 2023: a course outside the year is not held.
        Annee(45173, 45184);
        Construire([&] {
            Professeur = Prof(u"Martin"_s);
            Evalue = Cours(ADuree, Semaines(1, 2));
            Lier(Evalue, GProf, Professeur);
            for (const auto &[place, duree] : ACousins)
                Lier(CoursPlace(duree, place, Semaines(1, 2)), GProf, Professeur);
        });
        OuvrirCalcul();
    }
    // The start places of the first day left possible on week 1.
    std::set<int32_t> PossiblesJour0() const {
        std::set<int32_t> r;
        for (int32_t p = 0; p < int32_t(PlacesParJour()); ++p)
            if (Valeurs->Possible(1, p)) r.insert(p);
        return r;
    }
};

const TypeDiagnostics DiagsHorsTrou{DiagRemplacementHorsTrou};
const TypeDiagnostics DiagsPrioriteRemplacement{DiagRemplacementHorsPriorite1,
                                                DiagRemplacementHorsPriorite2};

} // namespace

// Only a gap between two courses of the teacher's day, no longer than the course and one
// sequence, stays possible; a day without a course has no gap.
TEST_F(RemplacementEssai, DansUnTrou) {
    const struct {
        const char *Cas;
        uint32_t PlacesParSequence;
        std::initializer_list<std::pair<uint32_t, uint32_t>> Cousins;
        std::set<int32_t> Possibles;
    } cas[] = {
        {"a gap of two, one-place sequences", 1, {{1, 2}, {5, 2}}, {3, 4}},
        {"a gap of four, two-place sequences", 2, {{0, 1}, {5, 1}}, {}},
        {"a gap of three, two-place sequences", 2, {{0, 1}, {4, 1}}, {1, 2, 3}},
        {"a single course", 1, {{4, 2}}, {}},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.Cas);
        NouvelleBase();
        Grille(k.PlacesParSequence);
        Ecole(1, k.Cousins);
        CreerJeu(ncContrainteDeCousin,
                 std::make_unique<TContrainteRemplacementDansTrou>(*Base, DiagsHorsTrou), true);
        Evaluer(Evalue, Semaines(1, 2));
        EXPECT_EQ(PossiblesJour0(), k.Possibles);
        EXPECT_EQ(Interdites(Semaines(2, 2), 1).count(int32_t(PlacesParJour())), 1u);
        EXPECT_TRUE(DiagnosticEn(8, Semaines(1, 1), DiagRemplacementHorsTrou));
    }
}

// Each week has its own gaps: without the week-2 course after it, place 3 is no gap on week 2.
TEST_F(RemplacementEssai, TrousParSemaine) {
    Grille(1);
    Ecole(1, {{1, 2}});
    Construire([&] { Lier(CoursPlace(2, 5, Semaines(1, 1)), GProf, Professeur); });
    CreerJeu(ncContrainteDeCousin,
             std::make_unique<TContrainteRemplacementDansTrou>(*Base, DiagsHorsTrou), true);
    Evaluer(Evalue, Semaines(1, 2));
    EXPECT_EQ(PossiblesJour0(), (std::set<int32_t>{3, 4}));
    for (int32_t p : {3, 4}) EXPECT_FALSE(Valeurs->Possible(2, p)) << p;
}

// Switched off, the places outside a gap are only lowered by one (the constraint declared
// with DiagAucun too, so that it still applies).
TEST_F(RemplacementEssai, HorsTrouAbaisseSansDiagnostic) {
    Grille(1);
    Ecole(1, {{1, 2}, {5, 2}});
    CreerJeu(ncContrainteDeCousin,
             std::make_unique<TContrainteRemplacementDansTrou>(
                 *Base, TypeDiagnostics{DiagRemplacementHorsTrou, DiagAucun}),
             true);
    Evaluer(Evalue, Semaines(1, 2), meEvaluerCoursPlacesPossibles, nullptr, DiagsHorsTrou);
    EXPECT_TRUE(Interdites(Semaines(1, 2), 1).empty());
    for (int32_t p : {0, 7, 8}) EXPECT_EQ(Valeurs->GetValeur(1, p), -1) << p;
    for (int32_t p : {3, 4}) EXPECT_EQ(Valeurs->GetValeur(1, p), 0) << p;
}

// Each priority whose diagnostic is on keeps the course inside its records, weeks included;
// a course of two places may not run out of them.
TEST_F(RemplacementEssai, Priorites) {
    struct Ligne {
        uint32_t Debut, Fin;
        TypeGenreDisponibilite Genre;
        TypeDomaine Semaines;
    };
    const struct {
        const char *Cas;
        uint32_t Duree;
        std::vector<Ligne> Lignes;
        TypeDiagnostics Inactifs;
        std::set<int32_t> Possibles;
    } cas[] = {
        {"no priority-1 record", 1, {}, {DiagRemplacementHorsPriorite2}, {}},
        {"priority 1 only",
         1,
         {{0, 3, GD_Priorite1, DomainePlein}},
         {DiagRemplacementHorsPriorite2},
         {0, 1, 2, 3}},
        {"both priorities",
         1,
         {{0, 3, GD_Priorite1, DomainePlein}, {2, 5, GD_Priorite2, DomainePlein}},
         {},
         {2, 3}},
        {"two places inside the record",
         2,
         {{0, 3, GD_Priorite1, DomainePlein}},
         {DiagRemplacementHorsPriorite2},
         {0, 1, 2}},
        {"a record of the other week",
         1,
         {{0, 3, GD_Priorite1, Semaines(2, 2)}},
         {DiagRemplacementHorsPriorite2},
         {}},
        {"both off", 1, {}, DiagsPrioriteRemplacement, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.Cas);
        NouvelleBase();
        Grille(1);
        Ecole(k.Duree, {});
        Construire([&] {
            for (const Ligne &l : k.Lignes)
                Base->XiDisponibilite->Creer(TypeDisponibilite{
                    0, GA_Professeur, Professeur, l.Debut, l.Fin, l.Genre, l.Semaines});
        });
        CreerJeu(
            ncContrainteDeRessource,
            std::make_unique<TContraintePrioriteRemplacementProf>(*Base, DiagsPrioriteRemplacement),
            true);
        Evaluer(Evalue, Semaines(1, 2), meEvaluerCoursPlacesPossibles, nullptr, k.Inactifs);
        std::set<int32_t> possibles;
        for (int32_t p = 0; p + int32_t(k.Duree) <= int32_t(PlacesParJour()); ++p)
            if (Valeurs->Possible(1, p)) possibles.insert(p);
        EXPECT_EQ(possibles, k.Possibles);
    }
    // The last case left the diagnostics on: the first priority is named at a place outside.
    NouvelleBase();
    Grille(1);
    Ecole(1, {});
    CreerJeu(
        ncContrainteDeRessource,
        std::make_unique<TContraintePrioriteRemplacementProf>(*Base, DiagsPrioriteRemplacement),
        true);
    Evaluer(Evalue, Semaines(1, 2));
    EXPECT_TRUE(DiagnosticEn(4, Semaines(1, 1), DiagRemplacementHorsPriorite1));
    EXPECT_TRUE(DiagnosticEn(4, Semaines(1, 1), DiagRemplacementHorsPriorite2));
}
