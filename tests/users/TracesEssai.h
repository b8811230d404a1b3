#pragma once

// The debugger output caught while the object lives, to show what never reaches a trace.

#include "core/diagnostics/Debogueur.h"

#include <QStringList>

class TTracesCapturees {
public:
    QStringList Lignes;
    TTracesCapturees()
        : FAncienne(DefinirSortieDebogueur([this](const QString &ALigne) { Lignes << ALigne; })) {}
    ~TTracesCapturees() { DefinirSortieDebogueur(FAncienne); }
    TTracesCapturees(const TTracesCapturees &) = delete;
    TTracesCapturees &operator=(const TTracesCapturees &) = delete;

    bool Contient(const QString &ATexte) const {
        for (const QString &l : Lignes)
            if (l.contains(ATexte, Qt::CaseInsensitive)) return true;
        return false;
    }

private:
    TSortieDebogueur FAncienne;
};
