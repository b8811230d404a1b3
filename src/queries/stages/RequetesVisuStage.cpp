/*
 * Builds the internship texts by following numbers from one table to the next: a follow-up leads
 * to its place, an internship to its company or its pupil. Session dates are filtered against the
 * school year and each period is worded by StrPeriode. A record that is not found gives an empty
 * string.
 */
#include "queries/stages/RequetesVisuStage.h"

#include "queries/base/TextesVisu.h"

using namespace Qt::StringLiterals;

QString TRequetesVisuStage::StrPeriode(const TypeIntervalDateTime &APeriode, bool AAvecAnnee) {
    return u"du %1 au %2"_s.arg(StrDateCourteNumeriqueVisu(APeriode.DateDebut, AAvecAnnee),
                                StrDateCourteNumeriqueVisu(APeriode.DateFin, AAvecAnnee));
}

QString TRequetesVisuStage::StrDatesSessionDeStage(uint32_t ASession, bool AAvecAnnee) const {
    // Only the start is compared, so a period that begins before this date is left out even when
    // it ends after it.
    const TDateTime premiere = FAnnee.GetPremiereDate();
    QStringList textes;
    for (const TypeIntervalDateTime &p : FSessions.PeriodesDeSession(ASession))
        if (p.DateDebut >= premiere) textes << StrPeriode(p, AAvecAnnee);
    return textes.join(u"; "_s);
}

QString TRequetesVisuStage::StrLieuSuivi(uint32_t ASuivi) const {
    const TypeSuiviStage *s = FSuivis.Get(ASuivi);
    const TypeLieuDossier *l = s ? FLieux.Get(s->NumeroLieuDossier) : nullptr;
    return l ? l->Nom : QString();
}

QString TRequetesVisuStage::StrEntreprise(uint32_t AStage) const {
    const TypeStage *s = FStages.Get(AStage);
    return s ? FEntreprises.GetRaisonSociale(s->NumeroEntreprise) : QString();
}

QString TRequetesVisuStage::StrEleve(uint32_t AStage, TypeModeNomEtPrenom AMode) const {
    const TypeStage *s = FStages.Get(AStage);
    return s ? FEleves.StrNom(s->NumeroEleve, AMode) : QString();
}
