#pragma once

#include <QString>

#include <cstdint>

// Names proposed for a copy: the name and " - Copie", then the same with " (2)", " (3)"...;
// an empty proposal when the name leaves no room for the suffix.
struct TNomCopie {
    QString FNomOrigine;
    QString FNomRepertoire;
    QString FNomExtension;
    int32_t FEssai = 0;
    QString FChaineCopie;
    int32_t FTailleMaxi = 0;
    int32_t FNombreMaxEssai = 0;

    TNomCopie(const QString &ANom, const QString &ARepertoire, const QString &AExtension,
              int32_t ATailleMaxi, int32_t ANombreMaxEssai, bool ASansChaineCopie = false) {
        Init(ANom, ARepertoire, AExtension, ATailleMaxi, ANombreMaxEssai, ASansChaineCopie);
    }
    void Init(const QString &ANom, const QString &ARepertoire, const QString &AExtension,
              int32_t ATailleMaxi, int32_t ANombreMaxEssai, bool ASansChaineCopie);
    QString ProchainNomDestination();
    bool EssaisEpuises() const { return FEssai >= FNombreMaxEssai; }
};
