/*
 * Checks the rules on homework-book categories and on the course contents filed under them. The
 * origin of a category decides whether it may be changed or deleted, and a predefined origin can
 * be used once, which lets it be looked up by origin. Labels are unique apart from case, with
 * accents counting, while searches can be told to ignore accents. Contents come last because they
 * refer to categories and then block their deletion.
 */
#include "school/cahierdetextes/CategorieCahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cahierdetextes/OrigineCreationCategorieCahierDeTexte.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Base is declared before K, which is bound to a table inside it; reversing them would read Base
// before it is built.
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

    // One category of each origin; a user's may be repeated.
    struct Cas {
        TypeOrigineCreationCategorieCahierDeTexte origine;
        const char16_t *libelle;
        bool modifiable, supprimable;
    };
    // Row positions matter: numeros follows this order, and the checks after the loop rely on
    // index 1 for Cours, 3 for Devoir and 7 for Évaluation.
    const Cas cas[] = {
        {OCCCDT_Utilisateur, u"Sortie", true, true},
        {OCCCDT_Pre_Cours, u"Cours", false, false},
        {OCCCDT_Pre_Correction, u"Correction", false, false},
        {OCCCDT_Pre_Devoir, u"Devoir", true, false},
        {OCCCDT_Pre_Interro, u"Interrogation", false, false},
        {OCCCDT_Pre_TD, u"TD", false, false},
        {OCCCDT_Pre_TP, u"TP", false, false},
        {OCCCDT_Pre_Evaluation, u"Évaluation", true, false},
        {OCCCDT_Pre_EPI, u"EPI", false, false},
        {OCCCDT_Pre_AP, u"AP", false, false},
    };
    uint32_t numeros[std::size(cas)];
    for (size_t i = 0; i < std::size(cas); ++i)
        numeros[i] = Categorie(cas[i].origine, QString::fromUtf16(cas[i].libelle));
    // A second user category is accepted because its label differs; its origin may repeat.
    const uint32_t autre = Categorie(OCCCDT_Utilisateur, u"Exposé"_s);
    EXPECT_NE(autre, numeros[0]);

    for (size_t i = 0; i < std::size(cas); ++i) {
        const Cas &c = cas[i];
        const QString libelle = QString::fromUtf16(c.libelle);
        // The two rights are separate: Devoir and Évaluation can be modified but not deleted,
        // whereas the other predefined rows allow neither.
        EXPECT_EQ(K.EstModifiable(numeros[i]), c.modifiable) << libelle.toStdString();
        EXPECT_EQ(K.EstSupprimable(numeros[i]), c.supprimable) << libelle.toStdString();
        if (c.origine == OCCCDT_Utilisateur) continue;
        // A second category of one predefined origin is refused; users' are not indexed.
        EXPECT_EQ(K.NumeroCategoriePredefinie(c.origine), numeros[i]) << libelle.toStdString();
        // The suffix makes the label new, so the refusal can come only from the repeated origin
        // and not from a duplicate label.
        EXPECT_THROW(Categorie(c.origine, libelle + u" bis"_s), EExceptionCreationImpossible)
            << libelle.toStdString();
    }
    // User categories have no single number to return, so their origin gives 0, the same answer as
    // nothing found.
    EXPECT_EQ(K.NumeroCategoriePredefinie(OCCCDT_Utilisateur), 0u);
    EXPECT_EQ(K.NumeroCategorieCours(), numeros[1]);
    EXPECT_EQ(K.NumeroCategorieDevoirOuEvaluation(false), numeros[3]);
    EXPECT_EQ(K.NumeroCategorieDevoirOuEvaluation(true), numeros[7]);
    EXPECT_FALSE(K.EstModifiable(999));
    EXPECT_FALSE(K.EstSupprimable(999));
}

TEST_F(TCategorieEssai, Libelles) {
    const uint32_t sansAccent = Categorie(OCCCDT_Utilisateur, u"Expose"_s);
    // Labels differing only by an accent coexist; by case only, they do not.
    const uint32_t avecAccent = Categorie(OCCCDT_Utilisateur, u"Exposé"_s);
    EXPECT_THROW(Categorie(OCCCDT_Utilisateur, u"EXPOSE"_s), EExceptionCreationImpossible);

    // With false, case is ignored but accents count, so EXPOSE and EXPOSÉ find two different
    // categories.
    EXPECT_EQ(K.NumeroDeLibelle(u"EXPOSE"_s, false), sansAccent);
    EXPECT_EQ(K.NumeroDeLibelle(u"EXPOSÉ"_s, false), avecAccent);
    // With true, both categories match, and the lower number is expected.
    EXPECT_EQ(K.NumeroDeLibelle(u"EXPOSÉ"_s, true), std::min(sansAccent, avecAccent));
    EXPECT_EQ(K.NumeroDeLibelle(u"Autre"_s, true), 0u);
    EXPECT_EQ(K.GetLibelle(avecAccent), u"Exposé"_s);
    EXPECT_EQ(K.GetLibelle(999), QString());

    // A content's category may be 0 and must exist otherwise; it holds its category.
    TXiContenuDeCours &Contenus = *Base->XiContenuDeCours;
    // The second field is the category, so this content has none. Its title and its marked-up text
    // must come back unchanged below.
    const uint32_t sans = Contenus.Creer(TypeContenuDeCours{0, 0, u"Titre"_s, u"<p>x</p>"_s});
    const uint32_t avec = Contenus.Creer(TypeContenuDeCours{0, avecAccent, u"T2"_s, QString()});
    EXPECT_THROW(Contenus.Creer(TypeContenuDeCours{0, 999, QString(), QString()}),
                 EExceptionReferencementInvalide);
    EXPECT_EQ(Contenus.NumerosDeCategorie(avecAccent), TableauCardinal({avec}));
    EXPECT_EQ(Contenus.GetNumeroCategorie(sans), 0u);
    EXPECT_EQ(Contenus.GetTitre(sans), u"Titre"_s);
    EXPECT_EQ(Contenus.GetLibelle(sans), u"<p>x</p>"_s);
    EXPECT_EQ(Contenus.GetTitre(999), QString());
    // The content in avec refers to this category, which is enough to block the deletion.
    EXPECT_THROW(K.Supprimer(TableauCardinal({avecAccent})),
                 EExceptionReferencementArticleSurSuppression);
}
