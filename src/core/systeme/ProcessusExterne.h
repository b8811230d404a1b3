#pragma once

#include "core/objets/ObjHandle.h"
#include "core/socle/ChaineRessource.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QObject;

TAV_RESSOURCE(ProcessusExterne, RS_ImpossibleDeLancer_SDS,
              "Impossible de lancer %0:s (%1:d - %2:s).")

// The exit code recorded for a process stopped because its wait timed out (the system's
// time-out error number): Linux cannot impose an exit code on a killed process.
constexpr uint32_t CodeSortieDelaiDepasse = 1460;

// Callers write parameters as one Windows command line: blanks separate, double quotes
// group, 2n backslashes before a quote give n and the quote groups, 2n + 1 give n and a
// literal quote, "" inside a group gives a quote; other backslashes stand as they are.
QStringList DecouperLigneDeCommande(const QString &AParametres);

// With AAvecParametres (or, below, a process to hold) the caller runs a program: an
// executable file (a regular file with the execute right, as given or found on the absolute
// folders of PATH when the name has no "/") is started directly, with AParametres split as
// above and ADossier as working folder. Anything else (a document, even one with the execute
// right, a folder, an address, any file opened without parameters) opens with the desktop's
// default program (xdg-open); an address is never looked up as a file. Never through a
// shell. The verbs are "" and "open", and "explore" for a folder. AAffichage and AFenetre
// have no meaning here. A failure raises "Impossible de lancer ..." when ALeverException,
// else answers false.
bool ExecuterProcessusExterne(const QString &AFichier, const QString &AParametres,
                              const QString &ADossier, const QString &AVerbe, bool AAvecParametres,
                              int32_t AAffichage, bool ALeverException, QObject *AFenetre);
// The same; when AProcessus is given it receives the started process as a pidfd, and its
// holder reaps the process (ExecuterProcessusEtAttendre does); otherwise a thread of ours
// reaps it, so that no zombie stays behind. When no pidfd can be made for the holder, the
// child is killed and reaped and the start fails with that error.
bool ExecuterProcessusExterneComplet(const QString &AFichier, const QString &AParametres,
                                     const QString &ADossier, const QString &AVerbe,
                                     bool AAvecParametres, int32_t AAffichage, bool ALeverException,
                                     QObject *AFenetre, const TPtr<IHandle> &AProcessus);

// A file is shown selected in the desktop's file manager (org.freedesktop.FileManager1);
// without an answer its folder opens instead. A path ending with a separator opens the
// folder. Failures raise the start exception.
void AfficherDansExplorateur(const QString &AChemin);

// Opens an address (a URL, a document) with the desktop's default program, never running it.
void OuvrirAdresse(const QString &AAdresse);

// The state of a process held by a pidfd, read without blocking: true once it ended, its exit
// code in ACode (128 + the signal when a signal ended it). The process is reaped then.
bool LireFinProcessus(const TPtr<IHandle> &AProcessus, uint32_t &ACode);
// Kills the process (SIGKILL) and reaps it.
void TuerProcessus(const TPtr<IHandle> &AProcessus);
