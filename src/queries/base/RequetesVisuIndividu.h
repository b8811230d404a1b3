#pragma once

// What every display query of this layer keeps to:
// - It only reads, and keeps no cache: each call reads the rows as they are, so no change
//   notice concerns it.
// - A number that names no row (0 included) gives "", false or 0, never an exception; a
//   reference of a row that names no row gives "" for that part only.
// - Most texts have a record form and a number form giving the same text.
// - A list shown in a table's order is sorted through a named index of that table with
//   TrierNumeros, keeping duplicates; rows the index leaves out are dropped.
// - A login or a password in clear lives only in the string returned: never in a trace, a
//   journal or an exception's message.

#include "core/objets/Interface.h"
#include "queries/base/FormatCivilite.h"
#include "school/types/ModeNomEtPrenom.h"

#include <QString>

#include <cstdint>

// The texts of an address block about one person, designated by an article number of the
// implementing query's own table, so that one piece of code asks them of any kind of person
// (teachers, staff, inspectors, pupils, parents, internship masters, company managers).
struct IRequetesVisuIndividu : IInterface {
    TAV_GUID("{9F9BB0FC-CFCC-4252-A3D9-187A9F030AD8}")
    virtual QString StrCivilite(uint32_t ANumero, TypeFormatCivilite AFormat) const = 0;
    virtual QString StrNom(uint32_t ANumero, TypeModeNomEtPrenom AMode) const = 0;
    virtual QString StrAdresse1(uint32_t ANumero) const = 0;
    virtual QString StrAdresse2(uint32_t ANumero) const = 0;
    virtual QString StrAdresse3(uint32_t ANumero) const = 0;
    virtual QString StrAdresse4(uint32_t ANumero) const = 0;
    virtual QString StrCodePostal(uint32_t ANumero) const = 0;
    virtual QString StrVille(uint32_t ANumero) const = 0;
    virtual QString StrCodeDepartement(uint32_t ANumero) const = 0;
    virtual QString StrCodeProvinceEntreParentheses(uint32_t ANumero) const = 0;
    virtual QString StrProvince(uint32_t ANumero) const = 0;
    virtual QString StrPays(uint32_t ANumero) const = 0;

protected:
    ~IRequetesVisuIndividu() = default;
};
