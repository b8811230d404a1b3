#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetObjetDossier.h"

#include "school/viescolaire/ObjetDossier.h"

#include "data/verification/ErreursVerification.h"
#include "school/viescolaire/SousCategorieObjetDossier.h"

#include <gtest/gtest.h>

namespace {

uint32_t ObjetDeLibelle(const TXiObjetDossier &A, const QString &ALibelle) {
    for (const uint32_t n : A.TousLesNumeros())
        if (A.GetArticleExistant(n)->Libelle == ALibelle) return n;
    return 0;
}

// The sub-categories have no stored form yet: the one of harm to property made by hand.
uint32_t SousCategorieBiens(TBaseEcoleEssai &ABase) {
    if (const uint32_t n =
            ABase.XiSousCategorieObjetDossier->NumeroDeOrigineCreation(OCSCOD_AtteintesAuxBiens))
        return n;
    return ABase.XiSousCategorieObjetDossier->Creer(TypeSousCategorieObjetDossier{
        0, OCSCOD_AtteintesAuxBiens, QStringLiteral("Atteintes aux biens")});
}

} // namespace

TEST(NetObjetDossier, AllerRetour) {
    TBasesEcole b;
    TypeObjetDossier o = b.Base->XiObjetDossier->Defaut();
    o.Libelle = QStringLiteral("Racket 😀");
    o.GenreCategorieDossier = CD_Comportement;
    o.NumeroSousCategorieObjetDossier =
        b.Base->XiSousCategorieObjetDossier->NumeroDeOrigineCreation(OCSCOD_AtteintesAuxBiens);
    o.DossierObligatoire = o.Historique = true;
    o.Couleur = 0x102030;
    b.Base->XiObjetDossier->Creer(o);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 26 the sub-category was a genre: once the base is read, each object gets the
// sub-category of the origin of that rank (none for 0, none when the base lacks it); a genre
// beyond the four keeps none and is reported. Below 2017 no object is past.
TEST(NetObjetDossier, FormesAnciennes) {
    TBasesEcole cible(false, {25, 0, 0, 0});
    SousCategorieBiens(*cible.Base);
    const struct {
        const char16_t *libelle;
        uint32_t genre;
        uint32_t sousCategorie;
    } cas[] = {
        {u"Vols", 3,
         cible.Base->XiSousCategorieObjetDossier->NumeroDeOrigineCreation(
             OCSCOD_AtteintesAuxBiens)},
        {u"Dissipation", 0, 0},
        {u"Bizarre", 9, 0},
    };
    QList<TypeNetObjetDossierAvant26_0_0> stockes;
    for (const auto &c : cas) {
        TypeNetObjetDossierAvant26_0_0 r{};
        r.Ident = uint32_t(stockes.size() + 10);
        r.OrigineCreation = 0x100; // only the low byte is the origin
        r.GenreCategorieDossier = CD_Comportement;
        r.GenreSousCategorieDossier = c.genre;
        r.Libelle = QString::fromUtf16(c.libelle);
        stockes.append(r);
    }
    const QString erreurs = cible.Lire(FichierAncien(QStringLiteral("OBJETDOSSIER"), stockes));
    // The post-read converters are the base's reading's; run them as it does.
    TPtr<IErreur> conversion;
    cible.Net->Convertisseurs()->TraiterPostLecture(conversion);
    const QString texte = TexteErreur(conversion);
    EXPECT_TRUE(texte.contains(u"Objet 12 : sous-catégorie inconnue 9"_qs)) << texte.toStdString();
    const TXiObjetDossier &t = *cible.Base->XiObjetDossier;
    for (const auto &c : cas) {
        const uint32_t n = ObjetDeLibelle(t, QString::fromUtf16(c.libelle));
        ASSERT_NE(n, 0u);
        EXPECT_EQ(t.GetArticleExistant(n)->NumeroSousCategorieObjetDossier, c.sousCategorie);
        EXPECT_EQ(t.GetArticleExistant(n)->OrigineCreation, OCOD_Utilisateur);
        EXPECT_FALSE(t.GetHistorique(n));
    }
    EXPECT_NE(cas[0].sousCategorie, 0u);
}

// A new base gets the twenty-seven objects once, the posting's number kept; a table that held
// one gets only the three of every base; a user's "Violence physique" becomes the predefined
// one with its sub-category; checking only still keeps the posting's number.
TEST(NetObjetDossier, ObjetsPredefinis) {
    {
        TBasesEcole b(false);
        SousCategorieBiens(*b.Base);
        const TXiObjetDossier &t = *b.Base->XiObjetDossier;
        for (int passe = 0; passe < 2; ++passe) {
            b.Base->TraiterArticlesInitiaux(TXiObjetDossier::ClassType(), false);
            EXPECT_EQ(t.NombreArticles(), 27);
        }
        EXPECT_EQ(t.NumeroObjetEnvoiCourrier(), ObjetDeLibelle(t, u"Envoi courrier"_qs));
        const uint32_t vols = t.NumeroDeOrigineCreation(OCOD_Expl_Comportement_Vols);
        EXPECT_EQ(t.GetArticleExistant(vols)->NumeroSousCategorieObjetDossier,
                  SousCategorieBiens(*b.Base));
        EXPECT_TRUE(t.GetDossierObligatoire(vols));
    }
    TBasesEcole b(false);
    TXiObjetDossier &t = *b.Base->XiObjetDossier;
    TypeObjetDossier o = t.Defaut();
    o.Libelle = QStringLiteral("Violence physique");
    o.GenreCategorieDossier = CD_Comportement;
    const uint32_t violence = t.Creer(o);
    o.Libelle = QStringLiteral("Envoi courrier");
    o.GenreCategorieDossier = CD_Stage;
    const uint32_t envoi = t.Creer(o);
    b.Base->TraiterArticlesInitiaux(TXiObjetDossier::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 2);
    EXPECT_EQ(t.NumeroObjetEnvoiCourrier(), envoi);
    b.Base->TraiterArticlesInitiaux(TXiObjetDossier::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 4);
    EXPECT_EQ(t.GetArticleExistant(envoi)->OrigineCreation, OCOD_Pre_Stage_EnvoieCourrier);
    EXPECT_EQ(t.GetArticleExistant(violence)->OrigineCreation, OCOD_Utilisateur);
}
