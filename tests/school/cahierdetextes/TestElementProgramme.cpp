/*
 * Checks programme chapters and the elements they contain: who may own them, what may be changed
 * or deleted, and how they are found. A chapter belongs to a general subject and a level, which
 * the fixture creates first, and an element belongs to a chapter but has an owner of its own. An
 * owner is a pair of kind and number, and the kind decides whether the number must exist and which
 * rights apply. Searches combine these keys with labels, and some ignore accents while others do
 * not.
 */
#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/cahierdetextes/ElementProgramme.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cahierdetextes/GenreProprietaireChapitreEltPgm.h"
#include "school/cours/MetaMatiere.h"
#include "school/notation/OrigineCreationPalier.h"
#include "school/notation/Palier.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TProgrammeEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiChapitreEltPgm &C = *Base->XiChapitreEltPgm;
    TXiElementProgramme &E = *Base->XiElementProgramme;
    uint32_t Meta = 0, Palier = 0, Prof = 0;

    // The order matters: Chapitre() puts Meta and Palier into its chapters, and Prof serves as
    // owner, so these rows must exist before a test creates anything.
    void SetUp() override {
        TypeMetaMatiere m;
        Base->XiMetaMatiere->ValeursParDefautDe(m);
        m.Libelle = u"Mathématiques"_s;
        Meta = Base->XiMetaMatiere->Creer(m);
        Palier = Base->XiPalier->Creer(TypePalier{0, u"Cycle 4"_s, 4, OCPA_Cycle4});
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    }
    uint32_t Chapitre(const QString &ALibelle, TypeGenreProprietaireChapitreEltPgm AGenre,
                      uint32_t AProprietaire) {
        return C.Creer(TypeChapitreEltPgm{0, ALibelle, Meta, Palier, AGenre, AProprietaire, false});
    }
    // Defaults give a ministry element with owner 0. An empty code is allowed and may be repeated,
    // so tests that do not care about codes pass {}.
    uint32_t Element(const QString &ACode, uint32_t AChapitre,
                     TypeGenreProprietaireChapitreEltPgm AGenre = GPC_Ministere,
                     uint32_t AProprietaire = 0, const QString &ALibelle = u"Élément"_s) {
        return E.Creer(
            TypeElementProgramme{0, ACode, ALibelle, AChapitre, AGenre, AProprietaire, false});
    }
};

} // namespace

TEST_F(TProgrammeEssai, ProprietairesParGenre) {
    // A teacher or a staff member must exist; the other kinds take any number.
    EXPECT_NE(Chapitre(u"A"_s, GPC_Professeur, Prof), 0u);
    EXPECT_THROW(Chapitre(u"B"_s, GPC_Professeur, Prof + 100), EExceptionReferencementInvalide);
    EXPECT_THROW(Chapitre(u"C"_s, GPC_Personnel, 77), EExceptionReferencementInvalide);
    // The number 77 was just refused for a staff member; for the ministry it is accepted without a
    // matching row.
    EXPECT_NE(Chapitre(u"D"_s, GPC_Ministere, 77), 0u);
    const uint32_t c = Chapitre(u"E"_s, GPC_CompetenceImporteeDeGrilles, 0);
    // The owner of an element is checked in its own right, even though its chapter is valid and
    // has another kind of owner.
    EXPECT_THROW(Element({}, c, GPC_Professeur, Prof + 100), EExceptionReferencementInvalide);
    EXPECT_NE(Element({}, c, GPC_SuggestionsLSUNov2016, 5), 0u);
}

