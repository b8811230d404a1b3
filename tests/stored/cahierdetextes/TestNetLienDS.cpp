#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetLienDS.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/LienDS.h"

#include <gtest/gtest.h>

namespace {

// A homework-book entry; a base read into gets the source's from the file.
uint32_t CahierLienDS(TBaseEcoleEssai &ABase) {
    return ABase.XiCahierDeTexte->Creer(
        TypeCahierDeTexte{0, 0, -1, true, QStringLiteral("Privé"), 0});
}

} // namespace

TEST(NetLienDS, AllerRetour) {
    TBasesEcole b;
    const uint32_t cahier = CahierLienDS(*b.Base);
    b.Base->XiLienDS->Creer(TypeLienDS{0, cahier, tGL_Devoir, 0, eDS_ACorriger});
    b.Base->XiLienDS->Creer(TypeLienDS{0, cahier, tGL_Evaluation, 0, eDS_Corriger});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// A genre byte of 2 reads with no link and one error; the entry is still translated.
TEST(NetLienDS, GenreInconnu) {
    TBasesEcole cible(false);
    const uint32_t cahier = CahierLienDS(*cible.Base);
    const TypeNetLienDS l{1, cible.Base->XiCahierDeTexte->IdentDeNumero(cahier), TypeGenreLienDS(2),
                          5, eDS_Prevu};
    const QString erreurs = cible.Lire(FichierAncien<TypeNetLienDS>(QStringLiteral("LIENDS"), {l}));
    EXPECT_EQ(erreurs.count(QStringLiteral("Article LienDS inexistant pour le genre")), 1)
        << erreurs.toStdString();
    const uint32_t n = cible.Base->XiLienDS->NumeroDeIdent(1);
    if (n) {
        EXPECT_EQ(cible.Base->XiLienDS->GetArticleExistant(n)->NumeroLien, 0u);
        EXPECT_EQ(cible.Base->XiLienDS->GetArticleExistant(n)->NumeroCahierDeTexte, cahier);
    }
}
