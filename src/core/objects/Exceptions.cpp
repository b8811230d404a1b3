/*
 * Keeps each exception's text both as a QString and as UTF-8, and tells grave exceptions from the
 * rest for handlers that catch everything.
 */
#include "core/objects/Exceptions.h"

#include "core/text/ChaineRessource.h"

TAV_RESSOURCE(Exceptions, RS_OperationInterrompue, "Opération interrompue")
TAV_RESSOURCE(Exceptions, RS_DoublonsNonAutorises, "Doublons non autorisés")

Exception::Exception(const QString &AMessage) { SetMessage(AMessage); }

Exception::~Exception() = default;

// Both copies change together, because what() only returns a pointer into the UTF-8 one.
void Exception::SetMessage(const QString &AMessage) {
    FMessage = AMessage;
    FMessageUtf8 = AMessage.toUtf8();
}

void Abort() { throw EAbort(ChargerChaineRessourceTraduite(Exceptions_RS_OperationInterrompue)); }

void LeverDoublonsNonAutorises() {
    throw EListError(ChargerChaineRessourceTraduite(Exceptions_RS_DoublonsNonAutorises));
}

bool EstExceptionGrave(const std::exception &AException) noexcept {
    const auto *e = dynamic_cast<const Exception *>(&AException);
    return e && e->EstGraveNePasIgnorer();
}

// Needs an exception being handled: a bare throw without one ends in std::terminate.
void RelancerSiGrave() {
    try {
        throw;
    } catch (const Exception &e) {
        if (e.EstGraveNePasIgnorer()) throw;
    } catch (...) {
    }
}
