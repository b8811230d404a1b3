#include "core/xml/FormateurXml.h"

#include "core/serialisation/Flux.h"
#include "core/socle/ChaineRessource.h"
#include "core/xml/DocumentXml.h"

#include <algorithm>

TAV_RESSOURCE(FormateurXml, RS_BalisesDiscordantes,
              "Des balises XML ouvrantes et fermantes ne concordent pas.")
TAV_RESSOURCE(FormateurXml, RS_XmlMalForme, "XML mal formé")
TAV_RESSOURCE(FormateurXml, RS_TypeNoeudInattendu, "Type de noeud inattendu")

namespace {

// U+E000 (private use) followed by four hexadecimal digits stands for the code unit they
// give: the one character of the escape, so it is escaped itself.
constexpr char16_t Echappement = 0xE000;
constexpr char16_t ChiffresHexa[] = u"0123456789ABCDEF";

bool EstBlancXml(QChar C) { return C == u' ' || C == u'\t' || C == u'\n' || C == u'\r'; }

bool EstTexte(const TPtr<INoeudXml> &ANoeud) {
    const TTypeNoeudXml type = ANoeud->nodeType();
    return type == TEXT_NODE || type == CDATA_SECTION_NODE;
}

// White space beside other nodes: the layout of a document laid out by hand, which the
// formatter never writes. White space that is an element's only content is a value.
bool EstMiseEnPage(const TPtr<INoeudXml> &ANoeud, const QString &ATexte) {
    if (ANoeud->nodeType() != TEXT_NODE ||
        !std::all_of(ATexte.cbegin(), ATexte.cend(), EstBlancXml))
        return false;
    return ANoeud->previousSibling() || ANoeud->nextSibling();
}

// Whether the code unit at AIndice cannot stand in an XML 1.0 document as it is (a
// surrogate pair can), or is the escape character.
bool AEchapper(const QString &ATexte, qsizetype AIndice) {
    const char16_t c = ATexte[AIndice].unicode();
    if (c < 0x20) return c != u'\t' && c != u'\n' && c != u'\r';
    if (c == Echappement || c == 0xFFFE || c == 0xFFFF) return true;
    if (QChar::isHighSurrogate(c))
        return AIndice + 1 >= ATexte.size() ||
               !QChar::isLowSurrogate(ATexte[AIndice + 1].unicode());
    if (QChar::isLowSurrogate(c))
        return AIndice == 0 || !QChar::isHighSurrogate(ATexte[AIndice - 1].unicode());
    return false;
}

bool AChanger(const QString &ATexte) {
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const char16_t c = ATexte[i].unicode();
        if (c == u'&' || c == u'<' || c == u'>' || c == u'\t' || c == u'\n' || c == u'\r' ||
            AEchapper(ATexte, i))
            return true;
    }
    return false;
}

int ValeurHexa(QChar C) {
    const char16_t c = C.unicode();
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

} // namespace

QString EchapperValeurXml(const QString &AValeur) {
    if (!AChanger(AValeur)) return AValeur;
    QString r;
    r.reserve(AValeur.size() + 32);
    // The characters kept go by runs.
    qsizetype debut = 0;
    const auto remplacer = [&](qsizetype AIndice, QStringView ARemplacement) {
        r.append(QStringView(AValeur).sliced(debut, AIndice - debut)).append(ARemplacement);
        debut = AIndice + 1;
    };
    for (qsizetype i = 0; i < AValeur.size(); ++i) {
        const char16_t c = AValeur[i].unicode();
        switch (c) {
        case u'&': remplacer(i, u"&amp;"); break;
        case u'<': remplacer(i, u"&lt;"); break;
        case u'>': remplacer(i, u"&gt;"); break;
        // A CR written as such would reach the reader as LF, TAB and LF as blanks in some
        // readers: all three travel as references.
        case u'\t': remplacer(i, u"&#9;"); break;
        case u'\n': remplacer(i, u"&#10;"); break;
        case u'\r': remplacer(i, u"&#13;"); break;
        default:
            if (AEchapper(AValeur, i)) {
                const char16_t code[] = {Echappement, ChiffresHexa[c >> 12],
                                         ChiffresHexa[(c >> 8) & 0xF], ChiffresHexa[(c >> 4) & 0xF],
                                         ChiffresHexa[c & 0xF]};
                remplacer(i, QStringView(code, 5));
            }
        }
    }
    return r.append(QStringView(AValeur).sliced(debut));
}

