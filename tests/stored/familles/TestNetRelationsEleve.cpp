#include "stored/NetBaseEcoleEssai.h"

#include "stored/familles/NetRelationEleveCompetence.h"
#include "stored/familles/NetRelationEvaluationSousItem.h"
#include "stored/familles/NetRelationFamille.h"
#include "stored/familles/NetRelationMatiereMEF.h"
#include "stored/familles/NetRelationNiveauPeriodeNotation.h"

#include "school/classes/Eleve.h"
#include "school/classes/Niveau.h"
#include "school/cours/Cours.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/familles/RelationEleveCompetence.h"
#include "school/familles/RelationEvaluationSousItem.h"
#include "school/familles/RelationFamille.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationNiveauPeriodeNotation.h"
#include "school/notation/Competence.h"
#include "school/notation/Evaluation.h"
#include "school/notation/PeriodeNotation.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

template <class T> const T *SeulDe(TXiClientServeur<T> *ATable) {
    const TCardinalDynArray n = ATable->TousLesNumeros();
    return n.size() == 1 ? ATable->GetArticleExistant(n.first()) : nullptr;
}

const QString KAuteur = QStringLiteral("Article IndividuAuteur inexistant pour le genre");

} // namespace

// Who assessed a competence: the administration is nobody, whatever the identifier; a pupil is
// no assessor (the genre error); a teacher's identifier gives the teacher.
TEST(NetRelationEleveCompetence, Auteur) {
    struct Cas {
        TypeGenreIndividuAuteur genre;
        bool erreur;
    };
    for (const Cas &cas :
         {Cas{GIA_Administratif, false}, Cas{GIA_Eleve, true}, Cas{GIA_Professeur, false}}) {
        SCOPED_TRACE(int(cas.genre));
        TBasesEcole cible(false);
        TypeProfesseur p =
            cible.Base->NouveauProfesseur(QStringLiteral("Roux"), QStringLiteral("Ana"));
        p.Ident = 900;
        const uint32_t prof = cible.Base->XiProfesseur->CreerArticle(&p);
        TypeNetRelationEleveCompetence r{};
        r.Ident = 1;
        r.GenreIndividu = cas.genre;
        r.IdentIndividu = 900;
        const QString erreurs = cible.Lire(FichierAncien<TypeNetRelationEleveCompetence>(
            QStringLiteral("RELATIONELEVECOMPETENCE"), {r}));
        EXPECT_EQ(erreurs.count(KAuteur), cas.erreur ? 1 : 0) << erreurs.toStdString();
        const TypeRelationEleveCompetence *lu = SeulDe(cible.Base->XiRelationEleveCompetence);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->NumeroIndividu, cas.genre == GIA_Professeur ? prof : 0u);
    }
}

// An element of a family: no genre is the genre error; a course is a course.
TEST(NetRelationFamille, Element) {
    for (const bool cours : {false, true}) {
        TBasesEcole b;
        TypeCours c;
        b.Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        const uint32_t n = b.Base->XiCours->Creer(c);
        const QString tag = QStringLiteral("RELATIONFAMILLE");
        TypeNetRelationFamille r{};
        r.Ident = 1;
        r.GenreFamilleElement = cours ? FAM_Cours : FAM_Aucun;
        r.IdentElement = b.Base->XiCours->IdentDeNumero(n);
        TBasesEcole cible(false);
        const QString erreurs = cible.Lire(RemplacerTable(
            b.Ecrire(), tag, TableDeSection(FichierAncien<TypeNetRelationFamille>(tag, {r}), tag)));
        EXPECT_EQ(erreurs.count(QStringLiteral("Article Famille inexistant pour le genre")),
                  cours ? 0 : 1)
            << erreurs.toStdString();
        const TypeRelationFamille *lu = SeulDe(cible.Base->XiRelationFamille);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->NumeroElement, cours ? n : 0u);
    }
}

