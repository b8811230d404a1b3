#pragma once

#include "core/serialisation/Flux.h"
#include "core/texte/FluxTexte.h"

#include <QString>

// A byte stream on a file, unbuffered: every Read and Write is a system call, so that a
// failed write is known at once.
class TFileStream : public TStream {
public:
    // Raises EFOpenError with the system's reason. ARefuserAutresEcrivains: the file is
    // locked for writing while the stream is open, and a second stream that asks the same
    // (in this process or another) is refused with EFOpenError.
    TFileStream(const QString &ANomFichier, TModeFichier AMode,
                bool ARefuserAutresEcrivains = false);
    // Takes ADescripteur, open on ANomFichier, as its own.
    TFileStream(const QString &ANomFichier, int ADescripteur);
    ~TFileStream() override;

    int Descripteur() const { return FDescripteur; }
    // Takes ADescripteur and closes the one it had (a file replaced under its name).
    void RemplacerDescripteur(int ADescripteur);

    int64_t Read(void *ABuffer, int64_t ANombre) override;
    int64_t Write(const void *ABuffer, int64_t ANombre) override;
    int64_t Seek(int64_t ADecalage, TSeekOrigin AOrigine) override;
    int64_t GetSize() override;
    void SetSize(int64_t ATaille) override;

    const QString &NomFichier() const { return FNomFichier; }

private:
    QString FNomFichier;
    int FDescripteur;
};
