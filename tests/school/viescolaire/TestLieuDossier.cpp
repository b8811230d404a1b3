/*
 * Checks uniqueness in two small tables, each test working on its own base from
 * CreerBaseEcoleEssai. A place's label is unique within its kind, while an actor is refused for a
 * label already held or for a predefined origin already held. Creer returns the number of the new
 * row, which the later lookups use.
 */
#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/viescolaire/ActeurDossier.h"
#include "school/viescolaire/GenreLieuDossier.h"
#include "school/viescolaire/LieuDossier.h"
#include "school/viescolaire/OrigineCreationActeurDossier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(LieuDossier, NomUniqueParGenre) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiLieuDossier &t = *base->XiLieuDossier;
    const uint32_t gymnase =
        t.Creer(TypeLieuDossier{0, OCLD_Expl_DirIzirorar_Gymnase, LD_DirIzirorar, u"Gymnase"_s});
    EXPECT_NE(t.Creer(TypeLieuDossier{0, OCLD_Utilisateur, LD_Stage, u"Gymnase"_s}), 0u);
    // The origin differs from the first row's, so the repeated pair of kind and label is what
    // causes the refusal.
    EXPECT_THROW(t.Creer(TypeLieuDossier{0, OCLD_Utilisateur, LD_DirIzirorar, u"Gymnase"_s}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(t.GetNom(gymnase), u"Gymnase"_s);
    EXPECT_EQ(t.GetNom(999), QString());
}

TEST(ActeurDossier, NomEtOrigineUniques) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiActeurDossier &t = *base->XiActeurDossier;
    const uint32_t eleve = t.Creer(TypeActeurDossier{0, OCAD_Expl_LEleve, u"L'élève"_s});
    EXPECT_THROW(t.Creer(TypeActeurDossier{0, OCAD_Utilisateur, u"L'élève"_s}),
                 EExceptionCreationImpossible);
    // The label is new here, so the clash is on the origin.
    EXPECT_THROW(t.Creer(TypeActeurDossier{0, OCAD_Expl_LEleve, u"Élève"_s}),
                 EExceptionCreationImpossible);
    // A predefined actor is an example: changed or deleted freely while no file names it.
    EXPECT_TRUE(t.EstModifiable(eleve));
    EXPECT_TRUE(t.EstSupprimable(eleve));
}
