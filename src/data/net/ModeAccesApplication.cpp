/*
 * Finds the application's access mode in the extension registry and answers whether the
 * application works in consultation.
 */
#include "data/net/ModeAccesApplication.h"

#include "core/objets/DictionnaireExtensions.h"

TPtr<IModeAccesApplication> ModeAccesApplication() {
    TPtr<IModeAccesApplication> mode;
    TryGetExtension<IModeAccesApplication>(mode);
    return mode;
}

bool ApplicationEnConsultation() {
    const TPtr<IModeAccesApplication> mode = ModeAccesApplication();
    return mode && mode->EstEnConsultation();
}
