#pragma once

#include "core/socle/ClasseFinalisable.h"
#include "core/socle/Exceptions.h"

#include <QString>
#include <cstdint>

TAV_EXCEPTION(ERegistreErreur, Exception)

// The two stores of the program's settings: the machine's and the user's.
enum TypeRacineRegistre : uint8_t { rrMachine, rrUtilisateur };

// The product family's settings, a small store of named values under keys, kept in one
// file per root: "Orlek/Registre.ini" in the machine's configuration folder
// ($XDG_CONFIG_DIRS, read-only for the user in practice) and in the user's ($XDG_CONFIG_HOME).
// A key is a path of names separated by "\" under the family's root ("Locales",
// "SurchargeRepertoiresWindows"); key and value names may hold any character and are
// compared exactly (case matters).
class TRegistreOrlek : public TClasseNonInstanciable {
public:
    static QString NomFichier(TypeRacineRegistre ARacine);

    // False when the value does not exist; AValeur is then left unchanged.
    static bool LireChaine(TypeRacineRegistre ARacine, const QString &ACle, const QString &ANom,
                           QString &AValeur);
    // False also when the value is not a whole number.
    static bool LireEntier(TypeRacineRegistre ARacine, const QString &ACle, const QString &ANom,
                           int64_t &AValeur);
    // Raise ERegistreErreur when the store cannot be written.
    static void EcrireChaine(TypeRacineRegistre ARacine, const QString &ACle, const QString &ANom,
                             const QString &AValeur);
    static void EcrireEntier(TypeRacineRegistre ARacine, const QString &ACle, const QString &ANom,
                             int64_t AValeur);
    // False when the value did not exist.
    static bool SupprimerValeur(TypeRacineRegistre ARacine, const QString &ACle,
                                const QString &ANom);
};
