/*
 * Registers resource module files with Qt and keeps track of which load is attached. A load
 * belongs first to its object, which unregisters it on destruction, until Handle(true) gives it
 * away. Attaching passes it to the file's global variables, where it outlives the object until
 * Detacher or the next attachment.
 */
#include "core/traduction/ModuleDeRessources.h"

#include "core/diagnostics/Trace.h"

#include <QFile>
#include <QResource>

namespace {

// The file and the root of the attached load.
QString GFichierAttache;
// Kept without the leading ":", as QResource expects it; RacineAttachee adds the ":" that file
// access needs.
QString GRacineAttachee;
int GDerniereRacine = 0;

void Liberer(const QString &AFichier, const QString &ARacine) {
    QResource::unregisterResource(AFichier, ARacine);
}

} // namespace

TModuleDeRessources::TModuleDeRessources(const QString &ANomFichier, TCustomTraceur *ATraceur)
    : FNomFichier(ANomFichier), FTraceur(ATraceur) {}

TModuleDeRessources::~TModuleDeRessources() {
    // Empty once the load was handed over, so an attached module survives this object.
    if (!FDernierHandle.isEmpty()) Liberer(FNomFichier, FDernierHandle);
}

QString TModuleDeRessources::Handle(bool AAppelantProprietaire) {
    if (FDernierHandle.isEmpty()) {
        // A root per load, so that a new load never mixes with the one still attached.
        const QString racine = QStringLiteral("/ModuleDeRessources/%1").arg(++GDerniereRacine);
        if (QResource::registerResource(FNomFichier, racine)) FDernierHandle = racine;
    }
    // Copied before the member is cleared, since clearing is what ends this object's ownership.
    const QString r = FDernierHandle;
    if (AAppelantProprietaire) FDernierHandle.clear();
    return r;
}

QString TModuleDeRessources::Version() {
    // The load stays with the object, so attaching afterwards reuses it.
    const QString racine = Handle(false);
    if (racine.isEmpty()) return {};
    QFile f(u':' + racine + QStringLiteral("/VERSION"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

void TModuleDeRessources::AttacherATousLesModules() {
    if (FTraceur) FTraceur->TracerChaine(QStringLiteral("Chargement de ") + FNomFichier);
    // Loaded before the old module is detached: when the file cannot be loaded, the previous texts
    // stay in place.
    const QString racine = Handle(true);
    if (racine.isEmpty()) return;
    Detacher();
    GFichierAttache = FNomFichier;
    GRacineAttachee = racine;
}

QString TModuleDeRessources::RacineAttachee() {
    return GRacineAttachee.isEmpty() ? QString() : u':' + GRacineAttachee;
}

void TModuleDeRessources::Detacher() {
    if (GRacineAttachee.isEmpty()) return;
    Liberer(GFichierAttache, GRacineAttachee);
    GFichierAttache.clear();
    GRacineAttachee.clear();
}
