#include "core/texte/TexteDeHtmlSurUneLigne.h"

#include "core/texte/EntiteSgml.h"

#include <QStringView>
#include <array>
#include <optional>

namespace {

// Tags that break the flow of text: what they separate must not run together.
constexpr std::array<QStringView, 38> BalisesDeBloc{
    u"address", u"article", u"aside",    u"blockquote", u"br",     u"caption", u"dd",    u"div",
    u"dl",      u"dt",      u"fieldset", u"figcaption", u"figure", u"footer",  u"form",  u"h1",
    u"h2",      u"h3",      u"h4",       u"h5",         u"h6",     u"header",  u"hr",    u"li",
    u"main",    u"nav",     u"ol",       u"p",          u"pre",    u"section", u"table", u"tbody",
    u"td",      u"tfoot",   u"th",       u"thead",      u"tr",     u"ul"};

bool EstBaliseDeBloc(QStringView ANom) {
    for (const QStringView b : BalisesDeBloc)
        if (ANom.compare(b, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The name of the tag between "<" and ">": after an optional "/", up to a blank, "/" or the end.
QStringView NomDeBalise(QStringView AContenu) {
    qsizetype debut = 0;
    if (debut < AContenu.size() && AContenu[debut] == u'/') ++debut;
    qsizetype fin = debut;
    while (fin < AContenu.size() && AContenu[fin].isLetterOrNumber()) ++fin;
    return AContenu.mid(debut, fin - debut);
}

// A reference longer than this is not one: the "&" is text.
constexpr qsizetype LongueurMaxReference = 32;

} // namespace

QString TexteDeHtmlSurUneLigne(const QString &AHtml) {
    QString r;
    r.reserve(AHtml.size());
    // Made at the first reference only: most texts have none.
    std::optional<TEntitesXml> entites;
    const qsizetype n = AHtml.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = AHtml[i];
        if (c == u'<') {
            const qsizetype fin = AHtml.indexOf(u'>', i + 1);
            if (fin < 0) break;
            if (EstBaliseDeBloc(NomDeBalise(QStringView(AHtml).mid(i + 1, fin - i - 1)))) r += u' ';
            i = fin + 1;
        } else if (c == u'&') {
            qsizetype fin = i + 1;
            while (fin < n && fin - i <= LongueurMaxReference && AHtml[fin] != u';' &&
                   AHtml[fin] != u'&' && AHtml[fin] != u'<' && !AHtml[fin].isSpace())
                ++fin;
            TPtr<IEntiteSgml> entite;
            if (fin < n && AHtml[fin] == u';' && fin > i + 1 &&
                (entites ? *entites : entites.emplace())
                    .TryChercherEntiteParNom(AHtml.mid(i + 1, fin - i - 1), entite)) {
                const QString caractere = entite->GetCaractere();
                if (caractere == u"\n" || caractere == u"\r" || caractere == u"\t")
                    r += u' ';
                else
                    r += caractere;
                i = fin + 1;
            } else {
                r += c;
                ++i;
            }
        } else {
            r += c == u'\r' || c == u'\n' || c == u'\t' ? QChar(u' ') : c;
            ++i;
        }
    }
    return r;
}
