#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetAbsenceRessource.h"

#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagAbsRes = QStringLiteral("ABSENCERESSOURCE");

uint32_t MotifAbsRes(TBaseEcoleEssai &ABase) {
    TypeMotifAbsenceRessource m = ABase.XiMotifAbsenceRessource->Defaut();
    m.Libelle = QStringLiteral("Stage 😀");
    return ABase.XiMotifAbsenceRessource->Creer(m);
}

} // namespace

TEST(NetAbsenceRessource, AllerRetour) {
    TBasesEcole b;
    TypeAbsenceRessource a = b.Base->XiAbsenceRessource->Defaut();
    a.PlaceDebut = 12;
    a.PlaceFin = 30;
    a.NumeroMotif = MotifAbsRes(*b.Base);
    a.GenreRessource = TypeGenreRessource::Professeur;
    a.NumeroRessource = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    a.MemoAbsence = QStringLiteral("Formation 😀");
    a.RepasPrevus = TypeRepasEleve{RepasSoir};
    b.Base->XiAbsenceRessource->Creer(a);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 2017 both meals are kept and no internship session made the absence; a genre beyond
// the eleven names no resource, with one error.
TEST(NetAbsenceRessource, LuAvant2017) {
    const struct {
        uint8_t genre;
        bool erreur;
    } cas[] = {{uint8_t(TypeGenreRessource::Professeur), false}, {11, true}};
    for (const auto &c : cas) {
        TBasesEcole cible(false, {27, 0, 0, 0});
        CreerReserveesDesCours(*cible.Base);
        cible.Base->TraiterArticlesInitiaux(TXiProfesseur::ClassType(), false);
        const uint32_t motif = MotifAbsRes(*cible.Base);
        const uint32_t prof = cible.Base->XiProfesseur->NumeroProfesseurNonDesigne();
        const TypeNetAbsenceRessourceAvant2017 r{
            4,
            10,
            11,
            cible.Base->XiMotifAbsenceRessource->IdentDeNumero(motif),
            TypeGenreRessource(c.genre),
            cible.Base->XiProfesseur->IdentDeNumero(prof),
            QStringLiteral("M")};
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetAbsenceRessourceAvant2017>(KTagAbsRes, {r}));
        EXPECT_EQ(erreurs.count(QStringLiteral("Article Ressource inexistant pour le genre")),
                  c.erreur ? 1 : 0)
            << erreurs.toStdString();
        const TXiAbsenceRessource &t = *cible.Base->XiAbsenceRessource;
        const uint32_t n = t.NumeroDeIdent(4);
        ASSERT_NE(n, 0u);
        const TypeAbsenceRessource *lu = t.GetArticleExistant(n);
        EXPECT_EQ(lu->RepasPrevus, (TypeRepasEleve{RepasMidi, RepasSoir}));
        EXPECT_EQ(lu->NumeroSessionDeStage, 0u);
        EXPECT_EQ(lu->NumeroMotif, motif);
        EXPECT_EQ(lu->NumeroRessource, c.erreur ? 0u : prof);
        EXPECT_EQ(lu->MemoAbsence, QStringLiteral("M"));
    }
}

TEST(NetAbsenceRessource, FormeEtVersionMinimale) {
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        const char *forme;
    } cas[] = {
        {PKV_DIZUDO, {19, 0, 0, 0}, ""},
        {PKV_DIZUDO, {20, 0, 0, 0}, "TNetAbsenceRessourceAvant2017"},
        {PKV_TAV, {15, 0, 0, 0}, "TNetAbsenceRessourceAvant2017"},
        {PKV_TAV, {2017, 0, 0, 0}, "TNetAbsenceRessource"},
    };
    for (const auto &c : cas) {
        TBasesEcole b(false, c.version, c.produit);
        TNetXi *t = b.Net->Table(KTagAbsRes);
        EXPECT_EQ(t ? t->ClassName().toStdString() : std::string(), c.forme)
            << c.version.EnChaine().toStdString();
    }
}
