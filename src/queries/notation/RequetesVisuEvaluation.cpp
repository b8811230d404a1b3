/*
 * Turns an evaluation number into its author, subject, service or date text, with the selector
 * choosing the table in which the number is looked up. A current evaluation reaches its subject
 * and teachers through its service, except when its author is a staff member, whose subject is
 * read from the evaluation itself. A history record carries its own subject number and a single
 * individual. StrAuteurEvaluation handles staff and hands other authors to StrServiceEvaluation
 * with the same selector and number.
 */
#include "queries/notation/RequetesVisuEvaluation.h"

#include "queries/base/TextesVisu.h"
#include "queries/personnes/RequetesVisuPersonnel.h"
#include "queries/personnes/RequetesVisuPersonnelHistorique.h"
#include "queries/personnes/RequetesVisuProfesseur.h"
#include "queries/personnes/RequetesVisuProfesseurHistorique.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// An empty subject drops the separator too, unlike in StrServiceEvaluation. An empty name does
// not: "Maths" with no name gives "Maths - ".
QString SujetEtNom(const QString &ASujet, const QString &ANom) {
    return ASujet.isEmpty() ? ANom : ASujet + u" - "_s + ANom;
}
} // namespace

QString TRequetesVisuEvaluation::MatiereDuService(uint32_t AService) const {
    const TypeService *s = FServices.Get(AService);
    return s && FMatieres.Existe(s->NumeroMatiere) ? FMatieres.GetLibelle(s->NumeroMatiere)
                                                   : QString();
}

QString TRequetesVisuEvaluation::StrAuteurEvaluation(uint8_t AHistorique, uint32_t AEvaluation,
                                                     bool AAvecMatiere) const {
    if (AHistorique == 0) {
        const TypeEvaluation *e = FEvaluations.Get(AEvaluation);
        if (!e) return QString();
        // AAvecMatiere has no effect on this path, because the service's text includes the subject
        // part in any case.
        if (e->GenreIndividu != GIA_Personnel) return StrServiceEvaluation(0, AEvaluation);
        return SujetEtNom(AAvecMatiere ? FMatieres.GetLibelle(e->NumeroMatiere) : QString(),
                          FPersonnels.StrNomEtFonction(e->NumeroIndividu, MNP_Civ_Prenom_Nom));
    }
    if (AHistorique != 1) return QString();
    const TypeEvaluationHistorique *h = FHistoriques.Get(AEvaluation);
    if (!h) return QString();
    QString nom;
    // The genre decides which table the individual's number belongs to, so it must be tested
    // before the number is used: current and former staff are named by different queries.
    switch (h->GenreIndividu) {
    case GIA_Personnel:
        nom = FPersonnels.StrNomEtFonction(h->NumeroIndividu, MNP_Civ_Prenom_Nom);
        break;
    case GIA_PersonnelHistorique:
        nom = FPersonnelsHistorique.StrNomEtFonction(h->NumeroIndividu, MNP_Civ_Prenom_Nom);
        break;
    // Teachers, current or former, and any other genre end here.
    default: return StrServiceEvaluation(1, AEvaluation);
    }
    return SujetEtNom(AAvecMatiere ? FMatieres.GetLibelle(h->NumeroMatiere) : QString(), nom);
}

QString TRequetesVisuEvaluation::StrMatiereEvaluation(uint8_t AHistorique,
                                                      uint32_t AEvaluation) const {
    if (AHistorique == 0) {
        const TypeEvaluation *e = FEvaluations.Get(AEvaluation);
        if (!e) return QString();
        // The author's genre tells which field to follow: the evaluation's own subject number for
        // staff, the service's for others.
        return e->GenreIndividu == GIA_Personnel ? FMatieres.GetLibelle(e->NumeroMatiere)
                                                 : MatiereDuService(e->NumeroService);
    }
    if (AHistorique != 1) return QString();
    const TypeEvaluationHistorique *h = FHistoriques.Get(AEvaluation);
    return h ? FMatieres.GetLibelle(h->NumeroMatiere) : QString();
}

QString TRequetesVisuEvaluation::StrServiceEvaluation(uint8_t AHistorique,
                                                      uint32_t AEvaluation) const {
    QString sujet, professeurs;
    if (AHistorique == 0) {
        const TypeEvaluation *e = FEvaluations.Get(AEvaluation);
        if (!e) return QString();
        sujet = MatiereDuService(e->NumeroService);
        for (const uint32_t p : FServices.ProfesseursDuService(e->NumeroService).Items()) {
            // Zero entries are skipped before the separator is added, so the numbers 0, 5 and 8
            // give two names with one ", " between them.
            if (p == 0) continue;
            if (!professeurs.isEmpty()) professeurs += u", "_s;
            professeurs += FProfesseurs.StrNom(p, MNP_Nom_IPrenom);
        }
    } else if (AHistorique == 1) {
        const TypeEvaluationHistorique *h = FHistoriques.Get(AEvaluation);
        if (!h) return QString();
        sujet = FMatieres.GetLibelle(h->NumeroMatiere);
        // The history names one teacher at most. For any other genre the names stay empty and the
        // result ends with " - ".
        if (h->GenreIndividu == GIA_Professeur)
            professeurs = FProfesseurs.StrNom(h->NumeroIndividu, MNP_Nom_IPrenom);
        else if (h->GenreIndividu == GIA_ProfesseurHistorique)
            professeurs = FProfesseursHistorique.StrNom(h->NumeroIndividu, MNP_Nom_IPrenom);
    } else {
        return QString();
    }
    return sujet + u" - "_s + professeurs;
}

QString TRequetesVisuEvaluation::StrDateEvaluation(uint8_t AHistorique, uint32_t AEvaluation,
                                                   const QString &APattern) const {
    // Stays 0 when the record is not found or the selector is neither 0 nor 1, and that 0 goes to
    // the formatter like any other date.
    double date = 0;
    if (AHistorique == 0) {
        if (const TypeEvaluation *e = FEvaluations.Get(AEvaluation)) date = e->DateValidation;
    } else if (AHistorique == 1) {
        if (const TypeEvaluationHistorique *h = FHistoriques.Get(AEvaluation))
            date = h->DateValidation;
    }
    const QString pattern =
        APattern.isEmpty() ? TUtilitaireDate::GetFormatDateCourt(true, true) : APattern;
    // Rounding down drops the fraction before formatting, so 45000.25 and 45000.75 give the same
    // text.
    return StrDateFormatVisu(pattern, std::floor(date));
}
