#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetFonctionPersonnel.h"

#include "school/personnels/FonctionPersonnel.h"

#include <gtest/gtest.h>

using enum TypeOrigineCreationFonctionPersonnel;

namespace {

const TypeFonctionPersonnel *FonctionDIdent(const TBasesEcole &AB, uint32_t AIdent) {
    const uint32_t n = AB.Base->XiFonctionPersonnel->NumeroDeIdent(AIdent);
    return n ? AB.Base->XiFonctionPersonnel->GetArticleExistant(n) : nullptr;
}

} // namespace

TEST(NetFonctionPersonnel, AllerRetour) {
    TBasesEcole b;
    b.Base->XiFonctionPersonnel->Creer(TypeFonctionPersonnel{
        0, OCFP_Utilisateur, QStringLiteral("Intendant 😀"), FP_Administratif});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 a function of the genre "other" naming a school nurse, in any case, with or
// without the grave accent, becomes the nurse's; naming a doctor, the doctor's; both, the
// nurse's. Other genres keep their ordinal.
TEST(NetFonctionPersonnel, FormeAvant26) {
    const struct {
        const char16_t *nom;
        TypeGenreFonctionPersonnelAvant26_0_0 genre;
        const char16_t *nomLu;
        TypeOrigineCreationFonctionPersonnel origine;
        TypeGenreFonctionPersonnel genreLu;
    } cas[] = {
        {u"infirmiere scolaire", FP_Autre26_0_0, u"Infirmier(e)", OCFP_Infirmier, FP_Medical},
        {u"INFIRMIÈRE", FP_Autre26_0_0, u"Infirmier(e)", OCFP_Infirmier, FP_Medical},
        {u"Les infirmières", FP_Autre26_0_0, u"Infirmier(e)", OCFP_Infirmier, FP_Medical},
        {u"Médecin", FP_Autre26_0_0, u"Médecin scolaire", OCFP_Medecin, FP_Medical},
        {u"medecin et infirmiere", FP_Autre26_0_0, u"Infirmier(e)", OCFP_Infirmier, FP_Medical},
        {u"Agent", FP_Autre26_0_0, u"Agent", OCFP_Utilisateur, FP_Autre},
        {u"infirmier", FP_Autre26_0_0, u"infirmier", OCFP_Utilisateur, FP_Autre},
        {u"Infirmière chef", FP_Encadrement26_0_0, u"Infirmière chef", OCFP_Utilisateur,
         FP_Encadrement},
    };
    QList<TypeNetFonctionPersonnelAvant26_0_0> fonctions;
    uint32_t ident = 100;
    for (const auto &c : cas)
        fonctions.append(TypeNetFonctionPersonnelAvant26_0_0{++ident, OCFP_UtilisateurAvant26_0_0,
                                                             QString::fromUtf16(c.nom), c.genre});
    // Read one at a time: two rows may become the same predefined function.
    ident = 100;
    for (const auto &c : cas) {
        TBasesEcole cible(false, {25, 0, 0, 0});
        cible.Lire(FichierAncien<TypeNetFonctionPersonnelAvant26_0_0>(
            QStringLiteral("FONCTIONPERSONNEL"), {fonctions[int(ident - 100)]}));
        const TypeFonctionPersonnel *lu = FonctionDIdent(cible, ++ident);
        const std::string nom = QString::fromUtf16(c.nom).toStdString();
        ASSERT_NE(lu, nullptr) << nom;
        EXPECT_EQ(lu->Nom, QString::fromUtf16(c.nomLu)) << nom;
        EXPECT_EQ(lu->OrigineCreation, c.origine) << nom;
        EXPECT_EQ(lu->GenreFonction, c.genreLu) << nom;
    }
}

// The seven functions made once and reserved (the teachers' one remembered); a user's
// function of a predefined name is taken as it is, with its origin; nothing with the flag.
TEST(NetFonctionPersonnel, FonctionsPredefinies) {
    TBasesEcole b(false);
    TXiFonctionPersonnel &t = *b.Base->XiFonctionPersonnel;
    const uint32_t cpe =
        t.Creer(TypeFonctionPersonnel{0, OCFP_Utilisateur, QStringLiteral("CPE"), FP_Autre});
    b.Base->TraiterArticlesInitiaux(TXiFonctionPersonnel::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 1);
    b.Base->TraiterArticlesInitiaux(TXiFonctionPersonnel::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 7);
    EXPECT_EQ(t.GetArticleExistant(cpe)->OrigineCreation, OCFP_Utilisateur);
    EXPECT_TRUE(t.FonctionsReservees().Contains(cpe));
    const uint32_t prof = t.NumeroDeOrigineCreation(OCFP_Professeur);
    EXPECT_EQ(t.NumeroFonctionProfesseur(), prof);
    EXPECT_EQ(
        t.GetArticleExistant(t.NumeroDeOrigineCreation(OCFP_AssistanteSociale))->GenreFonction,
        FP_Administratif);
    b.Base->TraiterArticlesInitiaux(TXiFonctionPersonnel::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 7);
}
