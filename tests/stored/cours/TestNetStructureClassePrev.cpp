#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetStructureClassePrev.h"

#include "school/personnels/Discipline.h"

#include <gtest/gtest.h>

namespace {
const QString KTagStructureClassePrev = QStringLiteral("STRUCTURECLASSEPREV");
}

// A structure of a discipline with its counts, and one of none still uncounted.
TEST(NetStructureClassePrev, AllerRetour) {
    TBasesEcole b;
    TypeDiscipline d{};
    d.Nom = QStringLiteral("L0100");
    d.Libelle = QStringLiteral("Philosophie é");
    TXiStructureClassePrev &t = *b.Base->XiStructureClassePrev;
    t.Creer(TypeStructureClassePrev{0, b.Base->XiDiscipline->Creer(d), 28, gdpDedoublee, 3});
    TypeStructureClassePrev sans;
    t.ValeursParDefautDe(sans);
    sans.GenreDuree = gdpReduite;
    t.Creer(sans);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// The discipline may be 0; one that names no row is the reference error.
TEST(NetStructureClassePrev, Discipline) {
    for (const uint32_t ident : {0u, 77u}) {
        SCOPED_TRACE(ident);
        TBasesEcole cible(false);
        const QString erreurs = cible.Lire(
            FichierAncien(KTagStructureClassePrev,
                          QList{TypeNetStructureClassePrev{1, ident, 12, gdpClasse, 2}}));
        EXPECT_EQ(erreurs.contains(QStringLiteral("TXiDiscipline")), ident != 0)
            << erreurs.toStdString();
        const TCardinalDynArray n = cible.Base->XiStructureClassePrev->TousLesNumeros();
        ASSERT_EQ(n.size(), 1);
        const TypeStructureClassePrev *s =
            cible.Base->XiStructureClassePrev->GetArticleExistant(n[0]);
        EXPECT_EQ(s->NumeroDiscipline, 0u);
        EXPECT_EQ(s->Effectif, 12);
        EXPECT_EQ(s->NombreStructures, 2u);
    }
}

// Stored from 20 in a Dizudo base, 12 in a Dorvane one, always in a timetable one.
TEST(NetStructureClassePrev, VersionMinimaleSelonProduit) {
    EXPECT_EQ(CasStockageFaux(KTagStructureClassePrev, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                                        {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                                        {PKV_DORVANE, {11, 0, 0, 0}, false},
                                                        {PKV_DORVANE, {12, 0, 0, 0}, true},
                                                        {PKV_TAV, {1, 0, 0, 0}, true}}),
              QString());
}
