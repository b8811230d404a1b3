/*
 * Covers the objects of pupil files and the sub-categories that group them. An object belongs to a
 * category and may name a sub-category, so the sub-category must be created first and cannot be
 * deleted while an object names it. Labels are unique within a category, and a predefined origin
 * may be held by one row. Reserved rows are locked, while example rows and user rows stay open to
 * change.
 */
#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/viescolaire/GenreCategorieDossier.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/OrigineCreationObjetDossier.h"
#include "school/viescolaire/SousCategorieObjetDossier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Builds a row without creating it, so a caller can still set further fields, such as the
// sub-category or Historique, before passing it to Creer. The table is needed here just to supply
// the default values.
TypeObjetDossier Objet(const TXiObjetDossier &ATable, TypeOrigineCreationObjetDossier AOrigine,
                       TypeGenreCategorieDossier ACategorie, const QString &ALibelle) {
    TypeObjetDossier r;
    ATable.ValeursParDefautDe(r);
    r.OrigineCreation = AOrigine;
    r.GenreCategorieDossier = ACategorie;
    r.Libelle = ALibelle;
    return r;
}
} // namespace

TEST(ObjetDossier, ReservesEtExemples) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiObjetDossier &t = *base->XiObjetDossier;
    const uint32_t alerte = t.Creer(Objet(t, OCOD_Pre_Absenteisme_SignalementALaFamille,
                                          CD_Absenteisme, u"Alerte de la famille"_s));
    const uint32_t insulte =
        t.Creer(Objet(t, OCOD_Expl_Comportement_Insulte, CD_Comportement, u"Insulte"_s));
    // The test does not create this object itself. EstSupprimable throws on a number without a
    // row, so the loop below also shows that the number returned here names a real one.
    const uint32_t envoi = t.NumeroObjetEnvoiCourrier();
    for (const uint32_t n : {alerte, envoi}) {
        EXPECT_FALSE(t.EstSupprimable(n));
        EXPECT_FALSE(t.EstModifiable(n));
    }
    EXPECT_TRUE(t.EstSupprimable(insulte));
    EXPECT_TRUE(t.EstModifiable(insulte));
    // This table throws for a missing row, where the sub-category table below answers false.
    EXPECT_THROW(t.EstSupprimable(999), EExceptionArticleInexistant);

    EXPECT_EQ(t.NumeroDeCategorieEtLibelle(CD_Comportement, u"Insulte"_s), insulte);
    // The same label in another category is another object; twice in one category refused.
    const uint32_t sante = t.Creer(Objet(t, OCOD_Utilisateur, CD_Sante, u"Insulte"_s));
    EXPECT_NE(sante, insulte);
    EXPECT_THROW(t.Creer(Objet(t, OCOD_Utilisateur, CD_Comportement, u"Insulte"_s)),
                 EExceptionCreationImpossible);
    // A second predefined row of one origin is refused, user rows are not.
    EXPECT_THROW(t.Creer(Objet(t, OCOD_Expl_Comportement_Insulte, CD_Divers, u"Injure"_s)),
                 EExceptionCreationImpossible);
    EXPECT_EQ(t.NumeroDeOrigineCreation(OCOD_Expl_Comportement_Insulte), insulte);
    // The object sante has the user origin, yet the lookup gives 0 because that origin may be
    // shared by several rows.
    EXPECT_EQ(t.NumeroDeOrigineCreation(OCOD_Utilisateur), 0u);

    TypeObjetDossier r;
    t.ValeursParDefautDe(r);
    EXPECT_EQ(r.Couleur, 0xFFFFFF);
    EXPECT_EQ(r.GenreCategorieDossier, CD_Comportement);
    EXPECT_EQ(t.GetCouleur(999), 0xFFFFFF);
    // A missing row gives CD_Aucun, which differs from the CD_Comportement that a new row starts
    // with.
    EXPECT_EQ(t.GetGenreCategorieDossier(999), CD_Aucun);
}

TEST(ObjetDossier, CategoriesEtSousCategories) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiObjetDossier &t = *base->XiObjetDossier;
    TXiSousCategorieObjetDossier &s = *base->XiSousCategorieObjetDossier;
    const uint32_t autrui =
        s.Creer(TypeSousCategorieObjetDossier{0, OCSCOD_AtteintesAAutrui, u"Autrui"_s});
    const uint32_t libre =
        s.Creer(TypeSousCategorieObjetDossier{0, OCSCOD_Utilisateur, u"Libre"_s});
    EXPECT_FALSE(s.EstSupprimable(autrui));
    EXPECT_FALSE(s.EstModifiable(autrui));
    EXPECT_TRUE(s.EstSupprimable(libre));
    EXPECT_FALSE(s.EstSupprimable(999));
    EXPECT_EQ(s.NumeroDeOrigineCreation(OCSCOD_AtteintesAAutrui), autrui);
    EXPECT_EQ(s.NumeroDeLibelle(u"Libre"_s), libre);
    // The label index ignores case.
    EXPECT_EQ(s.NumeroDeLibelle(u"LIBRE"_s), libre);
    // The whole label has to match: "Libres" does not find "Libre".
    EXPECT_EQ(s.NumeroDeLibelle(u"Libres"_s), 0u);

    TypeObjetDossier violence =
        Objet(t, OCOD_Expl_Comportement_ViolenceVerbale, CD_Comportement, u"Violence verbale"_s);
    violence.NumeroSousCategorieObjetDossier = autrui;
    const uint32_t v = t.Creer(violence);
    TypeObjetDossier vols = Objet(t, OCOD_Utilisateur, CD_Comportement, u"Dégradation"_s);
    // A historical object stays in the full list of its category but drops out of the current one.
    vols.Historique = true;
    const uint32_t d = t.Creer(vols);
    // "Dégradation" comes before "Violence verbale" although it was created second, so the list
    // does not follow creation order.
    EXPECT_EQ(t.ObjetsDeCategorie(CD_Comportement), (TCardinalDynArray{d, v}));
    EXPECT_EQ(t.ObjetsActuelsDeCategorie(CD_Comportement), (TCardinalDynArray{v}));
    EXPECT_EQ(t.ObjetsDeSousCategorie(autrui), (TCardinalDynArray{v}));
    // An object names its sub-category: deleting it is refused.
    EXPECT_THROW(s.Supprimer({autrui}), EExceptionReferencementArticleSurSuppression);
}
