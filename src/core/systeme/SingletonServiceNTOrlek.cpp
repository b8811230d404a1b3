#include "core/systeme/SingletonServiceNTOrlek.h"

#include "core/systeme/LigneDeCommande.h"

#include <QString>

bool TSingletonServiceNTOrlek::EstLance() {
    return TLigneDeCommande::ParametrePresent(QStringLiteral("svc")) &&
           !qEnvironmentVariableIsEmpty("INVOCATION_ID");
}
