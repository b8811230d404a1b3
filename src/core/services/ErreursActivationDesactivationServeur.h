#pragma once

#include "core/socle/Exceptions.h"

// The errors that stop the application being put into service, each with its message.
TAV_EXCEPTION(EErreurNonRecuperableActivationServeur, Exception)
// Wrong backup or archiving parameters.
TAV_EXCEPTION(EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage,
              EErreurNonRecuperableActivationServeur)
TAV_EXCEPTION(EErreurMiseEnServiceEmplacementArchivageEnLectureSeule,
              EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage)
