/*
 * Covers the table of lateness reasons: display order, the protected "not yet known" row, default
 * values and the values tied to predefined origins. The local helper takes a predefined row,
 * replaces its label and creates it, so the tests start from what the table itself supplies.
 * Labels are compared without regard to case, both for uniqueness and for the display order.
 */
#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/OrigineCreationMotifRetard.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
uint32_t Motif(TXiMotifRetard &M, TypeOrigineCreationMotifRetard AOrigine,
               const QString &ALibelle) {
    TypeMotifRetard r = M.ArticlePredefini(AOrigine);
    r.Libelle = ALibelle;
    return M.Creer(r);
}
} // namespace

TEST(MotifRetard, NonEncoreConnuEtAffichage) {
    using enum TypeOrigineCreationMotifRetard;
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiMotifRetard &M = *base->XiMotifRetard;
    const uint32_t transport = Motif(M, OCMR_Expl_ProblemeDeTransport, u"PROBLEME DE TRANSPORT"_s);
    const uint32_t divers = Motif(M, OCMR_Expl_Divers, u"divers"_s);
    const uint32_t inconnu = Motif(M, OCMR_Expl_MotifNonEncoreConnu, u"Motif non encore connu"_s);
    // After the "not yet known" row, "divers" precedes "PROBLEME DE TRANSPORT". A comparison by
    // character code would reverse them, as capitals come before small letters.
    EXPECT_EQ(M.IndexAffichage().Numeros(), (TCardinalDynArray{inconnu, divers, transport}));
    EXPECT_EQ(M.NumeroMotifNonEncoreConnu(), inconnu);
    EXPECT_FALSE(M.EstSupprimable(inconnu));
    EXPECT_TRUE(M.EstModifiable(inconnu));
    EXPECT_TRUE(M.EstSupprimable(divers));
    // A number without a row gives false here, not an exception.
    EXPECT_FALSE(M.EstSupprimable(999));
    // Only case differs: refused.
    EXPECT_THROW(Motif(M, OCMR_Utilisateur, u"DIVERS"_s), EExceptionCreationImpossible);

    TypeMotifRetard r;
    M.ValeursParDefautDe(r);
    EXPECT_EQ(r.Couleur, 0x00FFFF);
    EXPECT_FALSE(r.Recevable);
}

TEST(MotifRetard, ArticlePredefini) {
    using enum TypeOrigineCreationMotifRetard;
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiMotifRetard &M = *base->XiMotifRetard;
    const struct {
        TypeOrigineCreationMotifRetard origine;
        bool regle, parents;
    } cas[] = {
        {OCMR_Expl_RDVCOP, true, false},
        {OCMR_Expl_RaisonFamilliale, false, true},
        {OCMR_Expl_ConvocationAdministrative, true, false},
        {OCMR_Expl_MotifNonEncoreConnu, false, false},
        {OCMR_Utilisateur, false, false},
    };
    for (const auto &c : cas) {
        const TypeMotifRetard r = M.ArticlePredefini(c.origine);
        EXPECT_EQ(r.RegleAdministrativement, c.regle) << int(c.origine);
        EXPECT_EQ(r.ADispositionParents, c.parents) << int(c.origine);
        // Recevable stays false for the origins listed, even where RegleAdministrativement is
        // true: the two fields are set independently.
        EXPECT_FALSE(r.Recevable) << int(c.origine);
    }
}
