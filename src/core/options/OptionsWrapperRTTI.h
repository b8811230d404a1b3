#pragma once

#include "core/options/OptionsWrapper.h"

#include <QString>
#include <concepts>
#include <type_traits>

// Option sets declared by a record type. C++ keeps no attributes on fields, so each record
// type R has a declaration table in their place, a specialisation of TDeclarationOptions:
//
//   template <> struct TDeclarationOptions<TypeOptionsExemple> {
//       static QString NomOptions() { return QStringLiteral("Options Exemple"); }
//       static void Declarer(TDeclarateurOptions<TypeOptionsExemple> &D) {
//           using T = TypeOptionsExemple;
//           TAV_DECL_OPTION(debug, "active le mode de debug");
//           TAV_DECL_GROUPE(trace);
//       }
//   };
//
// Declarer names the fields that are options, in the record's order, with their
// descriptions; a field of record type is a group (its type has its own Declarer, without
// NomOptions); identifiers are the names joined with ".". Only the set's record gives
// NomOptions.
template <class R> struct TDeclarationOptions;

// Inside a Declarer whose parameter is D and whose record type is named T: the field's name
// is its identifier.
#define TAV_DECL_OPTION(CHAMP, DESCRIPTION) D.Option(u"" #CHAMP, &T::CHAMP, u"" DESCRIPTION)
#define TAV_DECL_DATE(CHAMP, DESCRIPTION) D.Date(u"" #CHAMP, &T::CHAMP, u"" DESCRIPTION)
#define TAV_DECL_GROUPE(CHAMP) D.Groupe(u"" #CHAMP, &T::CHAMP)

template <class V>
concept ValeurOptionSimple =
    std::same_as<V, bool> || std::same_as<V, int32_t> || std::same_as<V, uint32_t> ||
    std::same_as<V, int64_t> || std::same_as<V, double> || std::same_as<V, QString>;

// What a declaration table binds through: the fields of one record (R) of the variables and
// of the defaults, under a prefix.
template <class R> class TDeclarateurOptions {
public:
    TDeclarateurOptions(TOptionsWrapper &AOptions, TypeModeLiaison AMode, const QString &APrefixe,
                        R &AVariable, const R &ADefauts)
        : FOptions(AOptions), FMode(AMode), FPrefixe(APrefixe), FVariable(AVariable),
          FDefauts(ADefauts) {}

    // A field of one of the simple types (a double is a Double: dates go through Date), of a
    // described enumeration, or of a set.
    template <class V>
    void Option(const char16_t *ANom, V R::*AChamp, const char16_t *ADescription) {
        const QString chemin = FPrefixe + QString::fromUtf16(ANom);
        const QString description = QString::fromUtf16(ADescription);
        V &variable = FVariable.*AChamp;
        const V &defaut = FDefauts.*AChamp;
        if constexpr (std::is_enum_v<V>)
            FOptions.BindEnum(chemin, variable, defaut, description, FMode);
        else if constexpr (ValeurOptionSimple<V>)
            FOptions.Bind(chemin, variable, defaut, description, FMode);
        else
            FOptions.BindSet(chemin, variable, defaut, description, FMode);
    }
    void Date(const char16_t *ANom, TDateTime R::*AChamp, const char16_t *ADescription) {
        FOptions.BindDateTime(FPrefixe + QString::fromUtf16(ANom), FVariable.*AChamp,
                              FDefauts.*AChamp, QString::fromUtf16(ADescription), FMode);
    }
    template <class G> void Groupe(const char16_t *ANom, G R::*AChamp) {
        const QString chemin = FPrefixe + QString::fromUtf16(ANom);
        FOptions.AddSubTree(chemin, FMode);
        TDeclarateurOptions<G> groupe(FOptions, FMode, chemin + u'.', FVariable.*AChamp,
                                      FDefauts.*AChamp);
        TDeclarationOptions<G>::Declarer(groupe);
    }

private:
    TOptionsWrapper &FOptions;
    TypeModeLiaison FMode;
    QString FPrefixe;
    R &FVariable;
    const R &FDefauts;
};

// The option set of a record type, bound to one record of variables (usually the program's
// global record of that type) with a copy of a record of defaults.
template <class R> class TOptionsWrapperRTTI : public TOptionsWrapper {
    TAV_CLASSE_NOMMEE(TOptionsWrapperRTTI, TOptionsWrapper, "TOptionsWrapperRTTI")
public:
    TOptionsWrapperRTTI(R &AVariable, const R &ADefauts)
        : FVariable(AVariable), FDefauts(ADefauts) {
        FNomOptions = TDeclarationOptions<R>::NomOptions();
    }

    void BindOptions(TypeModeLiaison AMode) override {
        TDeclarateurOptions<R> declarateur(*this, AMode, QString(), FVariable, FDefauts);
        TDeclarationOptions<R>::Declarer(declarateur);
    }

private:
    R &FVariable;
    const R FDefauts;
};
