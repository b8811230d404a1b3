#pragma once

#include "core/serialisation/ExceptionSerialisable.h"

// The refusals of the deletion of a resource that the deletion-impact analysis keeps out of
// the deletable numbers; the raiser gives the message ("Suppression d'une classe avec des
// notes, appréciations ou évaluations"...).
TAV_EXCEPTION_SERIALISABLE(EErreurSuppressionProfesseurAvecNotes, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurSuppressionClasseAvecNotes, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurClasseIncompatibleFiliere, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurSuppressionGroupeAvecNotes, EExceptionSerialisable)
// Deleting the name of a group that is not a historical group.
TAV_EXCEPTION_SERIALISABLE(EErreurSuppressionGroupeNonAncien, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurSuppressionPartiesAvecNotes, EExceptionSerialisable)
// A part of a partition that cannot be changed.
TAV_EXCEPTION_SERIALISABLE(EErreurSuppressionPartiesSystem, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurSuppressionPartitionAvecNotes, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurSuppressionPersonnel, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurSuppressionMateriel, EExceptionSerialisable)
TAV_EXCEPTION_SERIALISABLE(EErreurSuppressionMatiereAvecNotes, EExceptionSerialisable)

// Declares every class above.
void DeclarerRefusSuppressionRessources();
