#include "core/socle/Exceptions.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(Exceptions, RS_OperationInterrompue, "Opération interrompue")
TAV_RESSOURCE(Exceptions, RS_DoublonsNonAutorises, "Doublons non autorisés")
TAV_RESSOURCE(Exceptions, RS_ErreurEtendue, "Erreur de vérification d'étendue")
TAV_RESSOURCE(Exceptions, RS_DivisionParZero, "Division par zéro")
TAV_RESSOURCE(Exceptions, RS_DebordementEntier, "Débordement d'entier")
TAV_RESSOURCE(Exceptions, RS_OperationFlottanteIncorrecte,
              "Opération en virgule flottante incorrecte")

Exception::Exception(const QString &AMessage) { SetMessage(AMessage); }

Exception::~Exception() = default;

void Exception::SetMessage(const QString &AMessage) {
    FMessage = AMessage;
    FMessageUtf8 = AMessage.toUtf8();
}

void Abort() { throw EAbort(ChargerChaineRessourceTraduite(Exceptions_RS_OperationInterrompue)); }

void LeverDoublonsNonAutorises() {
    throw EListError(ChargerChaineRessourceTraduite(Exceptions_RS_DoublonsNonAutorises));
}

void LeverErreurEtendue() {
    throw ERangeError(ChargerChaineRessourceTraduite(Exceptions_RS_ErreurEtendue));
}

void LeverDivisionParZero() {
    throw EDivByZero(ChargerChaineRessourceTraduite(Exceptions_RS_DivisionParZero));
}

void LeverDebordementEntier() {
    throw EIntOverflow(ChargerChaineRessourceTraduite(Exceptions_RS_DebordementEntier));
}

void LeverOperationFlottanteIncorrecte() {
    throw EInvalidOp(ChargerChaineRessourceTraduite(Exceptions_RS_OperationFlottanteIncorrecte));
}

bool EstExceptionGrave(const std::exception &AException) noexcept {
    const auto *e = dynamic_cast<const Exception *>(&AException);
    return e && e->EstGraveNePasIgnorer();
}

void RelancerSiGrave() {
    try {
        throw;
    } catch (const Exception &e) {
        if (e.EstGraveNePasIgnorer()) throw;
    } catch (...) {}
}
