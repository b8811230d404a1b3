#pragma once

#include "core/dates/Times.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/proprietes/Proprietes.h"
#include "core/serialisation/InfoType.h"
#include "core/socle/Exceptions.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <type_traits>

class QObject;

// The direction of a binding: the options take the variables' values (init), or the
// variables take the options' values (valid).
enum TypeModeLiaison : uint8_t { mlInitWrapper, mlValidWrapper };

// What an option set knows of one option beside its value.
struct TAutreInfo {
    QString Description;
    // The type's name, for enumerations and sets.
    QString StrDuType;
    // The names of the values (enumerations) or elements (sets), from the lowest ordinal.
    QStringList ListeEnum;
    int32_t MinEnum = 0;
};

TAV_EXCEPTION(EExceptionOptions, Exception)

// A set of runtime options bound to program variables: a tree of named, typed values
// ("xi.verifindexes") with their defaults, kept in an XML file of the program's internal
// folder. A descendant binds its variables in BindOptions; Initialiser takes the variables'
// values, Valider gives the options' values back to them.
//
// Values are stored as the property kinds: enumerations as Integer ordinals, sets as their
// bytes (a Set of 32 bytes, byte 0 first), dates as TDateTime.
class TOptionsWrapper : public TObjetInterfacable {
    TAV_CLASSE(TOptionsWrapper, TObjetInterfacable)
public:
    // Asks the user for the text of an option's new value (ATitre "Modification de %s (%s)");
    // false when the user cancels. Installed by the window layer.
    using TSaisieOption = std::function<bool(QObject *AParent, const QString &ATitre,
                                             const TAutreInfo &AInfo, QString &AValeur)>;

    // The virtual constructor: empty collections, no name.
    TOptionsWrapper();

    virtual void BindOptions(TypeModeLiaison AMode) = 0;

    // mlValidWrapper: the value stored under APathProp, when there is one of the kind,
    // goes into AVal. mlInitWrapper: AVal and AValDef are stored under APathProp (each part
    // before a "." is a nested group) and the option is recorded with its description.
    void Bind(const QString &APathProp, int32_t &AVal, int32_t AValDef, const QString &ADescr,
              TypeModeLiaison AMode);
    void Bind(const QString &APathProp, uint32_t &AVal, uint32_t AValDef, const QString &ADescr,
              TypeModeLiaison AMode);
    void Bind(const QString &APathProp, int64_t &AVal, int64_t AValDef, const QString &ADescr,
              TypeModeLiaison AMode);
    void Bind(const QString &APathProp, double &AVal, double AValDef, const QString &ADescr,
              TypeModeLiaison AMode);
    void Bind(const QString &APathProp, QString &AVal, const QString &AValDef,
              const QString &ADescr, TypeModeLiaison AMode);
    // Only a genuine bool comes here: a pointer or a literal text would convert to bool.
    template <class B>
    requires std::same_as<B, bool>
    void Bind(const QString &APathProp, B &AVal, B AValDef, const QString &ADescr,
              TypeModeLiaison AMode) {
        BindBooleen(APathProp, AVal, AValDef, ADescr, AMode);
    }
    // TDateTime is a double: its own name.
    void BindDateTime(const QString &APathProp, TDateTime &AVal, TDateTime AValDef,
                      const QString &ADescr, TypeModeLiaison AMode);
    // An enumeration of any storage width described by ATypeInfoEnum.
    void BindEnum(const QString &APathProp, void *AVal, const void *AValDef, const QString &ADescr,
                  const TInfoType *ATypeInfoEnum, TypeModeLiaison AMode);
    template <class E>
    requires std::is_enum_v<E>
    void BindEnum(const QString &APathProp, E &AVal, const E &AValDef, const QString &ADescr,
                  TypeModeLiaison AMode) {
        BindEnum(APathProp, &AVal, &AValDef, ADescr, InfoType<E>(), AMode);
    }
    // The ATaille bytes of a set (at most 32); ATypeInfoSetof may be null (a set without type
    // information: its elements are numbered from 0 and have no names).
    void BindSet(const QString &APathProp, void *AVal, const void *AValDef, const QString &ADescr,
                 int32_t ATaille, const TInfoType *ATypeInfoSetof, TypeModeLiaison AMode);
    template <class S>
    requires std::is_trivially_copyable_v<S>
    void BindSet(const QString &APathProp, S &AVal, const S &AValDef, const QString &ADescr,
                 TypeModeLiaison AMode) {
        BindSet(APathProp, &AVal, &AValDef, ADescr, int32_t(sizeof(S)),
                DetailInfoType::InfoOuRien<S>(), AMode);
    }
    // Declares a group, so that it stands where it is declared even before its options.
    void AddSubTree(const QString &APathProp, TypeModeLiaison AMode);

