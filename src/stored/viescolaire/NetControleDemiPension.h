/*
 * Declares the stored form of the half-board checks, which is a direct image of the row: it refers
 * to no other table, so no identifier needs translating. The converter class only joins the row
 * type, the record type and a copy function, and leaves the rest to its base.
 */
#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/viescolaire/ControleDemiPension.h"

#include <cstdint>

// "CONTROLEDEMIPENSION": the half-board's daily checks, one value per meal, every field copied.
struct TypeNetControleDemiPension {
    uint32_t Ident;
    double Date;
    double Heure;
    // From here on, each field is a table by kind of meal: one of booleans for the lock, then six
    // of counts.
    TypeTableauBooleanGenreRepasEleve Verrouille;
    TypeTableauCardinalGenreRepasEleve NombreInscrits;
    TypeTableauCardinalGenreRepasEleve NombreAbsentsPrevus;
    TypeTableauCardinalGenreRepasEleve NombreRepasAPreparer;
    TypeTableauCardinalGenreRepasEleve NombreRepasAPreparerSup;
    TypeTableauCardinalGenreRepasEleve NombreRepasServis;
    TypeTableauCardinalGenreRepasEleve NombreRepasServisSup;
};
// Follows the order of the struct. The day and the time are both doubles and both take the date
// form.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetControleDemiPension, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP_DATE(Heure), TAV_CHAMP(Verrouille),
                             TAV_CHAMP(NombreInscrits), TAV_CHAMP(NombreAbsentsPrevus),
                             TAV_CHAMP(NombreRepasAPreparer), TAV_CHAMP(NombreRepasAPreparerSup),
                             TAV_CHAMP(NombreRepasServis), TAV_CHAMP(NombreRepasServisSup))

struct TCopieControleDemiPension {
    // One body serves reading and writing. Each table by meal is assigned whole, so a single line
    // carries the values for all meals. A field added to the record must be added here as well, or
    // it would be left out of the copy without any compile error.
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Date = ADe.Date;
        AVers.Heure = ADe.Heure;
        AVers.Verrouille = ADe.Verrouille;
        AVers.NombreInscrits = ADe.NombreInscrits;
        AVers.NombreAbsentsPrevus = ADe.NombreAbsentsPrevus;
        AVers.NombreRepasAPreparer = ADe.NombreRepasAPreparer;
        AVers.NombreRepasAPreparerSup = ADe.NombreRepasAPreparerSup;
        AVers.NombreRepasServis = ADe.NombreRepasServis;
        AVers.NombreRepasServisSup = ADe.NombreRepasServisSup;
    }
};

class TNetControleDemiPension
    : public TNetCopieVuz<TypeControleDemiPension, TypeNetControleDemiPension,
                          TCopieControleDemiPension> {
    TAV_CLASSE(TNetControleDemiPension, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Stored from 20 in a Dizudo base, 16 in a timetable one, 10 in a Dorvane one, always in the
// others.
struct TInstanciateurControleDemiPension {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