TEST_F(TProgrammeEssai, ProtectionSelonProprietaire) {
    const uint32_t ministere = Chapitre(u"M"_s, GPC_Ministere, 0);
    const uint32_t suggestions = Chapitre(u"S"_s, GPC_SuggestionsLSUNov2016, 0);
    const uint32_t prof = Chapitre(u"P"_s, GPC_Professeur, Prof);
    const struct {
        // One column serves both rights because they agree for these chapters. Number 0 stands for
        // an absent chapter, which allows neither.
        uint32_t chapitre;
        bool modifiable;
    } chapitres[] = {{ministere, true}, {suggestions, false}, {prof, true}, {0, false}};
    for (const auto &c : chapitres) {
        EXPECT_EQ(C.EstModifiable(c.chapitre), c.modifiable) << c.chapitre;
        EXPECT_EQ(C.EstSupprimable(c.chapitre), c.modifiable) << c.chapitre;
    }
    const struct {
        TypeGenreProprietaireChapitreEltPgm genre;
        // Elements need two columns: a ministry element can be deleted but not modified, unlike a
        // ministry chapter, which allows both.
        bool modifiable, supprimable;
    } elements[] = {{GPC_Professeur, true, true},
                    {GPC_Personnel, true, true},
                    {GPC_Ministere, false, true},
                    {GPC_SuggestionsLSUNov2016, false, false},
                    {GPC_CompetenceImporteeDeGrilles, true, true}};
    // A staff owner must exist, so one is created here with an account that fills both
    // authentication numbers.
    const uint32_t personnel = [&] {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = u"Dupont"_s;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"dupont"_s);
        return Base->XiPersonnel->Creer(p);
    }();
    for (const auto &c : elements) {
        const uint32_t proprietaire = c.genre == GPC_Professeur  ? Prof
                                      : c.genre == GPC_Personnel ? personnel
                                                                 : 0;
        // The elements all go into the teacher's chapter, so the differing rights come from the
        // element's own kind and not from the chapter's.
        const uint32_t e = Element({}, prof, c.genre, proprietaire);
        EXPECT_EQ(E.EstModifiable(e), c.modifiable) << int(c.genre);
        EXPECT_EQ(E.EstSupprimable(e), c.supprimable) << int(c.genre);
    }
    EXPECT_FALSE(E.EstModifiable(0));
    EXPECT_FALSE(E.EstSupprimable(0));
    // An absent chapter reads as GPC_Ministere, yet EstModifiable(0) is false while real ministry
    // chapters are modifiable. The kind alone therefore does not tell whether a chapter exists.
    EXPECT_EQ(C.GetGenreProprietaire(0), GPC_Ministere);
    EXPECT_EQ(C.GetGenreProprietaire(prof), GPC_Professeur);
}

TEST_F(TProgrammeEssai, CodesUniquesQuandPresents) {
    const uint32_t c = Chapitre(u"C"_s, GPC_Ministere, 0);
    const uint32_t a = Element({}, c), b = Element({}, c);
    EXPECT_NE(a, b);
    Element(u"D1.1"_s, c);
    EXPECT_THROW(Element(u"d1.1"_s, c), EExceptionCreationImpossible);
    // Giving a code-less element another's code is refused too.
    TypeElementProgramme r = E.GetExistant(a);
    // The record is a copy of the stored element with just the code changed, so the refusal below
    // is due to the code.
    r.Code = u"D1.1"_s;
    EXPECT_THROW(E.Modifier(a, r), EExceptionModificationImpossible);
    // The chapter holds a, b and then the element D1.1, the refused creation having added none, so
    // the last is the one with a code.
    EXPECT_TRUE(E.EstIndexeeParCode(E.GetExistant(E.NumerosDeChapitre(c).last())));
    // The refused modification left a without a code, and so outside the code index.
    EXPECT_FALSE(E.EstIndexeeParCode(E.GetExistant(a)));
}

