#pragma once

#include "core/objets/Interface.h"

#include <QString>

#include <cstdint>

// The confirmation box with an optional choice between two options, as the windows show it
// before an operation that changes many rows. The caller of the operation passes it: without
// one, nothing is asked and nothing is done.
struct IConfirmationAvecChoix : IInterface {
    TAV_GUID("{F3067FA2-7A0A-4EC1-B68D-4B70F4886BA7}")
    // The modal answer (6: Yes); Yes without showing anything when AAfficher is false. Each
    // non-empty option is a radio button, the first selected when AChoix comes in true;
    // AChoix goes out true when the first is selected.
    virtual int32_t ConfirmationAvecChoix(const QString &AMessage, const QString &ADetail,
                                          const QString &ATitreChoix, const QString &AQuestion,
                                          const QString &AOption1, const QString &AOption2,
                                          bool AAfficher, bool &AChoix) = 0;

protected:
    ~IConfirmationAvecChoix() = default;
};

// The modal answer that lets the operation go ahead.
constexpr int32_t cReponseOui = 6;
