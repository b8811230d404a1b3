#pragma once

#include "core/socle/Exceptions.h"

#include <QString>

#include <functional>

// The message of the system's exception that AAction raises, "aucune erreur" without one.
inline QString MessageDe(const std::function<void()> &AAction) {
    try {
        AAction();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("aucune erreur");
}

// The same preceded by the exception's class: "EConvertError: ...".
inline QString ClasseEtMessageDe(const std::function<void()> &AAction) {
    try {
        AAction();
    } catch (const Exception &e) {
        return e.ClassName() + QStringLiteral(": ") + e.Message();
    }
    return QStringLiteral("aucune erreur");
}
