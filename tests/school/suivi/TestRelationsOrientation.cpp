#include "school/suivi/Nature.h"
#include "school/suivi/RelationOptionEtablissement.h"
#include "school/suivi/RelationOrientationEtablissement.h"
#include "school/suivi/RelationOrientationNiveau.h"
#include "school/suivi/RelationSpecialiteEtablissement.h"
#include "school/suivi/RelationSpecialiteOption.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Niveau.h"
#include "school/etablissement/Etablissement.h"
#include "school/suivi/Option.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/SecteurDActivite.h"
#include "school/suivi/Specialite.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using O = TypeOrigineCreationNature;

struct TRelationsOrientationEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiNature &N = *Base->XiNature;
    TXiRelationSpecialiteOption &SO = *Base->XiRelationSpecialiteOption;
    TXiRelationOrientationNiveau &ON = *Base->XiRelationOrientationNiveau;

    uint32_t Orientation(const QString &ALibelle) {
        return Base->XiOrientation->Creer(TypeOrientation{0, ALibelle, {}});
    }
    uint32_t Specialite(const QString &ALibelle, uint32_t AOrientation) {
        return Base->XiSpecialite->Creer(TypeSpecialite{0, ALibelle, AOrientation, 0, {}});
    }
    uint32_t Option(const QString &A1, const QString &A2 = {}, const QString &A3 = {}) {
        return Base->XiOption->Creer(TypeOption{0, A1, A2, A3});
    }
    uint32_t Nature(const QString &ALibelle, O AOrigine = O::OCN_Utilisateur) {
        return N.Creer(TypeNature{0, AOrigine, ALibelle});
    }
};
} // namespace

// Predefined natures are neither changed nor deleted, and each predefined value is held
// once; the user's natures are free. Labels compare without case.
TEST_F(TRelationsOrientationEssai, Natures) {
    EXPECT_EQ(LibelleNaturePredefinie(O::OCN_Pre_Passage), u"Passage"_s);
    EXPECT_EQ(LibelleNaturePredefinie(O::OCN_Pre_ReOrientation), u"Réorientation"_s);
    EXPECT_EQ(LibelleNaturePredefinie(O::OCN_Utilisateur), QString());

    const uint32_t passage =
        Nature(LibelleNaturePredefinie(O::OCN_Pre_Passage), O::OCN_Pre_Passage);
    const uint32_t a = Nature(u"A"_s), b = Nature(u"B"_s);
    EXPECT_FALSE(N.EstModifiable(passage));
    EXPECT_FALSE(N.EstSupprimable(passage));
    EXPECT_TRUE(N.EstModifiable(a));
    EXPECT_TRUE(N.EstSupprimable(b));
    EXPECT_FALSE(N.EstModifiable(999));
    EXPECT_THROW(Nature(u"Autre"_s, O::OCN_Pre_Passage), EExceptionCreationImpossible);
    EXPECT_THROW(Nature(u"passage"_s), EExceptionCreationImpossible);
    EXPECT_NE(Nature(u"Redoublement"_s, O::OCN_Pre_Redoublement), 0u);

    TypeNature defaut;
    N.ValeursParDefautDe(defaut);
    EXPECT_EQ(defaut.OrigineCreation, O::OCN_Utilisateur);
    EXPECT_EQ(N.NumeroDeLibelle(u"B"_s), b);
    EXPECT_EQ(N.NumeroDeLibelle(QString()), 0u);
    EXPECT_EQ(N.GetLibelle(a), u"A"_s);
    EXPECT_EQ(N.GetLibelle(999), QString());
}

