/*
 * Checks that service mode needs both the "-svc" switch and a non-empty INVOCATION_ID, the
 * variable systemd sets for the units it starts; either one alone gives false.
 */
#include "core/systeme/SingletonServiceNTOrlek.h"

#include "core/systeme/LigneDeCommande.h"

#include "core/systeme/EnvironnementTemporaire.h"

#include <gtest/gtest.h>

TEST(SingletonServiceNTOrlek, SwitchEtGestionnaireDeServices) {
    struct Cas {
        QStringList arguments;
        const char *invocation;
        bool lance;
    };
    const Cas cas[] = {
        {{"/opt/prog", "-svc"}, "0123abcd", true},
        {{"/opt/prog", "-svc"}, "", false},
        {{"/opt/prog"}, "0123abcd", false},
    };
    // The arguments are shared by the whole process, so the program name is kept and put back
    // after the cases.
    const QStringList anciens = {TLigneDeCommande::ParamStr(0)};
    for (const Cas &c : cas) {
        TVariablesTemporaires variables;
        variables.Definir("INVOCATION_ID", QString::fromLatin1(c.invocation));
        TLigneDeCommande::DefinirArguments(c.arguments);
        EXPECT_EQ(TSingletonServiceNTOrlek::EstLance(), c.lance)
            << c.arguments.join(' ').toStdString();
    }
    TLigneDeCommande::DefinirArguments(anciens);
}
