// An InfoBase document of N generic resources read in two passes and written back, with its
// "InfoBase" element, beside the plainest work on the same bytes: the XML layer's parse and a
// walk over the elements reading the same attributes. Growing N shows whether the passes stay
// linear.
#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/CorrespondanceAbstraite.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"

#include <benchmark/benchmark.h>

namespace {

// A resource with a name, a set of weeks and a reference to the previous one.
class TConteneurBanc : public TConteneur {
public:
    using TConteneur::TConteneur;
    // The tag must match the elements Document writes, and it is also the kind under which a
    // reference is looked up, since a row refers to another row of its own type.
    static QString NomNoeudXML() { return QStringLiteral("Classe"); }
    // One body serves both directions: AEcriture decides whether each call fills the field from
    // the attribute or the attribute from the field, so a name changed here changes for reading
    // and writing alike.
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override {
        // Reading works on a copy: the document's id goes back to the caller through the return
        // value, and FNum is left untouched here.
        uint32_t id = FNum;
        LectureEcritureCardinal(AEcriture, QStringLiteral("id"), AElement, id, 0, true);
        LectureEcritureString(AEcriture, QStringLiteral("nom"), AElement, FNom, QString(), false);
        LectureEcritureEnsemble(AEcriture, QStringLiteral("semaines"), AElement, FSemaines, 62);
        uint32_t ref = FReference;
        LectureEcritureCardinal(AEcriture, QStringLiteral("ref"), AElement, ref, 0, false);
        // The number read is the document's own, so it is translated before being stored; on
        // writing, FReference goes out as it stands.
        if (!AEcriture) FReference = NumeroEquivalentXML(NomNoeudXML(), ref);
        return id;
    }
    QString FNom;
    TypeEnsembleCardinal FSemaines;
    uint32_t FReference = 0;
};

// Ids run from 1 to ANombre and each row refers to the one before: for 2, row 1 has ref 0, which
// is the attribute's default, and row 2 has ref 1.
QByteArray Document(int64_t ANombre) {
    QString t =
        QStringLiteral("<InfoTAV><InfoBase joursouvres=\"0..4\" premierjoursemaine=\"2\" "
                       "placesparsequence=\"2\" sequencesparjour=\"8\" dureesequence=\"%1\" "
                       "joursparsemaine=\"5\" nombresemaines=\"36\" premieredate=\"2026-09-01\" "
                       "dernieredate=\"2027-07-02\"><DemiPension debut=\"8\" fin=\"9\"/>"
                       "<MatinLibre jour=\"2\"/></InfoBase>")
            .arg(::Creer<TOutilDuree>()->DureeEnChaineHeuresMinutes(TypeDuree{1.0 / 24}));
    for (int64_t i = 1; i <= ANombre; ++i)
        t += QStringLiteral(
                 "<Classe id=\"%1\" nom=\"Classe %1\" semaines=\"1..12,20..30\" ref=\"%2\"/>")
                 .arg(i)
                 .arg(i - 1);
    return (t + QStringLiteral("</InfoTAV>")).toUtf8();
}

void BM_InfoBaseDeuxPassesEtEcriture(benchmark::State &AEtat) {
    const QByteArray octets = Document(AEtat.range(0));
    const TPtr<IOutilDuree> outil = ::Creer<TOutilDuree>();
    for (auto _ : AEtat) {
        TPtr<IDocumentXml> d = ChargerDocumentInfoBase(octets);
        // Declared before c, which receives its address, so that it is destroyed after c.
        TInfoBaseXMLTav info(outil);
        TPtr<IElementXml> racine = d->documentElement();
        TPtr<IElementXml> element;
        NoeudFils(element, false, false, QStringLiteral("InfoBase"), racine);
        info.LireXML(element);
        TGenerateursConteneurs g;
        // The list is moved into c below, so it has to be built again at each iteration.
        g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurBanc>()));
        TCorrespondanceBaseXML c(std::move(g), TLiensRessources());
        c.SetInfoBase(&info);
        c.LireXML(racine);

        // The output repeats the layout of the input, InfoBase first under the root. The timing
        // covers building this tree, not turning it into text.
        TPtr<IDocumentXml> sortie = CreerDocumentXml();
        TPtr<IElementXml> r = sortie->createElement(QStringLiteral("InfoTAV"));
        sortie->appendChild(r);
        TPtr<IElementXml> e = sortie->createElement(QStringLiteral("InfoBase"));
        r->appendChild(e);
        info.EcrireXML(e);
        c.EcrireXML(r);
        benchmark::DoNotOptimize(r->lastChild());
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
// Each size is four times the last, so a linear cost shows as about four times the time per step.
BENCHMARK(BM_InfoBaseDeuxPassesEtEcriture)->Arg(500)->Arg(2000)->Arg(8000)->Complexity();

// The plain work: the same parse, one walk reading every attribute the passes read.
void BM_AnalyseEtParcoursSeuls(benchmark::State &AEtat) {
    const QByteArray octets = Document(AEtat.range(0));
    for (auto _ : AEtat) {
        TPtr<IDocumentXml> d = CreerDocumentXml();
        d->loadBytes(octets);
        uint64_t somme = 0;
        // Document puts no text between elements, so every child met here is an element; the first
        // is InfoBase, which has none of the four attributes.
        for (TPtr<INoeudXml> n = d->documentElement()->firstChild(); n; n = n->nextSibling()) {
            TPtr<IElementXml> e = Interroger<IElementXml>(n);
            // Text counts by its length without being decoded: row 2 adds 2 + 8 + 12 + 1 = 23.
            somme += uint64_t(e->getAttribute(QStringLiteral("id")).toUInt()) +
                     uint64_t(e->getAttribute(QStringLiteral("nom")).size()) +
                     uint64_t(e->getAttribute(QStringLiteral("semaines")).size()) +
                     uint64_t(e->getAttribute(QStringLiteral("ref")).toUInt());
        }
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
// The same sizes as the benchmark above, so that the two can be compared row by row.
BENCHMARK(BM_AnalyseEtParcoursSeuls)->Arg(500)->Arg(2000)->Arg(8000)->Complexity();

} // namespace