    // A new instance of AClasse (an option set made without arguments) reads ANom (its own
    // file when empty) into the variables, and is freed.
    static void ChargerDepuisFichier(TClass AClasse, const QString &ANom);
    // The program's internal folder (GetDossierInterneApplication, decided once per run),
    // then the set's name and ".xml".
    QString FichierSauvegarde() const;
    // Reads ANom (FichierSauvegarde when empty) into the options and validates them, then
    // binds the options again from the variables: an option the file lacks keeps the
    // variable's value, one of another kind is not kept. False when the file does not exist,
    // or when the program was started without parameters and the user declines to read it.
    // A file that is not an options document raises EExceptionOptions (or the saver's
    // error), the variables being left as they were.
    bool FromFile(const QString &ANom);
    // Empties the options, then binds them from the variables.
    void Initialiser();
    void Valider();
    // Writes the options under the root "Options" into FichierSauvegarde, creating the folder.
    void ToFile();
    // False when there was no file to delete or it could not be deleted.
    bool DeleteFile();

    // The options bound by the last Initialiser, in declaration order (depth first), from 0.
    // A number outside them raises EListError.
    int32_t NbOptions() const { return int32_t(FIdentifiants.size()); }
    QString GetStrIdentifiant(int32_t ANumero) const;
    QString GetStrDescription(int32_t ANumero) const;
    // The kind ("Boolean", "Integer", "Cardinal", "Int64", "Double", "String", "TDateTime"),
    // or the type's name for enumerations and sets.
    QString GetStrType(int32_t ANumero) const;
    // "TRUE"/"FALSE"; numbers in decimal (doubles with the locale's separator); enumerations by
    // name; sets as "[Un, Quatre]" (numbers without names); dates "dd/mm/yyyy" with the time
    // when there is one.
    QString GetStrValeur(int32_t ANumero) const;
    bool GetEstValeurParDefaut(int32_t ANumero) const;
    void AffecterValeurParDefautAOptionNumero(int32_t ANumero);
    // The value text edited through the installed input; true when the option's value
    // changed. False without an input. A text that is not a value of the option raises
    // EConvertError and changes nothing.
    bool EditerOptionNumero(int32_t ANumero, QObject *AParent);
    // Replaces the input; answers the former one.
    static TSaisieOption DefinirSaisieOption(TSaisieOption ASaisie);

    const QString &NomOptions() const { return FNomOptions; }

protected:
    // Binds the fields of the record AVariable described by AType (see OptionsWrapperRTTI.h),
    // with the defaults of the record ADefauts, their identifiers after APrefixe. A field of
    // a type no option can have raises EExceptionOptions.
    void BindEnregistrement(const TInfoType *AType, void *AVariable, const void *ADefauts,
                            const QString &APrefixe, TypeModeLiaison AMode);

    QString FNomOptions;
    TProprietes FValeurOptions;
    TProprietes FValeursParDefaut;
    QMap<QString, TAutreInfo> FAutresInfos;

private:
    // What the value's kind alone does not tell of an option.
    enum class TGenreOption : uint8_t { goValeur, goDate, goEnumeration, goEnsemble };
    struct TFormeOption {
        TGenreOption Genre = TGenreOption::goValeur;
        const TInfoType *Info = nullptr;
        int32_t Taille = 0;
    };

    void BindBooleen(const QString &APathProp, bool &AVal, bool AValDef, const QString &ADescr,
                     TypeModeLiaison AMode);
    // A value stored under its own kind AType, read back with ALire.
    template <class V, class L>
    void BindValeur(const QString &APathProp, V &AVal, const V &AValDef, const QString &ADescr,
                    TypeModeLiaison AMode, TypeValeurProp AType, L ALire);
    // The value stored under APathProp when it has the kind AType, else null.
    const TValeurProp *ValeurAValider(const QString &APathProp, TypeValeurProp AType) const;
    TAutreInfo &Enregistrer(const QString &APathProp, TValeurProp AValeur, TValeurProp ADefaut,
                            const QString &ADescr, const TFormeOption &AForme);
    const QString &Identifiant(int32_t ANumero) const;
    const TValeurProp &Valeur(int32_t ANumero) const;
    const TValeurProp &ValeurParDefaut(int32_t ANumero) const;
    TValeurProp LireTexte(int32_t ANumero, const QString &ATexte) const;

    QStringList FIdentifiants;
    QHash<QString, TFormeOption> FFormes;
};