QString RestaurerValeurXml(const QString &ATexte) {
    qsizetype p = ATexte.indexOf(QChar(Echappement));
    if (p < 0) return ATexte;
    QString r = ATexte.left(p);
    while (p < ATexte.size()) {
        const QChar c = ATexte[p];
        int code = c == QChar(Echappement) && p + 4 < ATexte.size() ? 0 : -1;
        for (qsizetype i = 1; i <= 4 && code >= 0; ++i) {
            const int chiffre = ValeurHexa(ATexte[p + i]);
            code = chiffre < 0 ? -1 : code << 4 | chiffre;
        }
        // A U+E000 not followed by four digits was not written by the formatter: kept.
        if (code < 0) {
            r += c;
            ++p;
        } else {
            r += QChar(char16_t(code));
            p += 5;
        }
    }
    return r;
}

TFormateurXml::TFormateurXml(TStream *AFlux, bool APossedeFlux)
    : TCustomFormateurTexte(QStringConverter::Utf8, AFlux, APossedeFlux,
                            QStringLiteral(u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) {}

void TFormateurXml::Destroy() {
    FElementsOuverts.clear();
    FNoeuds = nullptr;
    TCustomFormateurTexte::Destroy();
}

void TFormateurXml::AnalyserSiDebut() {
    TStream *flux = GetStream();
    if (flux->GetPosition() != 0) return;
    QByteArray octets(flux->GetSize(), Qt::Uninitialized);
    flux->ReadBuffer(octets.data(), octets.size());
    const TPtr<TDocumentXml> document = Creer<TDocumentXml>();
    document->setPreserveWhiteSpace(true);
    // The values written have no bound of size; the nesting read is bounded in
    // ReadStartElement.
    document->setProperty(QStringLiteral("AutoriserVolumineux"), true);
    if (!document->loadBytes(octets))
        throw Exception(ChargerChaineRessourceTraduite(FormateurXml_RS_XmlMalForme));
    // Every element and every text, in document order.
    FNoeuds = document->ElementsEtTextes();
    FNombreNoeuds = FNoeuds->length();
    FPositionLecture = 0;
    FProfondeurLecture = 0;
}

TPtr<INoeudXml> TFormateurXml::NoeudCourant(QString &ATexte) {
    for (;;) {
        TPtr<INoeudXml> noeud = FNoeuds ? FNoeuds->item(FPositionLecture) : nullptr;
        ATexte = noeud && EstTexte(noeud) ? noeud->nodeValue() : QString();
        if (!noeud || !EstMiseEnPage(noeud, ATexte)) return noeud;
        ++FPositionLecture;
    }
}

QString TFormateurXml::ReadToken() {
    AnalyserSiDebut();
    QString texte;
    const TPtr<INoeudXml> noeud = NoeudCourant(texte);
    if (noeud && EstTexte(noeud)) ++FPositionLecture;
    return texte;
}

int64_t TFormateurXml::OctetsRestants() {
    return FNoeuds ? FNombreNoeuds - FPositionLecture : TCustomFormateurTexte::OctetsRestants();
}

void TFormateurXml::WriteToken(const QString &AJeton) {
    if (AJeton.isEmpty()) return;
    if (FValeurEcrite) TCustomFormateurTexte::WriteToken(QStringLiteral("<!---->"));
    TCustomFormateurTexte::WriteToken(AJeton);
    FValeurEcrite = true;
}

void TFormateurXml::WriteStartElement(const QString &ANom) {
    TCustomFormateurTexte::WriteToken(u'<' + ANom + u'>');
    FValeurEcrite = false;
    FElementsOuverts.append(ANom);
}

void TFormateurXml::ReadStartElement(const QString &ANom) {
    AnalyserSiDebut();
    QString texte;
    const TPtr<INoeudXml> noeud = NoeudCourant(texte);
    if (!noeud || noeud->nodeType() != ELEMENT_NODE || noeud->nodeName() != ANom)
        throw Exception(ChargerChaineRessourceTraduite(FormateurXml_RS_TypeNoeudInattendu));
    if (FProfondeurLecture >= ProfondeurMaximaleLecture) LeverErreurLectureFlux();
    ++FProfondeurLecture;
    ++FPositionLecture;
}

void TFormateurXml::WriteEndElement() {
    if (FElementsOuverts.isEmpty())
        throw Exception(ChargerChaineRessourceTraduite(FormateurXml_RS_BalisesDiscordantes));
    TCustomFormateurTexte::WriteToken(QStringLiteral("</") + FElementsOuverts.takeLast() + u'>');
    FValeurEcrite = false;
}

void TFormateurXml::ReadEndElement() {
    if (FProfondeurLecture > 0) --FProfondeurLecture;
}

void TFormateurXml::WriteString(const QString &AValeur) { WriteToken(EchapperValeurXml(AValeur)); }

QString TFormateurXml::ReadString() { return RestaurerValeurXml(ReadToken()); }
