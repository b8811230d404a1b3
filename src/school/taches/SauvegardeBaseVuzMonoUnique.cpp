/*
 * Chooses where a single-seat backup goes and what it is called, leaving the copy itself to the
 * inherited run. The name has no counter, so successive backups of a base in the same folder share
 * one path.
 */
#include "school/taches/SauvegardeBaseVuzMonoUnique.h"

#include "school/taches/TacheSauvegardeCPOptionnelle.h"

#include "data/net/NetBase.h"

#include "core/systeme/Disques.h"

#include <QFileInfo>

namespace {

// One value for the whole process: changing it affects the later folder choices of every instance.
QString &RacineSysfs() {
    static QString racine = QStringLiteral("/sys");
    return racine;
}

} // namespace

void TSauvegardeBaseVuzMonoUnique::DefinirRacineSysfs(const QString &ARacine) {
    RacineSysfs() = ARacine;
}

QString TSauvegardeBaseVuzMonoUnique::DossierSauvegardes() {
    TNetBase *base = Tache() ? Tache()->NetBase() : nullptr;
    if (!base) return {};
    const QString dossier = base->RepertoireFichier();
    // On a fixed disk the block is not consulted at all; only the inherited choice has it check
    // its folder.
    if (!TKvPartition::EstDisqueAmovible(dossier, RacineSysfs())) return dossier;
    return TSauvegardeBaseCP::DossierSauvegardes();
}

QString TSauvegardeBaseVuzMonoUnique::NomFichierSauvegarde() {
    TNetBase *base = Tache() ? Tache()->NetBase() : nullptr;
    if (!base) return {};
    return QFileInfo(base->NomFichierSansRepertoire()).completeBaseName() + QStringLiteral(".sauv");
}
