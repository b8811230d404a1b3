#pragma once

// What a table verifier declares, against a row of a table written from its description:
// the table it verifies, its reference correctors by field and kind, its checks in their
// order. Each verifier area adds its rows, so that one test shows every verifier declares
// what it must.

#include "data/verification/VerificateurTable.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TBaseEcoleEssai;
class TBaseXi;
class TCustomXi;

enum class TGenreCorrecteur { Suppression, Modification, Propre };

struct TCorrecteurDeclare {
    const char16_t *Champ;
    TGenreCorrecteur Genre;
    uint32_t Valeur = 0; // a modification's
};

struct TDeclarationVerificateur {
    const char *Nom;
    std::function<TPtr<TVerificateurTable>(TBaseEcoleEssai &)> Creer;
    const char16_t *Table;
    std::vector<TCorrecteurDeclare> Correcteurs;
    // Class names of the article checks, then of the table checks.
    QStringList Verifications;
};

// The base's table of that class name; nil when none.
TCustomXi *TableNommee(TBaseEcoleEssai &ABase, const QString &ANomClasse);
TBaseXi *BaseXiDe(TBaseEcoleEssai &ABase);

// The verifier TVerificateur<NOM>, initialised, over the base's table TXi<NOM>.
#define TAV_DECLARATION(NOM)                                                                       \
#NOM, [](TBaseEcoleEssai &ABase) {                                                             \
        return TPtr<TVerificateurTable>(                                                           \
            Creer<TVerificateur##NOM>(BaseXiDe(ABase),                                             \
                                      TableNommee(ABase, QStringLiteral("TXi" #NOM)), true)        \
                .get());                                                                           \
    }

// The differences between what the verifier declares and the row, one line each; empty
// when they agree.
QStringList EcartsDeclaration(TBaseEcoleEssai &ABase, const TDeclarationVerificateur &ALigne);
