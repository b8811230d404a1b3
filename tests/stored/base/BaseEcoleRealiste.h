#pragma once

// A school base of a given size, filled as the program fills one: every row through its
// table's checked creation, every reference set where the table allows one, both genres of
// the genre-dispatched references, names with letters beyond ASCII, rows of an encrypted
// table, child courses under their fathers.
//
// The rows of tables not stored yet (logins, external files, users' copies) are the supports:
// made alike, in the same order, in the base saved and in the base read into, they get the
// same identifiers.

#include "school/BaseEcoleEssai.h"

#include <QList>
#include <QString>

#include <cstdint>

class TNetBaseVuz;

struct TAppuisBaseEcoleRealiste {
    QList<TypeProfesseur> Professeurs;
    QList<uint32_t> LoginsPersonnels;
    uint32_t Fichier = 0;
    uint32_t Copie = 0;
};

// About one teacher for 15 pupils and one member of staff for 50.
TAppuisBaseEcoleRealiste AppuisBaseEcoleRealiste(TBaseEcoleEssai &ABase, int32_t ANombreEleves);

// The text of a medical visit that no saved file may hold in clear.
extern const QString KCommentaireMedicalRealiste;

// ANombreEleves pupils in classes of 25 (each pupil attached to his class, one in four with a
// grant), their teachers (one main teacher a class), rooms and subjects (weighted in every
// class), groups of two classes, 62 courses a class (in each five, a father with two children)
// with their class or group, teacher and room, e-mail signatures of staff, teachers and users,
// a signature with its picture, medical visits, absences and latenesses entered by the
// administration or a teacher, exemptions, text messages about pupils and to a teacher, homework,
// towns, situations, simulations, currencies; then visits to the infirmary, web statistics,
// forecast structures and classes, past years, orientations, teaching plans, internship
// sessions, and a row or two in each of the nomenclatures, linked where a reference asks to
// the rows every new base holds.
void BaseEcoleRealiste(TBaseEcoleEssai &ABase, const TAppuisBaseEcoleRealiste &AAppuis,
                       int32_t ANombreEleves);

// Two rows in each stored table ANet's base still leaves empty, each made from the table's
// defaults through its checked creation: texts with letters beyond ASCII and told apart,
// integers told apart, every reference pointed at live rows of its target (by genre, each row
// at another genre whose table has rows). A table whose reading sets fields of its own (extract
// flags, worked-out fields, fields its stored layout does not hold, authors of the genres its
// stored form keeps) gets them as the reading gives them. Passes repeat while a table gains
// rows, so a table whose targets fill late still gets its own.
void CompleterTablesVides(const TNetBaseVuz &ANet);
