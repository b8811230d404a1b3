#include "core/Core.h"
#include "core/application/LigneDeCommande.h"
#include "school/School.h"

#include <QStringList>

int main(int argc, char **argv) {
    InitialiserCore();
    InitialiserSchool();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    TLigneDeCommande::DefinirArguments(arguments);
    FinaliserCore();
    return 0;
}
