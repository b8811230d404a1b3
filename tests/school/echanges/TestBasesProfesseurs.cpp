/*
 * Checks the table that records the bases generated for teachers, with the date and details of
 * each export and import. The fixture creates two teachers, and Generee adds a base for one of
 * them. The tests cover the unique key, the required teacher, the lists by teacher and the order
 * of the second index.
 */
#include "school/echanges/BasesProfesseurs.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/echanges/GenreImportExport.h"
#include "school/echanges/VecteurBaseProfesseur.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TBasesProfesseursEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiBasesProfesseurs &Bases = *Base->XiBasesProfesseurs;
    uint32_t Martin = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"P"_s));
    uint32_t Durand = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Durand"_s, u"J"_s));

    // ARetour left at 0 stands for a base that was never read back. The other import and export
    // details are fixed, so tests vary only the teacher, the generation and the dates.
    uint32_t Generee(uint32_t AProfesseur, uint32_t AGeneration, double AExport,
                     double ARetour = 0) {
        TypeBasesProfesseurs b{};
        b.NumeroProfesseur = AProfesseur;
        b.NoGeneration = AGeneration;
        b.Vecteur = VBP_Email;
        b.InfosRecuperees[ExportBaseProfesseur].Date = AExport;
        b.InfosRecuperees[ExportBaseProfesseur].NbDevoirs = 3;
        b.InfosRecuperees[ImportBaseProfesseur].Date = ARetour;
        b.InfosRecuperees[ImportBaseProfesseur].NomExecuteur = u"Admin"_s;
        return Bases.Creer(b);
    }
};
} // namespace

// A generation is unique per teacher and export date; a teacher with bases cannot go.
TEST_F(TBasesProfesseursEssai, GenerationsEtReferences) {
    const uint32_t a = Generee(Martin, 1, 100);
    EXPECT_THROW(Generee(Martin, 1, 100), EExceptionCreationImpossible);
    // One changed field is enough for a new key: here the export date, 101 instead of 100, and on
    // the next line the teacher.
    const uint32_t b = Generee(Martin, 1, 101);
    const uint32_t c = Generee(Durand, 1, 100);
    EXPECT_THROW(Generee(0, 2, 100), EExceptionReferencementInvalide);
    EXPECT_THROW(Generee(999, 2, 100), EExceptionReferencementInvalide);

    EXPECT_EQ(Bases.BasesDeProfesseur(Martin), (TCardinalDynArray{a, b}));
    EXPECT_EQ(Bases.BasesDeProfesseur(Durand), TCardinalDynArray{c});
    EXPECT_TRUE(Bases.BasesDeProfesseur(999).isEmpty());
    EXPECT_EQ(Bases.Get(a)->InfosRecuperees[ExportBaseProfesseur].NbDevoirs, 3u);
    EXPECT_EQ(Bases.Get(a)->InfosRecuperees[ImportBaseProfesseur].NomExecuteur, u"Admin"_s);

    // Base c still names Durand, so the teacher cannot be deleted.
    EXPECT_THROW(Base->XiProfesseur->Supprimer(TCardinalDynArray{Durand}),
                 EExceptionReferencementArticleSurSuppression);
}

// The second index lists a teacher's bases from the latest import back; a base never read
// back comes last.
TEST_F(TBasesProfesseursEssai, DernierRetourDAbord) {
    const uint32_t jamais = Generee(Martin, 1, 100);
    const uint32_t ancien = Generee(Martin, 2, 110, 120);
    const uint32_t recent = Generee(Martin, 3, 130, 140);
    // This import is later than all of Martin's, so it would come first if the search were not
    // limited to one teacher.
    Generee(Durand, 1, 100, 500);

    TypeBasesProfesseurs cle{};
    cle.NumeroProfesseur = Martin;
    // Ident index first, then the indexes in declaration order.
    const TIndexComparaison_ *index = Bases.IndexTries().at(2);
    // Only the first key field, the teacher, is compared: the dates in cle stay at 0, yet the
    // bases imported at 140 and 120 are found before the one at 0.
    EXPECT_EQ(index->NumerosDeCle(&cle, 1), (TCardinalDynArray{recent, ancien, jamais}));
}
