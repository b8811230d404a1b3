#pragma once

// The chain of treatments run over every base file of a source folder, one base after the
// other: the first active treatment reads the source folder, each later active one the bases
// the previous active one wrote. Progress and interruption go through the batch window's
// IProgressionBatch (nil: no progress, never interrupted).

#include "calc/lots/TraitementBase.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TBatchTraitement {
public:
    // The loggers are not owned and must outlive the batch.
    TBatchTraitement(IProgressionBatch *AProgression, TLogger *AMessageLog, TLogger *AErrorLog);
    ~TBatchTraitement();
    TBatchTraitement(const TBatchTraitement &) = delete;
    TBatchTraitement &operator=(const TBatchTraitement &) = delete;

    // List order is execution order; the batch owns its treatments.
    void AppendTraitement(std::unique_ptr<TTraitementBase> ATraitement);
    const std::vector<std::unique_ptr<TTraitementBase>> &Traitements() const {
        return FListeTraitementBase;
    }
    void ClearListeBase() { FListeNomFichier.clear(); }
    // A file name without folder; a name that holds a folder is refused with a line in the
    // error log, since the treatments join it to their folders.
    void AppendBase(const QString &ANomFichier);
    // Every ".tav" file of the folder (any case), by name.
    void AppendBasesDuRepertoire(const QString &ARepertoire);
    const QStringList &ListeNomFichier() const { return FListeNomFichier; }

    void SetOptions(const QString &ARepertoireSource);
    void Execute();

    IProgressionBatch *Progression() const { return FProgression; }
    TLogger *MessageLog() const { return FMessageLog; }
    TLogger *ErrorLog() const { return FErrorLog; }

private:
    bool Interrompu() const;
    void ExecuterTraitementsBase(const QString &ANomFichier);

    std::vector<std::unique_ptr<TTraitementBase>> FListeTraitementBase;
    QStringList FListeNomFichier;
    TLogger *FMessageLog;
    TLogger *FErrorLog;
    IProgressionBatch *FProgression;
    bool FMoteurAbsentSignale = false;
    TExtractionsCoursLot FExtractions;
};