// The pairs, each once, with their look-ups both ways and the option order.
TEST_F(TRelationsOrientationEssai, SpecialitesEtOptions) {
    const uint32_t o = Orientation(u"Pro"_s);
    const uint32_t s1 = Specialite(u"Bois"_s, o), s2 = Specialite(u"Métal"_s, o);
    const uint32_t zeta = Option(u"Zeta"_s), alpha = Option(u"Alpha"_s), beta = Option(u"Beta"_s);
    const uint32_t r1 = SO.Creer({0, s1, zeta}), r2 = SO.Creer({0, s1, alpha});
    const uint32_t r3 = SO.Creer({0, s2, alpha}), r4 = SO.Creer({0, s2, beta});

    EXPECT_THROW(SO.Creer({0, s1, zeta}), EExceptionCreationImpossible);
    EXPECT_THROW(SO.Creer({0, 0, zeta}), EExceptionReferencementInvalide);
    EXPECT_EQ(SO.NumeroRelation(s2, beta), r4);
    EXPECT_EQ(SO.NumeroRelation(s1, beta), 0u);
    EXPECT_EQ(SO.RelationsDeLOption(alpha), (TCardinalDynArray{r2, r3}));
    EXPECT_EQ(SO.RelationsDeLaSpecialite(s1), (TCardinalDynArray{r1, r2}));
    EXPECT_EQ(SO.GetNumeroOption(r3), alpha);
    EXPECT_EQ(SO.GetNumeroOption(999), 0u);
    EXPECT_EQ(SO.OptionsDeLaSpecialite(s1), (TypeListeCardinal{zeta, alpha}));
    EXPECT_EQ(SO.SpecialitesDeLOption(alpha), (TypeListeCardinal{s1, s2}));
    EXPECT_EQ(SO.OptionsTrieesDeLaSpecialite(s1), (TypeListeCardinal{alpha, zeta}));
    const uint32_t deux[] = {s2, s1};
    EXPECT_EQ(SO.OptionsTrieesDesSpecialites(deux), (TypeListeCardinal{alpha, beta, zeta}));
    EXPECT_EQ(SO.RelationsDesSpecialitesAvecOption(deux, alpha), (TypeEnsembleCardinal{r2, r3}));
    EXPECT_THROW(Base->XiOption->Supprimer({beta}), EExceptionReferencementArticleSurSuppression);

    // An establishment offering a speciality-option pair, an orientation, a speciality.
    TypeEtablissement etab{};
    etab.Nom = u"Lycée"_s;
    const uint32_t e = Base->XiEtablissement->Creer(etab);
    TXiRelationOptionEtablissement &OE = *Base->XiRelationOptionEtablissement;
    const uint32_t oe = OE.Creer({0, r1, e});
    EXPECT_EQ(OE.NumeroRelation(r1, e), oe);
    EXPECT_EQ(OE.RelationsDeLEtablissement(e), TCardinalDynArray{oe});
    EXPECT_EQ(OE.RelationsDeLaRelationSpecialiteOption(r2), TCardinalDynArray{});
    EXPECT_THROW(OE.Creer({0, r1, e}), EExceptionCreationImpossible);
    EXPECT_THROW(SO.Supprimer({r1}), EExceptionReferencementArticleSurSuppression);

    TXiRelationOrientationEtablissement &OrE = *Base->XiRelationOrientationEtablissement;
    const uint32_t ore = OrE.Creer({0, o, e});
    EXPECT_EQ(OrE.NumeroRelation(o, e), ore);
    EXPECT_EQ(OrE.GetNumeroEtablissement(ore), e);
    EXPECT_EQ(OrE.EtablissementsDeLOrientation(o), TypeListeCardinal{e});
    EXPECT_EQ(OrE.OrientationsDeLEtablissement(e), TypeListeCardinal{o});
    EXPECT_EQ(OrE.RelationsDeLOrientation(o), TCardinalDynArray{ore});

    TXiRelationSpecialiteEtablissement &SE = *Base->XiRelationSpecialiteEtablissement;
    const uint32_t se2 = SE.Creer({0, s2, e}), se1 = SE.Creer({0, s1, e});
    EXPECT_EQ(SE.SpecialitesDeLEtablissement(e), (TypeListeCardinal{s1, s2}));
    EXPECT_EQ(SE.RelationsDeLEtablissement(e), (TCardinalDynArray{se1, se2}));
    EXPECT_EQ(SE.EtablissementsDeLaSpecialite(s2), TypeListeCardinal{e});
    EXPECT_THROW(SE.Creer({0, s1, 0}), EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiEtablissement->Supprimer({e}),
                 EExceptionReferencementArticleSurSuppression);
}

// Orientations open from levels: a row without nature is accepted and gives 0 among the
// natures, never among the rows; orders by the orientations' label.
TEST_F(TRelationsOrientationEssai, OrientationsDesNiveaux) {
    const TCardinalDynArray niveaux = Base->XiNiveau->TousLesNumeros();
    ASSERT_GE(niveaux.size(), 2);
    const uint32_t n1 = niveaux[0], n2 = niveaux[1];
    const uint32_t zoo = Orientation(u"Zoo"_s), art = Orientation(u"Art"_s);
    const uint32_t vide = Orientation(u"Vide"_s);
    const uint32_t passage = Nature(u"Passage"_s, O::OCN_Pre_Passage);
    const uint32_t r1 = ON.Creer({0, n1, zoo, passage}), r2 = ON.Creer({0, n1, art, passage});
    const uint32_t r3 = ON.Creer({0, n2, zoo, 0});

    EXPECT_THROW(ON.Creer({0, n2, zoo, passage}), EExceptionCreationImpossible);
    EXPECT_THROW(ON.Creer({0, n2, 0, passage}), EExceptionReferencementInvalide);
    EXPECT_EQ(ON.NumeroRelation(n2, zoo), r3);
    EXPECT_EQ(ON.RelationsDeLOrientation(zoo), (TCardinalDynArray{r1, r3}));
    EXPECT_EQ(ON.RelationsDuNiveau(n1), (TCardinalDynArray{r1, r2}));
    EXPECT_EQ(ON.RelationsDeLaNature(passage), (TCardinalDynArray{r1, r2}));
    EXPECT_EQ(ON.RelationsDeNatureEtNiveau(0, n2), TCardinalDynArray{r3});
    EXPECT_EQ(ON.GetNumeroNature(r3), 0u);
    EXPECT_EQ(ON.GetNumeroNiveau(r3), n2);
    EXPECT_EQ(ON.GetNumeroOrientation(999), 0u);
    EXPECT_EQ(ON.OrientationsDuNiveau(n1), (TypeListeCardinal{zoo, art}));

    const uint32_t toutes[] = {zoo, art, vide};
    EXPECT_EQ(ON.RelationsDesOrientations(toutes), (TypeEnsembleCardinal{r1, r2, r3}));
    EXPECT_EQ(ON.NiveauxDesOrientations(toutes), (TypeEnsembleCardinal{n1, n2}));
    EXPECT_EQ(ON.NaturesDesOrientations(toutes), (TypeEnsembleCardinal{0, passage}));
    EXPECT_EQ(ON.RelationsDuNiveauPourOrientations(toutes, n2), TypeEnsembleCardinal{r3});
    EXPECT_EQ(ON.NaturesDuNiveauPourOrientations(toutes, n2), TypeEnsembleCardinal{0});
    EXPECT_EQ(ON.OrientationsDeLaNature(passage), (TypeListeCardinal{art, zoo}));
    EXPECT_EQ(ON.OrientationsDeNatureEtNiveau(passage, n2), TypeListeCardinal{});
    EXPECT_THROW(N.Supprimer({passage}), EExceptionReferencementArticleSurSuppression);
}
