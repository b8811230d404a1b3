#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <QString>
#include <cstdint>

// Texts kept under integer handles, so that a debugger can show descriptions the program
// prepared. Handles start at 1 and are never reused; 0 stands for the empty text. Every
// access takes the buffer's lock; any thread.
class TTamponEvaluationsDebogueur : public TClasseFinalisable {
public:
    static int32_t AjouterEvaluation(const QString &ATexte);
    // A handle that was never given raises EListError.
    static QString GetEvaluation(int32_t ANumero);
    // The length of the text once quoted (single quotes around, inner ones doubled): what a
    // debugger reads to show it.
    static int32_t TailleEvaluation(int32_t ANumero);
    static void Finaliser();
};
