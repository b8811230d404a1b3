/*
 * Makes one numbered backup of a base when its task runs or a caller asks for it. A run works out
 * folder and name from the task's block, copies the base, and only after a successful copy has the
 * service record the new count and date and tells the subscribers. Descendants change the folder,
 * the name, the service argument and the announcement through virtual methods, while the order of
 * the steps stays here. Everything is reached through the task, so once that pointer is null a
 * backup returns false.
 */
#include "school/taches/SauvegardeBaseCP.h"

#include "school/taches/OutilsTaches.h"
#include "school/taches/ServicesSauvegardeArchivage.h"
#include "school/taches/TacheSauvegardeCPOptionnelle.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresSauvegarde.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"

#include "core/dates/DateHeure.h"
#include "core/journaux/JournalOperations.h"
#include "core/socle/ChaineRessource.h"
#include "school/parametres/ParametresCPSauvegarde.h"
#include "school/taches/FenetrePatience.h"

#include <QDir>
#include <QFileInfo>

TAV_RESSOURCE(SauvegardeBaseCP, RS_TitreSauvegarde, "Sauvegarde en cours")

TSauvegardeBaseCP::TSauvegardeBaseCP(TTacheSauvegardeCPOptionnelle *ATache,
                                     const TPtr<IInstanciateurProgression> &AInstanciateur)
    : TObjetInterfacable(true), FTache(ATache), FInstanciateur(AInstanciateur) {
    if (FTache) FTache->AjouterSauvegardable(this);
}

void TSauvegardeBaseCP::Destroy() {
    // The task's list holds plain pointers, so this object must leave it before it goes; a later
    // run would otherwise call a dead object.
    if (FTache) FTache->RetirerSauvegardable(this);
    FTache = nullptr;
    TObjetInterfacable::Destroy();
}

// The result is dropped here: for a periodic run, a failed copy shows only in the journal.
void TSauvegardeBaseCP::Sauvegarder() { SauvegarderManuellement(); }

bool TSauvegardeBaseCP::SauvegarderManuellement() {
    TNetBase *base = FTache ? FTache->NetBase() : nullptr;
    if (!base || !FTache->Bloc()) return false;
    // Keeps this object alive until the end of the run, even if its last other holder lets go
    // during the copy.
    const TPtr<TSauvegardeBaseCP> garde(this);
    // Folder and name are fixed before the copy, since the name depends on the count that the
    // service changes afterwards.
    const QString dossier = DossierSauvegardes();
    const QString chemin = QDir(dossier).filePath(NomFichierSauvegarde());
    // Beside the base the companions are the base's own: copying them would copy each file
    // onto itself.
    const bool ailleurs = QFileInfo(dossier).absoluteFilePath() !=
                          QFileInfo(base->RepertoireFichier()).absoluteFilePath();
    QString erreur;
    {
        // The inner block ends the patience window as soon as the copy returns, before any
        // journaling or notification.
        const TFenetrePatienceTemporaire patience(
            FInstanciateur.get(),
            ChargerChaineRessourceTraduite(SauvegardeBaseCP_RS_TitreSauvegarde));
        erreur = base->CopierVers(chemin, ailleurs ? base->ExtensionsCompagnons() : QStringList());
    }
    if (!erreur.isEmpty()) {
        JournaliserEvenement(QStringLiteral("SAUVEGARDE"), StatutEvenementErreur, erreur);
        return false;
    }
    TPtr<IServiceSauvegarde> service;
    // The service is optional: without it the copy still counts as a success and is announced, but
    // no count or date is recorded.
    if (FTache->BaseXi() && FTache->BaseXi()->TryGetExtension(service)) {
        const TypeParametresSauvegarde p = BlocService()->GetParametresSauvegarde();
        service->ModifierParametres(ArgumentServiceSauvegarde(), p.SauvegardeActive,
                                    p.FrequenceSauvegarde, p.RepertoireSauvegarde,
                                    p.CompteurDerniereSauvegarde + 1, Maintenant());
    }
    AnnoncerFichierEcrit(chemin);
    return true;
}

// The service changes the block its first argument names: the count and the date go there,
// its other values as that block holds them, so that another block's settings never
// replace them.
TParametresCPSauvegarde *TSauvegardeBaseCP::BlocService() {
    // A base of another class has no second block to choose from, so the task's own block serves.
    if (auto *base = dynamic_cast<TBaseViVur *>(FTache->BaseXi()))
        return ArgumentServiceSauvegarde()
                   ? static_cast<TParametresCPSauvegarde *>(base->ParametresSauvegardeDodudadiv)
                   : base->ParametresSauvegarde;
    return FTache->Bloc();
}

void TSauvegardeBaseCP::AnnoncerFichierEcrit(const QString &AFichier) {
    TPtr<IAbonneEvenementSauvegardeArchivage> abonne;
    if (FTache && FTache->BaseXi() && FTache->BaseXi()->TryGetExtension(abonne))
        abonne->FichierSauvegardeEcrit(AFichier);
}

QString TSauvegardeBaseCP::DossierSauvegardes() {
    if (!FTache || !FTache->Bloc()) return {};
    // The check comes before the read, so the folder returned is the one the block holds after it.
    FTache->Bloc()->VerifierRepertoireSauvegarde(false);
    return FTache->Bloc()->GetParametresSauvegarde().RepertoireSauvegarde;
}

QString TSauvegardeBaseCP::NomFichierSauvegarde() {
    if (!FTache || !FTache->NetBase() || !FTache->Bloc()) return {};
    // Only the last extension is dropped: "ecole.v2.tav" with a count of 7 gives
    // "ecole.v2_8.sauv". A failed copy leaves the count alone, so the next attempt takes the same
    // number.
    return QFileInfo(FTache->NetBase()->NomFichierSansRepertoire()).completeBaseName() + u'_' +
           QString::number(FTache->Bloc()->GetParametresSauvegarde().CompteurDerniereSauvegarde +
                           1) +
           QStringLiteral(".sauv");
}
