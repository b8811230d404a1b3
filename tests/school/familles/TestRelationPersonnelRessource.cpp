/*
 * Links one staff member to resources, here classes, and reads the links back grouped by level.
 * The classes are first spread over two levels, because the grouping comes from the level stored
 * in the class row and not from the link. The test also covers duplicate links, a resource of the
 * wrong genre and the deletion of a class still in use.
 */
#include "school/familles/RelationPersonnelRessource.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/personnels/Personnel.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PersonnelsRessources, ClassesParNiveau) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationPersonnelRessource &R = *Base->XiRelationPersonnelRessource;
    TypePersonnel p;
    Base->XiPersonnel->ValeursParDefautDe(p);
    p.Nom = u"Martin"_s;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"martin"_s);
    const uint32_t personnel = Base->XiPersonnel->Creer(p);
    const TCardinalDynArray niveaux = Base->XiNiveau->TousLesNumeros();
    // An ASSERT, because it must stop the test here: niveaux[1] is read below and would be out of
    // range with a single level.
    ASSERT_GE(niveaux.size(), 2);
    // CreerClasse is given only a name, so the level is set afterwards by changing a copy of the
    // row and writing it back.
    const auto classe = [&](const QString &ANom, uint32_t ANiveau) {
        const uint32_t n = Base->CreerClasse(ANom);
        TypeClasse c = *Base->XiClasse->Get(n);
        c.NumeroNiveau = ANiveau;
        Base->XiClasse->Modifier(n, c);
        return n;
    };
    const uint32_t a = classe(u"6A"_s, niveaux[0]), b = classe(u"6B"_s, niveaux[0]),
                   c = classe(u"5A"_s, niveaux[1]);
    const auto lier = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
        return R.Creer(TypeRelationPersonnelRessource{0, personnel, AGenre, ARessource});
    };
    for (const uint32_t n : {b, c, a}) lier(TypeGenreRessource::Classe, n);
    EXPECT_THROW(lier(TypeGenreRessource::Classe, a), EExceptionCreationImpossible);
    // The resource must be a row of its genre's table.
    EXPECT_THROW(lier(TypeGenreRessource::Groupe, a), EExceptionReferencementInvalide);

    // Both outputs start with a stale entry; the exact comparisons below hold only if the call
    // empties them first.
    std::map<uint32_t, TypeEnsembleCardinal> parNiveau{{999, {1}}};
    TypeEnsembleCardinal classes{999};
    R.ClassesDePersonnelParNiveau(personnel, parNiveau, classes);
    const std::map<uint32_t, TypeEnsembleCardinal> attendu{{niveaux[0], {a, b}}, {niveaux[1], {c}}};
    EXPECT_EQ(parNiveau, attendu);
    EXPECT_EQ(classes, TypeEnsembleCardinal({a, b, c}));
    EXPECT_EQ(R.RessourcesDePersonnel(personnel, TypeGenreRessource::Groupe).Count(), 0);
    const uint32_t lien = R.NumeroRelation(personnel, TypeGenreRessource::Classe, c);
    EXPECT_EQ(R.RelationsDeRessource(c, TypeGenreRessource::Classe), TableauCardinal({lien}));
    EXPECT_EQ(R.RelationsDePersonnel(personnel).size(), 3);
    // The link to c still stands, so the class cannot be deleted.
    EXPECT_THROW(Base->XiClasse->Supprimer(TCardinalDynArray{c}),
                 EExceptionReferencementArticleSurSuppression);
}
