/*
 * Checks that creating a source under a name already taken returns the existing one, and that
 * deleting a source removes its own identifiers and no other source's.
 */
#include "services/identifiants/IdentifiantsEssai.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ServiceSourceIdentifiant : ::testing::Test, TIdentifiantsEssai {};

} // namespace

TEST_F(ServiceSourceIdentifiant, CreerRendLaSourceDuMemeNom) {
    uint32_t n = 0;
    Sources->Creer(u"Partenaire"_s, u"autre"_s, gsiServicesCloud, n);
    // The name alone decides the match: another identifier and another kind were passed, yet the
    // stored source keeps P1.
    EXPECT_EQ(n, Source);
    EXPECT_EQ(Base->XiSourceIdentifiant->GetExistant(Source).IdentifiantInterne, u"P1"_s);
    // Names are compared with their case, so a lower-case p makes a second source.
    Sources->Creer(u"partenaire"_s, {}, gsiPartenaire, n);
    EXPECT_NE(n, Source);
}

TEST_F(ServiceSourceIdentifiant, SupprimerEmporteSesIdentifiants) {
    uint32_t autre = 0;
    Sources->Creer(u"ENT"_s, {}, gsiDelegationAuthentification, autre);
    Ids->CreerOuModifier(ClasseA, RP_Classe, Source, Id(u"a"_s));
    Ids->CreerOuModifier(ClasseB, RP_Classe, Source, Id(u"b"_s));
    Ids->CreerOuModifier(ClasseA, RP_Classe, autre, Id(u"c"_s));
    Sources->Supprimer(Source);
    EXPECT_FALSE(Base->XiSourceIdentifiant->Existe(Source));
    EXPECT_TRUE(Base->XiIdSourceIdentifiant->IdentifiantsDeSource(Source).isEmpty());
    EXPECT_EQ(Base->XiIdSourceIdentifiant->IdentifiantsDeSource(autre).size(), 1);
    // Deleting is not repeatable: a number already gone throws.
    EXPECT_THROW(Sources->Supprimer(Source), EExceptionArticleInexistant);
}
