/*
 * Turns a parameter block into the schedule of a periodic backup. The constructor subscribes to
 * the block's properties, a change reaches AppliquerParametres through SurModificationBloc, and
 * Destroy takes the subscription back. The task starts switched off and only AppliquerParametres
 * switches it on here.
 */
#include "school/taches/TacheSauvegardeCPOptionnelle.h"

#include "school/taches/OutilsTaches.h"

#include "school/parametres/ParametresCPSauvegarde.h"

#include "core/dates/DateHeure.h"
#include "core/services/ErreursActivationDesactivationServeur.h"
#include "core/socle/ChaineRessource.h"
#include "core/systeme/Fichier.h"

TAV_RESSOURCE(TacheSauvegardeCPOptionnelle, RS_RepertoireInaccessible,
              "Le répertoire de destination de la sauvegarde n'est pas accessible")

namespace {

// Keeps only the key of each property entry, so the subscribed list follows
// TAV_PROPRIETES_Sauvegarde by itself.
#define TAV_CLE_BLOC(X, N, NOM, GENRE, OPTIONS, CLE) QStringLiteral(CLE),
const QStringList &ClesBloc() {
    static const QStringList cles{TAV_PROPRIETES_Sauvegarde(TAV_CLE_BLOC, , )};
    return cles;
}
#undef TAV_CLE_BLOC

} // namespace

TTacheSauvegardeCPOptionnelle::TTacheSauvegardeCPOptionnelle(TNetBase *ABase, TBaseXi *ABaseXi,
                                                             TParametresCPSauvegarde *ABloc)
    : TTacheSauvegarde(true), FBase(ABase), FBaseXi(ABaseXi), FBloc(ABloc) {
    SetActif(false);
    if (FBloc)
        AbonnerModificationsBloc(true, *FBloc, ClesBloc(),
                                 TMethode<TypeSurModificationBloc>::De<
                                     &TTacheSauvegardeCPOptionnelle::SurModificationBloc>(this));
}

void TTacheSauvegardeCPOptionnelle::Destroy() {
    // The same keys and method as in the constructor, so that this call matches that subscription.
    if (FBloc)
        AbonnerModificationsBloc(false, *FBloc, ClesBloc(),
                                 TMethode<TypeSurModificationBloc>::De<
                                     &TTacheSauvegardeCPOptionnelle::SurModificationBloc>(this));
    // From here on AppliquerParametres only switches the task off and ControlerEtat returns at
    // once.
    FBloc = nullptr;
    TTacheSauvegarde::Destroy();
}

void TTacheSauvegardeCPOptionnelle::AppliquerParametres(bool AConsultation) {
    SetActif(false);
    if (!FBloc) return;
    const TypeParametresSauvegarde p = FBloc->GetParametresSauvegarde();
    // The period is in days: 4 runs a day give 0.25, six hours; 0 or a negative frequency counts
    // as 24, one hour.
    SetPeriode(1.0 / (p.FrequenceSauvegarde < 1 ? 24 : p.FrequenceSauvegarde));
    // Counted from now, so a change of the block restarts a full period of waiting.
    SetProchaineExecution(Maintenant() + GetPeriode());
    // With no savable object registered the task stays off, whatever the block asks.
    if (p.SauvegardeActive && !AConsultation && ASauvegarder()) SetActif(true);
    NotifierChangement();
}

void TTacheSauvegardeCPOptionnelle::ControlerEtat() {
    if (!FBloc) return;
    FBloc->VerifierRepertoireSauvegarde(false);
    const QString repertoire = FBloc->GetParametresSauvegarde().RepertoireSauvegarde;
    // An empty folder path passes without a write test.
    if (!repertoire.isEmpty() && !TFile::DroitReelDEcrireDansRepertoire(repertoire))
        throw EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage(
            ChargerChaineRessourceTraduite(TacheSauvegardeCPOptionnelle_RS_RepertoireInaccessible));
}