TEST_F(TProgrammeEssai, RecherchesDeChapitresEtElements) {
    // The labels are chosen to overlap: Algèbre and algebre differ by case and accent, and belong
    // to different owners.
    const uint32_t algebre = Chapitre(u"Algèbre"_s, GPC_Professeur, Prof);
    const uint32_t analyse = Chapitre(u"Analyse"_s, GPC_Professeur, Prof);
    const uint32_t officiel = Chapitre(u"algebre"_s, GPC_Ministere, 0);
    EXPECT_EQ(C.NumerosDeMetaMatiere(Meta).size(), 3);
    EXPECT_EQ(C.NumerosDePalier(Palier).size(), 3);
    EXPECT_EQ(C.NumerosDeProprietaire(Prof, GPC_Professeur), (TCardinalDynArray{algebre, analyse}));
    EXPECT_EQ(C.NumerosDeGenre(GPC_Ministere), (TCardinalDynArray{officiel}));
    // The ministry chapter shares the subject and level but is left out by its owner.
    EXPECT_EQ(C.NumerosDeMetaMatierePalierEtProprietaire(Meta, Palier, GPC_Professeur, Prof),
              (TCardinalDynArray{algebre, analyse}));
    // This search ignores accents as well as case, so ALGEBRE finds Algèbre; the ministry's
    // algebre is excluded by owner.
    EXPECT_EQ(C.NumerosDeMetaMatierePalierEtProprietaireDeLibelle(Meta, Palier, GPC_Professeur,
                                                                  Prof, u"ALGEBRE"_s)
                  .Items(),
              (TCardinalDynArray{algebre}));
    // All five keys, case ignored but accents kept.
    EXPECT_EQ(C.NumerosSansProprietaireDeLibelle(Meta, Palier, GPC_Ministere, u"ALGEBRE"_s),
              (TCardinalDynArray{officiel}));
    EXPECT_TRUE(
        C.NumerosSansProprietaireDeLibelle(Meta, Palier, GPC_Ministere, u"Algèbre"_s).isEmpty());
    EXPECT_TRUE(C.EstProprietaire(algebre, Prof, GPC_Professeur));
    // The number is right but the kind is not: ownership needs both, since a teacher and a staff
    // member may have the same number.
    EXPECT_FALSE(C.EstProprietaire(algebre, Prof, GPC_Personnel));
    EXPECT_EQ(C.GetLibelle(analyse), u"Analyse"_s);

    const uint32_t e1 = Element({}, algebre, GPC_Professeur, Prof, u"Équations"_s);
    const uint32_t e2 = Element({}, algebre, GPC_Ministere, 0, u"Equations"_s);
    const uint32_t e3 = Element({}, algebre, GPC_Professeur, Prof, u"Fonctions"_s);
    // This element repeats a label in another chapter, so the searches below must filter by
    // chapter and not just by label and owner.
    Element({}, analyse, GPC_Professeur, Prof, u"Equations"_s);
    EXPECT_EQ(E.NumerosDeChapitre(algebre), (TCardinalDynArray{e1, e2, e3}));
    EXPECT_EQ(E.NumerosDeChapitreEtProprietaire(algebre, Prof, GPC_Professeur).Items(),
              (TCardinalDynArray{e1, e3}));
    // Three elements match the label without case and accents, but e2 has another owner and the
    // last one another chapter, which leaves e1.
    EXPECT_EQ(
        E.NumerosDeChapitreEtProprietaireDeLibelle(u"equations"_s, algebre, Prof, GPC_Professeur)
            .Items(),
        (TCardinalDynArray{e1}));
    // The count covers both chapters: e1, e3 and the element under analyse.
    EXPECT_EQ(E.NumerosDeProprietaire(Prof, GPC_Professeur).size(), 3);
    EXPECT_EQ(E.NumerosDeGenre(GPC_Ministere), (TCardinalDynArray{e2}));
    EXPECT_TRUE(E.EstProprietaire(e2, 0, GPC_Ministere));
    EXPECT_EQ(E.GetLibelle(e3), u"Fonctions"_s);
    // An absent element reads as not shared.
    EXPECT_FALSE(E.GetPartage(0));
    // A chapter carrying elements cannot go.
    EXPECT_THROW(C.Supprimer({algebre}), EExceptionReferencementArticleSurSuppression);
}
