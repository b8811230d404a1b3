/*
 * Covers the reference tables that internships rely on, currencies, subjects, types and
 * questionnaires, and then the offers made by companies. The tables share a pattern: a code, a
 * label or a predefined origin is accepted once, and a lookup without a match returns 0. The
 * offers test reuses one record and changes a few fields between creations, so its checks depend
 * on the order of the assignments.
 */
#include "school/stages/Devise.h"
#include "school/stages/OffreDeStage.h"
#include "school/stages/QuestionnaireStage.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/familles/Entreprise.h"
#include "school/stages/OrigineCreationQuestionnaireStage.h"
#include "school/stages/SujetDeStage.h"
#include "school/stages/TypeDeStage.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ReferencesStages, DevisesSujetsEtTypes) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiDevise &d = *base->XiDevise;
    // The euro is an ordinary row that must be created first; until then its number is 0.
    EXPECT_EQ(d.NumeroEuro(), 0u);
    const uint32_t euro = d.Creer(TypeDevise{0, u"EUR"_s, u"Euro"_s, u"978"_s, u"€"_s});
    // The label differs, so the repeated code EUR is what causes the refusal.
    EXPECT_THROW(d.Creer(TypeDevise{0, u"EUR"_s, u"Euro bis"_s, u""_s, u""_s}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(d.NumeroEuro(), euro);

    TXiSujetDeStage &s = *base->XiSujetDeStage;
    const uint32_t vente = s.Creer(TypeSujetDeStage{0, u"Vente"_s});
    const uint32_t VENTE = s.Creer(TypeSujetDeStage{0, u"VENTE"_s});
    // Subjects differing by case only are two rows, and the lookup below tells them apart.
    EXPECT_NE(vente, VENTE);
    EXPECT_THROW(s.Creer(TypeSujetDeStage{0, u"Vente"_s}), EExceptionCreationImpossible);
    EXPECT_EQ(s.NumeroDeLibelle(u"VENTE"_s), VENTE);

    TXiTypeDeStage &t = *base->XiTypeDeStage;
    const uint32_t entreprise =
        t.Creer(TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, u"En entreprise"_s});
    // A predefined origin is accepted once, whatever the label.
    EXPECT_THROW(t.Creer(TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, u"Autre"_s}),
                 EExceptionCreationImpossible);
    const uint32_t libre = t.Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, u"Libre"_s});
    EXPECT_EQ(t.NumeroTypeEnEntreprise(), entreprise);
    // The type libre has this origin, but the user origin may be shared, so it identifies no row.
    EXPECT_EQ(t.NumeroDeOrigine(OCTDS_Utilisateur), 0u);
    // The lock is set inside an action that is then undone, and it goes away with it: the type can
    // be deleted again right after.
    FaireEtAnnuler(*base, [&] {
        t.VerrouillerTypeDeStage(entreprise);
        EXPECT_FALSE(t.EstModifiable(entreprise));
        EXPECT_FALSE(t.EstSupprimable(entreprise));
    });
    EXPECT_TRUE(t.EstSupprimable(entreprise));
    // This time the lock stays in place, and it holds for this type alone: libre can still be
    // deleted.
    t.VerrouillerTypeDeStage(entreprise);
    EXPECT_TRUE(t.EstSupprimable(libre));
    t.Vider();
    // Emptying the table drops the lock as well. The number of the former row then answers true,
    // unlike the questionnaire table below, where an unknown number answers false.
    EXPECT_TRUE(t.EstSupprimable(entreprise));
}

