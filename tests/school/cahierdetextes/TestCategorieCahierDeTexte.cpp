#include "school/cahierdetextes/CategorieCahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TCategorieEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiCategorieCahierDeTexte &K = *Base->XiCategorieCahierDeTexte;

    uint32_t Categorie(TypeOrigineCreationCategorieCahierDeTexte AOrigine,
                       const QString &ALibelle) {
        return K.Creer(TypeCategorieCahierDeTexte{0, AOrigine, ALibelle});
    }
};
} // namespace

TEST_F(TCategorieEssai, PredefiniesEtDroits) {
    TypeCategorieCahierDeTexte defaut;
    K.ValeursParDefautDe(defaut);
    EXPECT_EQ(defaut.OrigineCreation, OCCCDT_Utilisateur);

    const uint32_t cours = Categorie(OCCCDT_Pre_Cours, u"Cours"_s);
    const uint32_t devoir = Categorie(OCCCDT_Pre_Devoir, u"Devoir"_s);
    const uint32_t evaluation = Categorie(OCCCDT_Pre_Evaluation, u"Évaluation"_s);
    const uint32_t tp = Categorie(OCCCDT_Pre_TP, u"TP"_s);
    const uint32_t a = Categorie(OCCCDT_Utilisateur, u"Sortie"_s);
    const uint32_t b = Categorie(OCCCDT_Utilisateur, u"Exposé"_s);
    // A second category of one predefined origin is refused; users' are not indexed.
    EXPECT_THROW(Categorie(OCCCDT_Pre_TP, u"TP bis"_s), EExceptionCreationImpossible);

    EXPECT_EQ(K.NumeroCategorieCours(), cours);
    EXPECT_EQ(K.NumeroCategorieDevoirOuEvaluation(false), devoir);
    EXPECT_EQ(K.NumeroCategorieDevoirOuEvaluation(true), evaluation);
    EXPECT_EQ(K.NumeroCategoriePredefinie(OCCCDT_Pre_TP), tp);
    EXPECT_EQ(K.NumeroCategoriePredefinie(OCCCDT_Pre_AP), 0u);
    EXPECT_EQ(K.NumeroCategoriePredefinie(OCCCDT_Utilisateur), 0u);
    EXPECT_NE(a, b);

    struct Cas {
        uint32_t categorie;
        bool modifiable, supprimable;
    };
    for (const Cas &c :
         {Cas{cours, false, false}, Cas{devoir, true, false}, Cas{evaluation, true, false},
          Cas{tp, false, false}, Cas{a, true, true}, Cas{999, false, false}}) {
        EXPECT_EQ(K.EstModifiable(c.categorie), c.modifiable) << c.categorie;
        EXPECT_EQ(K.EstSupprimable(c.categorie), c.supprimable) << c.categorie;
    }
}

TEST_F(TCategorieEssai, Libelles) {
    const uint32_t sansAccent = Categorie(OCCCDT_Utilisateur, u"Expose"_s);
    // Labels differing only by an accent coexist; by case only, they do not.
    const uint32_t avecAccent = Categorie(OCCCDT_Utilisateur, u"Exposé"_s);
    EXPECT_THROW(Categorie(OCCCDT_Utilisateur, u"EXPOSE"_s), EExceptionCreationImpossible);

    EXPECT_EQ(K.NumeroDeLibelle(u"EXPOSE"_s, false), sansAccent);
    EXPECT_EQ(K.NumeroDeLibelle(u"EXPOSÉ"_s, false), avecAccent);
    EXPECT_EQ(K.NumeroDeLibelle(u"EXPOSÉ"_s, true), std::min(sansAccent, avecAccent));
    EXPECT_EQ(K.NumeroDeLibelle(u"Autre"_s, true), 0u);
    EXPECT_EQ(K.GetLibelle(avecAccent), u"Exposé"_s);
    EXPECT_EQ(K.GetLibelle(999), QString());

    // A content's category may be 0 and must exist otherwise; it holds its category.
    TXiContenuDeCours &Contenus = *Base->XiContenuDeCours;
    const uint32_t sans = Contenus.Creer(TypeContenuDeCours{0, 0, u"Titre"_s, u"<p>x</p>"_s});
    const uint32_t avec = Contenus.Creer(TypeContenuDeCours{0, avecAccent, u"T2"_s, QString()});
    EXPECT_THROW(Contenus.Creer(TypeContenuDeCours{0, 999, QString(), QString()}),
                 EExceptionReferencementInvalide);
    EXPECT_EQ(Contenus.NumerosDeCategorie(avecAccent), TableauCardinal({avec}));
    EXPECT_EQ(Contenus.GetNumeroCategorie(sans), 0u);
    EXPECT_EQ(Contenus.GetTitre(sans), u"Titre"_s);
    EXPECT_EQ(Contenus.GetLibelle(sans), u"<p>x</p>"_s);
    EXPECT_EQ(Contenus.GetTitre(999), QString());
    EXPECT_THROW(K.Supprimer(TableauCardinal({avecAccent})),
                 EExceptionReferencementArticleSurSuppression);
}