// The two predefined pairs of a new base: only into an empty table, each found by the origins
// of its level and period; a pair without its period is skipped; twice changes nothing.
TEST(NetRelationNiveauPeriodeNotation, PairesInitiales) {
    struct Cas {
        const char *nom;
        bool bacBlanc;        // the mock baccalaureate period exists
        bool lienUtilisateur; // the table holds a user's link first
        int attendus;         // predefined links made
    };
    for (const Cas &cas :
         {Cas{"base neuve", true, false, 2}, Cas{"sans bac blanc", false, false, 1},
          Cas{"table non vide", true, true, 0}}) {
        SCOPED_TRACE(cas.nom);
        TBasesEcole b;
        TXiPeriodeNotation &periodes = *b.Base->XiPeriodeNotation;
        const auto periode = [&](TypeOrigineCreationPeriodeNotation AOrigine) {
            TypePeriodeNotation p;
            periodes.ValeursParDefautDe(p);
            p.OrigineCreation = AOrigine;
            p.Libelle = QStringLiteral("Période %1").arg(int(AOrigine));
            return periodes.Creer(p);
        };
        const uint32_t brevet = periode(OCPN_Expl_BrevetBlanc);
        if (cas.bacBlanc) periode(OCPN_Expl_BacBlanc);
        TXiRelationNiveauPeriodeNotation &liens = *b.Base->XiRelationNiveauPeriodeNotation;
        liens.Vider();
        if (cas.lienUtilisateur)
            liens.Creer(TypeRelationNiveauPeriodeNotation{
                0, OCRNPN_Utilisateur, b.Base->XiNiveau->NumeroNiveau6EME(), brevet});
        const uint32_t avant = uint32_t(liens.NombreArticles());
        const auto gestionnaire = Creer<TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation>(
            b.Base.get(), QStringLiteral("RELATIONNIVEAUPERIODENOTATION"));
        for (int passe = 0; passe < 2; ++passe) {
            gestionnaire->ApresCreationArticlesInitiaux(
                passe == 0 ? avant : uint32_t(liens.NombreArticles()));
            EXPECT_EQ(liens.NombreArticles(), int(avant) + cas.attendus);
        }
        const uint32_t troisieme =
            liens.NumeroRelation(brevet, b.Base->XiNiveau->NumeroNiveau3EME());
        EXPECT_EQ(troisieme != 0, cas.attendus > 0);
        if (troisieme) {
            EXPECT_EQ(liens.GetArticleExistant(troisieme)->OrigineCreation,
                      OCRNPN_Expl_3iemeBrevetBlanc);
        }
        EXPECT_EQ(TexteErreur(gestionnaire->PrendreErreurs()), QString());
    }
}