TEST(ReferencesStages, Questionnaires) {
    // These functions work on the origin values alone and need no base.
    EXPECT_TRUE(EstQuestionnairePredefini(OCQS_Standard));
    EXPECT_EQ(LibelleOrigineQuestionnaire(OCQS_Utilisateur), QString());
    EXPECT_EQ(LibelleOrigineQuestion(OCQUS_Acceuil), u"L'accueil à l'arrivée"_s);
    EXPECT_EQ(LibelleOrigineQuestion(OCQUS_AmbianceGenerale), u"L'ambiance générale de travail"_s);
    EXPECT_FALSE(EstQuestionPredefinie(OCQUS_Utilisateur));
    EXPECT_TRUE(EstQuestionPredefinie(OCQUS_AmbianceGenerale));

    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiQuestionnaireStage &q = *base->XiQuestionnaireStage;
    const uint32_t standard = q.Creer(TypeQuestionnaireStage{0, u"Standard"_s, OCQS_Standard});
    const uint32_t mien = q.Creer(TypeQuestionnaireStage{0, u"Le mien"_s, OCQS_Utilisateur});
    EXPECT_THROW(q.Creer(TypeQuestionnaireStage{0, u"Autre"_s, OCQS_Standard}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(q.NumeroQuestionnaireStandard(), standard);
    const struct {
        // The standard questionnaire is closed to editing and deletion; an unknown number such as
        // 999 gets the same answer.
        uint32_t Numero;
        bool Permis;
    } cas[] = {{standard, false}, {mien, true}, {999, false}};
    for (const auto &c : cas) {
        EXPECT_EQ(q.EstModifiable(c.Numero), c.Permis) << c.Numero;
        EXPECT_EQ(q.EstSupprimable(c.Numero), c.Permis) << c.Numero;
    }
}

TEST(ReferencesStages, Offres) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiOffreDeStage &o = *base->XiOffreDeStage;
    // The two companies differ in whether they accept trainees, which decides below whether a
    // published offer counts.
    const auto entreprise = [&](bool AAccepte) {
        TypeEntreprise r;
        base->XiEntreprise->ValeursParDefautDe(r);
        r.RaisonSociale = AAccepte ? u"Accueillante"_s : u"Fermée"_s;
        r.AccepteStagiaires = AAccepte;
        return base->XiEntreprise->Creer(r);
    };
    const uint32_t accueillante = entreprise(true), fermee = entreprise(false);
    const uint32_t type = base->XiTypeDeStage->Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, u"T"_s});
    TypeOffreDeStage r;
    o.ValeursParDefautDe(r);
    EXPECT_EQ(r.Nombre, 1);
    EXPECT_TRUE(r.PublicationWeb);
    // The default values are refused as they stand; the type and the company filled in next make
    // the record acceptable.
    EXPECT_THROW(o.Creer(r), EExceptionReferencementInvalide);
    r.NumeroTypeDeStage = type;
    r.NumeroEntreprise = fermee;
    // This offer keeps the default web publication. The record is then reused, and fields that are
    // not reassigned carry over to the next offer.
    const uint32_t offreFermee = o.Creer(r);
    r.NumeroEntreprise = accueillante;
    r.PublicationWeb = false;
    const uint32_t cachee = o.Creer(r);
    // Both answers are false for different reasons: accueillante has only a hidden offer, and
    // fermee has a published one but takes no trainees.
    EXPECT_FALSE(o.EntrepriseAOffrePubliee(accueillante));
    EXPECT_FALSE(o.EntrepriseAOffrePubliee(fermee));
    // Looks at the offer's own flag alone, so it is true even though the company takes no
    // trainees.
    EXPECT_TRUE(o.EstPublieeWeb(offreFermee));
    EXPECT_FALSE(o.EstPublieeWeb(999));
    r.PublicationWeb = true;
    const uint32_t publiee = o.Creer(r);
    EXPECT_TRUE(o.EntrepriseAOffrePubliee(accueillante));
    EXPECT_EQ(o.OffresDeEntreprise(accueillante), TableauCardinal({cachee, publiee}));
    EXPECT_EQ(o.OffresPublieesDeEntreprise(accueillante), TableauCardinal({publiee}));
    EXPECT_EQ(o.GetNombre(999), 0);
    // The author is checked in the table of its kind.
    r.GenreIndividu = GIA_Professeur;
    // The other fields are those of the offer just accepted, so the refusal comes from the author:
    // no teacher has the number 999.
    r.NumeroIndividu = 999;
    EXPECT_THROW(o.Creer(r), EExceptionReferencementInvalide);
}
