#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <QString>
#include <QStringList>

// How every part of the program reads its command line. Arguments after "--" are invisible;
// a switch is written "-Nom" or "/Nom" (case matters) and its value is the next argument.
class TLigneDeCommande : public TClasseNonInstanciable {
public:
    // The arguments as the system gave them, the program's path first. Set once by main
    // (tests set their own).
    static void DefinirArguments(const QStringList &AArguments);

    static int ParamCount();
    // The empty string past ParamCount; 0 gives the program's path.
    static QString ParamStr(int ANumero);
    static bool IemeParametreEst(int ANumero, const QString &ANom);
    static bool ParametrePresent(const QString &ANom);
    // AValeur is left unchanged when the switch is absent.
    static bool ValeurParam(const QString &ANom, QString &AValeur);

private:
    static QStringList FArguments;
    static int FNombre;
};
