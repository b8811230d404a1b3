#pragma once

// The batch configuration file: a JSON object whose array "BatchTraitementOptions" holds one
// element per treatment, in execution order, each an object of one pair named after the
// kind of treatment, its value the treatment's options. The folders of a rebuilt batch stay
// empty: the window copies them from its frames before running.

#include <QString>

#include <memory>

class TBatchTraitement;
class TLogger;
struct IProgressionBatch;

class TBatchConfigToJSON {
public:
    // Compact text; the keys of each options object in a fixed order.
    static QString ConvertToJSONString(const TBatchTraitement &ABatch);
};

class TJSONToBatchConfig {
public:
    // A new batch, empty when the text is not a JSON object with the array. What the text
    // holds is the user's: numbers out of their field's range are brought into it,
    // enumerations out of range give their first value, MaxDeposes keeps its first 64
    // entries; each such change is written to the error log.
    static std::unique_ptr<TBatchTraitement> CreerBatchTraitement(const QString &ATexte,
                                                                  IProgressionBatch *AProgression,
                                                                  TLogger *AMessageLog,
                                                                  TLogger *AErrorLog);
};
