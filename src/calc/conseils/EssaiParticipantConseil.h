#pragma once

// What a person would suffer at a placed council's place if added to it (or made mandatory
// or optional there): the addition is tried on the base inside a transaction that is always
// rolled back, and the council evaluated at its place.

#include "calc/analyse/DiagnosticPlace.h"

#include "school/types/Conseil.h"
#include "school/types/GenreRessource.h"
#include "school/types/RessourceEx.h"

#include <cstdint>

class TBaseViVur;

// The symptoms of the resource at the council's place, limited to AMasque; empty, and the
// base untouched, when the council is not placed.
TypeSymptomes SymptomesAjoutParticipant(TBaseViVur &ABase, uint32_t AConseil,
                                        const TypeRessourceEx &ARessource, bool AObligatoire,
                                        bool ACreerSiAbsent, bool ACommePresident,
                                        const TypeSymptomes &AMasque);
// A teacher or a room made a participant of the council's course, or its mandatory flag
// changed when it takes part already. EExceptionConfort when it does not and ACreerSiAbsent
// is false.
void CreerRelationCoursRessource_Locale(TBaseViVur &ABase, uint32_t AConseil,
                                        TypeGenreRessource AGenre, uint32_t ANumero,
                                        bool AObligatoire, bool ACreerSiAbsent);
// A pupil, a guardian or a staff member convened, or its convocation changed.
void CreerConvocationParticipantConseil_Locale(TBaseViVur &ABase, uint32_t AConseil,
                                               TypeGenreConvocationConseil AGenre, uint32_t ANumero,
                                               bool AObligatoire, bool ACreerSiAbsent,
                                               bool ACommePresident);
// The symptoms of the resource at the council's current place.
TypeSymptomes SymptomesRessourceDansConseil(TBaseViVur &ABase, uint32_t AConseil,
                                            const TypeRessourceEx &ARessource);