// A base of 26: the elements come without ranks, and once the base is read those of each
// evaluation are ranked 1, 2, 3, current and past evaluations apart. A base of 2017.0.0 has
// ranks, takes the evaluation's coefficient (0 for one gone) and registers no ranking.
TEST(NetRelationEvaluationSousItem, RangsEtCoefficients) {
    const auto preparer = [](TBasesEcole &AB) {
        for (uint32_t i = 1; i <= 2; ++i) {
            TypeEvaluation e{};
            e.Ident = 800 + i;
            e.IdentifiantGUID.D1 = i;
            e.Coefficient = int32_t(4 + i);
            AB.Base->XiEvaluation->CreerArticle(&e);
            TypeEvaluationHistorique h{};
            h.Ident = 800 + i;
            h.IdentifiantGUID.D1 = i;
            AB.Base->XiEvaluationHistorique->CreerArticle(&h);
        }
        for (uint32_t i = 1; i <= 3; ++i) {
            TypeCompetence c{};
            c.Ident = 700 + i;
            c.Ordre = int32_t(i);
            c.IdCompetence = QStringLiteral("C%1").arg(i);
            AB.Base->XiCompetence->CreerArticle(&c);
        }
    };
    const QString tag = QStringLiteral("RELATIONEVALUATIONSOUSITEM");
    {
        TBasesEcole cible(false, {26, 0, 0, 0});
        preparer(cible);
        QList<TypeNetRelationEvaluationSousItemAvant27> lignes;
        uint32_t ident = 0;
        for (const TypeGenreEvaluation genre : {tGE_Evaluation, tGE_EvaluationHistorique})
            for (uint32_t evaluation = 801; evaluation <= 802; ++evaluation)
                for (uint32_t competence = 701; competence <= 703; ++competence)
                    lignes.append({++ident, genre, evaluation, tGEC_Competence, competence});
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetRelationEvaluationSousItemAvant27>(tag, lignes))
                      .toStdString(),
                  "");
        ASSERT_NE(cible.Net->Convertisseurs(), nullptr);
        ASSERT_TRUE(cible.Net->Convertisseurs()->ContainsKey(
            QStringLiteral("C_Cvt_OrdreRelationEvaluationSousItemAvant27")));
        TPtr<IErreur> erreurs;
        cible.Net->Convertisseurs()->TraiterPostLecture(erreurs);
        EXPECT_EQ(TexteErreur(erreurs), QString());
        const TXiRelationEvaluationSousItem &t = *cible.Base->XiRelationEvaluationSousItem;
        for (const TypeGenreEvaluation genre : {tGE_Evaluation, tGE_EvaluationHistorique})
            for (const uint32_t evaluation : {cible.Base->XiEvaluation->NumeroDeIdent(801),
                                              cible.Base->XiEvaluation->NumeroDeIdent(802)}) {
                QList<int32_t> ordres;
                for (const uint32_t n : t.RelationsDEvaluation(evaluation, genre)) {
                    ordres.append(t.GetArticleExistant(n)->Ordre);
                    EXPECT_EQ(t.GetArticleExistant(n)->Coefficient, 1);
                }
                std::sort(ordres.begin(), ordres.end());
                EXPECT_EQ(ordres, (QList<int32_t>{1, 2, 3}));
            }
    }
    TBasesEcole cible(false, {2017, 0, 0, 5});
    preparer(cible);
    const QList<TypeNetRelationEvaluationSousItemAvant2017_0_1_0> lignes{
        {1, tGE_Evaluation, 802, tGEC_Competence, 701, 4},
        {2, tGE_Evaluation, 999, tGEC_Competence, 702, 5},
        {3, tGE_Evaluation, 801, tGEC_Palier, 703, 6}};
    const QString erreurs =
        cible.Lire(FichierAncien<TypeNetRelationEvaluationSousItemAvant2017_0_1_0>(tag, lignes));
    EXPECT_EQ(erreurs.count(QStringLiteral("Article ElementCompetence inexistant pour le genre")),
              1)
        << erreurs.toStdString();
    EXPECT_FALSE(cible.Net->Convertisseurs() &&
                 cible.Net->Convertisseurs()->ContainsKey(
                     QStringLiteral("C_Cvt_OrdreRelationEvaluationSousItemAvant27")));
    const TXiRelationEvaluationSousItem &t = *cible.Base->XiRelationEvaluationSousItem;
    const auto lu = [&](uint32_t AIdent) { return t.GetArticleExistant(t.NumeroDeIdent(AIdent)); };
    EXPECT_EQ(lu(1)->Coefficient, 6);
    EXPECT_EQ(lu(1)->Ordre, 4);
    EXPECT_EQ(lu(2)->Coefficient, 0);
    EXPECT_EQ(lu(3)->NumeroElement, 0u);
}

// A mother row is its own mother: written with EstMere, given its new number once read; a row
// whose mother comes later in the file finds it once the table is read.
TEST(NetRelationMatiereMEF, LiensAuxMeres) {
    TBasesEcole cible(false);
    const QString tag = QStringLiteral("RELATIONMATIEREMEF");
    TypeNetRelationMatiereMEF mere{};
    mere.Ident = 20;
    mere.IdentRelationMere = 20;
    mere.EstMere = true;
    mere.Effectif = 24;
    TypeNetRelationMatiereMEF fille{};
    fille.Ident = 10;
    fille.IdentRelationMere = 20;
    cible.Lire(FichierAncien<TypeNetRelationMatiereMEF>(tag, {fille, mere}));
    const TXiRelationMatiereMEF &t = *cible.Base->XiRelationMatiereMEF;
    const uint32_t nMere = t.NumeroDeIdent(20), nFille = t.NumeroDeIdent(10);
    ASSERT_NE(nMere, 0u);
    ASSERT_NE(nFille, 0u);
    EXPECT_EQ(t.GetArticleExistant(nMere)->NumeroRelationMere, nMere);
    EXPECT_EQ(t.GetArticleExistant(nFille)->NumeroRelationMere, nMere);
    EXPECT_EQ(t.GetArticleExistant(nMere)->Effectif, 24u);

    // Written back: the mother with EstMere and its own identifier, the daughter without.
    // EstMere after the identifiers, headcounts, durations and modality: byte 81.
    TNetXi &net = *cible.Net->Table(tag);
    const QByteArray deMere = net.EnregistrementNet(nMere), deFille = net.EnregistrementNet(nFille);
    EXPECT_EQ(deMere.mid(20, 4), OctetsU32(20));
    EXPECT_EQ(deFille.mid(20, 4), OctetsU32(20));
    EXPECT_EQ(int(deMere.at(81)), 1);
    EXPECT_EQ(int(deFille.at(81)), 0);
}
