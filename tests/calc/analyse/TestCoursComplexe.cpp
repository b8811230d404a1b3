/*
 * Checks how far the weeks of a father course, its children and their resources differ, then a few
 * list helpers and the access to course services. The first test runs a table of cases, building a
 * new father and child for each and comparing one grade. The second needs its order: the services
 * are asked for before the fake is installed, when they must raise, and again afterwards, when the
 * call must reach the fake.
 */
#include "calc/analyse/CoursComplexe.h"

#include "calc/EcoleCalculEssai.h"
#include "calc/FauxServicesCours.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/systeme/Path.h"

#include <gtest/gtest.h>

namespace {

struct CoursComplexe : TEcoleCalculEssai {};

TEST_F(CoursComplexe, HeterogeneiteDesDomaines) {
    const TypeDomaine annee = Semaines(1, 10), moitie = Semaines(1, 5);
    struct Cas {
        const char *nom;
        TypeGenreRessource genre;
        TypeDomaine relation;
        TypeDomaine fils;
        int32_t attendu;
    };
    // The father keeps weeks 1 to 10 in each case. A room relation on fewer weeks gives 1, the
    // same gap on a teacher gives 2, and a child with its own shorter weeks gives 2 even though
    // its relation is a room on those same weeks.
    const Cas cas[] = {
        {"tout pareil", TypeGenreRessource::Professeur, annee, annee, 0},
        {"salle a part", TypeGenreRessource::Salle, moitie, annee, 1},
        {"professeur a part", TypeGenreRessource::Professeur, moitie, annee, 2},
        {"fils a part", TypeGenreRessource::Salle, moitie, moitie, 2},
    };
    const uint32_t prof = Prof(QStringLiteral("P")), salle = Salle(QStringLiteral("S"));
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        uint32_t pere = 0;
        Construire([&] {
            pere = Pere(1, annee);
            const uint32_t fils = Fils(pere, TypeGenrePeriode::SemaineAB, 0, 1);
            TypeCours f = Base->XiCours->GetExistant(fils);
            f.DomainePotentiel = c.fils;
            Base->XiCours->Modifier(fils, f);
            Lier(fils, c.genre, c.genre == TypeGenreRessource::Salle ? salle : prof, c.relation);
        });
        EXPECT_EQ(HeterogeneiteDomainesCours(*Base, pere), c.attendu);
    }
}

TEST_F(CoursComplexe, OutilsEtAccesAuxServices) {
    const TCardinalDynArray n{3, 5, 8};
    EXPECT_TRUE(ExisteNumero(n, [](uint32_t v) { return v > 4; }));
    // The bound is strict: 8 is the largest number and is not above 8.
    EXPECT_FALSE(ExisteNumero(n, [](uint32_t v) { return v > 8; }));
    const int32_t valeurs[] = {-3, 7, 2};
    EXPECT_EQ(MaximumEntiers(valeurs), 7);
    // An empty list has no maximum, so it raises instead of returning a default.
    EXPECT_THROW(MaximumEntiers({}), EArgumentException);

    EXPECT_THROW(AccesServiceCoursBasNiveau(*Base), EProxyNonRecense_GraveNePasIgnorer);
    EXPECT_THROW(AccesServiceGestionFrequences(*Base), EProxyNonRecense_GraveNePasIgnorer);
    const TPtr<TFauxServicesCours> faux = TFauxServicesCours::Installer(*Base);
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
    Construire([&] {
        r.NumeroCours = Cours(1, Semaines(1, 2));
        r.GenreRessource = TypeGenreRessource::Salle;
        r.NumeroRessource = Salle(QStringLiteral("S"));
        r.DomaineRelation = Semaines(1, 2);
        EXPECT_NE(AccesServiceCorrectionCoursDirect(*Base)->DoCreerRelationCoursRessource_Corr(r),
                  0u);
    });
    // One call is recorded, the relation made through the service; the course and the room built
    // by the fixture add none.
    EXPECT_EQ(faux->Appels.size(), 1);
}

} // namespace
