/*
 * Checks the rows that tie a teacher or class to a detachment of a subject for a set of weeks. The
 * fixture builds a new school with one subject, two detachments, two teachers and a class. The
 * single test adds four rows, tries two that must be refused, then reads the table back by
 * detachment, resource, subject and weeks. Expected values are built from the numbers returned at
 * creation.
 */
#include "school/cahierdetextes/DetachementCDT.h"
#include "school/cahierdetextes/RelationDetachementCDTRessource.h"

#include "school/BaseEcoleEssai.h"
#include "school/types/SemainesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TRessourcesDetachementEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Members are initialised in declaration order, so Base has to come first and Maths before D1
    // and D2: Detachement() reads Maths, and the rows below are created through Base.
    TXiRelationDetachementCDTRessource &R = *Base->XiRelationDetachementCDTRessource;
    uint32_t Maths = Matiere(u"MATHS"_s);
    uint32_t D1 = Detachement(), D2 = Detachement();
    uint32_t Prof1 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Pic"_s, u"A"_s));
    uint32_t Prof2 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Roy"_s, u"B"_s));
    uint32_t Classe = Base->CreerClasse(u"6A"_s);

    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t Detachement() {
        TypeDetachementCDT r{};
        r.NumeroMatiere = Maths;
        return Base->XiDetachementCDT->Creer(r);
    }
    // Each link carries Maths, the subject its detachment was created with, so a query by subject
    // finds the links of both detachments.
    uint32_t Lien(uint32_t ADetachement, TypeGenreRessource AGenre, uint32_t ARessource,
                  TypeDomaine ASemaines) {
        return R.Creer(TypeRelationDetachementCDTRessource{0, ADetachement, ARessource, AGenre,
                                                           ASemaines, Maths});
    }
};
} // namespace

TEST_F(TRessourcesDetachementEssai, RessourcesParSemaines) {
    using enum TypeGenreRessource;
    const uint32_t p2 = Lien(D1, Professeur, Prof2, Semaines(1, 10));
    const uint32_t p1 = Lien(D1, Professeur, Prof1, Semaines(11, 20));
    // The using enum above makes a bare Classe mean the genre inside this test; this->Classe
    // reaches the fixture's class number.
    const uint32_t c = Lien(D1, Classe, this->Classe, Semaines(1, 20));
    const uint32_t autre = Lien(D2, Professeur, Prof1, Semaines(5, 5));
    // The resource is checked in its genre's table; the detachment and subject are required.
    EXPECT_THROW(Lien(D1, Salle, 999, Semaines(1, 2)), EExceptionReferencementInvalide);
    EXPECT_THROW(Lien(999, Professeur, Prof1, Semaines(1, 2)), EExceptionReferencementInvalide);

    // By genre (Professeur before Classe), then resource.
    const uint32_t premier = Prof1 < Prof2 ? p1 : p2, second = Prof1 < Prof2 ? p2 : p1;
    EXPECT_EQ(R.NumerosDuDetachement(D1), TableauCardinal({premier, second, c}));
    EXPECT_EQ(R.NumerosDeRessource(Prof1, Professeur), TableauCardinal({p1, autre}));
    // Four, not six: the two refused creations left no row behind.
    EXPECT_EQ(R.NumerosDeMatiere(Maths).size(), 4);
    EXPECT_EQ(R.GetNumeroDetachementCDT(autre), D2);

    // Weeks 3 to 4 fall in p2 (1 to 10) and c (1 to 20); p1 starts at week 11 and drops out.
    EXPECT_EQ(R.NumerosDuDetachementSurDomaine(D1, Semaines(3, 4)), TypeEnsembleCardinal({p2, c}));
    // One shared week is enough: week 10 brings in p2 and week 11 brings in p1.
    EXPECT_EQ(R.NumerosDuDetachementEtGenreSurDomaine(D1, Professeur, Semaines(10, 11)),
              TypeListeCardinal({premier, second}));
    EXPECT_EQ(R.RessourcesDuDetachementEtGenreSurDomaine(D1, Professeur, Semaines(15, 30)),
              TypeEnsembleCardinal({Prof1}));
    const TypeEnsemblesRessources parGenre =
        R.RessourcesDuDetachementSurDomaine(D1, Semaines(12, 12));
    EXPECT_EQ(parGenre[Professeur], TypeEnsembleCardinal({Prof1}));
    EXPECT_EQ(parGenre[Classe], TypeEnsembleCardinal({this->Classe}));
    EXPECT_EQ(parGenre[Salle].Count(), 0);

    // With true the weeks do not narrow the result: week 1 is in neither p1 (11 to 20) nor autre
    // (5), yet both detachments come back. With false, week 5 keeps D2 alone.
    EXPECT_EQ(R.DetachementsDeRessource(Professeur, Prof1, Semaines(1, 1), true),
              TypeEnsembleCardinal({D1, D2}));
    EXPECT_EQ(R.DetachementsDeRessource(Professeur, Prof1, Semaines(5, 5), false),
              TypeEnsembleCardinal({D2}));
    EXPECT_EQ(R.DetachementsDeRessource(Professeur, Prof1, Semaines(30, 31), false).Count(), 0);
    // The row autre still refers to D2, so the detachment cannot be deleted.
    EXPECT_THROW(Base->XiDetachementCDT->Supprimer(TableauCardinal({D2})),
                 EExceptionReferencementArticleSurSuppression);
}
