/*
 * Checks two link tables: the one that places course contents and pupil work in the folders of a
 * progression, and the one that ties programme elements to a homework-book entry. The first two
 * tests share a fixture whose SetUp creates a progression, one folder and a teacher, and each
 * places its own elements there. The last test builds its own school, since it needs a chain of
 * curriculum rows instead. Rows are created out of their expected order, so that the sorting done
 * by the queries shows.
 */
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/ElementProgramme.h"
#include "school/cahierdetextes/EltPgmTravailleCDT.h"
#include "school/cahierdetextes/Progression.h"
#include "school/cahierdetextes/RelationDossierProgressionElement.h"
#include "school/cahierdetextes/TravailAFaire.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cahierdetextes/GenreElementCDT.h"
#include "school/cahierdetextes/GenreProprietaireChapitreEltPgm.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/notation/OrigineCreationPalier.h"
#include "school/notation/Palier.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TElementsDeDossierEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationDossierProgressionElement &R = *Base->XiRelationDossierProgressionElement;
    uint32_t Progression = 0, Dossier = 0, Prof = 0;

    // The order follows the references: the subject is created while the progression row is being
    // filled, the folder needs the progression's number, and Placer needs the folder and the
    // teacher.
    void SetUp() override {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"MATHS"_s;
        Progression =
            Base->XiProgression->Creer(TypeProgression{0,
                                                       u"P"_s,
                                                       Base->XiNiveau->GetNumeroNiveauPredefini(1),
                                                       Base->XiMatiere->Creer(m),
                                                       {},
                                                       false,
                                                       false});
        Dossier = Base->XiDossierProgression->Creer(
            TypeDossierProgression{0, Progression, u"Fractions"_s, 1});
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    }
    uint32_t Contenu() {
        return Base->XiContenuDeCours->Creer(TypeContenuDeCours{0, 0, u"C"_s, {}});
    }
    uint32_t Travail() {
        TypeTravailAFaire t{};
        return Base->XiTravailAFaire->Creer(t);
    }
    // Each placement carries Prof, so NumerosDeProfesseur can count the rows of a test.
    uint32_t Placer(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement,
                    int32_t AOrdre) {
        return R.Creer(TypeRelationDossierProgressionElement{0, ADossier, AGenre, AElement, AOrdre,
                                                             false, Prof});
    }
};

} // namespace

TEST_F(TElementsDeDossierEssai, ElementsDUnDossier) {
    // An empty folder's last rank is 0.
    EXPECT_EQ(R.DernierOrdre(Dossier), 0);
    const uint32_t c1 = Contenu(), c2 = Contenu(), t = Travail();
    // Ranks are given in reverse, 3 then 2 then 1, so a list in creation order would be r2, rt,
    // r1. The expected r1, rt, r2 can only come from sorting by rank.
    const uint32_t r2 = Placer(Dossier, tGECDT_ContenuDeCours, c2, 3);
    const uint32_t rt = Placer(Dossier, tGECDT_TravailAFaire, t, 2);
    const uint32_t r1 = Placer(Dossier, tGECDT_ContenuDeCours, c1, 1);
    EXPECT_EQ(R.NumerosDuDossier(Dossier), (TCardinalDynArray{r1, rt, r2}));
    // Contents and work share one table and one series of ranks, and are told apart by genre: the
    // work at rank 2 is skipped here and is the sole result of the next query.
    EXPECT_EQ(R.ContenusDuDossier(Dossier).Items(), (TCardinalDynArray{c1, c2}));
    EXPECT_EQ(R.TravauxDuDossier(Dossier).Items(), (TCardinalDynArray{t}));
    // The minimum rank is inclusive: rank 2 (rt) and rank 3 (r2) stay, rank 1 goes. The result
    // keeps rank order, since rt precedes r2 although it was created after it.
    EXPECT_EQ(R.NumerosDuDossierOrdreMin(Dossier, 2).Items(), (TCardinalDynArray{rt, r2}));
    EXPECT_EQ(R.DernierOrdre(Dossier), 3);
    EXPECT_EQ(R.NumeroDeRelation(Dossier, tGECDT_TravailAFaire, t), rt);
    // An element that is not in the folder gives 0, not an exception.
    EXPECT_EQ(R.NumeroDeRelation(Dossier, tGECDT_ContenuDeCours, c2 + 100), 0u);
    // An element once per folder; the element must exist in its genre's table.
    EXPECT_THROW(Placer(Dossier, tGECDT_ContenuDeCours, c1, 4), EExceptionCreationImpossible);
    // The offset of 100 yields a number that no work has, so the refusal comes from the missing
    // element and not from a duplicate.
    EXPECT_THROW(Placer(Dossier, tGECDT_TravailAFaire, t + 100, 4),
                 EExceptionReferencementInvalide);
    EXPECT_TRUE(R.EstContenu(r1));
    EXPECT_FALSE(R.EstContenu(rt));
    EXPECT_TRUE(R.EstTravail(rt));
    // Relation 0 is accepted by the genre tests and answers false.
    EXPECT_FALSE(R.EstTravail(0));
    EXPECT_EQ(R.GetGenreElementCDT(rt), tGECDT_TravailAFaire);
    EXPECT_EQ(R.GetOrdre(r2), 3);
    // Three rows remain for the teacher, so neither refused placement was stored.
    EXPECT_EQ(R.NumerosDeProfesseur(Prof).size(), 3);
}

