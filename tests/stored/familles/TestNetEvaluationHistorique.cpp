/*
 * Checks that past evaluations keep their author, subjects and level through a file, and how the
 * layout before 2017 is read. An author is a pair, a genre and a reference, and the genre decides
 * in which table the reference is looked up. The old files built here hold only the evaluation
 * table, so the records it refers to are created in the target base before the read.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetEvaluationHistorique.h"

#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/familles/ProfesseurHistorique.h"

#include <gtest/gtest.h>

namespace {

const QString KTagEvaluationHistorique = QStringLiteral("EVALUATIONHISTORIQUE");

uint32_t ProfesseurHistoriqueEvalue(TBaseEcoleEssai &ABase) {
    return ABase.XiProfesseurHistorique->Creer(
        TypeProfesseurHistorique{0, QStringLiteral("BERNARD"), QStringLiteral("Paul"), 0});
}

} // namespace

TEST(NetEvaluationHistorique, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    TypeEvaluationHistorique v;
    e.XiEvaluationHistorique->ValeursParDefautDe(v);
    v.GenreIndividu = GIA_ProfesseurHistorique;
    // The number must belong to the table named by the genre set just above.
    v.NumeroIndividu = ProfesseurHistoriqueEvalue(e);
    v.Libelle = QStringLiteral("Oral 😀");
    v.Descriptif = QStringLiteral("Exposé");
    v.NumeroMatiere = v.NumeroMatiereLVE = e.XiMatiere->NumeroMatiereVide();
    v.NumeroNiveau = e.XiNiveau->NumeroNiveau3EME();
    v.DateValidation = 44001.5;
    v.Coefficient = 4;
    e.XiEvaluationHistorique->Creer(v);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 2017 a one-line title and a coefficient of 1; an author of this year or kept for
// history through the table of its genre, a parent none.
TEST(NetEvaluationHistorique, FormeAncienneEtAuteurs) {
    const struct {
        TypeGenreIndividuAuteur genre;
        bool lu;
    } cas[] = {{GIA_ProfesseurHistorique, true}, {GIA_Responsable, false}};
    for (const auto &k : cas) {
        SCOPED_TRACE(int(k.genre));
        TBasesEcole cible(false, {27, 0, 0, 0});
        TBaseEcoleEssai &e = *cible.Base;
        // The author is created in the base that reads, since the file brings none; the subject
        // and level below are created there for the same reason.
        const uint32_t auteur = ProfesseurHistoriqueEvalue(e);
        TypeMatiere m;
        e.XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = QStringLiteral("MATHS");
        const uint32_t matiere = e.XiMatiere->Creer(m);
        TypeNiveau n;
        e.XiNiveau->ValeursParDefautDe(n);
        n.Libelle = QStringLiteral("Prépa");
        const uint32_t niveau = e.XiNiveau->Creer(n);
        TypeNetEvaluationHistoriqueAvant2017 r{};
        r.Ident = 6;
        r.GenreIndividu = k.genre;
        // Both cases carry this same valid identifier. With GIA_Responsable it is refused because
        // of the genre, not because the record is lacking.
        r.IdentIndividu = e.XiProfesseurHistorique->IdentDeNumero(auteur);
        // The line break becomes one space and the final space goes, which gives "Lire écrire"
        // below.
        r.Libelle = QStringLiteral("Lire\r\nécrire ");
        r.IdentMatiere = e.XiMatiere->IdentDeNumero(matiere);
        r.IdentNiveau = e.XiNiveau->IdentDeNumero(niveau);
        const QString erreurs = cible.Lire(
            FichierAncien<TypeNetEvaluationHistoriqueAvant2017>(KTagEvaluationHistorique, {r}));
        // The message must appear for the refused genre and be absent for the accepted one.
        EXPECT_EQ(
            erreurs.contains(QStringLiteral("Article IndividuAuteur inexistant pour le genre")),
            !k.lu)
            << erreurs.toStdString();
        // The refused case ends here; the checks below concern an evaluation with its author.
        if (!k.lu) continue;
        const TXiEvaluationHistorique &t = *e.XiEvaluationHistorique;
        const TypeEvaluationHistorique *v = t.Get(t.NumeroDeIdent(6));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Libelle, QStringLiteral("Lire écrire"));
        EXPECT_EQ(v->Coefficient, 1);
        EXPECT_TRUE(v->EstExtrait);
        // The file held identifiers; these three checks show that they became the numbers of the
        // records created above.
        EXPECT_EQ(v->NumeroIndividu, auteur);
        EXPECT_EQ(v->NumeroMatiere, matiere);
        EXPECT_EQ(v->NumeroNiveau, niveau);
    }
}
