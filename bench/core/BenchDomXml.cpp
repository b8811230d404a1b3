// Reading a document the way the XML formatter does (one XPath query for every element
// and text, then each node in turn) through the DOM layer, against bare libxml2.
// libxml2 merges the sides of a union with a duplicate check per node, so "//*|//text()"
// grows with the square of the document; one step with a predicate selects the same nodes
// in the same order in one pass.
#include "core/xml/DomXml.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <benchmark/benchmark.h>

namespace {

QByteArray DocumentDeTest() {
    QByteArray texte = "<Objet>";
    for (int i = 0; i < 5000; ++i)
        texte += "<Champ><Valeur>" + QByteArray::number(i) + "</Valeur></Champ>";
    return texte + "</Objet>";
}

const char *const Expressions[] = {"//node()[self::* or self::text()]", "//*|//text()"};

void BM_LectureParLeDom(benchmark::State &AEtat) {
    const QByteArray texte = DocumentDeTest();
    const QString expression = QString::fromLatin1(Expressions[AEtat.range(0)]);
    for (auto _ : AEtat) {
        const TPtr<IDocumentXml> d = CreerDocumentXml();
        d->loadBytes(texte);
        const TPtr<IListeNoeudsXml> noeuds = d->selectNodes(expression);
        qsizetype total = 0;
        for (int32_t i = 0; i < noeuds->length(); ++i) total += noeuds->item(i)->nodeValue().size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_LectureParLeDom)->Arg(0)->Arg(1);

void BM_LectureParLibxml2(benchmark::State &AEtat) {
    const QByteArray texte = DocumentDeTest();
    const xmlChar *expression = BAD_CAST Expressions[AEtat.range(0)];
    for (auto _ : AEtat) {
        xmlDocPtr d =
            xmlReadMemory(texte.constData(), int(texte.size()), nullptr, nullptr, XML_PARSE_NONET);
        xmlXPathContextPtr c = xmlXPathNewContext(d);
        xmlXPathObjectPtr r = xmlXPathEvalExpression(expression, c);
        qsizetype total = 0;
        for (int i = 0; i < r->nodesetval->nodeNr; ++i) {
            const xmlNode *n = r->nodesetval->nodeTab[i];
            if (n->type == XML_TEXT_NODE)
                total += QString::fromUtf8(reinterpret_cast<const char *>(n->content)).size();
        }
        benchmark::DoNotOptimize(total);
        xmlXPathFreeObject(r);
        xmlXPathFreeContext(c);
        xmlFreeDoc(d);
    }
}
BENCHMARK(BM_LectureParLibxml2)->Arg(0)->Arg(1);

} // namespace
