#pragma once

#include <QString>

// The machine's names on the network.

// The host name; a failure of the system raises its exception with the system's text.
QString NomHoteMachine();
// The host name and the DNS domain, empty when the machine has none (see
// DecomposerNomMachine; the canonical name comes from the resolver, a resolution that fails
// giving no domain).
void NomMachineEtDomaine(QString &ANomMachine, QString &ADomaine);
// The host name, then "." and the domain when there is one.
QString NomDNSPoste();
// The same name, under the name some callers give it.
QString NomCompletMachine();

// A host name holding dots is split at the first; otherwise the domain is what follows the
// host name and a dot at the start of its canonical name, compared without regard to case.
void DecomposerNomMachine(const QString &ANomHote, const QString &ANomCanonique,
                          QString &ANomMachine, QString &ADomaine);
