/*
 * Schedules a daily archive from a parameter block and keeps the schedule in step with it. The
 * constructor subscribes to the block's keys, and each change leads to AppliquerParametres, which
 * switches the task off, computes the next run, decides whether to switch on again, then notifies.
 * The two classes differ only in that decision: one restores the earlier state, the other derives
 * it from the block.
 */
#include "school/taches/TacheArchivageCP.h"

#include "school/taches/OutilsTaches.h"

#include "school/parametres/ParametresCPArchivage.h"

#include "core/dates/DateHeure.h"
#include "core/socle/ChaineRessource.h"
#include "core/systeme/Fichier.h"

#include <cmath>

TAV_RESSOURCE(TacheArchivageCP, RS_RepertoireInaccessible,
              "Le répertoire de destination de l'archivage n'est pas accessible")

namespace {

// The property list expands to one key per property, so a property added there is followed without
// a change here.
#define TAV_CLE_BLOC(X, N, NOM, GENRE, OPTIONS, CLE) QStringLiteral(CLE),
const QStringList &ClesBloc() {
    static const QStringList cles{TAV_PROPRIETES_Archivage(TAV_CLE_BLOC, , )};
    return cles;
}
#undef TAV_CLE_BLOC

} // namespace

TTacheArchivageCP::TTacheArchivageCP(TNetBase *ABase, TBaseXi *ABaseXi,
                                     TParametresCPArchivage *ABloc)
    : TTacheSauvegarde(true), FBase(ABase), FBaseXi(ABaseXi), FBloc(ABloc) {
    SetActif(false);
    SetPeriode(1.0);
    if (FBloc)
        AbonnerModificationsBloc(
            true, *FBloc, ClesBloc(),
            TMethode<TypeSurModificationBloc>::De<&TTacheArchivageCP::SurModificationBloc>(this));
}

void TTacheArchivageCP::Destroy() {
    // Must name the same keys and method as the constructor: a subscription left behind would call
    // this object after its end.
    if (FBloc)
        AbonnerModificationsBloc(
            false, *FBloc, ClesBloc(),
            TMethode<TypeSurModificationBloc>::De<&TTacheArchivageCP::SurModificationBloc>(this));
    FBloc = nullptr;
    TTacheSauvegarde::Destroy();
}

void TTacheArchivageCP::PlanifierProchaineExecution() {
    SetPeriode(1.0);
    if (!FBloc) return;
    const TDateTime maintenant = Maintenant();
    const TDateTime heure = FBloc->GetParametres().HeureArchivage;
    // The whole part of a TDateTime is the day and the fraction is the time, so any day stored
    // with the hour is dropped. At 45000.75 (18:00) with an hour of 0.5 (noon), the result 45000.5
    // is past and becomes 45001.5.
    TDateTime prochaine = std::floor(maintenant) + (heure - std::floor(heure));
    // An equal moment also moves to tomorrow, so a plan made exactly at the archive hour does not
    // give the same day again.
    if (prochaine <= maintenant) prochaine += 1;
    SetProchaineExecution(prochaine);
}

void TTacheArchivageCP::AppliquerParametres(bool AConsultation) {
    // Read before the switch-off below, which would otherwise hide the earlier state.
    const bool actif = GetActif();
    SetActif(false);
    PlanifierProchaineExecution();
    if (actif && !AConsultation) SetActif(true);
    NotifierChangement();
}

void TTacheArchivageCPMultiOptions::AppliquerParametres(bool AConsultation) {
    // The earlier state is not kept: without a block, or when one condition fails, the task stays
    // off.
    SetActif(false);
    PlanifierProchaineExecution();
    if (Bloc()) {
        const TypeParametresArchivage p = Bloc()->GetParametres();
        if (p.ArchivageActif && !AConsultation && p.OptionsArchivage.Contient(oaQuotidien) &&
            ASauvegarder())
            SetActif(true);
    }
    NotifierChangement();
}

void TTacheArchivageCP::ControlerEtat() {
    if (!FBloc) return;
    FBloc->VerifierRepertoire(false);
    const QString repertoire = FBloc->GetParametres().RepertoireArchivage;
    // An empty folder raises nothing; only a folder that is set and cannot be written does.
    if (!repertoire.isEmpty() && !TFile::DroitReelDEcrireDansRepertoire(repertoire))
        throw EErreurMiseEnServiceEmplacementArchivageEnLectureSeule(
            ChargerChaineRessourceTraduite(TacheArchivageCP_RS_RepertoireInaccessible));
}
