#pragma once

#include "core/options/OptionsWrapper.h"
#include "core/serialisation/InfoType.h"

#include <QString>

// Option sets declared by a record type, from the record's description
// (TAV_INFO_TYPE_ENREGISTREMENT, core/serialisation/InfoType.h):
//
//   struct TypeOptionsExemple { bool debug = false; TypeTrace trace; };
//   template <> struct TAttributsTypeDe<TypeOptionsExemple> {
//       static constexpr const char16_t *DeclNomOptions = u"Options Exemple";
//   };
//   TAV_INFO_TYPE_ENREGISTREMENT(TypeOptionsExemple,
//                                TAV_CHAMP_OPTION(debug, "active le mode de debug"),
//                                TAV_CHAMP(trace))
//
// The set's name is the record's attribute DeclNomOptions. The fields are walked in
// declaration order: a field declared with TAV_CHAMP_OPTION (TAV_CHAMP_OPTION_DATE for a
// TDateTime) is an option whose description is the attribute's text; a field of record type
// is a group, walked in turn with its name and "." in front; any other field is no option.
// Options are of the types bool, int32_t, uint32_t, int64_t, double, QString, TDateTime, a
// described enumeration or a described set.
template <class R> class TOptionsWrapperRTTI : public TOptionsWrapper {
    TAV_CLASSE_NOMMEE(TOptionsWrapperRTTI, TOptionsWrapper, "TOptionsWrapperRTTI")
public:
    // Bound to AVariable (usually the program's global record), with a copy of ADefauts.
    TOptionsWrapperRTTI(R &AVariable, const R &ADefauts)
        : FVariable(AVariable), FDefauts(ADefauts) {
        FNomOptions = QString::fromUtf16(TAttributsTypeDe<R>::DeclNomOptions);
    }

    void BindOptions(TypeModeLiaison AMode) override {
        BindEnregistrement(InfoType<R>(), &FVariable, &FDefauts, QString(), AMode);
    }

private:
    R &FVariable;
    const R FDefauts;
};
