#pragma once

#include "core/socle/Exceptions.h"

#include <QString>

class TLogger;

// The process-wide loggers by name ("cliques", "optimiseur", "Merge", "répartiteur"...),
// names compared exactly. The registry belongs to the main thread: a logger found is a plain
// pointer, valid until the main thread removes or replaces it, so no other thread may hold
// one. Any operation called from another thread raises
// ELoggerHorsThreadPrincipal_GraveNePasIgnorer and changes nothing.
TAV_EXCEPTION_GRAVE(ELoggerHorsThreadPrincipal_GraveNePasIgnorer, Exception)

// The logger registered under ANom, or null; with AActifSeulement also null while the
// logger is inactive. Nothing is created.
TLogger *LoggerNomme(const QString &ANom, bool AActifSeulement = false);
// Registers ALogger under ANom, in place of the logger registered there before, which is
// freed when the registry owned it. AProprietaire: the registry owns ALogger and frees it when
// it is replaced, removed, or at the end of the program. A null logger removes the name. The
// nil logger is never freed.
void EnregistrerLogger(const QString &ANom, TLogger *ALogger, bool AProprietaire = true);
// Forgets the logger of ANom, freeing it when the registry owns it; nothing when none.
void RetirerLogger(const QString &ANom);

// The names other units know these operations by.
inline TLogger *ChercherLogger(const QString &ANom) { return LoggerNomme(ANom); }
inline TLogger *TrouverLogger(const QString &ANom) { return LoggerNomme(ANom); }
inline TLogger *LoggerDeNom(const QString &ANom) { return LoggerNomme(ANom); }
inline void EnregistrerLoggerNomme(const QString &ANom, TLogger *ALogger) {
    EnregistrerLogger(ANom, ALogger, true);
}
inline void SupprimerLogger(const QString &ANom) { RetirerLogger(ANom); }
inline void SupprimerLoggerNomme(const QString &ANom) { RetirerLogger(ANom); }
