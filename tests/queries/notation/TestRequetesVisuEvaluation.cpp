/*
 * Checks how an evaluation's author, service, subject and validation date are put into words. The
 * fixture adds evaluations to the base prepared by its parent class, and the tests read them back
 * by number through the query object. An evaluation set by a teacher is tied to a service, while
 * one set by a staff member carries its subject directly, so the two kinds exercise different
 * sources for the same texts.
 */
#include "queries/notation/RequetesVisuEvaluation.h"
#include "queries/personnes/RequetesVisuPersonnel.h"

#include "school/notation/ServicesNotationEssai.h"

#include "core/dates/Calendrier.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/personnels/Personnel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TEvaluationsVisuEssai : TServicesNotationEssai {
    TRequetesVisuEvaluation &V = *Base->RequetesVisuEvaluation;
    // AValidation left at 0 means the evaluation is not yet validated.
    uint32_t Evaluation(TypeGenreIndividuAuteur AGenre, uint32_t AIndividu, uint32_t AService,
                        uint32_t AMatiere, TDateTime AValidation = 0) {
        TypeEvaluation r;
        Base->XiEvaluation->ValeursParDefautDe(r);
        r.Libelle = u"Contrôle %1"_s.arg(Base->XiEvaluation->NombreArticles());
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AIndividu;
        r.NumeroService = AService;
        r.NumeroMatiere = AMatiere;
        r.DateValidation = AValidation;
        r.NumeroPeriodeNotation = Base->XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
        return Base->XiEvaluation->Creer(r);
    }
};
} // namespace

// Set by a teacher: the service's subject and teachers; by a staff member: his name and
// function, after the subject when asked; the separator stays when a side is empty.
TEST_F(TEvaluationsVisuEssai, AuteurEtService) {
    // The subject number is 0 here, so the "MATHS" expected below has to come from the service.
    const uint32_t parProf = Evaluation(GIA_Professeur, Professeur, Maths, 0);
    EXPECT_EQ(V.StrServiceEvaluation(0, parProf), u"MATHS - Pic A."_s);
    EXPECT_EQ(V.StrAuteurEvaluation(0, parProf, true), V.StrServiceEvaluation(0, parProf));
    EXPECT_EQ(V.StrMatiereEvaluation(0, parProf), u"MATHS"_s);

    TypePersonnel p;
    Base->XiPersonnel->ValeursParDefautDe(p);
    p.Nom = u"Roux"_s;
    p.Prenom = u"Eva"_s;
    p.NumeroAuthentifiant = Base->CreerAuthentifiant(u"roux"_s);
    p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"roux.ent"_s);
    const uint32_t roux = Base->XiPersonnel->Creer(p);
    const uint32_t francais = S.Get(Francais)->NumeroMatiere;
    // The reverse case: no service, and the subject is taken from the French service's row.
    const uint32_t parRoux = Evaluation(GIA_Personnel, roux, 0, francais);
    const QString nom = Base->RequetesVisuPersonnel->StrNomEtFonction(roux, MNP_Civ_Prenom_Nom);
    EXPECT_EQ(V.StrAuteurEvaluation(0, parRoux, false), nom);
    EXPECT_EQ(V.StrAuteurEvaluation(0, parRoux, true), u"FRANCAIS - "_s + nom);
    EXPECT_EQ(V.StrMatiereEvaluation(0, parRoux), u"FRANCAIS"_s);
    EXPECT_EQ(V.StrServiceEvaluation(0, parRoux), u" - "_s);
    // The evaluation exists and selector 0 finds it; with 2 or 255 the answer is empty, without
    // even the separator.
    for (const uint8_t selecteur : {uint8_t(2), uint8_t(255)})
        EXPECT_EQ(V.StrServiceEvaluation(selecteur, parProf), QString());
    EXPECT_EQ(V.StrAuteurEvaluation(0, 999, true), QString());
}

// Not yet validated: no date; validated: the given pattern, or the short date with its year.
TEST_F(TEvaluationsVisuEssai, DateDeValidation) {
    const TDateTime jour = TMethodesCalendrier::EncoderDate(2022, 3, 7);
    const uint32_t ouverte = Evaluation(GIA_Professeur, Professeur, Maths, 0);
    // The 0.6 is a fraction of a day: the date shown must stay 7 March and not round up to the
    // 8th.
    const uint32_t validee = Evaluation(GIA_Professeur, Professeur, Maths, 0, jour + 0.6);
    EXPECT_EQ(V.StrDateEvaluation(0, ouverte, QString()), QString());
    EXPECT_EQ(V.StrDateEvaluation(0, validee, QString()), u"07/03/22"_s);
    EXPECT_EQ(V.StrDateEvaluation(0, validee, u"dd mmmm yyyy"_s), u"07 mars 2022"_s);
    // The number is valid under selector 0, so the empty text comes from the selector alone.
    EXPECT_EQ(V.StrDateEvaluation(1, validee, QString()), QString());
}