TEST_F(TElementsDeDossierEssai, DossierEtProgressionDUnElement) {
    const uint32_t autre =
        Base->XiDossierProgression->Creer(TypeDossierProgression{0, Progression, u"B"_s, 2});
    const uint32_t c = Contenu();
    // The first row is the lowest-numbered one, whatever the folders' order.
    const uint32_t premier = Placer(autre, tGECDT_ContenuDeCours, c, 1);
    // The same content may sit in several folders; uniqueness applies within one folder. Both rows
    // use rank 1, as ranks are counted per folder.
    const uint32_t second = Placer(Dossier, tGECDT_ContenuDeCours, c, 1);
    EXPECT_EQ(R.NumerosDeElement(c, tGECDT_ContenuDeCours), (TCardinalDynArray{premier, second}));
    EXPECT_EQ(R.PremiereRelationDeElement(c, tGECDT_ContenuDeCours), premier);
    // The folder is taken from the element's first relation. The content was placed in autre
    // first, so autre wins although its own rank is 2 and that of Dossier is 1.
    EXPECT_EQ(R.DossierDeElement(c, tGECDT_ContenuDeCours), autre);
    EXPECT_EQ(R.ProgressionDeElement(c, tGECDT_ContenuDeCours), Progression);
    // The genre is part of the search: the content's number looked up as pupil work finds no row
    // and gives 0.
    EXPECT_EQ(R.DossierDeElement(c, tGECDT_TravailAFaire), 0u);
    EXPECT_EQ(R.ProgressionDeElement(0, tGECDT_ContenuDeCours), 0u);
    // A placed content cannot go.
    EXPECT_THROW(Base->XiContenuDeCours->Supprimer({c}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST(EltPgmTravailleCDT, ElementsDUneEntree) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiEltPgmTravailleCDT &l = *base->XiEltPgmTravailleCDT;
    TypeMetaMatiere m;
    base->XiMetaMatiere->ValeursParDefautDe(m);
    m.Libelle = u"Mathématiques"_s;
    // Each row needs the number of the one before it: the level and the meta-subject first, then
    // the chapter that refers to both, then the elements inside the chapter.
    const uint32_t palier = base->XiPalier->Creer(TypePalier{0, u"Cycle 4"_s, 4, OCPA_Cycle4});
    const uint32_t chapitre = base->XiChapitreEltPgm->Creer(TypeChapitreEltPgm{
        0, u"Nombres"_s, base->XiMetaMatiere->Creer(m), palier, GPC_Ministere, 0, false});
    const auto element = [&](const QString &ACode) {
        return base->XiElementProgramme->Creer(
            TypeElementProgramme{0, ACode, ACode, chapitre, GPC_Ministere, 0, false});
    };
    const uint32_t e1 = element(u"N1"_s), e2 = element(u"N2"_s);
    TypeCahierDeTexte c;
    base->XiCahierDeTexte->ValeursParDefautDe(c);
    const uint32_t entree = base->XiCahierDeTexte->Creer(c);
    // The link to e2 is created before the link to e1, yet the entry's list is expected as l1, l2,
    // so it follows the element and not the creation order.
    const uint32_t l2 = l.Creer(TypeEltPgmTravailleCDT{0, entree, e2});
    const uint32_t l1 = l.Creer(TypeEltPgmTravailleCDT{0, entree, e1});
    // An entry and an element can be linked once; the repeated pair is refused.
    EXPECT_THROW(l.Creer(TypeEltPgmTravailleCDT{0, entree, e1}), EExceptionCreationImpossible);
    // Here e1 is valid and the entry number is not, which isolates the check on the entry.
    EXPECT_THROW(l.Creer(TypeEltPgmTravailleCDT{0, entree + 10, e1}),
                 EExceptionReferencementInvalide);
    EXPECT_EQ(l.NumeroDeLien(entree, e2), l2);
    EXPECT_EQ(l.NumerosDuCahierDeTexte(entree), (TCardinalDynArray{l1, l2}));
    EXPECT_EQ(l.ElementsDuCahierDeTexte(entree).Items(), (TCardinalDynArray{e1, e2}));
    EXPECT_EQ(l.NumerosDeElementProgramme(e1), (TCardinalDynArray{l1}));
    // Entry 0 gives an empty set rather than an error.
    EXPECT_TRUE(l.ElementsDuCahierDeTexte(0).IsEmpty());
}
