/*
 * Checks the in-memory contact details, where two rows may share an identifier, and their
 * references to countries and cities.
 */
#include "school/eleves/CoordonneesMemoire.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Pays.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CoordonneesMemoire, IdentsPartagesEtReferences) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiCoordonneesMemoire &c = *base->XiCoordonneesMemoire;
    EXPECT_EQ(c.ModeIndexIdent(), TypeModeIndexation::modeNonUnique);
    const uint32_t pays = base->XiPays->Creer(TypePays{});
    TypeCoordonnees r{};
    r.NumeroPays = pays;
    const uint32_t a = c.Creer(r);
    // Rows read from the national files keep their identifiers, shared or not.
    TypeCoordonnees copie = c.GetExistant(a);
    // CreerArticle keeps the identifier already in the copied row, hence the non-unique index
    // checked above.
    const uint32_t b = c.CreerArticle(&copie);
    EXPECT_EQ(c.IdentDeNumero(a), c.IdentDeNumero(b));
    EXPECT_EQ(c.CoordonneesDePays(pays), (TCardinalDynArray{a, b}));
    EXPECT_TRUE(c.CoordonneesDeVille(1).isEmpty());
    // No city 99 exists, so the row is refused although its country is valid.
    r.NumeroVille = 99;
    EXPECT_THROW(c.Creer(r), EExceptionReferencementInvalide);
    // Rows a and b both refer to this country, which blocks its removal.
    EXPECT_THROW(base->XiPays->Supprimer(TCardinalDynArray{pays}),
                 EExceptionReferencementArticleSurSuppression);
}
