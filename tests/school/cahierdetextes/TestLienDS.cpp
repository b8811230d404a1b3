/*
 * Tests the links that tie a diary entry to an assignment or an evaluation, each with a kind and a
 * state. The fixture creates one course, and its helpers add entries of that course, evaluations
 * and links. The single test creates links, tries the refused ones, then reads them back by entry,
 * by element and by number, with the answers given for unknown links.
 */
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/LienDS.h"
#include "school/notation/Evaluation.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cahierdetextes/GenreLienDS.h"
#include "school/cahierdetextes/InfosDS.h"
#include "school/cours/Cours.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/restauration/GenrePlat.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TLiensDSEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiLienDS &L = *Base->XiLienDS;
    // The lambda is called on the spot and uses Base, which must therefore be declared before it.
    uint32_t Cours = [this] {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Duree = 1;
        return Base->XiCours->Creer(r);
    }();
    // The entries share the course and differ by cycle.
    uint32_t Entree(int32_t ACycle) {
        TypeCahierDeTexte r;
        Base->XiCahierDeTexte->ValeursParDefautDe(r);
        r.NumeroCours = Cours;
        r.NumeroCycle = ACycle;
        return Base->XiCahierDeTexte->Creer(r);
    }
    uint32_t Evaluation() {
        TypeEvaluation r;
        Base->XiEvaluation->ValeursParDefautDe(r);
        r.Libelle = u"Contrôle"_s;
        r.NumeroIndividu = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
        r.NumeroPeriodeNotation = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
        return Base->XiEvaluation->Creer(r);
    }
    // The default state here is eDS_Rediger, not the eDS_Prevu that the table itself gives, so a
    // link made by this helper never keeps the table's default.
    uint32_t Lien(uint32_t AEntree, TypeGenreLienDS AGenre, uint32_t AElement,
                  TypeEtatDS AEtat = eDS_Rediger) {
        TypeLienDS r;
        L.ValeursParDefautDe(r);
        r.NumeroCahierDeTexte = AEntree;
        r.GenreLien = AGenre;
        r.NumeroLien = AElement;
        r.Etat = AEtat;
        return L.Creer(r);
    }
};
} // namespace

TEST_F(TLiensDSEssai, UnLienDeChaqueGenreParEntree) {
    TypeLienDS defaut;
    L.ValeursParDefautDe(defaut);
    EXPECT_EQ(defaut.Etat, eDS_Prevu);

    const uint32_t eval = Evaluation();
    const uint32_t e1 = Entree(1), e2 = Entree(2);
    // Element 0 is accepted for a link, while 999 is refused below because no such row exists.
    const uint32_t devoir1 = Lien(e1, tGL_Devoir, 0, eDS_ACorriger);
    const uint32_t eval2 = Lien(e2, tGL_Evaluation, eval);
    const uint32_t eval1 = Lien(e1, tGL_Evaluation, eval);
    // Refused although the state differs from that of devoir1: the state does not make a second
    // link of the same kind acceptable.
    EXPECT_THROW(Lien(e1, tGL_Devoir, 0), EExceptionCreationImpossible);
    EXPECT_THROW(Lien(e2, tGL_Devoir, 999), EExceptionReferencementInvalide);
    // Unlike the element, the entry may not be 0.
    EXPECT_THROW(Lien(0, tGL_Devoir, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(L.NumeroLienDS(e1, tGL_Evaluation), eval1);
    EXPECT_EQ(L.NumeroLienDS(e2, tGL_Devoir), 0u);
    EXPECT_EQ(L.LiensDeCahierDeTexte(e1), TableauCardinal({devoir1, eval1}));
    // eval2 was created before eval1, so the list is not in creation order: the link of e1 comes
    // before that of e2.
    EXPECT_EQ(L.LiensDeElement(eval, tGL_Evaluation), TableauCardinal({eval1, eval2}));
    // The element's number is searched together with its kind; the same number under the other
    // kind finds nothing.
    EXPECT_EQ(L.LiensDeElement(eval, tGL_Devoir), TCardinalDynArray{});
    EXPECT_THROW(Base->XiEvaluation->Supprimer(TCardinalDynArray{eval}),
                 EExceptionReferencementArticleSurSuppression);

    // It starts at the other kind, so the change to tGL_Evaluation can only come from the call.
    TypeGenreLienDS genre = tGL_Devoir;
    EXPECT_EQ(L.GetLien(eval2, genre), eval);
    EXPECT_EQ(genre, tGL_Evaluation);
    // For an unknown link the kind is also written: it goes from tGL_Evaluation back to
    // tGL_Devoir.
    EXPECT_EQ(L.GetLien(999, genre), 0u);
    EXPECT_EQ(genre, tGL_Devoir);
    EXPECT_EQ(L.GetEtat(devoir1), eDS_ACorriger);
    // An unknown link reads as eDS_Prevu, so this answer alone does not prove that the link
    // exists.
    EXPECT_EQ(L.GetEtat(999), eDS_Prevu);
}
