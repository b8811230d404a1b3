// The XML formatter reading the document of BenchDomXml.cpp value by value (compare with
// BM_LectureParLibxml2 there: parsing and one XPath query over bare libxml2), and the
// escape of string values against a plain copy of the same strings.
#include "core/serialisation/Flux.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/xml/FormateurXml.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray DocumentDeTest() {
    const auto f = CreerPossede<TFormateurXml>(nullptr, false);
    f->WriteStartElement(QStringLiteral("Objet"));
    for (int i = 0; i < 5000; ++i) {
        f->WriteStartElement(QStringLiteral("Champ"));
        f->WriteStartElement(QStringLiteral("Valeur"));
        f->WriteInteger(i);
        f->WriteEndElement();
        f->WriteEndElement();
    }
    f->WriteEndElement();
    return static_cast<TMemoryStream *>(f->GetStream())->Octets();
}

void BM_LectureParLeFormateurXml(benchmark::State &AEtat) {
    const QByteArray texte = DocumentDeTest();
    const QString objet = QStringLiteral("Objet"), champ = QStringLiteral("Champ"),
                  valeur = QStringLiteral("Valeur");
    for (auto _ : AEtat) {
        const auto f = CreerPossede<TFormateurXml>(new TBytesStream(texte), true);
        f->ReadStartElement(objet);
        int64_t total = 0;
        for (int i = 0; i < 5000; ++i) {
            f->ReadStartElement(champ);
            f->ReadStartElement(valeur);
            total += f->ReadInteger();
            f->ReadEndElement();
            f->ReadEndElement();
        }
        f->ReadEndElement();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_LectureParLeFormateurXml);

QList<QString> ChainesDeTest(bool AAvecEchappements) {
    QList<QString> chaines;
    for (int i = 0; i < 1000; ++i)
        chaines.append(QStringLiteral("Dupont-Durand Élodie, 3e B %1").arg(i) +
                       (AAvecEchappements ? QStringLiteral(" & <cours>\r\n") : QString()));
    return chaines;
}

void BM_EchapperValeurXml(benchmark::State &AEtat) {
    const QList<QString> chaines = ChainesDeTest(AEtat.range(0));
    for (auto _ : AEtat)
        for (const QString &c : chaines) benchmark::DoNotOptimize(EchapperValeurXml(c));
}
BENCHMARK(BM_EchapperValeurXml)->Arg(0)->Arg(1);

// The baseline: a copy that owns its characters, as an escaped value does.
void BM_CopierChaine(benchmark::State &AEtat) {
    const QList<QString> chaines = ChainesDeTest(AEtat.range(0));
    for (auto _ : AEtat)
        for (const QString &c : chaines) benchmark::DoNotOptimize(QString(c.constData(), c.size()));
}
BENCHMARK(BM_CopierChaine)->Arg(0)->Arg(1);

} // namespace
