// Batch configuration files: any text is read into a batch (what is out of range brought
// into it); what was accepted, written and read again, writes the same text, and its second
// reading changes nothing.

#include "core/CibleFuzz.h"

#include "calc/lots/BatchConfigJSON.h"
#include "calc/lots/BatchTraitement.h"
#include "calc/lots/PlacementAutoBase.h"
#include "calc/lots/PreTraitementBase.h"
#include "calc/lots/ResoluteurBase.h"

#include "core/diagnostics/Logger.h"

namespace {

// The first reading has no logger to fill, since corrections to arbitrary input are expected. The
// second one logs into a list that must stay empty: text the program wrote itself should need no
// correction.
void Essayer(const QByteArray &AOctets) {
    const auto lu = TJSONToBatchConfig::CreerBatchTraitement(QString::fromUtf8(AOctets), nullptr,
                                                             NilLogger(), NilLogger());
    const QString ecrit = TBatchConfigToJSON::ConvertToJSONString(*lu);
    // Declared before the logger that fills it, so that it is destroyed after it.
    QStringList erreurs;
    const TLoggerPossede journal(new TStringListLogger(erreurs));
    const auto relu =
        TJSONToBatchConfig::CreerBatchTraitement(ecrit, nullptr, NilLogger(), journal.get());
    VerifierEgaux("lot écrit, relu, écrit", ecrit, TBatchConfigToJSON::ConvertToJSONString(*relu));
    Verifier("lot écrit relu sans correction", erreurs.isEmpty());
    // Compares the two batches directly, in addition to their texts.
    Verifier("autant de traitements", lu->Traitements().size() == relu->Traitements().size());
}

// Three starting points: a batch written by the program with three kinds of processing,
// well-formed JSON with odd contents, and text that is not JSON at all.
QList<QByteArray> Graines() {
    TBatchTraitement b(nullptr, NilLogger(), NilLogger());
    auto p = std::make_unique<TPreTraitementBase>(NilLogger(), NilLogger());
    p->FOptions = {true,       odTous, true, false, true, true, QStringLiteral("/sortie/é/"),
                   oeNbPlaces, 12};
    // Ownership passes to the batch here, so the options have to be filled in before the move; the
    // same holds for the two blocks below.
    b.AppendTraitement(std::move(p));
    auto a = std::make_unique<TPlacementAutoBase>(NilLogger(), NilLogger());
    a->FOptions.Actif = true;
    a->FOptions.OptionResoluteurIntegre.MaxDeposes = {4, 2, 1};
    b.AppendTraitement(std::move(a));
    auto r = std::make_unique<TResoluteurBase>(NilLogger(), NilLogger());
    // Larger than 2147483647, so the value survives the round trip only if it is handled as
    // unsigned or wider.
    r->FOptions.ProfondeurLimite = 3000000000u;
    r->FOptions.AccumulerDeposes = true;
    b.AppendTraitement(std::move(r));
    // The handwritten seed mixes a bare number under OptionResoluteur, an entry named Autre, a 4
    // among objects, and 1e40, which is beyond any 64-bit integer.
    return {TBatchConfigToJSON::ConvertToJSONString(b).toUtf8(),
            QByteArray("{\"BatchTraitementOptions\":[{\"OptionResoluteur\":3},{\"Autre\":{}},4,"
                       "{\"OptionPreTraitement\":{\"Depose\":9,\"MaxNbPlaces\":1e40}}]}"),
            QByteArray("pas du JSON")};
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
