#pragma once

#include "school/types/GenreRessource.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>

class TBaseViVur;

// How a command changes the extraction; menu items carry it in their tag (0, 1, 2).
enum TypeOpExtraction : uint8_t { extr_Extraire, extr_Ajouter, extr_Enlever };

// Whether the operation touches a record extracted (or not): replacing always, adding only
// what is not extracted, removing only what is.
bool DoitModifier(TypeOpExtraction AOperation, bool AEstExtrait);
// The flag a touched record gets: false when removing, else true.
bool ValeurExtraction(TypeOpExtraction AOperation);

// Sets the extraction flag of a course of normal status (any other, or a number naming no
// course, is left alone). A father gives the flag to its children and takes it: with
// APropagation to all of them; without, a true flag reaches them only when the father's
// line is unfolded in the course list, a false flag reaches all. A child whose flag
// differs takes it and hands it to its father (without propagation); a child whose father
// is missing changes alone. Each changed course is written back, and the course-duration
// calculator is told. Answers whether a course changed.
bool ModifierExtractionCours(TBaseViVur &ABase, uint32_t ACours, bool AValeur, bool APropagation);
// Every normal course that is not a child and whose flag differs from AValeur, through
// ModifierExtractionCours without propagation.
void ExtraireTousLesCours(TBaseViVur &ABase, bool AValeur);
// The live normal courses of the list, likewise.
void ExtraireListeDeCours(TBaseViVur &ABase, const TCardinalDynArray &ACours, bool AValeur);

// Sets the flag of a teacher, group, class, room, pupil, guardian, staff member or piece of
// equipment; class parts, subjects and partitions have none of their own here and are left
// unchanged, as are numbers naming no row. Answers whether the row changed.
bool ModifierExtractionRessource(TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                 bool AValeur);
