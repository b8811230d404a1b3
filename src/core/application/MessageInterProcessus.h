#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class QObject;

enum TypeOperationInterProcessus { OIP_ArretDemande };

// The number of an operation's message for a program: the first 32 bits (big-endian) of the
// SHA-256 of the UTF-8 of "<path upper-cased>#<operation>", so that every process gets the
// same number for the same path written in any letter case.
uint32_t MessageInterProcessus(const QString &ANomExecutable,
                               TypeOperationInterProcessus AOperation);

// Programs that obey such messages listen on a local socket named after their process number
// in the user's own folder "$XDG_RUNTIME_DIR/Orlek/Messages" (mode 0700; the temporary
// folder's "Orlek-<uid>/Messages" without a runtime folder). Sends AMessage and the session
// (the login session when AMemeSession, else 0) to every socket of the folder but this
// process's own, without waiting for an answer; a peer that does not accept within a short
// time is skipped.
void DiffuserMessageInterProcessus(uint32_t AMessage, bool AMemeSession);

// What a program does when a message arrives, on the main thread (the main thread's event
// loop delivers it): the message number and the sender's session value.
using TGestionnaireMessageInterProcessus =
    std::function<void(uint32_t AMessage, uint32_t ASession)>;
// Starts listening when it is not yet; only peers of this process's own user are heard. Peers
// are read as their bytes come, never waited for: one whose message is not whole within a
// second is dropped.
// A second registration for one number replaces the first.
void RecevoirMessageInterProcessus(uint32_t AMessage,
                                   TGestionnaireMessageInterProcessus AGestionnaire);
// Stops listening once no number is registered any more.
void CesserReceptionMessageInterProcessus(uint32_t AMessage);

// The folder of the sockets, made with mode 0700 when missing; raises when it exists but is
// not a folder of this user's only.
QString DossierMessagesInterProcessus();

// No elevation filter exists here: nothing to allow (zero entries would be skipped).
void AutoriserMessagesFenetre(QObject *AFenetre, const QList<uint32_t> &AMessages);
