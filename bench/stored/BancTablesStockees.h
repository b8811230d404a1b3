#pragma once

// What the stored tables' benchmarks share: the layers started once for the whole binary,
// and a table's stored image made and read back in memory.

#include "core/Core.h"
#include "data/Data.h"
#include "queries/Queries.h"
#include "school/School.h"
#include "stored/Stored.h"

#include "data/net/NetXi.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"

#include <QByteArray>

struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
        InitialiserQueries();
        InitialiserStored();
    }
};
// One for the binary, made before any benchmark of a file that includes this header runs.
inline const TDemarrage Demarrage;

// The table's stored image: its header and articles, as a base file holds them.
inline QByteArray Image(TNetXi *ANet) {
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
    ANet->EcrireTable(f.get());
    return static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets();
}

// AOctets (an Image) read into the table through its stored form.
inline void LireDans(TNetXi *ANet, const QByteArray &AOctets) {
    ANet->LireTable(CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, AOctets).get());
}
