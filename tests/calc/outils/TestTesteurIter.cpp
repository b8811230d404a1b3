#include "calc/EcoleCalculEssai.h"

#include "calc/outils/TesteurIter.h"
#include "calc/traces/TracesCalculateur.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/parametres/ParametresGrille.h"

#include <QTextStream>

#include <memory>
#include <vector>

namespace {

std::vector<uint32_t> Tout(const TIter<uint32_t> &A) {
    std::vector<uint32_t> r;
    for (const uint32_t e : A) r.push_back(e);
    return r;
}

// Every place of the cycle but those of AInterdites.
std::vector<uint32_t> Sauf(uint32_t APlaces, std::vector<uint32_t> AInterdites) {
    std::vector<uint32_t> r;
    for (uint32_t p = 0; p < APlaces; ++p)
        if (std::find(AInterdites.begin(), AInterdites.end(), p) == AInterdites.end())
            r.push_back(p);
    return r;
}

struct TTesteurIterEssai : TEcoleCalculEssai {
    uint32_t Prof = 0, Places = 0;
    void SetUp() override {
        SemainesAB(4);
        Places = Base->ParametresGrille->GetPlacesParCycle();
        ASSERT_GT(Places, 20u);
        Construire([&] { Prof = TEcoleCalculEssai::Prof(QStringLiteral("Martin")); });
    }
    uint32_t APlacer(uint32_t ADuree, uint32_t ARessource, TypeGenreRessource AGenre) {
        const uint32_t c = Cours(ADuree, Semaines(1, 4));
        Lier(c, AGenre, ARessource, Semaines(1, 4));
        return c;
    }
    uint32_t Place(uint32_t ADuree, uint32_t APlace, uint32_t ARessource, TypeGenreRessource AGenre,
                   TypeDomaine ADomaine = Semaines(1, 4)) {
        const uint32_t c = CoursPlace(ADuree, APlace, Semaines(1, 4));
        Lier(c, AGenre, ARessource, ADomaine);
        return c;
    }
};

} // namespace

// A placed course of duration 2 at place 10 forbids the starts 8 to 11 of a course of
// duration 3; a cousin at place 1 forbids the start 0 of a course of duration 2; cousins over
// other weeks, fathers and courses off the grid forbid nothing; linked class parts do.
TEST_F(TTesteurIterEssai, PlacesPossibles) {
    const auto gp = TypeGenreRessource::Professeur;
    uint32_t trois = 0, deux = 0, partie = 0;
    Construire([&] {
        trois = APlacer(3, Prof, gp);
        Place(2, 10, Prof, gp);
        // Cousins that do not count.
        Place(1, 30, Prof, gp, Semaines(5, 6));
        const uint32_t pere = Pere(1, Semaines(1, 4));
        Lier(pere, gp, Prof);
        APlacer(1, Prof, gp);

        const uint32_t autre = TEcoleCalculEssai::Prof(QStringLiteral("Durand"));
        deux = APlacer(2, autre, gp);
        Place(1, 1, autre, gp);

        const uint32_t classe = Classe(QStringLiteral("6A"));
        const uint32_t p1 = Partie(classe, QStringLiteral("G1"));
        const uint32_t p2 = Partie(classe, QStringLiteral("G2"));
        Base->XiRelationPartiesDeClasse->Creer(TypeRelationPartiesDeClasse{0, p1, p2, false});
        partie = APlacer(1, p1, TypeGenreRessource::PartieDivision);
        Place(1, 20, p2, TypeGenreRessource::PartieDivision);
    });
    const TTesteurIter t(*Base);
    EXPECT_EQ(Tout(t.CalculerPlacesPossibles(trois)), Sauf(Places, {8, 9, 10, 11}));
    EXPECT_EQ(Tout(t.CalculerPlacesPossibles(deux)), Sauf(Places, {0, 1}));
    EXPECT_EQ(Tout(t.CalculerPlacesPossibles(partie)), Sauf(Places, {20}));
}

// Only the normal simple courses still to place get a pair, in order; a course whose every
// start is taken gets none. The trace of the test has its lines in order.
TEST_F(TTesteurIterEssai, CoursPlacablesEtTrace) {
    const auto gp = TypeGenreRessource::Professeur;
    uint32_t libre = 0, bloque = 0;
    Construire([&] {
        libre = APlacer(1, Prof, gp);
        Place(1, 0, Prof, gp);
        const uint32_t autre = TEcoleCalculEssai::Prof(QStringLiteral("Durand"));
        bloque = APlacer(1, autre, gp);
        Place(Places, 0, autre, gp);
    });
    const TTesteurIter t(*Base);
    std::vector<uint32_t> cours;
    for (const TypePlacesPossiblesCours &p : t.PlacesPossiblesParCoursNP()) {
        cours.push_back(p.first);
        // The emptiness test left the places restarted.
        EXPECT_EQ(Tout(p.second), Sauf(Places, {0}));
    }
    EXPECT_EQ(cours, (std::vector<uint32_t>{libre}));
    EXPECT_TRUE(Tout(t.CalculerPlacesPossibles(bloque)).empty());

    QString texte;
    TTracesCalculateur &traces = *TracesCalculateur();
    traces.SetStream(std::make_unique<QTextStream>(&texte));
    DbgTestPerfIter(*Base);
    traces.SetStream(nullptr);
    const QStringList lignes = texte.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 8) << texte.toStdString();
    EXPECT_EQ(lignes[0], QStringLiteral("Début PlacesPossiblesParCoursNP"));
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("fin appel PlacesPossiblesParCoursNP, ")));
    EXPECT_TRUE(lignes[2].startsWith(QStringLiteral("Cours %1 :  1, 2,").arg(libre)));
    EXPECT_TRUE(lignes[3].startsWith(QStringLiteral("fin parcours PlacesPossiblesParCoursNP, ")));
    EXPECT_EQ(lignes[4], QStringLiteral("Début CoursPlacables"));
    EXPECT_TRUE(lignes[5].startsWith(QStringLiteral("fin appel CoursPlacables, ")));
    EXPECT_EQ(lignes[6], QStringLiteral("Cours plaçables :  %1,").arg(libre));
    EXPECT_TRUE(lignes[7].startsWith(QStringLiteral("fin parcours CoursPlacables, ")));
}

// Without courses to place: no "fin appel" line, the placeable line alone.
TEST_F(TTesteurIterEssai, SansCoursAPlacer) {
    QString texte;
    TTracesCalculateur &traces = *TracesCalculateur();
    traces.SetStream(std::make_unique<QTextStream>(&texte));
    DbgTestPerfIter(*Base);
    traces.SetStream(nullptr);
    EXPECT_EQ(texte.split(u'\n', Qt::SkipEmptyParts).size(), 5) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("fin appel")));
    EXPECT_TRUE(texte.contains(QStringLiteral("\nCours plaçables : \n")));
}
